// The main window's menus, popups and tool panel, each declared once as a table in the order the
// user sees it: an item's object name, caption, shortcut, handler, how its enabling rule applies,
// and the command or the option that switches or ticks it. The rules themselves are
// MenuEnabling's; what the tool buttons may do comes from the window's CommandStates, which
// showCommands() shows.

#include "linkverifier/windows/SitepatrolMenus.h"

#include "linkverifier/logic/views/CommandStates.h"
#include "linkverifier/windows/FormHelpers.h"
#include "linkverifier/windows/TfrmSitepatrol.h"
#include "platform/ui/QtText.h"

#include <QAction>
#include <QBoxLayout>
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

// Declared ahead because a row points to its submenu's table, and a table's rows are rows.
struct MenuTable;

// One item as fillMenu reads it. A row with a submenu nests that table, a row without a name
// becomes a separator, and any other row becomes an action.
struct MenuRow {
    const char* name = nullptr; // a separator has none
    const char* caption = nullptr;
    // The TfrmSitepatrol member run when the item is triggered; the bindings always call it
    // through the form's guarded.
    Handler handler = nullptr;
    Enabling enabling = Enabling::Always;
    const char* shortcut = nullptr; // as Qt writes it portably: "Ctrl+S"
    // Set only by submenu(). fillMenu tests it before the name, so a submenu's name never makes it
    // an action.
    const MenuTable* submenu = nullptr;
    // The command that switches the item on and off with the tool panel's buttons, if any.
    std::optional<Command> switchedBy;
    // What ticks the item: an option of its own, or one choice of the links to verify.
    bool OptionTicks::*tick = nullptr;
    // A choice row is ticked when its value equals the current LinkChoice, so the choice rows tick
    // as a group, one at a time.
    std::optional<LinkChoice> choice;
};

// rows spans a namespace-scope array, so the table never outlives the rows it points to.
struct MenuTable {
    const char* name;
    const char* title; // a popup has none
    std::span<const MenuRow> rows;
};

// A plain command; the caller states how the item's rule applies.
MenuRow command(const char* name, const char* caption, Handler handler, Enabling enabling,
                const char* shortcut = nullptr)
{
    return {.name = name, .caption = caption, .handler = handler, .enabling = enabling, .shortcut = shortcut};
}

// An item on and off with a command of the tool panel, so that its shortcut works whenever the
// button does; the command also tests the item's rule when it comes.
MenuRow switched(const char* name, const char* caption, Handler handler, Command switchedBy,
                 const char* shortcut = nullptr)
{
    // A switched row always tests its rule when pressed, on top of following the command's state.
    MenuRow row = command(name, caption, handler, Enabling::WhenPressedToo, shortcut);
    row.switchedBy = switchedBy;
    return row;
}

MenuRow tick(const char* name, const char* caption, Handler handler, bool OptionTicks::*option)
{
    // A tick row keeps the default enabling, Always, which fillMenu's assertion accepts only if
    // the item has no rule.
    return {.name = name, .caption = caption, .handler = handler, .tick = option};
}

MenuRow tick(const char* name, const char* caption, Handler handler, LinkChoice choice)
{
    // The same holds for a choice row: no rule and no handler guard.
    return {.name = name, .caption = caption, .handler = handler, .choice = choice};
}

MenuRow separator()
{
    // Every field is left at its default, so the null name makes fillMenu add a separator.
    return {};
}

MenuRow submenu(const MenuTable& table)
{
    // The table's title becomes the submenu's caption; fillMenu follows the stored pointer to fill
    // it.
    return {.name = table.name, .caption = table.title, .submenu = &table};
}

using T = TfrmSitepatrol;
// Short names let the tables below read as one item per line.
constexpr Enabling Always = Enabling::Always;
constexpr Enabling WhenOpened = Enabling::WhenOpened;
constexpr Enabling WhenPressedToo = Enabling::WhenPressedToo;

