/*
 * Emulates window messages within one process: createMessageWindow registers a procedure under a
 * new handle, postMessage queues a message for a registered handle, and dispatchPostedMessages
 * calls the procedures of queued messages on the calling thread. All state sits in one
 * MessageSystem guarded by one mutex, and procedures are called with the lock released, so they
 * may post, create or destroy windows. An optional waker is called at most once between dispatch
 * rounds so an event loop can schedule dispatching, and an optional handler receives exceptions
 * that procedures throw.
 */
#include "platform/msgwindow/MessageWindow.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace platform {

namespace {

struct PostedMessage {
    WindowHandle window;
    unsigned message;
    WParam wParam;
    LParam lParam;
};

// The windows and the queue of one process. Never destroyed: a worker thread may still post
// while the process ends.
struct MessageSystem {
    std::mutex mutex;
    std::condition_variable arrived;
    std::unordered_map<WindowHandle, std::shared_ptr<WindowProc>> windows;
    std::deque<PostedMessage> queue;
    // Handles are taken by pre-increment, so the first one is 0x10001.
    WindowHandle lastHandle = 0x10000;
    std::function<void()> waker;
    bool wakePending = false;
    std::function<void(std::exception_ptr)> errorHandler;
};

MessageSystem& messageSystem()
{
    // A function-local static is initialized once across threads, so every caller gets the same
    // system.
    static MessageSystem* system = new MessageSystem;
    return *system;
}

} // namespace

WindowHandle createMessageWindow(WindowProc procedure)
{
    MessageSystem& system = messageSystem();
    std::lock_guard lock(system.mutex);
    const WindowHandle handle = ++system.lastHandle;
    // Held by shared_ptr so dispatch can keep a procedure alive through an unlocked call even if
    // its window is destroyed meanwhile.
    system.windows.emplace(handle, std::make_shared<WindowProc>(std::move(procedure)));
    return handle;
}

void destroyMessageWindow(WindowHandle window)
{
    MessageSystem& system = messageSystem();
    std::shared_ptr<WindowProc> procedure;
    {
        std::lock_guard lock(system.mutex);
        auto found = system.windows.find(window);
        if (found == system.windows.end())
            return;
        // Kept alive past the lock: the procedure may be the one running this call.
        procedure = std::move(found->second);
        system.windows.erase(found);
        // Queued messages for this window are dropped, so postedMessageCount no longer counts
        // them.
        std::erase_if(system.queue, [window](const PostedMessage& m) { return m.window == window; });
    }
}

bool isMessageWindow(WindowHandle window)
{
    MessageSystem& system = messageSystem();
    std::lock_guard lock(system.mutex);
    return system.windows.count(window) != 0;
}

bool postMessage(WindowHandle window, unsigned message, WParam wParam, LParam lParam)
{
    MessageSystem& system = messageSystem();
    std::function<void()> waker;
    {
        std::lock_guard lock(system.mutex);
        // Posting to an unknown or destroyed handle queues nothing and returns false.
        if (system.windows.count(window) == 0)
            return false;
        system.queue.push_back({window, message, wParam, lParam});
        // Only the first post after a dispatch calls the waker; later posts find wakePending set,
        // so a burst of posts gives one wake.
        if (!system.wakePending && system.waker) {
            system.wakePending = true;
            waker = system.waker;
        }
    }
    // Notify and waker run after the lock is released, so a waker that calls back into this system
    // does not deadlock.
    system.arrived.notify_all();
    if (waker)
        waker();
    return true;
}

int dispatchPostedMessages()
{
    MessageSystem& system = messageSystem();
    std::size_t count;
    {
        std::lock_guard lock(system.mutex);
        // Cleared before taking messages, so a post arriving during dispatch calls the waker again
        // and its message is not left waiting.
        system.wakePending = false;
        count = system.queue.size();
    }
    int handled = 0;
    // Only what was waiting at the start, so a procedure that posts to itself cannot keep this
    // call from returning.
    for (std::size_t i = 0; i < count; ++i) {
        PostedMessage message;
        std::shared_ptr<WindowProc> procedure;
        std::function<void(std::exception_ptr)> errorHandler;
        {
            std::lock_guard lock(system.mutex);
            // Another thread may have taken messages meanwhile, so the loop stops when the queue
            // runs dry.
            if (system.queue.empty())
                break;
            message = system.queue.front();
            system.queue.pop_front();
            auto found = system.windows.find(message.window);
            // A message whose window was destroyed after posting is dropped and not counted as
            // handled.
            if (found == system.windows.end())
                continue;
            procedure = found->second;
            errorHandler = system.errorHandler;
        }
        ++handled;
        try {
            (*procedure)(message.message, message.wParam, message.lParam);
        } catch (...) {
            if (errorHandler) {
                try {
                    errorHandler(std::current_exception());
                } catch (...) {
                }
            }
        }
    }
    return handled;
}

bool waitForPostedMessage(int timeoutMs)
{
    MessageSystem& system = messageSystem();
    std::unique_lock lock(system.mutex);
    // The predicate rules out spurious wakes: true at once if messages wait, false only once the
    // timeout passes with the queue empty.
    return system.arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                   [&system] { return !system.queue.empty(); });
}

int postedMessageCount()
{
    MessageSystem& system = messageSystem();
    std::lock_guard lock(system.mutex);
    return static_cast<int>(system.queue.size());
}

void setPostedMessageWaker(std::function<void()> waker)
{
    MessageSystem& system = messageSystem();
    bool wakeNow = false;
    {
        std::lock_guard lock(system.mutex);
        // Copied rather than moved, since the local is called after the lock is released.
        system.waker = waker;
        system.wakePending = false;
        // Messages queued before the waker was set would otherwise wait for the next post, so the
        // new waker is called at once.
        if (system.waker && !system.queue.empty()) {
            system.wakePending = true;
            wakeNow = true;
        }
    }
    if (wakeNow)
        waker();
}

void setWindowProcErrorHandler(std::function<void(std::exception_ptr)> handler)
{
    MessageSystem& system = messageSystem();
    std::lock_guard lock(system.mutex);
    // Dispatch reads the handler once per message, so a change applies from the next message.
    system.errorHandler = std::move(handler);
}

} // namespace platform
