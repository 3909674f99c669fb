#pragma once
// The progress window: a message and a bar, shown while a page is prepared, its links are
// searched or its source is listed.

#include "linkverifier/windows/Services.h"

#include <QDialog>

#include <functional>
#include <utility>

class QLabel;
class QProgressBar;
class QPushButton;

namespace linkverifier {

struct SitepatrolState;

class TfrmInformation : public QDialog {
    Q_OBJECT

public:
    TfrmInformation(SitepatrolState& state, ScreenSize screen, QWidget* parent = nullptr);

    void FormCreate();
    // Presses the main window's stop button (which processes the pending messages).
    void btnCancelClick();

    // The caption and the message the window shows.
    void setMessage(const QString& caption, const QString& text);
    // The bar, from 0 to its maximum.
    void setBarMaximum(int maximum);
    int barMaximum() const;
    void setBarPosition(int position);

    // What pressing the main window's stop button does.
    void setStopButton(std::function<void()> stopButton) { m_stopButton = std::move(stopButton); }

    QLabel* lblInformation = nullptr;
    QProgressBar* pbStatus = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    SitepatrolState& m_state;
    ScreenSize m_screen;
    std::function<void()> m_stopButton;
};

} // namespace linkverifier
