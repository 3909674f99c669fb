#pragma once
// The values the whole program shares, held once for the run and passed to whoever needs them.

#include <string>

namespace statusbarbuilder {

// One instance lives as long as the program. Members keep the names the rest of the program
// knows them by.
struct ProgramContext {
    // The INI file that ReadIni and WriteIni work on: the settings file, or a message document
    // while one is being saved or opened.
    std::string IniFile;
    // The browser program that Preview starts.
    std::string BrowserFile;
    // "On" plays the start-up animation; any other text does not.
    std::string SplashSetting = "On";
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
