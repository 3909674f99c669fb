#pragma once
// The limits of a check and the user's hold on a run: the link timer, the watchdog, the turn of a
// timed-out or silent connection into a failure, the cancel of a verification display, the stop
// button and the pause between two links. Each handler only sets the shared flags and
// ConnectionState (or closes the connection); the waits of the run and of the fetch read them.
//
// It does not run the checks: LinkRun does, and calls in here between them.

#include <string>

namespace platform {
class CursorService;
class DialogService;
class EventPump;
} // namespace platform

namespace linkverifier {

class NetworkEngine;
class FetchView;
class RunView;
class ResultPages;
struct EngineTimers;
struct SitepatrolState;

// The pause window is up: the run pauses after its current link until the window's Continue or
// its close ends the pause.
void pauseWindowOpened(SitepatrolState& state);
void pauseWindowClosed(SitepatrolState& state);

class RunSupervisor {
public:
    struct Collaborators {
        SitepatrolState& state;
        FetchView& view;
        RunView& runView;
        NetworkEngine& engine;
        EngineTimers& timers;
        ResultPages& pages;
        platform::EventPump& pump;
        platform::CursorService& cursor;
        platform::DialogService& dialogs;
    };

    // Gives the link timer and the watchdog their handlers; takes them away again when it goes.
    explicit RunSupervisor(Collaborators collaborators);
    ~RunSupervisor();
    RunSupervisor(const RunSupervisor&) = delete;
    RunSupervisor& operator=(const RunSupervisor&) = delete;

    // A link whose connection closed or timed out with nothing to judge: a pending connect or a
    // time-out raises "ERROR 10060 Timed Out.", a connection still open is closed and passes,
    // nothing received raises "ERROR 30010 No Data.", anything else passes.
    void RaiseLinkTimeOut();
    // Closes a connected socket as a close the program expects.
    void CloseLinkSocket();

    void tmrLinkCheckTimer();
    void tmrDeathTimer();

    // Ends the verification display. During a run the note "Verification Canceled." goes into the
    // run's failed links, once, and the run's own end writes the page; outside a run the page is
    // written here, with the note in it.
    void CancelVerification();
    // A new run, a new result page: the cancel note may be written again.
    void startRun() { m_cancelNoted = false; }

    void sbStopClick();
    void btnPauseClick();
    // Shows the pause window until the user continues; "Error trying to pause." when it cannot.
    void PauseVerification();

private:
    void closeOrForceTimeOut();

    Collaborators m_collaborators;
    SitepatrolState& m_state;
    bool m_cancelNoted = false;
};

} // namespace linkverifier
