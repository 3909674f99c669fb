#pragma once
// Handles the posted window messages on Qt's event loop.

namespace platform {

// While one of these lives (create it after the QApplication, on the user-interface thread),
// every posted window message is handled by Qt's event loop, so processEvents() and exec()
// serve them like any other event.
class QtMessageDispatch {
public:
    QtMessageDispatch();
    ~QtMessageDispatch();
    QtMessageDispatch(const QtMessageDispatch&) = delete;
    QtMessageDispatch& operator=(const QtMessageDispatch&) = delete;
};

} // namespace platform
