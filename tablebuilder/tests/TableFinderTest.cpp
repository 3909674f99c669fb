/*
 * Checks listTables and FindTables, which scan document lines for TABLE open and close tags, pair
 * them by nesting and number the tables Table1, Table2 and so on in the order their opening tags
 * appear. Each entry carries a start line and an end line, the end being blank while a table is
 * unclosed. WithEnds mode adds Beginning and End entries around the tables; FindTables hands the
 * list to a TableChooser and returns the chosen entry's lines, or nothing on cancel. Progress and
 * deep nesting are checked separately.
 */
#include "tablebuilder/logic/TableFinder.h"

#include "TableTestSupport.h"

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

// name:start:end of every entry, so a whole list compares in one line.
std::vector<std::string> describe(const std::vector<TableEntry>& entries)
{
    // Entries are written as name:start:end, so a missing end shows as a trailing colon.
    std::vector<std::string> out;
    for (const auto& e : entries)
        out.push_back(e.name + ":" + e.start + ":" + e.end);
    return out;
}

// Document lines and the expected entries, as written by describe.
struct FinderCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> entries;
};

// Tags match in any case; a closing tag pairs with the latest open table, and a closing tag with
// no open table is skipped. Tags inside comments, scripts or attribute values are ignored, as are
// longer names such as TABLES. A tag split over lines counts on its last line. End sits at the
// line count, and an empty document counts as one line.
const FinderCase kFinderCases[] = {
    {"no tables", {"<P>text</P>"}, {"Beginning:0:0", "End:1:1"}},
    {"two tables in any case",
     {"<table border>", "<tr><td>a</td></tr>", "</table>", "<P>", "<TABLE>", "</Table>"},
     {"Beginning:0:0", "Table1:0:2", "Table2:4:5", "End:6:6"}},
    {"one-line table", {"x", "<TABLE><TR><TD>a</TD></TR></TABLE>"}, {"Beginning:0:0", "Table1:1:1", "End:2:2"}},
    {"nested table pairs by nesting",
     {"<TABLE>", "<TR><TD>", "<TABLE>", "<TR><TD>in</TD></TR>", "</TABLE>", "</TD></TR>", "</TABLE>"},
     {"Beginning:0:0", "Table1:0:6", "Table2:2:4", "End:7:7"}},
    {"nested tables on one line",
     {"<TABLE><TR><TD><TABLE><TR><TD>x</TD></TR></TABLE></TD></TR></TABLE>"},
     {"Beginning:0:0", "Table1:0:0", "Table2:0:0", "End:1:1"}},
    {"tags out of step on one line",
     {"<TABLE><table></TABLE><TABLE></TABLE></TABLE><TABLE>"},
     {"Beginning:0:0", "Table1:0:0", "Table2:0:0", "Table3:0:0", "Table4:0:", "End:1:1"}},
    {"unclosed table has no end", {"<TABLE>", "<TR><TD>a</TD></TR>", "<P>"}, {"Beginning:0:0", "Table1:0:", "End:3:3"}},
    {"unclosed outer table around a closed one",
     {"<TABLE>", "<TABLE>", "</TABLE>"},
     {"Beginning:0:0", "Table1:0:", "Table2:1:2", "End:3:3"}},
    {"stray closing tag", {"</TABLE>", "<TABLE>", "</TABLE>"}, {"Beginning:0:0", "Table1:1:2", "End:3:3"}},
    {"empty document gets one line", {}, {"Beginning:0:0", "End:1:1"}},
    {"tables written in a comment, a script or an attribute are none",
     {"<!-- <TABLE> -->", "<SCRIPT>x = '<table>';</SCRIPT>", "<IMG ALT=\"<TABLE>\">", "<TABLE>", "<!-- </TABLE> -->",
      "</TABLE>"},
     {"Beginning:0:0", "Table1:3:5", "End:6:6"}},
    {"longer tag names are no tables",
     {"<TABLES>", "<TABLE>", "</TABLEX>", "</TABLE>"},
     {"Beginning:0:0", "Table1:1:3", "End:4:4"}},
    {"tags over two lines end on their last",
     {"<TABLE", " BORDER=1>", "</TABLE", ">"},
     {"Beginning:0:0", "Table1:0:3", "End:4:4"}},
};

