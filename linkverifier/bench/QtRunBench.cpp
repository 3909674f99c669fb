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
// CheckLinksWindow runs the same in a real window: the program on its normal platform (xcb) on an
// Xvfb server of its own, worked by real key presses and clicks (xdotool): the splash clicked away,
// the location typed into the box, Enter, and a click on Check Links once "Done Preparing HTML
// Document" is drawn. It times from the Enter to the drawn page and from the click to the run
// over as its user meets it: the result page drawn and the program idle again, its CPU time no
// longer growing, since the pane goes on laying the page out and the window drawing what changed
// after the page is first shown (run_s; drawn_s is the time to the first drawing, settle_s the
// rest; run_per_linkinator compares run_s with linkinator's check). The few milliseconds between
// the drawn page and the click, the bench's own reaction, are left out and shown apart, and it
// times how long the list of links takes after the fetch. /0 has no accessibility
// bridge; /1 has one (dbus-launch, at-spi-bus-launcher, QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) with a
// listener registered for every object event, as a screen reader registers; /2 adds a client that
// reads the browser pane's whole text every 100 ms while the run goes on; /3 a client that follows
// the window as a screen reader does instead (it walks the controls to the Check Links button and
// the pane, then reads the pane's last 4,000 characters every 200 ms; atspi_listener.py beside this
// file); /4 Debian's screen reader orca on the same display and buses, with its speech off.
// linkinator runs on the same page in each round. CheckLinksWindowScaling runs the
// program alone in the window without the bridge on 1,000 and 10,000 links: time per link.
// user_run.py beside this file measures the same from outside, as a user would: the program
// itself under Xvfb worked by xdotool alone, timed by its CPU time, beside linkinator in
// alternating rounds.
//
// CheckPageList runs the page list the same way: 100 pages of 10 links each into that site, named
// in the program's page list, opened as at start-up, all added to be checked, Check Page List
// pressed, until the run is over; linkchecker checks the same 100 pages one level deep.
//
//   linkverifier_run_bench --benchmark_filter=CheckLinks/        1,000 links and the comparison, 5 runs
//   linkverifier_run_bench --benchmark_filter=CheckLinksScaling  10,000 and 100,000 links
//   linkverifier_run_bench --benchmark_filter=CheckLinksWindow/  the real window, five modes, 5 runs each
//   linkverifier_run_bench --benchmark_filter=CheckLinksWindowScaling
//   linkverifier_run_bench --benchmark_filter=CheckPageList      100 pages of 10 links, 3 runs
//
// setup_run_bench.sh beside this file installs what it needs (nginx, linkchecker, Xvfb, xdotool,
// the accessibility bus, python3-pyatspi and orca); the other checkers are left out when they cannot run.

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/pagelist/PageListFile.h"
#include "linkverifier/logic/values/THTMLResult.h"
#include "linkverifier/tests/support/Controls.h"
#include "linkverifier/windows/QtServices.h"
#include "linkverifier/windows/SitepatrolProgram.h"
#include "linkverifier/windows/TfrmSitepatrol.h"
#include "linkverifier/windows/TfrmSplash.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/QtAccessibleButtons.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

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

using linkverifier::testing::control;

constexpr const char* kChild = "--child-check-links";
constexpr const char* kWindowChild = "--child-check-links-window";
constexpr const char* kPageListChild = "--child-check-page-list";
constexpr int kListPages = 100;
constexpr int kLinksPerListPage = 10;
// A wait for the page blocks in the event loop at most as long as the program's own waits do.
using linkverifier::kWaitSliceMs;
// Longer than any fetch of the generated page takes; a page not ready by then is reported.
constexpr double kPageWaitSeconds = 300;

double seconds(const timespec& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double clockSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return seconds(now);
}

// What one run of the program reports on its one line of output.
struct ChildReport {
    double wall = 0;
    double cpu = 0;
    long peakKb = 0;
    int checked = 0;      // links the run took
    int valid = 0;        // ValidLinksCount
    int missing = 0;      // failure records of code 30002
    int moved = 0;        // failure records of code 30018
    int failed = 0;       // failure records of any code
    int movedCounted = 0; // MovedLinksCount
    int shown = 0;        // the browser pane shows the result page (or the notice of its file)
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

// The report line: the times given, the process's peak size, the counts of the run and whether
// the result page is in the browser pane.
void printReport(linkverifier::SitepatrolProgram& program, double wall, double cpu)
{
    linkverifier::TfrmSitepatrol& main = program.frmSitepatrol();
    ChildReport report;
    report.wall = wall;
    report.cpu = cpu;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    report.peakKb = usage.ru_maxrss;
    const linkverifier::SitepatrolState& state = program.state();
    for (const auto& line : state.HTMLResult->FailedLines) {
        report.failed += line.rfind("<BR><DT><A HREF=", 0) == 0;
        report.missing += line == "<DD><H5>Could not find this file.</H5>";
        report.moved += line == "<DD><H5>Document May Have Moved To A New Location.</H5>";
    }
    report.checked = state.Run->LinksCheckedCount;
    report.valid = state.Run->ValidLinksCount;
    report.movedCounted = state.Run->MovedLinksCount;
    const QString shown = control<platform::THTMLViewer>(main, "htmlView").toPlainText();
    report.shown = shown.contains(QStringLiteral("Result of links checked by Sitepatrol"))
        || shown.contains(QStringLiteral("Your file has been saved as"));
    std::printf("report %f %f %ld %d %d %d %d %d %d %d\n", report.wall, report.cpu, report.peakKb, report.checked,
                report.valid, report.missing, report.moved, report.failed, report.movedCounted, report.shown);
    std::fflush(stdout);
}

const QString kPageDone = QStringLiteral("Done Preparing HTML Document");

// The titles of the result page and of the notice that it was saved instead (each written on a
// line of its own between the title's tags).
bool isResultPage(const QString& title)
{
    const QString shown = title.simplified();
    return shown == QStringLiteral("Results from link checking") || shown == QStringLiteral("Result Information");
}

// The main window's controls that a run is driven and watched by, found once by their names.
struct RunControls {
    explicit RunControls(linkverifier::TfrmSitepatrol& main)
        : edURL(control<QLineEdit>(main, "edURL"))
        , lblStatus(control<QLabel>(main, "lblStatus"))
        , btnCheckLinks(control<QPushButton>(main, "btnCheckLinks"))
        , htmlView(control<platform::THTMLViewer>(main, "htmlView"))
    {
    }