// The File menu, top to bottom. Open File is also switched by the Open speed button's command, so
// its items follow that button.
const MenuRow kFileRows[] = {
    switched("mnuOpenFile", "&Open File...", &T::sbOpenFileClick, Command::sbOpenFile),
    separator(),
    command("mnuCurrentPageList", "View &Current Page List", &T::mnuCurrentPageListClick, WhenOpened),
    command("mnuViewResults", "View &Results", &T::sbViewResultsClick, WhenOpened),
    command("mnuViewPrevious", "Vie&w Previous Results", &T::mnuViewPreviousClick, WhenOpened),
    command("mnuViewPrevList", "View Previous Page Results &List", &T::mnuViewPrevListClick, WhenOpened),
    command("mnuInformation", "Link &Information", &T::mnuInformationClick, Always, "Ctrl+I"),
    separator(),
    command("mnuSaveAs", "Save File &As...", &T::sbSaveFileAsClick, WhenPressedToo, "Ctrl+S"),
    separator(),
    command("mnuPrint", "&Print", &T::sbPrintClick, WhenPressedToo, "Ctrl+P"),
    command("mnuPrintSetup", "Print &Setup", &T::mnuPrintSetupClick, Always),
    separator(),
    command("mnuViewHTML", "&View HTML", &T::mnuViewHTMLClick, WhenPressedToo),
    separator(),
    command("mnuBrowser", "Open File in &Browser", &T::mnuBrowserClick, WhenPressedToo),
    command("mnuGoToLinkLocation", "&Go To Link List Location", &T::popGoToLocationClick, WhenPressedToo),
    command("mnuGoToPageLocation", "Go &To Page List Location", &T::popPageGoToLocationClick, WhenPressedToo),
    separator(),
    command("mnuExit", "E&xit", &T::mnuExitClick, Always),
};

// The Edit menu. Unselect All, Back To Top and Clear follow commands in CommandStates, so their
// items go off with those commands, shortcuts included.
const MenuRow kEditRows[] = {
    command("mnuEditBrowserFind", "Find In &Browser...", &T::mnuEditBrowserFindClick, WhenPressedToo, "Ctrl+F"),
    command("mnuBrowserFindNext", "Find &Next In Browser", &T::mnuBrowserFindNextClick, WhenPressedToo, "F3"),
    command("mnuListFind", "Find In &List", &T::popFindClick, WhenPressedToo, "Ctrl+L"),
    separator(),
    switched("mnuEditUnselect", "&Unselect All", &T::mnuEditUnselectClick, Command::mnuEditUnselect, "Ctrl+U"),
    separator(),
    switched("mnuBackToTop", "Back To &Top", &T::btnBackToTopClick, Command::btnBackToTop),
    switched("mnuClear", "&Clear All Windows", &T::sbClearClick, Command::sbClear),
};

// The Internet menu. Stop and Pause follow the same commands as the Stop speed button and the
// Pause push button, so Esc works only while Stop is on.
const MenuRow kInternetRows[] = {
    command("mnuNetwork", "&Network Status", &T::sbNetworkClick, Always),
    separator(),
    command("mnuCheckLinks", "&Check Links", &T::btnCheckLinksClick, WhenPressedToo),
    command("mnuPageList", "Check Page Li&st", &T::btnCheckPageListClick, WhenPressedToo),
    switched("mnuStop", "S&top", &T::sbStopClick, Command::sbStop, "Esc"),
    switched("mnuPause", "Pa&use Check", &T::btnPauseClick, Command::btnPause),
    command("mnuInternetPageList", "Open Page &List", &T::mnuInternetPageListClick, WhenOpened),
    command("mnuAddAll", "Add All Pages T&o Be Checked", &T::popPageAddAllClick, WhenOpened),
    command("mnuAddToBeChecked", "Add Pages To Be Chec&ked", &T::popPageAddToListClick, WhenOpened),
    command("mnuRemoveFromChecked", "&Remove From Being Checked", &T::popBackToPageListClick, WhenOpened),
    separator(),
    command("mnuInternetAddWeb", "Add &Web Page To Page List", &T::mnuInternetAddWebClick, WhenOpened, "Ctrl+W"),
    command("mnuInternetAddFile", "&Add File To Page List", &T::mnuInternetAddFileClick, WhenOpened, "Ctrl+A"),
    command("mnuInternetDelete", "&Delete From Page List", &T::mnuInternetDeleteClick, WhenOpened, "Ctrl+D"),
    command("mnuMainIndex", "&Back To Main Index", &T::btnMainIndexClick, WhenPressedToo, "Ctrl+B"),
    separator(),
    command("mnuwebSite", "Web &Page", &T::mnuwebSiteClick, WhenPressedToo),
    command("mnuEMail", "&E-Mail Address", &T::mnuEMailClick, WhenPressedToo),
    command("mnuNewsGroup", "&News Group", &T::mnuNewsGroupClick, WhenPressedToo),
    command("mnuFTPSite", "&FTP Site", &T::mnuFTPSiteClick, WhenPressedToo),
    command("mnuGopherSite", "&Gopher Site", &T::mnuGopherSiteClick, WhenPressedToo),
};

