#pragma once
// The date and time texts in the formats of the user's locale.

#include "platform/ui/DateTimeTexts.h"

#include <chrono>
#include <optional>
#include <string>

namespace platform {

class QtDateTimeTexts : public DateTimeTexts {
public:
    std::string shortDate(std::chrono::system_clock::time_point instant) const override;
    std::string longDate(std::chrono::system_clock::time_point instant) const override;
    // The locale's long time format without its time-zone part.
    std::string longTime(std::chrono::system_clock::time_point instant) const override;

    // "h:mm:ss AP t" -> "h:mm:ss AP"; quoted literal text stays as it is.
    static std::string withoutZone(const std::string& format);

private:
    // The long time text of the second asked for last: a link run asks twice for every link,
    // and working out the local time looks at the time zone each time.
    mutable std::optional<std::chrono::sys_seconds> m_longTimeSecond;
    mutable std::string m_longTimeText;
};

} // namespace platform
