#pragma once
// Stands in for the platform's timers and clocks, so that tests can step time instead of waiting.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A repeating timer with the class library's rules: it fires every `interval` ms while enabled,
// enabling it or changing its interval starts the count again, and an interval of 0 never fires.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    void setOnTimer(std::function<void()> handler) { m_handler = std::move(handler); }

protected:
    void fire()
    {
        // A copy, because the handler may destroy this timer.
        if (auto handler = m_handler)
            handler();
    }

private:
    std::function<void()> m_handler;
};

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Milliseconds on a clock that only moves forward (the tick count).
    virtual std::int64_t nowMs() const = 0;
    // The date and time of day.
    virtual std::chrono::system_clock::time_point wallClock() const = 0;
    virtual std::unique_ptr<Timer> createTimer() = 0;
};

// Time that moves only when the test says so. `advance` fires the timers that fall due, in the
// order of their deadlines, with the clock standing at each deadline as it fires.
class ManualTimeSource : public TimeSource {
public:
    ManualTimeSource();
    ~ManualTimeSource() override;

    std::int64_t nowMs() const override;
    std::chrono::system_clock::time_point wallClock() const override;
    std::unique_ptr<Timer> createTimer() override;

    void advance(std::int64_t milliseconds);
    // Moves the clock on to the deadline of the running timer that is due first and fires what
    // falls due there; false, with the clock unchanged, when no timer runs.
    bool advanceToNextDeadline();
    void setWallClock(std::chrono::system_clock::time_point instant);
    // Each reading of nowMs() moves the clock on by this much, so a loop that waits on the clock
    // ends without the test stepping it. 0 (the default) turns this off.
    void setAutoAdvance(std::int64_t millisecondsPerReading) { m_autoAdvance = millisecondsPerReading; }
    int enabledTimerCount() const;

    class ManualTimer;

private:
    friend class ManualTimer;
    void add(ManualTimer* timer);
    void remove(ManualTimer* timer);

    mutable std::int64_t m_now = 0;
    std::int64_t m_autoAdvance = 0;
    std::chrono::system_clock::time_point m_wallStart;
    std::vector<ManualTimer*> m_timers;
};

} // namespace platform
