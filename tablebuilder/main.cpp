// Cellforge: builds HTML tables in a grid and writes them into pages.

#include "tablebuilder/windows/TBrowserSelect.h"
#include "tablebuilder/windows/TFileSetup.h"
#include "tablebuilder/windows/TMainForm.h"
#include "tablebuilder/windows/TTableFindDlg.h"

#include "platform/ui/ProgramFolder.h"
#include "platform/ui/QtAccessibleButtons.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/QtLauncher.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    platform::installButtonAccessibility();
    QApplication::setApplicationName("Cellforge");

    platform::QtDialogService dialogs;
    tablebuilder::QtTableChooser chooser;
    platform::QtLauncher launcher(dialogs, "Cellforge");
    tablebuilder::QtBrowserChooser browserChooser(dialogs);
    tablebuilder::QtFileSetupChooser fileSetupChooser;
    tablebuilder::TMainForm mainForm(dialogs, chooser, launcher, browserChooser, fileSetupChooser,
                                     platform::programFolder("cellforge"));
    dialogs.setParent(&mainForm);
    chooser.setParent(&mainForm);
    browserChooser.setParent(&mainForm);
    fileSetupChooser.setParent(&mainForm);
    mainForm.showMaximized();
    return application.exec();
}
