/*
 * Checks the main window's menu bar, its four popup menus and its tool panel by flattening each
 * into text lines and comparing them with expected listings, so any added, moved, renamed or
 * re-captioned item fails a test. listMenu, menuListing and toolListing build the layout listings,
 * and listDisabled with disabledItems builds the list of items that are off. disabledItems emits
 * aboutToShow on each top menu and popup before reading enabled state, so any per-show update runs
 * first. Each test builds a ProgramRig and works on its main window; the enabling test then sets
 * state fields and FetchView commands directly and compares the disabled list in three states.
 */
#include "support/ProgramRig.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/views/FetchView.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "linkverifier/windows/SitepatrolFetchView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
using linkverifier::testing::ProgramRig;

// Listings are std::string vectors so that EXPECT_EQ can print a readable diff of the two whole
// vectors when they differ.
std::string text(const QString& value)
{
    return value.toStdString();
}

// One line per item: its object name, caption and shortcut, "[x]" for an item with a tick,
// "----" for a separator; a sub-menu's items follow it one step further in.
void listMenu(const QMenu& menu, const std::string& indent, std::vector<std::string>& lines)
{
    // Items are visited in the menu's own action order, so the listing also checks the order of
    // items, not just which items exist.
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            lines.push_back(indent + "----");
            continue;
        }
        // A sub-menu is listed by its menu's object name and title plus " >", and its items get
        // two more spaces of indent; popSelect at "  " puts popHttp at "    ".
        if (const QMenu* sub = action->menu()) {
            lines.push_back(indent + text(sub->objectName()) + " \"" + text(sub->title()) + "\" >");
            listMenu(*sub, indent + "  ", lines);
            continue;
        }
        // The caption keeps its ampersand, so a change of accelerator letter changes the line;
        // "&Open File..." is compared as written.
        std::string line = indent + text(action->objectName()) + " \"" + text(action->text()) + "\"";
        if (!action->shortcut().isEmpty())
            line += " " + text(action->shortcut().toString());
        // The mark depends on isCheckable, not on the current check state, so toggling an option
        // does not change the listing.
        if (action->isCheckable())
            line += " [x]";
        lines.push_back(line);
    }
}

// The order of these four names fixes the order in which popups appear in both the layout listing
// and the disabled list.
std::vector<QMenu*> popups(TfrmSitepatrol& main)
{
    std::vector<QMenu*> menus;
    // Each name is looked up among the main window's objects through control.
    for (const char* name : {"popListBox", "popBrowser", "popPageList", "popWindow"})
        menus.push_back(&control<QMenu>(main, name));
    return menus;
}

// Menu-bar menus come first, then the popups, matching the expected vector in the first test.
std::vector<std::string> menuListing(TfrmSitepatrol& main)
{
    std::vector<std::string> lines;
    for (const QAction* top : main.menuBar()->actions()) {
        // The listing relies on every menu-bar action carrying a menu, since the result of menu()
        // is dereferenced without a check.
        const QMenu* menu = top->menu();
        lines.push_back(text(menu->objectName()) + " \"" + text(menu->title()) + "\"");
        listMenu(*menu, "  ", lines);
    }
    for (const QMenu* menu : popups(main)) {
        // Popups have no place in the menu bar, so they are listed by object name alone, with no
        // title.
        lines.push_back(text(menu->objectName()));
        listMenu(*menu, "  ", lines);
    }
    return lines;
}

// The tool panel's rows of buttons, in order: object name, caption, hint.
std::vector<std::string> toolListing(TfrmSitepatrol& main)
{
    std::vector<std::string> lines;
    // The tool panel's layout is expected to hold one nested layout per row of buttons.
    const QLayout* rows = control<QWidget>(main, "panTool").layout();
    for (int row = 0; row < rows->count(); ++row) {
        // Each item of the outer layout is taken as a row layout; its own items are the buttons in
        // left-to-right order.
        const QLayout* buttons = rows->itemAt(row)->layout();
        for (int at = 0; at < buttons->count(); ++at) {
            // widget() is null for a spacer item and qobject_cast is null for a widget that is not
            // a button, so both cases fall to the "~~~~" line.
            const auto* button = qobject_cast<const QAbstractButton*>(buttons->itemAt(at)->widget());
            if (!button) {
                lines.push_back("~~~~");
                continue;
            }
            // The line records caption, tooltip, status tip and accessible name together, so a
            // screen-reader name drifting from the caption shows up here.
            lines.push_back(text(button->objectName()) + " \"" + text(button->text()) + "\" tip \""
                            + text(button->toolTip()) + "\" status \"" + text(button->statusTip()) + "\" reads \""
                            + text(button->accessibleName()) + "\"");
        }
        // "====" closes every row, including the last, so the expected listing ends with it.
        lines.push_back("====");
    }
    return lines;
}

