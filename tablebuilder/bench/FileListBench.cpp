// How the file list grows with the folder: the found files of a folder shown in the list, and
// a selection of them dropped on the grid as rows.

#include "tablebuilder/bench/NoChoices.h"
#include "tablebuilder/bench/OffscreenMain.h"
#include "tablebuilder/logic/FileDrop.h"
#include "tablebuilder/windows/FileListView.h"
#include "tablebuilder/windows/TMainForm.h"

#include "platform/profile/RegistryStore.h"
#include "platform/runtime/Files.h"
#include "platform/spreadsheet/FakeSpreadsheet.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/TimeSource.h"

#include <QMimeData>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace tablebuilder;
namespace fs = std::filesystem;

// Answers every file setup question with the same choice of the name, size and date properties,
// never the empty answer a Cancel gives, so the drop benchmark goes on without a dialog stopping
// it.
class NameAndSize : public FileSetupChooser {
public:
    std::optional<FileSetupChoice> chooseFileSetup(const std::string&) override
    {
        return FileSetupChoice{
            {FileProperty::FileName, FileProperty::Size, FileProperty::Date}, "http://example.org/", ""};
    }
};

// The paths of a folder of `count` small files, made once per size.
std::vector<std::string> folderOf(int count)
{
    const fs::path folder = fs::temp_directory_path() / ("cellforge-bench-files-" + std::to_string(count));
    // Only the last file is checked, so a folder left by an earlier run of the same size is
    // reused; if any file is missing, all `count` files are written again.
    if (!fs::exists(folder / ("file" + std::to_string(count - 1) + ".htm"))) {
        fs::create_directories(folder);
        for (int i = 0; i < count; ++i)
            platform::writeFileAtomic(folder / ("file" + std::to_string(i) + ".htm"), "<P>x</P>");
    }
    // The paths come in directory iteration order, which is not name order, and any other files
    // lying in the folder are listed too.
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(folder))
        paths.push_back(entry.path().string());
    return paths;
}

struct Form {
    platform::ScriptedDialogs dialogs;
    NoTables tables;
    platform::RecordingLauncher launcher;
    NoBrowser browser;
    NameAndSize setup;
    platform::ManualTimeSource clock;
    platform::MemoryCursor cursor;
    platform::CountingPump pump;
    // One registry file in the temporary folder is shared by every Form of every benchmark and
    // run.
    platform::RegistryStore registry{fs::temp_directory_path() / "cellforge-bench-registry.ini"};
    platform::FakeSpreadsheet spreadsheet;
    // Every dialog the window opens is answered as Rejected at once.
    TMainForm form{Services{dialogs, launcher, clock, cursor, pump, registry, tables, browser, setup, spreadsheet,
                            [](QDialog&) { return int(QDialog::Rejected); }, fs::temp_directory_path().string()}};

    // What the folder search hands over: every path of the folder, then the end of the search.
    void list(const std::vector<std::string>& paths)
    {
        for (const auto& path : paths)
            form.FileFind1OnMatch(path);
        form.showFoundFiles();
    }
};

void BM_ListFolder(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    const auto paths = folderOf(count);
    for (auto _ : state) {
        // Making and destroying the window is kept out of the timing, so only the listing of the
        // paths is measured.
        state.PauseTiming();
        auto form = std::make_unique<Form>();
        state.ResumeTiming();
        form->list(paths);
        // Reading the list's item count keeps the listing from being optimised away.
        benchmark::DoNotOptimize(form->form.findChild<QTreeWidget*>("ListView1")->topLevelItemCount());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

void BM_DropFiles(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    const auto paths = folderOf(count);
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<Form>();
        // Listing, selecting every item and building the drag data all run untimed; only the drop
        // onto the grid is measured.
        form->list(paths);
        auto* list = form->form.findChild<FileListView*>("ListView1");
        list->selectAll();
        std::unique_ptr<QMimeData> data(list->dragData());
        state.ResumeTiming();
        form->form.StringGrid1OnDragDrop(data.get());
        // One row more than there are files is required, as a minimum: 100 files need at least 101
        // rows, and more rows still pass.
        if (form->form.table().grid().rowCount() < count + 1)
            state.SkipWithError("not every file became a row");
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

// Complexity() fits the measured times against the N that SetComplexityN records.
BENCHMARK(BM_ListFolder)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_DropFiles)->Arg(100)->Arg(1'000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    return tablebuilder::runOffscreenBenchmarks(argc, argv);
}
