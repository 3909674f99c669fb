/*
 * Advances the pause clock a second a tick, carrying seconds into minutes and minutes into hours,
 * and shows each count with at least two digits.
 */
#include "linkverifier/logic/runs/PauseClock.h"

namespace linkverifier {

namespace {

std::string countText(std::uint16_t count)
{
    return count < 10 ? "0" + std::to_string(count) : std::to_string(count);
}

} // namespace

void PauseClock::tick()
{
    // Rotates the message left: its first character moves to the end.
    if (!m_message.empty())
        m_message = m_message.substr(1) + m_message.front();
    if (++m_seconds < 60)
        return;
    m_seconds = 0;
    if (++m_minutes < 60)
        return;
    m_minutes = 0;
    ++m_hours;
}

std::string PauseClock::timeText() const
{
    return countText(m_hours) + ":" + countText(m_minutes) + ":" + countText(m_seconds);
}

} // namespace linkverifier