// Sub-menu actions are not listed themselves; only their leaf items are, so popSelect never
// appears but popHttp can.
void listDisabled(const QMenu& menu, std::vector<std::string>& off)
{
    // Separators are skipped because they are never meant to be enabled or disabled.
    for (const QAction* action : menu.actions()) {
        if (const QMenu* sub = action->menu())
            listDisabled(*sub, off);
        else if (!action->isSeparator() && !action->isEnabled())
            off.push_back(text(action->objectName()));
    }
}

// Opens every menu and popup, as the user would, and lists the items that are off, sub-menus'
// included, then the tool panel's buttons that are off.
std::vector<std::string> disabledItems(TfrmSitepatrol& main)
{
    // The disabled list is ordered as menu bar, popups, then tool buttons, the same order as the
    // expected vectors.
    std::vector<QMenu*> menus;
    for (const QAction* top : main.menuBar()->actions())
        menus.push_back(top->menu());
    for (QMenu* menu : popups(main))
        menus.push_back(menu);
    std::vector<std::string> off;
    for (QMenu* menu : menus) {
        // Only top menus and popups get aboutToShow here; sub-menus such as popSelect are read
        // without their own signal.
        emit menu->aboutToShow();
        listDisabled(*menu, off);
    }
    // findChildren searches all descendants of the panel in object-tree order, so buttons in both
    // rows are found and listed in creation order.
    for (const QAbstractButton* button : control<QWidget>(main, "panTool").findChildren<QAbstractButton*>()) {
        if (!button->isEnabled())
            off.push_back(text(button->objectName()));
    }
    return off;
}

