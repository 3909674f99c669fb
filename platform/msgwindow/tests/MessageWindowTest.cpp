/*
 * Tests the posted-message windows: ordering of posts from several threads, dropping of messages
 * whose window was destroyed, handles that are never reused, a procedure that destroys its own
 * window or throws, and the rule that one dispatch handles only what was waiting while the waker
 * fires once per empty queue. The tests pump messages by hand. dispatchUntil waits and dispatches
 * in bounded rounds, so a lost message fails an assertion instead of hanging the test.
 */
#include "platform/msgwindow/MessageWindow.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using platform::LParam;
using platform::WParam;

struct Received {
    unsigned message;
    WParam wParam;
    LParam lParam;
};

// Handles messages until `count` have arrived or a bound of rounds has passed.
void dispatchUntil(const std::vector<Received>& log, std::size_t count)
{
    // At most 200 rounds of up to 50 ms each, about ten seconds in all. A missing message ends the
    // loop, and the size assertion that follows then fails.
    for (int round = 0; round < 200 && log.size() < count; ++round) {
        platform::waitForPostedMessage(50);
        platform::dispatchPostedMessages();
    }
}

TEST(MessageWindow, DeliversPostsFromOtherThreadsInTheirOrder)
{
    std::vector<Received> log;
    const auto window = platform::createMessageWindow([&log](unsigned m, WParam w, LParam l) {
        log.push_back({m, w, l});
        return 0;
    });
    const int kThreads = 4;
    const int kEach = 250;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([window, t] {
            for (int i = 0; i < kEach; ++i)
                EXPECT_TRUE(platform::postMessage(window, 1000 + t, static_cast<WParam>(i), t));
        });
    }
    for (auto& thread : threads)
        thread.join();
    dispatchUntil(log, kThreads * kEach);
    ASSERT_EQ(log.size(), static_cast<std::size_t>(kThreads * kEach));
    // Each thread posts wParam 0 to 249 in order and puts its own number in lParam. Threads may
    // interleave freely, but within one thread the wParams must come back as 0, 1, 2 and so on,
    // which next[] tracks per thread.
    std::vector<WParam> next(kThreads, 0);
    for (const auto& r : log) {
        ASSERT_EQ(r.message, static_cast<unsigned>(1000 + r.lParam));
        EXPECT_EQ(r.wParam, next[r.lParam]++);
    }
    platform::destroyMessageWindow(window);
}

TEST(MessageWindow, DropsMessagesOfADestroyedWindowAndNeverReusesItsHandle)
{
    int calls = 0;
    const auto first = platform::createMessageWindow([&calls](unsigned, WParam, LParam) { return ++calls; });
    EXPECT_TRUE(platform::postMessage(first, 1, 0, 0));
    platform::destroyMessageWindow(first);
    EXPECT_FALSE(platform::isMessageWindow(first));
    EXPECT_FALSE(platform::postMessage(first, 1, 0, 0));
    const auto second = platform::createMessageWindow([](unsigned, WParam, LParam) { return 0; });
    EXPECT_NE(first, second);
    EXPECT_NE(second, 0u);
    // The message posted to first before it was destroyed must be dropped, neither reaching
    // first's procedure nor going to second, so calls stays 0.
    platform::dispatchPostedMessages();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(platform::postMessage(0, 1, 0, 0));
    platform::destroyMessageWindow(second);
}

TEST(MessageWindow, AWindowMayDestroyItselfAndAThrowingProcedureIsContained)
{
    platform::WindowHandle window = 0;
    int calls = 0;
    window = platform::createMessageWindow([&](unsigned message, WParam, LParam) -> std::intptr_t {
        ++calls;
        if (message == 1)
            throw std::runtime_error("handler failed");
        platform::destroyMessageWindow(window);
        return 0;
    });
    std::string reported;
    platform::setWindowProcErrorHandler([&reported](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            reported = e.what();
        }
    });
    platform::postMessage(window, 1, 0, 0);
    platform::postMessage(window, 2, 0, 0);
    platform::postMessage(window, 3, 0, 0);
    // Message 1 throws and goes to the error handler, and message 2 destroys the window. Message 3
    // was waiting but is dropped, so two are handled, not three.
    EXPECT_EQ(platform::dispatchPostedMessages(), 2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(reported, "handler failed");
    EXPECT_FALSE(platform::isMessageWindow(window));
    platform::setWindowProcErrorHandler({});
}

TEST(MessageWindow, HandlesOnlyWhatWasWaitingAndWakesOncePerEmptyQueue)
{
    int wakes = 0;
    platform::setPostedMessageWaker([&wakes] { ++wakes; });
    platform::WindowHandle window = 0;
    int calls = 0;
    window = platform::createMessageWindow([&](unsigned, WParam, LParam) {
        ++calls;
        platform::postMessage(window, 7, 0, 0);
        return 0;
    });
    platform::postMessage(window, 7, 0, 0);
    platform::postMessage(window, 7, 0, 0);
    EXPECT_EQ(wakes, 1);
    // Each call of the procedure posts again, and those posts arrive after dispatch began, so they
    // wait for the next call instead of looping forever. The first repost lands in an emptied
    // queue and gives the second wake.
    EXPECT_EQ(platform::dispatchPostedMessages(), 2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(platform::postedMessageCount(), 2);
    EXPECT_EQ(wakes, 2);
    platform::destroyMessageWindow(window);
    // Destroying the window drops the two reposted messages still waiting for it.
    EXPECT_EQ(platform::postedMessageCount(), 0);
    platform::setPostedMessageWaker({});
}

} // namespace
