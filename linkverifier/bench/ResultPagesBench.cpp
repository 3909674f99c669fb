// How the result page and the failure records grow: WriteResultPage over 10,000 and 100,000
// records, and 10,000 and 100,000 failed links filed, their list spilled every 4001 entries.

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/FailureRecords.h"
#include "linkverifier/logic/failures/FileProblems.h"
#include "linkverifier/logic/results/ResultPages.h"
#include "linkverifier/logic/values/RunningList.h"
#include "linkverifier/tests/support/TempFolder.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DateTimeTexts.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/TimeSource.h"

#include "KeptHeap.h"
#include "linkverifier/tests/support/PartSetUp.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace linkverifier;

// Half the records succeed, half fail, as a page with many broken links would give.
THTMLResult collectorWith(int records)
{
    // Even `i` gives a success record and odd `i` a failure, so 10,000 records give 5,000 of each.
    THTMLResult result;
    for (int i = 0; i < records; ++i) {
        // The number in each link keeps every record's link distinct.
        const std::string link = "http://www.example.com/section/page" + std::to_string(i) + ".htm?a=1&b=2";
        if (i % 2 == 0)
            result.AddSuccessRecord(
                {link, Protocol::Http, "Page number " + std::to_string(i), "10:32:15 AM", "10:32:16 AM", ""});
        else
            result.AddFailureRecord({link, Protocol::Http, "No Title", ErrorDescription(10060, link, ""), 10060, ""});
    }
    return result;
}

// The record count comes from the benchmark argument; the collector is filled once, outside all
// timing.
void WriteResultPage(benchmark::State& bench)
{
    linkverifier::bench::keepFreedMemory();
    const int records = static_cast<int>(bench.range(0));
    const THTMLResult filled = collectorWith(records);
    SitepatrolState state;
    platform::CountingPump pump;
    platform::ManualTimeSource clock;
    platform::FixedDateTimeTexts texts;
    ResultPages pages(state, pump, clock, texts);
    // One round before the timing, so that the first timed round finds the heap as large as the
    // others do.
    writable(state.HTMLResult) = std::make_unique<THTMLResult>(filled);
    pages.WriteResultPage("http://www.example.com/section/");
    for (auto _ : bench) {
        bench.PauseTiming();
        // Each round gets a fresh copy of the same records while the timer is paused, so every
        // timed write starts from identical input and the copy is not counted.
        writable(state.HTMLResult) = std::make_unique<THTMLResult>(filled);
        bench.ResumeTiming();
        pages.WriteResultPage("http://www.example.com/section/");
        // Reading the written page's data keeps the write from being optimised away.
        benchmark::DoNotOptimize(state.Results->LastResultPage.data());
    }
    // Records per round times rounds, so the report reads as records written per second.
    bench.SetItemsProcessed(bench.iterations() * records);
}

// Each round files every failure on a freshly made state and recorder, while one spiller and
// folder serve all rounds.
void SpilledFailures(benchmark::State& bench)
{
    const int failures = static_cast<int>(bench.range(0));
    linkverifier::testing::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "List");
    platform::ScriptedDialogs dialogs;
    platform::MemoryCursor cursor;
    platform::CountingPump pump;
    FileProblems problems(dialogs);
    ListSpiller spiller(folder.path(), cursor, pump, problems.writeFailureReport(), nullptr);
    // Files every failure of one round; the state is made before the timing starts.
    const auto fileFailures = [&](benchmark::State* timing) {
        // A null `timing` marks the warm-up round, which runs outside the benchmark loop and must
        // not pause or resume the timer.
        if (timing)
            timing->PauseTiming();
        SitepatrolState state;
        writable(state.SetUp).ProgramFolder = folder.path();
        writable(state.HTMLResult) = std::make_unique<THTMLResult>();
        state.leavePageFetch();
        writable(state.Run).FoundInPage = "http://www.example.com/section/";
        FailureRecorder recorder(state, dialogs, cursor, pump, spiller, {});
        if (timing)
            timing->ResumeTiming();
        for (int i = 0; i < failures; ++i) {
            writable(state.Page).CurrentLocation = "http://www.example.com/section/page" + std::to_string(i) + ".htm";
            // Every link differs by its number, so each call files a distinct failure.
            recorder.ReportLinkError("Error 10061 (Connection refused) connecting", state.Page->CurrentLocation, false);
        }
        benchmark::DoNotOptimize(state.Visits->CheckedLinks.size());
        // The round counts as good only when the verified count equals the number filed, e.g.
        // 100,000 filed and 100,000 counted.
        return state.Visits->LinksVerified == failures;
    };
    linkverifier::bench::keepFreedMemory();
    // An untimed first round, so the timed rounds meet the heap at its grown size.
    fileFailures(nullptr);
    for (auto _ : bench) {
        // A round that filed too few failures ends the benchmark with an error instead of a
        // timing.
        if (!fileFailures(&bench))
            bench.SkipWithError("not every failure was filed");
    }
    bench.SetItemsProcessed(bench.iterations() * failures);
}

BENCHMARK(WriteResultPage)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
// Only three rounds are run, each filing up to 100,000 failures.
BENCHMARK(SpilledFailures)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
