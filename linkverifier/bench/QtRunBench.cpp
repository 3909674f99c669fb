// A whole verification run of the real program (not a test): a generated page of 1,000 links
// served by nginx on 127.0.0.1 (every 10th page missing, every 25th other one a small "This page
// has moved." notice, the rest pages of about 700 bytes), typed into the location box, Enter
// pressed, the page fetched and shown, Check Links pressed, until the result page is shown. The
// program runs as a child process (offscreen, in a folder of its own) that reports its wall and
// CPU time from Enter to the result page and its peak resident size; the same page is then
// checked by the npm link checker linkinator 6 (its own command, and through npx) and by Debian's
// linkchecker, for the comparison.
// The counts are checked: 880 valid links, 100 missing (30002) and 20 moved (30018) of 1,000.
// CheckLinksScaling runs the program alone on 10,000 and 100,000 links, to show that time and
// peak memory grow in step with the number of links.
//
// CheckPageList runs the page list the same way: 100 pages of 10 links each into that site, named
// in the program's page list, opened as at start-up, all added to be checked, Check Page List
// pressed, until the run is over; linkchecker checks the same 100 pages one level deep.
//
//   linkverifier_run_bench --benchmark_filter=CheckLinks/        1,000 links and the comparison, 5 runs
//   linkverifier_run_bench --benchmark_filter=CheckLinksScaling  10,000 and 100,000 links
//   linkverifier_run_bench --benchmark_filter=CheckPageList      100 pages of 10 links, 3 runs
//
// nginx must be installed; the other checkers are left out when they cannot run.

#include "linkverifier/logic/PageListFile.h"
#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/THTMLResult.h"
#include "linkverifier/windows/QtServices.h"
#include "linkverifier/windows/SitepatrolProgram.h"
#include "linkverifier/windows/TfrmSitepatrol.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/QtAccessibleButtons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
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
constexpr const char* kPageListChild = "--child-check-page-list";
constexpr int kListPages = 100;
constexpr int kLinksPerListPage = 10;
// A wait for the page blocks in the event loop at most this long before it looks again.
constexpr int kWaitSliceMs = 250;
// Longer than any fetch of the generated page takes; a page not ready by then is reported.
constexpr double kPageWaitSeconds = 300;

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

// What one run of the program reports on its one line of output.
struct ChildReport {
    double wall = 0;
    double cpu = 0;
    long peakKb = 0;
    int checked = 0;       // links the run took
    int valid = 0;         // ValidLinksCount
    int missing = 0;       // failure records of code 30002
    int moved = 0;         // failure records of code 30018
    int failed = 0;        // failure records of any code
    int movedCounted = 0;  // MovedLinksCount
    int shown = 0;         // the browser pane shows the result page (or the notice of its file)
};

// Runs `work` in the program started as main() starts it, once its message loop is going, and
// ends the program after it.
int runProgram(int argc, char** argv,
               const std::function<void(linkverifier::SitepatrolProgram&, linkverifier::QtServices&)>& work)
{
    QApplication application(argc, argv);
    platform::installButtonAccessibility();
    QApplication::setApplicationName(QStringLiteral("Sitepatrol"));
    QApplication::setQuitOnLastWindowClosed(false);
    linkverifier::QtServices qt;
    int result = 0;
    {
        linkverifier::SitepatrolProgram program(qt.services(), std::getenv("KIT_HOME"), {});
        qt.setMainWindow(&program.frmSitepatrol());
        program.showMainWindow();
        QTimer::singleShot(0, &program.frmSitepatrol(), [&] {
            work(program, qt);
            QCoreApplication::quit();
        });
        result = QApplication::exec();
        program.end();
        qt.setMainWindow(nullptr);
    }
    return result;
}

