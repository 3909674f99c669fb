#include "linkverifier/logic/SitepatrolState.h"

#include <gtest/gtest.h>

namespace {

TEST(SitepatrolState, OnlyTheEndingStatesEndAWait)
{
    using linkverifier::Connection;
    linkverifier::SitepatrolState state;
    for (const Connection value : {Connection::Contacting, Connection::Connected, Connection::Connecting,
                                   Connection::Disconnected, Connection::Reading, Connection::Sending,
                                   Connection::TimedOut, Connection::Stopped, Connection::ChoosingFile}) {
        SCOPED_TRACE(static_cast<int>(value));
        state.ConnectionState = value;
        EXPECT_EQ(state.connectionWaitOver(), value == Connection::Disconnected || value == Connection::TimedOut
                                                  || value == Connection::Stopped);
    }
}

TEST(SitepatrolState, StartsWithEveryFlagClearButPageFetchMode)
{
    linkverifier::SitepatrolState state;
    EXPECT_TRUE(state.PageFetchMode);
    EXPECT_FALSE(state.Aborted || state.Stopped || state.VerifyRunning || state.PageListRun || state.CheckDone);
    EXPECT_EQ(state.PanelUnderMouse, linkverifier::Panel::None);
}

} // namespace

#include "linkverifier/logic/EInvalidLocation.h"

namespace {

TEST(EInvalidLocation, CarriesTheCodeAsItsSecondWord)
{
    try {
        linkverifier::raiseError(30001, " Could Not Resolve Location.");
        FAIL() << "nothing raised";
    } catch (const linkverifier::EInvalidLocation& error) {
        EXPECT_STREQ(error.what(), "ERROR 30001 Could Not Resolve Location.");
    }
}

} // namespace
