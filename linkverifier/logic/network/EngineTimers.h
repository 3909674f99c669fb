#pragma once
// The four timers of the main window that guard a connection, on the platform's time source.
// The page fetch, the link run and the time-out handling give them their handlers. The rule of
// the time-out timers lives here: tmrCancel at half the time-out, tmrDeath at four times that.

#include <memory>

namespace platform {
class TimeSource;
class Timer;
} // namespace platform

namespace socketclient {
class TCustomClientSocket;
}

namespace linkverifier {

struct EngineTimers {
    explicit EngineTimers(platform::TimeSource& clock);
    ~EngineTimers();

    void stopAll();
    // The connection time-out of `seconds`: the client's own (when there is a client) and
    // tmrCancel's interval, time-out x 500 ms.
    void setTimeOut(socketclient::TCustomClientSocket* client, int seconds);
    // Starts the watchdog of a fetch or a check at four times tmrCancel; gives that interval.
    int armWatchdog();

    std::unique_ptr<platform::Timer> tmrBaseRead;  // 20000 ms: a page read without data ends
    std::unique_ptr<platform::Timer> tmrLinkCheck; // 12500 ms: one link check ends
    std::unique_ptr<platform::Timer> tmrCancel;    // time-out x 500 ms: marks a time-out
    std::unique_ptr<platform::Timer> tmrDeath;     // 90000 ms, per fetch 4 x tmrCancel: the watchdog
};

} // namespace linkverifier
