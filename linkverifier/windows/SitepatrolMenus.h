#pragma once
// The main window's menus, popups and tool panel buttons: built from their tables, bound to the
// window's handlers, and switched on and off by the enabling rules and the commands that may be
// pressed. It holds these items; it does not decide what they do.

#include "linkverifier/logic/commands/MenuEnabling.h"
#include "linkverifier/logic/values/Preferences.h"

#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;
class QAction;
class QBoxLayout;
class QMenu;
class QPoint;
class QWidget;

namespace linkverifier {

class CommandStates;
class TfrmSitepatrol;
enum class Command;

// The window's menus and popups, named as the window resource names them.
enum class Menu {
    mnuFile,
    mnuEdit,
    mnuInternet,
    mnuLookup,
    mnuOptions,
    mnuHelp,
    popListBox,
    popBrowser,
    popPageList,
    popWindow, // the last, which sizes the menus' table
};

class SitepatrolMenus {
public:
    // The items run the form's handlers; `menuState` is what the rules see as a menu opens or a
    // command comes.
    SitepatrolMenus(TfrmSitepatrol& form, std::function<MenuState()> menuState);
    SitepatrolMenus(const SitepatrolMenus&) = delete;
    SitepatrolMenus& operator=(const SitepatrolMenus&) = delete;

    // The tool panel's buttons, in its two rows, as the window lays the panel out.
    void buildToolButtons(QWidget& panTool, QBoxLayout& speedRow, QBoxLayout& buttonRow);
    // The menu bar and the popups, on the window.
    void buildMenus();

    // Sets every item of the menu and its sub-menus that has an enabling rule, as the menu opens.
    void refreshMenu(Menu menu);
    // Opens a popup at a place on the screen.
    void popup(Menu menu, const QPoint& at);
    // What may be pressed, on the tool panel's buttons, on the menu items of their commands and on
    // Unselect All.
    void showCommands(const CommandStates& commands);
    // The Options menu's ticks.
    void showOptions(const OptionTicks& ticks);
    void tickLinkChoice(LinkChoice choice);

private:
    using Handler = void (TfrmSitepatrol::*)();

    void bind(QAction* action, Handler handler);
    void bind(QAbstractButton* button, Handler handler);
    // Binds an item whose command first tests the item's own enabling rule.
    void bindRuled(QAction* action, Handler handler);

    TfrmSitepatrol& m_form;
    std::function<MenuState()> m_menuState;
    // By Menu.
    std::array<QMenu*, static_cast<std::size_t>(Menu::popWindow) + 1> m_menus{};
    // The tool panel's buttons, and the menu items, that a command switches on and off.
    std::vector<std::pair<Command, QAbstractButton*>> m_commandButtons;
    std::vector<std::pair<Command, QAction*>> m_commandItems;
    // The Options menu's ticks: an option each, and the three choices of the links to verify.
    std::vector<std::pair<bool OptionTicks::*, QAction*>> m_optionTicks;
    std::vector<std::pair<LinkChoice, QAction*>> m_choiceTicks;
};

} // namespace linkverifier
