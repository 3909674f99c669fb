// Cellforge: builds HTML tables in a grid and writes them into pages.

#include "tablebuilder/windows/Services.h"
#include "tablebuilder/windows/TBrowserSelect.h"
#include "tablebuilder/windows/TFileSetup.h"
#include "tablebuilder/windows/TMainForm.h"
#include "tablebuilder/windows/TTableFindDlg.h"

#include "platform/profile/RegistryStore.h"
#include "platform/spreadsheet/CalcSpreadsheet.h"
#include "platform/ui/ProgramFolder.h"
#include "platform/ui/QtAccessibleButtons.h"
#include "platform/ui/QtCursorService.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/QtEventPump.h"
#include "platform/ui/QtLauncher.h"
#include "platform/ui/QtTimeSource.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // QApplication has to exist before any Qt service, widget or dialog below is built.
    QApplication application(argc, argv);
    platform::installButtonAccessibility();
    QApplication::setApplicationName("Cellforge");

    // The services are declared before the main form, so by C++ rules they are destroyed after it.
    platform::QtDialogService dialogs;
    platform::QtLauncher launcher(dialogs, "Cellforge");
    platform::QtTimeSource clock;
    platform::QtCursorService cursor;
    platform::QtEventPump pump;
    platform::RegistryStore registry;
    tablebuilder::QtTableChooser chooser;
    tablebuilder::QtBrowserChooser browserChooser(dialogs);
    tablebuilder::QtFileSetupChooser fileSetupChooser;
    // The spreadsheet is built from the launcher, clock and pump, which is why those are declared
    // above it.
    platform::CalcSpreadsheet spreadsheet(launcher, clock, pump);
    // The last member is the program folder's path as a string, found under the name "cellforge".
    tablebuilder::Services services{dialogs,
                                    launcher,
                                    clock,
                                    cursor,
                                    pump,
                                    registry,
                                    chooser,
                                    browserChooser,
                                    fileSetupChooser,
                                    spreadsheet,
                                    tablebuilder::execModally,
                                    platform::programFolder("cellforge").string()};

    tablebuilder::TMainForm mainForm(services);
    // When start-up fails, main returns 1 before any window is shown or the event loop runs.
    if (!mainForm.startedUp())
        return 1;
    // The dialog service and the choosers get the main form as parent only here, because it did
    // not exist when they were built.
    dialogs.setParent(&mainForm);
    chooser.setParent(&mainForm);
    browserChooser.setParent(&mainForm);
    fileSetupChooser.setParent(&mainForm);
    mainForm.showMaximized();
    // main's exit code is the value that the Qt event loop returns.
    return application.exec();
}
