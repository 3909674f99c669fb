#pragma once
// The main window with fake services, for the window tests.

#include "tablebuilder/windows/TMainForm.h"

#include "TableTestSupport.h"
#include "TempFolder.h"
#include "platform/profile/RegistryStore.h"
#include "platform/spreadsheet/FakeSpreadsheet.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DateTimeTexts.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/TimeSource.h"

#include <QAction>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace tablebuilder {

// Gives the queued answers of the Browser Select dialog in order, then Cancel.
class ScriptedBrowserChooser : public BrowserChooser {
public:
    std::optional<std::string> chooseBrowser() override
    {
        ++asked;
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<std::string>> answers;
    int asked = 0;
};

// Gives the queued File Setup choices in order, then Cancel; keeps the link names it was given.
class ScriptedFileSetupChooser : public FileSetupChooser {
public:
    std::optional<FileSetupChoice> chooseFileSetup(const std::string& linkName) override
    {
        linkNames.push_back(linkName);
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<FileSetupChoice>> answers;
    std::vector<std::string> linkNames;
};

// The services the main window works through, all of them fakes: time moves only when stepped,
// the program's own forms are answered by `answerForm` (Cancel unless a test says otherwise),
// and the registry and the program folder ("Location") belong to the test.
struct FakeServices {
    TempFolder location;
    platform::ScriptedDialogs dialogs;
    PickingChooser chooser{std::string("End")};
    platform::RecordingLauncher launcher;
    ScriptedBrowserChooser browserChooser;
    ScriptedFileSetupChooser fileSetupChooser;
    platform::ManualTimeSource clock;
    platform::MemoryCursor cursor;
    platform::CountingPump pump;
    platform::FixedDateTimeTexts dateTimes;
    // The folder the file list opens on, empty unless a test puts files in it.
    TempFolder listed;
    TempFolder config;
    platform::RegistryStore registry{config.path / "registry.ini"};
    platform::FakeSpreadsheet spreadsheet;
    std::function<int(QDialog&)> answerForm = [](QDialog&) { return int(QDialog::Rejected); };

    std::string programFolder() const { return location.path.string(); }
    Services services()
    {
        return {dialogs,
                launcher,
                clock,
                cursor,
                pump,
                registry,
                chooser,
                browserChooser,
                fileSetupChooser,
                spreadsheet,
                [this](QDialog& form) { return answerForm(form); },
                programFolder(),
                &dateTimes,
                listed.path.string()};
    }
};

// Finds the window's controls by name and works them.
template <typename Window> struct Controls {
    template <typename T> T* find(const char* name)
    {
        T* widget = static_cast<Window*>(this)->window().template findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void click(const char* button) { find<QToolButton>(button)->click(); }
    void trigger(const char* action) { find<QAction>(action)->trigger(); }
};

// The main window made at once.
struct MainWindow : FakeServices, Controls<MainWindow> {
    TMainForm form{services()};
    QTableView* grid = form.findChild<QTableView*>("StringGrid1");

    TMainForm& window() { return form; }
    void select(int col, int row) { grid->setCurrentIndex(grid->model()->index(row - 1, col - 1)); }
    void type(int col, int row, const QString& text)
    {
        grid->model()->setData(grid->model()->index(row - 1, col - 1), text, Qt::EditRole);
    }
    const TableGrid& table() { return form.table().grid(); }
};

// The main window made by `start`, so that a test can prepare the registry and the settings file
// first.
struct MainFormHarness : FakeServices, Controls<MainFormHarness> {
    std::unique_ptr<TMainForm> mainForm;

    TMainForm& start()
    {
        mainForm = std::make_unique<TMainForm>(services());
        return *mainForm;
    }
    TMainForm& window() { return *mainForm; }
};

} // namespace tablebuilder
