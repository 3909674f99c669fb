// The main window's commands that open the text editor, the spreadsheet import and the about box.

#include "MainWindowFixture.h"
#include "tablebuilder/windows/TEditTextDlg.h"
#include "tablebuilder/windows/TGetDataDialog.h"

#include "platform/profile/IniFile.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tablebuilder {
namespace {

// A double click on a grid cell, with the text editor answered by `edit`.
struct GridEditing : MainWindow {
    // Stands in for the user at the text editor: it gets the dialog and its memo and returns the
    // result code the dialog closes with.
    std::function<int(TEditTextDlg&, QPlainTextEdit&)> edit;
    // Counts how often answerForm saw the text editor, so a test can check that the editor opened
    // once.
    int editorsShown = 0;

    GridEditing()
    {
        // answerForm receives each modal form instead of a user and returns its result code.
        answerForm = [this](QDialog& form) {
            auto* editor = dynamic_cast<TEditTextDlg*>(&form);
            EXPECT_NE(editor, nullptr);
            // A form other than the editor is rejected after the failed check, so edit never runs
            // on a null pointer.
            if (!editor)
                return int(QDialog::Rejected);
            ++editorsShown;
            // TextEdited must already be false when the editor opens, before edit runs.
            EXPECT_FALSE(editor->TextEdited) << "cleared before the editor shows";
            // The memo is found by its object name; a renamed memo would make this a null
            // dereference.
            return edit(*editor, *editor->findChild<QPlainTextEdit*>("EditTextMemo"));
        };
    }
    void doubleClick(int col, int row)
    {
        // The window is shown so that the grid has the geometry visualRect needs.
        form.show();
        // col and row count from 1, while index takes a 0-based row first, so doubleClick(2, 3)
        // aims at model row 2, column 1.
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, col - 1));
        // A double click is a click and then the second press, which comes as the double click.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
};

