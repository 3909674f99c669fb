/*
 * Tests dropFiles, which writes one row per dropped file starting at a given cell, with one column
 * per chosen property in the chosen order. It adds rows and columns when the grid runs out. A
 * file-name column becomes an HTML link when a link prefix is given. The tests also check that
 * writing keeps a cell's attached format, and that propertyName and propertyNamed reverse each
 * other.
 */
#include "tablebuilder/logic/FileDrop.h"

#include "tablebuilder/logic/TableGrid.h"

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

// The grid's data cells row by row, "|" between cells.
std::vector<std::string> rows(const TableGrid& grid)
{
    // Row 0 and column 0 are skipped, so each entry holds only data cells, joined by "|".
    std::vector<std::string> out;
    for (int r = 1; r < grid.rowCount(); ++r) {
        std::string row;
        for (int c = 1; c < grid.colCount(); ++c)
            row += (c > 1 ? "|" : "") + std::string(grid.text(c, r));
        out.push_back(row);
    }
    return out;
}

// Sizes are already grouped texts and are copied into cells unchanged.
const std::vector<DroppedFile> kThreeFiles = {
    {"a.htm", "1,024", "01/02/2024", "10:00:00"},
    {"b.htm", "12", "02/02/2024", "11:00:00"},
    {"c.txt", "0", "03/02/2024", "12:00:00"},
};

struct DropCase {
    const char* name;
    std::vector<DroppedFile> files;
    FileSetupChoice choice;
    CellPos at;
    std::vector<std::string> rows;
};

// at is column then row. Starting at row 2 of a 3 x 3 grid, three files fill rows 2 to 4, so the
// grid grows to 5 rows, and four properties widen it to 5 columns. Row 1 stays empty. A link is
// the prefix plus the file name. Its text is the link name only for a single file with a non-empty
// name, otherwise the file name. With no columns chosen, the grid still grows by a row per file.
const DropCase kDropCases[] = {
    {"three files, name and size, from the first cell",
     kThreeFiles,
     {{FileProperty::FileName, FileProperty::Size}, "", ""},
     {1, 1},
     {"a.htm|1,024", "b.htm|12", "c.txt|0"}},
    {"from the last row the grid grows by a row per file",
     kThreeFiles,
     {{FileProperty::Date, FileProperty::Blank, FileProperty::Time, FileProperty::Time}, "", ""},
     {1, 2},
     {"|||", "01/02/2024||10:00:00|10:00:00", "02/02/2024||11:00:00|11:00:00", "03/02/2024||12:00:00|12:00:00"}},
    {"one file with a link name",
     {kThreeFiles[0]},
     {{FileProperty::FileName}, "http://x.org/", "Home"},
     {2, 1},
     {"|<A HREF=\"http://x.org/a.htm\">Home</A>", "|"}},
    {"one file with the link name emptied",
     {kThreeFiles[0]},
     {{FileProperty::FileName}, "pages/", ""},
     {1, 1},
     {"<A HREF=\"pages/a.htm\">a.htm</A>|", "|"}},
    {"several files ignore the link name",
     {kThreeFiles[0], kThreeFiles[1]},
     {{FileProperty::FileName}, "/", "Home"},
     {1, 1},
     {"<A HREF=\"/a.htm\">a.htm</A>|", "<A HREF=\"/b.htm\">b.htm</A>|"}},
    {"no columns chosen", kThreeFiles, {{}, "", ""}, {1, 1}, {"|", "|", "|"}},
};

TEST(FileDrop, WritesOneRowPerFileAndGrowsTheGrid)
{
    for (const auto& c : kDropCases) {
        SCOPED_TRACE(c.name);
        TableGrid grid(3, 3);
        dropFiles(grid, c.at, c.files, c.choice);
        EXPECT_EQ(rows(grid), c.rows);
    }
}

TEST(FileDrop, KeepsTheFormatOfAWrittenCell)
{
    TableGrid grid(2, 2);
    grid.setText(1, 1, "old");
    // attachFontInfo returns the attached info, so its alignment can be set in place.
    grid.attachFontInfo(1, 1, std::make_unique<TFontInfo>()).AlignText = "RIGHT";
    dropFiles(grid, {1, 1}, {kThreeFiles[1]}, {{FileProperty::Size}, "", ""});
    EXPECT_EQ(grid.text(1, 1), "12");
    ASSERT_TRUE(grid.fontInfo(1, 1));
    EXPECT_EQ(grid.fontInfo(1, 1)->AlignText, "RIGHT");
    // Writing the text must reuse the existing info, neither replacing it nor attaching a second
    // one.
    EXPECT_EQ(grid.fontInfoCount(), 1);
}

TEST(FileDrop, NamesTheProperties)
{
    for (auto property :
         {FileProperty::FileName, FileProperty::Size, FileProperty::Date, FileProperty::Time, FileProperty::Blank})
        EXPECT_EQ(propertyNamed(propertyName(property)), property);
    // A lower-case "size" gives no property.
    EXPECT_EQ(propertyNamed("size"), std::nullopt);
}

} // namespace
} // namespace tablebuilder
