#pragma once
// The values the whole program shares, held once for the run and passed to whoever needs them.

#include <string>

namespace statusbarbuilder {

// The start-up animation plays only for this choice, compared exactly: "on", "Off" and any other
// text do not play it.
inline constexpr const char* kSplashOn = "On";
// What a missing or empty "Animations" value in the settings file stands for.
inline constexpr const char* kDefaultSplashSetting = kSplashOn;

// The animation choice a stored "Animations" value stands for.
inline std::string splashSettingOf(const std::string& stored)
{
    return stored.empty() ? kDefaultSplashSetting : stored;
}

// One instance lives as long as the program. Members keep the names the rest of the program
// knows them by.
struct ProgramContext {
    // The INI file that ReadIni and WriteIni work on: the settings file, or a message document
    // while one is being saved or opened.
    std::string IniFile;
    // The browser program that Preview starts.
    std::string BrowserFile;
    // The start-up animation choice; only kSplashOn plays it.
    std::string SplashSetting = kDefaultSplashSetting;
    // Set just before every compile: true for the preview page, false for the clipboard.
    bool PreviewMode = false;
    // Whether Open and Quit ask about saving.
    bool DocumentTouched = false;
    // True until the first click into the message box or the first Add.
    bool FirstClick = true;
    // The program folder, where the settings file, the preview page and the sounds live.
    std::string programFolder;
};

} // namespace statusbarbuilder
