// Times a directory pass over a generated tree of 10,000 HTML pages (about 100 MB), beside a
// perl line filter that reads and rewrites a copy of the same tree, and checks the pass grows
// linearly with the tree (2,500, 5,000 and 10,000 pages).

#include "expiryupdater/logic/MarkerDate.h"
#include "expiryupdater/logic/UpdaterSession.h"
#include "expiryupdater/logic/UpdaterSettings.h"
#include "expiryupdater/logic/WorkFolder.h"
#include "platform/profile/RegistryStore.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using expiryupdater::makeLocalTime;

constexpr int kFilesPerFolder = 100;
// A page grows until it holds at least this many bytes and then gets its closing line, so each
// page is a little larger and the byte rates below, which count kPageSize per page, are a lower
// bound.
constexpr std::size_t kPageSize = 10 * 1024;
// Folders of each part of the tree: part0 holds 2,500 pages, part1 2,500, part2 5,000.
constexpr int kFoldersPerPart[] = {25, 25, 50};

// One page: ordinary lines with a due removal, a due reveal and an aged new-mark among them.
std::string makePage(int number)
{
    std::string page = "<html><head><title>Page " + std::to_string(number) + "</title></head><body>\r\n";
    page += "<!--ZNEW 1/1/96 -->\r\n<img src=\"new.gif\" alt=\"new\">\r\n";
    int line = 0;
    while (page.size() < kPageSize) {
        ++line;
        if (line % 40 == 10)
            page += "<!--ZEMBA 12/25/96 -->\r\n<p>Offer ends soon.</p>\r\n<!--ENDZ -->\r\n";
        else if (line % 40 == 30)
            page += "<!--ZON 12/1/96\r\n<p>Now open.</p>\r\nZON-->\r\n";
        else
            page +=
                "<p>Line " + std::to_string(line) + " of a hand-written page, with some text to fill it out.</p>\r\n";
    }
    return page + "</body></html>\r\n";
}

void writeTree(const fs::path& root)
{
    // The tree is rebuilt from nothing, so pages left in the folder cannot change the counts.
    fs::remove_all(root);
    int number = 0;
    for (int part = 0; part < 3; ++part) {
        for (int folder = 0; folder < kFoldersPerPart[part]; ++folder) {
            const fs::path dir = root / ("part" + std::to_string(part)) / ("folder" + std::to_string(folder));
            fs::create_directories(dir);
            for (int file = 0; file < kFilesPerFolder; ++file) {
                std::ofstream out(dir / ("page" + std::to_string(file) + ".htm"), std::ios::binary);
                out << makePage(++number);
            }
        }
    }
}

struct Trees {
    fs::path base = fs::temp_directory_path() / "zemba-bench";
    fs::path pages = base / "pages";
    fs::path copy = base / "perl-copy";

    // The perl filter rewrites its files in place, so it gets its own copy of the tree and leaves
    // pages to the pass.
    Trees()
    {
        writeTree(pages);
        fs::remove_all(copy);
        fs::copy(pages, copy, fs::copy_options::recursive);
    }
    ~Trees() { fs::remove_all(base); }
};

Trees& trees()
{
    // Built on the first call, which comes before each benchmark's timed loop, so the tree is
    // written once and its removal runs at program exit.
    static Trees instance;
    return instance;
}

// Every page below `root`.
std::vector<std::string> pagesBelow(const fs::path& root)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".htm")
            files.push_back(entry.path().string());
    }
    return files;
}

// The part of the tree a run covers: 0 = part0, 1 = part2, 2 = the whole tree.
fs::path runRoot(const fs::path& root, int size)
{
    // The three sizes hold 2,500, 5,000 and 10,000 pages, the points from which the linear fit is
    // made.
    if (size == 0)
        return root / "part0";
    if (size == 1)
        return root / "part2";
    return root;
}

void removeWorkFolders(const fs::path& root)
{
    std::vector<fs::path> folders;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Folders are collected first and removed afterwards, since removing them during the walk
        // would disturb the iterator.
        if (entry.is_directory() && entry.path().filename() == expiryupdater::WorkFolder::kName)
            folders.push_back(entry.path());
    }
    for (const fs::path& folder : folders)
        fs::remove_all(folder);
}

void BM_ZembaPass(benchmark::State& state)
{
    const fs::path root = runRoot(trees().pages, static_cast<int>(state.range(0)));
    platform::ScriptedDialogs dialogs;
    // Every message box is answered Yes, so the pass never waits for a user.
    dialogs.setMessageHandler([](const platform::MessageRequest&) { return platform::Answer::Yes; });
    platform::MemoryCursor cursor;
    platform::RecordingLauncher launcher;
    platform::RegistryStore registry(trees().base / "registry.ini");
    // The run's root is stored as LastDir, with the trailing "/" that folder strings carry.
    registry.writeString(expiryupdater::UpdaterSettings::kKey, "LastDir", root.string() + "/");
    // A fixed clock makes every marker decision the same on each run.
    expiryupdater::UpdaterSession session(
        {dialogs, cursor, launcher, registry, [] { return makeLocalTime(1996, 12, 24, 10, 0); }, "/"});
    session.OnInitDialog();
    for (auto _ : state) {
        // Each pass starts as a user's first one does, without work folders to reuse.
        state.PauseTiming();
        removeWorkFolders(root);
        dialogs.clearRecords();
        state.ResumeTiming();
        session.OnUpdateFiles();
    }
    removeWorkFolders(root);
    const int processed = session.members().Processed;
    // The last message must report the count of the last pass; anything else means the pass
    // stopped early, and the run is marked as failed.
    if (dialogs.lastMessage().text != "Processed " + std::to_string(processed) + " files.")
        state.SkipWithError("the pass did not finish");
    // The complexity fit uses the files actually processed, not the argument.
    state.SetComplexityN(processed);
    // For part0: 3 iterations x 2,500 files x 10,240 bytes = 76,800,000 bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * processed
                            * static_cast<std::int64_t>(kPageSize));
    state.counters["files"] = processed;
}
BENCHMARK(BM_ZembaPass)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Runs perl over the files, started with an argument list.
bool runPerl(const std::vector<std::string>& files)
{
    // perl -i rewrites each named file in place; -n runs the expression per line, and the range
    // prints nothing from a line starting with the removal marker through the next line starting
    // with the end marker, both included.
    std::vector<std::string> arguments{"perl", "-i", "-ne", "print unless /^<!--ZEMBA/ .. /^<!--ENDZ/"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execvp("perl", argv.data());
        // When exec fails the child ends with 127; _exit skips exit handlers and the stdio buffers
        // that fork copied.
        _exit(127);
    }
    int status = 0;
    // True only when fork succeeded, the child was reaped and it exited normally with status 0; a
    // failed fork (-1) waits for nothing.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_PerlLineFilter(benchmark::State& state)
{
    const std::vector<std::string> files = pagesBelow(trees().copy);
    // Batches of 1,000 keep each argument list bounded: 10,000 pages take ten perl starts per
    // iteration.
    constexpr std::size_t kBatch = 1000;
    for (auto _ : state) {
        for (std::size_t first = 0; first < files.size(); first += kBatch) {
            const std::vector<std::string> batch(files.begin() + first,
                                                 files.begin() + std::min(files.size(), first + kBatch));
            if (!runPerl(batch)) {
                state.SkipWithError("perl could not be run");
                return;
            }
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.size() * kPageSize));
    state.counters["files"] = static_cast<double>(files.size());
}
// Real time is used because the work happens in child processes, whose CPU time this process's
// clock does not count.
BENCHMARK(BM_PerlLineFilter)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
