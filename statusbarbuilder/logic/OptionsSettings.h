#pragma once
// The rules of the settings window: what it shows when it opens and what OK stores.

#include "statusbarbuilder/logic/ProgramContext.h"

#include <string>

namespace statusbarbuilder {

class TickerlyIni;

// The three boxes of the settings window.
struct OptionsState {
    std::string CombSplash = kDefaultSplashSetting;
    std::string txtWorking;
    std::string txtBrowserFile;
};

// Loading and storing the three user settings. It knows nothing of the widgets or of the
// browser icon.
class OptionsSettings {
public:
    OptionsSettings(ProgramContext& context, TickerlyIni& ini);

    // The boxes as the window opens. The stored browser and working directory are shown even
    // when no animation choice was ever stored, so that OK cannot wipe them.
    OptionsState Form_Load();
    // Applies and stores the boxes; the caller then shows the browser's icon.
    void butOk_Click(const OptionsState& state);
    // A browser chosen with the browse picture counts for previews at once, stored or not.
    void browserChosen(OptionsState& state, const std::string& path);
    // The working-directory picker's Open: stored at once.
    void workingDirectoryChosen(OptionsState& state, const std::string& folder);

private:
    ProgramContext& m_context;
    TickerlyIni& m_ini;
};

} // namespace statusbarbuilder