// listTables takes the lines by non-const reference, so each case works on its own copy.
TEST(TableFinder, ListsEveryTableWithItsOwnLines)
{
    for (const auto& c : kFinderCases) {
        SCOPED_TRACE(c.name);
        auto lines = c.lines;
        EXPECT_EQ(describe(listTables(lines, FinderMode::WithEnds, nullptr)), c.entries);
    }
}

TEST(TableFinder, ListsEachOfAThousandNestedTables)
{
    std::string line;
    for (int i = 0; i < 1000; ++i)
        line += "<TABLE><TR><TD>";
    std::vector<std::string> lines = {line, "x"};
    for (int i = 0; i < 1000; ++i)
        lines.push_back("</TD></TR></TABLE>");
    const auto entries = listTables(lines, FinderMode::TablesOnly, nullptr);
    ASSERT_EQ(entries.size(), 1000u);
    EXPECT_EQ(describe({entries.front()}), std::vector<std::string>{"Table1:0:1001"});
    EXPECT_EQ(describe({entries.back()}), std::vector<std::string>{"Table1000:0:2"});
    EXPECT_EQ(entries.back().startColumn, 15u * 999);
    EXPECT_EQ(entries.back().endColumn, 18u);
}

// TablesOnly mode leaves out Beginning and End, so a document without tables gives an empty list.
TEST(TableFinder, TablesOnlyModeOffersNoEnds)
{
    std::vector<std::string> lines{"<TABLE>", "</TABLE>"};
    EXPECT_EQ(describe(listTables(lines, FinderMode::TablesOnly, nullptr)), std::vector<std::string>{"Table1:0:1"});
    std::vector<std::string> none{"text"};
    EXPECT_TRUE(listTables(none, FinderMode::TablesOnly, nullptr).empty());
}

// The chosen unclosed Table2 comes back with end 0 and closed false; a chooser that picks nothing
// makes FindTables return nothing.
TEST(TableFinder, GivesTheChosenLinesOrNothing)
{
    std::vector<std::string> lines{"<TABLE>", "<TR>", "</TABLE>", "<TABLE>"};
    PickingChooser first("Table1");
    const auto found = FindTables(lines, FinderMode::WithEnds, first, nullptr);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->kind, TableEntryKind::Table);
    EXPECT_EQ(found->start, 0);
    EXPECT_EQ(found->end, 2);
    EXPECT_TRUE(found->closed);

    PickingChooser unclosed("Table2");
    const auto open = FindTables(lines, FinderMode::WithEnds, unclosed, nullptr);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->start, 3);
    EXPECT_EQ(open->end, 0);
    EXPECT_FALSE(open->closed);

    PickingChooser cancel(std::nullopt);
    EXPECT_FALSE(FindTables(lines, FinderMode::WithEnds, cancel, nullptr));
}

// For 7 lines the positions run on a 0 to 1000 scale; the last is 6 * 1000 / 7, rounded down to
// 857.
TEST(TableFinder, ProgressStaysInTheBarsRange)
{
    std::vector<std::string> lines(7, "<P>");
    RecordingProgress progress;
    listTables(lines, FinderMode::WithEnds, &progress);
    ASSERT_FALSE(progress.positions.empty());
    EXPECT_EQ(progress.positions.front(), 0);
    for (int position : progress.positions) {
        EXPECT_GE(position, 0);
        EXPECT_LE(position, 1000);
    }
    EXPECT_EQ(progress.positions.back(), 857);
}

} // namespace
} // namespace tablebuilder
