/*
 * Drives the main window's HTML import. importTable puts a page into the editor, scripts the table
 * finder's pick and a Yes to the new-table question, then clicks the import button. Each test then
 * checks four things: the entries the finder offered, the editor text after the import has split
 * the chosen table's lines, the grid as the window shows it, and the messages raised. The pages
 * cover left-out end tags, cell tags inside attributes, comments and scripts, tables nested in
 * cells down to a thousand levels, and the table options boxes and HTML export after several
 * imports into one window.
 */
#include "tablebuilder/windows/TMainForm.h"

#include "MainWindowFixture.h"
#include "platform/runtime/Files.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

// The grid as the window shows it, one text per row with its cells joined by "|".
std::vector<std::string> shownRows(QTableView& grid)
{
    // The model is taken from the view, so the rows come out as displayed, one string per row.
    const QAbstractItemModel& model = *grid.model();
    std::vector<std::string> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QString row;
        for (int c = 0; c < model.columnCount(); ++c)
            row += (c ? "|" : "") + model.data(model.index(r, c)).toString();
        rows.push_back(row.toStdString());
    }
    return rows;
}

// name:start:end of every entry the table finder offered.
std::vector<std::string> offered(const PickingChooser& chooser)
{
    std::vector<std::string> out;
    for (const auto& e : chooser.shown)
        out.push_back(e.name + ":" + e.start + ":" + e.end);
    return out;
}

// Puts the page into the editor and imports the named table (none cancels the finder) after a Yes
// to the new-table question.
void importTable(MainWindow& w, const QString& page, const char* table)
{
    w.find<QPlainTextEdit>("RichEdit1")->setPlainText(page);
    // A null table name leaves the pick empty, which cancels the finder.
    w.chooser = PickingChooser(table ? std::optional<std::string>(table) : std::nullopt);
    // The Yes is queued before the click so that it answers the new-table question the import
    // asks.
    w.dialogs.answerMessage(platform::Answer::Yes);
    w.click("HTMLButton");
}

// Every import asks this question first, even for a page without tables.
const std::vector<std::string> kNewTableQuestion = {"Are you sure you want to create a New Table?"};

struct PageCase {
    const char* name;
    QString page;
    const char* table;
    std::vector<std::string> entries;
    // The document after the import: the page with line breaks added, nothing else.
    QString reformatted;
    // The cells of each grid row joined by "|", as shownRows gives them.
    std::vector<std::string> rows;
    // Defaults to only the new-table question; a case that fails the import adds its error
    // message.
    std::vector<std::string> messages = kNewTableQuestion;
};

