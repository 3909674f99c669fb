/*
 * A manual clock: m_now counts milliseconds and moves only through advance, advanceToNextDeadline
 * or auto-advancing reads, and wallClock is m_wallStart shifted by it. Each ManualTimer registers
 * with its source when built and removes itself when destroyed, and the source detaches the timers
 * still alive when it is destroyed, so neither side keeps a dangling pointer. advance fires due
 * timers one at a time in deadline order.
 */
#include "platform/ui/TimeSource.h"

#include <algorithm>

namespace platform {

class ManualTimeSource::ManualTimer : public Timer {
public:
    explicit ManualTimer(ManualTimeSource& source)
        : m_source(&source)
    {
        m_source->add(this);
    }
    ~ManualTimer() override
    {
        if (m_source)
            m_source->remove(this);
    }

    void setInterval(int milliseconds) override
    {
        m_interval = milliseconds;
        restart();
    }
    int interval() const override { return m_interval; }
    void setEnabled(bool enabled) override
    {
        m_enabled = enabled;
        restart();
    }
    bool isEnabled() const override { return m_enabled; }

    bool isRunning() const { return m_enabled && m_interval > 0; }
    std::int64_t deadline() const { return m_deadline; }
    void fireAt(std::int64_t when)
    {
        // The next deadline is set before the handler runs, so a handler that calls setInterval or
        // setEnabled replaces it with one counted from the current time.
        m_deadline = when + m_interval;
        fire();
    }
    void detach() { m_source = nullptr; }

private:
    void restart()
    {
        if (m_source)
            m_deadline = m_source->m_now + m_interval;
    }

    ManualTimeSource* m_source;
    int m_interval = 1000;
    bool m_enabled = false;
    std::int64_t m_deadline = 0;
};

ManualTimeSource::ManualTimeSource()
    : m_wallStart(std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000)))
{
}

ManualTimeSource::~ManualTimeSource()
{
    for (ManualTimer* timer : m_timers)
        timer->detach();
}

std::int64_t ManualTimeSource::nowMs() const
{
    const std::int64_t now = m_now;
    // m_now is mutable so that this const read can move the clock; the value before the step is
    // returned.
    m_now += m_autoAdvance;
    return now;
}

std::chrono::system_clock::time_point ManualTimeSource::wallClock() const
{
    return m_wallStart + std::chrono::milliseconds(m_now);
}

std::unique_ptr<Timer> ManualTimeSource::createTimer()
{
    return std::make_unique<ManualTimer>(*this);
}

void ManualTimeSource::advance(std::int64_t milliseconds)
{
    const std::int64_t target = m_now + milliseconds;
    // Each pass fires the running timer with the earliest deadline not past target, rescanning
    // after every fire because handlers may add, remove or reschedule timers. Example: one timer
    // of 300 ms enabled at 0, advance(1000) fires it at 300, 600 and 900, stops at its deadline
    // 1200, and leaves the clock at 1000.
    for (;;) {
        ManualTimer* next = nullptr;
        for (ManualTimer* timer : m_timers) {
            if (timer->isRunning() && timer->deadline() <= target && (!next || timer->deadline() < next->deadline()))
                next = timer;
        }
        if (!next)
            break;
        // max keeps the clock from going back when a deadline already lies behind it, as after
        // auto-advancing reads moved the clock on without firing.
        m_now = std::max(m_now, next->deadline());
        // The handler may stop, restart or even destroy this timer or others; nothing of it is
        // touched after the call.
        next->fireAt(m_now);
    }
    m_now = std::max(m_now, target);
}

bool ManualTimeSource::advanceToNextDeadline()
{
    const ManualTimer* next = nullptr;
    for (const ManualTimer* timer : m_timers) {
        if (timer->isRunning() && (!next || timer->deadline() < next->deadline()))
            next = timer;
    }
    if (!next)
        return false;
    // An overdue deadline gives a zero step, which still fires the timer.
    advance(std::max<std::int64_t>(next->deadline() - m_now, 0));
    return true;
}

void ManualTimeSource::setWallClock(std::chrono::system_clock::time_point instant)
{
    m_wallStart = instant - std::chrono::milliseconds(m_now);
}

int ManualTimeSource::enabledTimerCount() const
{
    return static_cast<int>(
        std::count_if(m_timers.begin(), m_timers.end(), [](const ManualTimer* t) { return t->isRunning(); }));
}

void ManualTimeSource::add(ManualTimer* timer)
{
    m_timers.push_back(timer);
}

void ManualTimeSource::remove(ManualTimer* timer)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), timer), m_timers.end());
}

} // namespace platform
