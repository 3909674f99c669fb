/*
 * Tests SheetText, which takes exported text of tab-separated cells together with a block given by
 * its first and last column and row, and answers cell(row, column) counted from 1 inside that
 * block. Each entry of the case table goes through cut(), which reads every cell of the block into
 * rows. A separate test checks that positions outside the block read as empty.
 */
#include "platform/spreadsheet/SheetText.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The block's cells, row by row.
Rows cut(const std::string& exported, int firstColumn, int firstRow, int lastColumn, int lastRow)
{
    const SheetText text(exported, firstColumn, firstRow, lastColumn, lastRow);
    Rows rows;
    // The loops run from 1 to the block's height and width, so a block from row 2 to row 3 gives
    // two rows whatever the export holds.
    for (int row = 1; row <= lastRow - firstRow + 1; ++row) {
        rows.emplace_back();
        for (int column = 1; column <= lastColumn - firstColumn + 1; ++column)
            rows.back().push_back(text.cell(row, column));
    }
    return rows;
}

struct CutCase {
    const char* name;
    std::string exported;
    int firstColumn, firstRow, lastColumn, lastRow;
    Rows cells;
};

// Blocks may reach past the export, as in "an empty export", where the block from 3,3 to 4,4 still
// expects a 2 by 2 block of empty strings.
const CutCase kCutCases[] = {
    {"plain cells", "a\tb\tc\nd\te\tf\n", 1, 1, 3, 2, {{"a", "b", "c"}, {"d", "e", "f"}}},
    {"a block inside", "a\tb\tc\nd\te\tf\ng\th\ti\n", 2, 2, 3, 3, {{"e", "f"}, {"h", "i"}}},
    {"quoted text keeps tabs, breaks and quotes",
     "\"x\ty\"\t\"two\nlines\"\t\"say \"\"hi\"\"\"\n",
     1,
     1,
     3,
     1,
     {{"x\ty", "two\nlines", "say \"hi\""}}},
    {"a quoted break does not end the row", "\"a\nb\"\tc\nd\te\n", 1, 2, 2, 2, {{"d", "e"}}},
    {"CR LF row ends", "a\tb\r\nc\td\r\n", 1, 1, 2, 2, {{"a", "b"}, {"c", "d"}}},
    {"a lone CR is a character", "a\rb\tc\n", 1, 1, 2, 1, {{"a\rb", "c"}}},
    {"no final line end", "a\tb", 1, 1, 2, 1, {{"a", "b"}}},
    {"cells past the export are empty", "a\n", 1, 1, 2, 2, {{"a", ""}, {"", ""}}},
    {"an empty export", "", 3, 3, 4, 4, {{"", ""}, {"", ""}}},
    {"an unclosed quote runs to the end", "\"ab\tc\n", 1, 1, 2, 1, {{"ab\tc\n", ""}}},
    {"text after a closing quote is kept", "\"a\"b\tc\n", 1, 1, 2, 1, {{"ab", "c"}}},
};

TEST(SheetText, CutsTheBlockOutOfTheExport)
{
    for (const auto& c : kCutCases) {
        // One TEST runs every case, so the trace names the case that failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cut(c.exported, c.firstColumn, c.firstRow, c.lastColumn, c.lastRow), c.cells);
    }
}

TEST(SheetText, CellsOutsideTheBlockAreEmpty)
{
    // Row 0 lies before the 1-based range, column 3 lies past the width of 2, and row 3 lies past
    // the height of 2.
    const SheetText text("a\tb\nc\td\n", 1, 1, 2, 2);
    EXPECT_EQ(text.cell(0, 1), "");
    EXPECT_EQ(text.cell(1, 3), "");
    EXPECT_EQ(text.cell(3, 1), "");
}

} // namespace
} // namespace platform
