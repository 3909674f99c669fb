/*
 * Backs the time source with the steady and system clocks, and wraps a QTimer in the Timer
 * interface so that each timeout runs the handler set on the Timer.
 */
#include "platform/ui/QtTimeSource.h"

#include <QTimer>

namespace platform {

namespace {

class QtTimer : public Timer {
public:
    QtTimer()
    {
        m_timer.setInterval(1000);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { fire(); });
    }

    void setInterval(int milliseconds) override
    {
        m_interval = milliseconds;
        // A negative interval is kept as asked for interval() but clamped to 0 for Qt; restart()
        // stops the timer anyway when it is not positive.
        m_timer.setInterval(milliseconds > 0 ? milliseconds : 0);
        restart();
    }
    int interval() const override { return m_interval; }
    void setEnabled(bool enabled) override
    {
        m_enabled = enabled;
        restart();
    }
    bool isEnabled() const override { return m_enabled; }

private:
    // QTimer::start restarts the count when already running, which is what setInterval and
    // setEnabled rely on.
    void restart()
    {
        if (m_enabled && m_interval > 0)
            m_timer.start();
        else
            m_timer.stop();
    }

    QTimer m_timer;
    int m_interval = 1000;
    bool m_enabled = false;
};

} // namespace

std::int64_t QtTimeSource::nowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::chrono::system_clock::time_point QtTimeSource::wallClock() const
{
    return std::chrono::system_clock::now();
}

std::unique_ptr<Timer> QtTimeSource::createTimer()
{
    return std::make_unique<QtTimer>();
}

} // namespace platform