// The lookup items are set only as the Lookup menu opens. None has a shortcut that could send them
// later.
const MenuRow kLookupRows[] = {
    command("mnuLookupByAddress", "&Host By Address", &T::mnuLookupByAddressClick, WhenOpened),
    command("mnuLookupByName", "&Address By Host", &T::mnuLookupByNameClick, WhenOpened),
    command("mnuLookupByService", "&Port By Service", &T::mnuLookupByServiceClick, WhenOpened),
    command("mnuLookupByPort", "&Service By Port", &T::mnuLookupByPortClick, WhenOpened),
};

// The Options menu. The three link choices tick as one group through tickLinkChoice, and each
// other tick follows one OptionTicks field.
const MenuRow kOptionsRows[] = {
    command("mnuPreferences", "&Preferences", &T::popPreferencesClick, WhenOpened),
    command("mnuDeleteResults", "&Delete Result Cache", &T::mnuDeleteResultsClick, WhenOpened),
    separator(),
    tick("mnuOptionsAll", "Verify &All Links", &T::mnuOptionsAllClick, LinkChoice::All),
    tick("mnuOptionsLocal", "Verify &Local Links Only", &T::mnuOptionsLocalClick, LinkChoice::Local),
    tick("mnuOptionsRemote", "Verify &Remote Links Only", &T::mnuOptionsRemoteClick, LinkChoice::Remote),
    separator(),
    tick("mnuOptionsImages", "Verify &Graphic Images", &T::mnuOptionsImagesClick, &OptionTicks::Images),
    tick("mnuOptionsEmail", "&Include &E-Mail", &T::mnuOptionsEmailClick, &OptionTicks::Email),
    tick("mnuOptionsMoved", "Check For &Moved Documents", &T::mnuOptionsMovedClick, &OptionTicks::Moved),
    separator(),
    tick("mnuOptionsShowTool", "Show &Tool Bar", &T::mnuOptionsShowToolClick, &OptionTicks::ShowTool),
    tick("mnuOptionsLinkInfo", "Show Link &Information", &T::mnuOptionsLinkInfoClick, &OptionTicks::LinkInfo),
    tick("mnuOptionsShowStatus", "Show &Status Bar", &T::mnuOptionsShowStatusClick, &OptionTicks::ShowStatus),
    separator(),
    switched("mnuFullPage", "View &Full Page", &T::popFullPageClick, Command::sbFullPage),
    switched("mnuHalfPage", "View Defa&ult", &T::popHalfPageClick, Command::sbHalfPage),
};

// The help items have no rules, and the Help menu has no opened handler in kMenuBar.
const MenuRow kHelpRows[] = {
    command("mnuHelpContents", "&Contents", &T::sbHelpClick, Always),
    command("mnuSearchHelp", "&Search for Help on...", &T::sbSearchHelpClick, Always),
    separator(),
    command("mnuAbout", "&About...", &T::mnuAboutClick, Always),
};

// The Select submenu of the link list popup, nested through kSelectMenu.
const MenuRow kSelectRows[] = {
    command("popHttp", "Select All &Http Links", &T::popHttpClick, WhenOpened),
    command("popMailto", "Select All &Mailto Links", &T::popMailtoClick, WhenOpened),
    command("popNews", "Select All &News Links", &T::popNewsClick, WhenOpened),
    command("popFtp", "Select All &Ftp Links", &T::popFtpClick, WhenOpened),
    command("popGopher", "Select All &Gopher Links", &T::popGopherClick, WhenOpened),
    separator(),
    command("popWithErrors", "Results &With Errors", &T::popWithErrorsClick, WhenOpened),
    command("popWithoutErrors", "Results With&out Errors", &T::popWithoutErrorsClick, WhenOpened),
};
// Defined before the rows that nest it, since submenu() keeps its address.
const MenuTable kSelectMenu{"popSelect", "&Select", kSelectRows};

