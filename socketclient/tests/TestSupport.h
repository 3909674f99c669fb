#pragma once
// What the component's tests share: the unit started on test services, and loopback servers.

#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace socketclient::testing {

// Runs the posted window messages and then a hook of the test. `waitForEvents` first waits a
// little for a message, as a blocking wait of the event loop would; `processEvents` takes only
// what is already there.
class MessagePump : public platform::EventPump {
public:
    void processEvents() override;
    void waitForEvents(int maxWaitMs) override;
    // Runs once, in the next round.
    void setHook(std::function<void()> hook) { m_hook = std::move(hook); }
    // The hook runs before the messages are handled instead of after.
    void setHookFirst(bool first) { m_hookFirst = first; }
    // The round that runs the hook handles no messages at all.
    void setHookInstead(bool instead) { m_hookInstead = instead; }
    int rounds() const { return m_rounds; }
    // Rounds that polled (processEvents) instead of waiting: a wait loop that makes any spins.
    int polls() const { return m_polls; }

private:
    void round(int maxWaitMs);

    std::function<void()> m_hook;
    bool m_hookFirst = false;
    bool m_hookInstead = false;
    int m_rounds = 0;
    int m_polls = 0;
};

// The socket unit initialised on a manual clock and the message pump, with the module found
// by its default name; torn down again at the end.
class SockEnvironment {
public:
    // `useEventPump` false leaves the unit without a pump (the posted messages are handled
    // directly).
    explicit SockEnvironment(bool withPump = true);
    ~SockEnvironment();

    platform::ManualTimeSource time;
    MessagePump pump;
    std::vector<std::string> reported; // what reached the application's exception handler
};

// Handles messages (and runs `step` each round) until `done` holds or a bound has passed.
bool pumpUntil(const std::function<bool()>& done, int maxRounds = 200);
// Handles what arrives within a short bound, to show that nothing more comes.
void pumpBriefly();

// The message of the exception `action` raises, or "no exception".
std::string messageOf(const std::function<void()>& action);

enum class ServerBehaviour {
    Answer,     // reads a line, sends the reply, closes
    Silent,     // accepts and never answers
    Reset,      // reads a line and resets the connection
    CloseEarly, // accepts and closes at once
};

// A server on 127.0.0.1 at a port the system picks, serving one connection on a thread of its own.
// Every wait in it is bounded.
class LoopbackServer {
public:
    explicit LoopbackServer(ServerBehaviour behaviour, std::string reply = {});
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t port() const { return m_port; }
    // What the client sent (complete once the server has answered).
    std::string received() const;
    bool accepted() const { return m_accepted; }

private:
    void serve();

    ServerBehaviour m_behaviour;
    std::string m_reply;
    int m_listener = -1;
    int m_stop = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_accepted{false};
    mutable std::mutex m_mutex;
    std::string m_received;
    std::thread m_thread;
};

// A port on 127.0.0.1 where a connect is refused (bound, never listened on).
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    std::uint16_t port() const { return m_port; }

private:
    int m_socket = -1;
    std::uint16_t m_port = 0;
};

} // namespace socketclient::testing
