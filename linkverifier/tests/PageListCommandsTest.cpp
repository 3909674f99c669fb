#include "linkverifier/logic/PageListCommands.h"

#include "linkverifier/logic/SitepatrolState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using namespace linkverifier;

TEST(PageListCommands, OpenPageListWaitsForRunsAndConnections)
{
    struct RefusalCase {
        const char* name;
        bool verifyRunning;
        bool pageListRun;
        std::uint8_t connection;
        bool refused;
    };
    const RefusalCase cases[] = {
        {"at rest", false, false, connection::Contacting, false},
        {"after a read", false, false, connection::Disconnected, false},
        {"after a time-out", false, false, connection::TimedOut, false},
        {"stopped", false, false, connection::Stopped, false},
        {"connected", false, false, connection::Connected, true},
        {"connecting", false, false, connection::Connecting, true},
        {"reading", false, false, connection::Reading, true},
        {"sending", false, false, connection::Sending, true},
        {"a link run", true, false, connection::Contacting, true},
        {"a page-list run", false, true, connection::Contacting, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        state.VerifyRunning = c.verifyRunning;
        state.PageListRun = c.pageListRun;
        state.ConnectionState = c.connection;
        EXPECT_EQ(isPageListOpenRefused(state), c.refused);
    }
}

TEST(PageListCommands, TheChosenListIsReadIntoThePageListWithoutAnEarlierPagesBase)
{
    SitepatrolState state;
    state.Aborted = true;
    state.ConnectionState = connection::Stopped;
    state.SiteRoot = "http://a.example";
    state.BaseFolder = "http://a.example/dir/";
    startPageListLoad(state);
    EXPECT_TRUE(state.PageListLoadMode);
    EXPECT_FALSE(state.Aborted);
    EXPECT_EQ(state.ConnectionState, connection::Contacting);
    EXPECT_EQ(state.SiteRoot, "");
    EXPECT_EQ(state.BaseFolder, "");
}

TEST(PageListCommands, AListThatIsNotShownSaysWhy)
{
    struct StatusCase {
        const char* name;
        bool empty;
        bool aborted;
        std::uint8_t connection;
        bool stopped;
        std::optional<std::string> status;
    };
    const StatusCase cases[] = {
        {"pages read", false, false, connection::Contacting, false, std::nullopt},
        {"pages read, then Stop", false, false, connection::Contacting, true, "Process Cancelled."},
        {"none in the list", true, false, connection::Contacting, false, "No Links Were Found In The Page List."},
        {"none, as the read was aborted", true, true, connection::Contacting, false, "Process Cancelled."},
        {"none, as the connection stopped", true, false, connection::Stopped, false, "Process Cancelled."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        state.Aborted = c.aborted;
        state.ConnectionState = c.connection;
        state.Stopped = c.stopped;
        EXPECT_EQ(unshownPageListStatus(state, c.empty), c.status);
    }
}

} // namespace
