/*
 * Builds the page fetch's four parts in member order (requests, handlers, loader, fetch), each
 * taking references to the shared services and to the parts built before it, then fills the
 * request routines' handler slots with the socket handlers, the view's location text and link
 * panel, and the loader's file preparation. The base-read and cancel timers are pointed at the
 * fetch commands until destruction clears them. assignPageHandlers then hands the client handlers
 * held in those slots to the request routines.
 */
#include "linkverifier/logic/FetchEngine.h"

#include "linkverifier/logic/EngineTimers.h"
#include "linkverifier/logic/FetchView.h"
#include "linkverifier/logic/SitepatrolState.h"
#include "platform/ui/TimeSource.h"

namespace linkverifier {

// Members are built in declaration order, so the loader's reset callback calls into `fetch` before
// `fetch` exists; it must not run until construction ends.
FetchEngine::FetchEngine(Services services)
    : requests(services.state, services.pump, services.clock, &services.cursor)
    , handlers(services.state, services.view, requests, services.timers, services.pump, services.cursor,
               services.clock)
    , loader({services.state, services.view, services.timers, services.spiller, services.pump, services.cursor,
              services.dialogs, services.clock, [this] { fetch.ResetDisplay(); }})
    , fetch({services.state, services.view, requests, handlers, loader, services.timers, services.failures,
             services.pump, services.cursor, services.dialogs, services.clock})
    , m_timers(services.timers)
{
    // Raw pointers to timers owned by EngineTimers, which must outlive the engine.
    requests.timers = {m_timers.tmrLinkCheck.get(), m_timers.tmrBaseRead.get(), m_timers.tmrCancel.get()};
    handlers.install(requests.handlers);
    FetchView& view = services.view;
    // Both lambdas hold the view by reference, so the view must outlive the engine.
    requests.handlers.LocationText = [&view] { return view.locationText(); };
    requests.handlers.ShowLinkPanel = [&view](const LinkPanel& panel) {
        view.setText(Label::lblProtocol, panel.protocol);
        view.setText(Label::lblHost, panel.host);
        view.setText(Label::lblAddress, panel.address);
        view.setText(Label::lblPort, panel.port);
    };
    requests.handlers.PrepareFile = [this] { loader.PrepareFile(); };
    m_timers.tmrBaseRead->setOnTimer([this] { fetch.tmrBaseReadTimer(); });
    m_timers.tmrCancel->setOnTimer([this] { fetch.tmrCancelTimer(); });
}

// The timer callbacks capture `this`, so they are emptied before the engine goes.
FetchEngine::~FetchEngine()
{
    m_timers.tmrBaseRead->setOnTimer({});
    m_timers.tmrCancel->setOnTimer({});
}

void FetchEngine::assignPageHandlers()
{
    // Reads the slots that `handlers.install` filled in the constructor.
    requests.assignHandlers(requests.handlers.ClientInfo, requests.handlers.ClientRead,
                            requests.handlers.ClientConnect);
}

} // namespace linkverifier
