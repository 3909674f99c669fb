/*
 * Exercises the settings layer: reading and writing the INI file and the skip-list file in a
 * temporary folder, the time-out text rules, skip-entry cleaning, and how preferences and the
 * option menu's ticks pass between each other in SitepatrolState. File problems go to scripted
 * dialogs so tests can count the messages a user would see. Loading never needs a file to exist,
 * and saving keeps lines it does not own.
 */
#include "linkverifier/logic/settings/Settings.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/FileProblems.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace linkverifier;

// Members are built in declaration order, so folder and dialogs exist before problems and file use
// them; the constructor body writes the files afterwards, which works because nothing is read
// until load is called.
struct SettingsRig {
    explicit SettingsRig(const std::string& ini = "", const char* skip = nullptr)
    {
        // Empty text writes no settings file and a null skip text writes no skip file, so the
        // default rig starts from a folder with neither.
        if (!ini.empty())
            folder.write("Sitepatrol.INI", ini);
        if (skip)
            folder.write("verif.skp", skip);
    }

    linkverifier::testing::TempFolder folder;
    platform::ScriptedDialogs dialogs;
    FileProblems problems{dialogs};
    SettingsFile file{folder.path(), problems};
};

// The exact text a save of default preferences produces, as SavingWritesEveryKeyInOrder checks.
const std::string kDefaultIni = linkverifier::testing::kDefaultSettingsFile;

// Accepts decimal with a sign or a leading blank and '$' hexadecimal; rejects empty text, trailing
// letters, fractions, eleven digits and the 0x prefix, although the settings reader takes 0x in
// boolean keys.
TEST(Settings, IsNumberTakesDecimalAndDollarHexadecimal)
{
    for (const char* yes : {"60", "-5", "$3C", " 7"})
        EXPECT_TRUE(IsNumber(yes)) << yes;
    for (const char* no : {"", "abc", "12a", "1.5", "99999999999", "0x3C"})
        EXPECT_FALSE(IsNumber(no)) << no;
}

