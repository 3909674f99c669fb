#pragma once
// The about box: title lines that change colour ten times a second, and a sound on opening.

#include "colourpickers/tintsmith/windows/Services.h"

#include <QDialog>

#include <memory>
#include <string>

class QLabel;
class QPushButton;

namespace platform {
class Timer;
}

namespace tintsmith {

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(Services services, QWidget* parent = nullptr);
    ~frmAbout() override;

    // The folder the system's shared files live in. Here the program's own folder stands in
    // for it, so a start-up sound can be put under MEDIA there; without one the box is silent.
    static std::string WindowsDirectory();

public slots:
    void cmdOK_Click();

private:
    void Timer_Timer();
    void centreOnScreen();

    Services m_services;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* cmdOK = nullptr;
    std::unique_ptr<platform::Timer> Timer;
};

} // namespace tintsmith
