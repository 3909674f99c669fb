#pragma once
// A request unit wired as the main window wires it, for tests: the socket unit on a manual
// clock, the shared state with a client component, and handlers that do what the window's
// handlers do with the state (ConnectionState by info code, replies into ReplyLines or
// PageLines, the reply-seen flags), recording each call.

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/network/Requests.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"
#include "socketclient/tests/TestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace linkverifier::testing {

// Waits a little for posted messages and handles them; runs `eachRound` after every round. A
// wait that runs past its bound of rounds is ended as a stop would end it, so no test hangs.
class TestPump : public platform::EventPump {
public:
    explicit TestPump(SitepatrolState& state)
        : m_state(state)
    {
    }
    void processEvents() override;
    void waitForEvents(int maxWaitMs) override;
    int rounds() const { return m_rounds; }
    std::function<void()> eachRound;
    // Runs after every processEvents, as a handler that a pump lets run would.
    std::function<void()> eachPoll;
    int maxRounds = 400;
    // When set, a wait in which no message came steps this clock to its next timer, so that
    // what waits for a time-out gets it without the test sleeping. Meant for servers that say
    // nothing: a message that is merely slow would see its timer first.
    platform::ManualTimeSource* stepClockWhenIdle = nullptr;

private:
    SitepatrolState& m_state;
    int m_rounds = 0;
};

struct RequestRig {
    RequestRig();
    ~RequestRig();

    // The location resolved by its kind and requested, as a link check does.
    void check(const std::string& link);

    socketclient::testing::SockEnvironment environment;
    SitepatrolState state;
    TestPump pump{state};
    Requests requests{state, pump, environment.time};
    // "LinkClientInfo 3", "ClientConnect", "MailClientRead 27", ... in order.
    std::vector<std::string> calls;
};

// The reply chunks joined.
std::string joined(const std::vector<std::string>& chunks);

} // namespace linkverifier::testing
