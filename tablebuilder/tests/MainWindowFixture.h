#pragma once
// The main window with fake services, for the window tests.

#include "tablebuilder/windows/TMainForm.h"

#include "TableTestSupport.h"
#include "TempFolder.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QAction>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>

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

struct MainWindow {
    TempFolder location;
    platform::ScriptedDialogs dialogs;
    PickingChooser chooser{std::string("End")};
    platform::RecordingLauncher launcher;
    ScriptedBrowserChooser browserChooser;
    ScriptedFileSetupChooser fileSetupChooser;
    TMainForm form{dialogs, chooser, launcher, browserChooser, fileSetupChooser, location.path};
    QTableView* grid = form.findChild<QTableView*>("StringGrid1");

    template <typename T>
    T* find(const char* name)
    {
        T* widget = form.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void click(const char* button) { find<QToolButton>(button)->click(); }
    void trigger(const char* action) { find<QAction>(action)->trigger(); }
    void select(int col, int row)
    {
        grid->setCurrentIndex(grid->model()->index(row - 1, col - 1));
    }
    void type(int col, int row, const QString& text)
    {
        grid->model()->setData(grid->model()->index(row - 1, col - 1), text, Qt::EditRole);
    }
    const TableGrid& table() { return form.table().grid(); }
};

} // namespace tablebuilder
