/*
 * Checks the short date, long date and long time texts of FixedDateTimeTexts for fixed UTC
 * instants, including the 12-hour clock writing the midnight hour as 12 and afternoon hours
 * counted from 1.
 */
#include "platform/ui/DateTimeTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(FixedDateTimeTexts, WritesTheTestFormatsInUtc)
{
    const platform::FixedDateTimeTexts texts;
    const auto morning = sys_days(year(2024) / December / 31) + hours(10) + minutes(32) + seconds(15);
    EXPECT_EQ(texts.shortDate(morning), "12/31/2024");
    EXPECT_EQ(texts.longDate(morning), "Tuesday, December 31, 2024");
    EXPECT_EQ(texts.longTime(morning), "10:32:15 AM");
    EXPECT_EQ(texts.longTime(sys_days(year(2024) / January / 1) + minutes(5)), "12:05:00 AM");
    EXPECT_EQ(texts.longTime(sys_days(year(2024) / January / 1) + hours(13)), "1:00:00 PM");
}

} // namespace
