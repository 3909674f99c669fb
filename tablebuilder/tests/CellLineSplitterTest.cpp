/*
 * Tests splitCellLine and CheckHTML. splitCellLine cuts a line after a leading row tag and after
 * each cell's closing tag. CheckHTML applies that split to the row lines of a document's tables
 * and reports the change as one splice: first line, lines removed, lines inserted. The cases check
 * that the pieces join back into the line, and that tags in comments, scripts, attribute values
 * and nested tables give no cut. They also check that lines outside tables stay as they are.
 */
#include "tablebuilder/logic/CellLineSplitter.h"

#include "TableTestSupport.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tablebuilder {
namespace {

// Each case has a name for SCOPED_TRACE, the input line and the pieces it must split into.
struct SplitCase {
    const char* name;
    std::string line;
    std::vector<std::string> pieces;
};

// The cases cover tag case, row attributes after a space or a tab, and tag names that only begin
// with TR. They also cover cells spanning lines, text outside cells and raw bytes. The NUL case
// passes length 23 explicitly, since a literal's NUL would otherwise end the string.
const SplitCase kSplitCases[] = {
    {"a row of two cells", "<TR><TD>a</TD><TD>b</TD></TR>", {"<TR>", "<TD>a</TD>", "<TD>b</TD>", "</TR>"}},
    {"header cells in lower case", "<tr><th>a</th><th>b</th></tr>", {"<tr>", "<th>a</th>", "<th>b</th>", "</tr>"}},
    {"a data cell before a header cell", "<TD>a</TD><TH>b</TH>", {"<TD>a</TD>", "<TH>b</TH>"}},
    {"rows side by side",
     "<TR><TD>a</TD></TR><TR><TD>b</TD></TR>",
     {"<TR>", "<TD>a</TD>", "</TR>", "<TR>", "<TD>b</TD>", "</TR>"}},
    {"the table's end stays with the row's", "<TD>a</TD></TR></TABLE>", {"<TD>a</TD>", "</TR></TABLE>"}},
    {"a row tag not at the start stays", "  <TR><TD>a</TD>", {"  <TR><TD>a</TD>"}},
    {"a row tag with attributes",
     "<TR VALIGN=TOP><TD>a</TD><TD>b</TD></TR>",
     {"<TR VALIGN=TOP>", "<TD>a</TD>", "<TD>b</TD>", "</TR>"}},
    {"a lower-case row tag after a row's end",
     "<td>a</td></tr><tr class=\"odd\"><td>b</td></tr>",
     {"<td>a</td>", "</tr>", "<tr class=\"odd\">", "<td>b</td>", "</tr>"}},
    {"a row tag whose attributes follow a tab",
     "<Tr\tBGCOLOR=\"#CCEEFF\"><TH>a</TH>",
     {"<Tr\tBGCOLOR=\"#CCEEFF\">", "<TH>a</TH>"}},
    {"a longer tag name is no row", "<TRACK><TD>a</TD>", {"<TRACK><TD>a</TD>"}},
    {"a row tag that does not close before the cell's tag", "<TR ALIGN=LEFT<TD>a</TD>", {"<TR ALIGN=LEFT<TD>a</TD>"}},
    {"text before a cell", "x<TD>a</TD>y", {"x<TD>a</TD>", "y"}},
    {"a cell that goes on below", "<TD>one", {"<TD>one"}},
    {"the end of a cell that began above", "three</TD><TD>b</TD>", {"three</TD>", "<TD>b</TD>"}},
    {"no cell", "<P>a</TD></P>", {"<P>a</TD></P>"}},
    {"an empty line", "", {""}},
    {"cell tags in an attribute value and a comment",
     "<TR><TD TITLE=\"</TD><TD>\">a</TD><!-- </TD><TD> --><TD>b</TD>",
     {"<TR>", "<TD TITLE=\"</TD><TD>\">a</TD>", "<!-- </TD><TD> --><TD>b</TD>"}},
    {"cell tags in a script",
     "<TD><SCRIPT>w('</TD><TD>')</SCRIPT></TD><TD>b</TD>",
     {"<TD><SCRIPT>w('</TD><TD>')</SCRIPT></TD>", "<TD>b</TD>"}},
    {"section tags are no row tags",
     "<THEAD><TR><TH>A</TH><TH>B</TH></TR></THEAD>",
     {"<THEAD><TR><TH>A</TH>", "<TH>B</TH>", "</TR></THEAD>"}},
    {"a table inside a cell keeps its line",
     "<TD><TABLE><TR><TD>in</TD></TR></TABLE></TD><TD>b</TD>",
     {"<TD><TABLE><TR><TD>in</TD></TR></TABLE></TD>", "<TD>b</TD>"}},
    {"NUL and Windows-1252 bytes",
     std::string("<TD>a\0\x80\xE9</TD><TD>\xFF</TD>", 23),
     {std::string("<TD>a\0\x80\xE9</TD>", 13), "<TD>\xFF</TD>"}},
};

TEST(CellLineSplitter, CutsAfterEveryCellAndKeepsEveryCharacter)
{
    for (const auto& c : kSplitCases) {
        SCOPED_TRACE(c.name);
        const auto pieces = splitCellLine(c.line);
        EXPECT_EQ(pieces, c.pieces);
        // Joining the pieces must give back the line, so the split never loses or adds a
        // character.
        EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), std::string()), c.line);
    }
}

