#pragma once
// The four timers of the main window that guard a connection, on the platform's time source.
// The page fetch, the link run and the time-out handling give them their handlers.

#include <memory>

namespace platform {
class TimeSource;
class Timer;
} // namespace platform

namespace linkverifier {

struct EngineTimers {
    explicit EngineTimers(platform::TimeSource& clock);
    ~EngineTimers();

    void stopAll();

    std::unique_ptr<platform::Timer> tmrBaseRead;  // 20000 ms: a page read without data ends
    std::unique_ptr<platform::Timer> tmrLinkCheck; // 12500 ms: one link check ends
    std::unique_ptr<platform::Timer> tmrCancel;    // time-out x 500 ms: marks a time-out
    std::unique_ptr<platform::Timer> tmrDeath;     // 90000 ms, per fetch 4 x tmrCancel: the watchdog
};

} // namespace linkverifier
