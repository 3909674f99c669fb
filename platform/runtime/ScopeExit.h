#pragma once
// Runs a function when the scope that holds it is left, however it is left: a return, the end of
// the block or an exception passing through. For the steps that must follow a piece of work
// whatever becomes of it, such as putting a flag back or switching a timer on again.

#include <utility>

namespace platform {

// The function runs once, when the guard goes, unless `release` was called. It must not throw:
// it may run while an exception passes through.
//
//     platform::ScopeExit rearm([&] { timer.setEnabled(true); });
template <typename Function> class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function)
        : m_function(std::move(function))
    {
    }
    ~ScopeExit()
    {
        if (m_armed)
            m_function();
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    // The function will not run: what it would have undone is to stay.
    void release() { m_armed = false; }

private:
    Function m_function;
    bool m_armed = true;
};

} // namespace platform
