/*
 * Supervises a link run over the shared SitepatrolState. It wires the link-check timer and the
 * watchdog timer, and turns a finished wait into a timed-out or no-data error. Its own socket
 * closes are bracketed by beginOwnClose/endOwnClose. Cancel, Stop and Pause reset the view, the
 * read handler and the run state. Stop swaps in a discarding read handler, and Cancel puts the
 * checking one back.
 */
#include "linkverifier/logic/runs/RunSupervisor.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/engine/NetworkEngine.h"
#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/logic/network/EngineTimers.h"
#include "linkverifier/logic/network/SocketHandlers.h"
#include "linkverifier/logic/results/ResultPages.h"
#include "linkverifier/logic/runs/RunView.h"
#include "linkverifier/logic/views/FetchView.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"
#include "socketclient/logic/ESockError.h"

namespace linkverifier {

namespace {

constexpr const char* kCaption = "Sitepatrol";

// Raised as a socket error carrying the timed-out failure's message.
[[noreturn]] void raiseTimedOut()
{
    throw socketclient::ESockError(errorMessage(failures::kTimedOut));
}

} // namespace

void pauseWindowOpened(SitepatrolState& state)
{
    state.requestPause();
}

void pauseWindowClosed(SitepatrolState& state)
{
    state.endPause();
}

RunSupervisor::RunSupervisor(Collaborators collaborators)
    : m_collaborators(collaborators)
    , m_state(collaborators.state)
{
    // The callbacks capture this, and the destructor clears them, so a timer firing later no
    // longer reaches this object.
    m_collaborators.timers.tmrLinkCheck->setOnTimer([this] { tmrLinkCheckTimer(); });
    m_collaborators.timers.tmrDeath->setOnTimer([this] { tmrDeathTimer(); });
}

RunSupervisor::~RunSupervisor()
{
    m_collaborators.timers.tmrLinkCheck->setOnTimer({});
    m_collaborators.timers.tmrDeath->setOnTimer({});
}

// Tried in order. A pending connect is first timed out at the component and then raised. A state
// already timed out raises too. A connection still open is closed with no error. An empty reply
// raises no-data. Anything else returns quietly.
void RunSupervisor::RaiseLinkTimeOut()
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
    if (m_state.Reply->ReplyLines.empty())
        raiseError(failures::kNoData);
    // The server sent something and closed the connection.
}

void RunSupervisor::CloseLinkSocket()
{
    // Marked before closing so the close is seen as the program's own, and unmarked by the guard
    // even when Close throws.
    m_state.beginOwnClose();
    const platform::ScopeExit closed([this] { m_state.endOwnClose(); });
    if (m_state.Client && m_state.Client->Connected())
        m_state.Client->Close();
}

// A connection that is open is closed as the program's own close; a connect still pending is
// ended at once by forcing the component's time-out.
void RunSupervisor::closeOrForceTimeOut()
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

void RunSupervisor::tmrLinkCheckTimer()
{
    // Disabled first, so each arming fires once.
    m_collaborators.timers.tmrLinkCheck->setEnabled(false);
    try {
        closeOrForceTimeOut();
    } catch (...) {
        // The close is reported through the connection's state; a failing one ends by the watchdog.
    }
}

void RunSupervisor::tmrDeathTimer()
{
    // All timers stop first, so none fires while the watchdog ends the wait.
    m_collaborators.timers.stopAll();
    try {
        if (m_state.ConnectPending() && m_state.Client)
            m_state.Client->TimedOut();
    } catch (...) {
        // The watchdog's time is up whether the forced time-out works or not: the state below
        // ends the wait either way.
    }
    // The state is timed out whether or not the forced component time-out worked.
    m_state.timeOut();
    // When Stop is already disabled, the run is aborted as well.
    if (!m_collaborators.view.commands().isEnabled(Command::sbStop))
        m_state.abortRun();
}

