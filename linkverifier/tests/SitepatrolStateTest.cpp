/*
 * Drives SitepatrolState only through its public transition methods and reads the results back
 * through its getters. The tests cover which reported connection states end a connection wait and
 * which events end a link's wait. They also cover the flags a new state starts with, what
 * resetForStart clears and what it keeps, and how beginFetch and cancelVerification treat a stop
 * inside and outside a page-list run. The last SitepatrolState test shows how a failed connect
 * leaves the connection state, and a separate test checks the message text of the error raised for
 * kNoLocation.
 */
#include "linkverifier/logic/SitepatrolState.h"

#include <gtest/gtest.h>

namespace {

TEST(SitepatrolState, OnlyTheEndingStatesEndAWait)
{
    using linkverifier::Connection;
    linkverifier::SitepatrolState state;
    // One state is reused through the loop, so each report replaces the one before it. The
    // expectation depends only on the latest report: Disconnected, TimedOut and Stopped end the
    // wait, and the other six values leave it open.
    for (const Connection value : {Connection::Contacting, Connection::Connected, Connection::Connecting,
                                   Connection::Disconnected, Connection::Reading, Connection::Sending,
                                   Connection::TimedOut, Connection::Stopped, Connection::ChoosingFile}) {
        // Connection has no printable name here, so failures are tagged with the enum's integer
        // value.
        SCOPED_TRACE(static_cast<int>(value));
        state.connectionReported(value);
        EXPECT_EQ(state.connectionWaitOver(),
                  value == Connection::Disconnected || value == Connection::TimedOut || value == Connection::Stopped);
    }
}

TEST(SitepatrolState, ALinksWaitEndsWithItsConnectionsItsReplyOrTheRunsEnd)
{
    using linkverifier::Connection;
    struct Case {
        const char* name;
        void (*change)(linkverifier::SitepatrolState&);
        bool over;
    };
    // Each case begins a link check and then applies one change. A Reading report or no change
    // leaves the wait open, while linkChecked, a Disconnected report, finishStop and
    // beginTermination each end it.
    const Case cases[] = {
        {"a connection still being made", [](linkverifier::SitepatrolState&) {}, false},
        {"the link checked", [](linkverifier::SitepatrolState& s) { s.linkChecked(); }, true},
        {"the connection closed",
         [](linkverifier::SitepatrolState& s) { s.connectionReported(Connection::Disconnected); }, true},
        {"the connection reading", [](linkverifier::SitepatrolState& s) { s.connectionReported(Connection::Reading); },
         false},
        {"the run stopped", [](linkverifier::SitepatrolState& s) { s.finishStop(); }, true},
        {"the program ending", [](linkverifier::SitepatrolState& s) { s.beginTermination(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state for each case means no earlier case's change can have ended the wait
        // already.
        linkverifier::SitepatrolState state;
        state.beginLinkCheck();
        c.change(state);
        EXPECT_EQ(state.linkWaitOver(), c.over);
    }
}

TEST(SitepatrolState, StartsWithEveryFlagClearButPageFetchMode)
{
    linkverifier::SitepatrolState state;
    EXPECT_TRUE(state.PageFetchMode());
    EXPECT_FALSE(state.Aborted() || state.Stopped() || state.VerifyRunning() || state.PageListRun()
                 || state.CheckDone());
    EXPECT_EQ(state.PanelUnderMouse(), linkverifier::Panel::None);
}

TEST(SitepatrolState, TheStartOfTheMainWindowResetsWhatItResets)
{
    using linkverifier::Connection;
    linkverifier::SitepatrolState state;
    // As many flags as possible are set first, including the FTP answer, so the reset can be seen
    // both clearing some flags and leaving FtpConnected alone.
    state.beginVerifying();
    state.forceTimeOut();
    state.abort();
    state.beginOwnClose();
    state.linkChecked();
    state.awaitNewsReply();
    state.newsReplyArrived();
    state.mailReplyArrived();
    state.beginPageListRun();
    state.beginConnect();
    state.requestPause();
    state.stopVerification();
    state.leavePageFetch();
    state.mouseOverPanel(linkverifier::Panel::Status);
    state.ftpServerAnswered();

    // After the reset every run flag below is false, PageFetchMode is back to true, the connection
    // state is Contacting and no panel is under the mouse, the same as a new state.
    state.resetForStart();
    EXPECT_FALSE(state.VerifyRunning() || state.ForcedTimeOut() || state.Aborted() || state.ClosingSocket()
                 || state.CheckDone() || state.NewsGreetingSeen() || state.NewsReplySeen() || state.MailReplySeen()
                 || state.PageListRun() || state.ConnectPending() || state.PauseRequested() || state.Stopped());
    EXPECT_TRUE(state.PageFetchMode());
    EXPECT_EQ(state.ConnectionState(), Connection::Contacting);
    EXPECT_EQ(state.PanelUnderMouse(), linkverifier::Panel::None);
    // What the start leaves alone stays.
    EXPECT_TRUE(state.FtpConnected());
}

// The expected Stopped value after beginFetch and after cancelVerification, for a run with or
// without beginPageListRun.
struct RuleCase {
    const char* name;
    bool pageListRun;
    bool stoppedAfterFetchBegins;
    bool stoppedAfterCancel;
};

const RuleCase kRuleCases[] = {
    {"outside a page-list run", false, false, false},
    {"in a page-list run", true, true, true},
};

TEST(SitepatrolState, AFetchAndACancelKeepTheStopOnlyOfAPageListRun)
{
    for (const auto& c : kRuleCases) {
        SCOPED_TRACE(c.name);
        linkverifier::SitepatrolState state;
        // Only the second case begins a page-list run. In that case the stop survives both
        // beginFetch and cancelVerification, and outside such a run both calls clear it.
        if (c.pageListRun)
            state.beginPageListRun();
        state.beginPageListLoad();
        state.beginPageListCollect();
        state.stopVerification();
        state.beginFetch();
        EXPECT_EQ(state.Stopped(), c.stoppedAfterFetchBegins);
        // Whether or not a page-list run is going, beginFetch switches off both the page-list load
        // mode and the collect mode.
        EXPECT_FALSE(state.PageListLoadMode() || state.PageListCollectMode());

        // The stop is set again before the cancel, so the cancel's effect is seen on its own,
        // whatever beginFetch did to the flag.
        state.stopVerification();
        state.cancelVerification();
        EXPECT_EQ(state.Stopped(), c.stoppedAfterCancel);
    }
}

TEST(SitepatrolState, AFailedConnectEndsTheRequestUnlessItWasGivenUp)
{
    using linkverifier::Connection;
    using linkverifier::SitepatrolState;
    struct Case {
        const char* name;
        // A pointer to the member function that gives the request up, or nullptr when nothing
        // gives it up.
        void (SitepatrolState::*givenUp)();
        Connection after;
    };
    // ConnectPending is cleared in all three cases. The state moves to Disconnected only when the
    // connect was still going, and after stopVerification or ignoreLateEvents it stays at
    // Contacting.
    const Case cases[] = {
        {"a connect going on", nullptr, Connection::Disconnected},
        {"stopped", &SitepatrolState::stopVerification, Connection::Contacting},
        {"aborted", &SitepatrolState::ignoreLateEvents, Connection::Contacting},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        state.beginConnect();
        if (c.givenUp)
            (state.*c.givenUp)();
        state.connectFailed();
        EXPECT_FALSE(state.ConnectPending());
        EXPECT_EQ(state.ConnectionState(), c.after);
    }
}

} // namespace

#include "linkverifier/logic/failures/EInvalidLocation.h"

namespace {

TEST(EInvalidLocation, CarriesTheCodeAsItsSecondWord)
{
    // FAIL catches the case where raiseError returns without throwing. An exception of any other
    // type escapes the catch, and gtest reports it as a failure.
    try {
        linkverifier::raiseError(linkverifier::failures::kNoLocation);
        FAIL() << "nothing raised";
    } catch (const linkverifier::EInvalidLocation& error) {
        EXPECT_STREQ(error.what(), "ERROR 30001 Could Not Resolve Location.");
    }
}

} // namespace