// The child: the location typed, Enter, the page, Check Links until the result page is drawn in
// the browser pane; then its report on stdout.
int runChild(int argc, char** argv, const std::string& location)
{
    return runProgram(argc, argv, [&](linkverifier::SitepatrolProgram& program, linkverifier::QtServices& qt) {
        linkverifier::TfrmSitepatrol& main = program.frmSitepatrol();
        platform::EventPump& pump = qt.services().pump;
        main.edURL->setText(QString::fromStdString(location));
        const double wallStart = clockSeconds(CLOCK_MONOTONIC);
        const double cpuStart = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(main.edURL, &enter);
        while (main.lblStatus->text() != QStringLiteral("Done Preparing HTML Document")
               && !main.lblStatus->text().startsWith(QStringLiteral("ERROR"))
               && clockSeconds(CLOCK_MONOTONIC) - wallStart < kPageWaitSeconds)
            pump.waitForEvents(kWaitSliceMs);
        if (main.lblStatus->text() != QStringLiteral("Done Preparing HTML Document")) {
            std::printf("no page: %s\n", main.lblStatus->text().toStdString().c_str());
            std::fflush(stdout);
            return;
        }
        // The run returns once the result page is in the pane; drawing it ends the timing.
        main.btnCheckLinks->click();
        main.htmlView->viewport()->repaint();
        ChildReport report;
        report.wall = clockSeconds(CLOCK_MONOTONIC) - wallStart;
        report.cpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        report.peakKb = usage.ru_maxrss;
        const linkverifier::SitepatrolState& state = program.state();
        for (const auto& line : state.HTMLResult->FailedLines) {
            report.failed += line.rfind("<BR><DT><A HREF=", 0) == 0;
            report.missing += line == "<DD><H5>Could not find this file.</H5>";
            report.moved += line == "<DD><H5>Document May Have Moved To A New Location.</H5>";
        }
        report.checked = state.LinksCheckedCount;
        report.valid = state.ValidLinksCount;
        report.movedCounted = state.MovedLinksCount;
        const QString shown = main.htmlView->toPlainText();
        report.shown = shown.contains(QStringLiteral("Result of links checked by Sitepatrol"))
            || shown.contains(QStringLiteral("Your file has been saved as"));
        std::printf("report %f %f %ld %d %d %d %d %d %d %d\n", report.wall, report.cpu, report.peakKb, report.checked,
                    report.valid, report.missing, report.moved, report.failed, report.movedCounted, report.shown);
        std::fflush(stdout);
    });
}

// The page-list child: the page list of the program's folder opened as at start-up, all its
// pages added to be checked, Check Page List until the run is over; then one line "pagelist
// wall cpu peakKB entries entriesWithErrors" on stdout.
int runPageListChild(int argc, char** argv)
{
    return runProgram(argc, argv, [](linkverifier::SitepatrolProgram& program, linkverifier::QtServices&) {
        linkverifier::TfrmSitepatrol& main = program.frmSitepatrol();
        main.LoadPageListAtStartUp();
        main.popPageAddAllClick();
        const double wallStart = clockSeconds(CLOCK_MONOTONIC);
        const double cpuStart = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
        main.btnCheckPageList->click();
        const double wall = clockSeconds(CLOCK_MONOTONIC) - wallStart;
        const double cpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        int withErrors = 0;
        for (int row = 0; row < main.lstURLList->count(); ++row)
            withErrors += main.lstURLList->item(row)->text().contains(QStringLiteral(" has ERRORS "));
        std::printf("pagelist %f %f %ld %d %d\n", wall, cpu, usage.ru_maxrss, main.lstURLList->count(), withErrors);
        std::fflush(stdout);
    });
}

// The report line among the program's output (Qt's own warnings come with it).
bool parseReport(const std::string& output, ChildReport& report)
{
    const auto at = output.find("report ");
    if (at == std::string::npos)
        return false;
    return std::sscanf(output.c_str() + at, "report %lf %lf %ld %d %d %d %d %d %d %d", &report.wall, &report.cpu, &report.peakKb,
                       &report.checked, &report.valid, &report.missing, &report.moved, &report.failed,
                       &report.movedCounted, &report.shown)
        == 10;
}

std::string pageName(int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "p%06d.htm", number);
    return name;
}