// Only rows whose end tags are present get split. In the first case "<tr><td>-v<td>Verbose output"
// keeps its line, while "<tr><td>-q<td>Quiet</td></tr>" becomes three lines. A cell tag inside an
// attribute, a comment or a script starts no cell: the comment row yields one cell and the script
// stays inside its cell's text. A page without tables offers nothing and leaves one empty row. An
// unclosed nest offers both tables with no end, leaves the text as it was, and ends with the
// import error.
const PageCase kPageCases[] = {
    {"end tags left out",
     "<html><body>\n"
     "<h2>Options</h2>\n"
     "<table border=1>\n"
     "<tr><th>Option<th>Meaning\n"
     "<tr><td>-v<td>Verbose output\n"
     "<tr><td>-q<td>Quiet</td></tr>\n"
     "</table>\n"
     "</body></html>",
     "Table1",
     {"Table1:2:8"},
     "<html><body>\n"
     "<h2>Options</h2>\n"
     "<table border=1>\n"
     "<tr><th>Option<th>Meaning\n"
     "<tr><td>-v<td>Verbose output\n"
     "<tr>\n"
     "<td>-q<td>Quiet</td>\n"
     "</tr>\n"
     "</table>\n"
     "</body></html>",
     {"Option|Meaning", "-v|Verbose output", "-q|Quiet"}},
    {"a row's end and the next row's start on one line",
     "<table>\n"
     "<tr><td>alpha</td><td>1</td></tr><tr>\n"
     "<td>beta</td><td>2</td></tr><tr><td>gamma</td><td>3</td></tr>\n"
     "</table>",
     "Table1",
     {"Table1:0:12"},
     "<table>\n"
     "<tr>\n<td>alpha</td>\n<td>1</td>\n</tr><tr>\n"
     "<td>beta</td>\n<td>2</td>\n</tr>\n<tr>\n<td>gamma</td>\n<td>3</td>\n</tr>\n"
     "</table>",
     {"alpha|1", "beta|2", "gamma|3"}},
    {"section tags and a caption beside the cells",
     "<TABLE class=\"docutils\">\n"
     "<CAPTION>Exit codes</CAPTION>\n"
     "<THEAD><TR><TH>Code</TH><TH>Meaning</TH></TR></THEAD>\n"
     "<TBODY>\n"
     "<TR><TD>0</TD><TD>Success</TD></TR>\n"
     "<TR><TD>2<TD>Bad usage\n"
     "</TBODY>\n"
     "<TFOOT><TR><TD>-<TD>See the manual</TFOOT>\n"
     "</TABLE>",
     "Table1",
     {"Table1:0:13"},
     "<TABLE class=\"docutils\">\n"
     "<CAPTION>Exit codes</CAPTION>\n"
     "<THEAD><TR><TH>Code</TH>\n<TH>Meaning</TH>\n</TR></THEAD>\n"
     "<TBODY>\n"
     "<TR>\n<TD>0</TD>\n<TD>Success</TD>\n</TR>\n"
     "<TR><TD>2<TD>Bad usage\n"
     "</TBODY>\n"
     "<TFOOT><TR><TD>-<TD>See the manual</TFOOT>\n"
     "</TABLE>",
     {"Code|Meaning", "0|Success", "2|Bad usage", "-|See the manual"}},
    {"cell tags in an attribute, a comment and a script",
     "<table>\n"
     "<tr><td title=\"use <td> for cells\">cell</td><!-- <td>old</td> --></tr>\n"
     "<tr><td><script>document.write(\"<td>x</td>\")</script>y</td></tr>\n"
     "</table>",
     "Table1",
     {"Table1:0:7"},
     "<table>\n"
     "<tr>\n<td title=\"use <td> for cells\">cell</td>\n<!-- <td>old</td> --></tr>\n"
     "<tr>\n<td><script>document.write(\"<td>x</td>\")</script>y</td>\n</tr>\n"
     "</table>",
     {"cell", "<script>document.write(\"<td>x</td>\")</script>y"}},
    {"a document without tables",
     "<p>Write <td>cells</td><td>side by side</td> in a row.</p>",
     nullptr,
     {},
     "<p>Write <td>cells</td><td>side by side</td> in a row.</p>",
     {""}},
    {"nesting that never closes",
     "<table><tr><td><table><tr><td>x",
     "Table1",
     {"Table1:0:", "Table2:0:"},
     "<table><tr><td><table><tr><td>x",
     {"<table><tr><td>x"},
     {"Are you sure you want to create a New Table?", "Could not Import Table!"}},
};

// Each case gets a fresh window, so no table, box or message carries over from one case to the
// next.
TEST(TMainFormHtmlImport, ReadsTheTablesOfRealPagesWhole)
{
    for (const auto& c : kPageCases) {
        SCOPED_TRACE(c.name);
        MainWindow w;
        importTable(w, c.page, c.table);
        EXPECT_EQ(offered(w.chooser), c.entries);
        EXPECT_EQ(w.find<QPlainTextEdit>("RichEdit1")->toPlainText(), c.reformatted);
        EXPECT_EQ(shownRows(*w.grid), c.rows);
        EXPECT_EQ(w.dialogs.messageTexts(), c.messages);
    }
}

