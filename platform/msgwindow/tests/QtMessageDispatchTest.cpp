/*
 * Checks that while a QtMessageDispatch lives, ten messages posted from another thread are handled
 * just by pumping Qt's event loop, never by calling dispatchPostedMessages directly. The pump
 * gives up after 5 seconds, so a wake that never arrives fails the expectation instead of hanging.
 */
#include "platform/msgwindow/QtMessageDispatch.h"
#include "platform/msgwindow/MessageWindow.h"
#include "platform/ui/QtEventPump.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(QtMessageDispatch, QtsEventLoopHandlesMessagesPostedByAnotherThread)
{
    platform::QtMessageDispatch dispatch;
    int received = 0;
    const auto window =
        platform::createMessageWindow([&received](unsigned message, platform::WParam, platform::LParam) {
            if (message == 42)
                ++received;
            return 0;
        });
    std::thread poster([window] {
        for (int i = 0; i < 10; ++i)
            platform::postMessage(window, 42, 0, 0);
    });
    poster.join();
    platform::QtEventPump pump;
    QElapsedTimer bound;
    bound.start();
    while (received < 10 && bound.elapsed() < 5000)
        pump.waitForEvents(50);
    EXPECT_EQ(received, 10);
    platform::destroyMessageWindow(window);
}

} // namespace