void writeFile(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// What a correct check of the site finds.
struct Expected {
    int links = 0;
    int valid = 0;
    int missing = 0;
    int moved = 0;
};

// The site: "index.htm" with `links` links, and the pages that exist: every 10th is missing,
// every 25th of the others a small notice that the page has moved, the rest pages of ~700 bytes.
Expected writeSite(const std::filesystem::path& folder, int links)
{
    std::filesystem::create_directories(folder);
    Expected expected;
    expected.links = links;
    std::string index = "<HTML><HEAD><TITLE>Links</TITLE></HEAD><BODY>\n<H1>Links</H1>\n<UL>\n";
    for (int i = 0; i < links; ++i) {
        index += "<LI><A HREF=\"" + pageName(i) + "\">Page " + std::to_string(i) + "</A></LI>\n";
        if (i % 10 == 0) {
            ++expected.missing;
            continue;
        }
        if (i % 25 == 0) {
            ++expected.moved;
            writeFile(folder / pageName(i), "<HTML><HEAD><TITLE>Gone</TITLE></HEAD><BODY>\n<P>This page has moved.</P>\n"
                                            "<P><A HREF=\"index.htm\">Back</A></P>\n</BODY></HTML>\n");
            continue;
        }
        ++expected.valid;
        std::string page = "<HTML><HEAD><TITLE>Page " + std::to_string(i) + "</TITLE></HEAD><BODY>\n<H1>Page "
            + std::to_string(i) + "</H1>\n";
        for (int paragraph = 0; paragraph < 4; ++paragraph)
            page += "<P>Lorem ipsum dolor sit amet, <B>consectetur</B> adipiscing elit, sed do <I>eiusmod</I> tempor.</P>\n";
        page += "<UL><LI><A HREF=\"index.htm\">Index</A></LI><LI><A HREF=\"" + pageName((i + 1) % links)
            + "\">Next</A></LI></UL>\n<HR><ADDRESS>Generated for the benchmark.</ADDRESS>\n</BODY></HTML>\n";
        writeFile(folder / pageName(i), page);
    }
    writeFile(folder / "index.htm", index + "</UL>\n</BODY></HTML>\n");
    return expected;
}

std::string listPageName(int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "l%03d.htm", number);
    return name;
}

// The pages of the page list in `site`, each with ten links of its own into the site of
// writeSite, and the page list in `home` naming them; the pages' locations.
std::vector<std::string> writeListPages(const std::filesystem::path& site, const std::filesystem::path& home,
                                        const std::string& root)
{
    linkverifier::StringList pages;
    for (int i = 0; i < kListPages; ++i) {
        std::string page = "<HTML><HEAD><TITLE>List page " + std::to_string(i) + "</TITLE></HEAD><BODY>\n<H1>Ten links</H1>\n";
        for (int link = 0; link < kLinksPerListPage; ++link)
            page += "<P><A HREF=\"" + pageName(i * kLinksPerListPage + link) + "\">Page</A> and some text around it.</P>\n";
        writeFile(site / listPageName(i), page + "</BODY></HTML>\n");
        pages.push_back(root + listPageName(i));
    }
    linkverifier::writePageList(home / linkverifier::kPageListFileName, "http://www.farrowgate.example/sitepatrol/",
                                pages);
    return pages;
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

// Starts `arguments` (an argument list, no shell) with `environment` added; its output and its
// errors to one pipe, or to /dev/null.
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
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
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
                      // linkchecker holds itself to 10 requests a second unless the server names it.
                      + "  server { listen 127.0.0.1:" + std::to_string(port) + "; root " + prefix + "/site;\n"
                      + "    add_header LinkChecker bench always; }\n}\n");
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

