// How the HTML reader grows with the document: a table of 10 columns written one row per line
// in the middle of a document ten times its row count in lines, reformatted so that each cell
// stands on its own line, found and read into the grid.
//
//   tablebuilder_reader_bench --fixture=FILE   writes the 100,000-line document and stops, so
//                                              other readers can be timed on the same file.

#include "tablebuilder/logic/HtmlTableReader.h"
#include "tablebuilder/logic/TableEditor.h"
#include "tablebuilder/logic/TableFinder.h"
#include "tablebuilder/bench/SilentProgress.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Lines.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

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

// `rows` rows of a table in a document of 10 x `rows` lines, paragraphs around it.
std::vector<std::string> documentWithTable(int rows)
{
    const int lineCount = rows * 10;
    const int before = (lineCount - rows - 2) / 2;
    const int after = lineCount - rows - 2 - before;
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(lineCount));
    for (int i = 0; i < before; ++i)
        lines.push_back("<P>Paragraph " + std::to_string(i) + " of the page.</P>");
    lines.emplace_back("<TABLE WIDTH=100% BORDER=1 ALIGN=CENTER>");
    for (int r = 1; r <= rows; ++r) {
        std::string line = "<TR>";
        for (int c = 1; c <= kColumns; ++c) {
            line += "<TD BGCOLOR=\"#FFFFFF\">";
            // Every tenth row carries a font, so its tag is read too.
            if (r % 10 == 1 && c == 1)
                line += "<FONT SIZE=+2 COLOR=\"#FF0000\">";
            line += "cell " + std::to_string(r) + "/" + std::to_string(c);
            if (r % 10 == 1 && c == 1)
                line += "</FONT>";
            line += "</TD>";
        }
        line += "</TR>";
        lines.push_back(std::move(line));
    }
    lines.emplace_back("</TABLE>");
    for (int i = 0; i < after; ++i)
        lines.push_back("<P>Closing paragraph " + std::to_string(i) + ".</P>");
    return lines;
}

void BM_ImportHtmlTable(benchmark::State& state)
{
    const auto rows = static_cast<int>(state.range(0));
    const auto original = documentWithTable(rows);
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
        if (editor->grid().rowCount() != rows + 1 || editor->grid().colCount() != kColumns + 1)
            state.SkipWithError("the table was not read whole");
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        editor.reset();
        dialogs.clearRecords();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
    state.counters["lines"] = static_cast<double>(original.size());
}

BENCHMARK(BM_ImportHtmlTable)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    constexpr const char* kFixture = "--fixture=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kFixture, std::strlen(kFixture)) != 0)
            continue;
        const char* path = argv[i] + std::strlen(kFixture);
        const auto written = platform::writeLines(path, documentWithTable(10'000));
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
