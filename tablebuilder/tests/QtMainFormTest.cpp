/*
 * Drives the table-builder main form through the MainWindow fixture and checks what the visible
 * widgets, the table and the exported markup end up as. The fixture holds the form, its grid view,
 * scripted dialogs, a recording launcher and a chooser. Most tests type into cells with
 * type(column, row, text), pick cells with select, and press buttons or menu items by object name
 * with click and trigger. Any dialog a command raises must be queued beforehand on w.dialogs in
 * the order the command asks, and allAnswersUsed then confirms none were left over. The last tests
 * build TTableFindDlg and TSearchDlg on their own, without the fixture.
 */
#include "tablebuilder/windows/TMainForm.h"

#include "tablebuilder/windows/TSearchDlg.h"
#include "tablebuilder/windows/TTableFindDlg.h"

#include "MainWindowFixture.h"
#include "TableTestSupport.h"
#include "platform/runtime/Files.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace tablebuilder {
namespace {

namespace fs = std::filesystem;

using Window = MainWindow;

// Pins what a fresh form shows: a four-by-four model, 24-pixel rows, the starting text of each
// formatting box and a disabled CloseButton, all before any dialog has been asked for.
TEST(TMainForm, OpensWithAFourByFourGrid)
{
    Window w;
    EXPECT_EQ(w.form.windowTitle(), "Cellforge");
    ASSERT_NE(w.grid, nullptr);
    EXPECT_EQ(w.grid->model()->rowCount(), 4);
    EXPECT_EQ(w.grid->model()->columnCount(), 4);
    EXPECT_EQ(w.grid->rowHeight(0), 24);
    EXPECT_EQ(w.find<QComboBox>("FontBox")->currentText(), "MS Sans Serif");
    EXPECT_EQ(w.find<QComboBox>("Size")->currentText(), "12");
    EXPECT_EQ(w.find<QComboBox>("WidthBox")->currentText(), "100%");
    EXPECT_EQ(w.find<QComboBox>("BorderEdit")->currentText(), "1");
    EXPECT_EQ(w.find<QComboBox>("AlignBox")->currentText(), "CENTER");
    EXPECT_FALSE(w.find<QToolButton>("CloseButton")->isEnabled());
    EXPECT_EQ(w.dialogs.records().size(), 0u);
}

// Every entry must be a bare family name, with none ending in a bracketed suffix. The list must
// also already be in case-insensitive order with no repeats, so sorting and de-duplicating a copy
// gives back the same list.
TEST(TMainForm, FontBoxOffersEachFamilyOnceByTheNameAPageUses)
{
    Window w;
    auto* box = w.find<QComboBox>("FontBox");
    QStringList faces;
    for (int i = 0; i < box->count(); ++i)
        faces << box->itemText(i);
    for (const QString& face : faces)
        EXPECT_FALSE(face.endsWith(']')) << face.toStdString();
    QStringList sorted = faces;
    sorted.sort(Qt::CaseInsensitive);
    sorted.removeDuplicates();
    EXPECT_EQ(faces, sorted);
}

TEST(TMainForm, ATypedAndFormattedTableExportsToItsMarkup)
{
    Window w;
    // The folder name carries the process id, so runs in separate processes do not write into the
    // same folder.
    const fs::path folder =
        fs::temp_directory_path() / ("cellforge-form-export-" + std::to_string(QCoreApplication::applicationPid()));
    fs::create_directories(folder);
    const fs::path file = folder / "table.htm";

    // Name and Price go into columns 1 and 2 of row 1. The header box turns that row into TH
    // cells, and Price alone is then centred, sized 14 and coloured.
    w.type(1, 1, "Name");
    w.type(2, 1, "Price");
    w.find<QCheckBox>("HeaderBox")->click();
    w.select(2, 1);
    w.click("CenterTextButton");
    w.find<QComboBox>("Size")->setEditText("14");
    // The answer 0x000000FF comes out as #FF0000 in the markup, so the lowest byte of the colour
    // value becomes the first hex pair.
    w.dialogs.answerColour(0x000000FF);
    w.click("TextColorButton");
    // Each removal asks for confirmation, so a Yes is queued before every one. Two column removals
    // and three row removals shrink the four-by-four grid to the single two-cell row that is
    // exported.
    w.dialogs.answerMessage(platform::Answer::Yes);
    w.click("RemoveCol");
    w.dialogs.answerMessage(platform::Answer::Yes);
    w.click("RemoveCol");
    w.dialogs.answerMessage(platform::Answer::Yes);
    w.trigger("Remove1");
    w.dialogs.answerMessage(platform::Answer::Yes);
    w.trigger("Remove1");
    w.dialogs.answerMessage(platform::Answer::Yes);
    w.trigger("Remove1");
    w.dialogs.answerFile(file.string());
    w.click("ExportHTML");

    // Size 14 against the default 12 is written as SIZE=+2. Name, never formatted, gets no FONT
    // tag at all, and every line ends in CRLF.
    EXPECT_EQ(platform::readFile(file),
              "<TABLE WIDTH=100% BORDER=1 ALIGN=CENTER>\r\n"
              "<TR>\r\n"
              "<TH BGCOLOR=\"#FFFFFF\">Name</TH>\r\n"
              "<TH ALIGN=CENTER BGCOLOR=\"#FFFFFF\"><FONT SIZE=+2 COLOR=\"#FF0000\">Price</FONT></TH>\r\n"
              "</TR>\r\n"
              "</TABLE>\r\n");
    EXPECT_EQ(w.find<QLabel>("AlignmentValue")->text(), "CENTER");
    // Every queued answer must have been consumed, which shows that each removal really asked its
    // question.
    EXPECT_TRUE(w.dialogs.allAnswersUsed());
    fs::remove_all(folder);
}

// Only a change in the Size box writes a font entry, and only for the selected cell. Selecting a
// cell merely reads its formatting back into the boxes.
TEST(TMainForm, SelectingACellSetsTheBoxesWithoutFormattingAnything)
{
    Window w;
    w.type(1, 1, "a");
    w.type(2, 2, "b");
    w.select(1, 1);
    w.find<QComboBox>("Size")->setEditText("20");
    ASSERT_NE(w.table().fontInfo(1, 1), nullptr);

    // Moving to (2,2) and back must reload each cell's own size, the default 12 for the
    // unformatted cell and 20 for the other. The box change must not spill onto the newly selected
    // cell.
    w.select(2, 2);
    EXPECT_EQ(w.find<QComboBox>("Size")->currentText(), "12");
    w.select(1, 1);
    EXPECT_EQ(w.find<QComboBox>("Size")->currentText(), "20");
    EXPECT_EQ(w.find<QLabel>("AlignmentValue")->text(), "Left");
    EXPECT_EQ(w.table().fontInfo(2, 2), nullptr);
    EXPECT_EQ(w.table().fontInfoCount(), 1);
}

// The Header1 item checks the box, and the box's handler writes the Header: marker into column 0
// of row 1, which the grid also shows as the first vertical header label.
TEST(TMainForm, HeaderMenuSetsTheBoxWhichRunsItsHandler)
{
    Window w;
    auto* box = w.find<QCheckBox>("HeaderBox");
    w.trigger("Header1");
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(w.table().text(0, 1), "Header:");
    EXPECT_EQ(w.grid->model()->headerData(0, Qt::Vertical).toString(), "Header:");
    // Clicking the box clears the marker again but leaves the menu item checked: the sync runs
    // from menu to box only.
    box->click();
    EXPECT_EQ(w.table().text(0, 1), "");
    EXPECT_TRUE(w.find<QAction>("Header1")->isChecked()) << "a click on the box leaves the menu";
}

TEST(TMainForm, WidthOfLettersIsRefused)
{
    Window w;
    auto* width = w.find<QComboBox>("WidthBox");
    // The typed 5%0 is normalised to 50%, so the digits keep their order and the percent sign ends
    // up last. The stored table width follows the normalised text.
    width->setEditText("5%0");
    EXPECT_EQ(width->currentText(), "50%");
    EXPECT_EQ(w.form.table().attributes().TableWidth, "50%");
    // Text with no digits raises the Invalid Number! message and leaves the stored width at its
    // last accepted value.
    width->setEditText("wide");
    EXPECT_EQ(w.dialogs.lastMessage().text, "Invalid Number!");
    EXPECT_EQ(w.form.table().attributes().TableWidth, "50%");
}

TEST(TMainForm, AnEditableBoxStoresWhatWasTyped)
{
    // The boxes' lists only offer values: a typed prefix of an item, ended with Tab or Enter,
    // stays as typed, and so does a typed item in other case.
    struct BoxCase {
        const char* box;
        const char* typed;
        Qt::Key end;
        const char* tableTag;
        const char* cellLine;
    };
    // In the export each typed value appears verbatim. WIDTH=50 carries no percent sign, AlignBox
    // keeps its lower case, and Size 1 is written as SIZE= -11, which is 1 minus the default 12.
    const BoxCase cases[] = {
        {"WidthBox", "50", Qt::Key_Tab, "<TABLE WIDTH=50 BORDER=1 ALIGN=CENTER>", "<TD BGCOLOR=\"#FFFFFF\">x</TD>"},
        {"WidthBox", "5", Qt::Key_Return, "<TABLE WIDTH=5 BORDER=1 ALIGN=CENTER>", "<TD BGCOLOR=\"#FFFFFF\">x</TD>"},
        {"WidthBox", "100", Qt::Key_Tab, "<TABLE WIDTH=100 BORDER=1 ALIGN=CENTER>", "<TD BGCOLOR=\"#FFFFFF\">x</TD>"},
        {"Size", "1", Qt::Key_Return, "<TABLE WIDTH=100% BORDER=1 ALIGN=CENTER>",
         "<TD BGCOLOR=\"#FFFFFF\"><FONT SIZE= -11 >x</FONT></TD>"},
        {"AlignBox", "center", Qt::Key_Return, "<TABLE WIDTH=100% BORDER=1 ALIGN=center>",
         "<TD BGCOLOR=\"#FFFFFF\">x</TD>"},
    };
    const fs::path folder =
        fs::temp_directory_path() / ("cellforge-typed-boxes-" + std::to_string(QCoreApplication::applicationPid()));
    fs::create_directories(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        Window w;
        // A shown form is needed for keyboard focus. New1, confirmed with Yes, resets the grid to
        // the single cell that the expected markup holds.
        w.form.show();
        w.dialogs.answerMessage(platform::Answer::Yes);
        w.trigger("New1");
        w.type(1, 1, "x");
        w.select(1, 1);
        auto* box = w.find<QComboBox>(c.box);
        // The box's sheet of the tool panel, and the box as the focus, as a click on it gives.
        auto* pages = w.find<QTabWidget>("PageControl1");
        for (int page = 0; page < pages->count(); ++page) {
            if (pages->widget(page)->isAncestorOf(box))
                pages->setCurrentIndex(page);
        }
        // The window is activated before setFocus so the box's line edit really receives focus.
        // The assertion checks this before any key is sent.
        QApplication::setActiveWindow(&w.form);
        box->setFocus();
        ASSERT_TRUE(box->lineEdit()->hasFocus());
        // With everything selected, the typed text replaces the box's current value instead of
        // being inserted into it.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), c.typed);
        QTest::keyClick(box->lineEdit(), c.end);
        // Completion must not have swapped the typed prefix for a list item such as 100% or
        // CENTER.
        EXPECT_EQ(box->currentText(), c.typed);

        const fs::path file = folder / (std::string(c.box) + c.typed + ".htm");
        w.dialogs.answerFile(file.string());
        w.click("ExportHTML");
        EXPECT_EQ(platform::readFile(file),
                  std::string(c.tableTag) + "\r\n<TR>\r\n" + c.cellLine + "\r\n</TR>\r\n</TABLE>\r\n");
        EXPECT_TRUE(w.dialogs.allAnswersUsed());
    }
    fs::remove_all(folder);
}

TEST(TMainForm, RowButtonsWorkOnTheSelectedRow)
{
    // select(3, 2) puts the cursor on row 2, since the arguments are column then row. Inserting a
    // row there pushes the text typed at column 1, row 2 down to row 3.
    Window w;
    w.type(1, 2, "second");
    w.select(3, 2);
    w.click("InsertRowButton");
    EXPECT_EQ(w.grid->model()->rowCount(), 5);
    EXPECT_EQ(w.table().text(1, 3), "second");
    w.trigger("Add2");
    EXPECT_EQ(w.grid->model()->columnCount(), 5);
    // New1 asks for confirmation and then leaves a one-by-one grid.
    w.dialogs.answerMessage(platform::Answer::Yes);
    w.trigger("New1");
    EXPECT_EQ(w.grid->model()->rowCount(), 1);
    EXPECT_EQ(w.grid->model()->columnCount(), 1);
}

// A window with a typed document and the second cell chosen.
struct TypedWindow : Window {
    // A filled document and a chosen cell give commands that act on the selection or the document
    // something to change.
    TypedWindow()
    {
        form.findChild<QPlainTextEdit*>("RichEdit1")->setPlainText("<BODY>\n</BODY>");
        select(2, 2);
    }
};

// What a command did to a typed window: the grid's size, the document, the dialogs it asked for
// and what it started.
std::string outcomeOf(Window& w)
{
    // The outcome is rows x columns, then the document text, then one part per dialog record (kind
    // as a number, message text and file filter) and one per launcher start. Two windows compare
    // equal only if all of these agree.
    std::string outcome = std::to_string(w.table().rowCount()) + "x" + std::to_string(w.table().colCount());
    outcome += " " + w.form.findChild<QPlainTextEdit*>("RichEdit1")->toPlainText().toStdString();
    for (const platform::DialogRecord& record : w.dialogs.records())
        outcome += " dialog " + std::to_string(int(record.kind)) + " " + record.message.text + record.file.filter;
    for (const platform::RecordingLauncher::Start& start : w.launcher.starts())
        outcome += " start " + start.what;
    return outcome;
}

TEST(TMainForm, AMenuItemRunsTheCommandOfItsButton)
{
    const struct {
        const char* item;
        const char* button;
    } twins[] = {
        {"New1", "NewTable"},
        {"Background1", "ColorButton"},
        {"Add1", "AddRow"},
        {"Insert1", "InsertRowButton"},
        {"Delete1", "DeleteRowButton"},
        {"Remove1", "RemoveRowButton"},
        {"Add2", "AddCol"},
        {"Insert2", "InsertColButton"},
        {"Delete2", "DeleteColButton"},
        {"Remove2", "RemoveCol"},
        {"TextColor1", "TextColorButton"},
        {"ImportCSV1", "ImportButton"},
        {"ExportCSV1", "ExportButton"},
        {"ImportHTML1", "HTMLButton"},
        {"InsertHTML1", "InsertButton"},
        {"Close1", "CloseButton"},
        {"Save1", "SaveButton"},
        {"HelpTopics1", "HelpButton"},
    };
    // Each pair runs on fresh windows, so one command's effects cannot leak into the other's
    // result.
    for (const auto& twin : twins) {
        SCOPED_TRACE(twin.item);
        TypedWindow byMenu;
        byMenu.trigger(twin.item);
        TypedWindow byButton;
        byButton.click(twin.button);
        EXPECT_EQ(outcomeOf(byMenu), outcomeOf(byButton));
        // An untouched window is the baseline. A command that changed nothing would make the
        // equality check pass without proving anything.
        EXPECT_NE(outcomeOf(byMenu), outcomeOf(*std::make_unique<TypedWindow>())) << "the command did something";
    }
}

TEST(TMainForm, TypingMarksTheTableModifiedAndReachesTheCellAtOnce)
{
    Window w;
    w.form.show();
    w.select(2, 3);
    // A letter pressed on the grid opens an editor that already holds that letter, and the
    // following keys go into the editor.
    QTest::keyClick(w.grid, Qt::Key_T);
    QWidget* editor = w.grid->indexWidget(w.grid->currentIndex());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "ea");
    // Each keystroke is written through to the table at once, so both the text and the modified
    // flag show before the editor closes.
    EXPECT_TRUE(w.form.table().attributes().TableModified);
    EXPECT_EQ(w.table().text(2, 3), "tea") << "the editor is still open";

