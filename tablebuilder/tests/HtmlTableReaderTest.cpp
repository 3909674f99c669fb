/*
 * Tests HtmlTableReader by passing it line vectors that stand as a loaded page, then checking the
 * editor's grid, table attributes, cell formats, dialog messages and progress. The Import fixture
 * wires scripted dialogs, a TableEditor and the reader together, answers Yes to the new-table
 * question and picks one table by name through PickingChooser. One test sends a table through
 * writeTableText and reads it back. Tables of cases cover hand-written markup and page layouts.
 * The rest cover attributes, nesting, very large input, reformatting, cancelling and GetFontInfo
 * on its own.
 */
#include "tablebuilder/logic/HtmlTableReader.h"

#include "tablebuilder/logic/HtmlTableWriter.h"
#include "tablebuilder/logic/TableEditor.h"

#include "TableTestSupport.h"
#include "platform/runtime/Lines.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace tablebuilder {
namespace {

// A table editor, the reader and the fake dialogs; `run` imports the named table after a Yes
// to the new-table question.
struct Import {
    // Members are built in declaration order, so dialogs must stay above editor and reader, which
    // are both constructed with a reference to it.
    platform::ScriptedDialogs dialogs;
    TableEditor editor{dialogs};
    HtmlTableReader reader{editor, dialogs};
    // Records the texts the reader shows and whether it is left visible; tests check that it ends
    // hidden.
    RecordingProgress progress;
    // Holds the last ImportHTMLFromFile result so checks can read flags such as reformatted,
    // header and tableMade.
    HtmlImport result;

    const TableGrid& grid() const { return editor.grid(); }
    const TableAttributes& attributes() const { return editor.attributes(); }

    // Takes the lines by value, so the caller's vector stays as written and the returned copy
    // shows any line splitting the reader did on it.
    std::vector<std::string> run(std::vector<std::string> lines, const char* table = "Table1")
    {
        // A null table name gives the chooser nothing to pick, which the cancel test uses for a
        // finder that returns no table.
        PickingChooser chooser(table ? std::optional<std::string>(table) : std::nullopt);
        // Queued before the import so the reader's first question, whether to make a new table, is
        // answered Yes.
        dialogs.answerMessage(platform::Answer::Yes);
        result = reader.ImportHTMLFromFile(lines, chooser, progress);
        return lines;
    }

    // Messages after the new-table question.
    std::vector<std::string> messages() const
    {
        auto texts = dialogs.messageTexts();
        // Guarded because erasing begin() of an empty vector is undefined; an import that asked
        // nothing leaves nothing to drop.
        if (!texts.empty())
            texts.erase(texts.begin());
        return texts;
    }

