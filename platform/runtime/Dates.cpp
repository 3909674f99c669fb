/*
 * Converts between calendar dates and a count of days from 1970-01-01 in the proleptic Gregorian
 * calendar, checks dates, and reads the local date of an instant. dayNumber and dateFromDayNumber
 * are inverses on valid dates. Both move the start of the year to March, so that the leap day
 * falls last, and split time into 400-year eras of 146097 days.
 */
#include "platform/runtime/Dates.h"

#include <ctime>

namespace platform {

bool isValidDate(int year, int month, int day)
{
    if (month < 1 || month > 12 || day < 1)
        return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Every fourth year is a leap year except century years, unless they divide by 400: 2000 is a
    // leap year, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = (month == 2 && leap) ? 29 : kDays[month - 1];
    return day <= last;
}

// Howard Hinnant's civil-date algorithms.
long long dayNumber(const Date& date)
{
    const long long y = date.year - (date.month <= 2 ? 1 : 0);
    // The division rounds toward minus infinity for negative years: y = -1 gives (-400) / 400 =
    // -1.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const long long monthIndex = date.month + (date.month > 2 ? -3 : 9);
    const long long dayOfYear = (153 * monthIndex + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01: y = 1969, era 4, yearOfEra 369, monthIndex 10, dayOfYear 306, dayOfEra
    // 135080. Then 4 * 146097 + 135080 = 719468, and subtracting the constant gives 0.
    return era * 146097 + dayOfEra - 719468;
}

Date dateFromDayNumber(long long days)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), month, day};
}

Date localDate(std::chrono::system_clock::time_point instant)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm parts{};
    // localtime_r applies the local time zone; tm_year counts from 1900 and tm_mon from 0, hence
    // the additions below.
    localtime_r(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

} // namespace platform
