// How the HTML reader grows with the table: a table of 10 columns in the middle of a document
// ten times its row count in lines, reformatted, found and read into the grid. The table is
// written in each of three layouts: one cell a line as the kit's own writers write it, one row a
// line, and one row a line with the end tags of cells and rows left out.
//
//   tablebuilder_reader_bench --fixture=FILE   writes the 100,000-line document and stops, so
//                                              other readers can be timed on the same file.

#include "tablebuilder/bench/SilentProgress.h"
#include "tablebuilder/logic/HtmlTableReader.h"
#include "tablebuilder/logic/TableEditor.h"
#include "tablebuilder/logic/TableFinder.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Lines.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace tablebuilder;

constexpr int kColumns = 10;

class FirstTableChooser : public TableChooser {
public:
    std::optional<std::size_t> chooseTable(const std::vector<TableEntry>& entries) override
    {
        if (entries.empty())
            return std::nullopt;
        return 0;
    }
};

enum class Layout { CellPerLine = 0, RowPerLine = 1, EndTagsLeftOut = 2 };

const char* layoutName(Layout layout)
{
    switch (layout) {
    case Layout::CellPerLine:
        return "one cell a line";
    case Layout::RowPerLine:
        return "one row a line";
    case Layout::EndTagsLeftOut:
        return "one row a line, no end tags";
    }
    return "";
}

std::string cellText(int row, int col)
{
    // Every tenth row carries a font, so its tag is read too.
    std::string text;
    if (row % 10 == 1 && col == 1)
        text += "<FONT SIZE=+2 COLOR=\"#FF0000\">";
    text += "cell " + std::to_string(row) + "/" + std::to_string(col);
    if (row % 10 == 1 && col == 1)
        text += "</FONT>";
    return text;
}

void addRow(std::vector<std::string>& lines, int row, Layout layout)
{
    const bool ends = layout != Layout::EndTagsLeftOut;
    if (layout == Layout::CellPerLine) {
        lines.emplace_back("<TR>");
        for (int c = 1; c <= kColumns; ++c)
            lines.push_back("<TD BGCOLOR=\"#FFFFFF\">" + cellText(row, c) + "</TD>");
        lines.emplace_back("</TR>");
        return;
    }
    std::string line = "<TR>";
    for (int c = 1; c <= kColumns; ++c) {
        line += "<TD BGCOLOR=\"#FFFFFF\">" + cellText(row, c);
        if (ends)
            line += "</TD>";
    }
    if (ends)
        line += "</TR>";
    lines.push_back(std::move(line));
}

// `rows` rows of a table in a document of 10 x `rows` lines, paragraphs around it.
std::vector<std::string> documentWithTable(int rows, Layout layout)
{
    const int lineCount = rows * 10;
    const int tableLines = layout == Layout::CellPerLine ? rows * (kColumns + 2) : rows;
    const int around = std::max(lineCount - tableLines - 2, 0);
    const int before = around / 2;
    const int after = around - before;
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(std::max(lineCount, tableLines + 2)));
    for (int i = 0; i < before; ++i)
        lines.push_back("<P>Paragraph " + std::to_string(i) + " of the page.</P>");
    lines.emplace_back("<TABLE WIDTH=100% BORDER=1 ALIGN=CENTER>");
    for (int r = 1; r <= rows; ++r)
        addRow(lines, r, layout);
    lines.emplace_back("</TABLE>");
    for (int i = 0; i < after; ++i)
        lines.push_back("<P>Closing paragraph " + std::to_string(i) + ".</P>");
    return lines;
}

void BM_ImportHtmlTable(benchmark::State& state)
{
    const auto rows = static_cast<int>(state.range(0));
    const auto layout = static_cast<Layout>(state.range(1));
    state.SetLabel(layoutName(layout));
    const auto original = documentWithTable(rows, layout);
    platform::ScriptedDialogs dialogs;
    dialogs.setMessageHandler([](const platform::MessageRequest&) { return platform::Answer::Yes; });
    FirstTableChooser chooser;
    SilentProgress progress;
    std::vector<std::string> lines;
    for (auto _ : state) {
        state.PauseTiming();
        lines = original;
        auto editor = std::make_unique<TableEditor>(dialogs);
        state.ResumeTiming();
        HtmlTableReader reader(*editor, dialogs);
        const HtmlImport result = reader.ImportHTMLFromFile(lines, chooser, progress);
        const TableGrid& grid = editor->grid();
        if (grid.rowCount() != rows + 1 || grid.colCount() != kColumns + 1
            || grid.text(kColumns, rows) != cellText(rows, kColumns)) {
            state.SkipWithError("the table was not read whole");
            break;
        }
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        editor.reset();
        dialogs.clearRecords();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(original.size());
}

BENCHMARK(BM_ImportHtmlTable)
    ->ArgsProduct({{10'000, 100'000}, {0, 1, 2}})
    ->ArgNames({"rows", "layout"})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    constexpr const char* kFixture = "--fixture=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kFixture, std::strlen(kFixture)) != 0)
            continue;
        const char* path = argv[i] + std::strlen(kFixture);
        const auto written = platform::writeLines(path, documentWithTable(10'000, Layout::RowPerLine));
        if (!written) {
            std::fprintf(stderr, "cannot write %s: %s\n", path, written.error.c_str());
            return 1;
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
