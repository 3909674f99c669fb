/*
 * Checks the rules that decide whether each menu and pop-up item is enabled, and the function that
 * builds the state those rules read. itemEnabled takes an item name and a MenuState and gives a
 * value only for items that have a rule. The table gives each rule a state where it holds and one
 * where it fails. The first test also checks that every item from ruledItems has a row. The second
 * test builds a MenuState with menuStateOf and shows which flags come from the enabled commands
 * and which from the run and the connection.
 */
#include "linkverifier/logic/commands/MenuEnabling.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/views/CommandStates.h"
#include "linkverifier/tests/support/PartSetUp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using linkverifier::itemEnabled;
using linkverifier::MenuState;

// Designated initializers name only the flags a case sets; every other field keeps its default, so
// {} is the state with nothing named.
struct EnablingCase {
    const char* item;
    MenuState state;
    // Expected value inside the optional that itemEnabled returns for this item.
    bool enabled;
};

// Each rule once where it holds and once where it does not; every other value stays as far
// from the rule as it can.
const EnablingCase kEnablingCases[] = {
    {"mnuViewPrevious", {.lastResultPage = true}, true},
    {"mnuViewPrevious", {.VerifyRunning = true, .lastResultPage = true}, false},
    {"mnuViewPrevList", {.lastResultList = true}, true},
    {"mnuViewPrevList", {.lastResultPage = true}, false},
    {"mnuOpenFile", {.openFileButton = true}, true},
    {"mnuOpenFile", {.VerifyRunning = true}, false},
    {"mnuViewResults", {.viewResultsButton = true}, true},
    {"mnuViewResults", {.viewHtmlButton = true}, false},
    {"mnuCurrentPageList", {.PageListRun = true, .pageListPages = true}, true},
    {"mnuCurrentPageList", {.pageListPages = true}, false},
    {"mnuGoToLinkLocation", {.linkList = true}, true},
    {"mnuGoToLinkLocation", {.VerifyRunning = true, .linkList = true}, false},
    {"mnuGoToPageLocation", {.pageList = true, .pageListVisible = true}, true},
    {"mnuGoToPageLocation", {.pageList = true}, false},
    {"mnuBrowser", {.location = true}, true},
    {"mnuBrowser", {.VerifyRunning = true, .location = true}, false},
    {"mnuSaveAs", {.viewHtmlButton = true}, true},
    {"mnuSaveAs", {.VerifyRunning = true, .viewHtmlButton = true}, false},
    {"mnuViewHTML", {.viewHtmlButton = true}, true},
    {"mnuViewHTML", {.location = true}, false},
    {"mnuPrint", {.viewHtmlButton = true}, true},
    {"mnuPrint", {.VerifyRunning = true, .viewHtmlButton = true}, false},
    {"mnuListFind", {.VerifyRunning = true, .linkList = true}, true},
    {"mnuListFind", {.linkSelection = true}, false},
    {"mnuEditUnselect", {.linkList = true}, true},
    {"mnuEditUnselect", {}, false},
    {"mnuEditBrowserFind", {.viewHtmlButton = true}, true},
    {"mnuEditBrowserFind", {.VerifyRunning = true, .viewHtmlButton = true}, false},
    {"mnuBrowserFindNext", {.viewHtmlButton = true}, true},
    {"mnuBrowserFindNext", {.VerifyRunning = true, .viewHtmlButton = true}, false},
    {"mnuCheckLinks", {.checkLinksButton = true}, true},
    {"mnuCheckLinks", {.checkPageListButton = true}, false},
    {"mnuPageList", {.checkPageListButton = true}, true},
    {"mnuPageList", {.pageListButton = true}, false},
    {"mnuInternetPageList", {.pageListButton = true}, true},
    {"mnuInternetPageList", {.checkPageListButton = true}, false},
    {"mnuMainIndex", {.mainIndexButton = true}, true},
    {"mnuMainIndex", {.location = true}, false},
    {"mnuStop", {.VerifyRunning = true, .stopButton = true}, true},
    {"mnuStop", {.VerifyRunning = true, .pauseButton = true}, false},
    {"mnuPause", {.pauseButton = true}, true},
    {"mnuPause", {.stopButton = true}, false},
    {"mnuClear", {.clearButton = true}, true},
    {"mnuClear", {.viewHtmlButton = true}, false},
    {"mnuBackToTop", {.backToTopButton = true}, true},
    {"mnuBackToTop", {.viewHtmlButton = true}, false},
    {"mnuFullPage", {.fullPageButton = true}, true},
    {"mnuFullPage", {.linkListVisible = true}, false},
    {"mnuHalfPage", {.halfPageButton = true}, true},
    {"mnuHalfPage", {}, false},
    {"mnuAddAll", {.pageListVisible = true}, true},
    {"mnuAddAll", {.VerifyRunning = true, .pageListVisible = true}, false},
    {"mnuAddToBeChecked", {.pageListVisible = true}, true},
    {"mnuAddToBeChecked", {.pageList = true}, false},
    {"mnuRemoveFromChecked", {.linkList = true, .pageListVisible = true}, true},
    {"mnuRemoveFromChecked", {.pageListVisible = true}, false},
    {"mnuInternetAddFile", {}, true},
    {"mnuInternetAddFile", {.stopButton = true}, false},
    {"mnuInternetAddWeb", {.VerifyRunning = true}, true},
    {"mnuInternetAddWeb", {.stopButton = true}, false},
    {"mnuInternetDelete", {}, true},
    {"mnuInternetDelete", {.stopButton = true}, false},
    {"mnuwebSite", {}, true},
    {"mnuwebSite", {.stopButton = true}, false},
    {"mnuEMail", {}, true},
    {"mnuEMail", {.stopButton = true}, false},
    {"mnuNewsGroup", {}, true},
    {"mnuNewsGroup", {.stopButton = true}, false},
    {"mnuFTPSite", {}, true},
    {"mnuFTPSite", {.stopButton = true}, false},
    {"mnuGopherSite", {}, true},
    {"mnuGopherSite", {.stopButton = true}, false},
    {"mnuLookupByAddress", {.stopButton = true}, true},
    {"mnuLookupByAddress", {.VerifyRunning = true}, false},
    {"mnuLookupByName", {}, true},
    {"mnuLookupByName", {.VerifyRunning = true}, false},
    {"mnuLookupByService", {}, true},
    {"mnuLookupByService", {.VerifyRunning = true}, false},
    {"mnuLookupByPort", {}, true},
    {"mnuLookupByPort", {.VerifyRunning = true}, false},
    {"mnuDeleteResults", {.connectionAtRest = true}, true},
    {"mnuDeleteResults", {.VerifyRunning = true, .connectionAtRest = true}, false},
    {"mnuDeleteResults", {}, false},
    {"popWithErrors", {.pageEntries = true}, true},
    {"popWithErrors", {.linkList = true}, false},
    {"popWithoutErrors", {.pageEntries = true}, true},
    {"popWithoutErrors", {}, false},
    {"popRemoveWith", {.pageEntries = true}, true},
    {"popRemoveWith", {}, false},
    {"popRemoveWithout", {.pageEntries = true}, true},
    {"popRemoveWithout", {}, false},
    {"popViewResults", {.pageEntries = true}, true},
    {"popViewResults", {.viewResultsButton = true}, false},
    {"popInvert", {.linkSelection = true}, true},
    {"popInvert", {.linkList = true}, false},
    {"popUnSelectAll", {.linkSelection = true}, true},
    {"popUnSelectAll", {.linkList = true}, false},
    {"popBackToPageList", {.linkList = true, .pageListVisible = true}, true},
    {"popBackToPageList", {.pageListVisible = true}, false},
    {"popGoToLocation", {.linkList = true}, true},
    {"popGoToLocation", {.VerifyRunning = true, .linkList = true}, false},
    {"popCheckPageList", {.checkPageListButton = true, .pageListEnabled = true}, true},
    {"popCheckPageList", {.checkPageListButton = true}, false},
    {"popFind", {.linkList = true}, true},
    {"popFind", {}, false},
    {"popHttp", {.linkList = true}, true},
    {"popHttp", {}, false},
    {"popFtp", {.linkList = true}, true},
    {"popFtp", {}, false},
    {"popNews", {.linkList = true}, true},
    {"popNews", {}, false},
    {"popGopher", {.linkList = true}, true},
    {"popGopher", {}, false},
    {"popMailto", {.linkList = true}, true},
    {"popMailto", {}, false},
    {"popCheckLinks", {.checkLinksButton = true}, true},
    {"popCheckLinks", {}, false},
    {"popBackToMain", {.mainIndexButton = true}, true},
    {"popBackToMain", {}, false},
    {"popViewHTML", {.VerifyRunning = true, .viewHtmlButton = true}, true},
    {"popViewHTML", {}, false},
    {"popBrowserFind", {.viewHtmlButton = true}, true},
    {"popBrowserFind", {}, false},
    {"popBrowserFindNext", {.viewHtmlButton = true}, true},
    {"popBrowserFindNext", {}, false},
    {"popBackToTop", {.viewHtmlButton = true}, true},
    {"popBackToTop", {}, false},
    {"popFullPage", {.linkListVisible = true}, true},
    {"popFullPage", {}, false},
    {"popHalfPage", {}, true},
    {"popHalfPage", {.linkListVisible = true}, false},
    {"popPageAddAll", {.VerifyRunning = true, .pageList = true}, true},
    {"popPageAddAll", {.linkList = true}, false},
    {"popPageAddToList", {.pageList = true}, true},
    {"popPageAddToList", {.pageListVisible = true}, false},
    {"popPageGoToLocation", {.pageList = true}, true},
    {"popPageGoToLocation", {.VerifyRunning = true, .pageList = true}, false},
    {"popPreferences", {}, true},
    {"popPreferences", {.VerifyRunning = true}, false},
    {"mnuPreferences", {}, true},
    {"mnuPreferences", {.VerifyRunning = true}, false},
};

