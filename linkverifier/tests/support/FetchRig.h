#pragma once
// The page fetch wired as the main window wires it, over a recording view, for the logic tests:
// the socket unit on a manual clock, the shared state with a client, the window's timers, scripted
// dialogs and a folder of the test's own as the program folder.

#include "RecordingView.h"
#include "RequestRig.h"
#include "TempFolder.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/engine/NetworkEngine.h"
#include "linkverifier/logic/failures/FailureRecords.h"
#include "linkverifier/logic/failures/FileProblems.h"
#include "linkverifier/logic/network/EngineTimers.h"
#include "linkverifier/logic/values/RunningList.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/ScriptedDialogs.h"
#include "socketclient/tests/TestSupport.h"

#include <functional>
#include <string>

namespace linkverifier::testing {

struct FetchRig {
    FetchRig();
    ~FetchRig();

    // Types `location` into the location box and presses the go button.
    void go(const std::string& location);
    // Pumps until `done` holds, within a bound of rounds; true when it held.
    bool pumpUntil(const std::function<bool()>& done, int rounds = 300);
    // Pumps until the page read started by go() is over.
    bool pumpUntilRead(int rounds = 300);
    // The prepared page as one text, a line end after each line.
    std::string pageText() const;
    const StringList& visitedPages() const { return state.Visits->VisitedPages.entries(); }

    TempFolder folder;
    socketclient::testing::SockEnvironment environment;
    SitepatrolState state;
    TestPump pump{state};
    RecordingView view;
    EngineTimers timers{environment.time};
    platform::ScriptedDialogs dialogs;
    platform::MemoryCursor cursor;
    FileProblems problems{dialogs};
    ListSpiller spiller;
    FailureRecorder failures;
    NetworkEngine engine;
};

} // namespace linkverifier::testing