// storedTimeOut keeps a readable value from 1 to 86400 and stores "60" otherwise. timeOutExitRule
// trims blanks, clamps a number into 15 to 150, so "5" becomes "15" and "200" becomes "150", and
// turns unreadable text into "60". timeOutSeconds follows the stored form, so " 30 " is 60 seconds
// and "$10" is 16.
TEST(Settings, TimeOutRules)
{
    struct Case {
        const char* text;
        const char* stored; // as the settings file is read
        const char* leftAs; // after the user leaves the field
        int seconds;        // what the connections use
    };
    const Case cases[] = {
        {"60", "60", "60", 60},     {"5", "5", "15", 5},
        {"200", "200", "150", 200}, {"abc", "60", "60", 60},
        {"", "60", "60", 60},       {"0", "60", "15", 60},
        {"-3", "60", "15", 60},     {"86400", "86400", "150", 86400},
        {"86401", "60", "150", 60}, {" 30 ", "60", "30", 60},
        {"$10", "$10", "$10", 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(storedTimeOut(c.text), c.stored);
        EXPECT_EQ(timeOutExitRule(c.text), c.leftAs);
        EXPECT_EQ(timeOutSeconds(c.text), c.seconds);
    }
}

TEST(Settings, AMissingFileGivesTheDefaults)
{
    SettingsRig rig;
    const LoadedSettings loaded = rig.file.load();
    EXPECT_EQ(loaded.preferences, Preferences{});
    EXPECT_EQ(loaded.SavedLinkChoice, 0);
    EXPECT_TRUE(rig.dialogs.records().empty());
}

// Each case starts from default preferences and applies only its lambda's changes, so anything not
// named must stay at its default; section and key names match whatever their case.
TEST(Settings, ReadsEveryKeyByTheProfileRules)
{
    struct Case {
        const char* name;
        std::string ini;
        std::function<void(Preferences&)> expected;
        int savedChoice = 0;
    };
    // Local outranks Remote and Remote outranks All whatever their order, and the saved choice
    // records them as 2, 1 and 0. ToolBar=0x0, Status= 0 and E-Mail=$0 read as false and Full
    // Screen=-1 as true, while Moved=0x has no digits and keeps its default.
    const Case cases[] = {
        {"local wins over remote", "[links]\nlocal=1\nremote=1\n", [](Preferences& p) { p.Links = LinkChoice::Local; },
         2},
        {"remote wins over all", "[LINKS]\r\nAll=1\r\nRemote=1\r\n",
         [](Preferences& p) { p.Links = LinkChoice::Remote; }, 1},
        {"nothing chosen leaves all", "[LINKS]\r\nAll=0\r\nLocal=0\r\nRemote=0\r\n", [](Preferences&) {}, 0},
        {"hexadecimal and other numbers",
         "[DESKTOP]\r\nToolBar=0x0\r\nLink=0X10\r\nStatus= 0 \r\nFull Screen=-1\r\n[INCLUDE]\r\nMoved=0x\r\n"
         "E-Mail=$0\r\n",
         [](Preferences& p) {
             p.Tool = false;
             p.FullScreen = true;
             p.Status = false;
             p.EMail = false;
         }},
        {"unreadable booleans give the defaults",
         "[INCLUDE]\r\nMoved=yes\r\nE-Mail=\r\nImages=1x\r\n[STARTUP]\r\nPageList=abc\r\n", [](Preferences&) {}},
        {"strings and a stored time-out", "[NEWS SERVER]\r\nNews=\"news.example.com\"\r\n[TIME OUT]\r\nTimeOut=5\r\n",
         [](Preferences& p) {
             // The quotes around the stored server name are not part of the value.
             p.NewsServer = "news.example.com";
             p.TimeOut = "5";
         }},
        {"an empty news server stays empty", "[NEWS SERVER]\r\nNews=\r\n", [](Preferences& p) { p.NewsServer = ""; }},
        {"garbage lines around the keys", "garbage\r\n=\r\n[\r\n[TIME OUT\r\nTimeOut=abc\r\n\x01\x02\xff\r\n",
         [](Preferences&) {}},
        {"a value cut at a NUL byte", std::string("[NEWS SERVER]\r\nNews=ne") + '\0' + "ws\r\n",
         [](Preferences& p) { p.NewsServer = "ne"; }},
        {"a huge value cut to 1024 characters", "[NEWS SERVER]\r\nNews=" + std::string(2000000, 'n') + "\r\n",
         [](Preferences& p) { p.NewsServer = std::string(1024, 'n'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A value stops at an embedded NUL and is cut to 1024 characters, and lines that are not
        // well-formed sections or keys, an unclosed "[TIME OUT" among them, are skipped, leaving
        // the defaults.
        SettingsRig rig(c.ini);
        Preferences expected;
        c.expected(expected);
        const LoadedSettings loaded = rig.file.load();
        EXPECT_EQ(loaded.preferences, expected);
        EXPECT_EQ(loaded.SavedLinkChoice, c.savedChoice);
    }
}

TEST(Settings, SavingWritesEveryKeyInOrder)
{
    SettingsRig rig;
    rig.file.save(Preferences{});
    EXPECT_EQ(rig.folder.read("Sitepatrol.INI"), kDefaultIni);
    EXPECT_FALSE(linkverifier::testing::exists(rig.folder, "verif.skp"));
}

// Saving rewrites only its own sections: the comment and [OTHER] stay, the lower-case [links] keys
// give way to Local, All and Remote in that order, and the rest follows the default text. Each CR
// and LF in the news server becomes a blank, so the value cannot open a new line or section, and
// the time-out is written as given, readable or not.
TEST(Settings, SavingKeepsTheRestOfTheFileAndCannotSplitALine)
{
    SettingsRig rig("; comment\r\n[OTHER]\r\nKeep=this\r\n[links]\r\nlocal=1\r\n");
    Preferences prefs;
    prefs.Links = LinkChoice::Remote;
    prefs.NewsServer = "news\r\n[LINKS]\r\nAll=0";
    prefs.TimeOut = "abc";
    rig.file.save(prefs);
    EXPECT_EQ(rig.folder.read("Sitepatrol.INI"),
              "; comment\r\n[OTHER]\r\nKeep=this\r\n[links]\r\nLocal=0\r\nAll=0\r\nRemote=1\r\n"
                  + kDefaultIni.substr(kDefaultIni.find("[DESKTOP]"),
                                       kDefaultIni.find("News=") - kDefaultIni.find("[DESKTOP]"))
                  + "News=news  [LINKS]  All=0\r\n[TIME OUT]\r\nTimeOut=abc\r\n");
}

TEST(Settings, TheSkipFileTakesAnyLineEndsAndManyEntries)
{
    // Lines may end with CRLF, LF or a lone CR, and lines that are empty or only blanks are
    // dropped.
    SettingsRig rig("", "ads.example\r\nbanner.example\nlast.example\r   \r\n\r\n");
    EXPECT_EQ(rig.file.load().preferences.Skip,
              (std::vector<std::string>{"ads.example", "banner.example", "last.example"}));

    std::string many;
    for (int i = 0; i < 100000; ++i)
        many += "host" + std::to_string(i) + ".example\n";
    SettingsRig big("", many.c_str());
    Preferences prefs = big.file.load().preferences;
    ASSERT_EQ(prefs.Skip.size(), 100000u);
    EXPECT_EQ(prefs.Skip.back(), "host99999.example");
    big.file.save(prefs);
    // Each of the 100000 entries is written back one byte longer than its LF-ended line, which
    // fits an ending of two bytes.
    EXPECT_EQ(big.folder.read("verif.skp").size(), many.size() + 100000);
}

TEST(Settings, AnEmptiedSkipListDeletesTheSkipFile)
{
    SettingsRig rig("", "ads.example\r\n");
    Preferences prefs = rig.file.load().preferences;
    prefs.Skip.clear();
    rig.file.save(prefs);
    EXPECT_FALSE(linkverifier::testing::exists(rig.folder, "verif.skp"));
}

// A directory in place of each file can be neither read nor replaced: load falls back to defaults,
// two saves leave both directories' contents untouched, and only one message reaches the user.
TEST(Settings, FilesThatCannotBeReadAreNeverWrittenOver)
{
    SettingsRig rig;
    std::filesystem::create_directories(rig.folder.file("Sitepatrol.INI"));
    std::filesystem::create_directories(rig.folder.file("verif.skp"));
    rig.folder.write("Sitepatrol.INI/inside", "x");
    rig.folder.write("verif.skp/inside", "y");
    Preferences prefs = rig.file.load().preferences;
    EXPECT_EQ(prefs, Preferences{});
    prefs.Skip = {"new.example"};
    rig.file.save(prefs);
    prefs.Skip.clear();
    rig.file.save(prefs);
    EXPECT_EQ(rig.folder.read("Sitepatrol.INI/inside"), "x");
    EXPECT_EQ(rig.folder.read("verif.skp/inside"), "y");
    EXPECT_EQ(rig.dialogs.messageTexts().size(), 1u);
}

// With a plain file where the settings folder should be, both saves fail but the user is told
// once, and the message names the settings file.
TEST(Settings, AFolderThatCannotBeWrittenIsReportedOnce)
{
    SettingsRig rig;
    rig.folder.write("blocked", "a file, not a folder");
    SettingsFile file{rig.folder.file("blocked"), rig.problems};
    Preferences prefs = file.load().preferences;
    prefs.Skip = {"a.example"};
    file.save(prefs);
    file.save(prefs);
    ASSERT_EQ(rig.dialogs.messageTexts().size(), 1u);
    EXPECT_NE(rig.dialogs.messageTexts()[0].find("Sitepatrol.INI"), std::string::npos);
}

// Surrounding blanks are kept, each CR and LF becomes a blank, and empty or all-blank text gives
// nullopt.
TEST(Settings, ASkipEntryOfBlanksIsRefusedAndOneLineKept)
{
    EXPECT_EQ(skipEntryOf("ads.example"), "ads.example");
    EXPECT_EQ(skipEntryOf(" ads.example "), " ads.example ");
    EXPECT_EQ(skipEntryOf("a\r\nb"), "a  b");
    EXPECT_EQ(skipEntryOf("   "), std::nullopt);
    EXPECT_EQ(skipEntryOf(""), std::nullopt);
}

// Each toggle starts from a default of true and flips both the tick and the preference, so ticks
// read back from the preferences match the menu's own.
TEST(Settings, TheOptionsMenuAndThePreferencesFollowEachOther)
{
    SitepatrolState state;
    chooseLinks(state, LinkChoice::Remote);
    toggleImages(state);
    toggleEmail(state);
    toggleMoved(state);
    toggleShowTool(state);
    toggleLinkInfo(state);
    toggleShowStatus(state);
    // From the hide cases below, the fourth, fifth and sixth booleans are the tool, link
    // information and status ticks.
    const OptionTicks expected{LinkChoice::Remote, false, false, false, false, false, false};
    EXPECT_EQ(state.Options, expected);
    EXPECT_EQ(ticksOf(state.Prefs), expected);

    // defaultsKeepingSkip resets every other preference, FullScreen here, while the skip list
    // survives.
    state.Prefs.FullScreen = true;
    state.Prefs.Skip = {"keep.example"};
    Preferences defaults;
    defaults.Skip = {"keep.example"};
    EXPECT_EQ(defaultsKeepingSkip(state.Prefs), defaults);
}

// Hide takes the tick of the panel the mouse was last over and leaves the preference as it is.
TEST(Settings, HideTakesTheTickOfThePanelUnderTheMouse)
{
    struct HideCase {
        const char* name;
        Panel panel;
        bool hidden;
        OptionTicks ticks;
    };
    const HideCase cases[] = {
        {"the tool panel", Panel::Tool, true, {LinkChoice::All, true, true, true, false, true, true}},
        {"the status panel", Panel::Status, true, {LinkChoice::All, true, true, true, true, true, false}},
        {"the link information panel",
         Panel::Information,
         true,
         {LinkChoice::All, true, true, true, true, false, true}},
        {"no panel", Panel::None, false, {LinkChoice::All, true, true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        // The default state ticks every option, so each case shows exactly one tick cleared, or
        // none with no panel, where the call returns false.
        state.mouseOverPanel(c.panel);
        const Preferences before = state.Prefs;
        EXPECT_EQ(hidePanelUnderMouse(state), c.hidden);
        EXPECT_EQ(state.Options, c.ticks);
        EXPECT_EQ(state.Prefs, before);
    }
}

// What the preferences window's handlers hand over: each changes only what its control holds.
TEST(Settings, ThePreferencesWindowsChoicesReachThePreferences)
{
    struct Case {
        const char* name;
        std::function<void(SitepatrolState&)> change;
        std::function<void(Preferences&)> expected;
    };
    // Adding cleans an entry as skipEntryOf does, so "b\nc" is stored as "b c"; removing row 1
    // fails because the loaded list has only row 0.
    const Case cases[] = {
        {"the dialog's controls, the skip list kept",
         [](SitepatrolState& state) {
             // The dialog hands over a whole Preferences from its controls, so fields left at
             // their defaults here, Images true and FullScreen false, overwrite the loaded values
             // too; only the skip list comes from the state.
             Preferences controls;
             controls.Links = LinkChoice::Local;
             controls.Moved = false;
             controls.PageList = true;
             controls.TimeOut = "200";
             controls.NewsServer = "news.example";
             takeDialogChoices(state, controls);
         },
         [](Preferences& p) {
             p.Links = LinkChoice::Local;
             p.Images = true;
             p.FullScreen = false;
             p.Moved = false;
             p.PageList = true;
             p.TimeOut = "200";
             p.NewsServer = "news.example";
         }},
        {"the time-out field left", [](SitepatrolState& state) { takeTimeOutText(state, " 200 "); },
         [](Preferences& p) { p.TimeOut = "150"; }},
        {"Cancel's news server", [](SitepatrolState& state) { restoreNewsServer(state, "old.example"); },
         [](Preferences& p) { p.NewsServer = "old.example"; }},
        {"Default, the skip list kept", [](SitepatrolState& state) { restoreDefaults(state); },
         [](Preferences& p) {
             const auto skip = p.Skip;
             p = Preferences{};
             p.Skip = skip;
         }},
        {"an entry added", [](SitepatrolState& state) { EXPECT_EQ(addSkipEntry(state, "b\nc"), "b c"); },
         [](Preferences& p) { p.Skip.push_back("b c"); }},
        {"blanks added as none", [](SitepatrolState& state) { EXPECT_EQ(addSkipEntry(state, "  "), std::nullopt); },
         [](Preferences&) {}},
        {"the first entry removed", [](SitepatrolState& state) { EXPECT_TRUE(removeSkipEntry(state, 0)); },
         [](Preferences& p) { p.Skip.erase(p.Skip.begin()); }},
        {"no entry at the row", [](SitepatrolState& state) { EXPECT_FALSE(removeSkipEntry(state, 1)); },
         [](Preferences&) {}},
        {"the full page", [](SitepatrolState& state) { setFullScreen(state, false); },
         [](Preferences& p) { p.FullScreen = false; }},
    };
    // Each case starts from preferences that differ from the defaults in FullScreen, Images and
    // the skip list, so a handler that copies or resets too much shows up; leaving the time-out
    // field trims " 200 " and caps it to "150".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        Preferences loaded;
        loaded.FullScreen = true;
        loaded.Images = false;
        loaded.Skip = {"ads.example"};
        takePreferences(state, loaded);
        c.change(state);
        Preferences expected = loaded;
        c.expected(expected);
        EXPECT_EQ(state.Prefs, expected);
        // The menu's ticks follow only when the preferences are applied.
        EXPECT_EQ(state.Options, OptionTicks{});
        applyPreferences(state);
        EXPECT_EQ(state.Options, ticksOf(expected));
    }
}

} // namespace
