// Benchmarks of the page preparation and the link search (not tests):
//   linkverifier_bench --benchmark_filter=PrepareAndSearch
// A page of 5 MB with 50,000 links (links within the site, remote links, images, mail links,
// anchors, head links and text between them) arrives in 512-byte chunks, is prepared and searched
// as a fetched page is; /10 does the same with a page ten times the size. PrepareAndSearch times
// warm passes, PrepareAndSearchCold the first pass of a fresh process. Peak memory is the
// process's maximum resident size after the run (the generated page and its chunks included). With
// SITEPATROL_BENCH_PAGE set to a file name the page is also written there, so that other link extractors can be timed
// on the same bytes (lxml_iterlinks.py beside this file does that for lxml). PrepareFileAsFetched runs the same page
// through the main window's own preparation (PrepareFile with its pumps, progress displays, link
// list, display cut, viewer load and visited-page record) over a recording window.

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/fetch/PagePreparation.h"
#include "linkverifier/logic/links/LinkFilters.h"
#include "linkverifier/logic/links/LinkSearch.h"
#include "linkverifier/logic/views/PassProgress.h"
#include "linkverifier/tests/support/FetchRig.h"

#include "KeptHeap.h"
#include "linkverifier/tests/support/PartSetUp.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace linkverifier;

constexpr std::size_t kLinksPerScale = 50000;
constexpr std::size_t kBytesPerScale = 5 * 1000 * 1000;
constexpr std::size_t kChunkSize = 512;

const char* const kWords[] = {"the", "verifier", "reads", "every", "page", "of",    "a",   "site", "and", "checks",
                              "its", "links",    "one",   "by",    "one",  "while", "you", "wait", "for", "results"};

void appendText(std::string& page, std::size_t& seed, std::size_t words)
{
    for (std::size_t index = 0; index < words; ++index) {
        seed = seed * 1103515245 + 12345;
        page += kWords[(seed >> 8) % 20];
        page += (index % 12 == 11) ? "\r\n" : " ";
    }
}

void appendLink(std::string& page, std::size_t number)
{
    const std::string n = std::to_string(number);
    switch (number % 10) {
    case 0:
    case 1:
    case 2:
        page += "<A HREF=\"docs/page" + n + ".htm\">Page " + n + "</A>";
        break;
    case 3:
        page += "<a href=\"/root/Section" + std::to_string(number % 500) + "/index.html#part" + n + "\">section</a>";
        break;
    case 4:
        page += "<A HREF=\"http://remote" + std::to_string(number % 1000) + ".example.com/path/" + n + "/\">away</A>";
        break;
    case 5:
        page += "<IMG SRC=\"images/pic" + n + ".gif\" WIDTH=32 HEIGHT=32 ALT=\"picture " + n + "\">";
        break;
    case 6:
        page += "<a href=\"mailto:user" + n + "@example.org\">write</a>";
        break;
    case 7:
        page += "<A HREF=\"#top\">top</A>";
        break;
    case 8:
        page += "<A HREF=\"../up/page" + n + ".htm\" TARGET=\"_top\">up</A>";
        break;
    default:
        page += "<A HREF=\"https://secure.example.net/a/b/c" + n + ".htm?x=1\">secure</A>";
        break;
    }
}

std::string makePage(std::size_t scale)
{
    const std::size_t links = kLinksPerScale * scale;
    const std::size_t bytes = kBytesPerScale * scale;
    std::string page;
    page.reserve(bytes + bytes / 10);
    page += "<HTML><HEAD><TITLE>A large page</TITLE>\r\n"
            "<LINK REL=\"stylesheet\" HREF=\"style.css\">\r\n"
            "<META NAME=\"keywords\" CONTENT=\"links\">\r\n</HEAD>\r\n"
            "<BODY BGCOLOR=\"#FFFFFF\" BACKGROUND=\"back.gif\">\r\n";
    std::size_t seed = 1;
    for (std::size_t number = 0; number < links; ++number) {
        page += (number % 4 == 0) ? "<P>" : "<BR>";
        // Text between the links so the page reaches its size.
        const std::size_t target = (number + 1) * bytes / links;
        while (page.size() + 80 < target)
            appendText(page, seed, 6);
        appendLink(page, number);
        page += "\r\n";
    }
    page += "</BODY></HTML>\r\n";
    return page;
}

