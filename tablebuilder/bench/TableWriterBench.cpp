// How the two HTML writers grow with the size of the table: a file export of a 10-column
// table, and its insertion into a 50,000-line document in place of a table in the middle; and
// how the table finder grows with a page written on one line.

#include "tablebuilder/bench/SilentProgress.h"
#include "tablebuilder/logic/HtmlTableWriter.h"
#include "tablebuilder/logic/TableEditor.h"
#include "tablebuilder/logic/TableFinder.h"
#include "tablebuilder/logic/WorkingFolder.h"

#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace tablebuilder;

constexpr int kColumns = 10;
constexpr int kDocumentLines = 50'000;

void fillTable(TableEditor& editor, int rows)
{
    TableGrid& grid = editor.grid();
    grid.setColCount(kColumns + 1);
    grid.setRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= kColumns; ++c)
            grid.setText(c, r, "cell " + std::to_string(r) + "/" + std::to_string(c));
    }
    // Every tenth row carries formatting, so the font part is written too.
    for (int r = 1; r <= rows; r += 10) {
        editor.SizeOnChange({1, r}, "14");
        editor.Align({2, r}, "RIGHT");
    }
}

class EndChooser : public TableChooser {
public:
    std::optional<std::size_t> chooseTable(const std::vector<TableEntry>& entries) override
    {
        // The one table in the middle of the document.
        return entries.size() > 2 ? 1 : entries.size() - 1;
    }
};

std::vector<std::string> documentWithTable()
{
    std::vector<std::string> lines;
    lines.reserve(kDocumentLines);
    for (int i = 0; i < kDocumentLines; ++i)
        lines.push_back("<P>Paragraph " + std::to_string(i) + " of the page.</P>");
    // The old table shares its first and last lines with text that the insertion keeps.
    lines[kDocumentLines / 2] = "<P>Before</P><TABLE BORDER>";
    lines[kDocumentLines / 2 + 1] = "<TR><TD>old</TD></TR>";
    lines[kDocumentLines / 2 + 2] = "</TABLE><P>After</P>";
    return lines;
}

void BM_ExportToFile(benchmark::State& state)
{
    const auto rows = static_cast<int>(state.range(0));
    platform::ScriptedDialogs dialogs;
    TableEditor editor(dialogs);
    fillTable(editor, rows);
    WorkingFolder folder;
    HtmlTableWriter writer(editor, dialogs, folder);
    const auto file = std::filesystem::temp_directory_path() / "cellforge-bench-export.htm";
    for (auto _ : state) {
        dialogs.answerFile(file.string());
        if (writer.ExportHTMLClick() != ExportResult::Written)
            state.SkipWithError("export failed");
    }
    std::filesystem::remove(file);
    state.SetComplexityN(rows);
}

void BM_InsertIntoDocument(benchmark::State& state)
{
    const auto rows = static_cast<int>(state.range(0));
    platform::ScriptedDialogs dialogs;
    TableEditor editor(dialogs);
    fillTable(editor, rows);
    WorkingFolder folder;
    HtmlTableWriter writer(editor, dialogs, folder);
    EndChooser chooser;
    SilentProgress progress;
    // The insertion leaves the document's lines to the editor, so one document serves every
    // round; its new lines are counted as they come, as an editor would take them.
    auto lines = documentWithTable();
    std::size_t bytes = 0;
    const auto count = [&bytes](std::string_view piece) { bytes += piece.size(); };
    for (auto _ : state)
        benchmark::DoNotOptimize(writer.InsertHTMLIntoCurrentDocument(lines, chooser, progress, count));
    benchmark::DoNotOptimize(bytes);
    state.SetComplexityN(rows);
}

// A page on one line whose tables are never closed: every opening tag is met while the search
// for a closing tag runs to the end of the line.
void BM_FindTablesOnOneLine(benchmark::State& state)
{
    const auto tables = static_cast<int>(state.range(0));
    std::string line;
    for (int i = 0; i < tables; ++i)
        line += "<TABLE><TR><TD>x</TD></TR>";
    const std::vector<std::string> page{line};
    for (auto _ : state) {
        auto lines = page;
        benchmark::DoNotOptimize(listTables(lines, FinderMode::WithEnds, nullptr));
    }
    state.SetComplexityN(tables);
}

BENCHMARK(BM_ExportToFile)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_InsertIntoDocument)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_FindTablesOnOneLine)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