    QLineEdit& edURL;
    QLabel& lblStatus;
    QPushButton& btnCheckLinks;
    platform::THTMLViewer& htmlView;
};

// Watches a run from the events of the main window's controls, without taking part in it: the
// times (monotonic seconds, 0 until they come) of the Enter in the location box, of the link list
// emptied for the fetched page (the last time before its entries come), of the list drawn with
// all `links` entries, of "Done Preparing HTML Document" drawn, of the press on Check Links and of
// the result page drawn in the browser pane.
class RunProbe : public QObject {
public:
    RunProbe(linkverifier::TfrmSitepatrol& main, int links)
        : m_controls(main)
        , m_links(links)
        , m_list(main.findChild<QAbstractItemView*>(QStringLiteral("lstURLList")))
    {
        for (QObject* watched :
             {static_cast<QObject*>(&m_controls.edURL), static_cast<QObject*>(&m_controls.lblStatus),
              static_cast<QObject*>(&m_controls.btnCheckLinks), static_cast<QObject*>(m_controls.htmlView.viewport())})
            watched->installEventFilter(this);
        if (m_list) {
            m_list->viewport()->installEventFilter(this);
            connect(m_list->model(), &QAbstractItemModel::modelReset, this, [this] {
                if (enter > 0 && filled == 0)
                    fetched = now();
            });
            connect(m_list->model(), &QAbstractItemModel::rowsInserted, this, [this] {
                if (enter > 0 && filled == 0)
                    filled = now();
            });
        }
    }

    static double now() { return clockSeconds(CLOCK_MONOTONIC); }

    double enter = 0;
    double enterCpu = 0;
    double fetched = 0;
    double filled = 0;
    double listed = 0;
    double pageDone = 0;
    double pageDoneCpu = 0;
    double checkPressed = 0;
    double checkPressedCpu = 0;
    double resultDrawn = 0;
    double resultCpu = 0;
    // When the program had nothing left to do for the run, and its CPU time then (see settle).
    double runOver = 0;
    double runOverCpu = 0;
    bool settled = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (watched == &m_controls.edURL && enter == 0) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                    enter = now();
                    enterCpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
                }
            }
            break;
        case QEvent::MouseButtonPress:
            if (watched == &m_controls.btnCheckLinks && checkPressed == 0) {
                checkPressed = now();
                checkPressedCpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
            }
            break;
        case QEvent::Paint:
            painted(watched);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void painted(QObject* watched)
    {
        if (enter == 0)
            return;
        if (m_list && watched == m_list->viewport() && listed == 0 && m_list->model()->rowCount() >= m_links)
            listed = now();
        if (watched == &m_controls.lblStatus && pageDone == 0 && m_controls.lblStatus.text() == kPageDone) {
            pageDone = now();
            pageDoneCpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
        }
        // The pane is drawn inside the window's update; the time is taken once that is over.
        if (watched == m_controls.htmlView.viewport() && checkPressed > 0 && !m_resultPending
            && isResultPage(m_controls.htmlView.documentTitle())) {
            m_resultPending = true;
            QTimer::singleShot(0, this, [this] {
                resultDrawn = now();
                resultCpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
            });
        }
    }

    RunControls m_controls;
    int m_links;
    QAbstractItemView* m_list;
    bool m_resultPending = false;
};

// The window figures' line: from Enter to the list drawn with every link, from the list emptied
// for the fetched page to the list drawn, from the press on Check Links to the run over (the
// program idle again), the bench's own reaction between "Done Preparing HTML Document" drawn and
// that press, from the press to the result page first drawn, and whether the program came to rest.
void printWindowTimes(const RunProbe& probe)
{
    const auto since = [](double from, double to) { return from > 0 && to > 0 ? to - from : -1; };
    std::printf("window %f %f %f %f %f %d\n", since(probe.enter, probe.listed), since(probe.fetched, probe.listed),
                since(probe.checkPressed, probe.runOver), since(probe.pageDone, probe.checkPressed),
                since(probe.checkPressed, probe.resultDrawn), probe.settled ? 1 : 0);
    std::fflush(stdout);
}

// What the program does for a run once its result page is first drawn (the rest of the page's
// layout, the drawings and updates it leaves for later) is waited for as its user waits for it:
// until its CPU time stops growing. The time is cut into spells of kSpellSeconds; a spell in
// which the program used more than kBusyShare of a processor was busy, and the run was over at
// the last wake-up in the last busy spell that used more than the loop's own kWakeUpCpuSeconds.
// kQuietSeconds of spells that were not busy end the wait.
constexpr int kSettleSliceMs = 20;
constexpr double kSpellSeconds = 0.1;
constexpr double kBusyShare = 0.05;
constexpr double kWakeUpCpuSeconds = 0.0002;
constexpr double kQuietSeconds = 1.0;
// A client of the accessibility bus that reads the pane without end keeps the program busy: the
// run is then taken as over when its result page is drawn.
constexpr double kSettleWaitSeconds = 15;

