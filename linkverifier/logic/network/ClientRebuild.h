#pragma once
// Throwing the client socket component away and making a new one, to reset a connection. The
// client (ClientSlot) is made and dropped here alone.

namespace platform {
class EventPump;
}

namespace linkverifier {

struct EngineTimers;
struct SitepatrolState;

// The ESockError text of a client that could not be made, in the socket component's own form:
// the code first.
inline constexpr const char* kNoClientError = "20009 Socket Error.";

// Stops the four timers, frees the client, leaves Aborted set and ConnectionState 8 (stopped)
// and makes a new client without event handlers. When any step fails, a new client is made all
// the same and ESockError kNoClientError is raised.
void RecreateClient(SitepatrolState& state, EngineTimers& timers, platform::EventPump& pump);

// A new client without event handlers in place of the one there is, if any: the socket library
// may refuse it, and then this raises.
void makeClient(SitepatrolState& state);

} // namespace linkverifier
