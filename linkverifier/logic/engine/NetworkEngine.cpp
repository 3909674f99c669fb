/*
 * Builds the network parts in their declared order, requests, handlers, intake, then fetch, each
 * taking the ones built before it, and then links them. The requests get the timers and their
 * handler slots, the view answers the location and link-panel calls, and the base-read and cancel
 * timers call into fetch. The destructor unhooks those timers.
 */
#include "linkverifier/logic/engine/NetworkEngine.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/network/EngineTimers.h"
#include "linkverifier/logic/views/FetchView.h"
#include "platform/ui/TimeSource.h"

namespace linkverifier {

NetworkEngine::NetworkEngine(Collaborators collaborators)
    : requests(collaborators.state, collaborators.pump, collaborators.clock, &collaborators.cursor)
    , handlers(collaborators.state, collaborators.view, requests, collaborators.timers, collaborators.pump,
               collaborators.cursor, collaborators.clock)
    , intake({collaborators.state, collaborators.view, collaborators.timers, collaborators.failures, collaborators.pump,
              collaborators.cursor, collaborators.dialogs, collaborators.clock, [this] { fetch.ResetDisplay(); }})
    , fetch({collaborators.state, collaborators.view, requests, handlers, intake, collaborators.timers,
             collaborators.failures, collaborators.pump, collaborators.cursor, collaborators.dialogs,
             collaborators.clock})
    , m_timers(collaborators.timers)
{
    requests.timers = {m_timers.tmrLinkCheck.get(), m_timers.tmrBaseRead.get(), m_timers.tmrCancel.get()};
    handlers.install(requests.handlers);
    FetchView& view = collaborators.view;
    // These slots are filled after install, and they hold the view by reference, so the view must
    // outlive the engine.
    requests.handlers.LocationText = [&view] { return view.locationText(); };
    requests.handlers.ShowLinkPanel = [&view](const LinkPanel& panel) {
        view.setText(Label::lblProtocol, panel.protocol);
        view.setText(Label::lblHost, panel.host);
        view.setText(Label::lblAddress, panel.address);
        view.setText(Label::lblPort, panel.port);
    };
    requests.handlers.KeepLocalPage = [this](StringList lines) { intake.keepLocalPage(std::move(lines)); };
    requests.handlers.PrepareFile = [this] { intake.PrepareFile(); };
    handlers.onPageLines = [this](StringList& lines) { intake.keepReadLines(lines); };
    m_timers.tmrBaseRead->setOnTimer([this] { fetch.tmrBaseReadTimer(); });
    m_timers.tmrCancel->setOnTimer([this] { fetch.tmrCancelTimer(); });
}

NetworkEngine::~NetworkEngine()
{
    // Empty callbacks keep the timers, which are held here only by reference, from calling into an
    // engine that is gone.
    m_timers.tmrBaseRead->setOnTimer({});
    m_timers.tmrCancel->setOnTimer({});
}

void NetworkEngine::assignPageHandlers()
{
    requests.assignHandlers(requests.handlers.ClientInfo, requests.handlers.ClientRead,
                            requests.handlers.ClientConnect);
}

} // namespace linkverifier