// A page with a table in a cell of another, as documentation tools write them.
const QString kNestedPage = "<table border=1>\n"
                            "<tr><td>outer 1</td><td>\n"
                            "  <table>\n"
                            "  <tr><td>in 1</td></tr>\n"
                            "  <tr><td>in 2</td></tr>\n"
                            "  </table>\n"
                            "</td></tr>\n"
                            "<tr><td>outer 2</td><td>last</td></tr>\n"
                            "</table>";

TEST(TMainFormHtmlImport, ATableInACellStaysInItsCellAndImportsOnItsOwn)
{
    // Only the outer table's rows are split; the inner table's lines and the "</td></tr>" that
    // closes the outer cell keep their text.
    const QString reformatted = "<table border=1>\n"
                                "<tr>\n<td>outer 1</td>\n<td>\n"
                                "  <table>\n"
                                "  <tr><td>in 1</td></tr>\n"
                                "  <tr><td>in 2</td></tr>\n"
                                "  </table>\n"
                                "</td></tr>\n"
                                "<tr>\n<td>outer 2</td>\n<td>last</td>\n</tr>\n"
                                "</table>";
    {
        SCOPED_TRACE("the outer table");
        MainWindow w;
        importTable(w, kNestedPage, "Table1");
        EXPECT_EQ(offered(w.chooser), (std::vector<std::string>{"Table1:0:13", "Table2:4:7"}));
        EXPECT_EQ(w.find<QPlainTextEdit>("RichEdit1")->toPlainText(), reformatted) << "the inner table keeps its lines";
        // The outer cell holds the inner table's markup, with each line break and its indentation
        // shown as one space.
        EXPECT_EQ(shownRows(*w.grid),
                  (std::vector<std::string>{"outer 1|<table> <tr><td>in 1</td></tr> <tr><td>in 2</td></tr> </table>",
                                            "outer 2|last"}));
        EXPECT_EQ(w.dialogs.messageTexts(), kNewTableQuestion);
    }
    {
        SCOPED_TRACE("the inner table");
        MainWindow w;
        importTable(w, kNestedPage, "Table2");
        // Importing the inner table still splits the outer rows, so the editor ends up with the
        // same text as after the outer import.
        EXPECT_EQ(w.find<QPlainTextEdit>("RichEdit1")->toPlainText(), reformatted);
        EXPECT_EQ(shownRows(*w.grid), (std::vector<std::string>{"in 1", "in 2"}));
        EXPECT_EQ(w.dialogs.messageTexts(), kNewTableQuestion);
    }
}

TEST(TMainFormHtmlImport, AThousandNestedTablesAreListedAndTheInnermostImports)
{
    QString page;
    for (int i = 0; i < 1000; ++i)
        page += "<table><tr><td>";
    page += "x\n";
    for (int i = 0; i < 1000; ++i)
        page += "</td></tr></table>";
    MainWindow w;
    importTable(w, page, "Table1000");
    // ASSERT rather than EXPECT, so front() and back() below never run on an empty list.
    ASSERT_EQ(w.chooser.shown.size(), 1000u);
    EXPECT_EQ(offered(w.chooser).front(), "Table1:0:1");
    EXPECT_EQ(offered(w.chooser).back(), "Table1000:0:1");
    // The innermost table holds only x, so the grid has one cell.
    EXPECT_EQ(shownRows(*w.grid), std::vector<std::string>{"x"});
    EXPECT_EQ(w.dialogs.messageTexts(), kNewTableQuestion);
    EXPECT_EQ(w.find<QPlainTextEdit>("RichEdit1")->toPlainText(), page)
        << "no line holds both a cell of the outer table and its end";
}

// exported is the exact file the HTML export writes, with CR LF after each line.
struct OptionsCase {
    const char* name;
    QString page;
    // The Width of Table, Border and Alignment boxes after the import.
    std::string width, border, align;
    std::string exported;
    std::vector<std::string> messages = kNewTableQuestion;
};

