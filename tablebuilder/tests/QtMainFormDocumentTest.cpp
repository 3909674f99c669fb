/*
 * Exercises the document side of the main window: opening, saving, Save As and closing in the
 * editor, the button and menu states these set, and the preview sheet with its temporary copy. It
 * also covers the external browser, importing a table from the document, and how text encodings
 * come through reading and writing. Files live in the fixture's location folder. Dialogs, file
 * choices, the browser choice and program starts are scripted or recorded, so each test can check
 * the exact bytes written and every message asked. Small helpers read the three enable states, the
 * editor tab's caption and switch sheets by caption. Others type into grid cells key by key and
 * collect the cell texts.
 */
#include "tablebuilder/windows/TMainForm.h"

#include "tablebuilder/windows/TBrowserSelect.h"

#include "MainWindowFixture.h"
#include "platform/htmlview/QtHtmlDisplay.h"
#include "platform/runtime/Files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

namespace fs = std::filesystem;

// The enable state of Open, Save and Close. The defaulted == lets EXPECT_EQ compare whole sets,
// and << prints them when a check fails.
struct Enables {
    bool open;
    bool save;
    bool close;
    friend bool operator==(const Enables&, const Enables&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Enables& e)
    {
        return out << "open " << e.open << " save " << e.save << " close " << e.close;
    }
};

Enables enables(MainWindow& w)
{
    // The toolbar buttons and the menu items are read separately and must agree; the buttons'
    // states are returned.
    const Enables buttons{w.find<QToolButton>("OpenButton")->isEnabled(),
                          w.find<QToolButton>("SaveButton")->isEnabled(),
                          w.find<QToolButton>("CloseButton")->isEnabled()};
    const Enables menu{w.find<QAction>("Open1")->isEnabled(), w.find<QAction>("Save1")->isEnabled(),
                       w.find<QAction>("Close1")->isEnabled()};
    EXPECT_EQ(buttons, menu) << "the menu items follow the buttons";
    return buttons;
}

QString editorCaption(MainWindow& w)
{
    auto* pages = w.find<QTabWidget>("PageControl2");
    // The editor widget's tab is found by indexOf, so the caption follows whichever tab holds
    // RichEdit1.
    return pages->tabText(pages->indexOf(w.find<QPlainTextEdit>("RichEdit1")));
}

void showSheet(MainWindow& w, const QString& caption)
{
    auto* pages = w.find<QTabWidget>("PageControl2");
    // Every tab with a matching caption is made current in turn, so with duplicate captions the
    // last one wins.
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->tabText(i) == caption)
            pages->setCurrentIndex(i);
    }
}

TEST(TMainFormDocument, TypingOpeningSavingAndClosingSetTheButtons)
{
    MainWindow w;
    // A new window allows only Open, and its document is called Document1.
    EXPECT_EQ(enables(w), (Enables{true, false, false}));
    EXPECT_EQ(editorCaption(w), "Document1");

    auto* editor = w.find<QPlainTextEdit>("RichEdit1");
    QTest::keyClick(editor, Qt::Key_A);
    // One key press marks the document modified, which turns Open off and Save and Close on.
    EXPECT_EQ(enables(w), (Enables{false, true, true}));
    EXPECT_TRUE(w.form.document().DocumentModified());

    // Close empties the editor without a question even though the document is modified.
    w.click("CloseButton");
    EXPECT_EQ(editor->toPlainText(), "");
    EXPECT_EQ(enables(w), (Enables{true, false, false}));
    EXPECT_FALSE(w.form.document().DocumentModified());
    EXPECT_TRUE(w.dialogs.records().empty()) << "Close asks nothing";

    // A file of Windows-1252 text with a NUL, CR LF line ends and one very long line comes
    // back byte for byte when it is saved unchanged.
    const std::string bytes =
        std::string("<HTML>\r\ncaf\xE9 \x80 a\0b\r\n", 21) + std::string(100000, 'x') + "\r\n</HTML>\r\n";
    const std::string file = w.location.file("old page.htm");
    // bytes was built with explicit lengths because the literal holds a NUL, which would otherwise
    // end it early.
    ASSERT_TRUE(platform::writeFileAtomic(file, bytes));
    w.dialogs.answerFile(file);
    w.click("OpenButton");
    EXPECT_EQ(editorCaption(w), "old page.htm");
    // After opening, the document is unmodified: Save stays off while Close is on.
    EXPECT_EQ(enables(w), (Enables{false, false, true}));
    // Four lines each ending in CR LF give four blocks, plus the empty block after the last line
    // end: 5.
    EXPECT_EQ(editor->document()->blockCount(), 5);
    // CR LF arrives as a single "\n", and the single-byte characters arrive as the Unicode text
    // shown.
    EXPECT_TRUE(editor->toPlainText().startsWith(QString::fromUtf8("<HTML>\ncaf\xC3\xA9 \xE2\x82\xAC a")));

    w.trigger("Save1");
    // Saving an unmodified document gives back the exact bytes, including the NUL, the long line
    // and the CR LF ends.
    EXPECT_EQ(platform::readFile(file), bytes);
    EXPECT_EQ(enables(w), (Enables{false, false, true}));
    // No dialog was asked without a scripted answer.
    EXPECT_EQ(w.dialogs.unscriptedCount(), 0);
}