    // Inserting a row while editing closes the editor and moves the text to row 4, leaving row 3
    // empty. Model index (2,1) is table column 2, row 3, because the model is offset by one in
    // each direction.
    w.click("InsertRowButton");
    EXPECT_EQ(w.table().text(2, 4), "tea");
    EXPECT_EQ(w.grid->indexWidget(w.grid->model()->index(2, 1)), nullptr) << "the old editor is gone";
    EXPECT_EQ(w.table().text(2, 3), "");
}

TEST(TMainForm, BackspaceOnACellEmptiesItThroughItsEditor)
{
    struct KeyCase {
        const char* name;
        Qt::Key key;
        bool editing;
        std::string text;
        bool editorOpen;
    };
    // Backspace on a selected cell opens an editor with the cell emptied, and Backspace inside the
    // editor deletes the last character. Delete and Escape on a selected cell change nothing and
    // open no editor.
    const KeyCase cases[] = {
        {"Backspace on a selected cell", Qt::Key_Backspace, false, "", true},
        {"Backspace while editing", Qt::Key_Backspace, true, "te", true},
        {"Delete on a selected cell", Qt::Key_Delete, false, "tea", false},
        {"Escape on a selected cell", Qt::Key_Escape, false, "tea", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.form.show();
        w.type(2, 3, "tea");
        // The flag is cleared after typing, so the later check proves that the key itself marked
        // the table modified.
        w.form.table().attributes().TableModified = false;
        w.select(2, 3);
        QWidget* target = w.grid;
        if (c.editing) {
            w.grid->edit(w.grid->currentIndex());
            target = w.grid->indexWidget(w.grid->currentIndex());
            ASSERT_NE(target, nullptr);
            // End moves the cursor after tea, so Backspace removes the final a and leaves te.
            QTest::keyClick(target, Qt::Key_End);
        }
        QTest::keyClick(target, c.key);
        EXPECT_EQ(w.table().text(2, 3), c.text);
        auto* editor = qobject_cast<QLineEdit*>(w.grid->indexWidget(w.grid->currentIndex()));
        EXPECT_EQ(editor != nullptr, c.editorOpen);
        if (!c.editorOpen)
            continue;
        EXPECT_EQ(editor->text().toStdString(), c.text);
        EXPECT_TRUE(w.form.table().attributes().TableModified);
        // The editor goes on as typing would.
        QTest::keyClicks(editor, "x");
        EXPECT_EQ(w.table().text(2, 3), c.text + "x");
    }
}

TEST(TMainForm, EscapeBringsBackTheTextTheCellHadBeforeTheEdit)
{
    Window w;
    w.form.show();
    QApplication::setActiveWindow(&w.form);
    // Model index (1,1) is table cell (2,2), as the checks at the bottom of the loop compare.
    const QModelIndex cell = w.grid->model()->index(1, 1);
    // A real mouse click makes the cell current and gives the grid focus, which the
    // focus-following key helpers below depend on.
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, w.grid->visualRect(cell).center());
    ASSERT_EQ(w.grid->currentIndex(), cell);
    // Each key goes where the user's would: to the grid, then to the editor the first one opens.
    const auto press = [](Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
        // Enter hands the text over and closes the editor through the event loop.
        QCoreApplication::processEvents();
    };
    const auto typeText = [](const QString& text) {
        for (const QChar ch : text) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClicks(focus, QString(ch));
        }
    };
    struct Edit {
        bool inPlace; // F2 and End first, so the typing goes after the cell's text
        const char* typed;
        Qt::Key end;
        const char* after;
    };
    // The steps build on each other. Escape restores the text from before that edit (empty, then
    // keep) and Enter commits. An in-place edit appends after the existing text, so er typed after
    // keep gives keeper.
    const Edit run[] = {
        {false, "tmp", Qt::Key_Escape, ""},     {false, "keep", Qt::Key_Return, "keep"},
        {false, "xyz", Qt::Key_Escape, "keep"}, {false, "abc", Qt::Key_Escape, "keep"},
        {true, "12", Qt::Key_Escape, "keep"},   {true, "er", Qt::Key_Return, "keeper"},
        {false, "q", Qt::Key_Escape, "keeper"}, {true, "s", Qt::Key_Escape, "keeper"},
    };
    for (const Edit& edit : run) {
        SCOPED_TRACE(std::string(edit.typed) + (edit.end == Qt::Key_Escape ? " Escape" : " Enter"));
        if (edit.inPlace) {
            press(Qt::Key_F2);
            press(Qt::Key_End);
        }
        typeText(edit.typed);
        // Typing must already have opened the editor before the ending key is pressed.
        ASSERT_NE(w.grid->indexWidget(cell), nullptr);
        press(edit.end);
        EXPECT_EQ(w.grid->indexWidget(cell), nullptr) << "the edit has ended";
        EXPECT_EQ(w.table().text(2, 2), edit.after);
        EXPECT_EQ(w.grid->model()->data(cell).toString().toStdString(), edit.after);
    }
}

