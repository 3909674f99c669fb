#pragma once
// Which menu and popup items are enabled, worked out from the window's state when a menu opens
// and again when a command arrives (a shortcut can fire while a menu's state is stale). This is
// the one table of these rules. It does not touch the items: the window sets them.

#include "linkverifier/logic/views/CommandStates.h"

#include <optional>
#include <string_view>
#include <vector>

namespace linkverifier {

struct MenuState {
    bool VerifyRunning = false;
    bool PageListRun = false;
    bool lastResultPage = false;    // LastResultPage is not empty
    bool lastResultList = false;    // LastResultList is not empty
    bool pageListPages = false;     // PageListPages is not empty
    bool openFileButton = false;    // sbOpenFile is enabled
    bool viewResultsButton = false; // sbViewResults is enabled
    bool viewHtmlButton = false;    // sbViewHTML is enabled
    bool stopButton = false;        // sbStop is enabled
    bool pauseButton = false;
    bool clearButton = false;
    bool backToTopButton = false;
    bool fullPageButton = false;
    bool halfPageButton = false;
    bool checkLinksButton = false;
    bool checkPageListButton = false;
    bool pageListButton = false;
    bool mainIndexButton = false;
    bool location = false;      // the location box holds more than blanks
    bool linkList = false;      // the link list is not empty
    bool linkSelection = false; // an entry of the link list is selected
    bool pageEntries = false;   // an entry of the link list names a page ("(PAGE-")
    bool pageList = false;      // the page list is not empty
    bool pageListVisible = false;
    bool pageListEnabled = false;
    bool linkListVisible = false;  // the link list beside the browser pane is shown
    bool connectionAtRest = false; // no connection is being set up or used
};

struct SitepatrolState;

// The rules' view of the shared state and of what may be pressed; what the window's lists and
// location box hold is the window's to add.
MenuState menuStateOf(const SitepatrolState& state, const CommandStates& commands);

// Whether the named item is enabled; nothing for an item these rules do not cover.
std::optional<bool> itemEnabled(std::string_view item, const MenuState& state);

// Every item the rules cover, in the order of the menus.
const std::vector<std::string_view>& ruledItems();

// What the tool panel shows of the commands: Print and Save are off while a run goes, as their
// menu items are, since their commands refuse to start then.
CommandStates shownToolCommands(const SitepatrolState& state, CommandStates commands);

} // namespace linkverifier
