#pragma once
// Calendar dates as day numbers, for date arithmetic that does not depend on the time zone.

#include <chrono>
#include <optional>

namespace platform {

struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    friend bool operator==(const Date&, const Date&) = default;
};

bool isValidDate(int year, int month, int day);

// Days since 1970-01-01 (negative before it).
long long dayNumber(const Date& date);
Date dateFromDayNumber(long long days);

// The local calendar date of a wall-clock instant.
Date localDate(std::chrono::system_clock::time_point instant);

} // namespace platform