TEST(CellLineSplitter, ReformatsTheDocumentAsOneSplice)
{
    std::vector<std::string> lines = {
        "<HTML>",   "<TABLE BORDER=1>", "<TR><TD>a</TD><TD>b</TD></TR>", "<P>between</P>", "<TR><TD>c</TD></TR>",
        "</TABLE>", "</HTML>",
    };
    RecordingProgress progress;
    const auto splice = CheckHTML(lines, &progress);
    ASSERT_TRUE(splice);
    // The splice runs from index 2 through index 4, so 3 lines are removed and replaced by 4 + 1 +
    // 3 = 8. The unchanged text line between the rows is counted inside it.
    EXPECT_EQ(splice->start, 2);
    EXPECT_EQ(splice->removeCount, 3);
    EXPECT_EQ(splice->insertedCount, 8);
    const std::vector<std::string> expected = {
        "<HTML>", "<TABLE BORDER=1>", "<TR>",  "<TD>a</TD>", "<TD>b</TD>", "</TR>", "<P>between</P>",
        "<TR>",   "<TD>c</TD>",       "</TR>", "</TABLE>",   "</HTML>",
    };
    EXPECT_EQ(lines, expected);
    // 1000 - round((n - i) / n x 1000) for each cell line, n growing as lines are added.
    EXPECT_EQ(progress.positions, (std::vector<int>{286, 700}));
}

TEST(CellLineSplitter, LeavesADocumentWithoutLongCellLinesAlone)
{
    // Every cell is already on its own line, so there is no splice and the lines stay equal. An
    // empty document gives no splice either.
    std::vector<std::string> lines = {"<TABLE>", "<TR>", "<TD>a</TD>", "</TR>", "</TABLE>"};
    const auto before = lines;
    EXPECT_FALSE(CheckHTML(lines, nullptr));
    EXPECT_EQ(lines, before);
    std::vector<std::string> empty;
    EXPECT_FALSE(CheckHTML(empty, nullptr));
}

TEST(CellLineSplitter, ChangesOnlyTheLinesOfTheTablesRows)
{
    const std::vector<std::string> page = {
        "<P>Write <TD>a</TD><TD>b</TD> for two cells.</P>",
        "<TABLE>",
        "<TR><TD>1</TD><TD>",
        "  <TABLE><TR><TD>in</TD><TD>side</TD></TR></TABLE>",
        "</TD></TR>",
        "</TABLE>",
        "<!-- <TABLE><TR><TD>x</TD><TD>y</TD></TR></TABLE> -->",
        "<TD>after</TD><TD>the table</TD>",
    };
    auto lines = page;
    const auto splice = CheckHTML(lines, nullptr);
    ASSERT_TRUE(splice);
    EXPECT_EQ(splice->start, 2);
    EXPECT_EQ(splice->removeCount, 1);
    EXPECT_EQ(splice->insertedCount, 3);
    const std::vector<std::string> expected = {
        "<P>Write <TD>a</TD><TD>b</TD> for two cells.</P>",
        "<TABLE>",
        "<TR>",
        "<TD>1</TD>",
        "<TD>",
        "  <TABLE><TR><TD>in</TD><TD>side</TD></TR></TABLE>",
        "</TD></TR>",
        "</TABLE>",
        "<!-- <TABLE><TR><TD>x</TD><TD>y</TD></TR></TABLE> -->",
        "<TD>after</TD><TD>the table</TD>",
    };
    EXPECT_EQ(lines, expected);

    // These are the page's lines outside its tables, and alone they give no splice.
    std::vector<std::string> noTables = {page[0], page[6], page[7]};
    const auto before = noTables;
    EXPECT_FALSE(CheckHTML(noTables, nullptr));
    EXPECT_EQ(noTables, before);
}

TEST(CellLineSplitter, SplitsTheLastLineToo)
{
    // The cut line is the document's last one; it is still replaced by its 3 pieces.
    std::vector<std::string> lines = {"<TABLE>", "<TR><TD>a</TD></TR></TABLE>"};
    const auto splice = CheckHTML(lines, nullptr);
    ASSERT_TRUE(splice);
    EXPECT_EQ(splice->start, 1);
    EXPECT_EQ(splice->removeCount, 1);
    EXPECT_EQ(splice->insertedCount, 3);
    EXPECT_EQ(lines, (std::vector<std::string>{"<TABLE>", "<TR>", "<TD>a</TD>", "</TR></TABLE>"}));
}

TEST(CellLineSplitter, SplitsALongLineOfManyCells)
{
    // 20000 cells and 100000 trailing characters make 20003 lines: the table line, "<TR>", one
    // line per cell, and "</TR>" with the trailing text.
    std::string line = "<TR>";
    for (int i = 0; i < 20000; ++i)
        line += "<TD>" + std::to_string(i) + "</TD>";
    line += "</TR>";
    line += std::string(100000, 'x');
    std::vector<std::string> lines = {"<TABLE>", line};
    CheckHTML(lines, nullptr);
    ASSERT_EQ(lines.size(), 20003u);
    EXPECT_EQ(lines[2], "<TD>0</TD>");
    EXPECT_EQ(lines[20001], "<TD>19999</TD>");
    EXPECT_EQ(lines[20002], "</TR>" + std::string(100000, 'x'));
}

} // namespace
} // namespace tablebuilder
