#pragma once
// The first steps of the program: paths, start-up settings and the program-wide flags.

#include <string>

namespace statusbarbuilder {

struct ProgramContext;
class TickerlyIni;

inline constexpr const char* kSettingsFileName = "tickerly.ini";
inline constexpr const char* kHelpFileName = "tickerly.hlp";
inline constexpr const char* kSplashSound = "Sound1.wav";
inline constexpr const char* kAuthorSound = "Sound2.wav";

// What Main found out before any window opens.
struct StartUpResult {
    std::string helpFile;
    bool playSplash = false;
};

// Points IniFile at the settings file in the context's program folder, reads the animation
// choice (and with it the browser), and resets DocumentTouched and FirstClick. Opening the
// splash and the main window is left to the caller.
StartUpResult Main(ProgramContext& context, TickerlyIni& ini);

} // namespace statusbarbuilder
