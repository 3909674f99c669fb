// How long Sitepatrol takes from its start to the first paint of its main window, beside a bare
// Qt program that shows one empty main window, and beside one whose window has a menu and a line
// of text (the first text a program draws loads the system's fonts). Each round starts the
// program anew as a child process (offscreen, in a folder of its own) and reads the moment of its
// first paint.

#include "linkverifier/windows/QtServices.h"
#include "linkverifier/windows/SitepatrolProgram.h"
#include "linkverifier/windows/TfrmSitepatrol.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kBare = "--child-bare";
constexpr const char* kBareWithText = "--child-bare-with-text";
constexpr const char* kSitepatrol = "--child-sitepatrol";

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Tells the parent when the watched window first paints, then ends the loop.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            std::printf("%lld\n", monotonicNanoseconds());
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

enum class Child { Bare, BareWithText, Sitepatrol };

int runChild(int argc, char** argv, Child child)
{
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    if (child != Child::Sitepatrol) {
        QMainWindow window;
        if (child == Child::BareWithText) {
            window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
            window.setCentralWidget(new QLabel(QStringLiteral("Sitepatrol V1.0"), &window));
        }
        window.resize(792, 560);
        window.installEventFilter(&firstPaint);
        window.show();
        return QApplication::exec();
    }
    QApplication::setApplicationName(QStringLiteral("Sitepatrol"));
    QApplication::setQuitOnLastWindowClosed(false);
    linkverifier::QtServices qt;
    linkverifier::SitepatrolProgram program(qt.services(), std::getenv("KIT_HOME"), {});
    qt.setMainWindow(&program.frmSitepatrol());
    program.frmSitepatrol().installEventFilter(&firstPaint);
    program.showMainWindow();
    const int result = QApplication::exec();
    program.end();
    qt.setMainWindow(nullptr);
    return result;
}

// Starts this program as a child in `mode` and gives the seconds from its start to its first paint.
double startToFirstPaint(const char* mode)
{
    int output[2];
    if (pipe(output) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    char self[] = "/proc/self/exe";
    std::string argument = mode;
    char* arguments[] = {self, argument.data(), nullptr};
    pid_t child = 0;
    const long long started = monotonicNanoseconds();
    const int spawned = posix_spawn(&child, self, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string text;
    char buffer[64];
    ssize_t count = 0;
    while (spawned == 0 && (count = read(output[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(count));
    close(output[0]);
    int status = 0;
    if (spawned == 0)
        waitpid(child, &status, 0);
    if (spawned != 0 || text.empty())
        return -1;
    return static_cast<double>(std::atoll(text.c_str()) - started) / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The three programs start in turn in every round, so that a busy machine slows them alike; the
// counters give each one's median and Sitepatrol's against the bare window.
void StartToFirstPaint(benchmark::State& bench)
{
    std::vector<double> bare;
    std::vector<double> withText;
    std::vector<double> sitepatrol;
    for (auto _ : bench) {
        const double rounds[] = {startToFirstPaint(kBare), startToFirstPaint(kBareWithText),
                                 startToFirstPaint(kSitepatrol)};
        if (rounds[0] < 0 || rounds[1] < 0 || rounds[2] < 0) {
            bench.SkipWithError("a child program did not paint");
            break;
        }
        bare.push_back(rounds[0]);
        withText.push_back(rounds[1]);
        sitepatrol.push_back(rounds[2]);
        bench.SetIterationTime(rounds[2]);
    }
    bench.counters["bare_ms"] = median(bare) * 1000;
    bench.counters["with_text_ms"] = median(withText) * 1000;
    bench.counters["sitepatrol_ms"] = median(sitepatrol) * 1000;
    bench.counters["against_bare"] = median(bare) > 0 ? median(sitepatrol) / median(bare) : 0;
    bench.counters["against_text"] = median(withText) > 0 ? median(sitepatrol) / median(withText) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kBare) == 0)
        return runChild(argc, argv, Child::Bare);
    if (argc > 1 && std::strcmp(argv[1], kBareWithText) == 0)
        return runChild(argc, argv, Child::BareWithText);
    if (argc > 1 && std::strcmp(argv[1], kSitepatrol) == 0)
        return runChild(argc, argv, Child::Sitepatrol);

    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("sitepatrol-startup-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(home);
    setenv("KIT_HOME", home.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    benchmark::RegisterBenchmark("StartToFirstPaint", StartToFirstPaint)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(25);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code error;
    std::filesystem::remove_all(home, error);
    return 0;
}
