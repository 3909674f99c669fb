#pragma once
// The network status window: the bytes sent and received since the program started and what the
// connection is doing. It shows the shared counters; it counts nothing itself.

#include "linkverifier/windows/Services.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace linkverifier {

struct SitepatrolState;

class TfrmNetwork : public QDialog {
    Q_OBJECT

public:
    TfrmNetwork(SitepatrolState& state, ScreenSize screen, QWidget* parent = nullptr);
    ~TfrmNetwork() override;

    void FormCreate();
    void Button1Click();
    // Copies the counters and the activity text to the labels.
    void refresh();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblSent = nullptr;
    QLabel* lblRead = nullptr;
    QLabel* lblSR = nullptr;
    QPushButton* Button1 = nullptr;

private:
    SitepatrolState& m_state;
    ScreenSize m_screen;
};

} // namespace linkverifier
