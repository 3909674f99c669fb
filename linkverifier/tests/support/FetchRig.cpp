/*
 * Wires the page fetch as the main window does and drives it like a user, letting tests pump the
 * socket unit until a condition holds. The spiller and the failure recorder report status through
 * the view's status label, and a failure stops the fetch client.
 */
#include "FetchRig.h"

#include "PartSetUp.h"
#include "linkverifier/logic/values/THTMLResult.h"

#include <filesystem>

namespace linkverifier::testing {

// These lambdas reach engine, which is built after spiller and failures, so they must only run
// once construction is done.
FetchRig::FetchRig()
    : spiller(folder.path(), cursor, pump, problems.writeFailureReport(),
              [this](const std::string& text) { view.setText(Label::lblStatus, text); })
    , failures(state, dialogs, cursor, pump, spiller,
               FailureHooks{[this](const std::string& text) { view.setText(Label::lblStatus, text); },
                            [this] { engine.fetch.StopClient(); },
                            {},
                            {}})
    , engine({state, view, timers, failures, pump, cursor, dialogs, environment.time})
{
    std::filesystem::create_directories(folder.path() / "List");
    std::filesystem::create_directories(folder.path() / "Results");
    writable(state.SetUp).ProgramFolder = folder.path();
    writable(state.HTMLResult) = std::make_unique<THTMLResult>();
    writable(state.Client) = socketclient::TCustomClientSocket::New();
    engine.assignPageHandlers();
    // Past 3000 waits the pump stops taking late events (see TestPump::waitForEvents).
    pump.maxRounds = 3000;
    view.setEnabled(Command::btnPageList, true);
    view.setEnabled(Command::sbOpenFile, true);
}

FetchRig::~FetchRig()
{
    state.beginTermination();
    if (state.Client)
        state.Client->OnTimeOut = nullptr;
}

void FetchRig::go(const std::string& location)
{
    view.location = location;
    view.setEnabled(Command::btnLocation, true);
    engine.fetch.btnLocationClick();
}

bool FetchRig::pumpUntil(const std::function<bool()>& done, int rounds)
{
    // Checking done once more after the loop still counts a condition that turned true in the last
    // round.
    for (int round = 0; round < rounds && !done(); ++round)
        pump.waitForEvents(20);
    return done();
}

bool FetchRig::pumpUntilRead(int rounds)
{
    return pumpUntil([this] { return !engine.handlers.pageReadArmed(); }, rounds);
}

std::string FetchRig::pageText() const
{
    std::string text;
    for (const auto& line : state.Page->PageLines)
        text += line + "\n";
    return text;
}

} // namespace linkverifier::testing
