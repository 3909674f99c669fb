#include "linkverifier/logic/RunControl.h"

#include "linkverifier/logic/EInvalidLocation.h"
#include "linkverifier/logic/EngineTimers.h"
#include "linkverifier/logic/FetchEngine.h"
#include "linkverifier/logic/FetchView.h"
#include "linkverifier/logic/RunView.h"
#include "linkverifier/logic/ResultPages.h"
#include "linkverifier/logic/SitepatrolState.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"
#include "socketclient/logic/ESockError.h"

namespace linkverifier {

namespace {

constexpr const char* kCaption = "Sitepatrol";

[[noreturn]] void raiseTimedOut()
{
    throw socketclient::ESockError(errorMessage(10060, " Timed Out."));
}

} // namespace

RunControl::RunControl(Parts parts)
    : m_parts(parts)
    , m_state(parts.state)
{
    m_parts.timers.tmrLinkCheck->setOnTimer([this] { tmrLinkCheckTimer(); });
    m_parts.timers.tmrDeath->setOnTimer([this] { tmrDeathTimer(); });
}

RunControl::~RunControl()
{
    m_parts.timers.tmrLinkCheck->setOnTimer({});
    m_parts.timers.tmrDeath->setOnTimer({});
}

void RunControl::RaiseLinkTimeOut()
{
    if (m_state.ConnectPending()) {
        if (m_state.Client)
            m_state.Client->TimedOut();
        raiseTimedOut();
    }
    if (m_state.ConnectionState() == Connection::TimedOut)
        raiseTimedOut();
    if (m_state.Client && m_state.Client->Connected()) {
        CloseLinkSocket();
        return;
    }
    if (m_state.ReplyLines.empty())
        raiseError(30010, " No Data.");
    // The server sent something and closed the connection.
}

void RunControl::CloseLinkSocket()
{
    m_state.beginOwnClose();
    const platform::ScopeExit closed([this] { m_state.endOwnClose(); });
    if (m_state.Client && m_state.Client->Connected())
        m_state.Client->Close();
}

// A connection that is open is closed as the program's own close; a connect still pending is
// ended at once by forcing the component's time-out.
void RunControl::closeOrForceTimeOut()
{
    if (!m_state.Client)
        return;
    if (m_state.Client->Connected()) {
        CloseLinkSocket();
    } else if (m_state.ConnectPending()) {
        m_state.forceTimeOut();
        m_state.Client->TimedOut();
    }
}

void RunControl::tmrLinkCheckTimer()
{
    m_parts.timers.tmrLinkCheck->setEnabled(false);
    try {
        closeOrForceTimeOut();
    } catch (...) {
        // The close is reported through the connection's state; a failing one ends by the watchdog.
    }
}

void RunControl::tmrDeathTimer()
{
    m_parts.timers.stopAll();
    try {
        if (m_state.ConnectPending() && m_state.Client)
            m_state.Client->TimedOut();
    } catch (...) {
        // The watchdog's time is up whether the forced time-out works or not: the state below
        // ends the wait either way.
    }
    m_state.timeOut();
    if (!m_parts.view.commands().isEnabled(Command::sbStop))
        m_state.abortRun();
}

void RunControl::CancelVerification()
{
    m_state.cancelVerification();
    m_parts.engine.requests.setReadHandler(
        [this](auto* sender, auto* socket) { m_parts.engine.handlers.CheckClientRead(sender, socket); });
    m_parts.engine.fetch.ResetDisplay(); // hides the progress window too

    FetchView& view = m_parts.view;
    view.setGaugeMaximum(1);
    view.setGaugePosition(0);
    view.setText(Label::lblStatus, "Verification Canceled");
    view.setText(Label::lblBytesRead, "");
    view.setText(Label::lblDocLoc, "");
    view.setText(Label::lblHintURL, "Sitepatrol");

    m_state.PageLines.clear();
    view.clearViewer();
    view.loadViewer(m_state.PageLines);
    m_state.ReplyLines.clear();
    view.clearLinkList();
    view.setEnabled(Command::sbFind, false);
    view.setEnabled(Command::mnuEditUnselect, false);
    view.setEnabled(Command::btnLocation, false);
    view.setLocationReadOnly(false);

    // The note goes in before the page is written, and a run writes its page once at its end,
    // so the page shows the note in its failed links and is never written twice.
    if (!m_state.PageFetchMode() && m_state.HTMLResult) {
        if (!m_cancelNoted)
            m_state.HTMLResult->FailedLines.push_back("<H2>Verification Canceled.</H2>");
        m_cancelNoted = true;
        if (!m_state.VerifyRunning())
            m_parts.pages.WriteResultPage(view.locationText());
    }

    try {
        closeOrForceTimeOut();
    } catch (...) {
        m_state.endOwnClose();
    }
    view.setLocationText("");
    m_parts.pump.processEvents();
}

void RunControl::sbStopClick()
{
    m_parts.engine.requests.setReadHandler(
        [this](auto* sender, auto* socket) { m_parts.engine.handlers.DiscardClientRead(sender, socket); });
    m_parts.pump.processEvents();

    FetchView& view = m_parts.view;
    m_state.stopVerification();
    view.setEnabled(Command::sbOpenFile, true);
    view.setEnabled(Command::sbStop, false);
    m_state.abort();
    view.setLocationText("");
    view.setLocationReadOnly(false);
    m_parts.pump.processEvents();

    if (!m_state.ApplicationTerminating()) {
        try {
            view.setCaption("Sitepatrol");
            m_parts.timers.tmrBaseRead->setEnabled(false);
            m_parts.timers.tmrLinkCheck->setEnabled(false);
            if (m_state.Client && m_state.Client->Connected()) {
                m_state.beginOwnClose();
                m_state.Client->Close();
                m_parts.pump.processEvents();
            } else if (m_state.ConnectPending() && m_state.Client) {
                m_state.forceTimeOut();
                m_state.Client->TimedOut();
            }
        } catch (...) {
            // A stop never fails visibly.
        }
        m_state.endOwnClose();
    }

    m_state.endRun();
    m_parts.engine.fetch.ResetDisplay();
    m_state.finishStop();
    view.setLocationText("");
    view.setEnabled(Command::btnLocation, false);
    m_parts.cursor.setCursor(platform::CursorShape::Normal);
}

void RunControl::btnPauseClick()
{
    m_parts.view.setEnabled(Command::btnPause, false);
    m_state.requestPause();
    m_parts.view.setText(Label::lblHintURL, "Waiting To Pause Sitepatrol");
}

void RunControl::PauseVerification()
{
    const platform::ScopeExit final([this] {
        m_parts.view.setEnabled(Command::btnPause, true);
        m_state.endPause();
    });
    // The user works the pause window with a normal cursor; the next link makes it busy again.
    m_parts.cursor.setCursor(platform::CursorShape::Normal);
    try {
        m_parts.view.setText(Label::lblHintURL, "Sitepatrol Paused");
        m_parts.runView.showPauseWindow();
    } catch (...) {
        m_parts.dialogs.error(kCaption, "Error trying to pause.");
    }
    m_parts.view.setText(Label::lblHintURL, "Continuing Sitepatrol");
    m_state.endPause();
}

} // namespace linkverifier
