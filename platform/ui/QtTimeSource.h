#pragma once
// The time source on the system clocks and Qt timers.

#include "platform/ui/TimeSource.h"

namespace platform {

class QtTimeSource : public TimeSource {
public:
    std::int64_t nowMs() const override;
    std::chrono::system_clock::time_point wallClock() const override;
    std::unique_ptr<Timer> createTimer() override;
};

} // namespace platform
