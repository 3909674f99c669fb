// How long a large comma-delimited file takes to come into the grid and go out again as an HTML
// table file, and how much memory that adds: a generated file of ids, prices, dates and words,
// 100,000 and 1,000,000 rows of ten fields, imported as the Import button does and exported as
// the Export HTML button does. `tablebuilder_csv_bench generate FILE ROWS` writes the file alone,
// for a comparison with other programs on the same bytes.

#include "tablebuilder/logic/CommaDelimitedFiles.h"
#include "tablebuilder/logic/HtmlTableWriter.h"
#include "tablebuilder/logic/TableEditor.h"
#include "tablebuilder/logic/WorkingFolder.h"

#include "platform/runtime/Files.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace {

using namespace tablebuilder;
namespace fs = std::filesystem;

constexpr std::uint32_t kSeed = 20240131;

const char* const kWords[] = {"apple",  "basket", "candle", "dragon", "engine",   "feather", "garden",  "harbour",
                              "island", "jacket", "kettle", "ladder", "meadow",   "needle",  "orchard", "pepper",
                              "quarry", "ribbon", "saddle", "tunnel", "umbrella", "valley",  "walnut",  "yarrow"};
const char* const kCities[] = {"Aberdeen",  "Bergen",   "Cordoba", "Dresden",
                               "Eindhoven", "Florence", "Geneva",  "Hamburg"};

// Ten fields: id, price, date, two words, quantity, code, city, flag and a note that is now and
// then quoted because it holds a comma.
void writeCsv(const fs::path& file, int rows)
{
    std::mt19937 generator(kSeed);
    auto random = [&generator] { return static_cast<unsigned>(generator()); };
    auto pick = [&random](auto& list) { return list[random() % std::size(list)]; };
    std::string text;
    text.reserve(static_cast<std::size_t>(rows) * 96);
    text += "id,price,date,item,colour,quantity,code,city,stocked,note\r\n";
    for (int r = 1; r < rows; ++r) {
        const unsigned cents = random() % 100000;
        char line[256];
        std::snprintf(line, sizeof line, "%d,%u.%02u,%04u-%02u-%02u,%s,%s,%u,%c%c-%04u,%s,%s,", r, cents / 100,
                      cents % 100, 1990 + random() % 35, 1 + random() % 12, 1 + random() % 28, pick(kWords),
                      pick(kWords), random() % 500, static_cast<char>('A' + random() % 26),
                      static_cast<char>('A' + random() % 26), random() % 10000, pick(kCities),
                      random() % 2 ? "yes" : "no");
        text += line;
        if (random() % 20 == 0)
            text += std::string("\"") + pick(kWords) + ", " + pick(kWords) + "\"";
        else
            text += std::string(pick(kWords)) + " and " + pick(kWords) + " " + pick(kWords);
        text += "\r\n";
    }
    platform::writeFileAtomic(file, text);
}

std::map<int, fs::path>& generatedFiles()
{
    static std::map<int, fs::path> files;
    return files;
}

fs::path csvFile(int rows)
{
    auto& file = generatedFiles()[rows];
    if (file.empty()) {
        file = fs::temp_directory_path() / ("cellforge-bench-" + std::to_string(rows) + ".csv");
        writeCsv(file, rows);
    }
    return file;
}

std::int64_t statusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stoll(line.substr(std::strlen(field)));
    }
    return 0;
}

// Sets the process's peak resident size back to what it holds now.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_ImportCsvExportHtml(benchmark::State& state)
{
    const auto rows = static_cast<int>(state.range(0));
    const fs::path csv = csvFile(rows);
    const fs::path html = fs::temp_directory_path() / "cellforge-bench-table.htm";
    resetPeakMemory();
    const std::int64_t before = statusKilobytes("VmRSS:");
    for (auto _ : state) {
        platform::ScriptedDialogs dialogs;
        TableEditor editor(dialogs);
        WorkingFolder folder;
        CommaDelimitedFiles files(editor, dialogs, folder);
        HtmlTableWriter writer(editor, dialogs, folder);
        dialogs.answerMessage(platform::Answer::Yes);
        if (files.ImportCSVFile(csv.string()) != TransferResult::Done)
            state.SkipWithError("import failed");
        dialogs.answerFile(html.string());
        if (writer.ExportHTMLClick() != ExportResult::Written)
            state.SkipWithError("export failed");
        benchmark::DoNotOptimize(editor.grid().rowCount());
    }
    const auto fileSize = static_cast<double>(fs::file_size(csv));
    state.counters["file_MB"] = fileSize / 1e6;
    state.counters["peak_added_MB"] = static_cast<double>(statusKilobytes("VmHWM:") - before) * 1024 / 1e6;
    state.counters["peak_per_file_byte"] = static_cast<double>(statusKilobytes("VmHWM:") - before) * 1024 / fileSize;
    fs::remove(html);
    state.SetComplexityN(rows);
}

BENCHMARK(BM_ImportCsvExportHtml)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "generate") {
        writeCsv(argv[2], std::stoi(argv[3]));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [rows, file] : generatedFiles())
        fs::remove(file);
    return 0;
}
