/*
 * Checks that PacedPassControl::keepGoing pumps events by elapsed time on its time source, not by
 * call count: a thousand calls at time zero and one call at 9 ms pump nothing, while two calls at
 * 10 ms pump once. Once a pumped handler sets the flag its stop callback reads, keepGoing returns
 * false.
 */
#include "linkverifier/logic/PassControl.h"

#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"

#include <gtest/gtest.h>

namespace linkverifier {
namespace {

TEST(PacedPassControl, PumpsByTimeNotByCall)
{
    platform::CountingPump pump;
    platform::ManualTimeSource clock;
    PacedPassControl control(pump, clock, {});
    for (int call = 0; call < 1000; ++call)
        EXPECT_TRUE(control.keepGoing());
    EXPECT_EQ(pump.count(), 0);
    clock.advance(9);
    control.keepGoing();
    EXPECT_EQ(pump.count(), 0);
    clock.advance(1);
    control.keepGoing();
    control.keepGoing();
    EXPECT_EQ(pump.count(), 1);
}

TEST(PacedPassControl, StopsOnceAPumpedHandlerAsksForIt)
{
    platform::CountingPump pump;
    platform::ManualTimeSource clock;
    bool aborted = false;
    pump.setHook([&] { aborted = true; });
    PacedPassControl control(pump, clock, [&] { return aborted; });
    EXPECT_TRUE(control.keepGoing());
    clock.advance(10);
    EXPECT_FALSE(control.keepGoing());
}

} // namespace
} // namespace linkverifier