TEST(TMainFormDocument, SaveAsWritesTheEditorsLinesUnderANewName)
{
    MainWindow w;
    auto* editor = w.find<QPlainTextEdit>("RichEdit1");
    editor->setPlainText(QString::fromUtf8("<P>\xC3\xA9t\xC3\xA9</P>\nsecond"));
    const std::string file = w.location.file("new.html");
    w.dialogs.answerFile(file);
    w.trigger("SaveAs1");
    // Save As writes CR LF after every line, the last line included, and the caption takes the new
    // file name.
    EXPECT_EQ(platform::readFile(file), "<P>\xC3\xA9t\xC3\xA9</P>\r\nsecond\r\n");
    EXPECT_EQ(editorCaption(w), "new.html");
    EXPECT_EQ(enables(w), (Enables{false, false, true}));
}

TEST(TMainFormDocument, ThePreviewShowsACopyOfTheEditorsTextWhileItsSheetIsShown)
{
    MainWindow w;
    auto* editor = w.find<QPlainTextEdit>("RichEdit1");
    editor->setPlainText("<P>unsaved</P>");
    // The No declines putting the table into the document, so the copy holds only the editor's
    // text.
    w.dialogs.answerMessage(platform::Answer::No);
    showSheet(w, "Preview");
    // The copy sits in the location folder under this fixed name.
    const fs::path copy = w.location.path / "Temp1.$$$";
    EXPECT_EQ(w.dialogs.messageTexts(),
              std::vector<std::string>{"Would you like to Export the Information in the Table "
                                       "Builder to the Open File which will be Previewed?"});
    EXPECT_EQ(platform::readFile(copy), "<P>unsaved</P>\r\n");
    auto* html = w.find<platform::QtHtmlDisplay>("HTML1");
    // The display loads the copy by its file URL, not the editor's own file.
    EXPECT_EQ(html->address(), QUrl::fromLocalFile(QString::fromStdString(copy.string())));
    EXPECT_EQ(html->toPlainText().trimmed(), "unsaved");

    showSheet(w, "Document1");
    // Leaving the preview deletes the copy and remembers the sheet that is shown instead.
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(w.form.previewCopies().LastPageCaption(), "Document1");

    // Yes puts the table at the end of the document first; the copy has the number 1 again.
    w.dialogs.answerMessage(platform::Answer::Yes);
    showSheet(w, "Preview");
    // readFile gives an optional that is empty when the file cannot be read; the ASSERT stops
    // before it is dereferenced.
    const auto text = platform::readFile(copy);
    ASSERT_TRUE(text);
    // The table follows the editor's text in the copy.
    EXPECT_TRUE(text->starts_with("<P>unsaved</P>\r\n<TABLE WIDTH=100% BORDER=1 ALIGN=CENTER>\r\n"));
    EXPECT_TRUE(editor->toPlainText().contains("</TABLE>"));
    // Putting the table into the document counts as a change.
    EXPECT_TRUE(w.form.document().DocumentModified());
}