    const TFontInfo& info(int c, int r) const
    {
        const TFontInfo* found = grid().fontInfo(c, r);
        // A missing format fails the test here but still returns a reference, to a static default,
        // so the caller's field checks run without crashing.
        EXPECT_TRUE(found) << "cell " << c << "," << r << " has no format";
        static const TFontInfo none;
        return found ? *found : none;
    }
};

// Writes the editor's table through writeTableText into one string; the sink appends each piece
// and returns true to keep writing. The attributes are copied first, and the colour scope built
// from that copy supplies the background each cell gets.
std::string exported(const TableEditor& editor)
{
    TableAttributes attributes = editor.attributes();
    const TableColorScope color(attributes);
    std::string text;
    writeTableText(editor.grid(), editor.gridFont(), attributes, color.html(), [&text](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}

// Builds a 3 by 2 data table with a header row, four formatted cells and table attributes, and
// checks the exact HTML the writer makes. It then imports that HTML from inside a page and expects
// the same cells, formats and attributes, and the same HTML when exported again.
TEST(HtmlTableReader, ReadsAnExportedTableBackAndWritesItAgainByteForByte)
{
    platform::ScriptedDialogs dialogs;
    TableEditor source(dialogs);
    TableGrid& grid = source.grid();
    // Column 0 and row 0 lie outside the data, so 4 columns and 3 rows hold 3 by 2 cells. Text i
    // goes to column i % 3 + 1, row i / 3 + 1, so i = 5 lands at (3, 2).
    grid.setColCount(4);
    grid.setRowCount(3);
    const char* texts[] = {"Name", "Price", "Note", "Tea", "2", "<B>hot</B>"};
    for (int i = 0; i < 6; ++i)
        grid.setText(i % 3 + 1, i / 3 + 1, texts[i]);
    source.HeaderBoxClick(true);
    auto format = [&](int c, int r, std::string face, int size, ColorValue color, std::string align) {
        auto info = std::make_unique<TFontInfo>();
        info->Font = {std::move(face), size, color};
        info->AlignText = std::move(align);
        grid.attachFontInfo(c, r, std::move(info));
    };
    // Sizes are written relative to 12, and colours with their bytes in reverse order: size 14
    // gives SIZE=+2, and 0x000000FF gives #FF0000, as the expected HTML shows.
    format(1, 1, "Times New Roman", 14, 0x000000FF, "CENTER");
    // A cell with the default face, size 12 and black writes only its ALIGN and no FONT part.
    format(2, 1, kDefaultFace, 12, clBlack, "RIGHT");
    format(1, 2, "Arial", 10, 0x0000A5FF, "");
    format(3, 2, kDefaultFace, 8, clBlack, "LEFT");
    source.attributes().TableWidth = "80%";
    source.attributes().TableBorder = "3";
    source.attributes().TableAlign = "LEFT";
    // Every cell takes this as BGCOLOR with the byte order reversed: $00123456 is written as
    // #563412.
    source.attributes().TableColor = "$00123456";
    const std::string html = exported(source);
    ASSERT_EQ(html,
              "<TABLE WIDTH=80% BORDER=3 ALIGN=LEFT>\r\n"
              "<TR>\r\n"
              "<TH ALIGN=CENTER BGCOLOR=\"#563412\"><FONT FACE=\"Times New Roman\" SIZE=+2 "
              "COLOR=\"#FF0000\">Name</FONT></TH>\r\n"
              "<TH ALIGN=RIGHT BGCOLOR=\"#563412\">Price</TH>\r\n"
              "<TH BGCOLOR=\"#563412\">Note</TH>\r\n"
              "</TR>\r\n"
              "<TR>\r\n"
              "<TD BGCOLOR=\"#563412\"><FONT FACE=\"Arial\" SIZE= -2 COLOR=\"#FFA500\">Tea"
              "</FONT></TD>\r\n"
              "<TD BGCOLOR=\"#563412\">2</TD>\r\n"
              "<TD ALIGN=LEFT BGCOLOR=\"#563412\"><FONT SIZE= -4 ><B>hot</B></FONT></TD>\r\n"
              "</TR>\r\n"
              "</TABLE>\r\n");

    Import import;
    // The table sits among other page lines, so the reader has to find it as Table1 among them.
    std::vector<std::string> document = {"<HTML><BODY>", "<P>Prices</P>"};
    for (auto& line : platform::splitLines(html))
        document.push_back(line);
    document.push_back("</BODY></HTML>");
    const auto after = import.run(document);
    EXPECT_EQ(after, document) << "a document in the writers' layout needs no reformatting";
    EXPECT_FALSE(import.result.reformatted);
    EXPECT_EQ(import.messages(), std::vector<std::string>{});
    EXPECT_EQ(import.grid().colCount(), 4);
    EXPECT_EQ(import.grid().rowCount(), 3);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(import.grid().text(i % 3 + 1, i / 3 + 1), texts[i]);
    EXPECT_EQ(import.info(1, 1).Font.Name, "Times New Roman");
    EXPECT_EQ(import.info(1, 1).Font.Size, 14);
    EXPECT_EQ(import.info(1, 1).Font.Color, 0x000000FFu);
    EXPECT_EQ(import.info(1, 1).AlignText, "CENTER");
    EXPECT_EQ(import.info(1, 2).Font.Color, 0x0000A5FFu);
    EXPECT_EQ(import.info(3, 2).Font.Size, 8);
    // Cell (2,2) had no format before export, yet after import it has one with the default face.
    EXPECT_EQ(import.info(2, 2).Font.Name, kDefaultFace);
    // The header row comes back both as the marker in column 0 of row 1 and as the result's header
    // flag.
    EXPECT_EQ(import.grid().text(0, 1), kHeaderMarker);
    EXPECT_TRUE(import.result.header);
    EXPECT_EQ(import.attributes().TableWidth, "80%");
    EXPECT_EQ(import.attributes().TableBorder, "3");
    EXPECT_EQ(import.attributes().TableAlign, "LEFT");
    EXPECT_EQ(import.attributes().TableColor, "$00123456");
    EXPECT_EQ(import.result.widthBox, "80%");
    EXPECT_EQ(import.result.borderBox, "3");
    EXPECT_EQ(import.result.alignBox, "LEFT");
    // Exporting the imported editor must reproduce the original HTML byte for byte.
    EXPECT_EQ(exported(import.editor), html);
    EXPECT_EQ(
        import.progress.texts,
        (std::vector<std::string>{"Formatting HTML...", "Searching For Tables...", "Importing HTML To Table..."}));
    EXPECT_FALSE(import.progress.visible);
}

// One hand-written table. check runs against the fixture after the import, and messages lists the
// texts expected after the new-table question, with none by default.
struct ReadCase {
    const char* name;
    std::vector<std::string> lines;
    std::function<void(const Import&)> check;
    std::vector<std::string> messages = {};
};

const ReadCase kReadCases[] = {
    {"a bare BORDER empties the border",
     {"<TABLE BORDER>", "<TR>", "<TD>a</TD>", "</TR>", "</TABLE>"},
     [](const Import& i) {
         // A BORDER with no value leaves the border empty instead of keeping the default of 1.
         // With no WIDTH or ALIGN given, those boxes and attributes are empty as well.
         EXPECT_EQ(i.attributes().TableBorder, "");
         EXPECT_EQ(i.result.borderBox, "");
         EXPECT_EQ(i.result.widthBox, "");
         EXPECT_EQ(i.result.alignBox, "");
         EXPECT_EQ(i.attributes().TableWidth, "");
         EXPECT_EQ(i.attributes().TableAlign, "");
     }},
    {"a quoted WIDTH is empty",
     {"<TABLE WIDTH=\"80%\" ALIGN=\"RIGHT\">", "<TR>", "<TD>a</TD>", "</TR>", "</TABLE>"},
     [](const Import& i) {
         // A quoted width is read as empty, while a quoted ALIGN still gives RIGHT.
         EXPECT_EQ(i.attributes().TableWidth, "");
         EXPECT_EQ(i.attributes().TableAlign, "RIGHT");
     }},
    {"an unquoted WIDTH ends after its %",
     {"<table width = 80% border=2>", "<TR>", "<TD>a</TD>", "</TR>", "</TABLE>"},
     [](const Import& i) {
         // Lower-case tags are read, blanks around = are allowed, and the width value stops after
         // its %, so 80% is kept whole.
         EXPECT_EQ(i.attributes().TableWidth, "80%");
         EXPECT_EQ(i.attributes().TableBorder, "2");
     }},
    {"a name without a value takes none from the next attribute",
     {"<TABLE BORDER ALIGN=LEFT>", "<TR>", "<TD>a</TD>", "</TR>", "</TABLE>"},
     [](const Import& i) {
         // BORDER followed by ALIGN=LEFT leaves the border empty, and ALIGN is still read as the
         // table's.
         EXPECT_EQ(i.attributes().TableBorder, "");
         EXPECT_EQ(i.attributes().TableAlign, "LEFT");
     }},
    {"a cell over three lines",
     {"<TABLE>", "<TR>", "<TD ALIGN=RIGHT><FONT SIZE=+1>one", "two", "three</FONT></TD>", "</TR>", "</TABLE>"},
     [](const Import& i) {
         // The cell's three lines are joined with single spaces, and SIZE=+1 is counted from 12,
         // giving 13.
         EXPECT_EQ(i.grid().text(1, 1), "one two three");
         EXPECT_EQ(i.info(1, 1).AlignText, "RIGHT");
         EXPECT_EQ(i.info(1, 1).Font.Size, 13);
     }},
    {"a font with size and colour",
     {"<TABLE>", "<TR>", "<TD><FONT SIZE=+1 COLOR=\"#00FF00\">x</FONT></TD>", "<TD>plain</TD>", "</TR>", "</TABLE>"},
     [](const Import& i) {
         EXPECT_EQ(i.grid().text(1, 1), "x");
         EXPECT_EQ(i.info(1, 1).Font.Size, 13);
         // #00FF00 is stored as 0x0000FF00 because the outer bytes swap places, while green stays
         // in the middle.
         EXPECT_EQ(i.info(1, 1).Font.Color, 0x0000FF00u);
         // A cell with no FONT tag still gets a format: default face, size 12 and black.
         EXPECT_EQ(i.info(2, 1).Font.Name, kDefaultFace);
         EXPECT_EQ(i.info(2, 1).Font.Size, 12);
         EXPECT_EQ(i.info(2, 1).Font.Color, clBlack);
     }},
    {"font attributes in their other forms",
     {"<TABLE>", "<TR>", "<TD><font size=\"+1\" face=\"Arial,Helvetica\">a</font></TD>",
      "<TD><FONT SIZE=big COLOR=Navy FACE=Courier SIZE=4>b</FONT></TD>", "<TD><FONT COLOR= red>c</FONT></TD>",
      "<TD><FONT COLOR=pink>d</FONT></TD>", "<TD><FONT>e</FONT></TD>", "</TR>", "</TABLE>"},
     [](const Import& i) {
         EXPECT_EQ(i.grid().text(1, 1), "a");
         // A quoted size still counts (+1 gives 13), and only the first name of a face list is
         // kept.
         EXPECT_EQ(i.info(1, 1).Font.Size, 13);
         EXPECT_EQ(i.info(1, 1).Font.Name, "Arial");
         // With SIZE=big and SIZE=4 in one tag the size ends at 12, Navy reads as 0x00800000, and
         // Courier becomes the face.
         EXPECT_EQ(i.info(2, 1).Font.Size, 12);
         EXPECT_EQ(i.info(2, 1).Font.Color, 0x00800000u);
         EXPECT_EQ(i.info(2, 1).Font.Name, "Courier");
         // A colour after a blank following = gives black, and the unknown name pink gives white
         // for a font.
         EXPECT_EQ(i.info(3, 1).Font.Color, clBlack);
         EXPECT_EQ(i.info(4, 1).Font.Color, clWhite);
         // An empty FONT tag leaves the default face and is removed from the text.
         EXPECT_EQ(i.info(5, 1).Font.Name, kDefaultFace);
         EXPECT_EQ(i.grid().text(5, 1), "e");
     }},
    {"cell alignments",
     {"<TABLE>", "<TR>", "<TD VALIGN=TOP>a</TD>", "<TD ALIGN=\"CENTER\">b</TD>", "<TD ALIGN= LEFT>c</TD>",
      "<TD>ALIGN=RIGHT</TD>", "</TR>", "</TABLE>"},
     [](const Import& i) {
         // VALIGN is not ALIGN, and a quoted ALIGN keeps its quotes. A blank after = gives no
         // alignment, and ALIGN=RIGHT inside the text is not an attribute.
         EXPECT_EQ(i.info(1, 1).AlignText, "");
         EXPECT_EQ(i.info(2, 1).AlignText, "\"CENTER\"");
         EXPECT_EQ(i.info(3, 1).AlignText, "");
         EXPECT_EQ(i.info(4, 1).AlignText, "");
     }},
    {"a header cell in a later row marks row 1",
     {"<TABLE>", "<TR>", "<TD>a</TD>", "</TR>", "<TR>", "<TH>b</TH>", "<TD>c</TD>", "</TR>", "</TABLE>"},
     [](const Import& i) {
         // A TH in row 2 still marks row 1 as the header. The widest row has two cells, so there
         // are three columns counting column 0.
         EXPECT_TRUE(i.result.header);
         EXPECT_EQ(i.grid().text(0, 1), kHeaderMarker);
         EXPECT_EQ(i.grid().rowCount(), 3);
         EXPECT_EQ(i.grid().colCount(), 3);
         EXPECT_EQ(i.grid().text(2, 2), "c");
     }},
    {"the last row closes on the table's end line",
     {"<TABLE>", "<TR><TD>a</TD><TD>b</TD></TR></TABLE>"},
     [](const Import& i) {
         // With no BGCOLOR on any cell, the table colour is white, $00FFFFFF.
         EXPECT_EQ(i.grid().text(2, 1), "b");
         EXPECT_EQ(i.attributes().TableColor, "$00FFFFFF");
     }},
    {"a silver background",
     {"<TABLE>", "<TR>", "<TD BGCOLOR=silver>a</TD>", "</TR>", "</TABLE>"},
     [](const Import& i) { EXPECT_EQ(i.attributes().TableColor, "$00C0C0C0"); }},
    {"a pink background is white",
     {"<TABLE>", "<TR>", "<TD BGCOLOR=\"pink\">a</TD>", "</TR>", "</TABLE>"},
     [](const Import& i) { EXPECT_EQ(i.attributes().TableColor, "$00FFFFFF"); },
     {"Could Not Set BackGround Color!"}},
    {"an empty background names no colour",
     {"<TABLE>", "<TR>", "<TD BGCOLOR=\"#FF0000\">a</TD>", "<TD BGCOLOR=\"\">b</TD>", "</TR>", "</TABLE>"},
     [](const Import& i) { EXPECT_EQ(i.attributes().TableColor, "$000000FF"); }},
    {"an unclosed table",
     {"<TABLE BORDER=2>", "<TR>", "<TD BGCOLOR=\"#FF0000\">a</TD>", "</TR>", "<TR>", "<TD>b</TD>"},
     [](const Import& i) {
         // An unclosed table still yields the rows read before the lines run out, with the red of
         // its first cell, plus a message.
         EXPECT_EQ(i.grid().text(1, 1), "a");
         EXPECT_EQ(i.grid().text(1, 2), "b");
         EXPECT_EQ(i.attributes().TableColor, "$000000FF");
     },
     {"Could not Import Table!"}},
    {"a row without its end tag ends at the table's end",
     {"<TABLE>", "<TR>", "<TD>a</TD>", "</TR>", "<TR>", "<TD>b</TD>", "</TABLE>", "</TR>"},
     [](const Import& i) {
         // The stray </TR> after </TABLE> adds nothing, leaving two data rows plus row 0.
         EXPECT_EQ(i.grid().rowCount(), 3);
         EXPECT_EQ(i.grid().text(1, 2), "b");
         EXPECT_EQ(i.attributes().TableColor, "$00FFFFFF");
     }},
    {"a font colour that is no colour",
     {"<TABLE>", "<TR>", "<TD>a</TD>", "<TD><FONT COLOR=#GGHHII>b</FONT></TD>", "</TR>", "</TABLE>"},
     [](const Import& i) {
         // The bad colour is put into its $00 form with its bytes reversed before conversion. The
         // conversion fails, that cell's text is not set, and the failure text is shown.
         EXPECT_EQ(i.grid().text(1, 1), "a");
         EXPECT_EQ(i.grid().text(2, 1), "");
         EXPECT_EQ(i.attributes().TableColor, "$00FFFFFF");
     },
     {"'$00IIHHGG' is not a valid integer value"}},
    {"rows grow the columns to the widest",
     {"<TABLE>", "<TR>", "<TD>a</TD>", "</TR>", "<TR>", "<TD>b</TD>", "<TD>c</TD>", "<TD></TD>", "</TR>", "<TR></TR>",
      "</TABLE>"},
     [](const Import& i) {
         // Row 2's three cells widen the grid to 4 columns, and the empty row still counts.
         // Neither the padding cell (2,1) nor the empty cell at (3,2) gets a format.
         EXPECT_EQ(i.grid().colCount(), 4);
         EXPECT_EQ(i.grid().rowCount(), 4);
         EXPECT_EQ(i.grid().text(2, 2), "c");
         EXPECT_EQ(i.grid().fontInfo(3, 2), nullptr);
         EXPECT_EQ(i.grid().fontInfo(2, 1), nullptr);
     }},
    {"a nested table",
     {"<TABLE>", "<TR>", "<TD>", "<TABLE>", "<TR>", "<TD>in</TD>", "</TR>", "</TABLE>", "</TD>", "</TR>", "</TABLE>"},
     [](const Import& i) { EXPECT_EQ(i.grid().rowCount(), 2); }},
};

// Each case imports Table1 after a Yes. Every case must make a table and leave the progress
// hidden, and only the listed messages may appear; the nested case expects the inner rows to add
// none to the outer table.
TEST(HtmlTableReader, ReadsTheEdgeCasesOfHandWrittenTables)
{
    for (const auto& c : kReadCases) {
        SCOPED_TRACE(c.name);
        Import import;
        import.run(c.lines);
        EXPECT_TRUE(import.result.tableMade);
        c.check(import);
        EXPECT_EQ(import.messages(), c.messages);
        EXPECT_FALSE(import.progress.visible);
    }
}

// The grid's data rows, each one text with its cells joined by "|".
std::vector<std::string> rowsOf(const TableGrid& grid)
{
    std::vector<std::string> rows;
    // Starting at 1 skips the fixed row and column. An empty last cell still leaves its separator,
    // as in "w|".
    for (int r = 1; r < grid.rowCount(); ++r) {
        std::string row;
        for (int c = 1; c < grid.colCount(); ++c)
            row += (c > 1 ? "|" : "") + std::string(grid.text(c, r));
        rows.push_back(row);
    }
    return rows;
}

// Whether `after` is `before` with line breaks added and nothing else changed.
bool onlyLineBreaksAdded(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    std::size_t next = 0;
    for (const std::string& line : before) {
        if (next == after.size())
            return false;
        // Joins the following lines until the join is at least as long as the original line, then
        // requires an exact match. For example, "<tr><td>a<td>b" (14 characters) matches
        // "<tr><td>a" plus "<td>b", since 9 < 14 pulls the second line in.
        std::string joined = after[next++];
        while (joined.size() < line.size() && next < after.size())
            joined += after[next++];
        if (joined != line)
            return false;
    }
    // Fails when the new lines hold more than the originals, for example an extra or repeated
    // line.
    return next == after.size();
}

// table is the name the chooser picks, such as Table2 for the second opening tag in the page; rows
// are the expected rowsOf texts.
struct PageCase {
    const char* name;
    std::vector<std::string> lines;
    const char* table;
    std::vector<std::string> rows;
    std::vector<std::string> messages = {};
};

// The cases cover cells and rows without end tags, several tags on one line, and a table inside a
// cell kept as raw text in the outer cell. They also cover sections and captions, tags inside
// comments, attribute values and scripts, indentation, and nesting that never closes.
const PageCase kPageCases[] = {
    {"cells and rows without end tags",
     {"<table>", "<tr><th>h1<th>h2", "<tr><td>a<td>b", "</table>"},
     "Table1",
     {"h1|h2", "a|b"}},
    {"a cell without its end tag before one with it",
     {"<table>", "<tr><td>a<td>b</td></tr>", "</table>"},
     "Table1",
     {"a|b"}},
    {"a cell ends at the next row or the row's end",
     {"<TABLE>", "<TR><TD>a<TR><TD>b</TR>", "<TR><TD>c", "</TABLE>"},
     "Table1",
     {"a", "b", "c"}},
    {"a row's end and the next row's start on one line, the next cell below",
     {"<table>", "<tr>", "<td>a</td></tr><tr>", "<td>b</td></tr>", "</table>"},
     "Table1",
     {"a", "b"}},
    {"a row's end and the next row's start on one line, the next cell beside",
     {"<table>", "<tr><td>a</td>", "</tr><tr><td>b</td>", "</tr>", "</table>"},
     "Table1",
     {"a", "b"}},
    {"rows side by side on one line",
     {"<table>", "<tr><td>a</td></tr><tr><td>b</td></tr>", "</table>"},
     "Table1",
     {"a", "b"}},
    {"a table inside a cell, on one line",
     {"<table><tr><td>x<table><tr><td>in</td></tr><tr><td>in2</td></tr></table>y</td>"
      "<td>z</td></tr><tr><td>w</td></tr></table>"},
     "Table1",
     {"x<table><tr><td>in</td></tr><tr><td>in2</td></tr></table>y|z", "w|"}},
    {"the table inside a cell on its own",
     {"<table><tr><td>x<table><tr><td>in</td></tr><tr><td>in2</td></tr></table>y</td>"
      "<td>z</td></tr><tr><td>w</td></tr></table>"},
     "Table2",
     {"in", "in2"}},
    {"a table between rows gives the outer table no rows",
     {"<table><tr><td>a</td></tr>", "<table><tr><td>stray</td></tr></table>", "<tr><td>b</td></tr></table>"},
     "Table1",
     {"a", "b"}},
    {"the second of two tables on one line",
     {"<table><tr><td>1</td></tr></table><table><tr><td>2</td></tr></table>"},
     "Table2",
     {"2"}},
    {"section tags and a caption are no rows and no cells",
     {"<TABLE>", "<CAPTION>Sizes <B>in mm</B></CAPTION>", "<THEAD><TR><TH>A</TH><TH>B</TH>", "<TBODY><TR><TD>1<TD>2",
      "</TBODY><TFOOT><TR><TD>3</TD><TD>4</TD></TR></TFOOT>", "</TABLE>"},
     "Table1",
     {"A|B", "1|2", "3|4"}},
    {"cell tags in a comment, an attribute value and a script",
     {"<table>", "<tr><td title=\"<td>\">a</td><!-- <td>b</td>", "<tr><td>c</td> -->",
      "<td>d<script>var s = '</td><td>';</script></td></tr>", "</table>"},
     "Table1",
     {"a|d<script>var s = '</td><td>';</script>"}},
    {"an indented page",
     {"<table>", "  <tr>", "    <td>", "      one", "      two", "    </td>", "    <td>b  ", "  </tr>", "</table>"},
     "Table1",
     {"one two|b"}},
    {"nesting that never closes",
     {"<table><tr><td><table><tr><td>x"},
     "Table1",
     {"<table><tr><td>x"},
     {"Could not Import Table!"}},
    {"an unclosed cell in a closed table", {"<table><tr><td>x</table>"}, "Table1", {"x"}},
};

TEST(HtmlTableReader, ReadsTheTablesOfPagesInEveryLayout)
{
    for (const auto& c : kPageCases) {
        SCOPED_TRACE(c.name);
        Import import;
        const auto after = import.run(c.lines, c.table);
        // The reader may only split lines, so each case must keep every character of the page in
        // order.
        EXPECT_TRUE(onlyLineBreaksAdded(c.lines, after));
        EXPECT_EQ(rowsOf(import.grid()), c.rows);
        EXPECT_EQ(import.messages(), c.messages);
        EXPECT_FALSE(import.progress.visible);
    }
}

TEST(HtmlTableReader, TakesAttributesFromTheTablesAndTheCellsOwnTags)
{
    // The first cell's text contains BGCOLOR= and WIDTH=, and the second cell's tag starts on one
    // line and ends on the next. Attributes are read only from the TABLE tag and from each cell's
    // own tag.
    Import import;
    import.run({"<TABLE BORDER=3><TR><TD ALIGN=RIGHT>Set BGCOLOR=red and WIDTH=5</TD>", "<TD",
                "  ALIGN=LEFT BGCOLOR=silver>b</TD></TR></TABLE>"});
    EXPECT_EQ(import.messages(), std::vector<std::string>{});
    EXPECT_EQ(rowsOf(import.grid()), std::vector<std::string>{"Set BGCOLOR=red and WIDTH=5|b"});
    EXPECT_EQ(import.attributes().TableBorder, "3");
    EXPECT_EQ(import.attributes().TableAlign, "") << "the cell's ALIGN is not the table's";
    EXPECT_EQ(import.attributes().TableWidth, "") << "the cell's text is no attribute";
    EXPECT_EQ(import.result.widthBox, "");
    EXPECT_EQ(import.info(1, 1).AlignText, "RIGHT");
    EXPECT_EQ(import.info(2, 1).AlignText, "LEFT") << "a cell tag over two lines";
    // The silver of the second cell sets the table colour; the word red in the first cell's text
    // does not.
    EXPECT_EQ(import.attributes().TableColor, "$00C0C0C0");
}

TEST(HtmlTableReader, HostileAndLargeTablesGiveATableOrAMessage)
{
    // 1,000 levels of "<table><tr><td>" around an x. Each opener is 15 characters, and each closer
    // "</td></tr></table>" is 18.
    std::string nested;
    for (int i = 0; i < 1000; ++i)
        nested += "<table><tr><td>";
    nested += "x";
    for (int i = 0; i < 1000; ++i)
        nested += "</td></tr></table>";
    {
        SCOPED_TRACE("the outermost of 1,000 nested tables");
        Import import;
        const auto after = import.run({nested});
        EXPECT_TRUE(onlyLineBreaksAdded({nested}, after));
        ASSERT_EQ(import.grid().rowCount(), 2);
        const std::string_view text = import.grid().text(1, 1);
        // The outermost cell holds everything between the first opener and the last closer, so 15
        // characters are cut from the front and 18 from the back.
        EXPECT_EQ(text, nested.substr(15, nested.size() - 15 - 18));
        EXPECT_EQ(import.messages(), std::vector<std::string>{});
    }
    {
        SCOPED_TRACE("the innermost of 1,000 nested tables");
        Import import;
        import.run({nested}, "Table1000");
        // Table1000 is the innermost table, the only one whose cell is the plain x.
        EXPECT_EQ(rowsOf(import.grid()), std::vector<std::string>{"x"});
    }
    {
        SCOPED_TRACE("1,000 tables opened and never closed");
        Import import;
        // The first 15 * 1000 characters are the openers, and the one extra character is the x;
        // nothing is closed.
        const std::string open = nested.substr(0, 15 * 1000 + 1);
        const auto after = import.run({open}, "Table500");
        EXPECT_EQ(after, std::vector<std::string>{open});
        // Table500's cell starts after the first 500 openers, at offset 15 * 500, and runs to the
        // end of the line.
        EXPECT_EQ(rowsOf(import.grid()), std::vector<std::string>{open.substr(15 * 500)});
        // The unclosed tables give a message, and the line is left unsplit.
        EXPECT_EQ(import.messages(), std::vector<std::string>{"Could not Import Table!"});
    }
    {
        SCOPED_TRACE("a cell of 1 MB");
        Import import;
        // 1 << 20 is 1,048,576 characters with a line break before </TD>, and the cell must come
        // back whole with nothing added.
        const std::string big(1 << 20, 'x');
        import.run({"<TABLE><TR><TD>" + big, "</TD></TR></TABLE>"});
        EXPECT_EQ(import.grid().text(1, 1), big);
        EXPECT_EQ(import.messages(), std::vector<std::string>{});
    }
}

TEST(HtmlTableReader, ReformatsTheDocumentBeforeReading)
{
    Import import;
    const auto lines = import.run({"<table><tr><td>a</td><td>b</td></tr>", "<tr><th>c</th></tr></table>"});
    ASSERT_TRUE(import.result.reformatted);
    // The reader breaks the two-line page after each cell's end and around the row tags. The first
    // cell keeps its opening tags, and the last row's end keeps </table>.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"<table><tr><td>a</td>", "<td>b</td>", "</tr>", "<tr>", "<th>c</th>",
                                        "</tr></table>"}));
    EXPECT_EQ(import.grid().text(1, 1), "a");
    EXPECT_EQ(import.grid().text(2, 1), "b");
    EXPECT_EQ(import.grid().text(1, 2), "c");
    EXPECT_EQ(import.messages(), std::vector<std::string>{});
}