// The rows show rules such as these: mnuStop needs both a run and the stop button.
// mnuDeleteResults needs a connection at rest and no run, with three rows, one for each way it can
// fail. The Internet add and site items are off once stopButton is set.
TEST(MenuEnabling, EachItemIsEnabledByItsOwnRule)
{
    for (const auto& c : kEnablingCases) {
        // Items appear in two or three rows, so the trace carries the expected answer too and
        // names the failing row.
        SCOPED_TRACE(std::string(c.item) + (c.enabled ? " on" : " off"));
        // Comparing the optional with a bool fails both when it holds no value and when its value
        // differs.
        EXPECT_EQ(itemEnabled(c.item, c.state), c.enabled);
    }
    // Every rule is in the table, and items without a rule are left alone.
    for (const auto item : linkverifier::ruledItems()) {
        // For each item that has a rule, look for at least one row with its name; a missing item
        // fails with its name printed.
        const bool tested = std::any_of(std::begin(kEnablingCases), std::end(kEnablingCases),
                                        [item](const EnablingCase& c) { return item == c.item; });
        EXPECT_TRUE(tested) << item;
    }
    // An item without a rule gets no value at all, not false.
    EXPECT_EQ(itemEnabled("mnuExit", {}), std::nullopt);
}

// The rules read the buttons from what may be pressed, and a connection is at rest while it is
// not being set up or used.
TEST(MenuEnabling, TakesTheButtonsFromWhatMayBePressedAndTheConnectionFromTheState)
{
    using linkverifier::Command;
    linkverifier::SitepatrolState state;
    // Starting a verification is what makes VerifyRunning read true below.
    state.beginVerifying();
    // A non-empty LastResultList makes lastResultList true; LastResultPage is left empty, so
    // lastResultPage stays false.
    writable(state.Results).LastResultList = {"entry"};
    linkverifier::CommandStates commands;
    // Only these two commands are enabled; stopButton and mainIndexButton follow them, while
    // viewHtmlButton and checkLinksButton, whose commands were never enabled, read false.
    commands.setEnabled(Command::sbStop, true);
    commands.setEnabled(Command::btnMainIndex, true);
    MenuState s = linkverifier::menuStateOf(state, commands);
    EXPECT_TRUE(s.VerifyRunning);
    EXPECT_TRUE(s.lastResultList);
    EXPECT_FALSE(s.lastResultPage);
    EXPECT_TRUE(s.stopButton);
    EXPECT_TRUE(s.mainIndexButton);
    EXPECT_FALSE(s.viewHtmlButton);
    EXPECT_FALSE(s.checkLinksButton);

    using linkverifier::Connection;
    // Each reported connection value paired with whether it counts as at rest; of these nine, only
    // Contacting, Stopped and ChoosingFile do.
    const std::pair<Connection, bool> kRest[] = {
        {Connection::Contacting, true},    {Connection::Connected, false}, {Connection::Connecting, false},
        {Connection::Disconnected, false}, {Connection::Reading, false},   {Connection::Sending, false},
        {Connection::TimedOut, false},     {Connection::Stopped, true},    {Connection::ChoosingFile, true},
    };
    for (const auto& [value, atRest] : kRest) {
        // The enum is cast so the trace prints its number.
        SCOPED_TRACE(static_cast<int>(value));
        // The same state takes each report in turn while it is still verifying; connectionAtRest
        // follows the last value reported, whatever the run flag says.
        state.connectionReported(value);
        EXPECT_EQ(linkverifier::menuStateOf(state, commands).connectionAtRest, atRest);
    }
}

} // namespace