TEST(TMainFormDocument, ALongTableIsPreviewedWholeWhileTheWindowGoesOnAnswering)
{
    MainWindow w;
    // Sized and shown so that the display lays out a real page while it loads.
    w.form.resize(1000, 700);
    w.form.show();
    std::string page = "<HTML>\r\n<BODY>\r\n<TABLE WIDTH=100% BORDER=1 ALIGN=CENTER>\r\n";
    // 1000 rows of 4 cells, so the finished page must hold "item" 4000 times.
    for (int r = 1; r <= 1000; ++r) {
        page += "<TR>\r\n";
        for (int c = 1; c <= 4; ++c)
            page += "<TD BGCOLOR=\"#FFFFFF\">Row " + std::to_string(r) + " item " + std::to_string(c) + "</TD>\r\n";
        page += "</TR>\r\n";
    }
    page += "</TABLE>\r\n<P>The end.</P>\r\n</BODY>\r\n</HTML>\r\n";
    const std::string file = w.location.file("parts.htm");
    ASSERT_TRUE(platform::writeFileAtomic(file, page));
    w.dialogs.answerFile(file);
    w.click("OpenButton");

    auto* html = w.find<platform::QtHtmlDisplay>("HTML1");
    // The spy is attached before the sheet switch, so a loaded signal sent during it is not
    // missed.
    QSignalSpy loaded(html, &platform::QtHtmlDisplay::loaded);
    w.dialogs.answerMessage(platform::Answer::No);
    showSheet(w, "Preview");
    // Loading is still under way when showSheet returns, so the page is not built in one blocking
    // step.
    ASSERT_TRUE(html->loading());
    bool answeredWhileLoading = false;
    // A zero-delay timer fires only once the event loop runs, which happens inside loaded.wait. If
    // loading is still true at that moment, the window went on handling events during the load.
    QTimer::singleShot(0, &w.form, [&] { answeredWhileLoading = html->loading(); });
    // Waits up to 60 seconds for the whole page.
    ASSERT_TRUE(loaded.wait(60000));
    EXPECT_TRUE(answeredWhileLoading);
    const QString shown = html->toPlainText().trimmed();
    EXPECT_TRUE(shown.contains("Row 1000 item 4"));
    EXPECT_TRUE(shown.endsWith("The end."));
    // Counting "item" checks that every row arrived, not just the first and last.
    EXPECT_EQ(shown.count("item"), 4000);
}

TEST(TMainFormDocument, TheBrowserIsAskedForOnceAndGetsTheDocumentAsOneArgument)
{
    MainWindow w;
    // The queued answer is used only if the browser chooser is asked.
    w.browserChooser.answers.push_back("/usr/bin/my browser");
    // Two clicks, yet the chooser is asked once: the first choice is kept and saved to the
    // settings file checked below.
    w.click("SpeedButton1");
    w.click("SpeedButton1");
    EXPECT_EQ(w.browserChooser.asked, 1);
    using Start = platform::RecordingLauncher::Start;
    // The path with a space goes in as the program and the document name as its single argument,
    // so the space splits nothing.
    const Start start{"program", "/usr/bin/my browser", {"Document1.html"}};
    EXPECT_EQ(w.launcher.starts(), (std::vector<Start>{start, start}));
    EXPECT_EQ(platform::readFile(w.location.path / "CellforgeOpt.ini"), "[Options]\r\nBrowser=/usr/bin/my browser\r\n");

    // An empty answer to the Browser menu's question starts nothing, so the start count stays at
    // 2.
    w.browserChooser.answers.push_back(std::nullopt);
    w.trigger("Browser1");
    EXPECT_EQ(w.browserChooser.asked, 2);
    EXPECT_EQ(w.launcher.starts().size(), 2u);
}

