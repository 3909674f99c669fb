#pragma once
// The dates written after the marker words, and the day arithmetic that decides when a marker fires.

#include <cstdint>
#include <string_view>

namespace expiryupdater {

// Whole seconds since 1970-01-01 00:00 UTC, as the system clock gives them.
using TimeValue = std::int64_t;

constexpr TimeValue kSecondsPerDay = 86400;

// The time value of a local date and time, taken with daylight saving time as not in effect.
// A day beyond the month's length rolls over into the next month; any instant before 1970
// becomes -1 (long past).
TimeValue makeLocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// Reads "month/day/year" at `position` of `line` (blanks before it are skipped) into `date` as
// local midnight of that day. The month and the day are at most three characters each; the
// year is either four digits as written or two characters, read 00-69 as 2000-2069 and 70-99
// as 1970-1999. False, with `date` unchanged, when the text holds no valid date.
bool ParseMarkerDate(std::string_view line, TimeValue& date, std::size_t position);

// A dated removal or reveal is due once less than one whole day remains before its date.
inline bool isDue(TimeValue date, TimeValue now)
{
    return (date - now) / kSecondsPerDay <= 0;
}

// A new-mark has aged when it is more than `newDays` whole days old.
inline bool isAged(TimeValue date, TimeValue now, int newDays)
{
    return (now - date) / kSecondsPerDay > newDays;
}

} // namespace expiryupdater
