/*
 * Filters a window's update requests so it is drawn at most once per interval: the first request
 * after a quiet spell passes and marks the time, and a sooner one is swallowed while a timer posts
 * a fresh request for when the interval ends.
 */
#include "linkverifier/windows/PaintPacer.h"

#include "platform/ui/TimeSource.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace linkverifier {

PaintPacer::PaintPacer(QWidget* window, platform::TimeSource& clock, int intervalMs)
    : PaintPacer(window, clock, [intervalMs] { return intervalMs; })
{
}

PaintPacer::PaintPacer(QWidget* window, platform::TimeSource& clock, std::function<int()> intervalMs)
    : QObject(window)
    , m_window(window)
    , m_clock(clock)
    , m_intervalMs(std::move(intervalMs))
    , m_later(clock.createTimer())
{
    m_later->setOnTimer([this] {
        m_later->setEnabled(false);
        // The window may have been destroyed since the timer was set; the QPointer then reads null
        // and nothing is posted.
        if (m_window)
            QCoreApplication::postEvent(m_window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    });
    window->installEventFilter(this);
}

PaintPacer::~PaintPacer() = default;

bool PaintPacer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::UpdateRequest)
        return false;
    const std::int64_t now = m_clock.nowMs();
    const int interval = m_intervalMs();
    if (!m_drawn || now - m_drawnAt >= interval) {
        m_drawn = true;
        m_drawnAt = now;
        m_later->setEnabled(false);
        return false;
    }
    // The window keeps its dirty region and sends no further request until this one is
    // handled, so the timer sends it again once the interval is over.
    if (!m_later->isEnabled()) {
        // With an interval of 250, a drawing at 1000 and a request at 1100, the timer fires after
        // 150 ms, at 1250.
        m_later->setInterval(static_cast<int>(interval - (now - m_drawnAt)));
        m_later->setEnabled(true);
    }
    return true;
}

} // namespace linkverifier