TEST(TMainFormDocument, ImportsATableOfTheDocumentAndReformatsItInOneEdit)
{
    MainWindow w;
    auto* editor = w.find<QPlainTextEdit>("RichEdit1");
    editor->setPlainText("<P>x</P>\n<TABLE WIDTH=50% BORDER=2 ALIGN=LEFT><TR><TH>a</TH><TH>b</TH></TR>\n"
                         "<TR><TD BGCOLOR=silver><FONT SIZE=+2>c</FONT></TD><TD>d</TD></TR></TABLE>");
    w.chooser = PickingChooser(std::string("Table1"));
    w.dialogs.answerMessage(platform::Answer::Yes);
    w.click("HTMLButton");
    // Each cell end tag and each row whose end tag is present gets its own line. The table's start
    // tag stays on the line with its first row.
    EXPECT_EQ(editor->toPlainText(),
              "<P>x</P>\n<TABLE WIDTH=50% BORDER=2 ALIGN=LEFT><TR><TH>a</TH>\n<TH>b</TH>\n</TR>\n"
              "<TR>\n<TD BGCOLOR=silver><FONT SIZE=+2>c</FONT></TD>\n<TD>d</TD>\n</TR></TABLE>");
    EXPECT_EQ(w.table().text(1, 1), "a");
    EXPECT_EQ(w.table().text(2, 2), "d");
    // The FONT size inside the cell is read into the cell's format.
    EXPECT_EQ(w.table().fontInfo(1, 2)->Font.Size, 14);
    // The table's WIDTH, BORDER and ALIGN fill the options boxes as written.
    EXPECT_EQ(w.find<QComboBox>("WidthBox")->currentText(), "50%");
    EXPECT_EQ(w.find<QComboBox>("BorderEdit")->currentText(), "2");
    EXPECT_EQ(w.find<QComboBox>("AlignBox")->currentText(), "LEFT");
    // TH cells turn on the header option, both the check box and the menu item.
    EXPECT_TRUE(w.find<QCheckBox>("HeaderBox")->isChecked());
    EXPECT_TRUE(w.find<QAction>("Header1")->isChecked());
    EXPECT_EQ(w.form.table().attributes().TableColor, "$00C0C0C0");
    EXPECT_EQ(w.form.table().attributes().TableWidth, "50%");
    EXPECT_EQ(w.grid->model()->data(w.grid->model()->index(1, 0)).toString(), "c");
    // The reformatting modifies the document, so Save turns on.
    EXPECT_EQ(enables(w), (Enables{false, true, true}));
    // A single undo restores the original rows, so the reformatting was made as one edit.
    editor->undo();
    EXPECT_TRUE(editor->toPlainText().contains("<TR><TH>a</TH><TH>b</TH></TR>"))
        << "the reformatting is one step to undo";
}

// Key presses of characters a keyboard layout has keys for beyond ASCII ("€" too).
void typeKeys(QWidget* target, const QString& text)
{
    // An ASCII character uses its upper-case code as the key, which matches Qt's key values for
    // letters and digits. Any other character gets Key_unknown and travels only in the event's
    // text.
    for (const QChar c : text) {
        const Qt::Key key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, target, key, QString(c), Qt::NoModifier);
    }
}

// Types `text` into the cell as a user does: the first key opens the cell's editor, Enter ends it.
void typeIntoCell(MainWindow& w, int col, int row, const QString& text)
{
    w.select(col, row);
    // The first key goes to the grid itself, which opens the cell's editor with that character.
    typeKeys(w.grid, text.left(1));
    // The editor is the index widget of the current cell; a null here means the first key opened
    // no editor.
    QWidget* editor = w.grid->indexWidget(w.grid->currentIndex());
    ASSERT_NE(editor, nullptr);
    typeKeys(editor, text.mid(1));
    // Return commits the edit and closes the editor.
    QTest::keyClick(editor, Qt::Key_Return);
}

std::vector<std::string> cellTexts(MainWindow& w)
{
    std::vector<std::string> texts;
    // Indexes start at 1 and stop before the counts, so row 0 and column 0 are left out. With a
    // rowCount of 3, rows 1 and 2 are read.
    for (int row = 1; row < w.table().rowCount(); ++row) {
        for (int col = 1; col < w.table().colCount(); ++col)
            texts.emplace_back(w.table().text(col, row));
    }
    return texts;
}

