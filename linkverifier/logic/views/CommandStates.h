#pragma once
// What the user may press on the main window's tool panel (and Unselect All, which follows the
// link list), as one value. The engine and the window's commands change it; the window shows it.
// It holds no rule of its own: the menus' items are worked out from it by MenuEnabling.

#include <bitset>
#include <cstddef>

namespace linkverifier {

// The commands that are switched on and off, named as the window names them.
enum class Command {
    btnLocation,
    btnPageList,
    btnMainIndex,
    btnBackToTop,
    btnCheckLinks,
    btnCheckPageList,
    btnPause,
    sbStop,
    sbOpenFile,
    sbClear,
    sbFind,
    sbPrint,
    sbSaveFileAs,
    sbViewHTML,
    sbViewResults,
    sbFullPage,
    sbHalfPage,
    mnuEditUnselect,
};

inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(Command::mnuEditUnselect) + 1;

class CommandStates {
public:
    // Every command off.
    CommandStates() = default;
    // As the main window starts: a page list may be opened, a file opened, and the pane widened
    // over the link list; everything else waits for a page.
    static CommandStates atStart();

    bool isEnabled(Command command) const { return m_enabled.test(index(command)); }
    // True when the command's state changed.
    bool setEnabled(Command command, bool enabled);

    bool operator==(const CommandStates&) const = default;

private:
    static std::size_t index(Command command) { return static_cast<std::size_t>(command); }

    std::bitset<kCommandCount> m_enabled;
};

// The two widths of the browser pane: over the link list, or beside it.
enum class PageWidth { Full, Default };

// What may be pressed once the pane has the width: the other width, and Back To Top and Clear
// as the source button is (both need a page in the pane).
CommandStates pageWidthCommands(CommandStates commands, PageWidth width);

} // namespace linkverifier