// The expected listings below pin every object name, caption, shortcut and checkable mark; update
// them together with any change to the menus or the tool panel.
TEST(SitepatrolMenus, EachMenuPopupAndToolRowHoldsItsItemsInOrder)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    const std::vector<std::string> menus{
        "mnuFile \"&File\"",
        "  mnuOpenFile \"&Open File...\"",
        "  ----",
        "  mnuCurrentPageList \"View &Current Page List\"",
        "  mnuViewResults \"View &Results\"",
        "  mnuViewPrevious \"Vie&w Previous Results\"",
        "  mnuViewPrevList \"View Previous Page Results &List\"",
        "  mnuInformation \"Link &Information\" Ctrl+I",
        "  ----",
        "  mnuSaveAs \"Save File &As...\" Ctrl+S",
        "  ----",
        "  mnuPrint \"&Print\" Ctrl+P",
        "  mnuPrintSetup \"Print &Setup\"",
        "  ----",
        "  mnuViewHTML \"&View HTML\"",
        "  ----",
        "  mnuBrowser \"Open File in &Browser\"",
        "  mnuGoToLinkLocation \"&Go To Link List Location\"",
        "  mnuGoToPageLocation \"Go &To Page List Location\"",
        "  ----",
        "  mnuExit \"E&xit\"",
        "mnuEdit \"&Edit\"",
        "  mnuEditBrowserFind \"Find In &Browser...\" Ctrl+F",
        "  mnuBrowserFindNext \"Find &Next In Browser\" F3",
        "  mnuListFind \"Find In &List\" Ctrl+L",
        "  ----",
        "  mnuEditUnselect \"&Unselect All\" Ctrl+U",
        "  ----",
        "  mnuBackToTop \"Back To &Top\"",
        "  mnuClear \"&Clear All Windows\"",
        "mnuInternet \"&Internet\"",
        "  mnuNetwork \"&Network Status\"",
        "  ----",
        "  mnuCheckLinks \"&Check Links\"",
        "  mnuPageList \"Check Page Li&st\"",
        "  mnuStop \"S&top\" Esc",
        "  mnuPause \"Pa&use Check\"",
        "  mnuInternetPageList \"Open Page &List\"",
        "  mnuAddAll \"Add All Pages T&o Be Checked\"",
        "  mnuAddToBeChecked \"Add Pages To Be Chec&ked\"",
        "  mnuRemoveFromChecked \"&Remove From Being Checked\"",
        "  ----",
        "  mnuInternetAddWeb \"Add &Web Page To Page List\" Ctrl+W",
        "  mnuInternetAddFile \"&Add File To Page List\" Ctrl+A",
        "  mnuInternetDelete \"&Delete From Page List\" Ctrl+D",
        "  mnuMainIndex \"&Back To Main Index\" Ctrl+B",
        "  ----",
        "  mnuwebSite \"Web &Page\"",
        "  mnuEMail \"&E-Mail Address\"",
        "  mnuNewsGroup \"&News Group\"",
        "  mnuFTPSite \"&FTP Site\"",
        "  mnuGopherSite \"&Gopher Site\"",
        "mnuLookup \"Look&up\"",
        "  mnuLookupByAddress \"&Host By Address\"",
        "  mnuLookupByName \"&Address By Host\"",
        "  mnuLookupByService \"&Port By Service\"",
        "  mnuLookupByPort \"&Service By Port\"",
        "mnuOptions \"&Options\"",
        "  mnuPreferences \"&Preferences\"",
        "  mnuDeleteResults \"&Delete Result Cache\"",
        "  ----",
        "  mnuOptionsAll \"Verify &All Links\" [x]",
        "  mnuOptionsLocal \"Verify &Local Links Only\" [x]",
        "  mnuOptionsRemote \"Verify &Remote Links Only\" [x]",
        "  ----",
        "  mnuOptionsImages \"Verify &Graphic Images\" [x]",
        "  mnuOptionsEmail \"&Include &E-Mail\" [x]",
        "  mnuOptionsMoved \"Check For &Moved Documents\" [x]",
        "  ----",
        "  mnuOptionsShowTool \"Show &Tool Bar\" [x]",
        "  mnuOptionsLinkInfo \"Show Link &Information\" [x]",
        "  mnuOptionsShowStatus \"Show &Status Bar\" [x]",
        "  ----",
        "  mnuFullPage \"View &Full Page\"",
        "  mnuHalfPage \"View Defa&ult\"",
        "mnuHelp \"&Help\"",
        "  mnuHelpContents \"&Contents\"",
        "  mnuSearchHelp \"&Search for Help on...\"",
        "  ----",
        "  mnuAbout \"&About...\"",
        "popListBox",
        "  popGoToLocation \"&Go To This Location\"",
        "  popCheckLinks \"&Check Links\"",
        "  popCheckPageList \"Check &Page List\"",
        "  popViewResults \"&View Results\"",
        "  popSelect \"&Select\" >",
        "    popHttp \"Select All &Http Links\"",
        "    popMailto \"Select All &Mailto Links\"",
        "    popNews \"Select All &News Links\"",
        "    popFtp \"Select All &Ftp Links\"",
        "    popGopher \"Select All &Gopher Links\"",
        "    ----",
        "    popWithErrors \"Results &With Errors\"",
        "    popWithoutErrors \"Results With&out Errors\"",
        "  popInvert \"&Invert Selection\"",
        "  popRemove \"Re&move Results\" >",
        "    popRemoveWith \"&With Errors\"",
        "    popRemoveWithout \"With&out Errors\"",
        "  ----",
        "  popBackToPageList \"&Remove From Check List\"",
        "  ----",
        "  popFind \"Fin&d\"",
        "  popUnSelectAll \"&Un-Select All\"",
        "popBrowser",
        "  popBackToMain \"Back To Initial &Location\"",
        "  popBackToTop \"&Back To Top\"",
        "  ----",
        "  popBrowserFind \"&Find\"",
        "  popBrowserFindNext \"Find &Next\"",
        "  ----",
        "  popViewHTML \"&View HTML Code\"",
        "  popFullPage \"View Full &Page\"",
        "  popHalfPage \"View &Default\"",
        "popPageList",
        "  popPageAddAll \"&Add All To Be Checked\"",
        "  popPageAddToList \"Add To To Be &Checked\"",
        "  popPageGoToLocation \"&Go To This Location\"",
        "popWindow",
        "  popWindowHide \"&Hide\"",
        "  ----",
        "  popPreferences \"&Preferences\"",
    };
    // A single comparison of the whole vector, so one moved item shows as a diff of the listing
    // rather than a count mismatch.
    EXPECT_EQ(menuListing(main), menus);

    // The first row has a non-button item between sbNetwork and sbHelp, and the second row ends
    // with one; the second row's buttons have no tooltip, and their read name drops the ampersand,
    // so "Check Link&s" reads "Check Links".
    const std::vector<std::string> tools{
        "sbOpenFile \"Open\" tip \"Open HTML File\" status \"Open HTML File\" reads \"Open HTML File\"",
        "sbSaveFileAs \"Save\" tip \"Save File As\" status \"Save File As\" reads \"Save File As\"",
        "sbPrint \"Print\" tip \"Print HTML Window\" status \"Print HTML Window\" reads \"Print HTML Window\"",
        "sbStop \"Stop\" tip \"Stop Process\" status \"Stop Process\" reads \"Stop Process\"",
        "sbClear \"Clear\" tip \"Clear All Windows\" status \"Clear All Windows\" reads \"Clear All Windows\"",
        "sbFind \"Find\" tip \"Find In List\" status \"Find In List\" reads \"Find In List\"",
        "sbViewResults \"Results\" tip \"View Page Results\" status \"View Page Results\" reads \"View Page Results\"",
        "sbViewHTML \"Source\" tip \"View HTML Code\" status \"View HTML Code\" reads \"View HTML Code\"",
        "sbNetwork \"Network\" tip \"Network Status\" status \"Network Status\" reads \"Network Status\"",
        "~~~~",
        "sbHelp \"Help\" tip \"Help Contents\" status \"Help Contents\" reads \"Help Contents\"",
        "sbSearchHelp \"Search\" tip \"Search for Help on\" status \"Search for Help on\" reads \"Search for Help on\"",
        "sbFullPage \"Full Page\" tip \"View Full Page\" status \"View Full Page\" reads \"View Full Page\"",
        "sbHalfPage \"Default\" tip \"View Default\" status \"View Default\" reads \"View Default\"",
        "sbToolBar \"Tools\" tip \"Show Tool Bar\" status \"Show Tool Bar\" reads \"Show Tool Bar\"",
        "sbLinkInfo \"Link Info\" tip \"Show Link Information\" status \"Show Link Information\" reads \"Show Link "
        "Information\"",
        "sbStatusBar \"Status\" tip \"Show Status Bar\" status \"Show Status Bar\" reads \"Show Status Bar\"",
        "====",
        "btnCheckLinks \"Check Link&s\" tip \"\" status \"\" reads \"Check Links\"",
        "btnCheckPageList \"&Check Page List\" tip \"\" status \"Check Pages In List\" reads \"Check Page List\"",
        "btnPageList \"Ope&n Page List\" tip \"\" status \"\" reads \"Open Page List\"",
        "btnPause \"&Pause Check\" tip \"\" status \"Pause Link Verification\" reads \"Pause Check\"",
        "btnMainIndex \"Back To &Main\" tip \"\" status \"\" reads \"Back To Main\"",
        "btnBackToTop \"Back To &Top\" tip \"\" status \"\" reads \"Back To Top\"",
        "~~~~",
        "====",
    };
    EXPECT_EQ(toolListing(main), tools);
}

