// Tintsmith: picks the five colours of a page's BODY tag.

#include "colourpickers/tintsmith/windows/Main.h"
#include "colourpickers/tintsmith/logic/BasicRandom.h"
#include "colourpickers/tintsmith/windows/SingleInstance.h"
#include "colourpickers/tintsmith/windows/frmMain.h"

#include "platform/ui/ProgramFolder.h"
#include "platform/ui/QtAccessibleButtons.h"
#include "platform/ui/QtClipboard.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/QtEventPump.h"
#include "platform/ui/QtLauncher.h"
#include "platform/ui/QtText.h"
#include "platform/ui/QtTimeSource.h"

#include <QApplication>
#include <QStringList>

namespace {

// Everything after the program's name, as one text: a scheme file name with blanks in it
// arrives whole even when the shell split it.
std::string commandLine(const QStringList& arguments)
{
    return platform::fromQString(arguments.mid(1).join(QLatin1Char(' ')));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    platform::installButtonAccessibility();
    QApplication::setApplicationName(QStringLiteral("tintsmith"));

    platform::QtDialogService dialogs;
    platform::QtClipboard clipboard;
    platform::QtLauncher launcher(dialogs, "Tintsmith");
    platform::QtTimeSource time;
    platform::QtEventPump pump;
    tintsmith::BasicRandom random;
    tintsmith::Services services{dialogs, clipboard, launcher, time, random};

    tintsmith::SingleInstance instance(platform::toQString(platform::programFolder("tintsmith").string()));
    std::unique_ptr<tintsmith::frmMain> window =
        tintsmith::Main(services, pump, instance, commandLine(QApplication::arguments()));
    if (!window)
        return 0;
    dialogs.setParent(window.get());
    return application.exec();
}