TEST(TMainFormDocument, ImportedAndTypedTextsAreWrittenInOneEncodingAndReadBackTheSame)
{
    MainWindow w;
    w.form.show();
    const std::string latin1 = w.location.file("latin1.csv");
    // Two CSV lines, one with two fields and one with a single field, in a single-byte encoding.
    ASSERT_TRUE(platform::writeFileAtomic(latin1, "Caf\xE9,na\xEFve\r\nTotal\r\n"));
    // The Yes answers the new-table question and the file answers the import's open question.
    w.dialogs.answerMessage(platform::Answer::Yes);
    w.dialogs.answerFile(latin1);
    w.click("ImportButton");
    // Typed into the cell that the second CSV line left empty.
    typeIntoCell(w, 2, 2, QString::fromUtf8("Preis \xE2\x82\xAC"));
    const std::vector<std::string> grid{"Caf\xC3\xA9", "na\xC3\xAFve", "Total", "Preis \xE2\x82\xAC"};
    // The cells hold UTF-8 text whatever encoding the file used.
    ASSERT_EQ(cellTexts(w), grid);
    EXPECT_EQ(w.grid->model()->data(w.grid->model()->index(0, 0)).toString(), QString::fromUtf8("Caf\xC3\xA9"));

    // Every character has a Windows-1252 byte, so both files are Windows-1252 throughout.
    const std::string csv = w.location.file("out.csv");
    const std::string html = w.location.file("out.htm");
    w.dialogs.answerFile(csv);
    w.click("ExportButton");
    w.dialogs.answerFile(html);
    w.click("ExportHTML");
    // The grid's texts go out in the single-byte encoding, with the same CR LF layout as the file
    // that was read in.
    EXPECT_EQ(platform::readFile(csv), "Caf\xE9,na\xEFve\r\nTotal,Preis \x80\r\n");
    const std::string table = "<TABLE WIDTH=100% BORDER=1 ALIGN=CENTER>\r\n"
                              "<TR>\r\n"
                              "<TD BGCOLOR=\"#FFFFFF\">Caf\xE9</TD>\r\n"
                              "<TD BGCOLOR=\"#FFFFFF\">na\xEFve</TD>\r\n"
                              "</TR>\r\n"
                              "<TR>\r\n"
                              "<TD BGCOLOR=\"#FFFFFF\">Total</TD>\r\n"
                              "<TD BGCOLOR=\"#FFFFFF\">Preis \x80</TD>\r\n"
                              "</TR>\r\n"
                              "</TABLE>\r\n";
    EXPECT_EQ(platform::readFile(html), table);

    // Importing the exported CSV gives back the same grid, so writing and reading agree.
    w.dialogs.answerMessage(platform::Answer::Yes);
    w.dialogs.answerFile(csv);
    w.click("ImportButton");
    EXPECT_EQ(cellTexts(w), grid);

    // Into a Windows-1252 document: the whole document stays Windows-1252, and a character the
    // code page lacks is written as a character reference.
    typeIntoCell(w, 1, 2, QString::fromUtf8("\xCE\xA9"));
    const std::string page = w.location.file("page.htm");
    ASSERT_TRUE(platform::writeFileAtomic(page,
                                          "<HTML><BODY>\r\n<P>Gr\xF6\xDF"
                                          "e</P>\r\n</BODY></HTML>\r\n"));
    w.dialogs.answerFile(page);
    w.click("OpenButton");
    // The table is inserted into the opened document; the editor shows it in Unicode until the
    // save.
    w.click("InsertButton");
    auto* editor = w.find<QPlainTextEdit>("RichEdit1");
    EXPECT_TRUE(editor->toPlainText().contains(QString::fromUtf8("Gr\xC3\xB6\xC3\x9F"
                                                                 "e")));
    EXPECT_TRUE(editor->toPlainText().contains(QString::fromUtf8(">Preis \xE2\x82\xAC</TD>")));
    w.trigger("Save1");
    const std::string inserted = "<TABLE WIDTH=100% BORDER=1 ALIGN=CENTER>\r\n"
                                 "<TR>\r\n"
                                 "<TD BGCOLOR=\"#FFFFFF\">Caf\xE9</TD>\r\n"
                                 "<TD BGCOLOR=\"#FFFFFF\">na\xEFve</TD>\r\n"
                                 "</TR>\r\n"
                                 "<TR>\r\n"
                                 "<TD BGCOLOR=\"#FFFFFF\">&#937;</TD>\r\n"
                                 "<TD BGCOLOR=\"#FFFFFF\">Preis \x80</TD>\r\n"
                                 "</TR>\r\n"
                                 "</TABLE>\r\n";
    // The document's original bytes come out unchanged, followed by the inserted table.
    EXPECT_EQ(platform::readFile(page),
              "<HTML><BODY>\r\n<P>Gr\xF6\xDF"
              "e</P>\r\n</BODY></HTML>\r\n"
                  + inserted);

    // A character Windows-1252 lacks makes the files of the program's own UTF-8 throughout.
    w.dialogs.answerFile(csv);
    w.click("ExportButton");
    EXPECT_EQ(platform::readFile(csv), "Caf\xC3\xA9,na\xC3\xAFve\r\n\xCE\xA9,Preis \xE2\x82\xAC\r\n");
    w.dialogs.answerFile(html);
    w.click("ExportHTML");
    EXPECT_EQ(platform::readFile(html),
              "<TABLE WIDTH=100% BORDER=1 ALIGN=CENTER>\r\n"
              "<TR>\r\n"
              "<TD BGCOLOR=\"#FFFFFF\">Caf\xC3\xA9</TD>\r\n"
              "<TD BGCOLOR=\"#FFFFFF\">na\xC3\xAFve</TD>\r\n"
              "</TR>\r\n"
              "<TR>\r\n"
              "<TD BGCOLOR=\"#FFFFFF\">\xCE\xA9</TD>\r\n"
              "<TD BGCOLOR=\"#FFFFFF\">Preis \xE2\x82\xAC</TD>\r\n"
              "</TR>\r\n"
              "</TABLE>\r\n");
    // Reading the UTF-8 CSV back gives the grid with the new character intact.
    const std::vector<std::string> wide{"Caf\xC3\xA9", "na\xC3\xAFve", "\xCE\xA9", "Preis \xE2\x82\xAC"};
    w.dialogs.answerMessage(platform::Answer::Yes);
    w.dialogs.answerFile(csv);
    w.click("ImportButton");
    EXPECT_EQ(cellTexts(w), wide);

    // The exported table read back from the document gives the same grid.
    w.click("CloseButton");
    w.dialogs.answerFile(html);
    w.click("OpenButton");
    w.chooser = PickingChooser(std::string("Table1"));
    w.dialogs.answerMessage(platform::Answer::Yes);
    w.click("HTMLButton");
    EXPECT_EQ(cellTexts(w), wide);
    // Every queued answer was used and none was missing.
    EXPECT_TRUE(w.dialogs.allAnswersUsed());
    EXPECT_EQ(w.dialogs.unscriptedCount(), 0);
}