const MenuRow kRemoveRows[] = {
    command("popRemoveWith", "&With Errors", &T::popRemoveWithClick, WhenOpened),
    command("popRemoveWithout", "With&out Errors", &T::popRemoveWithoutClick, WhenOpened),
};
// The Remove Results submenu, nested in the link list popup like Select.
const MenuTable kRemoveMenu{"popRemove", "Re&move Results", kRemoveRows};

// The link list popup. Its items share handlers with the menu bar, but each item's rule is looked
// up by the popup item's own name.
const MenuRow kLinkListRows[] = {
    command("popGoToLocation", "&Go To This Location", &T::popGoToLocationClick, WhenPressedToo),
    command("popCheckLinks", "&Check Links", &T::btnCheckLinksClick, WhenPressedToo),
    command("popCheckPageList", "Check &Page List", &T::btnCheckPageListClick, WhenPressedToo),
    command("popViewResults", "&View Results", &T::sbViewResultsClick, WhenOpened),
    submenu(kSelectMenu),
    command("popInvert", "&Invert Selection", &T::popInvertClick, WhenOpened),
    submenu(kRemoveMenu),
    separator(),
    command("popBackToPageList", "&Remove From Check List", &T::popBackToPageListClick, WhenOpened),
    separator(),
    command("popFind", "Fin&d", &T::popFindClick, WhenPressedToo),
    command("popUnSelectAll", "&Un-Select All", &T::mnuEditUnselectClick, WhenPressedToo),
};

// The browser pane popup. Find and Find Next run the Edit menu's handlers under the rules of their
// own names.
const MenuRow kBrowserRows[] = {
    command("popBackToMain", "Back To Initial &Location", &T::btnMainIndexClick, WhenPressedToo),
    command("popBackToTop", "&Back To Top", &T::btnBackToTopClick, WhenPressedToo),
    separator(),
    command("popBrowserFind", "&Find", &T::mnuEditBrowserFindClick, WhenPressedToo),
    command("popBrowserFindNext", "Find &Next", &T::mnuBrowserFindNextClick, WhenPressedToo),
    separator(),
    command("popViewHTML", "&View HTML Code", &T::mnuViewHTMLClick, WhenPressedToo),
    command("popFullPage", "View Full &Page", &T::popFullPageClick, WhenPressedToo),
    command("popHalfPage", "View &Default", &T::popHalfPageClick, WhenPressedToo),
};

// The page list popup. Its items are set only as it opens and are not tested again when pressed.
const MenuRow kPageListRows[] = {
    command("popPageAddAll", "&Add All To Be Checked", &T::popPageAddAllClick, WhenOpened),
    command("popPageAddToList", "Add To To Be &Checked", &T::popPageAddToListClick, WhenOpened),
    command("popPageGoToLocation", "&Go To This Location", &T::popPageGoToLocationClick, WhenOpened),
};

// The panels' popup; Hide has no rule.
const MenuRow kWindowRows[] = {
    command("popWindowHide", "&Hide", &T::popWindowHideClick, Always),
    separator(),
    command("popPreferences", "&Preferences", &T::popPreferencesClick, WhenOpened),
};

struct PlacedMenu {
    // Indexes m_menus, so a second entry with the same value would replace the first one's slot.
    Menu menu;
    MenuTable table;
    // What runs as the menu opens: it sets the items by their rules.
    Handler opened;
};

// The menu bar, left to right.
const PlacedMenu kMenuBar[] = {
    {Menu::mnuFile, {"mnuFile", "&File", kFileRows}, &T::mnuFileClick},
    {Menu::mnuEdit, {"mnuEdit", "&Edit", kEditRows}, &T::mnuEditClick},
    {Menu::mnuInternet, {"mnuInternet", "&Internet", kInternetRows}, &T::mnuInternetClick},
    {Menu::mnuLookup, {"mnuLookup", "Look&up", kLookupRows}, &T::mnuLookupClick},
    {Menu::mnuOptions, {"mnuOptions", "&Options", kOptionsRows}, &T::mnuOptionsClick},
    {Menu::mnuHelp, {"mnuHelp", "&Help", kHelpRows}, nullptr},
};

