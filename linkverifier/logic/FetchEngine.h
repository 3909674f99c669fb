#pragma once
// The page fetch wired up: the request routines with the socket handlers in their slots, the page
// loader they hand a page to, and the fetch commands, with the main window's timers running the
// read and cancel handlers. The main window holds one; the tests make their own over a fake view.

#include "linkverifier/logic/PageFetch.h"
#include "linkverifier/logic/PageLoader.h"
#include "linkverifier/logic/Requests.h"
#include "linkverifier/logic/SocketHandlers.h"

namespace platform {
class CursorService;
class DialogService;
class EventPump;
class TimeSource;
} // namespace platform

namespace linkverifier {

class FailureRecorder;
class FetchView;
class ListSpiller;
struct EngineTimers;
struct SitepatrolState;

class FetchEngine {
public:
    struct Services {
        SitepatrolState& state;
        FetchView& view;
        EngineTimers& timers;
        FailureRecorder& failures;
        ListSpiller& spiller;
        platform::EventPump& pump;
        platform::CursorService& cursor;
        platform::DialogService& dialogs;
        platform::TimeSource& clock;
    };

    explicit FetchEngine(Services services);
    ~FetchEngine();
    FetchEngine(const FetchEngine&) = delete;
    FetchEngine& operator=(const FetchEngine&) = delete;

    // The client's events for the page fetch, as the window sets them at start-up.
    void assignPageHandlers();

    Requests requests;
    SocketHandlers handlers;
    PageLoader loader;
    PageFetch fetch;

private:
    EngineTimers& m_timers;
};

} // namespace linkverifier
