// A whole verification run of the real program (not a test): a generated page of 1,000 links
// served by nginx on 127.0.0.1 (every 10th page missing, every 25th other one a small "This page
// has moved." notice, the rest pages of about 700 bytes), typed into the location box, Enter
// pressed, the page fetched and shown, Check Links pressed, until the result page is shown. The
// program runs as a child process (offscreen, in a folder of its own) that reports its wall and
// CPU time from Enter to the result page and its peak resident size; the same page is then
// checked by the npm link checker linkinator 6 and by Debian's linkchecker, for the comparison.
//
//   linkverifier_run_bench
//
// nginx must be installed; the other checkers are left out when they cannot run.

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/THTMLResult.h"
#include "linkverifier/windows/QtServices.h"
#include "linkverifier/windows/SitepatrolProgram.h"
#include "linkverifier/windows/TfrmSitepatrol.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kChild = "--child-check-links";
constexpr int kLinks = 1000;

double seconds(const timespec& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double clockSeconds(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return seconds(now);
}

// The child: the program started as main() starts it, the location typed, Enter, the page, Check
// Links; then one line "wall cpu peakKB valid missing moved" on stdout.
int runChild(int argc, char** argv, const std::string& location)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sitepatrol"));
    QApplication::setQuitOnLastWindowClosed(false);
    linkverifier::QtServices qt;
    int result = 0;
    {
        linkverifier::SitepatrolProgram program(qt.services(), std::getenv("KIT_HOME"), {});
        qt.setMainWindow(&program.frmSitepatrol());
        program.showMainWindow();
        linkverifier::TfrmSitepatrol& main = program.frmSitepatrol();
        QTimer::singleShot(0, &main, [&] {
            main.edURL->setText(QString::fromStdString(location));
            const double wallStart = clockSeconds(CLOCK_MONOTONIC);
            const double cpuStart = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QCoreApplication::sendEvent(main.edURL, &enter);
            while (main.lblStatus->text() != QStringLiteral("Done Preparing HTML Document")
                   && !main.lblStatus->text().startsWith(QStringLiteral("ERROR")))
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            main.btnCheckLinks->click();
            const double wall = clockSeconds(CLOCK_MONOTONIC) - wallStart;
            const double cpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
            rusage usage {};
            getrusage(RUSAGE_SELF, &usage);
            int missing = 0;
            int moved = 0;
            for (const auto& line : program.state().HTMLResult->FailedLines) {
                missing += line == "<DD><H5>Could not find this file.</H5>";
                moved += line == "<DD><H5>Document May Have Moved To A New Location.</H5>";
            }
            std::printf("%f %f %ld %d %d %d\n", wall, cpu, usage.ru_maxrss, program.state().ValidLinksCount, missing,
                        moved);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        result = QApplication::exec();
        program.end();
        qt.setMainWindow(nullptr);
    }
    return result;
}

std::string pageName(int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "p%04d.htm", number);
    return name;
}

void writeFile(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// The site: "index.htm" with the links, and the pages that exist.
void writeSite(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    std::string index = "<HTML><HEAD><TITLE>One thousand links</TITLE></HEAD><BODY>\n<H1>Links</H1>\n<UL>\n";
    for (int i = 0; i < kLinks; ++i) {
        index += "<LI><A HREF=\"" + pageName(i) + "\">Page " + std::to_string(i) + "</A></LI>\n";
        if (i % 10 == 0)
            continue;
        if (i % 25 == 0) {
            writeFile(folder / pageName(i), "<HTML><HEAD><TITLE>Gone</TITLE></HEAD><BODY>\n<P>This page has moved.</P>\n"
                                            "<P><A HREF=\"index.htm\">Back</A></P>\n</BODY></HTML>\n");
            continue;
        }
        std::string page = "<HTML><HEAD><TITLE>Page " + std::to_string(i) + "</TITLE></HEAD><BODY>\n<H1>Page "
            + std::to_string(i) + "</H1>\n";
        for (int paragraph = 0; paragraph < 4; ++paragraph)
            page += "<P>Lorem ipsum dolor sit amet, <B>consectetur</B> adipiscing elit, sed do <I>eiusmod</I> tempor.</P>\n";
        page += "<UL><LI><A HREF=\"index.htm\">Index</A></LI><LI><A HREF=\"" + pageName((i + 1) % kLinks)
            + "\">Next</A></LI></UL>\n<HR><ADDRESS>Generated for the benchmark.</ADDRESS>\n</BODY></HTML>\n";
        writeFile(folder / pageName(i), page);
    }
    writeFile(folder / "index.htm", index + "</UL>\n</BODY></HTML>\n");
}

std::uint16_t freePort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

bool accepts(std::uint16_t port)
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return connected;
}

struct Spawned {
    pid_t pid = 0;
    int output = -1;
};

// Starts `arguments` (an argument list, no shell) with `environment` added; its output to a pipe,
// or to /dev/null.
Spawned spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, bool keepOutput)
{
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> variables(environment);
    for (char** each = environ; *each; ++each)
        variables.emplace_back(*each);
    std::vector<char*> envp;
    for (auto& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (keepOutput && ::pipe(pipeEnds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Spawned spawned;
    if (posix_spawnp(&spawned.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        spawned.pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    if (pipeEnds[1] >= 0)
        ::close(pipeEnds[1]);
    spawned.output = pipeEnds[0];
    return spawned;
}

struct Measured {
    double wall = -1;
    double cpu = 0;
    double peakMb = 0;
    std::string output;
};

// Runs `arguments` to its end: its wall time, its CPU time and peak size (its own and those of
// the children it waited for), and what it wrote.
Measured measure(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {})
{
    Measured measured;
    const double start = clockSeconds(CLOCK_MONOTONIC);
    const Spawned child = spawn(arguments, environment, true);
    if (child.pid == 0)
        return measured;
    char buffer[4096];
    for (ssize_t count; child.output >= 0 && (count = ::read(child.output, buffer, sizeof buffer)) > 0;)
        measured.output.append(buffer, static_cast<std::size_t>(count));
    if (child.output >= 0)
        ::close(child.output);
    int status = 0;
    rusage usage {};
    ::wait4(child.pid, &status, 0, &usage);
    measured.wall = clockSeconds(CLOCK_MONOTONIC) - start;
    measured.cpu = seconds({usage.ru_utime.tv_sec, usage.ru_utime.tv_usec * 1000})
        + seconds({usage.ru_stime.tv_sec, usage.ru_stime.tv_usec * 1000});
    measured.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127)
        measured.wall = -1;
    return measured;
}

// nginx serving `site` on `port` for as long as it lives.
class Nginx {
public:
    Nginx(const std::filesystem::path& folder, std::uint16_t port)
    {
        const std::string prefix = folder.string();
        writeFile(folder / "nginx.conf",
                  "daemon off;\nmaster_process off;\nworker_processes 1;\nerror_log " + prefix + "/error.log;\npid "
                      + prefix + "/nginx.pid;\nevents { worker_connections 1024; }\nhttp {\n  access_log off;\n"
                      + "  client_body_temp_path " + prefix + "/body;\n  proxy_temp_path " + prefix + "/proxy;\n"
                      + "  fastcgi_temp_path " + prefix + "/fastcgi;\n  uwsgi_temp_path " + prefix + "/uwsgi;\n"
                      + "  scgi_temp_path " + prefix + "/scgi;\n  types { text/html htm html; }\n"
                      + "  server { listen 127.0.0.1:" + std::to_string(port) + "; root " + prefix + "/site; }\n}\n");
        m_pid = spawn({"nginx", "-p", prefix, "-c", prefix + "/nginx.conf"}, {}, false).pid;
        for (int round = 0; round < 200 && m_pid != 0 && !accepts(port); ++round)
            ::poll(nullptr, 0, 10);
    }
    ~Nginx()
    {
        if (m_pid == 0)
            return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
    bool running() const { return m_pid != 0; }

private:
    pid_t m_pid = 0;
};

std::string selfPath()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

void CheckLinks(benchmark::State& run)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("run-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "home");
    writeSite(folder / "site");
    const std::uint16_t port = freePort();
    Nginx nginx(folder, port);
    if (!nginx.running() || !accepts(port)) {
        run.SkipWithError("nginx did not start");
        return;
    }
    const std::string location = "http://127.0.0.1:" + std::to_string(port) + "/index.htm";
    for (auto _ : run) {
        const Measured ours = measure({selfPath(), kChild, location},
                                      {"QT_QPA_PLATFORM=offscreen", "KIT_HOME=" + (folder / "home").string()});
        double wall = 0, cpu = 0;
        long peakKb = 0;
        int valid = 0, missing = 0, moved = 0;
        if (std::sscanf(ours.output.c_str(), "%lf %lf %ld %d %d %d", &wall, &cpu, &peakKb, &valid, &missing, &moved) != 6) {
            run.SkipWithError("the program did not report");
            break;
        }
        run.SetIterationTime(wall);
        run.counters["wall_s"] = wall;
        run.counters["cpu_s"] = cpu;
        run.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
        run.counters["valid"] = valid;
        run.counters["missing"] = missing;
        run.counters["moved"] = moved;

        // The first run of npx may fetch the package; only the second is timed.
        const std::vector<std::string> linkinator = {"npx", "--yes", "linkinator@6", location, "--concurrency", "100"};
        measure(linkinator);
        const Measured other = measure(linkinator);
        run.counters["linkinator_wall_s"] = other.wall;
        run.counters["linkinator_cpu_s"] = other.cpu;
        run.counters["linkinator_peak_MB"] = other.peakMb;
        const Measured debian = measure({"linkchecker", "--no-status", "-r", "1", "-o", "none", location});
        run.counters["linkchecker_wall_s"] = debian.wall;
        run.counters["linkchecker_cpu_s"] = debian.cpu;
        run.counters["linkchecker_peak_MB"] = debian.peakMb;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(CheckLinks)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kChild) == 0)
        return runChild(argc, argv, argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
