#include "statusbarbuilder/logic/StartUp.h"

#include "statusbarbuilder/logic/IniKeys.h"
#include "statusbarbuilder/logic/ProgramContext.h"
#include "statusbarbuilder/logic/TextHelpers.h"
#include "statusbarbuilder/logic/TickerlyIni.h"

namespace statusbarbuilder {

StartUpResult Main(ProgramContext& context, TickerlyIni& ini)
{
    StartUpResult result;
    context.IniFile = joinPath(context.programFolder, kSettingsFileName);
    result.helpFile = joinPath(context.programFolder, kHelpFileName);

    const std::string animations = ini.ReadIni(kSplashSettingKey);
    context.SplashSetting = splashSettingOf(animations);
    // Without a stored choice the browser is left to the main window's load.
    if (!animations.empty())
        context.BrowserFile = ini.ReadIni(kBrowserFileKey);
    // Only the exact word plays the animation: "on" and "Off" do not.
    result.playSplash = context.SplashSetting == kSplashOn;
    context.DocumentTouched = false;
    context.FirstClick = true;
    return result;
}

} // namespace statusbarbuilder
