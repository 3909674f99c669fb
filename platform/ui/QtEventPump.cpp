#include "platform/ui/QtEventPump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

namespace platform {

void QtEventPump::processEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventPump::waitForEvents(int maxWaitMs)
{
    QCoreApplication::sendPostedEvents();
    // The timed form of QCoreApplication::processEvents drops WaitForMoreEvents and polls, so
    // the wait is bounded by a timer of its own: its event wakes the dispatcher when nothing
    // else does.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::CoarseTimer);
    deadline.start(maxWaitMs < 0 ? 0 : maxWaitMs);
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents();
}

} // namespace platform
