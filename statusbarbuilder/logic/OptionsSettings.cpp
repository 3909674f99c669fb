/*
 * Moves the three user settings between the settings file, the shared ProgramContext and the
 * window's OptionsState. Form_Load fills a state from stored values, butOk_Click stores a state
 * and applies it, and the two picker handlers update a state as a choice is made.
 */
#include "statusbarbuilder/logic/OptionsSettings.h"

#include "statusbarbuilder/logic/IniKeys.h"
#include "statusbarbuilder/logic/ProgramContext.h"
#include "statusbarbuilder/logic/TickerlyIni.h"

namespace statusbarbuilder {

OptionsSettings::OptionsSettings(ProgramContext& context, TickerlyIni& ini)
    : m_context(context)
    , m_ini(ini)
{
}

OptionsState OptionsSettings::Form_Load()
{
    OptionsState state;
    // A missing or empty Animations value shows as the default "On", through splashSettingOf.
    state.CombSplash = splashSettingOf(m_ini.ReadIni(kSplashSettingKey));
    state.txtBrowserFile = m_ini.ReadIni(kBrowserFileKey);
    state.txtWorking = m_ini.ReadIni(kWorkingDirectoryKey);
    return state;
}

void OptionsSettings::butOk_Click(const OptionsState& state)
{
    // Only the animation choice and the browser have context fields; the working directory lives
    // in the settings file alone.
    m_context.SplashSetting = state.CombSplash;
    m_ini.WriteIni(kSplashSettingKey, state.CombSplash);
    m_ini.WriteIni(kBrowserFileKey, state.txtBrowserFile);
    m_ini.WriteIni(kWorkingDirectoryKey, state.txtWorking);
    m_context.BrowserFile = state.txtBrowserFile;
}

void OptionsSettings::browserChosen(OptionsState& state, const std::string& path)
{
    state.txtBrowserFile = path;
    // Only the context changes here. The file gets the browser when OK stores the state.
    m_context.BrowserFile = path;
}

void OptionsSettings::workingDirectoryChosen(OptionsState& state, const std::string& folder)
{
    state.txtWorking = folder;
    // Written to the file without waiting for OK, since there is no context field to hold it until
    // then.
    m_ini.WriteIni(kWorkingDirectoryKey, folder);
}

} // namespace statusbarbuilder
