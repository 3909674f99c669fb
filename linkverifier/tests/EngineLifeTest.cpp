/*
 * Tests EngineLife's start-up and close. startUp makes the Results and List folders, the result
 * collector and a client with its handlers, then calls the scaling callback. close marks the
 * program as terminating and stops every timer and the run. It calls the quit callback only when
 * closing the windows throws.
 */
#include "linkverifier/logic/runs/EngineLife.h"

#include "support/FetchRig.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "platform/ui/TimeSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace linkverifier;
using linkverifier::testing::FetchRig;

// Removes what FetchRig prepared, so startUp has to make the folders, the client and the collector
// itself.
struct LifeRig : FetchRig {
    LifeRig()
    {
        std::filesystem::remove_all(folder.path() / "Results");
        std::filesystem::remove_all(folder.path() / "List");
        writable(state.Client).reset();
        writable(state.HTMLResult).reset();
    }

    // Bound to the rig's parts, which the FetchRig base builds before this member.
    EngineLife life{{state, view, engine, timers, problems, dialogs, cursor, pump}};
};

TEST(EngineLife, StartUpMakesTheFoldersTheCollectorAndTheClientAndTakesTheStartFlags)
{
    LifeRig rig;
    // A stopped run and a Reading connection are set up beforehand to show that startUp puts the
    // run flags back to their start values.
    rig.state.beginVerifying();
    rig.state.stopVerification();
    rig.state.connectionReported(Connection::Reading);
    bool scaledAfterTheFolders = false;
    // The callback records whether the List folder already exists when it runs.
    rig.life.startUp([&] { scaledAfterTheFolders = std::filesystem::is_directory(rig.folder.path() / "List"); });

    EXPECT_TRUE(scaledAfterTheFolders);
    EXPECT_TRUE(std::filesystem::is_directory(rig.folder.path() / "Results"));
    // The help file is looked for in the program folder.
    EXPECT_EQ(rig.state.SetUp->HelpFile, (rig.folder.path() / "Sitepatrol.hlp").string());
    EXPECT_TRUE(rig.state.HTMLResult);
    ASSERT_TRUE(rig.state.Client);
    EXPECT_TRUE(rig.state.Client->OnRead && rig.state.Client->OnInfo && rig.state.Client->OnConnect);
    // The client's own time-out outside a run is the page's.
    ASSERT_TRUE(rig.state.Client->OnTimeOut);
    rig.state.Client->OnTimeOut(rig.state.Client.get(), nullptr);
    EXPECT_EQ(rig.state.ConnectionState(), Connection::TimedOut);
    EXPECT_TRUE(rig.state.FirstFetchPending());
    EXPECT_FALSE(rig.state.VerifyRunning() || rig.state.Stopped());
    EXPECT_TRUE(rig.state.PageFetchMode());
    // The settings bring the normal cursor back once they are read.
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Busy);
    EXPECT_TRUE(rig.dialogs.records().empty());
}

TEST(EngineLife, AProgramFolderThatCannotHoldTheFoldersIsReported)
{
    LifeRig rig;
    // A plain file in place of the program folder makes folder creation fail. One message box
    // appears, yet scaling still runs once and the client is still made.
    writable(rig.state.SetUp).ProgramFolder = rig.folder.write("not-a-folder", "");
    int scaled = 0;
    rig.life.startUp([&] { ++scaled; });
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(rig.dialogs.messageTexts().size(), 1u);
    EXPECT_TRUE(rig.state.Client);
}

TEST(EngineLife, CloseEndsTheConnectionAndTheRunAndStopsTheTimers)
{
    struct Case {
        const char* name;
        bool windowsFail;
        std::vector<std::string> steps;
    };
    // Each case lists, in order, the callbacks expected to run.
    const Case cases[] = {
        {"as it goes", false, {"windows"}},
        {"the windows fail to close", true, {"windows", "quit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FetchRig rig;
        EngineLife life{{rig.state, rig.view, rig.engine, rig.timers, rig.problems, rig.dialogs, rig.cursor, rig.pump}};
        rig.state.beginVerifying();
        rig.view.setText(Label::lblStatus, "Verifying");
        for (auto* timer : {rig.timers.tmrBaseRead.get(), rig.timers.tmrLinkCheck.get(), rig.timers.tmrCancel.get(),
                            rig.timers.tmrDeath.get()})
            timer->setEnabled(true);
        std::vector<std::string> steps;
        life.close(
            [&] {
                // Termination is already flagged when the windows are asked to close.
                EXPECT_TRUE(rig.state.ApplicationTerminating());
                steps.push_back("windows");
                if (c.windowsFail)
                    throw std::runtime_error("gone");
            },
            [&] { steps.push_back("quit"); });

        EXPECT_EQ(steps, c.steps);
        EXPECT_TRUE(rig.state.ApplicationTerminating());
        EXPECT_EQ(rig.environment.time.enabledTimerCount(), 0);
        EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
        // If the windows fail to close, the run stays flagged as running. A clean close also
        // resets the protocol, the connection and the status label.
        EXPECT_EQ(rig.state.VerifyRunning(), c.windowsFail);
        if (!c.windowsFail) {
            EXPECT_EQ(rig.state.LinkProtocol(), Protocol::Unresolvable);
            EXPECT_TRUE(rig.state.Aborted());
            EXPECT_EQ(rig.state.ConnectionState(), Connection::Stopped);
            EXPECT_TRUE(rig.state.ForcedTimeOut());
            EXPECT_EQ(rig.view.text(Label::lblStatus), "");
        }
    }
}

} // namespace
