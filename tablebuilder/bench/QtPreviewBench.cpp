// The Preview sheet of a document that holds one table of 1,000 or 5,000 rows (about 340 bytes a
// row, so 1.7 MB for 5,000), in the program's own window on the offscreen platform:
//   tablebuilder_preview_bench
// From the choice of the sheet (the export question answered No) until the preview has painted
// the document's beginning ("first shown", the timed figure); then, untimed, "layout_ms", until the
// whole document is laid out, and "stall_ms", the longest the window went without handling its
// events from the choice on, which is the longest a key pressed then waits. The second round
// comes back to the sheet with the document unchanged.

#include "tablebuilder/bench/NoChoices.h"
#include "tablebuilder/bench/OffscreenMain.h"
#include "tablebuilder/logic/FontInfo.h"
#include "tablebuilder/logic/HtmlTableWriter.h"
#include "tablebuilder/logic/TableAttributes.h"
#include "tablebuilder/logic/TableGrid.h"
#include "tablebuilder/windows/TMainForm.h"

#include "platform/htmlview/QtHtmlDisplay.h"
#include "platform/profile/RegistryStore.h"
#include "platform/runtime/Files.h"
#include "platform/spreadsheet/FakeSpreadsheet.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/TimeSource.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace tablebuilder;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kColumns = 8;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class NoSetup : public FileSetupChooser {
public:
    std::optional<FileSetupChoice> chooseFileSetup(const std::string&) override { return {}; }
};

// A page around a table of `rows` rows as the writer writes it, every tenth row formatted.
std::string documentWithTable(int rows)
{
    TableGrid grid;
    grid.setColCount(kColumns + 1);
    grid.setRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= kColumns; ++c)
            grid.setText(c, r, "Row " + std::to_string(r) + " item " + std::to_string(c));
    }
    std::string page = "<HTML>\r\n<HEAD><TITLE>Parts list</TITLE></HEAD>\r\n<BODY>\r\n<H1>Parts list</H1>\r\n";
    writeTableText(grid, TFont{}, TableAttributes{}, "#FFFFFF", [&page](std::string_view piece) {
        page += piece;
        return true;
    });
    page += "<P>End of the list.</P>\r\n</BODY>\r\n</HTML>\r\n";
    return page;
}

// Notes the first paint of the preview with a document in it.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(platform::QtHtmlDisplay& view)
        : m_view(view)
    {
        view.viewport()->installEventFilter(this);
    }
    void reset(Clock::time_point start)
    {
        m_start = start;
        shown = -1;
    }
    double shown = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && shown < 0 && !m_view.document()->isEmpty())
            shown = secondsSince(m_start);
        return false;
    }

private:
    platform::QtHtmlDisplay& m_view;
    Clock::time_point m_start;
};

struct Form {
    platform::ScriptedDialogs dialogs;
    NoTables tables;
    platform::RecordingLauncher launcher;
    NoBrowser browser;
    NoSetup setup;
    platform::ManualTimeSource clock;
    platform::MemoryCursor cursor;
    platform::CountingPump pump;
    fs::path folder = fs::temp_directory_path() / ("cellforge-preview-bench-" + std::to_string(::getpid()));
    platform::RegistryStore registry{folder / "registry.ini"};
    platform::FakeSpreadsheet spreadsheet;
    std::unique_ptr<TMainForm> form;

    Form()
    {
        fs::create_directories(folder);
        form = std::make_unique<TMainForm>(Services{dialogs, launcher, clock, cursor, pump, registry, tables, browser,
                                                    setup, spreadsheet, [](QDialog&) { return int(QDialog::Rejected); },
                                                    folder.string()});
        form->resize(1024, 768);
        form->show();
        QCoreApplication::processEvents();
    }
    ~Form()
    {
        form.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    QTabWidget& pages() { return *form->findChild<QTabWidget*>("PageControl2"); }
    platform::QtHtmlDisplay& preview() { return *form->findChild<platform::QtHtmlDisplay*>("HTML1"); }
    void showSheet(const QString& caption)
    {
        for (int i = 0; i < pages().count(); ++i) {
            if (pages().tabText(i) == caption)
                pages().setCurrentIndex(i);
        }
    }
    void open(const std::string& text)
    {
        const fs::path file = folder / "parts.htm";
        platform::writeFileAtomic(file, text);
        dialogs.answerFile(file.string());
        form->findChild<QToolButton*>("OpenButton")->click();
    }
};

// The page's last paragraph, which comes after the table, is laid out.
bool laidOut(platform::QtHtmlDisplay& view)
{
    QTextBlock block = view.document()->lastBlock();
    for (int i = 0; i < 3 && block.isValid(); ++i, block = block.previous()) {
        if (block.text().contains(QStringLiteral("End of the list.")))
            return block.layout() && block.layout()->lineCount() > 0;
    }
    return false;
}

void Preview(benchmark::State& run)
{
    const int rows = static_cast<int>(run.range(0));
    Form form;
    const std::string text = documentWithTable(rows);
    form.open(text);
    platform::QtHtmlDisplay& view = form.preview();
    FirstPaint firstPaint(view);
    double layout = 0;
    double stall = 0;
    double shown = 0;
    for (auto _ : run) {
        run.PauseTiming();
        form.showSheet("Table Builder");
        QCoreApplication::processEvents();
        form.dialogs.answerMessage(platform::Answer::No);
        run.ResumeTiming();
        const Clock::time_point chosen = Clock::now();
        firstPaint.reset(chosen);
        form.showSheet("Preview");
        stall = std::max(stall, secondsSince(chosen));
        while (firstPaint.shown < 0 && secondsSince(chosen) < 120) {
            const Clock::time_point pass = Clock::now();
            QCoreApplication::processEvents();
            stall = std::max(stall, secondsSince(pass));
        }
        run.PauseTiming();
        shown += firstPaint.shown;
        while (!laidOut(view) && secondsSince(chosen) < 120) {
            const Clock::time_point pass = Clock::now();
            QCoreApplication::processEvents();
            stall = std::max(stall, secondsSince(pass));
        }
        layout += secondsSince(chosen);
        run.ResumeTiming();
    }
    const double rounds = std::max<double>(static_cast<double>(run.iterations()), 1);
    run.counters["document_kB"] = static_cast<double>(text.size()) / 1000.0;
    run.counters["shown_ms"] = shown * 1000.0 / rounds;
    run.counters["layout_ms"] = layout * 1000.0 / rounds;
    run.counters["stall_ms"] = stall * 1000.0;
    run.counters["whole"] = view.toPlainText().contains(QString::fromStdString("Row " + std::to_string(rows) + " item "
                                                                               + std::to_string(kColumns)))
        ? 1
        : 0;
}
BENCHMARK(Preview)->Arg(1'000)->Arg(5'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return tablebuilder::runOffscreenBenchmarks(argc, argv);
}
