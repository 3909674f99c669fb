#pragma once
// Stands in for running the message loop once over the waiting messages.

#include <functional>

namespace platform {

class EventPump {
public:
    virtual ~EventPump() = default;
    // Handles the events that are waiting, then returns.
    virtual void processEvents() = 0;
};

// Counts the calls and runs an optional hook each time, so a test can change state mid-wait.
class CountingPump : public EventPump {
public:
    void processEvents() override
    {
        ++m_count;
        if (m_hook)
            m_hook();
    }
    void setHook(std::function<void()> hook) { m_hook = std::move(hook); }
    int count() const { return m_count; }

private:
    int m_count = 0;
    std::function<void()> m_hook;
};

} // namespace platform
