#pragma once
// Stands in for the platform's hidden message windows: a handle, a window procedure, and a
// PostMessage that any thread may call, whose messages are handled on the user-interface thread.

#include <cstdint>
#include <exception>
#include <functional>

namespace platform {

// A window's handle. 0 is no window; handles are never reused, so a message posted to a window
// that has gone cannot reach a newer one.
using WindowHandle = std::uintptr_t;
using WParam = std::uintptr_t;
using LParam = std::intptr_t;

// The window procedure: message number, wParam, lParam; it returns the message's result.
using WindowProc = std::function<std::intptr_t(unsigned message, WParam wParam, LParam lParam)>;

// User-interface thread only.
WindowHandle createMessageWindow(WindowProc procedure);
// Messages still waiting for the window are dropped. A window may destroy itself from inside
// its own procedure.
void destroyMessageWindow(WindowHandle window);
bool isMessageWindow(WindowHandle window);

// Any thread. Queues the message for the window and returns at once; false when there is no
// such window. A message whose window is destroyed before it is handled is dropped.
bool postMessage(WindowHandle window, unsigned message, WParam wParam, LParam lParam);

// User-interface thread: handles the messages that were waiting when it was called (messages
// posted meanwhile wait for the next call) and returns how many it handled.
int dispatchPostedMessages();

// Any thread: waits until a message is waiting or `timeoutMs` have passed; true when one is.
// For pumps that run without an event loop of their own (plain C++ programs and tests).
bool waitForPostedMessage(int timeoutMs);
int postedMessageCount();

// Called, on the posting thread, when a message arrives in an empty queue, so that an event loop
// can schedule a call of dispatchPostedMessages(). Replaces the previous waker; an empty
// function removes it.
void setPostedMessageWaker(std::function<void()> waker);

// A window procedure that throws never passes the exception on to the event loop: it goes to
// this handler (by default it is dropped).
void setWindowProcErrorHandler(std::function<void(std::exception_ptr)> handler);

} // namespace platform
