// Pigmentry, the colour scheme editor: creates the services and the window.

#include "colourpickers/pigmentry/windows/Colors.h"
#include "colourpickers/pigmentry/windows/QtForms.h"
#include "platform/ui/ProgramFolder.h"
#include "platform/ui/QtAccessibleButtons.h"
#include "platform/ui/QtClipboard.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/QtLauncher.h"
#include "platform/ui/QtTimeSource.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The application object is made first, before any Qt service or the window.
    QApplication application(argc, argv);
    platform::installButtonAccessibility();
    application.setApplicationName("Pigmentry");

    platform::QtDialogService dialogs;
    platform::QtClipboard clipboard;
    platform::QtLauncher launcher(dialogs, pigmentry::kAppTitle);
    platform::QtTimeSource time;
    pigmentry::QtForms forms;
    const std::filesystem::path folder = platform::programFolder("pigmentry");

    // The same program folder serves as both the scheme folder and the work folder. The services
    // are declared before the window, so they are destroyed after it.
    pigmentry::Colors window({dialogs, clipboard, launcher, forms, time}, folder, folder);
    // The dialog and form services get the window as their parent only now, once it exists.
    dialogs.setParent(&window);
    forms.setParent(&window);
    window.show();
    // Runs the event loop until the application quits and returns its exit code.
    return application.exec();
}
