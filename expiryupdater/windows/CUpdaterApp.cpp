/*
 * Starts the program's main dialog with the shared services, the home folder and the help file
 * path, and runs it modally.
 */
#include "expiryupdater/windows/CUpdaterApp.h"

#include "expiryupdater/windows/CUpdaterDlg.h"
#include "platform/ui/ProgramFolder.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/QtText.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace expiryupdater {

std::string CUpdaterApp::helpFile()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // completeBaseName drops only the last suffix: a program at /opt/x/tool.bin gives
    // /opt/x/tool.HLP.
    return platform::fromQString(program.absolutePath() + QStringLiteral("/") + program.completeBaseName()
                                 + QStringLiteral(".HLP"));
}

bool CUpdaterApp::InitInstance()
{
    CUpdaterDlg dialog({m_services.dialogs, m_services.cursor, m_services.launcher, m_services.registry,
                        m_services.time, platform::homeFolder().string(), helpFile()});
    // The dialog service gets the dialog as parent only while it runs, and is cleared before the
    // dialog is destroyed at the end of this function, so it never keeps a dead window.
    m_services.dialogs.setParent(&dialog);
    dialog.exec();
    m_services.dialogs.setParent(nullptr);
    return false;
}

} // namespace expiryupdater
