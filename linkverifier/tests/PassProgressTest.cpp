/*
 * Checks that PacedPassProgress::keepGoing pumps events by elapsed time, not per call: neither a
 * thousand calls at time zero nor one at 9 ms pump anything, while two calls at 10 ms pump exactly
 * once. It also checks that keepGoing returns false after a pumped handler sets the abort flag its
 * stop callback reads.
 */
#include "linkverifier/logic/views/PassProgress.h"

#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"

#include <gtest/gtest.h>

namespace linkverifier {
namespace {

TEST(PacedPassProgress, PumpsByTimeNotByCall)
{
    platform::CountingPump pump;
    platform::ManualTimeSource clock;
    PacedPassProgress progress(pump, clock, {});
    for (int call = 0; call < 1000; ++call)
        EXPECT_TRUE(progress.keepGoing());
    EXPECT_EQ(pump.count(), 0);
    clock.advance(9);
    progress.keepGoing();
    EXPECT_EQ(pump.count(), 0);
    clock.advance(1);
    progress.keepGoing();
    progress.keepGoing();
    EXPECT_EQ(pump.count(), 1);
}

TEST(PacedPassProgress, StopsOnceAPumpedHandlerAsksForIt)
{
    platform::CountingPump pump;
    platform::ManualTimeSource clock;
    bool aborted = false;
    pump.setHook([&] { aborted = true; });
    PacedPassProgress progress(pump, clock, [&] { return aborted; });
    EXPECT_TRUE(progress.keepGoing());
    clock.advance(10);
    EXPECT_FALSE(progress.keepGoing());
}

} // namespace
} // namespace linkverifier
