#include "linkverifier/logic/SitepatrolState.h"

#include <gtest/gtest.h>

namespace {

TEST(SitepatrolState, OnlyTheEndingStatesEndAWait)
{
    linkverifier::SitepatrolState state;
    for (int value = 0; value <= 10; ++value) {
        SCOPED_TRACE(value);
        state.ConnectionState = static_cast<std::uint8_t>(value);
        EXPECT_EQ(state.connectionWaitOver(), value == 3 || value == 6 || value == 8);
    }
}

TEST(SitepatrolState, StartsWithEveryFlagClearButPageFetchMode)
{
    linkverifier::SitepatrolState state;
    EXPECT_TRUE(state.PageFetchMode);
    EXPECT_FALSE(state.Aborted || state.Stopped || state.VerifyRunning || state.PageListRun || state.CheckDone);
    EXPECT_EQ(state.PanelUnderMouse, linkverifier::panel::None);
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
