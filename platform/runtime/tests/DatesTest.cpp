/*
 * Checks day numbers against 1970-01-01 as day 0, the leap-year rules, and calendar validation.
 */
#include "platform/runtime/Dates.h"

#include <gtest/gtest.h>

namespace {

TEST(Dates, DayNumbersRoundTrip)
{
    EXPECT_EQ(platform::dayNumber({1970, 1, 1}), 0);
    // 2000 is a leap year (divisible by 400), so 29 February lies between; 1900 is not (divisible
    // by 100 only).
    EXPECT_EQ(platform::dayNumber({2000, 3, 1}) - platform::dayNumber({2000, 2, 28}), 2);
    EXPECT_EQ(platform::dayNumber({1900, 3, 1}) - platform::dayNumber({1900, 2, 28}), 1);
    // About 1600 samples, 997 days apart, cover dates more than two thousand years either side of
    // day 0.
    for (long long day = -800000; day < 800000; day += 997)
        EXPECT_EQ(platform::dayNumber(platform::dateFromDayNumber(day)), day);
}

TEST(Dates, ValidatesCalendarDates)
{
    EXPECT_TRUE(platform::isValidDate(2024, 2, 29));
    EXPECT_FALSE(platform::isValidDate(2023, 2, 29));
    EXPECT_FALSE(platform::isValidDate(1900, 2, 29));
    EXPECT_TRUE(platform::isValidDate(2000, 2, 29));
    EXPECT_FALSE(platform::isValidDate(2026, 13, 1));
    EXPECT_FALSE(platform::isValidDate(2026, 4, 31));
    EXPECT_FALSE(platform::isValidDate(2026, 1, 0));
}

} // namespace
