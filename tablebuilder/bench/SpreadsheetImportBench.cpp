// The spreadsheet import of a 1,000 x 10 selection from a headless office, through the real adapter.

#include "tablebuilder/logic/ProgressView.h"
#include "tablebuilder/logic/SpreadsheetImport.h"
#include "tablebuilder/logic/TableEditor.h"

#include "platform/spreadsheet/CalcSpreadsheet.h"
#include "platform/spreadsheet/testing/HeadlessCalc.h"
#include "platform/ui/QtEventPump.h"
#include "platform/ui/QtTimeSource.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace tablebuilder;

// Ignores every call, so progress reporting adds nothing to the timed import.
class SilentProgress : public ProgressView {
public:
    void showProgress(const std::string&) override { }
    void setProgressText(const std::string&) override { }
    void setProgressPosition(int) override { }
    void hideProgress() override { }
};

// Ids, words, prices and dates, as a user's sheet holds them; a fixed seed.
std::vector<std::vector<std::string>> sheetRows(int rows, int columns)
{
    static const char* const kWords[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta"};
    std::mt19937 random(20240301);
    std::vector<std::vector<std::string>> cells(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Columns cycle by four: 0 holds the row number, 1 a word, 2 a price, 3 a date. With
            // 10 columns, columns 0, 4 and 8 hold the row number. A date is built as "2024-0", a
            // month of 1 to 9, "-1" and a digit, e.g. 2024-03-17. The fixed seed gives the same
            // sheet every run.
            switch (column % 4) {
            case 0:
                // Row + 1 puts 1 to 1000 in the first column, which the benchmark checks for row
                // 1000.
                cells[row].push_back(std::to_string(row + 1));
                break;
            case 1:
                cells[row].push_back(kWords[random() % 8]);
                break;
            case 2:
                cells[row].push_back(std::to_string(random() % 10000) + "." + std::to_string(random() % 100));
                break;
            default:
                cells[row].push_back("2024-0" + std::to_string(1 + random() % 9) + "-1"
                                     + std::to_string(random() % 10));
                break;
            }
        }
    }
    return cells;
}

// The office with the sheet selected, made by main() and ended there.
platform::HeadlessCalc* g_office = nullptr;

void BM_ImportThousandRowsFromCalc(benchmark::State& state)
{
    // Null when main could not start, fill or select the office; the benchmark is then skipped.
    if (!g_office) {
        state.SkipWithError("no headless office could be started");
        return;
    }
    platform::HeadlessCalc& office = *g_office;
    platform::QtTimeSource time;
    platform::QtEventPump pump;
    // The adapter is made once and reused by every iteration.
    platform::CalcSpreadsheet calc(office, time, pump, office.pipeName());
    SilentProgress progress;
    for (auto _ : state) {
        platform::ScriptedDialogs dialogs;
        dialogs.answerMessage(platform::Answer::Yes);
        TableEditor table(dialogs);
        SpreadsheetImport import(dialogs, calc, table, progress);
        // A 1,000 x 10 selection must give 1001 rows and 11 columns, one more of each, and the
        // first column of row 1000 must hold "1000", the last id.
        if (!import.ExcelData1Click([] { return true; }) || table.grid().rowCount() != 1001
            || table.grid().colCount() != 11 || table.grid().text(1, 1000) != "1000") {
            state.SkipWithError("the import did not give the selection");
            return;
        }
    }
    // A fixed figure for the 1,000 x 10 selection, not counted from the grid.
    state.counters["cells"] = 10000;
}
BENCHMARK(BM_ImportThousandRowsFromCalc)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Lives until main returns, so g_office stays valid while the benchmarks run.
    platform::HeadlessCalc office;
    // The chain stops at the first step that fails and leaves g_office null; "A1:J1000" covers the
    // ten columns and 1000 rows entered.
    if (platform::HeadlessCalc::isInstalled() && office.start() && office.connect() && office.openCsvSheet("")
        && office.enter("A1", sheetRows(1000, 10)) && office.select("A1:J1000"))
        g_office = &office;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
