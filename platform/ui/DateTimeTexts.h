#pragma once
// Stands in for the system's date and time formats: the short and long date and the long time.

#include <chrono>
#include <string>

namespace platform {

class DateTimeTexts {
public:
    virtual ~DateTimeTexts() = default;
    virtual std::string shortDate(std::chrono::system_clock::time_point instant) const = 0;
    virtual std::string longDate(std::chrono::system_clock::time_point instant) const = 0;
    // The time of day with its seconds and without a zone name ("10:32:15 AM", "10:32:15").
    virtual std::string longTime(std::chrono::system_clock::time_point instant) const = 0;
};

// One fixed English format in UTC, so tests can write the texts out:
// "12/31/2024", "Tuesday, December 31, 2024" and "10:32:15 AM".
class FixedDateTimeTexts : public DateTimeTexts {
public:
    std::string shortDate(std::chrono::system_clock::time_point instant) const override;
    std::string longDate(std::chrono::system_clock::time_point instant) const override;
    std::string longTime(std::chrono::system_clock::time_point instant) const override;
};

} // namespace platform
