#pragma once
// What a long pass over a page or a reply asks of the window while it runs: a chance to pump
// messages, whether the user stopped it, and where to show its texts.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class EventPump;
class TimeSource;
} // namespace platform

namespace linkverifier {

class PassProgress {
public:
    virtual ~PassProgress() = default;

    // Called at every point where the user may have stopped the pass (each chunk, each line, and
    // every few thousand characters in between). False ends the pass.
    virtual bool keepGoing() = 0;

    // The texts the pass shows: the status line (lblStatus), the result word (lblBytesRead), the
    // hint line (lblHintURL) and the document line (lblDocLoc).
    virtual void showStatus(const std::string&) { }
    virtual void showResultWord(const std::string&) { }
    virtual void showHint(const std::string&) { }
    virtual void showDocumentLine(const std::string&) { }
    // Progress of the current phase: `done` of `total` steps.
    virtual void showProgress(std::size_t /*done*/, std::size_t /*total*/) { }
};

// Never stops and shows nothing; for passes that run where no window waits on them.
class UninterruptedPass : public PassProgress {
public:
    bool keepGoing() override { return true; }
};

// Pumps the window's messages when at least `kPumpIntervalMs` have passed since the last pump,
// however many characters that took, then asks `stopRequested`. The stop button and the timers
// stay live without a pump per character.
class PacedPassProgress : public PassProgress {
public:
    static constexpr std::int64_t kPumpIntervalMs = 10;

    PacedPassProgress(platform::EventPump& pump, const platform::TimeSource& clock,
                      std::function<bool()> stopRequested);

    bool keepGoing() override;

protected:
    // Runs just before each pump, so a pass can bring its displays up to date once per pump
    // instead of once per step.
    virtual void beforePump() { }

private:
    platform::EventPump& m_pump;
    const platform::TimeSource& m_clock;
    std::function<bool()> m_stopRequested;
    std::int64_t m_lastPumpMs;
};

} // namespace linkverifier
