/*
 * Tests the options logic that sits between the settings file and the options form. Form_Load
 * reads the stored animation choice, working directory and browser file into an OptionsState.
 * butOk_Click writes that state back and applies it to the ProgramContext, while the two picker
 * callbacks act on a state at once. Each test makes a fresh temporary folder, points the context's
 * IniFile at the settings file in it, and builds one TickerlyIni and one OptionsSettings over that
 * single context, so the file can be compared byte for byte afterwards.
 */
#include "statusbarbuilder/logic/OptionsSettings.h"

#include "TempFolder.h"
#include "statusbarbuilder/logic/ProgramContext.h"
#include "statusbarbuilder/logic/TickerlyIni.h"

#include <gtest/gtest.h>

using namespace statusbarbuilder;
using statusbarbuilder::testing::TempFolder;

// One table row: a label for the trace, the raw text written to the settings file before loading,
// and the three boxes Form_Load must show.
struct LoadCase {
    const char* name;
    std::string settings;
    OptionsState shown;
};

// Expected states are listed as CombSplash, txtWorking, txtBrowserFile. In these rows the
// animation box shows On whenever the SplashScreen section is absent, and the two paths are empty
// when their sections are absent.
const LoadCase kLoadCases[] = {
    {"no settings file", "", {"On", "", ""}},
    {"everything stored",
     "[SplashScreen]\r\nAnimations=Off\r\n[Browser]\r\nFile=/usr/bin/web\r\n"
     "[Working Directory]\r\nDirectory=/home/ann/site\r\n",
     {"Off", "/home/ann/site", "/usr/bin/web"}},
    {"no animation choice still shows the rest",
     "[Browser]\r\nFile=/usr/bin/web\r\n[Working Directory]\r\nDirectory=/home/ann/site\r\n",
     {"On", "/home/ann/site", "/usr/bin/web"}},
};

TEST(TickerlyOptionsSettings, ShowsTheStoredSettings)
{
    for (const auto& c : kLoadCases) {
        // All rows share one test body, so each failure is labelled with the row it came from.
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("tickerly.ini", c.settings);
        ProgramContext context;
        context.IniFile = folder.file("tickerly.ini");
        TickerlyIni ini(context);
        OptionsSettings options(context, ini);
        const OptionsState shown = options.Form_Load();
        EXPECT_EQ(shown.CombSplash, c.shown.CombSplash);
        EXPECT_EQ(shown.txtWorking, c.shown.txtWorking);
        EXPECT_EQ(shown.txtBrowserFile, c.shown.txtBrowserFile);
    }
}

TEST(TickerlyOptionsSettings, OkWithoutAnAnimationChoiceKeepsTheStoredPaths)
{
    TempFolder folder;
    folder.write("tickerly.ini", "[Browser]\r\nFile=/usr/bin/web\r\n[Working Directory]\r\nDirectory=/w\r\n");
    ProgramContext context;
    context.IniFile = folder.file("tickerly.ini");
    TickerlyIni ini(context);
    OptionsSettings options(context, ini);
    // Form_Load's own result goes straight back into Ok, so the animation box holds its default
    // On. The expected file keeps the two existing sections in their order and appends the missing
    // SplashScreen section last.
    options.butOk_Click(options.Form_Load());
    EXPECT_EQ(folder.read("tickerly.ini"),
              "[Browser]\r\n"
              "File=/usr/bin/web\r\n"
              "[Working Directory]\r\n"
              "Directory=/w\r\n"
              "[SplashScreen]\r\n"
              "Animations=On\r\n");
}

TEST(TickerlyOptionsSettings, OkStoresAndAppliesTheBoxes)
{
    TempFolder folder;
    ProgramContext context;
    context.IniFile = folder.file("tickerly.ini");
    TickerlyIni ini(context);
    OptionsSettings options(context, ini);
    OptionsState state = options.Form_Load();
    state.CombSplash = "Off";
    state.txtBrowserFile = "/opt/web/browser";
    // With no file at all, Ok writes all three sections in a fixed order, the untouched working
    // directory as an empty value. It also copies the animation choice and the browser into the
    // context.
    options.butOk_Click(state);
    EXPECT_EQ(context.SplashSetting, "Off");
    EXPECT_EQ(context.BrowserFile, "/opt/web/browser");
    EXPECT_EQ(folder.read("tickerly.ini"),
              "[SplashScreen]\r\n"
              "Animations=Off\r\n"
              "[Browser]\r\n"
              "File=/opt/web/browser\r\n"
              "[Working Directory]\r\n"
              "Directory=\r\n");
}

TEST(TickerlyOptionsSettings, BrowsingCountsAtOnceButOnlyThePickerStores)
{
    TempFolder folder;
    ProgramContext context;
    context.IniFile = folder.file("tickerly.ini");
    TickerlyIni ini(context);
    OptionsSettings options(context, ini);
    OptionsState state = options.Form_Load();
    // Choosing a browser updates the box and the context at once but writes no file. Choosing a
    // working directory writes its own section to the file immediately, and only that section.
    options.browserChosen(state, "/usr/bin/chosen");
    EXPECT_EQ(context.BrowserFile, "/usr/bin/chosen");
    EXPECT_EQ(state.txtBrowserFile, "/usr/bin/chosen");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "tickerly.ini"));

    options.workingDirectoryChosen(state, "/home/ann/site");
    EXPECT_EQ(state.txtWorking, "/home/ann/site");
    EXPECT_EQ(folder.read("tickerly.ini"), "[Working Directory]\r\nDirectory=/home/ann/site\r\n");
}