void RunSupervisor::CancelVerification()
{
    m_state.cancelVerification();
    // Restores the checking read handler that sbStopClick replaced with the discarding one.
    m_collaborators.engine.requests.setReadHandler(
        [this](auto* sender, auto* socket) { m_collaborators.engine.handlers.CheckClientRead(sender, socket); });
    m_collaborators.engine.fetch.ResetDisplay(); // hides the progress window too

    FetchView& view = m_collaborators.view;
    view.setGaugeMaximum(1);
    view.setGaugePosition(0);
    view.setText(Label::lblStatus, "Verification Canceled");
    view.setText(Label::lblBytesRead, "");
    view.setText(Label::lblDocLoc, "");
    view.setText(Label::lblHintURL, "Sitepatrol");

    PageIntake::emptyPage(m_state);
    view.clearViewer();
    view.loadViewer(m_state.Page->PageLines);
    SocketHandlers::emptyReply(m_state);
    view.clearLinkList();
    view.setEnabled(Command::sbFind, false);
    view.setEnabled(Command::mnuEditUnselect, false);
    view.setEnabled(Command::btnLocation, false);
    view.setLocationReadOnly(false);

    // The note goes in before the page is written, and a run writes its page once at its end,
    // so the page shows the note in its failed links and is never written twice.
    if (!m_state.PageFetchMode() && m_state.HTMLResult) {
        // The flag keeps repeated cancels from adding the note more than once.
        if (!m_cancelNoted)
            m_state.HTMLResult->FailedLines.push_back("<H2>Verification Canceled.</H2>");
        m_cancelNoted = true;
        // With a verify run still going, the page is left for that run to write at its end.
        if (!m_state.VerifyRunning())
            m_collaborators.pages.WriteResultPage(view.locationText());
    }

    try {
        closeOrForceTimeOut();
    } catch (...) {
        // A failing close still leaves the own-close mark cleared.
        m_state.endOwnClose();
    }
    view.setLocationText("");
    m_collaborators.pump.processEvents();
}

void RunSupervisor::sbStopClick()
{
    // From here on, replies that arrive are dropped, and the pump hands pending reads to the
    // discarding handler.
    m_collaborators.engine.requests.setReadHandler(
        [this](auto* sender, auto* socket) { m_collaborators.engine.handlers.DiscardClientRead(sender, socket); });
    m_collaborators.pump.processEvents();

    FetchView& view = m_collaborators.view;
    m_state.stopVerification();
    view.setEnabled(Command::sbOpenFile, true);
    view.setEnabled(Command::sbStop, false);
    m_state.abort();
    view.setLocationText("");
    view.setLocationReadOnly(false);
    m_collaborators.pump.processEvents();

    // While the program terminates, the caption, timers and socket are left alone.
    if (!m_state.ApplicationTerminating()) {
        try {
            view.setCaption("Sitepatrol");
            m_collaborators.timers.tmrBaseRead->setEnabled(false);
            m_collaborators.timers.tmrLinkCheck->setEnabled(false);
            if (m_state.Client && m_state.Client->Connected()) {
                m_state.beginOwnClose();
                m_state.Client->Close();
                // Events are pumped while the own-close mark is still set, so the close notices
                // arrive marked as the program's own.
                m_collaborators.pump.processEvents();
            } else if (m_state.ConnectPending() && m_state.Client) {
                m_state.forceTimeOut();
                m_state.Client->TimedOut();
            }
        } catch (...) {
            // A stop never fails visibly.
        }
        // Cleared on every path, including a close that threw.
        m_state.endOwnClose();
    }

    m_state.endRun();
    m_collaborators.engine.fetch.ResetDisplay();
    m_state.finishStop();
    view.setLocationText("");
    view.setEnabled(Command::btnLocation, false);
    m_collaborators.cursor.setCursor(platform::CursorShape::Normal);
}

void RunSupervisor::btnPauseClick()
{
    m_collaborators.view.setEnabled(Command::btnPause, false);
    // Only asks for a pause. The run later calls PauseVerification, whose guard re-enables this
    // button.
    m_state.requestPause();
    m_collaborators.view.setText(Label::lblHintURL, "Waiting To Pause Sitepatrol");
}

void RunSupervisor::PauseVerification()
{
    // Re-enables Pause and ends the pause even when showing the window throws.
    const platform::ScopeExit final([this] {
        m_collaborators.view.setEnabled(Command::btnPause, true);
        m_state.endPause();
    });
    // The user works the pause window with a normal cursor; the next link makes it busy again.
    m_collaborators.cursor.setCursor(platform::CursorShape::Normal);
    try {
        m_collaborators.view.setText(Label::lblHintURL, "Sitepatrol Paused");
        m_collaborators.runView.showPauseWindow();
    } catch (...) {
        // A window that fails to show is reported, and the run goes on.
        m_collaborators.dialogs.error(kCaption, "Error trying to pause.");
    }
    m_collaborators.view.setText(Label::lblHintURL, "Continuing Sitepatrol");
    m_state.endPause();
}

} // namespace linkverifier
