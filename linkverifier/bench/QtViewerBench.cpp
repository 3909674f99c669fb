// Benchmarks of the source window and of the browser pane's find (not tests), in the program's
// own windows on the offscreen platform:
//   linkverifier_viewer_bench
// ViewHtml: View HTML on a page of 100,000 lines, from the command until the source window has
// painted itself once (target 1 s); its list is a model over the listing, so the window holds a
// handful of objects however long the page is ("objects" counts them).
// FindNext: Find Next from the top of a 5 MB page to the only match, on its last line.
// LongRun: a page whose text holds one run of 256 KB, 1, 4 or 16 MB without a blank (a hex dump),
// from its prepared lines given to the browser pane until the pane has painted it; then, untimed,
// "layout_ms", how long the pane goes on laying out the rest of the page while the event loop
// runs, and "stall_ms", the longest the event loop waited for it meanwhile, which is the longest
// a key pressed then waits; "key_ms", how long the pane takes to answer Ctrl+End and paint again
// once the page is laid out, and "pane_chars", how much of the page the pane shows as text, as
// Select All and Copy give it.
// PrintSource: the source window's Print of 10,000 lines into a PDF file, beside Debian's
// enscript and ps2pdf on the same lines (enscript to PostScript, then ps2pdf, timed as one);
// the comparison is skipped when either is missing.

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/tests/support/Controls.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "linkverifier/windows/QtServices.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "linkverifier/windows/SitepatrolProgram.h"
#include "linkverifier/windows/TfrmSitepatrol.h"
#include "linkverifier/windows/TfrmViewHTML.h"
#include "platform/htmlview/THTMLViewer.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A page of `count` lines as the preparation leaves it: a tag or a run of text on each.
std::vector<std::string> pageOfLines(std::size_t count)
{
    std::vector<std::string> lines;
    lines.reserve(count);
    lines.push_back("<HTML>");
    for (std::size_t i = 1; lines.size() + 1 < count; ++i) {
        switch (i % 4) {
        case 0:
            lines.push_back("<A HREF=\"docs/page" + std::to_string(i) + ".htm\">");
            break;
        case 1:
            lines.push_back("Page " + std::to_string(i) + " of the site, with a few words of text about it");
            break;
        case 2:
            lines.push_back("</A>");
            break;
        default:
            lines.push_back("<P>");
            break;
        }
    }
    lines.push_back("</HTML>");
    return lines;
}