// Each of the tool panel's commands, which Tab does not reach, has its item in the menu bar, and
// a screen reader reads the item as its caption.
TEST(SitepatrolMenus, EveryToolCommandHasAMenuBarItemThatReadsOutItsCaption)
{
    // A fresh rig per test, so item states left by other tests do not leak in.
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    std::map<std::string, std::string> heard;
    for (const QAction* top : main.menuBar()->actions()) {
        QMenu* menu = top->menu();
        // The accessibility interface of each top menu is what a screen reader queries for the
        // item names.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(reader, nullptr);
        // Equal counts let child number at be paired with action number at; separators count on
        // both sides.
        ASSERT_EQ(reader->childCount(), menu->actions().size());
        for (int at = 0; at < reader->childCount(); ++at)
            heard[text(menu->actions().at(at)->objectName())] = text(reader->child(at)->text(QAccessible::Name));
    }
    const std::map<std::string, std::string> toolItems{
        {"mnuOpenFile", "Open File..."},
        {"mnuSaveAs", "Save File As..."},
        {"mnuPrint", "Print"},
        {"mnuStop", "Stop"},
        {"mnuClear", "Clear All Windows"},
        {"mnuListFind", "Find In List"},
        {"mnuViewResults", "View Results"},
        {"mnuViewHTML", "View HTML"},
        {"mnuNetwork", "Network Status"},
        {"mnuHelpContents", "Contents"},
        {"mnuSearchHelp", "Search for Help on..."},
        {"mnuFullPage", "View Full Page"},
        {"mnuHalfPage", "View Default"},
        {"mnuOptionsShowTool", "Show Tool Bar"},
        {"mnuOptionsLinkInfo", "Show Link Information"},
        {"mnuOptionsShowStatus", "Show Status Bar"},
        {"mnuCheckLinks", "Check Links"},
        {"mnuPageList", "Check Page List"},
        {"mnuInternetPageList", "Open Page List"},
        {"mnuPause", "Pause Check"},
        {"mnuMainIndex", "Back To Main Index"},
        {"mnuBackToTop", "Back To Top"},
    };
    // operator[] inserts an empty string for a missing item, so a tool command without a menu item
    // fails with an empty caption instead of throwing.
    for (const auto& [item, caption] : toolItems)
        EXPECT_EQ(heard[item], caption) << item;
}

