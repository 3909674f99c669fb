// Cellforge: builds HTML tables in a grid and writes them into pages.

#include "tablebuilder/windows/TMainForm.h"
#include "tablebuilder/windows/TTableFindDlg.h"

#include "platform/ui/QtDialogService.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Cellforge");

    platform::QtDialogService dialogs;
    tablebuilder::QtTableChooser chooser;
    tablebuilder::TMainForm mainForm(dialogs, chooser);
    dialogs.setParent(&mainForm);
    chooser.setParent(&mainForm);
    mainForm.showMaximized();
    return application.exec();
}
