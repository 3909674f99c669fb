/*
 * Checks that QtEventPump::waitForEvents sleeps rather than spins, and that it returns promptly
 * when a timer falls due. It must also return for an event posted from another thread, and for an
 * event already queued whose handler pumps again. An idle wait must end at its bound. Each test
 * loops on a flag under a wall-clock limit, so a wait that never wakes fails the test instead of
 * hanging it.
 */
#include "platform/ui/QtEventPump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

#include <gtest/gtest.h>

namespace {

// CPU time this thread has used, in milliseconds.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds are combined into one millisecond figure; for example, 1 s and
    // 500000 ns give 1000.5.
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

class Receiver : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        received = true;
        return true;
    }
    // Atomic because the waiting loop reads it while the other thread runs.
    std::atomic<bool> received{false};
};

TEST(QtEventPump, AWaitSleepsUntilATimerWakesIt)
{
    platform::QtEventPump pump;
    bool fired = false;
    QTimer::singleShot(150, [&] { fired = true; });
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = threadCpuMs();
    while (!fired && wall.elapsed() < 10000)
        pump.waitForEvents(10000);
    // The CPU time this thread spent across the waits, which sleeping keeps near zero.
    const double cpuUsed = threadCpuMs() - cpuBefore;
    EXPECT_TRUE(fired);
    // A loop that polled instead would have used the whole 150 ms.
    EXPECT_LT(cpuUsed, 50.0);
}

TEST(QtEventPump, AMessagePostedFromAnotherThreadEndsTheWait)
{
    platform::QtEventPump pump;
    Receiver receiver;
    std::thread poster([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // postEvent takes ownership of the event and may be called from any thread.
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    });
    QElapsedTimer wall;
    wall.start();
    while (!receiver.received && wall.elapsed() < 10000)
        pump.waitForEvents(10000);
    poster.join();
    EXPECT_TRUE(receiver.received);
    EXPECT_LT(wall.elapsed(), 5000);
}

TEST(QtEventPump, AnEventPostedBeforeTheWaitEndsItAtOnceEvenWhenItsHandlerPumps)
{
    // The handler of a socket message pumps too, as the programs' handlers do.
    platform::QtEventPump pump;
    bool handled = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            // A nested pump inside the queued call; the outer wait must still return once the call
            // ends rather than sleep on.
            pump.processEvents();
            handled = true;
        },
        Qt::QueuedConnection);
    QElapsedTimer wall;
    wall.start();
    pump.waitForEvents(3000);
    EXPECT_TRUE(handled);
    // Well under the 3000 ms bound, so the wait ended because of the event, not its timeout.
    EXPECT_LT(wall.elapsed(), 1500);
}

TEST(QtEventPump, AWaitWithNothingToDoReturnsAtItsBound)
{
    platform::QtEventPump pump;
    QElapsedTimer wall;
    wall.start();
    pump.waitForEvents(20);
    EXPECT_LT(wall.elapsed(), 5000);
}

} // namespace
