// Tickerly: builds status-bar messages for web pages.

#include "statusbarbuilder/logic/ProgramContext.h"
#include "statusbarbuilder/logic/StartUp.h"
#include "statusbarbuilder/logic/TickerlyIni.h"
#include "statusbarbuilder/windows/QtSoundPlayer.h"
#include "statusbarbuilder/windows/Services.h"
#include "statusbarbuilder/windows/Splash.h"
#include "statusbarbuilder/windows/txtNetscape.h"

#include "platform/dde/DdeClient.h"
#include "platform/ui/ProgramFolder.h"
#include "platform/ui/QtAccessibleButtons.h"
#include "platform/ui/QtClipboard.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/QtEventPump.h"
#include "platform/ui/QtLauncher.h"
#include "platform/ui/QtTimeSource.h"

#include <QApplication>

using namespace statusbarbuilder;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    platform::installButtonAccessibility();
    QApplication::setApplicationName(QStringLiteral("Tickerly"));

    platform::QtDialogService dialogs;
    platform::QtLauncher launcher(dialogs, "Tickerly");
    platform::QtClipboard clipboard;
    platform::QtTimeSource clock;
    QtSoundPlayer sounds;
    platform::NoDdeServers dde;
    platform::QtEventPump pump;
    Services services{dialogs, launcher, clipboard, clock, sounds, dde, pump};

    ProgramContext context;
    context.programFolder = platform::programFolder("tickerly").string();
    TickerlyIni ini(context);
    const StartUpResult startUp = Main(context, ini);

    if (startUp.playSplash) {
        Splash splash(services, context.programFolder);
        // Closing the start-up window ends the program before it has any work to lose.
        if (splash.Form_Load() == SplashEnd::Closed)
            return 0;
    }

    txtNetscape window(context, ini, services, startUp.helpFile);
    dialogs.setParent(&window);
    window.show();
    return application.exec();
}
