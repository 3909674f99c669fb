// Sitepatrol: verifies the links of web pages.

#include "linkverifier/windows/QtServices.h"
#include "linkverifier/windows/SitepatrolProgram.h"
#include "linkverifier/windows/TfrmSitepatrol.h"

#include "platform/ui/ProgramFolder.h"
#include "platform/ui/QtAccessibleButtons.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    platform::installButtonAccessibility();
    QApplication::setApplicationName(QStringLiteral("Sitepatrol"));
    // The main window's close ends the program, even while the splash is still up.
    QApplication::setQuitOnLastWindowClosed(false);

    linkverifier::QtServices qt;
    int result = 0;
    {
        linkverifier::SitepatrolProgram program(qt.services(), platform::programFolder("sitepatrol"),
                                                linkverifier::QtServices::parameters());
        qt.setMainWindow(&program.frmSitepatrol());
        program.showMainWindow();
        result = QApplication::exec();
        program.end();
        qt.setMainWindow(nullptr);
    }
    return result;
}