StringList chunksOf(const std::string& page)
{
    StringList chunks;
    chunks.reserve(page.size() / kChunkSize + 1);
    for (std::size_t at = 0; at < page.size(); at += kChunkSize)
        chunks.push_back(page.substr(at, kChunkSize));
    return chunks;
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct PageRun {
    std::size_t bytes = 0;
    std::size_t links = 0;
};

PageRun prepareAndSearch(const StringList& chunks)
{
    SitepatrolState state;
    writable(state.Page).SiteRoot = "http://www.example.org";
    writable(state.Page).BaseFolder = "http://www.example.org/site/";
    LinkOptions options;
    UninterruptedPass progress;
    PreparedPage prepared = preparePage(chunks, progress);
    StringList found;
    SearchLinks(state, options, true, prepared.lines, found, progress);
    benchmark::DoNotOptimize(found.data());
    return {static_cast<std::size_t>(prepared.characterCount), found.size()};
}

void report(benchmark::State& run, const PageRun& page)
{
    run.counters["page_MB"] = static_cast<double>(page.bytes) / 1e6;
    run.counters["links"] = static_cast<double>(page.links);
    run.counters["peak_RSS_MB"] = peakResidentMegabytes();
    run.SetBytesProcessed(static_cast<std::int64_t>(page.bytes) * run.iterations());
}

// Warm: one untimed pass first, on a heap that keeps what a pass frees, so every timed pass finds
// its memory mapped already.
void PrepareAndSearch(benchmark::State& run)
{
    linkverifier::bench::keepFreedMemory();
    const std::string page = makePage(static_cast<std::size_t>(run.range(0)));
    if (const char* target = std::getenv("SITEPATROL_BENCH_PAGE"); target && run.range(0) == 1)
        std::ofstream(target, std::ios::binary) << page;
    const StringList chunks = chunksOf(page);
    PageRun result = prepareAndSearch(chunks);
    for (auto _ : run)
        result = prepareAndSearch(chunks);
    report(run, result);
}
BENCHMARK(PrepareAndSearch)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Cold: one pass in a fresh process, as a user's first page is; run each size in a process of
// its own (--benchmark_filter=PrepareAndSearchCold/10).
void PrepareAndSearchCold(benchmark::State& run)
{
    const StringList chunks = chunksOf(makePage(static_cast<std::size_t>(run.range(0))));
    PageRun result;
    for (auto _ : run)
        result = prepareAndSearch(chunks);
    report(run, result);
}
BENCHMARK(PrepareAndSearchCold)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The two halves of the above on their own, to see where the time goes.
void PreparePageOnly(benchmark::State& run)
{
    linkverifier::bench::keepFreedMemory();
    const StringList chunks = chunksOf(makePage(static_cast<std::size_t>(run.range(0))));
    for (auto _ : run) {
        UninterruptedPass progress;
        PreparedPage prepared = preparePage(chunks, progress);
        benchmark::DoNotOptimize(prepared.lines.data());
    }
}
BENCHMARK(PreparePageOnly)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void SearchLinksOnly(benchmark::State& run)
{
    linkverifier::bench::keepFreedMemory();
    UninterruptedPass progress;
    const PreparedPage prepared = preparePage(chunksOf(makePage(static_cast<std::size_t>(run.range(0)))), progress);
    SitepatrolState state;
    writable(state.Page).SiteRoot = "http://www.example.org";
    writable(state.Page).BaseFolder = "http://www.example.org/site/";
    LinkOptions options;
    for (auto _ : run) {
        StringList found;
        SearchLinks(state, options, true, prepared.lines, found, progress);
        benchmark::DoNotOptimize(found.data());
    }
    run.counters["lines"] = static_cast<double>(prepared.lines.size());
}
BENCHMARK(SearchLinksOnly)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

void PrepareFileAsFetched(benchmark::State& run)
{
    linkverifier::bench::keepFreedMemory();
    const StringList chunks = chunksOf(makePage(static_cast<std::size_t>(run.range(0))));
    linkverifier::testing::FetchRig rig;
    rig.state.Options.Images = true;
    writable(rig.state.Page).SiteRoot = "http://www.example.org";
    writable(rig.state.Page).BaseFolder = "http://www.example.org/site/";
    std::size_t links = 0;
    for (auto _ : run) {
        run.PauseTiming();
        writable(rig.state.Page).PageLines = chunks;
        rig.state.beginRequest();
        run.ResumeTiming();
        rig.engine.intake.PrepareFile();
        links = rig.view.links.size();
    }
    report(run, {static_cast<std::size_t>(rig.state.Page->PageSize), links});
}
BENCHMARK(PrepareFileAsFetched)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
