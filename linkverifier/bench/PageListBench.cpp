// Adding one page to and deleting one page from a page list of 10,000 pages, as the commands do
// it: read the file, collect its pages, write it whole.

#include "linkverifier/logic/pagelist/PageListFile.h"
#include "linkverifier/tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

using namespace linkverifier;

constexpr const char* kMaker = "http://www.farrowgate.example/sitepatrol/";

std::filesystem::path listOf(const testing::TempFolder& folder, int pages)
{
    StringList written;
    for (int i = 0; i < pages; ++i)
        written.push_back("http://www.example.com/section" + std::to_string(i % 97) + "/page" + std::to_string(i)
                          + ".htm?a=1&b=2");
    const std::filesystem::path file = folder.path() / kPageListFileName;
    writePageList(file, kMaker, written);
    return file;
}

void AddPageToPageList(benchmark::State& bench)
{
    testing::TempFolder folder;
    const std::filesystem::path file = listOf(folder, static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        StringList pages = collectedPages(readPageList(file).entries);
        AddToPageListFile(file, kMaker, "http://new.example/", pages);
        bench.PauseTiming();
        // The next round adds to a list of the same size.
        pages.erase(std::find(pages.begin(), pages.end(), "http://new.example/"));
        writePageList(file, kMaker, pages);
        bench.ResumeTiming();
    }
}
BENCHMARK(AddPageToPageList)->Arg(10000)->Unit(benchmark::kMillisecond);

void DeletePageFromPageList(benchmark::State& bench)
{
    testing::TempFolder folder;
    const std::filesystem::path file = listOf(folder, static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        StringList pages = collectedPages(readPageList(file).entries);
        const std::string gone = pages[pages.size() / 2];
        pages.erase(pages.begin() + static_cast<std::ptrdiff_t>(pages.size() / 2));
        writePageList(file, kMaker, pages);
        bench.PauseTiming();
        pages.push_back(gone);
        writePageList(file, kMaker, pages);
        bench.ResumeTiming();
    }
}
BENCHMARK(DeletePageFromPageList)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