class Program {
public:
    Program()
        : m_folder(std::filesystem::temp_directory_path() / ("sitepatrol-viewer-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_folder);
        // The program's settings and registry file stay in the bench's own folder.
        setenv("KIT_HOME", m_folder.c_str(), 1);
        m_program = std::make_unique<SitepatrolProgram>(m_qt.services(), m_folder, std::vector<std::string>{});
        m_qt.setMainWindow(&m_program->frmSitepatrol());
        m_program->showMainWindow();
        QCoreApplication::processEvents();
    }
    ~Program()
    {
        m_program->end();
        m_qt.setMainWindow(nullptr);
        m_program.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    TfrmSitepatrol& main() { return m_program->frmSitepatrol(); }
    SitepatrolState& state() { return m_program->state(); }
    const std::filesystem::path& folder() const { return m_folder; }

    void showPage(std::vector<std::string> lines)
    {
        writable(state().Page).PageLines = std::move(lines);
        main().fetchView().setEnabled(Command::sbViewHTML, true);
    }

    // View HTML, and the source window it opened once it has painted.
    TfrmViewHTML* viewHtml()
    {
        main().mnuViewHTMLClick();
        const auto windows = main().findChildren<TfrmViewHTML*>();
        if (windows.isEmpty())
            return nullptr;
        TfrmViewHTML* source = windows.back();
        source->grab();
        return source;
    }

    static void closeAll(TfrmSitepatrol& main)
    {
        for (TfrmViewHTML* window : main.findChildren<TfrmViewHTML*>())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    std::filesystem::path m_folder;
    QtServices m_qt;
    std::unique_ptr<SitepatrolProgram> m_program;
};

Program* g_program = nullptr;

void ViewHtml(benchmark::State& run)
{
    Program& program = *g_program;
    program.showPage(pageOfLines(static_cast<std::size_t>(run.range(0))));
    int rows = 0;
    int objects = 0;
    for (auto _ : run) {
        TfrmViewHTML* source = program.viewHtml();
        run.PauseTiming();
        if (!source) {
            run.SkipWithError("no source window");
            break;
        }
        rows = source->lstResult->model()->rowCount();
        objects = static_cast<int>(source->findChildren<QObject*>().size());
        Program::closeAll(program.main());
        run.ResumeTiming();
    }
    run.counters["rows"] = rows;
    run.counters["objects"] = objects;
}
BENCHMARK(ViewHtml)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void FindNext(benchmark::State& run)
{
    Program& program = *g_program;
    TfrmSitepatrol& main = program.main();
    platform::THTMLViewer& htmlView = control<platform::THTMLViewer>(main, "htmlView");
    std::vector<std::string> lines;
    std::size_t bytes = 0;
    const std::string paragraph = "<P>The verifier reads every page of a site and checks its links one by one.</P>";
    while (bytes < 5 * 1000 * 1000) {
        lines.push_back(paragraph);
        bytes += paragraph.size() + 1;
    }
    lines.push_back("<P>The needle is here.</P>");
    htmlView.loadStrings(lines);
    program.showPage(lines);
    htmlView.setPosition(0);
    if (!htmlView.findText("NEEDLE")) {
        run.SkipWithError("the needle is not in the pane");
        return;
    }
    program.state().FindText = "needle";
    for (auto _ : run) {
        run.PauseTiming();
        htmlView.setPosition(0);
        run.ResumeTiming();
        main.mnuBrowserFindNextClick();
    }
    run.counters["page_MB"] = static_cast<double>(bytes) / 1e6;
    run.counters["found"] = htmlView.textCursor().selectedText() == QStringLiteral("needle") ? 1 : 0;
    htmlView.clearDocument();
}
BENCHMARK(FindNext)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The lines of a page whose only paragraph of text is `bytes` hexadecimal digits without a blank,
// as the page's preparation gives them to the pane.
std::vector<std::string> pageWithRun(std::size_t bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string run(bytes, '0');
    for (std::size_t i = 0; i < bytes; ++i)
        run[i] = kDigits[i % 16];
    return {"<HTML><HEAD>",  "<TITLE>A pasted blob",     "</TITLE></HEAD>",
            "<BODY>",        "<H1>The blob</H1>",        "<P>" + run,
            "</P>",          "<P><A HREF=\"next.htm\">", "Next page</A></P>",
            "</BODY></HTML>"};
}

void LongRun(benchmark::State& run)
{
    Program& program = *g_program;
    TfrmSitepatrol& main = program.main();
    platform::THTMLViewer& htmlView = control<platform::THTMLViewer>(main, "htmlView");
    const std::size_t bytes = static_cast<std::size_t>(run.range(0));
    const std::vector<std::string> lines = pageWithRun(bytes);
    double key = 0;
    double layout = 0;
    double stall = 0;
    for (auto _ : run) {
        htmlView.loadStrings(lines);
        htmlView.viewport()->repaint();
        run.PauseTiming();
        // Qt lays out the rest of a long document a piece at a time between the window's events.
        const Clock::time_point shown = Clock::now();
        while (htmlView.document()->lastBlock().layout()->lineCount() == 0 && secondsSince(shown) < 120) {
            const Clock::time_point pass = Clock::now();
            QCoreApplication::processEvents();
            stall = std::max(stall, secondsSince(pass));
        }
        layout += secondsSince(shown);
        const Clock::time_point pressed = Clock::now();
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::sendEvent(&htmlView, &end);
        htmlView.viewport()->repaint();
        key += secondsSince(pressed);
        htmlView.setPosition(0);
        run.ResumeTiming();
    }
    const double rounds = std::max<double>(static_cast<double>(run.iterations()), 1);
    run.counters["run_kB"] = static_cast<double>(bytes) / 1000.0;
    run.counters["layout_ms"] = layout * 1000.0 / rounds;
    run.counters["stall_ms"] = stall * 1000.0;
    run.counters["key_ms"] = key * 1000.0 / rounds;
    htmlView.selectAll();
    htmlView.copy();
    run.counters["pane_chars"] = static_cast<double>(QGuiApplication::clipboard()->text().size());
    htmlView.clearDocument();
}
BENCHMARK(LongRun)
    ->Arg(256 * 1000)
    ->Arg(1000 * 1000)
    ->Arg(4 * 1000 * 1000)
    ->Arg(16 * 1000 * 1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Runs the program with its arguments and waits; false when it could not start or failed.
bool runProgram(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void PrintSource(benchmark::State& run)
{
    Program& program = *g_program;
    const std::size_t count = static_cast<std::size_t>(run.range(0));
    program.showPage(pageOfLines(count));
    const std::filesystem::path pdf = program.folder() / "source.pdf";
    program.state().Printer.outputFile = pdf.string();
    TfrmViewHTML* source = program.viewHtml();
    if (!source) {
        run.SkipWithError("no source window");
        return;
    }
    // The same entries as text for enscript.
    const std::filesystem::path text = program.folder() / "source.txt";
    {
        std::ofstream out(text, std::ios::binary);
        for (const auto& entry : source->listing().entries)
            out << entry << '\n';
    }
    const std::filesystem::path postscript = program.folder() / "enscript.ps";
    const std::filesystem::path theirPdf = program.folder() / "enscript.pdf";
    double enscript = 0;
    double ps2pdf = 0;
    bool compared = true;
    for (auto _ : run) {
        source->btnPrintClick();
        run.PauseTiming();
        if (compared) {
            Clock::time_point start = Clock::now();
            compared = runProgram({"enscript", "-q", "-p", postscript.string(), text.string()});
            enscript += secondsSince(start);
            start = Clock::now();
            compared = compared && runProgram({"ps2pdf", postscript.string(), theirPdf.string()});
            ps2pdf += secondsSince(start);
        }
        run.ResumeTiming();
    }
    std::error_code error;
    run.counters["pdf_kB"] = static_cast<double>(std::filesystem::file_size(pdf, error)) / 1024.0;
    if (compared && run.iterations() > 0) {
        run.counters["enscript_ps2pdf_s"] = (enscript + ps2pdf) / static_cast<double>(run.iterations());
        run.counters["enscript_only_s"] = enscript / static_cast<double>(run.iterations());
        run.counters["enscript_pdf_kB"] = static_cast<double>(std::filesystem::file_size(theirPdf, error)) / 1024.0;
    }
    Program::closeAll(program.main());
}
BENCHMARK(PrintSource)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sitepatrol"));
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    {
        Program program;
        g_program = &program;
        benchmark::RunSpecifiedBenchmarks();
        g_program = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