TEST(TMainForm, InsertsTheTableIntoTheDocument)
{
    Window w;
    auto* editor = w.find<QPlainTextEdit>("RichEdit1");
    editor->setPlainText("<BODY>\n</BODY>");
    w.type(1, 1, "x");
    w.dialogs.answerMessage(platform::Answer::Yes);
    // New1 drops the x typed before it, so the inserted markup holds only the one-cell table typed
    // afterwards.
    w.trigger("New1");
    w.type(1, 1, "x");
    w.click("InsertButton");
    // InsertButton appends the table after the existing document text, using plain newlines rather
    // than the CRLF of the HTML export.
    EXPECT_EQ(editor->toPlainText().toStdString(),
              "<BODY>\n</BODY>\n<TABLE WIDTH=100% BORDER=1 ALIGN=CENTER>\n<TR>\n"
              "<TD BGCOLOR=\"#FFFFFF\">x</TD>\n</TR>\n</TABLE>");
    // After an insert both close controls are enabled, the search dialog stays hidden and the
    // fixture's chooser has recorded two showings.
    EXPECT_TRUE(w.find<QToolButton>("CloseButton")->isEnabled());
    EXPECT_TRUE(w.find<QAction>("Close1")->isEnabled());
    EXPECT_FALSE(w.form.findChild<TSearchDlg*>()->isVisible());
    EXPECT_EQ(w.chooser.shown.size(), 2u);
}

