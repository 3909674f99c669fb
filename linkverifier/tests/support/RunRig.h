#pragma once
// The verification run wired as the main window wires it, for the logic tests and the
// benchmarks: the page fetch of FetchRig, the result pages on a fixed clock text, and the run
// with its time-outs, stop and pause over a view that records what the run asks of the window.

#include "FetchRig.h"
#include "TestSupport.h"

#include "linkverifier/logic/results/ResultPages.h"
#include "linkverifier/logic/runs/LinkRun.h"
#include "linkverifier/logic/runs/RunSupervisor.h"
#include "linkverifier/logic/runs/RunView.h"
#include "platform/ui/DateTimeTexts.h"

#include <functional>
#include <string>
#include <vector>

namespace linkverifier::testing {

class RecordingRunView : public RunView {
public:
    std::vector<std::string> selectedLinks() const override { return selected; }
    void showPauseWindow() override;

    std::vector<std::string> selected;
    // What the user does while the pause window is up.
    std::function<void()> whilePaused;
    bool pauseWindowFails = false;
    int pauses = 0;
};

struct RunRig : FetchRig {
    RunRig();
    ~RunRig();

    // Shows `links` in the link list, as a fetched page leaves them, and presses Check Links.
    void checkLinks(const std::vector<std::string>& links);
    // The result page shown in the browser pane, a CR LF after each line.
    std::string resultPage() const;
    // The failure records' description lines ("<DD><H5>...</H5>") of the run.
    std::vector<std::string> failedLines() const;

    platform::FixedDateTimeTexts texts;
    ResultPages pages;
    RecordingRunView runView;
    RunSupervisor supervisor;
    LinkRun run;
};

} // namespace linkverifier::testing
