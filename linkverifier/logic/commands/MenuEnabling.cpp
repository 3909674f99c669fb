/*
 * Decides which menu and popup items are enabled. menuStateOf flattens the shared state and the
 * current button states into a MenuState snapshot. itemEnabled looks an item's name up in a fixed
 * table of rules, each a predicate over that snapshot. Names absent from the table get no answer,
 * and ruledItems lists the table's names. Separately, shownToolCommands disables print and save-as
 * on a copy of the command states while any run goes on.
 */
#include "linkverifier/logic/commands/MenuEnabling.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/views/CommandStates.h"

#include <algorithm>

namespace linkverifier {

namespace {

using Rule = bool (*)(const MenuState&);

// The name is compared exactly, so its case must match the menu item's name.
struct ItemRule {
    std::string_view item;
    Rule enabled;
};

bool sourceCommand(const MenuState& s)
{
    return !s.VerifyRunning && s.viewHtmlButton;
}

bool listCommand(const MenuState& s)
{
    return s.linkList;
}

bool idleWithPageList(const MenuState& s)
{
    return s.pageListVisible && !s.VerifyRunning;
}

bool stopIsOff(const MenuState& s)
{
    return !s.stopButton;
}

bool withPageEntries(const MenuState& s)
{
    return s.pageEntries;
}

bool withSelection(const MenuState& s)
{
    return s.linkSelection;
}

bool whileViewButton(const MenuState& s)
{
    return s.viewHtmlButton;
}

bool whileIdle(const MenuState& s)
{
    return !s.VerifyRunning;
}

bool withPages(const MenuState& s)
{
    return s.pageList;
}

// Several items share one named predicate, so changing it changes every item that uses it. Lambdas
// without captures convert to the Rule pointer. The search takes the first entry with a matching
// name, so only that entry counts for a repeated name.
const ItemRule kRules[] = {
    {"mnuViewPrevious", [](const MenuState& s) { return !s.VerifyRunning && s.lastResultPage; }},
    {"mnuViewPrevList", [](const MenuState& s) { return !s.VerifyRunning && s.lastResultList; }},
    {"mnuOpenFile", [](const MenuState& s) { return s.openFileButton; }},
    {"mnuViewResults", [](const MenuState& s) { return s.viewResultsButton; }},
    {"mnuCurrentPageList", [](const MenuState& s) { return s.pageListPages && s.PageListRun; }},
    {"mnuGoToLinkLocation", [](const MenuState& s) { return s.linkList && !s.VerifyRunning; }},
    {"mnuGoToPageLocation", [](const MenuState& s) { return s.pageList && s.pageListVisible && !s.VerifyRunning; }},
    {"mnuBrowser", [](const MenuState& s) { return !s.VerifyRunning && s.location; }},
    {"mnuSaveAs", sourceCommand},
    {"mnuViewHTML", sourceCommand},
    {"mnuPrint", sourceCommand},
    {"mnuListFind", listCommand},
    {"mnuEditUnselect", listCommand},
    {"mnuEditBrowserFind", sourceCommand},
    {"mnuBrowserFindNext", sourceCommand},
    {"mnuBackToTop", [](const MenuState& s) { return s.backToTopButton; }},
    {"mnuClear", [](const MenuState& s) { return s.clearButton; }},
    {"mnuCheckLinks", [](const MenuState& s) { return s.checkLinksButton; }},
    {"mnuPageList", [](const MenuState& s) { return s.checkPageListButton; }},
    {"mnuStop", [](const MenuState& s) { return s.stopButton; }},
    {"mnuPause", [](const MenuState& s) { return s.pauseButton; }},
    {"mnuInternetPageList", [](const MenuState& s) { return s.pageListButton; }},
    {"mnuMainIndex", [](const MenuState& s) { return s.mainIndexButton; }},
    {"mnuAddAll", idleWithPageList},
    {"mnuAddToBeChecked", idleWithPageList},
    {"mnuRemoveFromChecked", [](const MenuState& s) { return s.linkList && idleWithPageList(s); }},
    {"mnuInternetAddFile", stopIsOff},
    {"mnuInternetAddWeb", stopIsOff},
    {"mnuInternetDelete", stopIsOff},
    {"mnuwebSite", stopIsOff},
    {"mnuEMail", stopIsOff},
    {"mnuNewsGroup", stopIsOff},
    {"mnuFTPSite", stopIsOff},
    {"mnuGopherSite", stopIsOff},
    {"mnuLookupByAddress", whileIdle},
    {"mnuLookupByName", whileIdle},
    {"mnuLookupByService", whileIdle},
    {"mnuLookupByPort", whileIdle},
    {"mnuPreferences", whileIdle},
    // The cache's files may be in use by a connection.
    {"mnuDeleteResults", [](const MenuState& s) { return !s.VerifyRunning && s.connectionAtRest; }},
    {"mnuFullPage", [](const MenuState& s) { return s.fullPageButton; }},
    {"mnuHalfPage", [](const MenuState& s) { return s.halfPageButton; }},
    {"popWithErrors", withPageEntries},
    {"popWithoutErrors", withPageEntries},
    {"popRemoveWith", withPageEntries},
    {"popRemoveWithout", withPageEntries},
    {"popViewResults", withPageEntries},
    {"popInvert", withSelection},
    {"popUnSelectAll", withSelection},
    {"popBackToPageList", [](const MenuState& s) { return s.pageListVisible && s.linkList; }},
    {"popGoToLocation", [](const MenuState& s) { return s.linkList && !s.VerifyRunning; }},
    {"popCheckPageList", [](const MenuState& s) { return s.checkPageListButton && s.pageListEnabled; }},
    {"popFind", listCommand},
    {"popHttp", listCommand},
    {"popFtp", listCommand},
    {"popNews", listCommand},
    {"popGopher", listCommand},
    {"popMailto", listCommand},
    {"popCheckLinks", [](const MenuState& s) { return s.checkLinksButton; }},
    {"popBackToMain", [](const MenuState& s) { return s.mainIndexButton; }},
    {"popViewHTML", whileViewButton},
    {"popBrowserFind", whileViewButton},
    {"popBrowserFindNext", whileViewButton},
    {"popBackToTop", whileViewButton},
    {"popFullPage", [](const MenuState& s) { return s.linkListVisible; }},
    {"popHalfPage", [](const MenuState& s) { return !s.linkListVisible; }},
    {"popPageAddAll", withPages},
    {"popPageAddToList", withPages},
    {"popPageGoToLocation", [](const MenuState& s) { return s.pageList && !s.VerifyRunning; }},
    {"popPreferences", whileIdle},
};

} // namespace

std::optional<bool> itemEnabled(std::string_view item, const MenuState& state)
{
    // A linear, case-sensitive search: "mnuwebsite" would not find the "mnuwebSite" rule.
    const auto rule =
        std::find_if(std::begin(kRules), std::end(kRules), [item](const ItemRule& each) { return each.item == item; });
    // An unknown item gets nullopt rather than false, so the caller can tell "no rule" from
    // "disabled".
    if (rule == std::end(kRules))
        return std::nullopt;
    return rule->enabled(state);
}

MenuState menuStateOf(const SitepatrolState& state, const CommandStates& commands)
{
    // Only the run flags, the result and page-list emptiness, the button states and
    // connectionAtRest are filled here. The fields of the lists and panes keep MenuState's own
    // initial values unless the caller sets them.
    MenuState s;
    s.VerifyRunning = state.VerifyRunning();
    s.PageListRun = state.PageListRun();
    s.lastResultPage = !state.Results->LastResultPage.empty();
    s.lastResultList = !state.Results->LastResultList.empty();
    s.pageListPages = !state.Listed->PageListPages.empty();
    s.openFileButton = commands.isEnabled(Command::sbOpenFile);
    s.viewResultsButton = commands.isEnabled(Command::sbViewResults);
    s.viewHtmlButton = commands.isEnabled(Command::sbViewHTML);
    s.stopButton = commands.isEnabled(Command::sbStop);
    s.pauseButton = commands.isEnabled(Command::btnPause);
    s.clearButton = commands.isEnabled(Command::sbClear);
    s.backToTopButton = commands.isEnabled(Command::btnBackToTop);
    s.fullPageButton = commands.isEnabled(Command::sbFullPage);
    s.halfPageButton = commands.isEnabled(Command::sbHalfPage);
    s.checkLinksButton = commands.isEnabled(Command::btnCheckLinks);
    s.checkPageListButton = commands.isEnabled(Command::btnCheckPageList);
    s.pageListButton = commands.isEnabled(Command::btnPageList);
    s.mainIndexButton = commands.isEnabled(Command::btnMainIndex);
    const Connection connection = state.ConnectionState();
    // Contacting, Stopped and ChoosingFile count as at rest. TimedOut and Disconnected do not, so
    // Delete Results stays off after a time-out until the connection is reset.
    s.connectionAtRest = connection == Connection::Contacting || connection == Connection::Stopped
        || connection == Connection::ChoosingFile;
    return s;
}

const std::vector<std::string_view>& ruledItems()
{
    // Built once on the first call, in table order; function-local static initialisation runs only
    // once even with concurrent callers.
    static const std::vector<std::string_view> items = [] {
        std::vector<std::string_view> names;
        for (const auto& rule : kRules)
            names.push_back(rule.item);
        return names;
    }();
    return items;
}

CommandStates shownToolCommands(const SitepatrolState& state, CommandStates commands)
{
    // The buttons are only ever disabled here. When no run goes on, print and save-as keep
    // whatever state the caller passed in on its copy.
    if (state.VerifyRunning() || state.PageListRun()) {
        commands.setEnabled(Command::sbPrint, false);
        commands.setEnabled(Command::sbSaveFileAs, false);
    }
    return commands;
}

} // namespace linkverifier
