/*
 * Formats instants in UTC with fixed English names and no locale. Each of the three formats first
 * calls partsOf, which splits a system_clock instant into calendar and clock fields. It then
 * builds its text from those fields.
 */
#include "platform/ui/DateTimeTexts.h"

#include <cstdio>

namespace platform {

namespace {

struct Parts {
    int year, month, day, weekday, hour, minute, second;
};

Parts partsOf(std::chrono::system_clock::time_point instant)
{
    using namespace std::chrono;
    const auto seconds = time_point_cast<std::chrono::seconds>(instant);
    // Flooring to whole days keeps the day's start at or before the instant, so the time of day
    // below falls in the range from 0 up to 24 hours.
    const auto days = floor<std::chrono::days>(seconds);
    const year_month_day date(days);
    const hh_mm_ss time(seconds - days);
    // c_encoding counts Sunday as 0 through Saturday as 6, which matches the order of kWeekdays.
    const weekday dayOfWeek(days);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(dayOfWeek.c_encoding()),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

} // namespace

std::string FixedDateTimeTexts::shortDate(std::chrono::system_clock::time_point instant) const
{
    const Parts parts = partsOf(instant);
    char text[32];
    // Fields are not zero-padded, so the 5th of January 2024 gives "1/5/2024".
    std::snprintf(text, sizeof text, "%d/%d/%d", parts.month, parts.day, parts.year);
    return text;
}

std::string FixedDateTimeTexts::longDate(std::chrono::system_clock::time_point instant) const
{
    const Parts parts = partsOf(instant);
    // Months run from 1 to 12, hence the minus 1 to index kMonths.
    return std::string(kWeekdays[parts.weekday]) + ", " + kMonths[parts.month - 1] + " " + std::to_string(parts.day)
        + ", " + std::to_string(parts.year);
}

std::string FixedDateTimeTexts::longTime(std::chrono::system_clock::time_point instant) const
{
    const Parts parts = partsOf(instant);
    // Hour 0 gives 12 AM, hour 12 gives 12 PM and hour 13 gives 1 PM.
    const int hour12 = parts.hour % 12 == 0 ? 12 : parts.hour % 12;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d %s", hour12, parts.minute, parts.second,
                  parts.hour < 12 ? "AM" : "PM");
    return text;
}

} // namespace platform
