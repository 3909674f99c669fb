#pragma once
// The network side wired up: the request routines with the socket handlers in their slots, the
// page intake they hand a fetched page to, and the fetch commands, with the main window's timers
// running the read and cancel handlers; the link runs check their links over the same parts. The main window holds one;
// the tests make their own over a fake view.

#include "linkverifier/logic/fetch/FetchCommands.h"
#include "linkverifier/logic/fetch/PageIntake.h"
#include "linkverifier/logic/network/Requests.h"
#include "linkverifier/logic/network/SocketHandlers.h"

namespace platform {
class CursorService;
class DialogService;
class EventPump;
class TimeSource;
} // namespace platform

namespace linkverifier {

class FailureRecorder;
class FetchView;
struct EngineTimers;
struct SitepatrolState;

class NetworkEngine {
public:
    struct Collaborators {
        SitepatrolState& state;
        FetchView& view;
        EngineTimers& timers;
        FailureRecorder& failures;
        platform::EventPump& pump;
        platform::CursorService& cursor;
        platform::DialogService& dialogs;
        platform::TimeSource& clock;
    };

    explicit NetworkEngine(Collaborators collaborators);
    ~NetworkEngine();
    NetworkEngine(const NetworkEngine&) = delete;
    NetworkEngine& operator=(const NetworkEngine&) = delete;

    // The client's events for the page fetch, as the window sets them at start-up.
    void assignPageHandlers();

    Requests requests;
    SocketHandlers handlers;
    PageIntake intake;
    FetchCommands fetch;

private:
    EngineTimers& m_timers;
};

} // namespace linkverifier
