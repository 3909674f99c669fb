/*
 * Lets long passes stay responsive: each keepGoing call reads the clock, pumps window events at
 * most once per kPumpIntervalMs, and then reports whether the stop callback asks to end.
 */
#include "linkverifier/logic/views/PassProgress.h"

#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"

namespace linkverifier {

PacedPassProgress::PacedPassProgress(platform::EventPump& pump, const platform::TimeSource& clock,
                                     std::function<bool()> stopRequested)
    : m_pump(pump)
    , m_clock(clock)
    , m_stopRequested(std::move(stopRequested))
    , m_lastPumpMs(clock.nowMs())
{
}

bool PacedPassProgress::keepGoing()
{
    const std::int64_t now = m_clock.nowMs();
    if (now - m_lastPumpMs >= kPumpIntervalMs) {
        beforePump();
        m_pump.processEvents();
        // The clock is read again after the pump, so time spent in beforePump and processEvents
        // does not count toward the next interval.
        m_lastPumpMs = m_clock.nowMs();
    }
    return !(m_stopRequested && m_stopRequested());
}

} // namespace linkverifier
