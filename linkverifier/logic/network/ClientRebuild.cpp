#include "linkverifier/logic/network/ClientRebuild.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/network/EngineTimers.h"
#include "platform/ui/EventPump.h"
#include "socketclient/logic/ESockError.h"

namespace linkverifier {

namespace {

void markStopped(SitepatrolState& state, platform::EventPump& pump)
{
    state.abort();
    pump.processEvents();
}

} // namespace

void RecreateClient(SitepatrolState& state, EngineTimers& timers, platform::EventPump& pump)
{
    try {
        timers.stopAll();
        pump.processEvents();
        // The new component is made before the old one goes: with no component left in between,
        // Windows Sockets would be cleaned up and started again (its library reloaded, its
        // notification thread restarted, the port's service looked up again) for every link.
        auto next = socketclient::TCustomClientSocket::New();
        // The reference is cleared before the old component is freed, so it is dropped even
        // when freeing fails.
        state.Client.reset();
        pump.processEvents();
        markStopped(state, pump);
        if (!state.Client)
            state.Client = std::move(next);
        markStopped(state, pump);
    } catch (...) {
        state.abort();
        try {
            state.Client.reset();
            state.Client = socketclient::TCustomClientSocket::New();
        } catch (...) {
            // The failure is reported below; the next rebuild tries again.
        }
        throw socketclient::ESockError("20009 Socket Error.");
    }
}

} // namespace linkverifier
