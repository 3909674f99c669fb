/*
 * Tests the checks and status texts around opening a page list. Each check is a free function that
 * reads a state object. Every case builds a fresh state, sets run flags and a reported connection
 * in that order, then compares the function's answer with the table, so no row depends on another.
 */
#include "linkverifier/logic/pagelist/PageListCommands.h"

#include "linkverifier/logic/SitepatrolState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using namespace linkverifier;

// Opening is refused while a link run or a page-list run is active, or while the connection is
// Connected, Connecting, Reading or Sending. Contacting, Disconnected, TimedOut and Stopped let it
// through when no run is active.
TEST(PageListCommands, OpenPageListWaitsForRunsAndConnections)
{
    struct RefusalCase {
        const char* name;
        bool verifyRunning;
        bool pageListRun;
        Connection connection;
        bool refused;
    };
    const RefusalCase cases[] = {
        {"at rest", false, false, Connection::Contacting, false},
        {"after a read", false, false, Connection::Disconnected, false},
        {"after a time-out", false, false, Connection::TimedOut, false},
        {"stopped", false, false, Connection::Stopped, false},
        {"connected", false, false, Connection::Connected, true},
        {"connecting", false, false, Connection::Connecting, true},
        {"reading", false, false, Connection::Reading, true},
        {"sending", false, false, Connection::Sending, true},
        {"a link run", true, false, Connection::Contacting, true},
        {"a page-list run", false, true, Connection::Contacting, true},
    };
    // SCOPED_TRACE puts the row's name on any failure, so a broken row can be found without
    // counting table entries.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        if (c.verifyRunning)
            state.beginVerifying();
        if (c.pageListRun)
            state.beginPageListRun();
        // The connection is reported after the run flags, so the last two rows test an active run
        // with an idle Contacting connection.
        state.connectionReported(c.connection);
        EXPECT_EQ(isPageListOpenRefused(state), c.refused);
    }
}

// Starting the load must undo the abort left by ignoreLateEvents and the Stopped connection, reset
// the connection to Contacting, and empty both the site root and the base folder, so an earlier
// page's base cannot resolve the list's entries.
TEST(PageListCommands, TheChosenListIsReadIntoThePageListWithoutAnEarlierPagesBase)
{
    SitepatrolState state;
    state.ignoreLateEvents();
    state.connectionReported(Connection::Stopped);
    state.SiteRoot = "http://a.example";
    state.BaseFolder = "http://a.example/dir/";
    startPageListLoad(state);
    EXPECT_TRUE(state.PageListLoadMode());
    EXPECT_FALSE(state.Aborted());
    EXPECT_EQ(state.ConnectionState(), Connection::Contacting);
    EXPECT_EQ(state.SiteRoot, "");
    EXPECT_EQ(state.BaseFolder, "");
}

// std::nullopt means the list is shown. A Stop after reading, an aborted read and a Stopped
// connection all give the cancelled text. Only an empty list read without either gives the
// not-found text.
TEST(PageListCommands, AListThatIsNotShownSaysWhy)
{
    struct StatusCase {
        const char* name;
        bool empty;
        bool aborted;
        Connection connection;
        bool stopped;
        std::optional<std::string> status;
    };
    const StatusCase cases[] = {
        {"pages read", false, false, Connection::Contacting, false, std::nullopt},
        {"pages read, then Stop", false, false, Connection::Contacting, true, "Process Cancelled."},
        {"none in the list", true, false, Connection::Contacting, false, "No Links Were Found In The Page List."},
        {"none, as the read was aborted", true, true, Connection::Contacting, false, "Process Cancelled."},
        {"none, as the connection stopped", true, false, Connection::Stopped, false, "Process Cancelled."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        if (c.aborted)
            state.ignoreLateEvents();
        state.connectionReported(c.connection);
        // stopVerification comes after the connection report, as for a Stop pressed once reading
        // has ended.
        if (c.stopped)
            state.stopVerification();
        EXPECT_EQ(unshownPageListStatus(state, c.empty), c.status);
    }
}

} // namespace