TEST(HtmlTableReader, ReadsRowsWhoseTagsCarryAttributes)
{
    Import import;
    const auto lines = import.run({
        "<TABLE BORDER=1>",
        "<TR>",
        "<TH>Name</TH>",
        "<TH>Size</TH>",
        "</TR>",
        "<TR VALIGN=TOP>",
        "<TD>a</TD>",
        "<TD>1</TD>",
        "</TR>",
        "<tr class=\"odd\"><td>b</td><td align=RIGHT>2</td></tr>",
        "<TR BGCOLOR=\"#CCEEFF\">",
        "<TD>c</TD><TD>3</TD>",
        "</TR>",
        "  <Tr",
        "   ALIGN=LEFT><TD>d</TD>",
        "<TD>4</TD>",
        "</TR>",
        "</TABLE>",
    });
    ASSERT_TRUE(import.result.reformatted);
    // Only the line holding a whole row is split. The TR tag spread over two lines is left as it
    // is, indentation included.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"<TABLE BORDER=1>",
                                        "<TR>",
                                        "<TH>Name</TH>",
                                        "<TH>Size</TH>",
                                        "</TR>",
                                        "<TR VALIGN=TOP>",
                                        "<TD>a</TD>",
                                        "<TD>1</TD>",
                                        "</TR>",
                                        "<tr class=\"odd\">",
                                        "<td>b</td>",
                                        "<td align=RIGHT>2</td>",
                                        "</tr>",
                                        "<TR BGCOLOR=\"#CCEEFF\">",
                                        "<TD>c</TD>",
                                        "<TD>3</TD>",
                                        "</TR>",
                                        "  <Tr",
                                        "   ALIGN=LEFT><TD>d</TD>",
                                        "<TD>4</TD>",
                                        "</TR>",
                                        "</TABLE>"}));
    EXPECT_EQ(import.messages(), std::vector<std::string>{});
    // Five data rows plus row 0 give 6, and two cells per row plus column 0 give 3.
    EXPECT_EQ(import.grid().rowCount(), 6);
    EXPECT_EQ(import.grid().colCount(), 3);
    const std::string texts[] = {"Name", "Size", "a", "1", "b", "2", "c", "3", "d", "4"};
    // Text i goes to column i % 2 + 1 and row i / 2 + 1, so "2" (i = 5) is at (2, 3), the cell
    // with align=RIGHT.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(import.grid().text(i % 2 + 1, i / 2 + 1), texts[i]) << texts[i];
    EXPECT_EQ(import.info(2, 3).AlignText, "RIGHT");
    EXPECT_EQ(import.info(1, 5).AlignText, "") << "the row's ALIGN is not the cell's";
    EXPECT_EQ(import.attributes().TableColor, "$00FFFFFF") << "only cells give the table's colour";
}

