/*
 * Checks that Main, given only a program folder, points the settings file and the help file into
 * that folder, decides from the stored Animations value whether the splash plays, fills in the
 * browser path, clears DocumentTouched and sets FirstClick. Each case runs in its own fresh
 * TempFolder, so no settings file carries over from one case to the next.
 */
#include "statusbarbuilder/logic/StartUp.h"

#include "TempFolder.h"
#include "statusbarbuilder/logic/ProgramContext.h"
#include "statusbarbuilder/logic/TickerlyIni.h"

#include <gtest/gtest.h>

using namespace statusbarbuilder;

struct SplashCase {
    const char* name;
    std::string settings;
    bool plays;
    std::string browser;
};

// Only the exact text On, a missing file or an empty value plays the splash; case matters, so on
// does not play. With an empty value the browser path is expected to stay empty even though the
// file stores /b.
const SplashCase kSplashCases[] = {
    {"no settings file", "", true, ""},
    {"stored On", "[SplashScreen]\r\nAnimations=On\r\n[Browser]\r\nFile=/b\r\n", true, "/b"},
    {"stored Off", "[SplashScreen]\r\nAnimations=Off\r\n[Browser]\r\nFile=/b\r\n", false, "/b"},
    {"lower-case on does not play", "[SplashScreen]\r\nAnimations=on\r\n", false, ""},
    {"any other text", "[SplashScreen]\r\nAnimations=yes\r\n", false, ""},
    {"empty value plays, browser left for the window", "[SplashScreen]\r\nAnimations=\r\n[Browser]\r\nFile=/b\r\n",
     true, ""},
};

TEST(TickerlyStartUp, DecidesTheSplashFromTheSettings)
{
    for (const auto& c : kSplashCases) {
        SCOPED_TRACE(c.name);
        statusbarbuilder::testing::TempFolder folder;
        // An empty settings string writes no file at all, so the first case tests a missing file
        // rather than an empty one.
        if (!c.settings.empty())
            folder.write("tickerly.ini", c.settings);
        ProgramContext context;
        context.programFolder = folder.path().string();
        // Both flags start opposite to what Main must leave, so the checks below only pass if Main
        // changes them.
        context.DocumentTouched = true;
        context.FirstClick = false;
        TickerlyIni ini(context);
        const StartUpResult result = Main(context, ini);
        EXPECT_EQ(context.IniFile, folder.file("tickerly.ini"));
        EXPECT_EQ(result.helpFile, folder.file("tickerly.hlp"));
        EXPECT_EQ(result.playSplash, c.plays);
        EXPECT_EQ(context.BrowserFile, c.browser);
        EXPECT_FALSE(context.DocumentTouched);
        EXPECT_TRUE(context.FirstClick);
    }
}
