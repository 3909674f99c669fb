/*
 * Builds the modal pause window and a one-second timer that advances a PauseClock and redraws its
 * message and elapsed time. Construction resets the clock, shows the first message and calls
 * pauseWindowOpened on the shared state before the timer starts. Every way out goes through done,
 * whose FormClose calls pauseWindowClosed and stops the timer before the base dialog finishes. The
 * Continue button and close() call done directly, and Escape and the window manager reach it
 * through QDialog's reject.
 */
#include "linkverifier/windows/TfrmPaused.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/runs/RunSupervisor.h"
#include "linkverifier/windows/FormHelpers.h"
#include "platform/ui/QtText.h"
#include "platform/ui/QtValueLabel.h"
#include "platform/ui/TimeSource.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace linkverifier {

TfrmPaused::TfrmPaused(SitepatrolState& state, platform::TimeSource& clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
    , m_state(state)
    , m_tmrTimer(clock.createTimer())
{
    setObjectName(QStringLiteral("frmPaused"));
    setWindowTitle(QStringLiteral("Link Checking Paused"));
    setFixedSize(289, 104);
    setModal(true);

    btnContinue = new QPushButton(QStringLiteral("Continue"), this);
    nameControl(btnContinue, "btnContinue", QStringLiteral("Continue"));
    btnContinue->setGeometry(104, 70, 80, 26);
    // Return presses Continue.
    btnContinue->setDefault(true);
    connect(btnContinue, &QPushButton::clicked, this, [this] { btnContinueClick(); });

    lblMessage = plainLabel(this, "lblMessage");
    lblMessage->setGeometry(8, 6, 273, 18);
    QFont bold = lblMessage->font();
    bold.setBold(true);
    lblMessage->setFont(bold);

    Label1 = plainLabel(this, "Label1", QStringLiteral("Time Elapsed"));
    Label1->setGeometry(8, 30, 273, 16);
    Label1->setAlignment(Qt::AlignCenter);
    lblTime = plainLabel(this, "lblTime");
    lblTime->setGeometry(8, 48, 273, 18);
    lblTime->setAlignment(Qt::AlignCenter);
    platform::makeValueLabel(*lblTime, Label1->text());

    // Centred on the primary screen. Without a screen, the window stays at its default place.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    m_tmrTimer->setInterval(1000);
    m_tmrTimer->setOnTimer([this] { tmrTimerTimer(); });
    // The clock is reset before the timer is enabled, so the first tick advances a fresh clock.
    FormCreate();
    m_tmrTimer->setEnabled(true);
}

TfrmPaused::~TfrmPaused()
{
    // The callback is cleared before the timer member is destroyed, so it no longer refers to this
    // window.
    m_tmrTimer->setOnTimer({});
}

void TfrmPaused::FormCreate()
{
    m_clock = PauseClock();
    lblMessage->setText(platform::toQString(m_clock.message()));
    pauseWindowOpened(m_state);
}

void TfrmPaused::FormShow()
{
    // The elapsed time is drawn at once instead of waiting one second for the first tick.
    lblTime->setText(platform::toQString(m_clock.timeText()));
    btnContinue->setFocus();
}

void TfrmPaused::tmrTimerTimer()
{
    // Each tick, one per second, advances the clock, then both texts are redrawn from it.
    m_clock.tick();
    lblMessage->setText(platform::toQString(m_clock.message()));
    lblTime->setText(platform::toQString(m_clock.timeText()));
}

void TfrmPaused::btnContinueClick()
{
    pauseWindowClosed(m_state);
    close();
}

void TfrmPaused::FormClose()
{
    pauseWindowClosed(m_state);
    m_tmrTimer->setEnabled(false);
}

std::string TfrmPaused::caption() const
{
    return platform::fromQString(windowTitle());
}

void TfrmPaused::showModal()
{
    exec();
}

void TfrmPaused::close()
{
    // Every way out of the window (the button, Escape, the window manager) ends here.
    done(QDialog::Accepted);
}

void TfrmPaused::showEvent(QShowEvent* event)
{
    // The base handler runs first, so focus goes to Continue after the dialog is shown.
    QDialog::showEvent(event);
    FormShow();
}

void TfrmPaused::done(int result)
{
    // Runs before the base done, so the state and the timer are settled before exec returns.
    FormClose();
    QDialog::done(result);
}

} // namespace linkverifier
