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
    // Events already posted are left to the dispatcher's round below, which then returns at once.
    // Sent here first, a handler among them that pumps (a socket message's does) would use up the
    // dispatcher's wake-up, and the round would sleep for its whole bound although what the
    // caller waits for has already happened.
    //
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