// The popups of the link list, the browser pane, the page list and the three panels.
const PlacedMenu kPopups[] = {
    {Menu::popListBox, {"popListBox", nullptr, kLinkListRows}, &T::popListBoxPopup},
    {Menu::popBrowser, {"popBrowser", nullptr, kBrowserRows}, &T::popBrowserPopup},
    {Menu::popPageList, {"popPageList", nullptr, kPageListRows}, &T::popPageListPopup},
    {Menu::popWindow, {"popWindow", nullptr, kWindowRows}, &T::popWindowPopup},
};

// A button of the tool panel, left to right; one without a name is the stretch between groups.
struct ToolRow {
    // A null name marks a stretch; buildToolButtons adds stretch there and no button.
    const char* name = nullptr;
    const char* caption = nullptr;
    // The speed buttons' hint; the push buttons' text for the status line.
    const char* hint = nullptr;
    Handler handler = nullptr;
    // What switches it on and off; one without is always on.
    std::optional<Command> command;
};

// The speed buttons, left to right. The empty row puts a stretch after the first nine. Rows
// without a command are never added to m_commandButtons, so showCommands never switches them.
const ToolRow kSpeedButtons[] = {
    {"sbOpenFile", "Open", "Open HTML File", &T::sbOpenFileClick, Command::sbOpenFile},
    {"sbSaveFileAs", "Save", "Save File As", &T::sbSaveFileAsClick, Command::sbSaveFileAs},
    {"sbPrint", "Print", "Print HTML Window", &T::sbPrintClick, Command::sbPrint},
    {"sbStop", "Stop", "Stop Process", &T::sbStopClick, Command::sbStop},
    {"sbClear", "Clear", "Clear All Windows", &T::sbClearClick, Command::sbClear},
    {"sbFind", "Find", "Find In List", &T::popFindClick, Command::sbFind},
    {"sbViewResults", "Results", "View Page Results", &T::sbViewResultsClick, Command::sbViewResults},
    {"sbViewHTML", "Source", "View HTML Code", &T::mnuViewHTMLClick, Command::sbViewHTML},
    {"sbNetwork", "Network", "Network Status", &T::sbNetworkClick, std::nullopt},
    {},
    {"sbHelp", "Help", "Help Contents", &T::sbHelpClick, std::nullopt},
    {"sbSearchHelp", "Search", "Search for Help on", &T::sbSearchHelpClick, std::nullopt},
    {"sbFullPage", "Full Page", "View Full Page", &T::popFullPageClick, Command::sbFullPage},
    {"sbHalfPage", "Default", "View Default", &T::popHalfPageClick, Command::sbHalfPage},
    {"sbToolBar", "Tools", "Show Tool Bar", &T::mnuOptionsShowToolClick, std::nullopt},
    {"sbLinkInfo", "Link Info", "Show Link Information", &T::mnuOptionsLinkInfoClick, std::nullopt},
    {"sbStatusBar", "Status", "Show Status Bar", &T::mnuOptionsShowStatusClick, std::nullopt},
};

// The push buttons. The trailing empty row adds a stretch after the last button. Rows without a
// hint get no status tip.
const ToolRow kCommandButtons[] = {
    {"btnCheckLinks", "Check Link&s", nullptr, &T::btnCheckLinksClick, Command::btnCheckLinks},
    {"btnCheckPageList", "&Check Page List", "Check Pages In List", &T::btnCheckPageListClick,
     Command::btnCheckPageList},
    {"btnPageList", "Ope&n Page List", nullptr, &T::mnuInternetPageListClick, Command::btnPageList},
    {"btnPause", "&Pause Check", "Pause Link Verification", &T::btnPauseClick, Command::btnPause},
    {"btnMainIndex", "Back To &Main", nullptr, &T::btnMainIndexClick, Command::btnMainIndex},
    {"btnBackToTop", "Back To &Top", nullptr, &T::btnBackToTopClick, Command::btnBackToTop},
    {},
};

