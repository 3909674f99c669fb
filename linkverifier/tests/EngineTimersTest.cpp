/*
 * Checks that EngineTimers turns a time-out in seconds into two intervals: half the time-out in
 * milliseconds for the cancel timer and twice it for the watchdog. It also checks that the seconds
 * reach the client socket when one is given. setTimeOut only stores these values; armWatchdog is
 * the one call that starts a timer, and it starts only tmrDeath.
 */
#include "linkverifier/logic/network/EngineTimers.h"

#include "socketclient/logic/TCustomClientSocket.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;

TEST(EngineTimers, TheTimeOutSetsTheClientTheCancelTimerAndTheWatchdog)
{
    struct Case {
        const char* name;
        int seconds;
        int cancelMs;
        int watchdogMs;
    };
    // Each row follows from the seconds: 60 s gives 60×500 = 30000 ms to cancel and 60×2000 =
    // 120000 ms for the watchdog. The 86400 s row gives 172800000 ms, which still fits in an int.
    const Case cases[] = {
        {"the shortest the field allows", 15, 7500, 30000},
        {"the default", 60, 30000, 120000},
        {"the longest the field allows", 150, 75000, 300000},
        {"the longest a stored value may be", 86400, 43200000, 172800000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        linkverifier::testing::SocketUnit sockets;
        EngineTimers timers(sockets.clock);
        auto client = socketclient::TCustomClientSocket::New();
        timers.setTimeOut(client.get(), c.seconds);
        EXPECT_EQ(client->TimeOut(), c.seconds);
        EXPECT_EQ(timers.tmrCancel->interval(), c.cancelMs);
        // Setting the time-out starts nothing; the watchdog runs only once it is armed.
        EXPECT_FALSE(timers.tmrCancel->isEnabled() || timers.tmrDeath->isEnabled());
        // armWatchdog returns the interval it set, so the caller can use the value without reading
        // tmrDeath.
        EXPECT_EQ(timers.armWatchdog(), c.watchdogMs);
        EXPECT_EQ(timers.tmrDeath->interval(), c.watchdogMs);
        EXPECT_TRUE(timers.tmrDeath->isEnabled());
        EXPECT_FALSE(timers.tmrCancel->isEnabled());
    }
}

// A null client is accepted, and the timers still follow it: 20 s gives 10000 ms to cancel and
// 40000 ms for the watchdog.
TEST(EngineTimers, WithoutAClientOnlyTheTimersTakeTheTimeOut)
{
    linkverifier::testing::SocketUnit sockets;
    EngineTimers timers(sockets.clock);
    timers.setTimeOut(nullptr, 20);
    EXPECT_EQ(timers.tmrCancel->interval(), 10000);
    EXPECT_EQ(timers.armWatchdog(), 40000);
}

} // namespace