// A folder with the generated site served by nginx, removed again at the end.
class ServedSite {
public:
    explicit ServedSite(int links)
        : m_folder(std::filesystem::temp_directory_path() / ("run-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_folder / "home");
        expected = writeSite(m_folder / "site", links);
        m_port = freePort();
        m_nginx = std::make_unique<Nginx>(m_folder, m_port);
    }
    ~ServedSite()
    {
        m_nginx.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    bool running() const { return m_nginx->running() && accepts(m_port); }
    std::string root() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
    std::string location() const { return root() + "index.htm"; }
    const std::filesystem::path& folder() const { return m_folder; }

    Expected expected;

private:
    std::filesystem::path m_folder;
    std::uint16_t m_port = 0;
    std::unique_ptr<Nginx> m_nginx;
};

// One run of the program on the site; false (and the benchmark skipped with the reason) when it
// did not report or found other counts than the site holds.
bool runOurs(benchmark::State& run, const ServedSite& site, ChildReport& report)
{
    const Measured ours = measure({selfPath(), kChild, site.location()},
                                  {"QT_QPA_PLATFORM=offscreen", "KIT_HOME=" + (site.folder() / "home").string()});
    if (!parseReport(ours.output, report)) {
        const auto noPage = ours.output.find("no page: ");
        const std::string reason = noPage == std::string::npos
            ? std::string("the program did not report")
            : ours.output.substr(noPage, ours.output.find('\n', noPage) - noPage);
        std::fprintf(stderr, "%s\n", reason.c_str());
        run.SkipWithError(reason.c_str());
        return false;
    }
    const Expected& want = site.expected;
    if (report.checked != want.links || report.valid != want.valid || report.missing != want.missing
        || report.moved != want.moved || report.failed != want.missing + want.moved
        || report.movedCounted != want.moved || !report.shown) {
        char text[320];
        std::snprintf(text, sizeof text,
                      "wrong counts: %d links checked, %d valid, %d missing, %d moved, %d failed, %d counted moved, "
                      "result page %s; expected %d, %d, %d, %d, %d, %d, shown",
                      report.checked, report.valid, report.missing, report.moved, report.failed, report.movedCounted,
                      report.shown ? "shown" : "not shown", want.links, want.valid, want.missing, want.moved,
                      want.missing + want.moved, want.moved);
        std::fprintf(stderr, "%s\n", text);
        run.SkipWithError(text);
        return false;
    }
    run.SetIterationTime(report.wall);
    run.counters["wall_s"] = report.wall;
    run.counters["cpu_s"] = report.cpu;
    run.counters["peak_MB"] = static_cast<double>(report.peakKb) / 1024.0;
    run.counters["valid"] = report.valid;
    run.counters["missing"] = report.missing;
    run.counters["moved"] = report.moved;
    return true;
}

// The first number after `before` in `text`, or -1.
double numberAfter(const std::string& text, const std::string& before)
{
    const auto at = text.find(before);
    return at == std::string::npos ? -1 : std::atof(text.c_str() + at + before.size());
}

// The first number before `after` in `text`, or -1.
double numberBefore(const std::string& text, const std::string& after)
{
    const auto at = text.find(after);
    if (at == std::string::npos)
        return -1;
    auto begin = at;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(text[begin - 1])))
        --begin;
    return begin == at ? -1 : std::atof(text.c_str() + begin);
}

// linkchecker's settings, without its limit of 10 requests a second; the file's name.
std::string writeLinkcheckerSettings(const ServedSite& site)
{
    const std::string file = (site.folder() / "linkcheckerrc").string();
    writeFile(file, "[checking]\nmaxrequestspersecond=1000\n");
    return file;
}

void countersOf(benchmark::State& run, const std::string& name, const Measured& measured)
{
    run.counters[name + "_wall_s"] = measured.wall;
    run.counters[name + "_cpu_s"] = measured.cpu;
    run.counters[name + "_peak_MB"] = measured.peakMb;
}

