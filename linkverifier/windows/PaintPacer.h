#pragma once
// Draws a window at most once per interval. A verification run changes the status texts many
// times for every link and runs the event loop between the changes; drawing the window after each
// of them would cost more than checking the links. Updates that come sooner than the interval
// after the last drawing wait for the rest of it and are drawn together; nothing is lost, and a
// window that changes seldom is drawn at once. The interval may depend on what the program is
// doing: it is asked for at each update.

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace platform {
class TimeSource;
class Timer;
} // namespace platform

namespace linkverifier {

class PaintPacer : public QObject {
public:
    // Paces `window` (a top-level window, which becomes the pacer's parent) on `clock`.
    PaintPacer(QWidget* window, platform::TimeSource& clock, int intervalMs);
    PaintPacer(QWidget* window, platform::TimeSource& clock, std::function<int()> intervalMs);
    ~PaintPacer() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    platform::TimeSource& m_clock;
    std::function<int()> m_intervalMs;
    std::int64_t m_drawnAt = 0;
    bool m_drawn = false;
    std::unique_ptr<platform::Timer> m_later;
};

} // namespace linkverifier
