// Adding one page to and deleting one page from a page list of 10,000 pages through the main
// window's commands, as a user meets them: the page list is open, so an added page refills the
// page list box and the delete window lists every page; the questions are answered by a script.
// (PageListBench times the file part of the same commands.)

#include "linkverifier/logic/pagelist/PageListFile.h"
#include "linkverifier/tests/support/Controls.h"
#include "linkverifier/windows/QtServices.h"
#include "linkverifier/windows/SitepatrolProgram.h"
#include "linkverifier/windows/TfrmDelete.h"
#include "linkverifier/windows/TfrmSitepatrol.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;

constexpr const char* kMaker = "http://www.farrowgate.example/sitepatrol/";

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "linkverifier_startup_bench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static QApplication application(argc, argv);
    }
}

StringList manyPages(int count)
{
    StringList pages;
    for (int i = 0; i < count; ++i)
        pages.push_back("http://www.example.com/section" + std::to_string(i % 97) + "/page" + std::to_string(i)
                        + ".htm?a=1&b=2");
    return pages;
}

// The program on a folder of its own whose page list holds `pages`, opened in the window.
struct ProgramWithList {
    explicit ProgramWithList(const StringList& pages)
        : folder(std::filesystem::temp_directory_path()
                 / ("page-list-commands-" + std::to_string(std::random_device()())))
        , services{dialogs,
                   qt.services().cursor,
                   qt.services().pump,
                   qt.services().clock,
                   qt.services().timeTexts,
                   qt.services().launcher,
                   qt.services().screen}
    {
        std::filesystem::create_directories(folder);
        writeList(pages);
        program = std::make_unique<SitepatrolProgram>(services, folder, std::vector<std::string>{});
        qt.setMainWindow(&program->frmSitepatrol());
        dialogs.answerFile(file().string());
        program->frmSitepatrol().mnuInternetPageListClick();
    }
    ~ProgramWithList()
    {
        program->end();
        qt.setMainWindow(nullptr);
        program.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path file() const { return folder / kPageListFileName; }
    void writeList(const StringList& pages) const { writePageList(file(), kMaker, pages); }
    TfrmSitepatrol& main() { return program->frmSitepatrol(); }

    std::filesystem::path folder;
    QtServices qt;
    platform::ScriptedDialogs dialogs;
    Services services;
    std::unique_ptr<SitepatrolProgram> program;
};

void AddWebPageCommand(benchmark::State& bench)
{
    ensureApplication();
    const StringList pages = manyPages(static_cast<int>(bench.range(0)));
    ProgramWithList program(pages);
    const QListWidget& lstPageList = control<QListWidget>(program.main(), "lstPageList");
    if (lstPageList.count() != static_cast<int>(pages.size())) {
        bench.SkipWithError("the page list did not open");
        return;
    }
    for (auto _ : bench) {
        program.dialogs.answerInput("http://127.0.0.1/new.htm");
        program.main().mnuInternetAddWebClick();
        bench.PauseTiming();
        // The next round adds to a list of the same size.
        program.writeList(pages);
        bench.ResumeTiming();
    }
    bench.counters["listed"] = lstPageList.count();
}
BENCHMARK(AddWebPageCommand)->Arg(10000)->Unit(benchmark::kMillisecond);

void DeleteFromPageListCommand(benchmark::State& bench)
{
    ensureApplication();
    const StringList pages = manyPages(static_cast<int>(bench.range(0)));
    ProgramWithList program(pages);
    int deleted = 0;
    program.dialogs.setFormHandler([&](platform::ModalForm& form) {
        auto& window = dynamic_cast<TfrmDelete&>(form);
        window.lstList->setCurrentRow(window.lstList->count() / 2);
        window.btnDeleteClick();
        deleted += window.lblURL->text() == QStringLiteral("Page Deleted");
    });
    for (auto _ : bench) {
        program.main().mnuInternetDeleteClick();
        bench.PauseTiming();
        program.writeList(pages);
        bench.ResumeTiming();
    }
    bench.counters["deleted"] = deleted;
}
BENCHMARK(DeleteFromPageListCommand)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