void settle(platform::EventPump& pump, RunProbe& probe)
{
    probe.runOver = probe.resultDrawn;
    probe.runOverCpu = probe.resultCpu;
    double spellStart = clockSeconds(CLOCK_MONOTONIC);
    double spellStartCpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    double beforeCpu = spellStartCpu;
    double lastGrowth = spellStart;
    double lastGrowthCpu = spellStartCpu;
    double quietSince = spellStart;
    for (;;) {
        pump.waitForEvents(kSettleSliceMs);
        const double now = clockSeconds(CLOCK_MONOTONIC);
        const double cpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
        if (cpu - beforeCpu > kWakeUpCpuSeconds) {
            lastGrowth = now;
            lastGrowthCpu = cpu;
        }
        beforeCpu = cpu;
        if (now - spellStart < kSpellSeconds)
            continue;
        if (cpu - spellStartCpu > kBusyShare * (now - spellStart)) {
            probe.runOver = lastGrowth;
            probe.runOverCpu = lastGrowthCpu;
            quietSince = now;
        }
        spellStart = now;
        spellStartCpu = cpu;
        if (now - quietSince >= kQuietSeconds) {
            probe.settled = true;
            return;
        }
        if (now - probe.resultDrawn >= kSettleWaitSeconds)
            return;
    }
}

// The child: the location typed, Enter, the page, Check Links until the result page is drawn in
// the browser pane; then its report on stdout.
int runChild(int argc, char** argv, const std::string& location, int links)
{
    return runProgram(argc, argv, [&](linkverifier::SitepatrolProgram& program, linkverifier::QtServices& qt) {
        linkverifier::TfrmSitepatrol& main = program.frmSitepatrol();
        platform::EventPump& pump = qt.services().pump;
        RunProbe probe(main, links);
        const RunControls controls(main);
        controls.edURL.setText(QString::fromStdString(location));
        const double wallStart = clockSeconds(CLOCK_MONOTONIC);
        const double cpuStart = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(&controls.edURL, &enter);
        while (controls.lblStatus.text() != kPageDone && !controls.lblStatus.text().startsWith(QStringLiteral("ERROR"))
               && clockSeconds(CLOCK_MONOTONIC) - wallStart < kPageWaitSeconds)
            pump.waitForEvents(kWaitSliceMs);
        if (controls.lblStatus.text() != kPageDone) {
            std::printf("no page: %s\n", controls.lblStatus.text().toStdString().c_str());
            std::fflush(stdout);
            return;
        }
        // The run returns once the result page is in the pane; drawing it ends the timing.
        probe.checkPressed = clockSeconds(CLOCK_MONOTONIC);
        controls.btnCheckLinks.click();
        controls.htmlView.viewport()->repaint();
        probe.resultDrawn = clockSeconds(CLOCK_MONOTONIC);
        probe.runOver = probe.resultDrawn;
        printReport(program, probe.resultDrawn - wallStart, clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart);
        printWindowTimes(probe);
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
        QPushButton& btnCheckPageList = control<QPushButton>(main, "btnCheckPageList");
        const double wallStart = clockSeconds(CLOCK_MONOTONIC);
        const double cpuStart = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
        btnCheckPageList.click();
        const double wall = clockSeconds(CLOCK_MONOTONIC) - wallStart;
        const double cpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const QListWidget& lstURLList = control<QListWidget>(main, "lstURLList");
        int withErrors = 0;
        for (int row = 0; row < lstURLList.count(); ++row)
            withErrors += lstURLList.item(row)->text().contains(QStringLiteral(" has ERRORS "));
        std::printf("pagelist %f %f %ld %d %d\n", wall, cpu, usage.ru_maxrss, lstURLList.count(), withErrors);
        std::fflush(stdout);
    });
}

// The report line among the program's output (Qt's own warnings come with it).
bool parseReport(const std::string& output, ChildReport& report)
{
    const auto at = output.find("report ");
    if (at == std::string::npos)
        return false;
    return std::sscanf(output.c_str() + at, "report %lf %lf %ld %d %d %d %d %d %d %d", &report.wall, &report.cpu,
                       &report.peakKb, &report.checked, &report.valid, &report.missing, &report.moved, &report.failed,
                       &report.movedCounted, &report.shown)
        == 10;
}

// The window figures' line (seconds; -1 where a time did not come).
struct WindowTimes {
    double enterToListed = -1;
    double listing = -1;
    double run = -1;
    double reaction = -1;
    double drawn = -1;
    int settled = 0;
};

bool parseWindowTimes(const std::string& output, WindowTimes& times)
{
    const auto at = output.find("window ");
    return at != std::string::npos
        && std::sscanf(output.c_str() + at, "window %lf %lf %lf %lf %lf %d", &times.enterToListed, &times.listing,
                       &times.run, &times.reaction, &times.drawn, &times.settled)
        == 6;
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
            writeFile(folder / pageName(i),
                      "<HTML><HEAD><TITLE>Gone</TITLE></HEAD><BODY>\n<P>This page has moved.</P>\n"
                      "<P><A HREF=\"index.htm\">Back</A></P>\n</BODY></HTML>\n");
            continue;
        }
        ++expected.valid;
        std::string page = "<HTML><HEAD><TITLE>Page " + std::to_string(i) + "</TITLE></HEAD><BODY>\n<H1>Page "
            + std::to_string(i) + "</H1>\n";
        for (int paragraph = 0; paragraph < 4; ++paragraph)
            page += "<P>Lorem ipsum dolor sit amet, <B>consectetur</B> adipiscing elit, sed do <I>eiusmod</I> "
                    "tempor.</P>\n";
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
        std::string page =
            "<HTML><HEAD><TITLE>List page " + std::to_string(i) + "</TITLE></HEAD><BODY>\n<H1>Ten links</H1>\n";
        for (int link = 0; link < kLinksPerListPage; ++link)
            page +=
                "<P><A HREF=\"" + pageName(i * kLinksPerListPage + link) + "\">Page</A> and some text around it.</P>\n";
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
    sockaddr_in address{};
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
    sockaddr_in address{};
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

