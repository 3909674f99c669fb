#pragma once
// What the pause window shows while a run waits: the time since it opened, counted a second a
// tick as hours, minutes and seconds of two digits at least ("00:00:59", "00:01:00", "10:00:00",
// "100:00:00"), and a message that scrolls to the left by one character a tick.

#include <cstdint>
#include <string>

namespace linkverifier {

class PauseClock {
public:
    static constexpr const char* kMessage = "Sitepatrol Paused.  Waiting To Continue.                   ";

    // One second more: the message moves on by one character.
    void tick();

    std::string timeText() const;
    const std::string& message() const { return m_message; }

private:
    std::uint16_t m_hours = 0;
    std::uint16_t m_minutes = 0;
    std::uint16_t m_seconds = 0;
    std::string m_message = kMessage;
};

} // namespace linkverifier
