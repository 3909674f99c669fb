#include "linkverifier/logic/network/ClientRebuild.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/network/EngineTimers.h"
#include "platform/ui/EventPump.h"
#include "socketclient/logic/ESockError.h"

namespace linkverifier {

// The hold on the client that ClientSlot grants this unit alone.
struct ClientRebuild {
    static socketclient::ComponentPtr<socketclient::TCustomClientSocket>& client(SitepatrolState& state)
    {
        return state.Client.m_fields;
    }
};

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
        ClientRebuild::client(state).reset();
        pump.processEvents();
        markStopped(state, pump);
        if (!state.Client)
            ClientRebuild::client(state) = std::move(next);
        markStopped(state, pump);
    } catch (...) {
        state.abort();
        try {
            ClientRebuild::client(state).reset();
            ClientRebuild::client(state) = socketclient::TCustomClientSocket::New();
        } catch (...) {
            // The failure is reported below; the next rebuild tries again.
        }
        throw socketclient::ESockError(kNoClientError);
    }
}

void makeClient(SitepatrolState& state)
{
    ClientRebuild::client(state) = socketclient::TCustomClientSocket::New();
}

} // namespace linkverifier