// Where a started program's output goes: to /dev/null, with its errors to one pipe, to a pipe
// with its errors to /dev/null, or to a file with its errors to /dev/null.
enum class Output { Discarded, Captured, CapturedWithoutErrors, ToFile };
// A program that starts programs of its own is given a process group, which is ended as a whole.
enum class Group { Inherited, Own };

// The environment of a started program: `changes` first, so that they win over the inherited
// variables ("NAME=value"); a change that is a bare name leaves that inherited variable out.
std::vector<std::string> environmentWith(const std::vector<std::string>& changes)
{
    std::vector<std::string> variables;
    std::vector<std::string> removed;
    for (const auto& change : changes) {
        if (change.find('=') == std::string::npos)
            removed.push_back(change + "=");
        else
            variables.push_back(change);
    }
    for (char** each = environ; *each; ++each) {
        const std::string variable = *each;
        bool kept = true;
        for (const auto& name : removed)
            kept = kept && variable.rfind(name, 0) != 0;
        if (kept)
            variables.push_back(variable);
    }
    return variables;
}

// Starts `arguments` (an argument list, no shell) with `environment` changed as environmentWith
// says; Output::ToFile writes to `file`.
Spawned spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, Output output,
              Group group = Group::Inherited, const std::string& file = {})
{
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> variables = environmentWith(environment);
    std::vector<char*> envp;
    for (auto& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == Output::ToFile) {
        posix_spawn_file_actions_addopen(&actions, 1, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    } else if (output != Output::Discarded && ::pipe(pipeEnds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        if (output == Output::Captured)
            posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
        else
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (group == Group::Own) {
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    Spawned spawned;
    if (posix_spawnp(&spawned.pid, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0)
        spawned.pid = 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (pipeEnds[1] >= 0)
        ::close(pipeEnds[1]);
    spawned.output = pipeEnds[0];
    return spawned;
}

// Reads `from` onto `text` until `wanted` is in it, the pipe ends or `seconds` are over; whether
// `wanted` came.
bool readUntil(int from, std::string& text, const std::string& wanted, double seconds)
{
    const double end = clockSeconds(CLOCK_MONOTONIC) + seconds;
    char buffer[4096];
    while (text.find(wanted) == std::string::npos) {
        const double left = end - clockSeconds(CLOCK_MONOTONIC);
        pollfd readable{from, POLLIN, 0};
        if (from < 0 || left <= 0 || ::poll(&readable, 1, static_cast<int>(left * 1000) + 1) <= 0)
            return false;
        const ssize_t count = ::read(from, buffer, sizeof buffer);
        if (count <= 0)
            return false;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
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
    const Spawned child = spawn(arguments, environment, Output::Captured);
    if (child.pid == 0)
        return measured;
    char buffer[4096];
    for (ssize_t count; child.output >= 0 && (count = ::read(child.output, buffer, sizeof buffer)) > 0;)
        measured.output.append(buffer, static_cast<std::size_t>(count));
    if (child.output >= 0)
        ::close(child.output);
    int status = 0;
    rusage usage{};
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
                      + "  scgi_temp_path " + prefix
                      + "/scgi;\n  types { text/html htm html; }\n"
                      // linkchecker holds itself to 10 requests a second unless the server names it.
                      + "  server { listen 127.0.0.1:" + std::to_string(port) + "; root " + prefix + "/site;\n"
                      + "    add_header LinkChecker bench always; }\n}\n");
        m_pid = spawn({"nginx", "-p", prefix, "-c", prefix + "/nginx.conf"}, {}, Output::Discarded).pid;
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

// The user's hands in the window child: xdotool's key presses and clicks through the X server
// (its test extension, as a keyboard and a mouse would give them), started without waiting for
// them so that the window answers them as they come; the starts are reaped at the end.
class Hands {
public:
    ~Hands()
    {
        for (const pid_t started : m_started)
            ::waitpid(started, nullptr, 0);
    }

    // A click at the middle of `control` on the screen, with the pointer there first.
    void click(const QWidget& control, std::vector<std::string> thenKeys = {})
    {
        const QPoint middle = control.mapToGlobal(control.rect().center());
        std::vector<std::string> arguments = {
            "xdotool", "mousemove", "--sync", std::to_string(middle.x()), std::to_string(middle.y()), "click", "1"};
        arguments.insert(arguments.end(), thenKeys.begin(), thenKeys.end());
        run(arguments);
    }

    void press(const std::string& key) { run({"xdotool", "key", key}); }

private:
    void run(const std::vector<std::string>& arguments)
    {
        if (const pid_t started = spawn(arguments, {}, Output::Discarded).pid; started != 0)
            m_started.push_back(started);
    }

    std::vector<pid_t> m_started;
};

// Longer than any run of the benchmark's pages takes in a window; a run not over by then is reported.
constexpr double kRunWaitSeconds = 900;

// The window child: on the normal platform, a user's way through the window. The splash clicked
// away, a click into the location box, its text selected and the location typed over it, Enter;
// once "Done Preparing HTML Document" is drawn a click on Check Links, until the result page is
// drawn and the program has come to rest (settle); then the report line and the window figures.
// Wall and CPU time run from the Enter to the run over, less the wait between the drawn status
// and the click.
int runWindowChild(int argc, char** argv, const std::string& location, int links)
{
    return runProgram(argc, argv, [&](linkverifier::SitepatrolProgram& program, linkverifier::QtServices& qt) {
        linkverifier::TfrmSitepatrol& main = program.frmSitepatrol();
        platform::EventPump& pump = qt.services().pump;
        RunProbe probe(main, links);
        const RunControls controls(main);
        Hands hands;
        const auto waitFor = [&](const std::function<bool()>& done, double seconds) {
            const double end = clockSeconds(CLOCK_MONOTONIC) + seconds;
            while (!done() && clockSeconds(CLOCK_MONOTONIC) < end)
                pump.waitForEvents(kWaitSliceMs);
            return done();
        };
        const auto fail = [](const std::string& reason) {
            std::printf("no page: %s\n", reason.c_str());
            std::fflush(stdout);
        };
        if (!waitFor([&] { return main.windowHandle() && main.windowHandle()->isExposed(); }, 60))
            return fail("the main window was not shown");
        if (program.frmSplash()) {
            waitFor([&] { return !program.frmSplash() || program.frmSplash()->windowHandle()->isExposed(); }, 60);
            if (program.frmSplash())
                hands.click(*program.frmSplash());
            if (!waitFor([&] { return !program.frmSplash(); }, 60))
                return fail("the splash did not go");
        }
        hands.click(controls.edURL, {"key", "ctrl+a", "type", "--delay", "1", location});
        if (!waitFor([&] { return controls.edURL.text() == QString::fromStdString(location); }, 60))
            return fail("the location was not typed: " + controls.edURL.text().toStdString());
        hands.press("Return");
        if (!waitFor([&] { return probe.enter > 0; }, 60))
            return fail("Enter did not come");
        const bool page =
            waitFor([&] { return probe.pageDone > 0 || controls.lblStatus.text().startsWith(QStringLiteral("ERROR")); },
                    kPageWaitSeconds);
        if (!page || probe.pageDone == 0)
            return fail(controls.lblStatus.text().toStdString());
        hands.click(controls.btnCheckLinks);
        if (!waitFor([&] { return probe.checkPressed > 0; }, 60))
            return fail("the click on Check Links did not come");
        if (!waitFor([&] { return probe.resultDrawn > 0; }, kRunWaitSeconds))
            return fail("the run did not end: " + controls.lblStatus.text().toStdString());
        settle(pump, probe);
        const double wall = (probe.pageDone - probe.enter) + (probe.runOver - probe.checkPressed);
        const double cpu = (probe.runOverCpu - probe.enterCpu) - (probe.checkPressedCpu - probe.pageDoneCpu);
        printReport(program, wall, cpu);
        printWindowTimes(probe);
    });
}

// Xvfb on a display number of its own choosing, for as long as the object lives.
class XServer {
public:
    XServer()
    {
        const Spawned server = spawn({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                                     {}, Output::CapturedWithoutErrors);
        m_pid = server.pid;
        m_output = server.output;
        std::string number;
        if (m_pid != 0 && readUntil(m_output, number, "\n", 30) && std::isdigit(static_cast<unsigned char>(number[0])))
            m_display = ":" + number.substr(0, number.find('\n'));
    }
    ~XServer()
    {
        if (m_pid != 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_output >= 0)
            ::close(m_output);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty when the server did not start.
    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = 0;
    // Held open while the server runs, which may still write to it.
    int m_output = -1;
    std::string m_display;
};

// What listens on the accessibility bus: nothing (no bridge), atspi_listener.py listening,
// reading the pane's whole text, or following the window as a screen reader does, or Debian's
// screen reader itself.
enum class Bridge { Off, Listener, ReadingClient, Follower, ScreenReader };

const char* listenerMode(Bridge bridge)
{
    switch (bridge) {
    case Bridge::ReadingClient:
        return "read";
    case Bridge::Follower:
        return "follow";
    default:
        return "listen";
    }
}

// The value of `name=` on a line of `text`, or empty.
std::string valueOf(const std::string& text, const std::string& name)
{
    const auto at = text.find(name + "=");
    if (at == std::string::npos)
        return {};
    const auto begin = at + name.size() + 1;
    return text.substr(begin, text.find('\n', begin) - begin);
}

// A session bus from dbus-launch, the accessibility bus and its registry on it from
// at-spi-bus-launcher, and atspi_listener.py registered for every object event (reading the pane
// as well for Bridge::ReadingClient and Bridge::Follower), or orca with its speech off for
// Bridge::ScreenReader, for as long as the object lives.
class AccessibilityBus {
public:
    AccessibilityBus(const std::string& display, Bridge bridge, const std::filesystem::path& folder)
    {
        const Measured launched = measure({"dbus-launch"}, {"DISPLAY=" + display});
        m_address = valueOf(launched.output, "DBUS_SESSION_BUS_ADDRESS");
        m_busPid = std::atoi(valueOf(launched.output, "DBUS_SESSION_BUS_PID").c_str());
        if (m_address.empty() || m_busPid <= 0) {
            m_problem = "dbus-launch gave no session bus";
            return;
        }
        m_environment = {"DISPLAY=" + display, "DBUS_SESSION_BUS_ADDRESS=" + m_address};
        m_launcher = spawn({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"}, m_environment,
                           Output::Discarded, Group::Own)
                         .pid;
        if (m_launcher == 0 || !accessibilityBusUp()) {
            m_problem = "at-spi-bus-launcher gave no accessibility bus";
            return;
        }
        m_bus = accessibilityAddress();
        if (m_bus.empty()) {
            m_problem = "the accessibility bus gave no address";
            return;
        }
        if (std::getenv("RUN_BENCH_COUNT_BUS")) {
            m_monitorLog = (folder / "bus-monitor.txt").string();
            m_monitor =
                spawn({"dbus-monitor", "--address", m_bus}, {}, Output::ToFile, Group::Inherited, m_monitorLog).pid;
            if (m_monitor == 0 || !monitoring()) {
                m_problem = "dbus-monitor did not start";
                return;
            }
        }
        if (bridge == Bridge::ScreenReader) {
            startScreenReader(folder);
            return;
        }
        const Spawned listener =
            spawn({"/usr/bin/python3", SITEPATROL_BENCH_FOLDER "/atspi_listener.py", listenerMode(bridge)},
                  m_environment, Output::Captured);
        m_listener = listener.pid;
        m_listenerOutput = listener.output;
        if (m_listener == 0 || !readUntil(m_listenerOutput, m_heard, "listening\n", 60))
            m_problem = "the listener did not register: " + m_heard;
    }
    ~AccessibilityBus()
    {
        finish();
        endMonitor();
        if (m_screenReader != 0)
            endGroup(m_screenReader);
        if (m_launcher != 0) {
            ::kill(-m_launcher, SIGTERM);
            ::waitpid(m_launcher, nullptr, 0);
        }
        if (m_busPid > 0)
            ::kill(m_busPid, SIGTERM);
    }
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // Empty when everything runs, else what did not start.
    const std::string& problem() const { return m_problem; }
    // What the program needs to reach the bus, with its bridge on whatever the desktop's settings.
    std::vector<std::string> programEnvironment() const
    {
        std::vector<std::string> environment = m_environment;
        environment.emplace_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
        return environment;
    }

    // With RUN_BENCH_COUNT_BUS set: the messages on the accessibility bus that the program sent
    // or was sent (the program is the last client to embed itself in the desktop), as counters:
    // bus_events (its signals), bus_calls (the calls it answered), bus_calls_made; and the
    // monitor's log is kept as bus-monitor.txt in RUN_BENCH_COUNT_BUS's folder.
    std::vector<std::pair<std::string, double>> busCounts()
    {
        if (m_monitor == 0)
            return {};
        endMonitor();
        // Each message's first line: "signal time=T sender=S -> destination=D serial=N path=P;
        // interface=I; member=M", or "method call ..." and so on.
        struct Message {
            bool signal = false;
            bool call = false;
            std::string sender;
            std::string destination;
        };
        const auto field = [](const std::string& line, const std::string& name) {
            const auto at = line.find(" " + name + "=");
            if (at == std::string::npos)
                return std::string();
            const auto from = at + name.size() + 2;
            return line.substr(from, line.find_first_of(" ;", from) - from);
        };
        std::ifstream log(m_monitorLog);
        std::vector<Message> messages;
        std::string program;
        for (std::string line; std::getline(log, line);) {
            const bool signal = line.rfind("signal ", 0) == 0;
            const bool call = line.rfind("method call ", 0) == 0;
            if (!signal && !call)
                continue;
            messages.push_back({signal, call, field(line, "sender"), field(line, "destination")});
            if (call && line.find("member=Embed") != std::string::npos)
                program = messages.back().sender;
        }
        double events = 0, calls = 0, made = 0;
        for (const Message& message : messages) {
            events += message.signal && message.sender == program;
            calls += message.call && message.destination == program;
            made += message.call && message.sender == program;
        }
        const std::filesystem::path kept = std::getenv("RUN_BENCH_COUNT_BUS");
        std::error_code ignored;
        if (std::filesystem::is_directory(kept, ignored))
            std::filesystem::copy_file(m_monitorLog, kept / "bus-monitor.txt",
                                       std::filesystem::copy_options::overwrite_existing, ignored);
        return {{"bus_events", events}, {"bus_calls", calls}, {"bus_calls_made", made}};
    }

    // Ends the listener; what it heard: its count line.
    std::string finish()
    {
        if (m_listener == 0)
            return m_heard;
        ::kill(m_listener, SIGTERM);
        readUntil(m_listenerOutput, m_heard, "characters", 30);
        ::close(m_listenerOutput);
        // A listener still waiting for an answer of the program is not waited for.
        endWithin(m_listener, m_listener);
        m_listener = 0;
        return m_heard;
    }

private:
    // Waits up to five seconds for `pid`, which was told to end, then kills `target` (the process,
    // or minus its group).
    static void endWithin(pid_t pid, pid_t target)
    {
        int round = 0;
        for (; round < 100 && ::waitpid(pid, nullptr, WNOHANG) == 0; ++round)
            ::poll(nullptr, 0, 50);
        if (round == 100) {
            ::kill(target, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // Ends a process group whose leader may not answer SIGTERM (orca waits for the desktop as it
    // ends).
    static void endGroup(pid_t leader)
    {
        ::kill(-leader, SIGTERM);
        endWithin(leader, -leader);
        ::kill(-leader, SIGKILL);
    }

    // The accessibility bus's address, from its launcher on the session bus; empty if none.
    std::string accessibilityAddress() const
    {
        const Measured address = measure({"dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                          "/org/a11y/bus", "org.a11y.Bus.GetAddress"},
                                         m_environment);
        const auto begin = address.output.find("string \"");
        if (begin == std::string::npos)
            return {};
        const auto from = begin + 8;
        return address.output.substr(from, address.output.find('"', from) - from);
    }

    // Whether the monitor has begun its log within a few seconds.
    bool monitoring() const
    {
        for (int round = 0; round < 100; ++round) {
            std::error_code ignored;
            if (std::filesystem::file_size(m_monitorLog, ignored) > 0 && !ignored)
                return true;
            ::poll(nullptr, 0, 50);
        }
        return false;
    }

    void endMonitor()
    {
        if (m_monitor == 0)
            return;
        ::kill(m_monitor, SIGTERM);
        ::waitpid(m_monitor, nullptr, 0);
        m_monitor = 0;
    }

    // Orca on the display and the buses, with its speech off and its settings in `folder`, once it
    // has registered for the events it follows.
    void startScreenReader(const std::filesystem::path& folder)
    {
        const std::string settings = (folder / "orca").string();
        std::filesystem::create_directories(settings);
        std::vector<std::string> environment = m_environment;
        environment.push_back("HOME=" + folder.string());
        environment.push_back("XDG_RUNTIME_DIR=" + folder.string());
        m_screenReader =
            spawn({"orca", "--disable", "speech", "--user-prefs", settings}, environment, Output::Discarded, Group::Own)
                .pid;
        if (m_screenReader == 0 || !screenReaderListening())
            m_problem = "orca did not register for the desktop's events";
    }

    // Whether a client (orca) has registered for events with the registry within a minute.
    bool screenReaderListening() const
    {
        for (int round = 0; round < 1200; ++round) {
            const Measured events =
                measure({"dbus-send", "--bus=" + m_bus, "--print-reply", "--dest=org.a11y.atspi.Registry",
                         "/org/a11y/atspi/registry", "org.a11y.atspi.Registry.GetRegisteredEvents"},
                        m_environment);
            // Orca registers for the window events last.
            if (events.output.find("indow:Activate") != std::string::npos)
                return true;
            ::poll(nullptr, 0, 50);
        }
        return false;
    }

    // Whether the launcher has named itself on the session bus within a few seconds.
    bool accessibilityBusUp() const
    {
        for (int round = 0; round < 100; ++round) {
            const Measured answer =
                measure({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"},
                        m_environment);
            if (answer.output.find("boolean true") != std::string::npos)
                return true;
            ::poll(nullptr, 0, 50);
        }
        return false;
    }

    std::string m_address;
    int m_busPid = 0;
    pid_t m_launcher = 0;
    pid_t m_listener = 0;
    pid_t m_screenReader = 0;
    std::string m_bus;
    pid_t m_monitor = 0;
    std::string m_monitorLog;
    int m_listenerOutput = -1;
    std::string m_heard;
    std::vector<std::string> m_environment;
    std::string m_problem;
};

// One run of the program on the site; false (and the benchmark skipped with the reason) when it
// did not report or found other counts than the site holds. The offscreen child, or the window
// child with `environment` (the display and the bus) added.
bool runOurs(benchmark::State& run, const ServedSite& site, ChildReport& report, WindowTimes* window = nullptr,
             const std::vector<std::string>& environment = {})
{
    const bool inWindow = !environment.empty();
    std::vector<std::string> variables = {"KIT_HOME=" + (site.folder() / "home").string(),
                                          inWindow ? "QT_QPA_PLATFORM=xcb" : "QT_QPA_PLATFORM=offscreen"};
    variables.insert(variables.end(), environment.begin(), environment.end());
    const Measured ours =
        measure({selfPath(), inWindow ? kWindowChild : kChild, site.location(), std::to_string(site.expected.links)},
                variables);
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
        || report.moved != want.moved || report.failed != want.missing + want.moved || report.movedCounted != want.moved
        || !report.shown) {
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
    if (window && !parseWindowTimes(ours.output, *window)) {
        run.SkipWithError("the program gave no window figures");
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

// linkinator's own command, found once through npx (which fetches the package the first time),
// since npx looks the package up before every start, which costs more than the check itself;
// empty when it cannot be had.
const std::string& linkinatorCommand()
{
    static const std::string command = [] {
        const std::string found =
            measure({"npx", "--yes", "--package=linkinator@6", "--", "which", "linkinator"}).output;
        return found.substr(0, found.find('\n'));
    }();
    return command;
}

const std::vector<std::string> kLinkinatorArguments = {"--concurrency", "100"};

// linkinator on `location`: its figures among the counters, and ours beside its as ratios.
void runLinkinator(benchmark::State& run, const std::string& location, const ChildReport& ours)
{
    if (linkinatorCommand().empty())
        return;
    std::vector<std::string> direct = {linkinatorCommand(), location};
    direct.insert(direct.end(), kLinkinatorArguments.begin(), kLinkinatorArguments.end());
    const Measured other = measure(direct);
    countersOf(run, "linkinator", other);
    run.counters["linkinator_links"] = numberAfter(other.output, "Scanned ");
    run.counters["linkinator_broken"] = numberAfter(other.output, "Detected ");
    if (other.wall > 0 && other.cpu > 0 && other.peakMb > 0) {
        run.counters["wall_per_linkinator"] = ours.wall / other.wall;
        run.counters["cpu_per_linkinator"] = ours.cpu / other.cpu;
        run.counters["peak_per_linkinator"] = static_cast<double>(ours.peakKb) / 1024.0 / other.peakMb;
    }
}

void windowCounters(benchmark::State& run, const WindowTimes& times)
{
    run.counters["enter_to_listed_s"] = times.enterToListed;
    run.counters["listing_s"] = times.listing;
    run.counters["run_s"] = times.run;
}

// A window run's times: from the click to the run over and to the result page first drawn, and
// the click to the run over beside linkinator's whole check, as its user compares the two.
void windowRunCounters(benchmark::State& run, const WindowTimes& times)
{
    run.counters["drawn_s"] = times.drawn;
    run.counters["settle_s"] = times.run - times.drawn;
    run.counters["settled"] = times.settled;
    run.counters["reaction_s"] = times.reaction;
    const auto linkinator = run.counters.find("linkinator_wall_s");
    if (linkinator != run.counters.end() && linkinator->second.value > 0)
        run.counters["run_per_linkinator"] = times.run / linkinator->second.value;
}

double loadAverage()
{
    double load[1] = {-1};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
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
        run.counters["load_1min"] = loadAverage();
        ChildReport ours;
        WindowTimes times;
        if (!runOurs(run, site, ours, &times))
            break;
        windowCounters(run, times);
        runLinkinator(run, location, ours);
        std::vector<std::string> viaNpx = {"npx", "--yes", "linkinator@6", location};
        viaNpx.insert(viaNpx.end(), kLinkinatorArguments.begin(), kLinkinatorArguments.end());
        countersOf(run, "npx_linkinator", measure(viaNpx));

        // linkchecker runs as nobody when started by root, so its files are readable by all.
        const Measured debian = measure(
            {"linkchecker", "-f", linkcheckerrc, "--no-status", "--no-warnings", "-r", "1", "-o", "text", location});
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

// One run in a real window on its own X server, with the accessibility bus and its listener when
// `bridge` asks for them; false (and the benchmark skipped) when something did not start.
bool runInWindow(benchmark::State& run, const ServedSite& site, Bridge bridge, ChildReport& ours, WindowTimes& times)
{
    const XServer screen;
    if (screen.display().empty()) {
        run.SkipWithError("Xvfb did not start");
        return false;
    }
    if (bridge == Bridge::Off) {
        // No session bus to reach, and none started for the program on its display.
        return runOurs(run, site, ours, &times,
                       {"DISPLAY=" + screen.display(), "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (site.folder() / "no-session-bus").string()});
    }
    AccessibilityBus bus(screen.display(), bridge, site.folder());
    if (!bus.problem().empty()) {
        run.SkipWithError(bus.problem().c_str());
        return false;
    }
    if (!runOurs(run, site, ours, &times, bus.programEnvironment()))
        return false;
    const std::string heard = bus.finish();
    for (const auto& [name, count] : bus.busCounts())
        run.counters[name] = count;
    if (bridge == Bridge::ScreenReader)
        return true;
    run.counters["a11y_events"] = numberAfter(heard, "events ");
    if (bridge == Bridge::ReadingClient || bridge == Bridge::Follower)
        run.counters["pane_reads"] = numberAfter(heard, "reads ");
    if (bridge == Bridge::Follower && numberAfter(heard, "found ") != 1) {
        run.SkipWithError("the follower did not find Check Links and the pane");
        return false;
    }
    return true;
}

// The 1,000 links in a real window: /0 without the accessibility bridge, /1 with it and a listener,
// /2 with a client reading the pane as well, /3 with a client following the window as a screen
// reader does, /4 with orca; linkinator beside it in every round.
void CheckLinksWindow(benchmark::State& run)
{
    const ServedSite site(1000);
    if (!site.running()) {
        run.SkipWithError("nginx did not start");
        return;
    }
    const auto bridge = static_cast<Bridge>(run.range(0));
    for (auto _ : run) {
        run.counters["load_1min"] = loadAverage();
        ChildReport ours;
        WindowTimes times;
        if (!runInWindow(run, site, bridge, ours, times))
            break;
        windowCounters(run, times);
        runLinkinator(run, site.location(), ours);
        windowRunCounters(run, times);
    }
}
BENCHMARK(CheckLinksWindow)
    ->ArgName("bridge")
    ->Arg(static_cast<int>(Bridge::Off))
    ->Arg(static_cast<int>(Bridge::Listener))
    ->Arg(static_cast<int>(Bridge::ReadingClient))
    ->Arg(static_cast<int>(Bridge::Follower))
    ->Arg(static_cast<int>(Bridge::ScreenReader))
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The program alone in the window without the bridge on a thousand and ten thousand links.
void CheckLinksWindowScaling(benchmark::State& run)
{
    const ServedSite site(static_cast<int>(run.range(0)));
    if (!site.running()) {
        run.SkipWithError("nginx did not start");
        return;
    }
    for (auto _ : run) {
        run.counters["load_1min"] = loadAverage();
        ChildReport ours;
        WindowTimes times;
        if (!runInWindow(run, site, Bridge::Off, ours, times))
            break;
        windowCounters(run, times);
        windowRunCounters(run, times);
        run.counters["wall_ms_per_link"] = ours.wall * 1000.0 / static_cast<double>(run.range(0));
        run.counters["cpu_ms_per_link"] = ours.cpu * 1000.0 / static_cast<double>(run.range(0));
    }
}
BENCHMARK(CheckLinksWindowScaling)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void CheckPageList(benchmark::State& run)
{
    const ServedSite site(kListPages * kLinksPerListPage);
    if (!site.running()) {
        run.SkipWithError("nginx did not start");
        return;
    }
    const std::vector<std::string> pages = writeListPages(site.folder() / "site", site.folder() / "home", site.root());
    std::vector<std::string> linkchecker = {
        "linkchecker", "-f", writeLinkcheckerSettings(site), "--no-status", "--no-warnings", "-r", "1", "-o", "text"};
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
    if (argc == 4 && std::strcmp(argv[1], kChild) == 0)
        return runChild(argc, argv, argv[2], std::atoi(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], kWindowChild) == 0)
        return runWindowChild(argc, argv, argv[2], std::atoi(argv[3]));
    if (argc == 2 && std::strcmp(argv[1], kPageListChild) == 0)
        return runPageListChild(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
