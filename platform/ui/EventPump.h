#pragma once
// Stands in for running the message loop: once over the waiting messages, or waiting for the next one.

#include <functional>

namespace platform {

class EventPump {
public:
    virtual ~EventPump() = default;
    // Handles the events that are waiting, then returns at once.
    virtual void processEvents() = 0;
    // Blocks until the next event arrives (a posted message, a socket notification, a timer, input)
    // or `maxWaitMs` has passed, handles what is waiting, then returns. A caller that waits until a
    // value changes calls this in its loop and tests the value after each call: the loop sleeps in
    // the event loop instead of spinning a core.
    virtual void waitForEvents(int maxWaitMs) = 0;
};

// Counts the calls and runs an optional hook each time, so a test can change state mid-wait.
// Both forms count alike; neither waits.
class CountingPump : public EventPump {
public:
    void processEvents() override
    {
        ++m_count;
        if (m_hook)
            m_hook();
    }
    void waitForEvents(int) override
    {
        ++m_waits;
        processEvents();
    }
    void setHook(std::function<void()> hook) { m_hook = std::move(hook); }
    int count() const { return m_count; }
    int waits() const { return m_waits; }

private:
    int m_count = 0;
    int m_waits = 0;
    std::function<void()> m_hook;
};

} // namespace platform