TEST(TMainForm, ContextHelpModeShowsTheHelpInstead)
{
    Window w;
    // SpeedButton2 switches to context help. The next command button then shows its help text in
    // Label1 instead of running, so NewTable raises no dialog.
    w.find<QToolButton>("SpeedButton2")->click();
    w.click("NewTable");
    EXPECT_EQ(w.dialogs.records().size(), 0u);
    EXPECT_EQ(w.find<QLabel>("Label1")->text(),
              "This Button wipes out all data\nin the Table Builder and creates a\nnew table.  "
              "You will be promted to\nsave current data.");
    EXPECT_EQ(w.find<QLabel>("Label1")->font().family(), "Times New Roman");
    EXPECT_EQ(w.find<QLabel>("Label1")->font().pixelSize(), 11);
    // RemoveRowButton has no help text, so it runs normally and asks its confirmation question,
    // which the queued No answers.
    w.dialogs.answerMessage(platform::Answer::No);
    w.click("RemoveRowButton");
    EXPECT_EQ(w.dialogs.records().size(), 1u) << "row commands have no help text";
}

TEST(TMainForm, BackgroundColourShowsAroundTheCells)
{
    Window w;
    // 0x00C0C0C0 is stored under the name clSilver and painted only as the viewport's base colour.
    w.dialogs.answerColour(0x00C0C0C0);
    w.trigger("Background1");
    EXPECT_EQ(w.form.table().attributes().TableColor, "clSilver");
    EXPECT_EQ(w.grid->viewport()->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_NE(w.grid->palette().color(QPalette::Base), QColor(192, 192, 192)) << "the cells keep the window colour";
}

TEST(TMainForm, TypingInsideACellKeepsTheCursorWhereItIs)
{
    Window w;
    w.form.show();
    w.type(1, 1, "tea");
    w.select(1, 1);
    w.grid->edit(w.grid->currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(w.grid->indexWidget(w.grid->currentIndex()));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "tea");
    // Keys after Home land at the cursor, not at the end. x then y give xytea with the cursor
    // after each letter in turn.
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClick(editor, Qt::Key_X);
    EXPECT_EQ(editor->cursorPosition(), 1);
    QTest::keyClick(editor, Qt::Key_Y);
    EXPECT_EQ(editor->text(), "xytea");
    EXPECT_EQ(w.table().text(1, 1), "xytea");
    // A single undo removes both letters, so the typed characters form one undo step.
    editor->undo();
    EXPECT_EQ(editor->text(), "tea") << "the typing is one undo step";
}

TEST(TTableFindDlg, OkNeedsAChosenEntry)
{
    TTableFindDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Table Dialog");
    // OK stays disabled until a list row is current. selectedEntry then reports that row's index,
    // and column 2 shows the entry's last field.
    dialog.setEntries(
        {{TableEntryKind::Beginning, "Beginning", "0", "0"}, {TableEntryKind::Table, "Table1", "3", "9"}});
    auto* ok = dialog.findChild<QPushButton*>("OKBtn");
    auto* list = dialog.findChild<QTreeWidget*>("TableList");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(list->headerItem()->text(1), "Start Position in File:");
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.selectedEntry(), 1u);
    EXPECT_EQ(list->topLevelItem(1)->text(2), "9");
}