TEST(HtmlTableReader, ACancelOrANoImportsNothing)
{
    // The same table, with a width, a border and a red cell, is imported differently in each
    // block.
    const std::vector<std::string> document = {"<TABLE WIDTH=5 BORDER=7>", "<TR>", "<TD BGCOLOR=red>a</TD>", "</TR>",
                                               "</TABLE>"};
    {
        SCOPED_TRACE("finder cancelled, new table made");
        // With no table name the chooser returns nothing after the Yes. The result is a blank
        // one-column table with the default width and colour, and the old text is gone.
        Import import;
        import.editor.grid().setText(1, 1, "kept?");
        import.run(document, nullptr);
        EXPECT_TRUE(import.result.tableMade);
        EXPECT_EQ(import.grid().colCount(), 2);
        EXPECT_EQ(import.grid().text(1, 1), "");
        EXPECT_EQ(import.attributes().TableWidth, "100%");
        EXPECT_EQ(import.attributes().TableColor, "$00FFFFFF");
        EXPECT_FALSE(import.progress.visible);
    }
    {
        SCOPED_TRACE("no to the new table");
        Import import;
        import.editor.grid().setText(1, 1, "kept");
        // run() always answers Yes, so this block queues No and calls the reader directly; the old
        // text and the default border of 1 are left.
        PickingChooser chooser(std::string("Table1"));
        auto lines = document;
        import.dialogs.answerMessage(platform::Answer::No);
        import.result = import.reader.ImportHTMLFromFile(lines, chooser, import.progress);
        EXPECT_FALSE(import.result.tableMade);
        EXPECT_EQ(import.grid().text(1, 1), "kept");
        EXPECT_EQ(import.attributes().TableBorder, "1");
        EXPECT_FALSE(import.progress.visible);
    }
}

