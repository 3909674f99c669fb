/*
 * Reads and writes the settings profile and the skip file, and keeps the Options menu ticks and
 * the shared preferences in step. load fills a Preferences from the profile, with a fallback for
 * each key, and adds the non-blank skip lines. A file that cannot be read sets a lock flag, so
 * save never writes over it. save reads the profile again, writes each known key, then writes or
 * deletes the skip file. The free functions are the handlers of the menus and the preferences
 * window: each changes state.Options, state.Prefs or both, applying the time-out and skip-entry
 * rules on the way in.
 */
#include "linkverifier/logic/settings/Settings.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/FileProblems.h"
#include "platform/profile/IniFile.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

namespace linkverifier {

namespace {

constexpr int kLongestTimeOut = 86400;

// A value as the profile functions hand it over: up to a NUL byte and at most 1024 characters.
std::string profileText(std::string value)
{
    // The NUL cut comes before the length cut, so "ab\0cd" becomes "ab" whatever its length.
    if (const auto nul = value.find('\0'); nul != std::string::npos)
        value.resize(nul);
    if (value.size() > SettingsFile::kValueLength)
        value.resize(SettingsFile::kValueLength);
    return value;
}

std::string readString(const platform::IniFile& ini, const char* section, const char* key, const char* fallback)
{
    // A missing key gives the fallback; a present value, even an empty one, is returned as
    // profileText cuts it.
    const auto value = ini.value(section, key);
    return value ? profileText(*value) : fallback;
}

bool readBool(const platform::IniFile& ini, const char* section, const char* key, bool fallback)
{
    // A missing key, or text strToInt cannot read, gives the fallback; any nonzero number is true,
    // so "2" is true and "yes" gives the fallback.
    const auto value = ini.value(section, key);
    if (!value)
        return fallback;
    std::string text = profileText(*value);
    // The profile reads "0x1F" as hexadecimal, the way the runtime reads "$1F".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text = "$" + text.substr(2);
    const auto number = platform::strToInt(text);
    return number ? *number != 0 : fallback;
}

// A value cannot hold a line break in a profile file: it would end the line and start another key.
std::string oneLine(std::string_view text)
{
    // CR, LF and NUL each become one blank, so the length of the text does not change.
    std::string line(text);
    for (char& c : line) {
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    }
    return line;
}

const char* flag(bool value)
{
    return value ? "1" : "0";
}

// The menu's tick changes and the preference takes its new state.
void toggleBoth(bool& tick, bool& preference)
{
    tick = !tick;
    preference = tick;
}

bool isBlankOnly(std::string_view text)
{
    // Also true for empty text.
    return platform::trim(text).empty();
}

} // namespace

bool IsNumber(std::string_view text)
{
    return platform::strToInt(text).has_value();
}

std::string storedTimeOut(std::string_view text)
{
    // The text itself is returned, not the number, so a hexadecimal "$3C" stays as written; "0",
    // "-5" and "90000" all become "60".
    const auto number = platform::strToInt(text);
    if (!number || *number < 1 || *number > kLongestTimeOut)
        return "60";
    return std::string(text);
}

std::string timeOutExitRule(std::string_view text)
{
    // For example " 200 " gives "150", "5" gives "15", " 40 " gives "40", and "abc" gives "60"
    // without clamping.
    const std::string trimmed = platform::trim(text);
    const auto number = platform::strToInt(trimmed);
    if (!number)
        return "60";
    if (*number > 150)
        return "150";
    if (*number < 15)
        return "15";
    return trimmed;
}

int timeOutSeconds(std::string_view text)
{
    // Same 1 to kLongestTimeOut range as storedTimeOut, so any value that passed that rule gives
    // its own number here.
    const auto number = platform::strToInt(text);
    return number && *number >= 1 && *number <= kLongestTimeOut ? *number : 60;
}

std::optional<std::string> skipEntryOf(std::string_view text)
{
    // The blank check runs on the raw text, before line breaks are turned into blanks.
    if (isBlankOnly(text))
        return std::nullopt;
    return oneLine(text);
}

OptionTicks ticksOf(const Preferences& preferences)
{
    // Only the seven ticked options are copied; Skip, PageList, FullScreen, TimeOut and NewsServer
    // have no menu tick.
    OptionTicks ticks;
    ticks.Links = preferences.Links;
    ticks.Images = preferences.Images;
    ticks.Email = preferences.EMail;
    ticks.Moved = preferences.Moved;
    ticks.ShowTool = preferences.Tool;
    ticks.LinkInfo = preferences.LinkInfo;
    ticks.ShowStatus = preferences.Status;
    return ticks;
}

Preferences defaultsKeepingSkip(const Preferences& preferences)
{
    // Everything but the skip list comes from a default-built Preferences.
    Preferences defaults;
    defaults.Skip = preferences.Skip;
    return defaults;
}

void chooseLinks(SitepatrolState& state, LinkChoice choice)
{
    // The link option is one of three values, not a toggle, so both sides simply take the chosen
    // one.
    state.Options.Links = choice;
    state.Prefs.Links = choice;
}

void toggleImages(SitepatrolState& state)
{
    toggleBoth(state.Options.Images, state.Prefs.Images);
}

void toggleEmail(SitepatrolState& state)
{
    toggleBoth(state.Options.Email, state.Prefs.EMail);
}

void toggleMoved(SitepatrolState& state)
{
    toggleBoth(state.Options.Moved, state.Prefs.Moved);
}

void toggleShowTool(SitepatrolState& state)
{
    toggleBoth(state.Options.ShowTool, state.Prefs.Tool);
}

void toggleLinkInfo(SitepatrolState& state)
{
    toggleBoth(state.Options.LinkInfo, state.Prefs.LinkInfo);
}

void toggleShowStatus(SitepatrolState& state)
{
    toggleBoth(state.Options.ShowStatus, state.Prefs.Status);
}

bool hidePanelUnderMouse(SitepatrolState& state)
{
    // Only the tick is cleared, so a later applyPreferences shows the panel again from the
    // unchanged preference.
    switch (state.PanelUnderMouse()) {
    case Panel::Tool:
        state.Options.ShowTool = false;
        return true;
    case Panel::Status:
        state.Options.ShowStatus = false;
        return true;
    case Panel::Information:
        state.Options.LinkInfo = false;
        return true;
    default:
        return false;
    }
}

void coverPanel(SitepatrolState& state, Panel panel)
{
    // Stored here and read back by hidePanelUnderMouse through PanelUnderMouse.
    state.mouseOverPanel(panel);
}

void setFullScreen(SitepatrolState& state, bool fullScreen)
{
    // Changes the preference only; there is no menu tick for the layout.
    state.Prefs.FullScreen = fullScreen;
}

void takePreferences(SitepatrolState& state, const Preferences& loaded)
{
    // Replaces every preference, the skip list included.
    state.Prefs = loaded;
}

void takeDialogChoices(SitepatrolState& state, const Preferences& controls)
{
    // Skip is left alone, so entries added or removed while the window was open stay.
    Preferences& prefs = state.Prefs;
    prefs.Links = controls.Links;
    prefs.Moved = controls.Moved;
    prefs.EMail = controls.EMail;
    prefs.Images = controls.Images;
    prefs.Tool = controls.Tool;
    prefs.LinkInfo = controls.LinkInfo;
    prefs.Status = controls.Status;
    prefs.PageList = controls.PageList;
    prefs.FullScreen = controls.FullScreen;
    prefs.TimeOut = controls.TimeOut;
    prefs.NewsServer = controls.NewsServer;
}

void restoreNewsServer(SitepatrolState& state, const std::string& newsServer)
{
    state.Prefs.NewsServer = newsServer;
}

void restoreDefaults(SitepatrolState& state)
{
    state.Prefs = defaultsKeepingSkip(state.Prefs);
}

void takeTimeOutText(SitepatrolState& state, std::string_view text)
{
    // Unlike storedTimeOut at load, this clamps to 15 to 150, so a stored "300" becomes "150" once
    // the field is left.
    state.Prefs.TimeOut = timeOutExitRule(text);
}

std::optional<std::string> addSkipEntry(SitepatrolState& state, std::string_view answer)
{
    // Returned so the caller can show the entry; an entry already in the list is appended again.
    auto entry = skipEntryOf(answer);
    if (entry)
        state.Prefs.Skip.push_back(*entry);
    return entry;
}

bool removeSkipEntry(SitepatrolState& state, int row)
{
    std::vector<std::string>& skip = state.Prefs.Skip;
    // A negative row or one past the end leaves the list as it is.
    if (row < 0 || row >= static_cast<int>(skip.size()))
        return false;
    skip.erase(skip.begin() + row);
    return true;
}

void applyPreferences(SitepatrolState& state)
{
    // Every tick is replaced at once, which also brings back a panel hidden by
    // hidePanelUnderMouse.
    state.Options = ticksOf(state.Prefs);
}

SettingsFile::SettingsFile(std::filesystem::path programFolder, FileProblems& problems)
    : m_folder(std::move(programFolder))
    , m_problems(problems)
{
}

LoadedSettings SettingsFile::load()
{
    LoadedSettings loaded;
    Preferences& prefs = loaded.preferences;
    const auto file = platform::IniFile::load(iniFile());
    // When load gives nothing, the lock keeps save from writing the file, and reading goes on over
    // an empty IniFile, so every key takes its fallback.
    if (!file) {
        m_iniLocked = true;
        m_problems.cannotRead(iniFile());
    }
    const platform::IniFile ini = file ? *file : platform::IniFile();

    // Local is checked first, so a file with both Local and Remote set gives Local; with neither,
    // prefs.Links and SavedLinkChoice keep their defaults, and the "All" key is never read.
    if (readBool(ini, "LINKS", "Local", false)) {
        prefs.Links = LinkChoice::Local;
        loaded.SavedLinkChoice = 2;
    } else if (readBool(ini, "LINKS", "Remote", false)) {
        prefs.Links = LinkChoice::Remote;
        loaded.SavedLinkChoice = 1;
    }
    prefs.Tool = readBool(ini, "DESKTOP", "ToolBar", true);
    prefs.LinkInfo = readBool(ini, "DESKTOP", "Link", true);
    prefs.Status = readBool(ini, "DESKTOP", "Status", true);
    prefs.FullScreen = readBool(ini, "DESKTOP", "Full Screen", false);
    prefs.Moved = readBool(ini, "INCLUDE", "Moved", true);
    prefs.EMail = readBool(ini, "INCLUDE", "E-Mail", true);
    prefs.Images = readBool(ini, "INCLUDE", "Images", true);
    prefs.PageList = readBool(ini, "STARTUP", "PageList", false);
    prefs.NewsServer = readString(ini, "NEWS SERVER", "News", "news");
    prefs.TimeOut = storedTimeOut(readString(ini, "TIME OUT", "TimeOut", "60"));

    std::error_code error;
    // The error_code overload does not throw: an error counts as no file, so Skip stays empty and
    // the skip file is not locked.
    if (std::filesystem::exists(skipFile(), error)) {
        if (auto lines = platform::readLines(skipFile())) {
            for (auto& line : *lines) {
                // Blank lines are dropped, so they never become entries that would skip every
                // link.
                if (!isBlankOnly(line))
                    prefs.Skip.push_back(std::move(line));
            }
        } else {
            m_skipLocked = true;
            m_problems.cannotRead(skipFile());
        }
    }
    return loaded;
}

void SettingsFile::save(const Preferences& prefs)
{
    if (!m_iniLocked) {
        // Read again, so keys and lines the program does not know stay as they are now.
        auto ini = platform::IniFile::load(iniFile());
        if (!ini) {
            // A failed re-read locks the profile for later saves too; the skip list below is still
            // saved.
            m_iniLocked = true;
            m_problems.cannotRead(iniFile());
        } else {
            // All three keys are written, so exactly one of them is "1".
            ini->writeString("LINKS", "All", flag(prefs.Links == LinkChoice::All));
            ini->writeString("LINKS", "Local", flag(prefs.Links == LinkChoice::Local));
            ini->writeString("LINKS", "Remote", flag(prefs.Links == LinkChoice::Remote));
            ini->writeString("DESKTOP", "ToolBar", flag(prefs.Tool));
            ini->writeString("DESKTOP", "Link", flag(prefs.LinkInfo));
            ini->writeString("DESKTOP", "Status", flag(prefs.Status));
            ini->writeString("DESKTOP", "Full Screen", flag(prefs.FullScreen));
            ini->writeString("INCLUDE", "Moved", flag(prefs.Moved));
            ini->writeString("INCLUDE", "E-Mail", flag(prefs.EMail));
            ini->writeString("INCLUDE", "Images", flag(prefs.Images));
            ini->writeString("STARTUP", "PageList", flag(prefs.PageList));
            // Free-text values go through oneLine so a line break cannot start a new key.
            ini->writeString("NEWS SERVER", "News", oneLine(prefs.NewsServer));
            ini->writeString("TIME OUT", "TimeOut", oneLine(prefs.TimeOut));
            // A failed write is reported but does not lock the file, so the next save tries again.
            if (const auto written = ini->save(iniFile()); !written)
                m_problems.cannotWrite(iniFile(), written.error);
        }
    }
    // The skip list is saved even when the profile is locked.
    saveSkipList(prefs.Skip);
}

void SettingsFile::saveSkipList(const std::vector<std::string>& entries)
{
    if (m_skipLocked)
        return;
    if (!entries.empty()) {
        if (const auto written = platform::writeLines(skipFile(), entries); !written)
            m_problems.cannotWrite(skipFile(), written.error);
        return;
    }
    std::error_code error;
    // An empty list deletes the file; the error is ignored, so a file that is already gone is no
    // problem.
    std::filesystem::remove(skipFile(), error);
}

} // namespace linkverifier