void CheckLinks(benchmark::State& run)
{
    const ServedSite site(1000);
    if (!site.running()) {
        run.SkipWithError("nginx did not start");
        return;
    }
    const std::string location = site.location();
    const std::string linkcheckerrc = writeLinkcheckerSettings(site);
    for (auto _ : run) {
        ChildReport ours;
        if (!runOurs(run, site, ours))
            break;

        // npx looks the package up before every start, which costs more than the check itself:
        // the checker's own command is found once through npx (which fetches the package the
        // first time) and timed directly; the whole npx command is timed as well.
        const std::vector<std::string> arguments = {location, "--concurrency", "100"};
        std::vector<std::string> viaNpx = {"npx", "--yes", "linkinator@6"};
        viaNpx.insert(viaNpx.end(), arguments.begin(), arguments.end());
        std::string command = measure({"npx", "--yes", "--package=linkinator@6", "--", "which", "linkinator"}).output;
        command = command.substr(0, command.find('\n'));
        if (!command.empty()) {
            std::vector<std::string> direct = {command};
            direct.insert(direct.end(), arguments.begin(), arguments.end());
            const Measured other = measure(direct);
            countersOf(run, "linkinator", other);
            run.counters["linkinator_links"] = numberAfter(other.output, "Scanned ");
            run.counters["linkinator_broken"] = numberAfter(other.output, "Detected ");
        }
        countersOf(run, "npx_linkinator", measure(viaNpx));

        // linkchecker runs as nobody when started by root, so its files are readable by all.
        const Measured debian = measure({"linkchecker", "-f", linkcheckerrc, "--no-status", "--no-warnings", "-r", "1",
                                         "-o", "text", location});
        countersOf(run, "linkchecker", debian);
        run.counters["linkchecker_links"] = numberBefore(debian.output, " links in ");
        run.counters["linkchecker_errors"] = numberBefore(debian.output, " errors found");
    }
}
// Five runs, each of our program and the two others; the median is the figure to compare.
BENCHMARK(CheckLinks)->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The program alone on ten and a hundred thousand links: time and peak memory per link.
void CheckLinksScaling(benchmark::State& run)
{
    const ServedSite site(static_cast<int>(run.range(0)));
    if (!site.running()) {
        run.SkipWithError("nginx did not start");
        return;
    }
    for (auto _ : run) {
        ChildReport ours;
        if (!runOurs(run, site, ours))
            break;
        run.counters["wall_ms_per_link"] = ours.wall * 1000.0 / static_cast<double>(run.range(0));
        run.counters["cpu_ms_per_link"] = ours.cpu * 1000.0 / static_cast<double>(run.range(0));
    }
}
BENCHMARK(CheckLinksScaling)->Arg(10000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void CheckPageList(benchmark::State& run)
{
    const ServedSite site(kListPages * kLinksPerListPage);
    if (!site.running()) {
        run.SkipWithError("nginx did not start");
        return;
    }
    const std::vector<std::string> pages = writeListPages(site.folder() / "site", site.folder() / "home", site.root());
    std::vector<std::string> linkchecker = {"linkchecker", "-f", writeLinkcheckerSettings(site), "--no-status",
                                            "--no-warnings", "-r", "1", "-o", "text"};
    linkchecker.insert(linkchecker.end(), pages.begin(), pages.end());
    for (auto _ : run) {
        const Measured ours = measure({selfPath(), kPageListChild},
                                      {"QT_QPA_PLATFORM=offscreen", "KIT_HOME=" + (site.folder() / "home").string()});
        double wall = 0, cpu = 0;
        long peakKb = 0;
        int entries = 0, withErrors = 0;
        const auto at = ours.output.find("pagelist ");
        if (at == std::string::npos
            || std::sscanf(ours.output.c_str() + at, "pagelist %lf %lf %ld %d %d", &wall, &cpu, &peakKb, &entries,
                           &withErrors)
                != 5) {
            run.SkipWithError("the program did not report");
            break;
        }
        // Every page has a missing link among its ten; PageInfo.htm comes first.
        if (entries != kListPages + 1 || withErrors != kListPages) {
            const std::string text =
                "wrong entries: " + std::to_string(entries) + ", " + std::to_string(withErrors) + " with errors";
            run.SkipWithError(text.c_str());
            break;
        }
        run.SetIterationTime(wall);
        run.counters["wall_s"] = wall;
        run.counters["cpu_s"] = cpu;
        run.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
        const Measured debian = measure(linkchecker);
        countersOf(run, "linkchecker", debian);
        run.counters["linkchecker_links"] = numberBefore(debian.output, " links in ");
        run.counters["linkchecker_errors"] = numberBefore(debian.output, " errors found");
    }
}
BENCHMARK(CheckPageList)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kChild) == 0)
        return runChild(argc, argv, argv[2]);
    if (argc == 2 && std::strcmp(argv[1], kPageListChild) == 0)
        return runPageListChild(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
