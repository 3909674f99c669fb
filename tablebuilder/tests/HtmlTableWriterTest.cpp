/*
 * Tests HtmlTableWriter and its helpers: single cell lines, the two forms of the opening TABLE
 * tag, export to a file through a scripted save dialog, and insertion into a document at a place
 * picked by a PickingChooser. The Table fixture owns scripted dialogs, an editor and a
 * WorkingFolder, and fills the data cells. TempFolder gives each test its own directory on disk.
 * Insertion tests go through insertTable and afterSplice. They check where the splice starts, how
 * many lines it removes and inserts, the resulting lines, the progress reported, and that the
 * table colour ends in its $00 form.
 */
#include "tablebuilder/logic/HtmlTableWriter.h"

#include "tablebuilder/logic/TableEditor.h"
#include "tablebuilder/logic/WorkingFolder.h"

#include "TableTestSupport.h"
#include "platform/runtime/Files.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace tablebuilder {
namespace {

namespace fs = std::filesystem;

// A table of `cols` x `rows` data cells with the given texts, row by row.
struct Table {
    // dialogs is declared first because editor is built with a reference to it.
    platform::ScriptedDialogs dialogs;
    TableEditor editor{dialogs};
    WorkingFolder folder;

    // cols and rows count data cells only, and one more of each is added for column 0 and row 0.
    // Text i goes to column i % cols + 1, row i / cols + 1.
    Table(int cols, int rows, const std::vector<std::string>& texts = {})
    {
        editor.grid().setColCount(cols + 1);
        editor.grid().setRowCount(rows + 1);
        for (std::size_t i = 0; i < texts.size(); ++i)
            editor.grid().setText(static_cast<int>(i) % cols + 1, static_cast<int>(i) / cols + 1, texts[i]);
    }

    // Attaches a black format to the cell and returns the grid's copy, so callers can change it in
    // place after ownership has moved.
    TFontInfo& format(int c, int r)
    {
        auto info = std::make_unique<TFontInfo>();
        info->Font.Color = clBlack;
        return editor.grid().attachFontInfo(c, r, std::move(info));
    }

