// Zemba, the expiry updater: rewrites a folder of HTML pages by their dated comment markers.

#include "expiryupdater/logic/UpdaterSession.h"
#include "expiryupdater/windows/CUpdaterApp.h"
#include "platform/profile/RegistryStore.h"
#include "platform/ui/QtAccessibleButtons.h"
#include "platform/ui/QtCursorService.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/QtLauncher.h"
#include "platform/ui/QtTimeSource.h"

#include <QApplication>

// Builds the Qt-backed platform services and starts the app with them. main returns 0 whatever
// InitInstance does.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    platform::installButtonAccessibility();
    QApplication::setApplicationName(QStringLiteral("Zemba Plus"));

    // The services are declared before theApp, so they outlive it. The launcher is given the
    // dialog service and the session's caption.
    platform::QtDialogService dialogs;
    platform::QtCursorService cursor;
    platform::QtLauncher launcher(dialogs, expiryupdater::UpdaterSession::kCaption);
    platform::QtTimeSource time;
    platform::RegistryStore registry;

    // The services are listed in the order of UpdaterServices' fields, with the time source last.
    expiryupdater::CUpdaterApp theApp({dialogs, cursor, launcher, registry, time});
    theApp.InitInstance();
    return 0;
}