TEST(TMainFormTextEditor, ADoubleClickEditsTheCellsText)
{
    struct Case {
        const char* name;
        std::string before;
        std::function<void(QPlainTextEdit&)> typing;
        int answer;
        std::string after;
        bool modified;
    };
    // TableModified turns true only when the text changes: cancelling and OK without a change both
    // leave it false. Two memo lines are stored joined without a break, "one\ntwo" becoming
    // "onetwo". Moving to the end before typing "er" extends "old" to "older".
    const Case cases[] = {
        {"typed into an empty cell", "", [](QPlainTextEdit& memo) { memo.insertPlainText("abc"); }, QDialog::Accepted,
         "abc", true},
        {"cancelled", "old", [](QPlainTextEdit& memo) { memo.insertPlainText("abc"); }, QDialog::Rejected, "old",
         false},
        {"OK without a change", "old", [](QPlainTextEdit&) {}, QDialog::Accepted, "old", false},
        {"two lines become one", "", [](QPlainTextEdit& memo) { memo.setPlainText("one\ntwo"); }, QDialog::Accepted,
         "onetwo", true},
        {"the old text after the empty first line", "old",
         [](QPlainTextEdit& memo) {
             memo.moveCursor(QTextCursor::End);
             memo.insertPlainText("er");
         },
         QDialog::Accepted, "older", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridEditing w;
        w.type(2, 3, QString::fromStdString(c.before));
        // Reset after typing the starting text, so only the editor can set the flag again.
        w.form.table().attributes().TableModified = false;
        // A format is attached so the test can check that editing the text leaves the cell's
        // format in place.
        auto& format = w.form.table().grid().attachFontInfo(2, 3, std::make_unique<TFontInfo>());
        format.AlignText = "Right";
        w.edit = [&](TEditTextDlg&, QPlainTextEdit& memo) {
            c.typing(memo);
            return c.answer;
        };
        w.doubleClick(2, 3);
        EXPECT_EQ(w.editorsShown, 1);
        EXPECT_EQ(w.table().text(2, 3), c.after);
        ASSERT_NE(w.table().fontInfo(2, 3), nullptr);
        EXPECT_EQ(w.table().fontInfo(2, 3)->AlignText, "Right") << "the cell keeps its format";
        EXPECT_EQ(w.form.table().attributes().TableModified, c.modified);
        // The model counts from 0, so index(2, 1) is table cell (2, 3).
        EXPECT_EQ(w.grid->model()->index(2, 1).data().toString(), QString::fromStdString(c.after));
        // No in-place editor may remain open next to the dialog's edit.
        EXPECT_EQ(w.grid->indexWidget(w.grid->currentIndex()), nullptr) << "no in-place editor as well";
    }
}

// The spreadsheet's cells A1 to E5 hold their own names; the user selected B2 to D4.
struct SpreadsheetImporting : MainWindow {
    // Window titles of the forms answerForm received, in the order they were shown.
    std::vector<std::string> formsShown;
    // Returned for every form, so a case can reject the import dialog.
    int importAnswer = QDialog::Accepted;

    SpreadsheetImporting()
    {
        // Each cell gets its column letter and row number: column 1, row 1 holds "A1" and column
        // 5, row 3 holds "E3".
        for (int column = 1; column <= 5; ++column) {
            for (int row = 1; row <= 5; ++row)
                spreadsheet.setCell(column, row, std::string(1, char('A' + column - 1)) + std::to_string(row));
        }
        // Columns 2 to 4 and rows 2 to 4, a 3 by 3 block from B2 to D4.
        spreadsheet.select(2, 2, 4, 4);
        answerForm = [this](QDialog& form) {
            formsShown.push_back(form.windowTitle().toStdString());
            EXPECT_NE(dynamic_cast<TGetDataDialog*>(&form), nullptr);
            return importAnswer;
        };
    }
    // col and row count from 1, like the table, and are turned into the model's 0-based row and
    // column.
    QString shown(int col, int row) { return grid->model()->index(row - 1, col - 1).data().toString(); }
};

TEST(TMainFormSpreadsheetImport, TheSelectionFillsTheGrid)
{
    SpreadsheetImporting w;
    // A running spreadsheet skips the question of starting one.
    w.spreadsheet.setRunning(true);
    w.dialogs.answerMessage(platform::Answer::Yes);
    w.trigger("ExcelData1");

    EXPECT_EQ(w.formsShown, std::vector<std::string>{"Import Microsoft EXCEL Data"});
    EXPECT_EQ(w.dialogs.messageTexts(), std::vector<std::string>{"Are you sure you want to create a New Table?"});
    // The grid takes the selection's size, 3 by 3, and shown(1, 1) is its top-left cell, B2.
    EXPECT_EQ(w.grid->model()->rowCount(), 3);
    EXPECT_EQ(w.grid->model()->columnCount(), 3);
    EXPECT_EQ(w.shown(1, 1), "B2");
    EXPECT_EQ(w.shown(3, 1), "D2");
    EXPECT_EQ(w.shown(3, 3), "D4");
    // The progress window is looked up by object name.
    EXPECT_FALSE(w.form.findChild<QWidget*>("SearchDlg")->isVisible()) << "the progress window is hidden again";
}

TEST(TMainFormSpreadsheetImport, NoSpreadsheetAndNoOrNoImportLeaveTheGrid)
{
    struct Case {
        const char* name;
        bool running;
        int importAnswer;
        std::vector<std::string> formsShown;
        std::size_t messages;
    };
    // With no spreadsheet running, the one message asked gets the No and no form opens. When the
    // import dialog is rejected, no message is asked at all.
    const Case cases[] = {
        {"none running, no start wanted", false, QDialog::Accepted, {}, 1},
        {"No in the spreadsheet dialog", true, QDialog::Rejected, {"Import Microsoft EXCEL Data"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpreadsheetImporting w;
        w.type(1, 1, "kept");
        w.spreadsheet.setRunning(c.running);
        w.importAnswer = c.importAnswer;
        w.dialogs.answerMessage(platform::Answer::No);
        w.trigger("ExcelData1");
        EXPECT_EQ(w.formsShown, c.formsShown);
        EXPECT_EQ(w.dialogs.messageTexts().size(), c.messages);
        // Only the attach call is recorded, so nothing is started or read.
        EXPECT_EQ(w.spreadsheet.calls(), std::vector<std::string>{"attach"}) << "nothing started or read";
        // The text typed before the command stays in the grid.
        EXPECT_EQ(w.shown(1, 1), "kept");
    }
}

TEST(TMainFormAbout, ShowsTheAboutBoxAndFromItTheMailDialog)
{
    MainFormHarness h;
    // The setting is saved into the harness location before start, so the form can read the
    // recipient as it starts.
    platform::IniFile settings;
    settings.writeString("Options", "CommentRecipient", "author@example.net");
    ASSERT_TRUE(settings.save(h.location.file("CellforgeOpt.ini")).ok);
    TMainForm& form = h.start();

    std::vector<std::string> shown;
    std::string recipient;
    // The About box's Button1 opens the mail dialog while the About box is still open. The mail
    // dialog is recognised by its SendTo field, so its recipient is recorded instead of a button
    // being clicked.
    h.answerForm = [&](QDialog& dialog) {
        shown.push_back(dialog.windowTitle().toStdString());
        if (auto* sendTo = dialog.findChild<QLineEdit*>("SendTo"))
            recipient = sendTo->text().toStdString();
        else if (auto* mail = dialog.findChild<QPushButton*>("Button1"))
            mail->click();
        return int(QDialog::Accepted);
    };
    h.trigger("About1");
    // The mail dialog comes second because it opens from within the About box.
    EXPECT_EQ(shown, (std::vector<std::string>{"About", "E-Mail Your Comments"}));
    EXPECT_EQ(recipient, "author@example.net");
    // No message box was raised on the way.
    EXPECT_TRUE(h.dialogs.records().empty());
    // After closing, no AboutBox child remains under the form.
    EXPECT_EQ(form.findChild<QDialog*>("AboutBox"), nullptr) << "freed when it closed";
}

} // namespace
} // namespace tablebuilder
