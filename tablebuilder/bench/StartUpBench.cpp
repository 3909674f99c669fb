// The time from the start of main to the first paint of the main window: Cellforge's, with its
// start-up reading the registry and the settings file, beside a bare QMainWindow. Run one program
// per process (the first window of a process pays for the font and style set-up):
//   tablebuilder_startup_bench cellforge | bare
// It prints the milliseconds and ends. KIT_HOME should point at a scratch folder.

#include "tablebuilder/windows/Services.h"
#include "tablebuilder/windows/TBrowserSelect.h"
#include "tablebuilder/windows/TFileSetup.h"
#include "tablebuilder/windows/TMainForm.h"
#include "tablebuilder/windows/TTableFindDlg.h"

#include "platform/profile/RegistryStore.h"
#include "platform/spreadsheet/CalcSpreadsheet.h"
#include "platform/ui/ProgramFolder.h"
#include "platform/ui/QtCursorService.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/QtEventPump.h"
#include "platform/ui/QtLauncher.h"
#include "platform/ui/QtTimeSource.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Notes the first paint of anything in the watched window, then ends the event loop.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, const QElapsedTimer& clock)
        : m_window(window)
        , m_clock(clock)
    {
    }
    qint64 elapsed = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && elapsed < 0) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == m_window) {
                elapsed = m_clock.elapsed();
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
        return false;
    }

private:
    QWidget* m_window;
    const QElapsedTimer& m_clock;
};

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    const std::string which = argc > 1 ? argv[1] : "cellforge";
    QApplication application(argc, argv);

    platform::QtDialogService dialogs;
    platform::QtLauncher launcher(dialogs, "Cellforge");
    platform::QtTimeSource time;
    platform::QtCursorService cursor;
    platform::QtEventPump pump;
    platform::RegistryStore registry;
    tablebuilder::QtTableChooser chooser;
    tablebuilder::QtBrowserChooser browserChooser(dialogs);
    tablebuilder::QtFileSetupChooser fileSetupChooser;
    platform::CalcSpreadsheet spreadsheet(launcher, time, pump);
    std::unique_ptr<QMainWindow> window;
    if (which == "bare") {
        window = std::make_unique<QMainWindow>();
    } else {
        tablebuilder::Services services{dialogs,
                                        launcher,
                                        time,
                                        cursor,
                                        pump,
                                        registry,
                                        chooser,
                                        browserChooser,
                                        fileSetupChooser,
                                        spreadsheet,
                                        tablebuilder::execModally,
                                        platform::programFolder("cellforge").string()};
        window = std::make_unique<tablebuilder::TMainForm>(services);
    }
    FirstPaint paint(window.get(), clock);
    application.installEventFilter(&paint);
    window->showMaximized();
    QTimer::singleShot(20000, &application, &QCoreApplication::quit);
    application.exec();
    std::printf("%s: %lld ms to the first paint\n", which.c_str(), static_cast<long long>(paint.elapsed));
    return paint.elapsed < 0 ? 1 : 0;
}