TEST(HtmlTableReader, FontTagsLeaveTheRestOfTheText)
{
    struct FontCase {
        const char* name;
        std::string text;
        std::string stripped;
        CellFont font;
    };
    // Each case gives the text in, the text once its FONT tags are removed, and the font read.
    // "Grid Face" is the face passed in for tags without FACE.
    const FontCase cases[] = {
        {"no font", "<B>a</B>", "<B>a</B>", {kDefaultFace, 12, "$00000000"}},
        {"quoted face with blanks",
         "<FONT FACE=\"Times New Roman\" SIZE= -2>a</FONT>b",
         "ab",
         {"Times New Roman", 10, "$00000000"}},
        {"a face list", "<font face='x' face=\"Arial,Helvetica\">a</FONT>", "a", {"'x'", 12, "$00000000"}},
        {"an unclosed tag stays", "<FONT SIZE=2", "<FONT SIZE=2", {"Grid Face", 14, "$00000000"}},
        {"attributes after the tag are not read",
         "<FONT>SIZE=4 COLOR=red</FONT>",
         "SIZE=4 COLOR=red",
         {"Grid Face", 12, "$00000000"}},
        {"a huge size does not overflow", "<FONT SIZE=2147483647>a", "a", {"Grid Face", 2147483647, "$00000000"}},
        {"a colour name", "<FONT COLOR=\"Teal\">a</FONT>", "a", {"Grid Face", 12, "$00808000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.text;
        // With no FONT tag at all the face is kDefaultFace, not the passed face. In a face list
        // the first FACE wins with its quotes. An unclosed tag stays in the text yet is still read
        // (SIZE=2 gives 14), and text after the tag is never parsed.
        const CellFont font = GetFontInfo(text, "Grid Face");
        EXPECT_EQ(text, c.stripped);
        EXPECT_EQ(font.face, c.font.face);
        EXPECT_EQ(font.size, c.font.size);
        EXPECT_EQ(font.colorText, c.font.colorText);
    }
}

} // namespace
} // namespace tablebuilder
