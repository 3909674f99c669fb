/*
 * Checks how marker dates are parsed and the due and aged rules, against local times from
 * makeLocalTime. A failed parse must leave the date at a sentinel value, so these tests show the
 * output is written only on success.
 */
#include "expiryupdater/logic/MarkerDate.h"

#include <gtest/gtest.h>

#include <string>

namespace expiryupdater {
namespace {

// No case produces this value, so a rejected date must leave it untouched.
constexpr TimeValue kUnchanged = 123456;

struct DateCase {
    const char* name;
    std::string text;
    bool valid;
    int year = 0;
    int month = 0;
    int day = 0;
};

// Two-digit years turn at 70: 00–69 become 2000–2069 and 70–99 become 1970–1999. Four-digit years
// stand as written. Days past the month's end roll over, so 2/30/97 is 3/2/1997. A field longer
// than three characters, such as "0012", is rejected.
const DateCase kDateCases[] = {
    {"month, day and two-digit year", " 12/25/96 -->", true, 1996, 12, 25},
    {"blanks before the date are skipped", "    3/4/97", true, 1997, 3, 4},
    {"no blank before the date", "3/4/97", true, 1997, 3, 4},
    {"two-digit year 26 is in this century", "12/25/26", true, 2026, 12, 25},
    {"two-digit year 69 is the last of this century", "1/1/69", true, 2069, 1, 1},
    {"two-digit year 70 is the first of the last century", "1/1/70", true, 1970, 1, 1},
    {"two-digit year 00", "1/1/00", true, 2000, 1, 1},
    {"four-digit year as written", "12/25/2000", true, 2000, 12, 25},
    {"four-digit year 1999", "6/7/1999 -->", true, 1999, 6, 7},
    {"single-digit year at the end of the line", "1/2/5", true, 2005, 1, 2},
    {"zero-padded fields", "01/02/97", true, 1997, 1, 2},
    {"sign before the month", "+3/4/97", true, 1997, 3, 4},
    {"characters after the year are ignored", "1/2/97xyz", true, 1997, 1, 2},
    {"a day beyond the month rolls over", "2/30/97", true, 1997, 3, 2},
    {"month 13", "13/1/96", false},
    {"month 0", "0/1/96", false},
    {"day 0", "1/0/96", false},
    {"day 32", "1/32/96", false},
    {"letters instead of numbers", "ab/cd/ef", false},
    {"negative year", "1/1/-5", false},
    {"month text longer than three characters", "0012/1/96", false},
    {"day text longer than three characters", "1/0001/96", false},
    {"only one slash", "12/96", false},
    {"no slash", "12-25-96", false},
    {"nothing after the marker", "", false},
};

TEST(ParseMarkerDate, ReadsMonthDayYear)
{
    for (const auto& c : kDateCases) {
        SCOPED_TRACE(c.name);
        // "<!--ZEMBA" is nine characters long, so each parse starts just past it.
        const std::string line = "<!--ZEMBA" + c.text;
        TimeValue date = kUnchanged;
        EXPECT_EQ(ParseMarkerDate(line, date, 9), c.valid);
        EXPECT_EQ(date, c.valid ? makeLocalTime(c.year, c.month, c.day) : kUnchanged);
    }
}

TEST(ParseMarkerDate, ReadsFromTheGivenPosition)
{
    TimeValue date = kUnchanged;
    // "<!--ZNEW" is eight characters long.
    ASSERT_TRUE(ParseMarkerDate("<!--ZNEW 7/8/98 -->", date, 8));
    EXPECT_EQ(date, makeLocalTime(1998, 7, 8));
    // A start position past the end of the line is a failed parse.
    EXPECT_FALSE(ParseMarkerDate("<!--ZNEW", date, 40));
}

TEST(ParseMarkerDate, DatesBefore1970AreLongPast)
{
    TimeValue date = kUnchanged;
    ASSERT_TRUE(ParseMarkerDate("1/1/1950", date, 0));
    // A date before 1970 parses to -1, which any later now treats as long past.
    EXPECT_EQ(date, -1);
}

struct DayCase {
    const char* name;
    TimeValue date;
    TimeValue now;
    bool expected;
};

// A date is due when less than one whole day remains before it. At 10:00 the day before, 14 hours
// remain, so it is due. At midnight the day before, exactly 24 hours remain, so it is not.
TEST(MarkerDate, DueWhenLessThanOneWholeDayRemains)
{
    const TimeValue christmas = makeLocalTime(1996, 12, 25);
    const DayCase cases[] = {
        {"14 hours before", christmas, makeLocalTime(1996, 12, 24, 10, 0), true},
        {"25 hours before", christmas, makeLocalTime(1996, 12, 23, 23, 0), false},
        {"exactly one day before", christmas, makeLocalTime(1996, 12, 24, 0, 0), false},
        {"at the date's midnight", christmas, christmas, true},
        {"long past", -1, christmas, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isDue(c.date, c.now), c.expected);
    }
}

// A date is aged when the whole days since it exceed the limit. With a limit of 30, 31 days is
// aged, and 30 days 23:59 is not. A future date never ages.
TEST(MarkerDate, AgedWhenMoreWholeDaysOldThanAllowed)
{
    const TimeValue newYear = makeLocalTime(1996, 1, 1);
    const DayCase cases[] = {
        {"31 days old", newYear, makeLocalTime(1996, 2, 1), true},
        {"just under 31 days old", newYear, makeLocalTime(1996, 1, 31, 23, 59), false},
        {"30 days old", newYear, makeLocalTime(1996, 1, 31), false},
        {"in the future", newYear, makeLocalTime(1995, 12, 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isAged(c.date, c.now, 30), c.expected);
    }
    // With a limit of 0, a single whole day is already aged.
    EXPECT_TRUE(isAged(newYear, makeLocalTime(1996, 1, 2), 0));
}

} // namespace
} // namespace expiryupdater
