#pragma once
// The settings file "Sitepatrol.INI" and the skip file "verif.skp" in the program folder, the
// rules of the time-out field, and the Options menu's choices mirrored into the preferences.
// It does not show the preferences window; TfrmPref does that.

#include "linkverifier/logic/values/Preferences.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace linkverifier {

class FileProblems;
struct SitepatrolState;
enum class Panel : std::uint8_t;

// True when the text is a whole number: decimal, or hexadecimal after a "$".
bool IsNumber(std::string_view text);

// A stored time-out as the preferences read it: "60" unless it is a whole number from 1 to
// 86400 (0 would switch the cancel timer and the watchdog off). Out of 15 to 150 stays until the
// user leaves the field.
std::string storedTimeOut(std::string_view text);
// The time-out field's exit rule: trimmed, "60" unless a whole number, then held to 15 to 150.
std::string timeOutExitRule(std::string_view text);
// The time-out in seconds the connections use, read from the field's text.
int timeOutSeconds(std::string_view text);

// A skip entry as the add button takes it: line breaks become blanks; nothing for an entry of
// blanks only, which would skip every link.
std::optional<std::string> skipEntryOf(std::string_view text);

// The Options menu's ticks as the preferences say (load and OK).
OptionTicks ticksOf(const Preferences& preferences);
// The defaults of the Default button; the skip list stays.
Preferences defaultsKeepingSkip(const Preferences& preferences);

// The Options menu handlers: the menu's tick changes and the preference follows it.
void chooseLinks(SitepatrolState& state, LinkChoice choice);
void toggleImages(SitepatrolState& state);
void toggleEmail(SitepatrolState& state);
void toggleMoved(SitepatrolState& state);
void toggleShowTool(SitepatrolState& state);
void toggleLinkInfo(SitepatrolState& state);
void toggleShowStatus(SitepatrolState& state);
// The panel popup's Hide: the panel the mouse was last over loses its tick (the preference
// stays); false when the mouse was over none.
bool hidePanelUnderMouse(SitepatrolState& state);
// The mouse moved over a panel: the one the popup's Hide hides.
void coverPanel(SitepatrolState& state, Panel panel);
// The browser pane's layout: over the whole window, or beside the link list.
void setFullScreen(SitepatrolState& state, bool fullScreen);

// The preferences window's choices as they reach the shared preferences.
// The settings file read at start-up.
void takePreferences(SitepatrolState& state, const Preferences& loaded);
// Every control of the dialog but the skip list, which changes only by Add and Remove.
void takeDialogChoices(SitepatrolState& state, const Preferences& controls);
// Cancel puts back the news server of the window's last showing.
void restoreNewsServer(SitepatrolState& state, const std::string& newsServer);
// The Default button.
void restoreDefaults(SitepatrolState& state);
// The time-out field was left with `text` (the field's exit rule applies).
void takeTimeOutText(SitepatrolState& state, std::string_view text);
// The skip entry the add button takes from `answer`, appended; nothing when it takes none.
std::optional<std::string> addSkipEntry(SitepatrolState& state, std::string_view answer);
// Removes the skip entry of `row`; false when there is none.
bool removeSkipEntry(SitepatrolState& state, int row);
// The Options menu's ticks and panels as the preferences say (load and OK).
void applyPreferences(SitepatrolState& state);

struct LoadedSettings {
    Preferences preferences;
    // 0 all links, 1 remote only, 2 local only, as the file chose them.
    std::uint8_t SavedLinkChoice = 0;
};

class SettingsFile {
public:
    // Values longer than this are cut, as the profile functions read them.
    static constexpr std::size_t kValueLength = 1024;

    SettingsFile(std::filesystem::path programFolder, FileProblems& problems);

    // Reads both files; a missing file gives the defaults, one that exists but cannot be read
    // gives them too and is then never written over.
    LoadedSettings load();
    // Writes every key in the file's order, then the skip list (an empty list deletes the file).
    void save(const Preferences& preferences);

    std::filesystem::path iniFile() const { return m_folder / "Sitepatrol.INI"; }
    std::filesystem::path skipFile() const { return m_folder / "verif.skp"; }

private:
    void saveSkipList(const std::vector<std::string>& entries);

    std::filesystem::path m_folder;
    FileProblems& m_problems;
    bool m_iniLocked = false;
    bool m_skipLocked = false;
};

} // namespace linkverifier