QString text(const char* value)
{
    // A null pointer gives an empty QString, so a table's missing title or caption needs no check
    // at the call.
    return value ? QString::fromLatin1(value) : QString();
}

using RowBinder = std::function<void(QAction*, const MenuRow&)>;

QMenu* fillMenu(QMenu& menu, const MenuTable& table, const RowBinder& bindRow)
{
    // Actions are found by object name when their rules are applied, so every named row gets its
    // name below.
    menu.setObjectName(text(table.name));
    for (const MenuRow& row : table.rows) {
        if (row.submenu) {
            // Recurses with the same binder, so the submenu's actions are registered like those of
            // the menu around it.
            fillMenu(*menu.addMenu(text(row.caption)), *row.submenu, bindRow);
        } else if (!row.name) {
            menu.addSeparator();
        } else {
            // Debug builds check that a row marked Always has no rule in itemEnabled and that
            // every other row has one. This keeps the tables in step with MenuEnabling.
            assert((row.enabling == Enabling::Always) == !itemEnabled(row.name, MenuState()).has_value()
                   && "an item has a rule exactly when its row says how the rule applies");
            QAction* action = menu.addAction(text(row.caption));
            action->setObjectName(text(row.name));
            // PortableText reads the shortcut the same way on every platform.
            if (row.shortcut)
                action->setShortcut(QKeySequence(text(row.shortcut), QKeySequence::PortableText));
            // Ticks and choices are made checkable here; their checks are set later by
            // showOptions.
            action->setCheckable(row.tick || row.choice);
            bindRow(action, row);
        }
    }
    return &menu;
}

QToolButton* speedButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    // Parented to the panel, which owns it and frees it.
    auto* speed = new QToolButton(parent);
    speed->setText(caption);
    nameControl(speed, name, hint);
    speed->setToolTip(hint);
    speed->setStatusTip(hint);
    speed->setAutoRaise(true);
    // NoFocus leaves the keyboard focus where it was when the button is clicked.
    speed->setFocusPolicy(Qt::NoFocus);
    return speed;
}

} // namespace

// Stores the form and the state getter only. Nothing exists until buildMenus and buildToolButtons
// run.
SitepatrolMenus::SitepatrolMenus(TfrmSitepatrol& form, std::function<MenuState()> menuState)
    : m_form(form)
    , m_menuState(std::move(menuState))
{
}

void SitepatrolMenus::buildMenus()
{
    // Registers the action in the lists that showCommands and showOptions walk, then binds its
    // handler. A WhenPressedToo row is bound with a rule test on every press.
    const RowBinder bindRow = [this](QAction* action, const MenuRow& row) {
        if (row.switchedBy)
            m_commandItems.emplace_back(*row.switchedBy, action);
        if (row.tick)
            m_optionTicks.emplace_back(row.tick, action);
        if (row.choice)
            m_choiceTicks.emplace_back(*row.choice, action);
        if (row.enabling == Enabling::WhenPressedToo)
            bindRuled(action, row.handler);
        else
            bind(action, row.handler);
    };
    // Stores the filled menu in its Menu slot. Where the table gives an opened handler, that
    // handler runs each time the menu is about to show.
    const auto place = [&](const PlacedMenu& placed, QMenu& menu) {
        m_menus[static_cast<std::size_t>(placed.menu)] = fillMenu(menu, placed.table, bindRow);
        // The form is the connection's context, so the connection ends when the form is destroyed.
        if (const Handler opened = placed.opened)
            QObject::connect(&menu, &QMenu::aboutToShow, &m_form,
                             [this, opened] { m_form.guarded([this, opened] { (m_form.*opened)(); }); });
    };
    // Menu bar menus are made by the bar, and popups are parented to the form; Qt frees both with
    // their parents.
    for (const PlacedMenu& placed : kMenuBar)
        place(placed, *m_form.menuBar()->addMenu(text(placed.table.title)));
    for (const PlacedMenu& placed : kPopups)
        place(placed, *new QMenu(&m_form));
}

