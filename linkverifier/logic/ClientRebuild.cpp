#include "linkverifier/logic/ClientRebuild.h"

#include "linkverifier/logic/EngineTimers.h"
#include "linkverifier/logic/SitepatrolState.h"
#include "platform/ui/EventPump.h"
#include "socketclient/logic/ESockError.h"

namespace linkverifier {

namespace {

void markStopped(SitepatrolState& state, platform::EventPump& pump)
{
    state.Aborted = true;
    state.ConnectionState = connection::Stopped;
    pump.processEvents();
}

} // namespace

void RecreateClient(SitepatrolState& state, EngineTimers& timers, platform::EventPump& pump)
{
    try {
        timers.stopAll();
        pump.processEvents();
        // The reference is cleared before the old component is freed, so it is dropped even
        // when freeing fails.
        state.Client.reset();
        pump.processEvents();
        markStopped(state, pump);
        if (!state.Client)
            state.Client = socketclient::TCustomClientSocket::New();
        markStopped(state, pump);
    } catch (...) {
        try {
            state.Client = socketclient::TCustomClientSocket::New();
        } catch (...) {
            // The failure is reported below; the next rebuild tries again.
        }
        throw socketclient::ESockError("20009 Socket Error.");
    }
}

} // namespace linkverifier
