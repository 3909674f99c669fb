// The main window's menus, popups and tool panel, each declared once as a table in the order the
// user sees it: an item's object name, caption, shortcut, handler and how its enabling rule
// applies. The rules themselves are MenuEnabling's; what the tool buttons may do comes from the
// window's CommandStates, which refresh() shows.

#include "linkverifier/windows/TfrmSitepatrol.h"

#include "linkverifier/logic/commands/MenuEnabling.h"
#include "linkverifier/logic/results/ResultEntries.h"
#include "linkverifier/windows/FormHelpers.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "platform/ui/QtText.h"

#include <QAction>
#include <QBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <cassert>
#include <functional>
#include <optional>
#include <span>

namespace linkverifier {

namespace {

using Handler = void (TfrmSitepatrol::*)();
using Item = QAction* TfrmSitepatrol::*;
using Menu = QMenu* TfrmSitepatrol::*;

// How an item's rule in MenuEnabling applies to it.
enum class Enabling {
    // The item has no rule: it is always on.
    Always,
    // The rule sets the item each time its menu opens.
    WhenOpened,
    // The command also tests the rule when it comes, since its shortcut, or a menu opened
    // before the state changed, can send it when the rule no longer holds.
    WhenPressedToo,
};

struct MenuTable;

struct MenuRow {
    const char* name = nullptr; // a separator has none
    const char* caption = nullptr;
    Item item = nullptr;
    Handler handler = nullptr;
    Enabling enabling = Enabling::Always;
    const char* shortcut = nullptr; // as Qt writes it portably: "Ctrl+S"
    bool checkable = false;
    const MenuTable* submenu = nullptr;
};

struct MenuTable {
    const char* name;
    const char* title; // a popup has none
    std::span<const MenuRow> rows;
};

MenuRow command(const char* name, const char* caption, Item item, Handler handler, Enabling enabling,
                const char* shortcut = nullptr)
{
    return {name, caption, item, handler, enabling, shortcut, false, nullptr};
}

MenuRow tick(const char* name, const char* caption, Item item, Handler handler)
{
    return {name, caption, item, handler, Enabling::Always, nullptr, true, nullptr};
}

MenuRow separator()
{
    return {};
}

MenuRow submenu(const MenuTable& table)
{
    return {table.name, table.title, nullptr, nullptr, Enabling::Always, nullptr, false, &table};
}

using T = TfrmSitepatrol;
constexpr Enabling Always = Enabling::Always;
constexpr Enabling WhenOpened = Enabling::WhenOpened;
constexpr Enabling WhenPressedToo = Enabling::WhenPressedToo;

const MenuRow kFileRows[] = {
    command("mnuCurrentPageList", "View &Current Page List", &T::mnuCurrentPageList, &T::mnuCurrentPageListClick, WhenOpened),
    command("mnuViewResults", "View &Results", &T::mnuViewResults, &T::sbViewResultsClick, WhenOpened),
    command("mnuViewPrevious", "Vie&w Previous Results", &T::mnuViewPrevious, &T::mnuViewPreviousClick, WhenOpened),
    command("mnuViewPrevList", "View Previous Page Results &List", &T::mnuViewPrevList, &T::mnuViewPrevListClick, WhenOpened),
    command("mnuInformation", "Link &Information", &T::mnuInformation, &T::mnuInformationClick, Always, "Ctrl+I"),
    separator(),
    command("mnuSaveAs", "Save File &As...", &T::mnuSaveAs, &T::sbSaveFileAsClick, WhenPressedToo, "Ctrl+S"),
    separator(),
    command("mnuPrint", "&Print", &T::mnuPrint, &T::sbPrintClick, WhenPressedToo, "Ctrl+P"),
    command("mnuPrintSetup", "Print &Setup", &T::mnuPrintSetup, &T::mnuPrintSetupClick, Always),
    separator(),
    command("mnuViewHTML", "&View HTML", &T::mnuViewHTML, &T::mnuViewHTMLClick, WhenPressedToo),
    separator(),
    command("mnuBrowser", "Open File in &Browser", &T::mnuBrowser, &T::mnuBrowserClick, WhenPressedToo),
    command("mnuGoToLinkLocation", "&Go To Link List Location", &T::mnuGoToLinkLocation, &T::popGoToLocationClick, WhenPressedToo),
    command("mnuGoToPageLocation", "Go &To Page List Location", &T::mnuGoToPageLocation, &T::popPageGoToLocationClick, WhenPressedToo),
    separator(),
    command("mnuExit", "E&xit", &T::mnuExit, &T::mnuExitClick, Always),
};

const MenuRow kEditRows[] = {
    command("mnuEditBrowserFind", "Find In &Browser...", &T::mnuEditBrowserFind, &T::mnuEditBrowserFindClick, WhenPressedToo, "Ctrl+F"),
    command("mnuBrowserFindNext", "Find &Next In Browser", &T::mnuBrowserFindNext, &T::mnuBrowserFindNextClick, WhenPressedToo, "F3"),
    command("mnuListFind", "Find In &List", &T::mnuListFind, &T::popFindClick, WhenPressedToo, "Ctrl+L"),
    separator(),
    command("mnuEditUnselect", "&Unselect All", &T::mnuEditUnselect, &T::mnuEditUnselectClick, WhenPressedToo, "Ctrl+U"),
};

const MenuRow kInternetRows[] = {
    command("mnuNetwork", "&Network Status", &T::mnuNetwork, &T::sbNetworkClick, Always),
    separator(),
    command("mnuCheckLinks", "&Check Links", &T::mnuCheckLinks, &T::btnCheckLinksClick, WhenPressedToo),
    command("mnuPageList", "Check Page Li&st", &T::mnuPageList, &T::btnCheckPageListClick, WhenPressedToo),
    command("mnuInternetPageList", "Open Page &List", &T::mnuInternetPageList, &T::mnuInternetPageListClick, WhenOpened),
    command("mnuAddAll", "Add All Pages T&o Be Checked", &T::mnuAddAll, &T::popPageAddAllClick, WhenOpened),
    command("mnuAddToBeChecked", "Add Pages To Be Chec&ked", &T::mnuAddToBeChecked, &T::popPageAddToListClick, WhenOpened),
    command("mnuRemoveFromChecked", "&Remove From Being Checked", &T::mnuRemoveFromChecked, &T::popBackToPageListClick, WhenOpened),
    separator(),
    command("mnuInternetAddWeb", "Add &Web Page To Page List", &T::mnuInternetAddWeb, &T::mnuInternetAddWebClick, WhenOpened, "Ctrl+W"),
    command("mnuInternetAddFile", "&Add File To Page List", &T::mnuInternetAddFile, &T::mnuInternetAddFileClick, WhenOpened, "Ctrl+A"),
    command("mnuInternetDelete", "&Delete From Page List", &T::mnuInternetDelete, &T::mnuInternetDeleteClick, WhenOpened, "Ctrl+D"),
    command("mnuMainIndex", "&Back To Main Index", &T::mnuMainIndex, &T::btnMainIndexClick, WhenPressedToo, "Ctrl+B"),
    separator(),
    command("mnuwebSite", "Web &Page", &T::mnuwebSite, &T::mnuwebSiteClick, WhenPressedToo),
    command("mnuEMail", "&E-Mail Address", &T::mnuEMail, &T::mnuEMailClick, WhenPressedToo),
    command("mnuNewsGroup", "&News Group", &T::mnuNewsGroup, &T::mnuNewsGroupClick, WhenPressedToo),
    command("mnuFTPSite", "&FTP Site", &T::mnuFTPSite, &T::mnuFTPSiteClick, WhenPressedToo),
    command("mnuGopherSite", "&Gopher Site", &T::mnuGopherSite, &T::mnuGopherSiteClick, WhenPressedToo),
};

const MenuRow kLookupRows[] = {
    command("mnuLookupByAddress", "&Host By Address", &T::mnuLookupByAddress, &T::mnuLookupByAddressClick, WhenOpened),
    command("mnuLookupByName", "&Address By Host", &T::mnuLookupByName, &T::mnuLookupByNameClick, WhenOpened),
    command("mnuLookupByService", "&Port By Service", &T::mnuLookupByService, &T::mnuLookupByServiceClick, WhenOpened),
    command("mnuLookupByPort", "&Service By Port", &T::mnuLookupByPort, &T::mnuLookupByPortClick, WhenOpened),
};

const MenuRow kOptionsRows[] = {
    command("mnuPreferences", "&Preferences", &T::mnuPreferences, &T::popPreferencesClick, WhenOpened),
    command("mnuDeleteResults", "&Delete Result Cache", &T::mnuDeleteResults, &T::mnuDeleteResultsClick, WhenOpened),
    separator(),
    tick("mnuOptionsAll", "Verify &All Links", &T::mnuOptionsAll, &T::mnuOptionsAllClick),
    tick("mnuOptionsLocal", "Verify &Local Links Only", &T::mnuOptionsLocal, &T::mnuOptionsLocalClick),
    tick("mnuOptionsRemote", "Verify &Remote Links Only", &T::mnuOptionsRemote, &T::mnuOptionsRemoteClick),
    separator(),
    tick("mnuOptionsImages", "Verify &Graphic Images", &T::mnuOptionsImages, &T::mnuOptionsImagesClick),
    tick("mnuOptionsEmail", "&Include &E-Mail", &T::mnuOptionsEmail, &T::mnuOptionsEmailClick),
    tick("mnuOptionsMoved", "Check For &Moved Documents", &T::mnuOptionsMoved, &T::mnuOptionsMovedClick),
    separator(),
    tick("mnuOptionsShowTool", "Show &Tool Bar", &T::mnuOptionsShowTool, &T::mnuOptionsShowToolClick),
    tick("mnuOptionsLinkInfo", "Show Link &Information", &T::mnuOptionsLinkInfo, &T::mnuOptionsLinkInfoClick),
    tick("mnuOptionsShowStatus", "Show &Status Bar", &T::mnuOptionsShowStatus, &T::mnuOptionsShowStatusClick),
};

const MenuRow kHelpRows[] = {
    command("mnuHelpContents", "&Contents", &T::mnuHelpContents, &T::sbHelpClick, Always),
    command("mnuSearchHelp", "&Search for Help on...", &T::mnuSearchHelp, &T::sbSearchHelpClick, Always),
    separator(),
    command("mnuAbout", "&About...", &T::mnuAbout, &T::mnuAboutClick, Always),
};

const MenuRow kSelectRows[] = {
    command("popHttp", "Select All &Http Links", &T::popHttp, &T::popHttpClick, WhenOpened),
    command("popMailto", "Select All &Mailto Links", &T::popMailto, &T::popMailtoClick, WhenOpened),
    command("popNews", "Select All &News Links", &T::popNews, &T::popNewsClick, WhenOpened),
    command("popFtp", "Select All &Ftp Links", &T::popFtp, &T::popFtpClick, WhenOpened),
    command("popGopher", "Select All &Gopher Links", &T::popGopher, &T::popGopherClick, WhenOpened),
    separator(),
    command("popWithErrors", "Results &With Errors", &T::popWithErrors, &T::popWithErrorsClick, WhenOpened),
    command("popWithoutErrors", "Results With&out Errors", &T::popWithoutErrors, &T::popWithoutErrorsClick, WhenOpened),
};
const MenuTable kSelectMenu {"popSelect", "&Select", kSelectRows};

const MenuRow kRemoveRows[] = {
    command("popRemoveWith", "&With Errors", &T::popRemoveWith, &T::popRemoveWithClick, WhenOpened),
    command("popRemoveWithout", "With&out Errors", &T::popRemoveWithout, &T::popRemoveWithoutClick, WhenOpened),
};
const MenuTable kRemoveMenu {"popRemove", "Re&move Results", kRemoveRows};

const MenuRow kLinkListRows[] = {
    command("popGoToLocation", "&Go To This Location", &T::popGoToLocation, &T::popGoToLocationClick, WhenPressedToo),
    command("popCheckLinks", "&Check Links", &T::popCheckLinks, &T::btnCheckLinksClick, WhenPressedToo),
    command("popCheckPageList", "Check &Page List", &T::popCheckPageList, &T::btnCheckPageListClick, WhenPressedToo),
    command("popViewResults", "&View Results", &T::popViewResults, &T::sbViewResultsClick, WhenOpened),
    submenu(kSelectMenu),
    command("popInvert", "&Invert Selection", &T::popInvert, &T::popInvertClick, WhenOpened),
    submenu(kRemoveMenu),
    separator(),
    command("popBackToPageList", "&Remove From Check List", &T::popBackToPageList, &T::popBackToPageListClick, WhenOpened),
    separator(),
    command("popFind", "Fin&d", &T::popFind, &T::popFindClick, WhenPressedToo),
    command("popUnSelectAll", "&Un-Select All", &T::popUnSelectAll, &T::mnuEditUnselectClick, WhenPressedToo),
};

const MenuRow kBrowserRows[] = {
    command("popBackToMain", "Back To Initial &Location", &T::popBackToMain, &T::btnMainIndexClick, WhenPressedToo),
    command("popBackToTop", "&Back To Top", &T::popBackToTop, &T::btnBackToTopClick, WhenPressedToo),
    separator(),
    command("popBrowserFind", "&Find", &T::popBrowserFind, &T::mnuEditBrowserFindClick, WhenPressedToo),
    command("popBrowserFindNext", "Find &Next", &T::popBrowserFindNext, &T::mnuBrowserFindNextClick, WhenPressedToo),
    separator(),
    command("popViewHTML", "&View HTML Code", &T::popViewHTML, &T::mnuViewHTMLClick, WhenPressedToo),
    command("popFullPage", "View Full &Page", &T::popFullPage, &T::popFullPageClick, WhenPressedToo),
    command("popHalfPage", "View &Default", &T::popHalfPage, &T::popHalfPageClick, WhenPressedToo),
};

const MenuRow kPageListRows[] = {
    command("popPageAddAll", "&Add All To Be Checked", &T::popPageAddAll, &T::popPageAddAllClick, WhenOpened),
    command("popPageAddToList", "Add To To Be &Checked", &T::popPageAddToList, &T::popPageAddToListClick, WhenOpened),
    command("popPageGoToLocation", "&Go To This Location", &T::popPageGoToLocation, &T::popPageGoToLocationClick, WhenOpened),
};

const MenuRow kWindowRows[] = {
    command("popWindowHide", "&Hide", &T::popWindowHide, &T::popWindowHideClick, Always),
    separator(),
    command("popPreferences", "&Preferences", &T::popPreferences, &T::popPreferencesClick, WhenOpened),
};

struct PlacedMenu {
    Menu menu;
    MenuTable table;
    // What runs as the menu opens: it sets the items by their rules.
    Handler opened;
};

// The menu bar, left to right.
const PlacedMenu kMenuBar[] = {
    {&T::mnuFile, {"mnuFile", "&File", kFileRows}, &T::mnuFileClick},
    {&T::mnuEdit, {"mnuEdit", "&Edit", kEditRows}, &T::mnuEditClick},
    {&T::mnuInternet, {"mnuInternet", "&Internet", kInternetRows}, &T::mnuInternetClick},
    {&T::mnuLookup, {"mnuLookup", "Look&up", kLookupRows}, &T::mnuLookupClick},
    {&T::mnuOptions, {"mnuOptions", "&Options", kOptionsRows}, &T::mnuOptionsClick},
    {&T::mnuHelp, {"mnuHelp", "&Help", kHelpRows}, nullptr},
};

// The popups of the link list, the browser pane, the page list and the three panels.
const PlacedMenu kPopups[] = {
    {&T::popListBox, {"popListBox", nullptr, kLinkListRows}, &T::popListBoxPopup},
    {&T::popBrowser, {"popBrowser", nullptr, kBrowserRows}, &T::popBrowserPopup},
    {&T::popPageList, {"popPageList", nullptr, kPageListRows}, &T::popPageListPopup},
    {&T::popWindow, {"popWindow", nullptr, kWindowRows}, &T::popWindowPopup},
};

// A button of the tool panel, left to right; one without a name is the stretch between groups.
template <typename Button>
struct ToolRow {
    const char* name = nullptr;
    const char* caption = nullptr;
    // The speed buttons' hint; the push buttons' text for the status line.
    const char* hint = nullptr;
    Button* TfrmSitepatrol::*button = nullptr;
    Handler handler = nullptr;
    // What switches it on and off; one without is always on.
    std::optional<Command> command;
};

const ToolRow<QToolButton> kSpeedButtons[] = {
    {"sbOpenFile", "Open", "Open HTML File", &T::sbOpenFile, &T::sbOpenFileClick, Command::sbOpenFile},
    {"sbSaveFileAs", "Save", "Save File As", &T::sbSaveFileAs, &T::sbSaveFileAsClick, Command::sbSaveFileAs},
    {"sbPrint", "Print", "Print HTML Window", &T::sbPrint, &T::sbPrintClick, Command::sbPrint},
    {"sbStop", "Stop", "Stop Process", &T::sbStop, &T::sbStopClick, Command::sbStop},
    {"sbClear", "Clear", "Clear All Windows", &T::sbClear, &T::sbClearClick, Command::sbClear},
    {"sbFind", "Find", "Find In List", &T::sbFind, &T::popFindClick, Command::sbFind},
    {"sbViewResults", "Results", "View Page Results", &T::sbViewResults, &T::sbViewResultsClick, Command::sbViewResults},
    {"sbViewHTML", "Source", "View HTML Code", &T::sbViewHTML, &T::mnuViewHTMLClick, Command::sbViewHTML},
    {"sbNetwork", "Network", "Network Status", &T::sbNetwork, &T::sbNetworkClick, std::nullopt},
    {},
    {"sbHelp", "Help", "Help Contents", &T::sbHelp, &T::sbHelpClick, std::nullopt},
    {"sbSearchHelp", "Search", "Search for Help on", &T::sbSearchHelp, &T::sbSearchHelpClick, std::nullopt},
    {"sbFullPage", "Full Page", "View Full Page", &T::sbFullPage, &T::popFullPageClick, Command::sbFullPage},
    {"sbHalfPage", "Default", "View Default", &T::sbHalfPage, &T::popHalfPageClick, Command::sbHalfPage},
    {"sbToolBar", "Tools", "Show Tool Bar", &T::sbToolBar, &T::mnuOptionsShowToolClick, std::nullopt},
    {"sbLinkInfo", "Link Info", "Show Link Information", &T::sbLinkInfo, &T::mnuOptionsLinkInfoClick, std::nullopt},
    {"sbStatusBar", "Status", "Show Status Bar", &T::sbStatusBar, &T::mnuOptionsShowStatusClick, std::nullopt},
};

const ToolRow<QPushButton> kCommandButtons[] = {
    {"btnCheckLinks", "Check Link&s", nullptr, &T::btnCheckLinks, &T::btnCheckLinksClick, Command::btnCheckLinks},
    {"btnCheckPageList", "&Check Page List", "Check Pages In List", &T::btnCheckPageList, &T::btnCheckPageListClick,
     Command::btnCheckPageList},
    {"btnPageList", "Ope&n Page List", nullptr, &T::btnPageList, &T::mnuInternetPageListClick, Command::btnPageList},
    {"btnPause", "&Pause Check", "Pause Link Verification", &T::btnPause, &T::btnPauseClick, Command::btnPause},
    {"btnMainIndex", "Back To &Main", nullptr, &T::btnMainIndex, &T::btnMainIndexClick, Command::btnMainIndex},
    {"btnBackToTop", "Back To &Top", nullptr, &T::btnBackToTop, &T::btnBackToTopClick, Command::btnBackToTop},
    {},
};

QString text(const char* value)
{
    return value ? QString::fromLatin1(value) : QString();
}

using RowBinder = std::function<void(QAction*, const MenuRow&)>;

QMenu* fillMenu(QMenu& menu, const MenuTable& table, TfrmSitepatrol& form, const RowBinder& bindRow)
{
    menu.setObjectName(text(table.name));
    for (const MenuRow& row : table.rows) {
        if (row.submenu) {
            fillMenu(*menu.addMenu(text(row.caption)), *row.submenu, form, bindRow);
        } else if (!row.name) {
            menu.addSeparator();
        } else {
            assert((row.enabling == Enabling::Always) == !itemEnabled(row.name, MenuState()).has_value()
                   && "an item has a rule exactly when its row says how the rule applies");
            QAction* action = menu.addAction(text(row.caption));
            action->setObjectName(text(row.name));
            if (row.shortcut)
                action->setShortcut(QKeySequence(text(row.shortcut), QKeySequence::PortableText));
            action->setCheckable(row.checkable);
            form.*row.item = action;
            bindRow(action, row);
        }
    }
    return &menu;
}

} // namespace

void TfrmSitepatrol::buildMenus()
{
    const RowBinder bindRow = [this](QAction* action, const MenuRow& row) {
        if (row.enabling == Enabling::WhenPressedToo)
            bindRuled(action, row.handler);
        else
            bind(action, row.handler);
    };
    const auto place = [&](const PlacedMenu& placed, QMenu& menu) {
        this->*placed.menu = fillMenu(menu, placed.table, *this, bindRow);
        if (const Handler opened = placed.opened)
            connect(&menu, &QMenu::aboutToShow, this, [this, opened] { guarded([this, opened] { (this->*opened)(); }); });
    };
    for (const PlacedMenu& placed : kMenuBar)
        place(placed, *menuBar()->addMenu(text(placed.table.title)));
    for (const PlacedMenu& placed : kPopups)
        place(placed, *new QMenu(this));
}

void TfrmSitepatrol::buildToolButtons(QBoxLayout& speedRow, QBoxLayout& buttonRow)
{
    for (const ToolRow<QToolButton>& row : kSpeedButtons) {
        if (!row.name) {
            speedRow.addStretch(1);
            continue;
        }
        QToolButton* speed = speedButton(panTool, row.name, text(row.caption), text(row.hint));
        this->*row.button = speed;
        speedRow.addWidget(speed);
        bind(speed, row.handler);
    }
    for (const ToolRow<QPushButton>& row : kCommandButtons) {
        if (!row.name) {
            buttonRow.addStretch(1);
            continue;
        }
        auto* pushButton = new QPushButton(text(row.caption), panTool);
        nameControl(pushButton, row.name, text(row.caption));
        pushButton->setAutoDefault(false);
        if (row.hint)
            pushButton->setStatusTip(text(row.hint));
        this->*row.button = pushButton;
        buttonRow.addWidget(pushButton);
        bind(pushButton, row.handler);
    }
}

void TfrmSitepatrol::refresh()
{
    const CommandStates& commands = m_fetchView->commands();
    for (const ToolRow<QToolButton>& row : kSpeedButtons) {
        if (row.command)
            (this->*row.button)->setEnabled(commands.isEnabled(*row.command));
    }
    for (const ToolRow<QPushButton>& row : kCommandButtons) {
        if (row.command)
            (this->*row.button)->setEnabled(commands.isEnabled(*row.command));
    }
    btnLocation->setEnabled(commands.isEnabled(Command::btnLocation));
    mnuEditUnselect->setEnabled(commands.isEnabled(Command::mnuEditUnselect));
}

MenuState TfrmSitepatrol::menuState() const
{
    MenuState s = menuStateOf(m_state, m_fetchView->commands());
    s.location = !edURL->text().trimmed().isEmpty();
    s.linkList = lstURLList->count() > 0;
    s.linkSelection = lstURLList->selectionModel() && lstURLList->selectionModel()->hasSelection();
    s.pageEntries = holdsPageResults(listEntries(*lstURLList));
    s.pageList = lstPageList->count() > 0;
    s.pageListVisible = !panPageList->isHidden();
    s.pageListEnabled = lstPageList->isEnabled();
    s.linkListVisible = !lstURLList->isHidden();
    return s;
}

void TfrmSitepatrol::refreshMenu(QMenu* menu)
{
    const MenuState state = menuState();
    const std::function<void(QMenu*)> apply = [&](QMenu* items) {
        for (QAction* action : items->actions()) {
            if (QMenu* sub = action->menu())
                apply(sub);
            else if (const auto enabled = itemEnabled(platform::fromQString(action->objectName()), state))
                action->setEnabled(*enabled);
        }
    };
    apply(menu);
}

void TfrmSitepatrol::bindRuled(QAction* action, void (TfrmSitepatrol::*handler)())
{
    connect(action, &QAction::triggered, this, [this, action, handler] {
        guarded([this, action, handler] {
            const auto enabled = itemEnabled(platform::fromQString(action->objectName()), menuState());
            if (enabled && !*enabled)
                return;
            (this->*handler)();
        });
    });
}

void TfrmSitepatrol::mnuFileClick() { refreshMenu(mnuFile); }
void TfrmSitepatrol::mnuEditClick() { refreshMenu(mnuEdit); }
void TfrmSitepatrol::mnuInternetClick() { refreshMenu(mnuInternet); }
void TfrmSitepatrol::mnuLookupClick() { refreshMenu(mnuLookup); }
void TfrmSitepatrol::mnuOptionsClick() { refreshMenu(mnuOptions); }
void TfrmSitepatrol::popListBoxPopup() { refreshMenu(popListBox); }
void TfrmSitepatrol::popBrowserPopup() { refreshMenu(popBrowser); }
void TfrmSitepatrol::popPageListPopup() { refreshMenu(popPageList); }
void TfrmSitepatrol::popWindowPopup() { refreshMenu(popWindow); }

} // namespace linkverifier
