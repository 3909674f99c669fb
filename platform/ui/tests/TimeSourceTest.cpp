/*
 * Checks ManualTimeSource, whose clock moves only when the test moves it and which fires each
 * enabled timer at its deadlines in order. advance runs every deadline up to the new time, and
 * advanceToNextDeadline steps to the nearest one. An auto-advance setting makes each clock reading
 * move time forward.
 */
#include "platform/ui/TimeSource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ManualTimeSource, FiresTimersInDeadlineOrderAtTheirTimes)
{
    platform::ManualTimeSource time;
    std::string log;
    auto fast = time.createTimer();
    auto slow = time.createTimer();
    fast->setInterval(200);
    slow->setInterval(500);
    fast->setOnTimer([&] { log += "f" + std::to_string(time.nowMs()) + " "; });
    slow->setOnTimer([&] { log += "s" + std::to_string(time.nowMs()) + " "; });
    fast->setEnabled(true);
    slow->setEnabled(true);

    time.advance(1000);
    // Deadlines fall at multiples of each interval; at 1000 both timers are due, and the fast
    // timer's callback runs first.
    EXPECT_EQ(log, "f200 f400 s500 f600 f800 f1000 s1000 ");
    EXPECT_EQ(time.nowMs(), 1000);
}

TEST(ManualTimeSource, EnablingRestartsAndIntervalZeroNeverFires)
{
    platform::ManualTimeSource time;
    int fired = 0;
    auto timer = time.createTimer();
    timer->setOnTimer([&] { ++fired; });
    timer->setInterval(100);
    timer->setEnabled(true);
    time.advance(90);
    // Enabling an already enabled timer restarts its count from now, so it next fires at 190
    // rather than 100.
    timer->setEnabled(true); // starts the count again
    time.advance(90);
    EXPECT_EQ(fired, 0);
    time.advance(10);
    EXPECT_EQ(fired, 1);

    // Interval zero turns the timer off, as the enabled count shows.
    timer->setInterval(0);
    time.advance(10000);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(time.enabledTimerCount(), 0);
}

TEST(ManualTimeSource, StepsToTheNextDeadlineOnly)
{
    platform::ManualTimeSource time;
    // With no enabled timer there is no deadline, so it returns false and the clock stays at 0.
    EXPECT_FALSE(time.advanceToNextDeadline());
    EXPECT_EQ(time.nowMs(), 0);
    std::string log;
    auto fast = time.createTimer();
    auto slow = time.createTimer();
    fast->setInterval(300);
    slow->setInterval(200);
    fast->setOnTimer([&] { log += "f" + std::to_string(time.nowMs()) + " "; });
    slow->setOnTimer([&] {
        log += "s" + std::to_string(time.nowMs()) + " ";
        slow->setEnabled(false);
    });
    fast->setEnabled(true);
    slow->setEnabled(true);

    EXPECT_TRUE(time.advanceToNextDeadline());
    EXPECT_TRUE(time.advanceToNextDeadline());
    EXPECT_TRUE(time.advanceToNextDeadline());
    // The slow timer disables itself in its callback, so the later steps go to the fast timer's
    // deadlines at 300 and 600.
    EXPECT_EQ(log, "s200 f300 f600 ");
    EXPECT_EQ(time.nowMs(), 600);
}

TEST(ManualTimeSource, AHandlerMayDestroyItsOwnTimer)
{
    platform::ManualTimeSource time;
    std::unique_ptr<platform::Timer> timer = time.createTimer();
    int fired = 0;
    timer->setInterval(10);
    timer->setOnTimer([&] {
        ++fired;
        timer.reset();
    });
    timer->setEnabled(true);
    time.advance(100);
    // The handler resets the timer's only owner, and the time source must not fire the destroyed
    // timer again.
    EXPECT_EQ(fired, 1);
}

TEST(ManualTimeSource, AutoAdvanceEndsLoopsThatWaitOnTheClock)
{
    platform::ManualTimeSource time;
    time.setAutoAdvance(50);
    const auto start = time.nowMs();
    int readings = 0;
    while (time.nowMs() - start < 1000)
        ++readings;
    // Each reading is 50 ms past the one before, so the readings at 50 through 950 past the start
    // keep the loop going: 19 of them.
    EXPECT_EQ(readings, 19);
}

TEST(ManualTimeSource, WallClockMovesWithTheClock)
{
    platform::ManualTimeSource time;
    const auto noon = std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000 + 12));
    time.setWallClock(noon);
    time.advance(60000);
    // Advancing by 60000 ms moves the wall clock by one minute.
    EXPECT_EQ(time.wallClock(), noon + std::chrono::minutes(1));
}

} // namespace
