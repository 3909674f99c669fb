/*
 * Checks CellText, the 16-byte holder of a cell's text and its formatted mark, and TableGrid,
 * whose rows may be shorter than the column count and whose cells may carry TFontInfo format
 * objects. The CellText test walks one text through copy, move, assign and self-assign at lengths
 * on both sides of in-place storage. The grid tests check that cells past a row's end read empty,
 * that a format object follows its cell when moved, and that one is destroyed when its cell is cut
 * off or replaced.
 */
#include "tablebuilder/logic/TableGrid.h"

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

TEST(CellText, KeepsShortTextsInPlaceAndLongOnesWhole)
{
    // Growing CellText past 16 bytes fails this static_assert at compile time.
    static_assert(sizeof(CellText) == 16);
    for (const std::string& text : {std::string(), std::string("x"), std::string(15, 'a'), std::string(16, 'b'),
                                    std::string("nul\0inside", 10), std::string(100'000, 'c')}) {
        // Lengths 15 and 16 sit on either side of in-place storage, and the text with a NUL checks
        // that the length, not a terminator, bounds the view.
        SCOPED_TRACE(text.size());
        CellText cell(text);
        EXPECT_EQ(cell.view(), text);
        cell.setFormatted(true);
        CellText copy(cell);
        EXPECT_EQ(copy.view(), text);
        EXPECT_TRUE(copy.isFormatted());
        CellText moved(std::move(copy));
        EXPECT_EQ(moved.view(), text);
        // The moved-from copy reads empty afterwards.
        EXPECT_TRUE(copy.empty());
        moved.assign("short");
        EXPECT_EQ(moved.view(), "short");
        EXPECT_TRUE(moved.isFormatted()) << "a new text keeps the mark";
        moved = cell;
        EXPECT_EQ(moved.view(), text);
    }
    CellText self(std::string(40, 'z'));
    // The argument views the cell's own storage, so assign must read it before replacing it; 20
    // 'z' must remain.
    self.assign(self.view().substr(20));
    EXPECT_EQ(self.view(), std::string(20, 'z')) << "a cell's own text";
}

// A grid of 4 columns and 3 rows in which row 2 reaches column 3 while column 1 of that row was
// never written and reads empty.
TEST(TableGrid, CellsPastARowsLastTextReadEmptyAndFormatsFollowTheirCells)
{
    TableGrid grid(4, 3);
    grid.setText(3, 2, "far");
    EXPECT_EQ(grid.text(1, 2), "");
    EXPECT_EQ(grid.fontInfo(2, 1), nullptr);
    grid.attachFontInfo(1, 1, std::make_unique<TFontInfo>()).AlignText = "RIGHT";
    grid.attachFontInfo(3, 2, std::make_unique<TFontInfo>()).AlignText = "LEFT";
    EXPECT_EQ(grid.fontInfoCount(), 2);

    // A formatted cell moved onto a formatted one hands over its format; the source keeps its text.
    grid.moveCell(1, 1, 3, 2);
    // moveCell takes source column and row, then target; the target's own LEFT object is
    // destroyed, and the count falls to 1.
    EXPECT_EQ(grid.fontInfo(3, 2)->AlignText, "RIGHT");
    EXPECT_EQ(grid.fontInfo(1, 1), nullptr);
    EXPECT_EQ(grid.fontInfoCount(), 1);
    // Moving a cell past its row's end empties the target.
    grid.moveCell(3, 1, 3, 2);
    // Cell (3, 1) lies past its row's end, so the target becomes empty and loses its format.
    EXPECT_EQ(grid.text(3, 2), "");
    EXPECT_EQ(grid.fontInfoCount(), 0);

    grid.setText(3, 2, std::string(30, 'w'));
    grid.attachFontInfo(3, 2, std::make_unique<TFontInfo>());
    // Cutting to 3 columns drops column 3 with its object; growing back gives an empty column, and
    // cutting rows to 2 drops row 2 the same way.
    grid.setColCount(3);
    EXPECT_EQ(grid.fontInfoCount(), 0) << "the cut-off cell's object goes with it";
    grid.setColCount(4);
    EXPECT_EQ(grid.text(3, 2), "") << "a column added again is empty";
    grid.attachFontInfo(1, 2, std::make_unique<TFontInfo>());
    grid.setRowCount(2);
    EXPECT_EQ(grid.fontInfoCount(), 0);
}

// assignCells replaces the whole table with ragged rows: row 0 is empty, row 1 has two cells and
// row 2 has four. Missing cells read empty, and every earlier format object is discarded.
TEST(TableGrid, AssignsAWholeTableAtOnce)
{
    TableGrid grid;
    grid.attachFontInfo(1, 1, std::make_unique<TFontInfo>());
    std::vector<TableGrid::Row> rows(3);
    rows[1].emplace_back();
    rows[1].emplace_back("a");
    rows[2].resize(4);
    rows[2][3].assign("c");
    grid.assignCells(4, std::move(rows));
    EXPECT_EQ(grid.colCount(), 4);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.text(1, 1), "a");
    EXPECT_EQ(grid.text(3, 1), "");
    EXPECT_EQ(grid.text(3, 2), "c");
    EXPECT_EQ(grid.fontInfoCount(), 0);
}

} // namespace
} // namespace tablebuilder