    // Builds the cell's line with a white background, as a table coloured #FFFFFF would.
    std::string line(int c, int r) const { return cellLine(editor.grid(), editor.gridFont(), c, r, "#FFFFFF"); }
};

struct TempFolder {
    fs::path path;
    // The path joins the run's random seed with the test name, so separate tests get separate
    // folders. Anything already there is removed first, and the folder is removed again on
    // destruction.
    TempFolder()
    {
        path = fs::temp_directory_path()
            / ("cellforge-writer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
};

// setUp changes the 1 by 1 table holding Price before its line is built, and line is the expected
// result.
struct CellCase {
    const char* name;
    std::function<void(Table&)> setUp;
    std::string line;
};

TEST(HtmlTableWriter, CellLinesShowOnlyTheFormatThatDiffers)
{
    // Only what differs from size 12, black and the grid face is written. clWindowText opens an
    // empty FONT part, sizes 14 and 10 become +2 and -2 from 12, and colours are written with
    // their bytes reversed, so 0x0000A5FF gives #FFA500.
    const CellCase cases[] = {
        {"unformatted", [](Table&) {}, "<TD BGCOLOR=\"#FFFFFF\">Price</TD>"},
        {"grid face, size 12 and black", [](Table& t) { t.format(1, 1); }, "<TD BGCOLOR=\"#FFFFFF\">Price</TD>"},
        {"window-text colour opens an empty font part", [](Table& t) { t.format(1, 1).Font.Color = clWindowText; },
         "<TD BGCOLOR=\"#FFFFFF\"><FONT >Price</FONT></TD>"},
        {"face only", [](Table& t) { t.format(1, 1).Font.Name = "Arial"; },
         "<TD BGCOLOR=\"#FFFFFF\"><FONT FACE=\"Arial\" >Price</FONT></TD>"},
        {"larger size", [](Table& t) { t.format(1, 1).Font.Size = 14; },
         "<TD BGCOLOR=\"#FFFFFF\"><FONT SIZE=+2 >Price</FONT></TD>"},
        {"smaller size", [](Table& t) { t.format(1, 1).Font.Size = 10; },
         "<TD BGCOLOR=\"#FFFFFF\"><FONT SIZE= -2 >Price</FONT></TD>"},
        {"unnamed colour", [](Table& t) { t.format(1, 1).Font.Color = 0x0000A5FF; },
         "<TD BGCOLOR=\"#FFFFFF\"><FONT COLOR=\"#FFA500\">Price</FONT></TD>"},
        {"named colour", [](Table& t) { t.format(1, 1).Font.Color = 0x00800000; },
         "<TD BGCOLOR=\"#FFFFFF\"><FONT COLOR=\"#000080\">Price</FONT></TD>"},
        {"alignment without font part", [](Table& t) { t.format(1, 1).AlignText = "RIGHT"; },
         "<TD ALIGN=RIGHT BGCOLOR=\"#FFFFFF\">Price</TD>"},
        {"everything",
         [](Table& t) {
             TFontInfo& info = t.format(1, 1);
             info.AlignText = "LEFT";
             info.Font = {"Arial", 8, 0x000000FF};
         },
         "<TD ALIGN=LEFT BGCOLOR=\"#FFFFFF\"><FONT FACE=\"Arial\" SIZE= -4 COLOR=\"#FF0000\">Price"
         "</FONT></TD>"},
        {"header cell, centred, red, size 14",
         [](Table& t) {
             // HeaderBoxClick(true) makes row 1 a header, so this cell is written as TH.
             t.editor.HeaderBoxClick(true);
             TFontInfo& info = t.format(1, 1);
             info.AlignText = "CENTER";
             info.Font.Size = 14;
             info.Font.Color = 0x000000FF;
         },
         "<TH ALIGN=CENTER BGCOLOR=\"#FFFFFF\"><FONT SIZE=+2 COLOR=\"#FF0000\">Price</FONT></TH>"},
        {"text with a line break stays as it is", [](Table& t) { t.editor.grid().setText(1, 1, "a\r\nb"); },
         "<TD BGCOLOR=\"#FFFFFF\">a\r\nb</TD>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table table(1, 1, {"Price"});
        c.setUp(table);
        EXPECT_EQ(table.line(1, 1), c.line);
    }
}

// fileTag is the expected output of fileOpeningTag, and documentTag of documentOpeningTag, for the
// same width, border and alignment.
struct TagCase {
    const char* name;
    std::string width;
    std::string border;
    std::string align;
    std::string fileTag;
    std::string documentTag;
};

// An empty width still leaves its blank, so the border-only tag and the file form of the
// alignment-only tag begin with two spaces.
const TagCase kTagCases[] = {
    {"defaults", "100%", "1", "CENTER", "<TABLE WIDTH=100% BORDER=1 ALIGN=CENTER>",
     "<TABLE WIDTH=100% BORDER=1 ALIGN=CENTER>"},
    {"nothing set", "", "", "", "<TABLE BORDER>", "<TABLE BORDER>"},
    {"width only", "100%", "", "", "<TABLE WIDTH=100% BORDER>", "<TABLE WIDTH=100%>"},
    {"border only", "", "1", "", "<TABLE  BORDER=1>", "<TABLE  BORDER=1>"},
    {"alignment only", "", "", "LEFT", "<TABLE  ALIGN=LEFT>", "<TABLE BORDER>"},
    {"width and alignment", "50", "", "RIGHT", "<TABLE WIDTH=50 ALIGN=RIGHT>", "<TABLE WIDTH=50 ALIGN=RIGHT>"},
};

TEST(HtmlTableWriter, OpeningTagsOfFileAndDocument)
{
    for (const auto& c : kTagCases) {
        SCOPED_TRACE(c.name);
        TableAttributes attributes;
        attributes.TableWidth = c.width;
        attributes.TableBorder = c.border;
        attributes.TableAlign = c.align;
        EXPECT_EQ(fileOpeningTag(attributes), c.fileTag);
        EXPECT_EQ(documentOpeningTag(attributes), c.documentTag);
    }
}

TEST(HtmlTableWriter, ExportsOneDataCellWithTheDefaults)
{
    // The save dialog is answered with a path in the temp folder, and the file must be exactly the
    // five CRLF lines of a table with the defaults.
    TempFolder folder;
    const auto file = folder.path / "one.htm";
    Table table(1, 1, {"Price"});
    table.dialogs.answerFile(file.string());
    HtmlTableWriter writer(table.editor, table.dialogs, table.folder);
    EXPECT_EQ(writer.ExportHTMLClick(), ExportResult::Written);
    EXPECT_EQ(platform::readFile(file),
              "<TABLE WIDTH=100% BORDER=1 ALIGN=CENTER>\r\n"
              "<TR>\r\n"
              "<TD BGCOLOR=\"#FFFFFF\">Price</TD>\r\n"
              "</TR>\r\n"
              "</TABLE>\r\n");
    // The first recorded dialog is the save request: HTML and CSV filters, overwrite confirmation
    // and no default extension.
    const auto& request = table.dialogs.records().front().file;
    EXPECT_EQ(request.filter, "HTML File|*.htm;*.html|Comma Delimited File|*.csv|All Files|*.*");
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(request.defaultExtension, "");
}

TEST(HtmlTableWriter, ExportsAHeaderRowAndANamedColourOverAnOldFile)
{
    TempFolder folder;
    const auto file = folder.path / "table.html";
    // An older, longer file is written first, and the exact match below shows that none of its
    // content is left.
    ASSERT_TRUE(platform::writeFileAtomic(file, "old content that is longer than nothing"));
    Table table(2, 2, {"Name", "Price", "Tea", "2"});
    table.editor.HeaderBoxClick(true);
    // clRed is written as #FF0000 on every cell, and after the export the attribute holds
    // $000000FF instead of the name.
    table.editor.attributes().TableColor = "clRed";
    table.editor.attributes().TableWidth = "";
    table.editor.attributes().TableAlign = "";
    // Only size 14 differs from the defaults, so this cell alone gets a FONT part, SIZE=+2.
    table.format(2, 2).Font.Size = 14;
    table.dialogs.answerFile(file.string());
    HtmlTableWriter writer(table.editor, table.dialogs, table.folder);
    writer.ExportHTMLClick();
    EXPECT_EQ(platform::readFile(file),
              "<TABLE  BORDER=1>\r\n"
              "<TR>\r\n"
              "<TH BGCOLOR=\"#FF0000\">Name</TH>\r\n"
              "<TH BGCOLOR=\"#FF0000\">Price</TH>\r\n"
              "</TR>\r\n"
              "<TR>\r\n"
              "<TD BGCOLOR=\"#FF0000\">Tea</TD>\r\n"
              "<TD BGCOLOR=\"#FF0000\"><FONT SIZE=+2 >2</FONT></TD>\r\n"
              "</TR>\r\n"
              "</TABLE>\r\n");
    EXPECT_EQ(table.editor.attributes().TableColor, "$000000FF");
}

TEST(HtmlTableWriter, CancelledOrFailedExportKeepsTheColourText)
{
    Table table(1, 1, {"x"});
    table.editor.attributes().TableColor = "clNavy";
    HtmlTableWriter writer(table.editor, table.dialogs, table.folder);
    // No file answer is queued, so the dialog counts as cancelled and the colour text stays a
    // name.
    EXPECT_EQ(writer.ExportHTMLClick(), ExportResult::Cancelled);
    EXPECT_EQ(table.editor.attributes().TableColor, "clNavy");

    TempFolder folder;
    // The missing subfolder is not created, so writing fails with an error message, and by then
    // the colour has already become $00800000.
    table.dialogs.answerFile((folder.path / "missing" / "t.htm").string());
    EXPECT_EQ(writer.ExportHTMLClick(), ExportResult::Failed);
    EXPECT_EQ(table.dialogs.lastMessage().kind, platform::MessageKind::Error);
    EXPECT_EQ(table.editor.attributes().TableColor, "$00800000");
}

std::vector<std::string> numberedLines(int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("line " + std::to_string(i));
    return lines;
}

// The lines a 1 by 1 table holding x produces with the default width, border, alignment and white
// background.
const std::vector<std::string> kOneCellTable{"<TABLE WIDTH=100% BORDER=1 ALIGN=CENTER>", "<TR>",
                                             "<TD BGCOLOR=\"#FFFFFF\">x</TD>", "</TR>", "</TABLE>"};

struct InsertCase {
    const char* name;
    std::vector<std::string> document;
    std::string pick;
    std::vector<std::string> result;
};

TEST(HtmlTableWriter, InsertsAtTheChosenPlace)
{
    auto withTable = numberedLines(12);
    withTable[3] = "<TABLE>";
    withTable[9] = "</TABLE>";
    auto replaced = numberedLines(3);
    replaced.insert(replaced.end(), kOneCellTable.begin(), kOneCellTable.end());
    replaced.insert(replaced.end(), {"line 10", "line 11"});

    auto atBeginning = kOneCellTable;
    atBeginning.insert(atBeginning.end(), {"line 0", "line 1"});
    auto atEnd = numberedLines(2);
    atEnd.insert(atEnd.end(), kOneCellTable.begin(), kOneCellTable.end());
    // An empty document gets one empty line and then the table when the table goes at the end.
    auto intoEmpty = std::vector<std::string>{""};
    intoEmpty.insert(intoEmpty.end(), kOneCellTable.begin(), kOneCellTable.end());

    auto lineZero = kOneCellTable;
    lineZero.push_back("after");

    auto unclosed = std::vector<std::string>{"before"};
    unclosed.insert(unclosed.end(), kOneCellTable.begin(), kOneCellTable.end());
    // The unclosed table is kept, after the new one.
    unclosed.insert(unclosed.end(), {"<TABLE>", "<TR><TD>a</TD></TR>"});

    auto nestedOuter = std::vector<std::string>{"top"};
    nestedOuter.insert(nestedOuter.end(), kOneCellTable.begin(), kOneCellTable.end());
    nestedOuter.push_back("tail");

    auto nestedInner = std::vector<std::string>{"top", "<TABLE>", "<TR><TD>"};
    nestedInner.insert(nestedInner.end(), kOneCellTable.begin(), kOneCellTable.end());
    nestedInner.insert(nestedInner.end(), {"</TD></TR>", "</TABLE>", "tail"});

    const std::vector<std::string> nested{"top",      "<TABLE>",    "<TR><TD>", "<TABLE>", "<TR><TD>in</TD></TR>",
                                          "</TABLE>", "</TD></TR>", "</TABLE>", "tail"};

    const InsertCase cases[] = {
        {"replacing lines 3 to 9", withTable, "Table1", replaced},
        {"at the beginning", numberedLines(2), "Beginning", atBeginning},
        {"at the end", numberedLines(2), "End", atEnd},
        {"into an empty document", {}, "End", intoEmpty},
        {"a one-line table on line 0 is replaced", {"<TABLE><TR><TD>a</TD></TR></TABLE>", "after"}, "Table1", lineZero},
        {"an unclosed table gets the new one before it",
         {"before", "<TABLE>", "<TR><TD>a</TD></TR>"},
         "Table1",
         unclosed},
        {"the outer of two nested tables goes whole", nested, "Table1", nestedOuter},
        {"the inner of two nested tables", nested, "Table2", nestedInner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table table(1, 1, {"x"});
        auto lines = c.document;
        PickingChooser chooser(c.pick);
        RecordingProgress progress;
        HtmlTableWriter writer(table.editor, table.dialogs, table.folder);
        // insertTable returns the planned splice and the new text and leaves lines unchanged;
        // afterSplice applies the splice to a copy.
        const Insertion inserted = insertTable(writer, lines, chooser, progress);
        const auto& splice = inserted.splice;
        ASSERT_TRUE(splice);
        EXPECT_EQ(afterSplice(lines, inserted), c.result);
        // The inserted count must equal the number of lines in the text, so each new line is
        // counted once.
        EXPECT_EQ(splice->insertedCount, static_cast<int>(platform::splitLines(inserted.text).size()));
        EXPECT_FALSE(progress.visible);
    }
}

// A table whose tags share their lines with other text: the text before its own opening tag
// and after its own closing tag stays, each on a line of its own around the new table.
TEST(HtmlTableWriter, ReplacingATableKeepsTheTextBesideItsTags)
{
    // Puts the expected table between the lines kept before and after it.
    const auto with = [](std::vector<std::string> before, std::vector<std::string> after) {
        before.insert(before.end(), kOneCellTable.begin(), kOneCellTable.end());
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    // An outer table whose only cell holds an inner table, all on one line.
    const std::string nestedLine = "<TABLE><TR><TD><TABLE><TR><TD>in</TD></TR></TABLE></TD></TR></TABLE>";

    const InsertCase cases[] = {
        {"text before the opening tag",
         {"<P>Intro</P><TABLE>", "<TR><TD>a</TD></TR>", "</TABLE>"},
         "Table1",
         with({"<P>Intro</P>"}, {})},
        {"text after the closing tag",
         {"<TABLE>", "<TR><TD>a</TD></TR>", "</TABLE> tail", "next"},
         "Table1",
         with({}, {" tail", "next"})},
        {"the next table opens on the closing line",
         {"<TABLE>", "<TR><TD>a</TD></TR>", "</TABLE><TABLE>", "<TR><TD>b</TD></TR>", "</TABLE>"},
         "Table1",
         with({}, {"<TABLE>", "<TR><TD>b</TD></TR>", "</TABLE>"})},
        {"the previous table closes on the opening line",
         {"<TABLE>", "<TR><TD>a</TD></TR>", "</TABLE><TABLE>", "<TR><TD>b</TD></TR>", "</TABLE>"},
         "Table2",
         with({"<TABLE>", "<TR><TD>a</TD></TR>", "</TABLE>"}, {})},
        {"the first of two tables on one line",
         {"<P>a</P><TABLE><TR><TD>1</TD></TR></TABLE><TABLE><TR><TD>2</TD></TR></TABLE><P>b</P>"},
         "Table1",
         with({"<P>a</P>"}, {"<TABLE><TR><TD>2</TD></TR></TABLE><P>b</P>"})},
        {"the second of two tables on one line",
         {"<P>a</P><TABLE><TR><TD>1</TD></TR></TABLE><TABLE><TR><TD>2</TD></TR></TABLE><P>b</P>"},
         "Table2",
         with({"<P>a</P><TABLE><TR><TD>1</TD></TR></TABLE>"}, {"<P>b</P>"})},
        {"the inner of a nested pair on one line",
         {"top", nestedLine, "end"},
         "Table2",
         with({"top", "<TABLE><TR><TD>"}, {"</TD></TR></TABLE>", "end"})},
        {"the outer of a nested pair on one line", {"top", nestedLine, "end"}, "Table1", with({"top"}, {"end"})},
        {"tags in lower case",
         {"<p>intro</p><table border>", "<tr><td>a</td></tr>", "</table><p>tail</p>"},
         "Table1",
         with({"<p>intro</p>"}, {"<p>tail</p>"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table table(1, 1, {"x"});
        auto lines = c.document;
        PickingChooser chooser(c.pick);
        RecordingProgress progress;
        HtmlTableWriter writer(table.editor, table.dialogs, table.folder);
        const Insertion inserted = insertTable(writer, lines, chooser, progress);
        const auto& splice = inserted.splice;
        ASSERT_TRUE(splice);
        EXPECT_EQ(afterSplice(lines, inserted), c.result);
        // One change of the document: the table's old lines give way to the new ones, which
        // include the kept text.
        EXPECT_EQ(static_cast<int>(c.document.size()) - splice->removeCount + splice->insertedCount,
                  static_cast<int>(c.result.size()));
        // The lines before the splice's start must come through unchanged.
        EXPECT_TRUE(std::equal(c.document.begin(), c.document.begin() + splice->start, c.result.begin()));
    }
}

TEST(HtmlTableWriter, KeptTextMovesNeitherTheEntriesNorTheProgress)
{
    // The two documents differ only by text sharing the table's tag lines. With the same 2 by 3
    // table, both must give the same chooser entries and progress positions.
    Table table(2, 3);
    std::vector<std::string> plain{"a", "<TABLE>", "<TR><TD>a</TD></TR>", "</TABLE>", "b"};
    std::vector<std::string> shared{"a", "<P>x</P><TABLE>", "<TR><TD>a</TD></TR>", "</TABLE>y", "b"};
    PickingChooser plainChooser("Table1");
    PickingChooser sharedChooser("Table1");
    RecordingProgress plainProgress;
    RecordingProgress sharedProgress;
    HtmlTableWriter writer(table.editor, table.dialogs, table.folder);
    const Insertion plainInserted = insertTable(writer, plain, plainChooser, plainProgress);
    const Insertion sharedInserted = insertTable(writer, shared, sharedChooser, sharedProgress);
    const auto& plainSplice = plainInserted.splice;
    const auto& sharedSplice = sharedInserted.splice;
    ASSERT_TRUE(plainSplice && sharedSplice);
    EXPECT_EQ(shared.size(), 5u) << "the document itself is left to the editor";
    shared = afterSplice(shared, sharedInserted);
    // The splice covers the table's three lines, 1 to 3, and inserts two more lines than the plain
    // case: one for <P>x</P> and one for y.
    EXPECT_EQ(sharedSplice->start, 1);
    EXPECT_EQ(sharedSplice->removeCount, 3);
    EXPECT_EQ(sharedSplice->insertedCount, plainSplice->insertedCount + 2);
    ASSERT_EQ(plainChooser.shown.size(), sharedChooser.shown.size());
    for (std::size_t i = 0; i < plainChooser.shown.size(); ++i) {
        EXPECT_EQ(sharedChooser.shown[i].name, plainChooser.shown[i].name);
        EXPECT_EQ(sharedChooser.shown[i].start, plainChooser.shown[i].start);
        EXPECT_EQ(sharedChooser.shown[i].end, plainChooser.shown[i].end);
    }
    EXPECT_EQ(sharedProgress.positions, plainProgress.positions);
    EXPECT_EQ(shared.front(), "a");
    // The kept text sits on its own line, just before the new opening tag and just after the new
    // closing tag.
    EXPECT_EQ(shared[1], "<P>x</P>");
    EXPECT_EQ(shared[2], "<TABLE WIDTH=100% BORDER=1 ALIGN=CENTER>");
    EXPECT_EQ(shared[shared.size() - 3], "</TABLE>");
    EXPECT_EQ(shared[shared.size() - 2], "y");
    EXPECT_EQ(shared.back(), "b");
}

TEST(HtmlTableWriter, InsertedCellWithLineBreaksTakesSeveralLines)
{
    // The first cell's text holds a CRLF, so its TD runs over two lines.
    Table table(2, 1, {"a\r\nb", "c"});
    table.editor.attributes().TableBorder = "";
    table.editor.attributes().TableWidth = "";
    std::vector<std::string> lines{"<BODY>"};
    PickingChooser chooser("End");
    RecordingProgress progress;
    HtmlTableWriter writer(table.editor, table.dialogs, table.folder);
    const Insertion inserted = insertTable(writer, lines, chooser, progress);
    const auto& splice = inserted.splice;
    ASSERT_TRUE(splice);
    EXPECT_EQ(splice->start, 1);
    EXPECT_EQ(splice->removeCount, 0);
    EXPECT_EQ(splice->insertedCount, 7);
    EXPECT_EQ(inserted.text,
              "<TABLE BORDER>\r\n"
              "<TR>\r\n"
              "<TD BGCOLOR=\"#FFFFFF\">a\r\n"
              "b</TD>\r\n"
              "<TD BGCOLOR=\"#FFFFFF\">c</TD>\r\n"
              "</TR>\r\n"
              "</TABLE>\r\n");
    EXPECT_EQ(lines, std::vector<std::string>{"<BODY>"});
    // Insertion reports only these two stages, in this order.
    EXPECT_EQ(progress.texts, (std::vector<std::string>{"Searching For Tables...", "Inserting HTML Code..."}));
}

TEST(HtmlTableWriter, LongTableReachesTheDocumentInPiecesOfWholeLines)
{
    // 3,000 rows of three 400-character cells make a text large enough to reach the sink in
    // several pieces.
    Table table(3, 3000);
    for (int r = 1; r <= 3000; ++r) {
        for (int c = 1; c <= 3; ++c)
            table.editor.grid().setText(c, r, std::string(400, 'x'));
    }
    auto lines = numberedLines(3);
    PickingChooser chooser("End");
    RecordingProgress progress;
    HtmlTableWriter writer(table.editor, table.dialogs, table.folder);
    std::vector<std::string> pieces;
    // The sink receives the text in pieces, and each must end with CRLF so that no line is split
    // between two pieces.
    const auto splice = writer.InsertHTMLIntoCurrentDocument(
        lines, chooser, progress, [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
    ASSERT_TRUE(splice);
    EXPECT_GT(pieces.size(), 2u);
    std::size_t lineCount = 0;
    for (const std::string& piece : pieces) {
        EXPECT_TRUE(piece.ends_with("\r\n"));
        lineCount += platform::splitLines(piece).size();
    }
    EXPECT_EQ(static_cast<int>(lineCount), splice->insertedCount);
    // 2 + 3000 * 5 counts the TABLE and /TABLE lines plus, for each row, TR, three TD lines and
    // /TR.
    EXPECT_EQ(splice->insertedCount, 2 + 3000 * 5);
}

TEST(HtmlTableWriter, InsertionClearsTheModifiedFlagAndRestoresTheColour)
{
    Table table(3, 40);
    table.editor.attributes().TableColor = "clRed";
    // A set flag and a colour name let the test check that insertion clears the one and converts
    // the other.
    table.editor.attributes().TableModified = true;
    auto lines = numberedLines(20);
    PickingChooser chooser("End");
    RecordingProgress progress;
    HtmlTableWriter writer(table.editor, table.dialogs, table.folder);
    const Insertion inserted = insertTable(writer, lines, chooser, progress);
    ASSERT_TRUE(inserted.splice);
    EXPECT_FALSE(table.editor.attributes().TableModified);
    EXPECT_EQ(table.editor.attributes().TableColor, "$000000FF");
    // There are 20 document lines, then TABLE at index 20 and TR at 21, so the first, empty cell
    // is at 22 with the red background.
    EXPECT_EQ(afterSplice(lines, inserted)[22], "<TD BGCOLOR=\"#FF0000\"></TD>");
    // Positions must stay within 0 to 1000 at every step.
    for (int position : progress.positions) {
        EXPECT_GE(position, 0);
        EXPECT_LE(position, 1000);
    }
    EXPECT_EQ(progress.positions.back(), 1000) << "the rows run past the document's end";
}

TEST(HtmlTableWriter, CancelledInsertionChangesNothingButTheColourForm)
{
    Table table(1, 1, {"x"});
    table.editor.attributes().TableColor = "clRed";
    table.editor.attributes().TableModified = true;
    auto lines = numberedLines(3);
    // A chooser with nothing to pick cancels: there is no splice and no pieces, and the lines and
    // the modified flag are unchanged, yet the colour is still converted from clRed.
    PickingChooser chooser(std::nullopt);
    RecordingProgress progress;
    HtmlTableWriter writer(table.editor, table.dialogs, table.folder);
    const Insertion inserted = insertTable(writer, lines, chooser, progress);
    EXPECT_FALSE(inserted.splice);
    EXPECT_EQ(inserted.pieces, 0);
    EXPECT_EQ(lines, numberedLines(3));
    EXPECT_TRUE(table.editor.attributes().TableModified);
    EXPECT_EQ(table.editor.attributes().TableColor, "$000000FF");
    EXPECT_FALSE(progress.visible);
}

} // namespace
} // namespace tablebuilder
