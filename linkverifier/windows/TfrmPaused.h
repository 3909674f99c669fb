#pragma once
// The pause window of a verification run: the time since the pause began, a scrolling message
// and the button that lets the run go on. It is shown modally through the dialog service and
// sets PauseRequested while it is up.

#include "linkverifier/logic/runs/PauseClock.h"
#include "platform/ui/DialogService.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace platform {
class TimeSource;
class Timer;
} // namespace platform

namespace linkverifier {

struct SitepatrolState;

class TfrmPaused : public QDialog, public platform::ModalForm {
    Q_OBJECT

public:
    TfrmPaused(SitepatrolState& state, platform::TimeSource& clock, QWidget* parent = nullptr);
    ~TfrmPaused() override;

    void FormCreate();
    void FormShow();
    void tmrTimerTimer();
    void btnContinueClick();
    void FormClose();

    std::string caption() const override;
    void showModal() override;
    void close() override;

    platform::Timer& tmrTimer() { return *m_tmrTimer; }

    QPushButton* btnContinue = nullptr;
    QLabel* lblMessage = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* Label1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    SitepatrolState& m_state;
    std::unique_ptr<platform::Timer> m_tmrTimer;
    PauseClock m_clock;
};

} // namespace linkverifier