TEST(TMainFormDocument, ADocumentWithAByteOrderMarkIsReadAsTextAndSavedInItsEncoding)
{
    struct MarkCase {
        const char* name;
        std::string bytes;
        std::string edited; // after "a" is typed at the start
    };
    // The UTF-16 strings hold NULs, so their lengths are given. Typing "a" adds two bytes there,
    // 30 becoming 32, and one byte in UTF-8.
    const MarkCase cases[] = {
        {"UTF-16 LE", std::string("\xFF\xFE<\0P\0>\0\xE9\0\xAC\x20<\0/\0P\0>\0\r\0\n\0x\0\r\0\n\0", 30),
         std::string("\xFF\xFE"
                     "a\0<\0P\0>\0\xE9\0\xAC\x20<\0/\0P\0>\0\r\0\n\0x\0\r\0\n\0",
                     32)},
        {"UTF-16 BE", std::string("\xFE\xFF\0<\0P\0>\0\xE9\x20\xAC\0<\0/\0P\0>\0\r\0\n\0x\0\r\0\n", 30),
         std::string("\xFE\xFF\0a\0<\0P\0>\0\xE9\x20\xAC\0<\0/\0P\0>\0\r\0\n\0x\0\r\0\n", 32)},
        {"UTF-8 with its mark", "\xEF\xBB\xBF<P>\xC3\xA9\xE2\x82\xAC</P>\r\nx\r\n",
         "\xEF\xBB\xBF"
         "a<P>\xC3\xA9\xE2\x82\xAC</P>\r\nx\r\n"},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindow w;
        auto* editor = w.find<QPlainTextEdit>("RichEdit1");
        const std::string file = w.location.file("marked.htm");
        ASSERT_TRUE(platform::writeFileAtomic(file, c.bytes));
        w.dialogs.answerFile(file);
        w.click("OpenButton");
        // The mark is not part of the text, and CR LF arrives as "\n" in every encoding.
        EXPECT_EQ(editor->toPlainText(), QString::fromUtf8("<P>\xC3\xA9\xE2\x82\xAC</P>\nx\n"));
        w.trigger("Save1");
        // Saving unchanged writes the mark and the byte order back exactly.
        EXPECT_EQ(platform::readFile(file), c.bytes);

        editor->moveCursor(QTextCursor::Start);
        QTest::keyClick(editor, Qt::Key_A);
        w.trigger("Save1");
        EXPECT_EQ(platform::readFile(file), c.edited);
        // The auto-save copy is written as a save writes the document.
        w.clock.advance(600000);
        // The copy is named after the document with an .ASV extension in the AutoSave folder.
        EXPECT_EQ(platform::readFile(w.location.file("AutoSave/marked.ASV")), c.edited);
        EXPECT_TRUE(w.dialogs.messageTexts().empty());
        EXPECT_EQ(w.dialogs.unscriptedCount(), 0);
    }
}

