/*
 * Starts the program once per user. When the claim fails, the running copy is asked to come
 * forward and no window is made. Otherwise a splash covers the main window's loading, and later
 * starts reach the new window through the instance's signal.
 */
#include "colourpickers/tintsmith/windows/Main.h"

#include "colourpickers/tintsmith/windows/SingleInstance.h"
#include "colourpickers/tintsmith/windows/frmMain.h"
#include "colourpickers/tintsmith/windows/frmSplash.h"

#include "platform/ui/EventPump.h"

namespace tintsmith {

std::unique_ptr<frmMain> Main(Services services, platform::EventPump& pump, SingleInstance& instance,
                              const std::string& commandLine)
{
    if (!instance.claim()) {
        instance.activateRunning();
        return nullptr;
    }

    auto splash = std::make_unique<frmSplash>();
    splash->show();
    // The splash is only painted while events are handled, so the loop pumps kSplashPasses times
    // before the main window is built.
    for (int pass = 0; pass < kSplashPasses; ++pass)
        pump.processEvents();

    auto window = std::make_unique<frmMain>(services);
    window->Form_Load(commandLine);
    splash.reset();
    window->show();
    QObject::connect(&instance, &SingleInstance::activationRequested, window.get(), &frmMain::bringForward);
    return window;
}

} // namespace tintsmith