void SitepatrolMenus::buildToolButtons(QWidget& panTool, QBoxLayout& speedRow, QBoxLayout& buttonRow)
{
    for (const ToolRow& row : kSpeedButtons) {
        if (!row.name) {
            speedRow.addStretch(1);
            continue;
        }
        QToolButton* speed = speedButton(&panTool, row.name, text(row.caption), text(row.hint));
        // Only buttons with a command are switched by showCommands.
        if (row.command)
            m_commandButtons.emplace_back(*row.command, speed);
        speedRow.addWidget(speed);
        bind(speed, row.handler);
    }
    for (const ToolRow& row : kCommandButtons) {
        if (!row.name) {
            buttonRow.addStretch(1);
            continue;
        }
        auto* pushButton = new QPushButton(text(row.caption), &panTool);
        nameControl(pushButton, row.name, text(row.caption));
        // Keeps the button from becoming the default button that Enter presses.
        pushButton->setAutoDefault(false);
        if (row.hint)
            pushButton->setStatusTip(text(row.hint));
        if (row.command)
            m_commandButtons.emplace_back(*row.command, pushButton);
        buttonRow.addWidget(pushButton);
        bind(pushButton, row.handler);
    }
}

void SitepatrolMenus::showCommands(const CommandStates& commands)
{
    // Buttons and items that share one command get the same state, so an item's shortcut goes off
    // whenever its button does.
    for (const auto& [command, button] : m_commandButtons)
        button->setEnabled(commands.isEnabled(command));
    for (const auto& [command, action] : m_commandItems)
        action->setEnabled(commands.isEnabled(command));
}

void SitepatrolMenus::showOptions(const OptionTicks& ticks)
{
    // The link choices are ticked first, then each option tick reads its own field through the
    // member pointer.
    tickLinkChoice(ticks.Links);
    for (const auto& [option, action] : m_optionTicks)
        action->setChecked(ticks.*option);
}

void SitepatrolMenus::tickLinkChoice(LinkChoice choice)
{
    // Checks the one matching row and unchecks the rest; a choice with no row leaves them all
    // unticked.
    for (const auto& [each, action] : m_choiceTicks)
        action->setChecked(each == choice);
}

void SitepatrolMenus::refreshMenu(Menu menu)
{
    // The state is read once and applied to the whole tree of the menu.
    const MenuState state = m_menuState();
    // A std::function, so that the lambda can call itself for nested submenus.
    const std::function<void(QMenu*)> apply = [&](QMenu* items) {
        for (QAction* action : items->actions()) {
            // Submenus are walked; an action whose name has no rule keeps its current state.
            if (QMenu* sub = action->menu())
                apply(sub);
            else if (const auto enabled = itemEnabled(platform::fromQString(action->objectName()), state))
                action->setEnabled(*enabled);
        }
    };
    // The slot is filled by buildMenus, which has to run first.
    apply(m_menus[static_cast<std::size_t>(menu)]);
}

void SitepatrolMenus::popup(Menu menu, const QPoint& at)
{
    // Qt places the menu at the point given, in screen coordinates.
    m_menus[static_cast<std::size_t>(menu)]->popup(at);
}

void SitepatrolMenus::bind(QAction* action, Handler handler)
{
    // Each trigger runs the handler through the form's guarded. The form is the connection's
    // context, so the connection ends with it.
    QObject::connect(action, &QAction::triggered, &m_form,
                     [this, handler] { m_form.guarded([this, handler] { (m_form.*handler)(); }); });
}

void SitepatrolMenus::bind(QAbstractButton* button, Handler handler)
{
    // The same for buttons, on clicked.
    QObject::connect(button, &QAbstractButton::clicked, &m_form,
                     [this, handler] { m_form.guarded([this, handler] { (m_form.*handler)(); }); });
}

void SitepatrolMenus::bindRuled(QAction* action, Handler handler)
{
    QObject::connect(action, &QAction::triggered, &m_form, [this, action, handler] {
        m_form.guarded([this, action, handler] {
            // Reads the state at the moment of the press. A rule that says no drops the press
            // without a message, and a name without a rule lets it through.
            const auto enabled = itemEnabled(platform::fromQString(action->objectName()), m_menuState());
            if (enabled && !*enabled)
                return;
            (m_form.*handler)();
        });
    });
}

} // namespace linkverifier