TEST(TMainFormDocument, ADocumentNotValidInTheEncodingItsMarkNamesIsRefused)
{
    const std::string broken[] = {
        std::string("\xFF\xFE<\0P\0>", 5),     // UTF-16 cut in the middle of a character
        std::string("\xFE\xFF\xDC\x00\0x", 6), // UTF-16 with half a surrogate pair
        "\xEF\xBB\xBF<P>caf\xE9</P>\r\n",      // a UTF-8 mark before Windows-1252 bytes
    };
    for (const std::string& bytes : broken) {
        MainWindow w;
        auto* editor = w.find<QPlainTextEdit>("RichEdit1");
        const std::string file = w.location.file("odd page.htm");
        ASSERT_TRUE(platform::writeFileAtomic(file, bytes));
        w.dialogs.answerFile(file);
        w.click("OpenButton");
        // A refused file raises one warning naming it, leaves the editor empty and the
        // new-document name in place, and is not touched.
        EXPECT_EQ(w.dialogs.messageTexts(), std::vector<std::string>{"Could not Open File: odd page.htm"});
        EXPECT_EQ(w.dialogs.lastMessage().kind, platform::MessageKind::Warning);
        EXPECT_EQ(editor->toPlainText(), "");
        EXPECT_EQ(w.form.document().DocumentName(), kNewDocumentName);
        EXPECT_EQ(platform::readFile(file), bytes);
    }
}

TEST(TBrowserSelect, TheDotsButtonPutsTheChosenProgramInTheBox)
{
    platform::ScriptedDialogs dialogs;
    // The dialog asks its file questions through the scripted dialogs passed in.
    TBrowserSelect dialog(dialogs);
    EXPECT_EQ(dialog.windowTitle(), "Browser Select");
    auto* box = dialog.findChild<QLineEdit*>("BrowserBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "");
    dialogs.answerFile("/opt/browser/run");
    // Clicking Button1 asks for a file and puts the chosen path into the box.
    dialog.findChild<QPushButton*>("Button1")->click();
    EXPECT_EQ(dialog.browserName(), "/opt/browser/run");
    // Cancelling the file question keeps the path that was already in the box.
    dialogs.answerFile(std::nullopt);
    dialog.Button1Click();
    EXPECT_EQ(dialog.browserName(), "/opt/browser/run");
}

} // namespace
} // namespace tablebuilder