// Imported one after another into one window, as a user takes the tables of several pages: each
// table is written with only what its own tag names, and the boxes show just that.
const OptionsCase kOptionsCases[] = {
    {"every attribute named, the width quoted",
     "<p>Prices</p>\n<table border=\"0\" width=\"50%\" align=\"left\">\n<tr><td>a</td></tr>\n</table>", "", "0", "left",
     "<TABLE  BORDER=0 ALIGN=left>\r\n<TR>\r\n<TD BGCOLOR=\"#FFFFFF\">a</TD>\r\n</TR>\r\n</TABLE>\r\n"},
    {"none named", "<table>\n<tr><td>b</td><td>c</td></tr>\n</table>", "", "", "",
     "<TABLE BORDER>\r\n<TR>\r\n<TD BGCOLOR=\"#FFFFFF\">b</TD>\r\n<TD BGCOLOR=\"#FFFFFF\">c</TD>\r\n"
     "</TR>\r\n</TABLE>\r\n"},
    {"border and width, no alignment", "<table border=3 width=80%>\n<tr><td>d</td></tr>\n</table>", "80%", "3", "",
     "<TABLE WIDTH=80% BORDER=3>\r\n<TR>\r\n<TD BGCOLOR=\"#FFFFFF\">d</TD>\r\n</TR>\r\n</TABLE>\r\n"},
    {"width and alignment, no border", "<TABLE WIDTH=60% ALIGN=RIGHT>\n<TR><TD>e</TD></TR>\n</TABLE>", "60%", "",
     "RIGHT", "<TABLE WIDTH=60% ALIGN=RIGHT>\r\n<TR>\r\n<TD BGCOLOR=\"#FFFFFF\">e</TD>\r\n</TR>\r\n</TABLE>\r\n"},
    {"a bare border and an alignment, the table never closed",
     "<TABLE BORDER ALIGN=CENTER>\n<TR><TD>f</TD></TR>",
     "",
     "",
     "CENTER",
     "<TABLE  ALIGN=CENTER>\r\n<TR>\r\n<TD BGCOLOR=\"#FFFFFF\">f</TD>\r\n</TR>\r\n</TABLE>\r\n",
     {"Are you sure you want to create a New Table?", "Could not Import Table!"}},
};

// One window and one TempFolder serve all cases, so each import replaces the previous case's table
// in the same boxes.
TEST(TMainFormHtmlImport, TheTableOptionsBoxesShowWhatEachImportedTableIsWrittenWith)
{
    MainWindow w;
    TempFolder folder;
    int exports = 0;
    for (const auto& c : kOptionsCases) {
        SCOPED_TRACE(c.name);
        // Clearing the records keeps each case's message check to its own import and export.
        w.dialogs.clearRecords();
        importTable(w, c.page, "Table1");
        EXPECT_EQ(w.find<QComboBox>("WidthBox")->currentText().toStdString(), c.width);
        EXPECT_EQ(w.find<QComboBox>("BorderEdit")->currentText().toStdString(), c.border);
        EXPECT_EQ(w.find<QComboBox>("AlignBox")->currentText().toStdString(), c.align);
        // The pre-increment numbers the files from 1, so the five cases write table1.htm to
        // table5.htm.
        const auto file = folder.path / ("table" + std::to_string(++exports) + ".htm");
        // The file answer is queued before the export click, which asks for the file name.
        w.dialogs.answerFile(file.string());
        w.click("ExportHTML");
        // The quoted width "50%" is not shown and not written, leaving two spaces after TABLE. A
        // tag with no attributes is written as "<TABLE BORDER>", and a bare BORDER leaves the
        // Border box empty.
        EXPECT_EQ(platform::readFile(file), c.exported);
        EXPECT_EQ(w.dialogs.messageTexts(), c.messages);
        // Fails if a queued answer, the Yes or the file name, was never asked for.
        EXPECT_TRUE(w.dialogs.allAnswersUsed());
    }
}

} // namespace
} // namespace tablebuilder