// The three states are: just opened, a page shown with results and one link selected, and a
// page-list run in progress; each has its own expected list of items that are off.
TEST(SitepatrolMenus, ItemsAreEnabledByTheStateTheyOpenIn)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    // The FetchView is where tool commands are switched on and off directly by Command value.
    FetchView& view = main.fetchView();
    const std::vector<std::string> atStart{
        "mnuCurrentPageList",
        "mnuViewResults",
        "mnuViewPrevious",
        "mnuViewPrevList",
        "mnuSaveAs",
        "mnuPrint",
        "mnuViewHTML",
        "mnuBrowser",
        "mnuGoToLinkLocation",
        "mnuGoToPageLocation",
        "mnuEditBrowserFind",
        "mnuBrowserFindNext",
        "mnuListFind",
        "mnuEditUnselect",
        "mnuBackToTop",
        "mnuClear",
        "mnuCheckLinks",
        "mnuPageList",
        "mnuStop",
        "mnuPause",
        "mnuAddAll",
        "mnuAddToBeChecked",
        "mnuRemoveFromChecked",
        "mnuMainIndex",
        "mnuHalfPage",
        "popGoToLocation",
        "popCheckLinks",
        "popCheckPageList",
        "popViewResults",
        "popHttp",
        "popMailto",
        "popNews",
        "popFtp",
        "popGopher",
        "popWithErrors",
        "popWithoutErrors",
        "popInvert",
        "popRemoveWith",
        "popRemoveWithout",
        "popBackToPageList",
        "popFind",
        "popUnSelectAll",
        "popBackToMain",
        "popBackToTop",
        "popBrowserFind",
        "popBrowserFindNext",
        "popViewHTML",
        "popHalfPage",
        "popPageAddAll",
        "popPageAddToList",
        "popPageGoToLocation",
        "sbSaveFileAs",
        "sbPrint",
        "sbStop",
        "sbClear",
        "sbFind",
        "sbViewResults",
        "sbViewHTML",
        "sbHalfPage",
        "btnCheckLinks",
        "btnCheckPageList",
        "btnPause",
        "btnMainIndex",
        "btnBackToTop",
    };
    // At start nearly every command that needs a page, a list or a run is off; items not listed
    // here, such as mnuOpenFile and mnuExit, must be on.
    EXPECT_EQ(disabledItems(main), atStart);

    // A page with page results shown beside the page list, one link selected.
    writable(rig.state().Page).PageLines = {"<P>page</P>"};
    // The state fields are set directly to model a page and its results without any fetch.
    writable(rig.state().Results).LastResultPage = {"<P>result</P>"};
    writable(rig.state().Listed).PageListPages = {"http://a.example/"};
    // A location in the URL field, matching the page list's entry.
    control<QLineEdit>(main, "edURL").setText("http://a.example/");
    // Two link-list entries, of which the second, the mailto entry, is selected just below.
    view.setLinkList({"http://a.example/one.htm (PAGE-1)", "mailto:x@y"});
    control<QListWidget>(main, "lstURLList").item(1)->setSelected(true);
    // The page list is shown beside the link list, which puts the page-list popup items into play.
    view.setPageList({"http://a.example/", "http://b.example/"});
    view.setPageListShown(true);
    // Tool commands are switched on by hand because no fetch ran to switch them on.
    for (const Command command : {Command::sbViewHTML, Command::sbViewResults, Command::btnCheckLinks,
                                  Command::btnCheckPageList, Command::btnMainIndex, Command::sbClear})
        view.setEnabled(command, true);
    const std::vector<std::string> withPage{
        "mnuCurrentPageList", "mnuViewPrevList", "mnuBackToTop", "mnuStop", "mnuPause",   "mnuHalfPage", "popHalfPage",
        "sbSaveFileAs",       "sbPrint",         "sbStop",       "sbFind",  "sbHalfPage", "btnPause",    "btnBackToTop",
    };
    // With a page but no run, Stop and Pause stay off along with the full-page and default views
    // that are not in use.
    EXPECT_EQ(disabledItems(main), withPage);

    // The same while a run goes.
    rig.state().beginVerifying();
    rig.state().beginPageListRun();
    rig.state().connectionReported(Connection::Reading);
    // Stop and Pause are switched on, and the commands that start or open things are switched off,
    // as a running view would have them.
    for (const Command command : {Command::sbStop, Command::btnPause})
        view.setEnabled(command, true);
    for (const Command command :
         {Command::btnCheckLinks, Command::btnCheckPageList, Command::btnPageList, Command::sbOpenFile})
        view.setEnabled(command, false);
    // While running, mnuStop and mnuPause are absent from this list, so they must be on, while
    // every command that starts a run, opens a file or changes settings is off.
    const std::vector<std::string> whileRunning{
        "mnuOpenFile",
        "mnuViewPrevious",
        "mnuViewPrevList",
        "mnuSaveAs",
        "mnuPrint",
        "mnuViewHTML",
        "mnuBrowser",
        "mnuGoToLinkLocation",
        "mnuGoToPageLocation",
        "mnuEditBrowserFind",
        "mnuBrowserFindNext",
        "mnuBackToTop",
        "mnuCheckLinks",
        "mnuPageList",
        "mnuInternetPageList",
        "mnuAddAll",
        "mnuAddToBeChecked",
        "mnuRemoveFromChecked",
        "mnuInternetAddWeb",
        "mnuInternetAddFile",
        "mnuInternetDelete",
        "mnuwebSite",
        "mnuEMail",
        "mnuNewsGroup",
        "mnuFTPSite",
        "mnuGopherSite",
        "mnuLookupByAddress",
        "mnuLookupByName",
        "mnuLookupByService",
        "mnuLookupByPort",
        "mnuPreferences",
        "mnuDeleteResults",
        "mnuHalfPage",
        "popGoToLocation",
        "popCheckLinks",
        "popCheckPageList",
        "popHalfPage",
        "popPageGoToLocation",
        "popPreferences",
        "sbOpenFile",
        "sbSaveFileAs",
        "sbPrint",
        "sbFind",
        "sbHalfPage",
        "btnCheckLinks",
        "btnCheckPageList",
        "btnPageList",
        "btnBackToTop",
    };
    EXPECT_EQ(disabledItems(main), whileRunning);
}

} // namespace
