#pragma once
// The progress of a pass for the tests: it never stops, or stops after a number of calls, and
// keeps the texts the pass showed.

#include "linkverifier/logic/views/PassProgress.h"

#include <functional>
#include <string>
#include <vector>

namespace linkverifier {

class RecordingPass : public PassProgress {
public:
    RecordingPass() = default;
    // Stops at the `calls`-th call of keepGoing; `onCall` runs at every call first.
    explicit RecordingPass(int calls, std::function<void()> onCall = {})
        : m_callsLeft(calls)
        , m_onCall(std::move(onCall))
    {
    }

    bool keepGoing() override
    {
        ++m_calls;
        if (m_onCall)
            m_onCall();
        return m_callsLeft < 0 || --m_callsLeft > 0;
    }
    void showStatus(const std::string& text) override { statuses.push_back(text); }
    void showResultWord(const std::string& text) override { resultWord = text; }

    int calls() const { return m_calls; }

    std::vector<std::string> statuses;
    std::string resultWord;

private:
    int m_callsLeft = -1;
    int m_calls = 0;
    std::function<void()> m_onCall;
};

} // namespace linkverifier
