/*
 * Builds a verification run on FetchRig's state, pump and clock, and lets tests start a run and
 * read back its results. The constructor wires the result pages, the supervisor and the run from
 * the shared members. checkLinks fills the recording view and presses the button. resultPage and
 * failedLines read what the run left in the view and in the state.
 */
#include "RunRig.h"

#include "linkverifier/logic/values/THTMLResult.h"

#include <chrono>
#include <stdexcept>

namespace linkverifier::testing {

void RecordingRunView::showPauseWindow()
{
    // Counted before anything else, so a pause window that fails still counts.
    ++pauses;
    // The throw comes before whilePaused, so the user's action during the pause never runs when
    // the window fails.
    if (pauseWindowFails)
        throw std::runtime_error("no window");
    if (whilePaused)
        whilePaused();
}

// The initialisers run in the header's declaration order (texts, pages, runView, supervisor, run).
// That order matters, because supervisor takes pages and run takes supervisor.
RunRig::RunRig()
    : pages(state, pump, environment.time, texts)
    , supervisor({state, view, runView, engine, timers, pages, pump, cursor, dialogs})
    , run({state, view, runView, engine, supervisor, timers, failures, pages, pump, cursor, environment.time})
{
    using namespace std::chrono;
    // The wall clock is fixed before any run, so every run reads the same times.
    environment.time.setWallClock(sys_days{year{2026} / December / 16} + hours{10} + minutes{32} + seconds{15});
}

RunRig::~RunRig() = default;

void RunRig::checkLinks(const std::vector<std::string>& links)
{
    view.links = links;
    view.setEnabled(Command::btnCheckLinks, true);
    run.btnCheckLinksClick();
}

std::string RunRig::resultPage() const
{
    return joinedWithCrLf(view.viewerLines);
}

std::vector<std::string> RunRig::failedLines() const
{
    std::vector<std::string> lines;
    for (const auto& line : state.HTMLResult->FailedLines) {
        // rfind from position 0 tests only for the prefix, so only the description lines of
        // failure records are kept.
        if (line.rfind("<DD><H5>", 0) == 0)
            lines.push_back(line);
    }
    return lines;
}

} // namespace linkverifier::testing