TEST(TTableFindDlg, ShowsItsColumnTitlesWhole)
{
    TTableFindDlg dialog;
    dialog.setEntries({{TableEntryKind::Beginning, "Beginning", "0", "0"},
                       {TableEntryKind::Table, "Table12", "10234", "10987"},
                       {TableEntryKind::End, "End", "20000", "20000"}});
    // Showing the dialog and pumping events lets the layout settle before the column widths are
    // measured.
    dialog.show();
    QCoreApplication::processEvents();
    auto* list = dialog.findChild<QTreeWidget*>("TableList");
    QHeaderView* header = list->header();
    const QFontMetrics metrics(header->font());
    // Each column must be at least as wide as its header hint and its widest entry, wider than its
    // title text, and end inside the viewport.
    for (int column = 0; column < list->columnCount(); ++column) {
        const QString title = list->headerItem()->text(column);
        SCOPED_TRACE(title.toStdString());
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column));
        EXPECT_GE(header->sectionSize(column), static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column))
            << "the entries are not cut either";
        EXPECT_GT(header->sectionSize(column), metrics.horizontalAdvance(title));
        EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column), list->viewport()->width())
            << "the column lies inside the list";
    }
}

TEST(TSearchDlg, HoldsPositionsToItsRange)
{
    TSearchDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Search Dialog");
    // Positions outside 0 to 1000 are clamped: -5 reads back as 0 and 1200 as 1000. hideProgress
    // then hides the dialog.
    dialog.showProgress("Searching For Tables...");
    dialog.setProgressPosition(-5);
    EXPECT_EQ(dialog.position(), 0);
    dialog.setProgressPosition(1200);
    EXPECT_EQ(dialog.position(), 1000);
    EXPECT_EQ(dialog.searchText(), "Searching For Tables...");
    dialog.hideProgress();
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace tablebuilder
