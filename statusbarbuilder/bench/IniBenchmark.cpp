// Saving and reading n messages through ReadIni and WriteIni: both should grow linearly in n.

#include "statusbarbuilder/logic/IniKeys.h"
#include "statusbarbuilder/logic/ProgramContext.h"
#include "statusbarbuilder/logic/TickerlyIni.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace statusbarbuilder;

namespace {

// Both benchmarks use this one file in the temporary directory and overwrite it on each run.
std::string benchFile()
{
    return (std::filesystem::temp_directory_path() / "tickerly-bench.tkr").string();
}

void writeMessages(TickerlyIni& ini, int count)
{
    ini.beginBatch();
    // Each call rewrites the file from empty: one count value plus four values per message, 1 + 4n
    // writes in all.
    ini.startEmptyFile();
    ini.WriteIni(kMessageCountKey, std::to_string(count));
    for (std::size_t j = 0; j < static_cast<std::size_t>(count); ++j) {
        ini.WriteIni(kMessageTextKeys, j, "Message number " + std::to_string(j));
        ini.WriteIni(kMessageStyleKeys, j, "4");
        ini.WriteIni(kMessageSpeedKeys, j, "0.025");
        ini.WriteIni(kMessageBreakKeys, j, "1.5");
    }
    ini.endBatch();
}

void BM_SaveMessages(benchmark::State& state)
{
    ProgramContext context;
    context.IniFile = benchFile();
    TickerlyIni ini(context);
    const int count = static_cast<int>(state.range(0));
    // The same TickerlyIni object is reused, so every iteration measures a full rewrite of n
    // messages.
    for (auto _ : state)
        writeMessages(ini, count);
    state.SetComplexityN(count);
}

void BM_LoadMessages(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    ProgramContext context;
    context.IniFile = benchFile();
    {
        TickerlyIni writer(context);
        writeMessages(writer, count);
    }
    for (auto _ : state) {
        TickerlyIni ini(context); // a fresh reader parses the file once
        ini.beginBatch();
        std::size_t total = 0;
        for (std::size_t j = 0; j < static_cast<std::size_t>(count); ++j) {
            total += ini.ReadIni(kMessageTextKeys, j).size();
            total += ini.ReadIni(kMessageStyleKeys, j).size();
            total += ini.ReadIni(kMessageSpeedKeys, j).size();
            total += ini.ReadIni(kMessageBreakKeys, j).size();
        }
        ini.endBatch();
        // Keeps the compiler from discarding the reads as unused.
        benchmark::DoNotOptimize(total);
    }
    state.SetComplexityN(count);
}

} // namespace

// Runs n = 100, 1000 and 10000 and fits the timings against O(n).
BENCHMARK(BM_SaveMessages)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);
BENCHMARK(BM_LoadMessages)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);
