#include "tablebuilder/logic/TableEditor.h"

#include "platform/runtime/Numbers.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace tablebuilder {
namespace {

using platform::Answer;

// Texts "c,r" in every data cell, so a test can see where each cell went.
void fillTexts(TableGrid& grid)
{
    // Both loops start at 1, so the header row and header column keep their own texts; for example
    // cell (2, 3) gets "2,3".
    for (int r = 1; r < grid.rowCount(); ++r) {
        for (int c = 1; c < grid.colCount(); ++c)
            grid.setText(c, r, platform::intToStr(c) + "," + platform::intToStr(r));
    }
}

// Members are built in declaration order: dialogs exists before editor binds to it, and grid is
// bound only after editor exists, so reordering these fields would hand out references to objects
// not yet built.
struct Fixture {
    platform::ScriptedDialogs dialogs;
    TableEditor editor{dialogs};
    TableGrid& grid = editor.grid();

    // Each fixture therefore starts as the default 5 by 5 grid with all 16 data cells filled.
    Fixture() { fillTexts(grid); }

    // Cell (c, r) aligned right through the Align edit, so it carries an object.
    void format(int c, int r) { editor.Align({c, r}, "RIGHT"); }
    // Returns nullptr for a cell that carries no format object, which the tests use to tell
    // formatted cells from plain ones.
    const TFontInfo* info(int c, int r) const { return grid.fontInfo(c, r); }
};

// Five columns and five rows are one header line plus four data lines each way.
TEST(TableEditor, StartsWithFourByFourDataCells)
{
    platform::ScriptedDialogs dialogs;
    TableEditor editor(dialogs);
    EXPECT_EQ(editor.grid().colCount(), 5);
    EXPECT_EQ(editor.grid().rowCount(), 5);
    EXPECT_EQ(editor.attributes().TableColor, "$00FFFFFF");
    EXPECT_EQ(editor.attributes().TableWidth, "100%");
}

// InsertRow at row 2 pushes old rows 2 to 4 down to rows 3 to 5 and leaves an empty row 2;
// DeleteRow at row 2 then removes that empty row and pulls everything back up.
TEST(TableEditor, InsertAndDeleteRowMoveCellsWithTheirFormats)
{
    Fixture f;
    f.format(2, 2);
    // Queued before both edits, but only DeleteRow asks: the recorded questions hold just the
    // delete text, so insertion asks nothing.
    f.dialogs.answerMessage(Answer::Yes);

    // Only the row part of the point matters here; the column part, 3, is ignored.
    f.editor.InsertRow({3, 2});
    ASSERT_EQ(f.grid.rowCount(), 6);
    EXPECT_EQ(f.grid.text(2, 2), "");
    EXPECT_EQ(f.info(2, 2), nullptr);
    EXPECT_EQ(f.grid.text(2, 3), "2,2");
    ASSERT_NE(f.info(2, 3), nullptr);
    EXPECT_EQ(f.info(2, 3)->AlignText, "RIGHT");
    EXPECT_EQ(f.grid.text(4, 5), "4,4");
    // The count stays 1, so the format object moves with its cell rather than being copied.
    EXPECT_EQ(f.grid.fontInfoCount(), 1);

    f.editor.DeleteRow({1, 2});
    ASSERT_EQ(f.grid.rowCount(), 5);
    EXPECT_EQ(f.grid.text(2, 2), "2,2");
    ASSERT_NE(f.info(2, 2), nullptr);
    EXPECT_EQ(f.info(2, 2)->AlignText, "RIGHT");
    EXPECT_EQ(f.grid.text(4, 4), "4,4");
    EXPECT_EQ(f.grid.fontInfoCount(), 1);
    EXPECT_EQ(f.dialogs.messageTexts(),
              std::vector<std::string>{"There Could Possible be Data in this Row!(Do you wish to Delete it?)"});
}

// Inserting at column 3 shifts columns 3 and 4 right, so "4,4" ends up at (5, 4); deleting column
// 1 then shifts columns 2 to 5 left: "2,1" goes to 1, the inserted empty column to 2, "3,1" with
// its format to 3, and "4,1" to 4.
TEST(TableEditor, InsertAndDeleteColumnMoveCellsWithTheirFormats)
{
    Fixture f;
    f.format(3, 1);
    f.dialogs.answerMessage(Answer::Yes);

    f.editor.InsertColumn({3, 4});
    ASSERT_EQ(f.grid.colCount(), 6);
    EXPECT_EQ(f.grid.text(3, 1), "");
    EXPECT_EQ(f.info(3, 1), nullptr);
    EXPECT_EQ(f.grid.text(4, 1), "3,1");
    EXPECT_NE(f.info(4, 1), nullptr);
    EXPECT_EQ(f.grid.text(5, 4), "4,4");

    f.editor.DeleteColumn({1, 1});
    ASSERT_EQ(f.grid.colCount(), 5);
    EXPECT_EQ(f.grid.text(1, 1), "2,1");
    EXPECT_EQ(f.grid.text(2, 1), "");
    EXPECT_EQ(f.grid.text(3, 1), "3,1");
    EXPECT_NE(f.info(3, 1), nullptr);
    EXPECT_EQ(f.grid.text(4, 1), "4,1");
    EXPECT_EQ(f.grid.fontInfoCount(), 1);
    EXPECT_EQ(f.dialogs.lastMessage().text, "There Could Possible be Data in this Column!(Do you wish to Delete it?)");
}

// Row 4 is the only row holding a format, so removing it must destroy that object as well, leaving
// a count of 0.
TEST(TableEditor, DeletingTheOnlyFormattedRowLeavesNoFormats)
{
    Fixture f;
    f.format(1, 4);
    f.dialogs.answerMessage(Answer::Yes);
    f.editor.DeleteRow({1, 4});
    EXPECT_EQ(f.grid.rowCount(), 4);
    EXPECT_EQ(f.grid.fontInfoCount(), 0);
}

// RemoveRow and RemoveColumn drop the last row and the last column, each after its own question;
// the two queued Yes answers are used in the order asked, so each edit consumes exactly one.
TEST(TableEditor, RemovedRowsAndColumnsComeBackEmpty)
{
    Fixture f;
    f.format(4, 4);
    f.dialogs.answerMessage(Answer::Yes);
    f.dialogs.answerMessage(Answer::Yes);
    f.editor.RemoveRow();
    f.editor.RemoveColumn();
    EXPECT_EQ(f.grid.rowCount(), 4);
    EXPECT_EQ(f.grid.colCount(), 4);
    // Cells added back at the end are fresh: neither the old texts nor the format of (4, 4)
    // return.
    f.editor.AddRowToEnd();
    f.editor.AddColumn();
    EXPECT_EQ(f.grid.text(4, 4), "");
    EXPECT_EQ(f.grid.text(1, 4), "");
    EXPECT_EQ(f.grid.text(4, 1), "");
    EXPECT_EQ(f.grid.fontInfoCount(), 0);
    EXPECT_EQ(f.dialogs.messageTexts(),
              (std::vector<std::string>{"Are you sure you want to remove the last row?",
                                        "Are you sure you want to remove the last column?"}));
}

// One edit run on a grid of the given size with one scripted answer; the edit is expected to leave
// the grid unchanged.
struct RefusalCase {
    const char* name;
    int cols;
    int rows;
    Answer answer;
    std::function<void(TableEditor&)> edit;
};

// An edit is refused either by a No answer or, even after Yes, when the grid has just one data row
// (rows = 2) or one data column (cols = 2); in both cases exactly one question is still recorded.
TEST(TableEditor, RefusedEditsLeaveTheTableAsItWas)
{
    const RefusalCase cases[] = {
        {"remove row answered No", 5, 5, Answer::No, [](TableEditor& e) { e.RemoveRow(); }},
        {"remove column answered No", 5, 5, Answer::No, [](TableEditor& e) { e.RemoveColumn(); }},
        {"delete row answered No", 5, 5, Answer::No,
         [](TableEditor& e) {
             e.DeleteRow({1, 1});
         }},
        {"delete column answered No", 5, 5, Answer::No,
         [](TableEditor& e) {
             e.DeleteColumn({1, 1});
         }},
        {"remove the last data row", 3, 2, Answer::Yes, [](TableEditor& e) { e.RemoveRow(); }},
        {"remove the last data column", 2, 3, Answer::Yes, [](TableEditor& e) { e.RemoveColumn(); }},
        {"delete the last data row", 3, 2, Answer::Yes,
         [](TableEditor& e) {
             e.DeleteRow({1, 1});
         }},
        {"delete the last data column", 2, 3, Answer::Yes,
         [](TableEditor& e) {
             e.DeleteColumn({1, 1});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedDialogs dialogs;
        TableEditor editor(dialogs);
        // The size is set before fillTexts so that the filled cells match the grid under test.
        editor.grid().setColCount(c.cols);
        editor.grid().setRowCount(c.rows);
        fillTexts(editor.grid());
        dialogs.answerMessage(c.answer);
        c.edit(editor);
        EXPECT_EQ(dialogs.records().size(), 1u) << "the question is always asked";
        EXPECT_EQ(editor.grid().colCount(), c.cols);
        EXPECT_EQ(editor.grid().rowCount(), c.rows);
        // Cell (1, 1) keeping "1,1" shows that no row or column in front moved.
        EXPECT_EQ(editor.grid().text(1, 1), "1,1");
    }
}

// The header marker lives in header cell (0, 1) and stays there when a row is inserted at row 1,
// while the data moves down to row 2; switching the header off clears the marker.
TEST(TableEditor, InsertAtTheHeaderRowKeepsTheMarkerOnRowOne)
{
    Fixture f;
    f.editor.HeaderBoxClick(true);
    f.editor.InsertRow({1, 1});
    EXPECT_EQ(f.grid.text(0, 1), "Header:");
    EXPECT_EQ(f.grid.text(1, 1), "");
    EXPECT_EQ(f.grid.text(1, 2), "1,1");
    f.editor.HeaderBoxClick(false);
    EXPECT_EQ(f.grid.text(0, 1), "");
}

// The first call has no Yes queued, so it returns false and the grid stays 5 wide. After a key
// press marks the table modified, the question changes to the Yes/No warning, and Yes resets the
// grid to 2 by 2 (one data cell) and clears texts, the marker and formats. TableBorder survives
// the reset, and TableModified reads true.
TEST(TableEditor, NewTableAsksAndClearsEverything)
{
    Fixture f;
    f.format(1, 1);
    f.editor.HeaderBoxClick(true);
    f.editor.attributes().TableBorder = "3";

    EXPECT_FALSE(f.editor.MakeNewTable());
    EXPECT_EQ(f.grid.colCount(), 5);
    EXPECT_EQ(f.dialogs.lastMessage().text, "Are you sure you want to create a New Table?");

    f.editor.StringGrid1OnKeyPress();
    f.dialogs.answerMessage(Answer::Yes);
    EXPECT_TRUE(f.editor.MakeNewTable());
    EXPECT_EQ(f.dialogs.lastMessage().text, "Table has been Modified!  Are you sure you want to create a New Table?");
    EXPECT_EQ(f.dialogs.lastMessage().kind, platform::MessageKind::Warning);
    EXPECT_EQ(f.dialogs.lastMessage().buttons, platform::Buttons::YesNo);
    EXPECT_EQ(f.grid.colCount(), 2);
    EXPECT_EQ(f.grid.rowCount(), 2);
    EXPECT_EQ(f.grid.text(1, 1), "");
    EXPECT_EQ(f.grid.text(0, 1), "");
    EXPECT_EQ(f.grid.fontInfoCount(), 0);
    EXPECT_EQ(f.editor.attributes().TableBorder, "3");
    EXPECT_TRUE(f.editor.attributes().TableModified);
}

// Expected face, size, colour and alignment of the format object that the edit creates on cell (1,
// 1).
struct CreationCase {
    const char* name;
    std::function<void(Fixture&)> edit;
    std::string face;
    int size;
    ColorValue color;
    std::string align;
};

// Each edit fills the fields it does not set with its own defaults: size 12, and colour
// clWindowText, except Align, which uses clBlack. A size that is no number falls back to 12. A
// later ChangeFont on an existing object changes only the face, so size 10 survives. A
// 40-character face is cut to 31.
TEST(TableEditor, EachFormattingEditCreatesItsOwnDefaults)
{
    const CreationCase cases[] = {
        {"size box",
         [](Fixture& f) {
             f.editor.SizeOnChange({1, 1}, "14");
         },
         "MS Sans Serif", 14, clWindowText, ""},
        {"font box",
         [](Fixture& f) {
             f.editor.ChangeFont({1, 1}, "Arial", "14");
         },
         "Arial", 14, clWindowText, ""},
        {"font box with a size that is no number",
         [](Fixture& f) {
             f.editor.ChangeFont({1, 1}, "Arial", "big");
         },
         "Arial", 12, clWindowText, ""},
        {"text colour",
         [](Fixture& f) {
             // The colour is queued before TextColor opens the colour dialog.
             f.dialogs.answerColour(0x00123456);
             f.editor.TextColor({1, 1});
         },
         "MS Sans Serif", 12, 0x00123456, ""},
        {"alignment",
         [](Fixture& f) {
             f.editor.Align({1, 1}, "CENTER");
         },
         "MS Sans Serif", 12, clBlack, "CENTER"},
        {"size first, then font",
         [](Fixture& f) {
             f.editor.SizeOnChange({1, 1}, "10");
             f.editor.ChangeFont({1, 1}, "Courier", "20");
         },
         "Courier", 10, clWindowText, ""},
        {"long face names are cut",
         [](Fixture& f) {
             f.editor.ChangeFont({1, 1}, std::string(40, 'x'), "12");
         },
         std::string(31, 'x'), 12, clWindowText, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        c.edit(f);
        const TFontInfo* info = f.info(1, 1);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->Font.Name, c.face);
        EXPECT_EQ(info->Font.Size, c.size);
        EXPECT_EQ(info->Font.Color, c.color);
        EXPECT_EQ(info->AlignText, c.align);
        EXPECT_EQ(f.grid.fontInfoCount(), 1);
    }
}

// On an empty cell no edit creates a format object, yet TextColor still records the colour, here
// as "#FF0000" for 0x000000FF.
TEST(TableEditor, FormattingLeavesEmptyCellsAloneButKeepsFormatsOfEmptiedCells)
{
    Fixture f;
    f.grid.setText(2, 2, "");
    f.editor.SizeOnChange({2, 2}, "14");
    f.editor.ChangeFont({2, 2}, "Arial", "14");
    f.editor.Align({2, 2}, "LEFT");
    f.dialogs.answerColour(0x000000FF);
    f.editor.TextColor({2, 2});
    EXPECT_EQ(f.info(2, 2), nullptr);
    EXPECT_EQ(f.editor.attributes().LastTextColor, "#FF0000");

    // A size that is not a number creates no object.
    f.editor.SizeOnChange({3, 3}, "not a size");
    EXPECT_EQ(f.info(3, 3), nullptr);

    // The object created with size 16 survives emptying the cell, and the later size 18 on the
    // now-empty cell is ignored, so the size stays 16.
    f.editor.SizeOnChange({3, 3}, "16");
    f.grid.setText(3, 3, "");
    f.editor.SizeOnChange({3, 3}, "18");
    ASSERT_NE(f.info(3, 3), nullptr);
    EXPECT_EQ(f.info(3, 3)->Font.Size, 16);
}

// The last colour is kept as "$" plus eight hex digits; the second TextColor call has no colour
// queued and counts as a cancel, leaving the cell's colour as it was.
TEST(TableEditor, TextColorKeepsTheLastColourAsDollarText)
{
    Fixture f;
    f.dialogs.answerColour(0x000000FF);
    f.editor.TextColor({1, 1});
    EXPECT_EQ(f.editor.attributes().LastTextColor, "$000000FF");
    EXPECT_EQ(f.info(1, 1)->Font.Color, 0x000000FFu);

    f.editor.TextColor({1, 1});
    EXPECT_EQ(f.info(1, 1)->Font.Color, 0x000000FFu) << "cancel keeps the colour";
}

// A chosen colour returns true: 0x000000FF is stored as clRed while 0x00123456 falls back to
// dollar text; with nothing queued the call returns false and keeps the previous value.
TEST(TableEditor, BackgroundColourIsStoredAsColourText)
{
    Fixture f;
    f.dialogs.answerColour(0x000000FF);
    EXPECT_TRUE(f.editor.ChangeBackgroundColor());
    EXPECT_EQ(f.editor.attributes().TableColor, "clRed");
    f.dialogs.answerColour(0x00123456);
    EXPECT_TRUE(f.editor.ChangeBackgroundColor());
    EXPECT_EQ(f.editor.attributes().TableColor, "$00123456");
    EXPECT_FALSE(f.editor.ChangeBackgroundColor());
    EXPECT_EQ(f.editor.attributes().TableColor, "$00123456");
}

// The text typed into a box, what the box shows back (nullopt when rejected or empty), the
// attribute stored afterwards, and whether one warning is shown.
struct AttributeCase {
    const char* name;
    std::string boxText;
    std::optional<std::string> shown;
    std::string stored;
    bool complains;
};

// A percent sign anywhere is moved to the end ("5%0" gives "50%") and a "$" hex prefix is
// accepted, but "0x", letters and a lone "%" give one "Invalid Number!" warning with the default
// "100%" kept; an empty box keeps the default without a warning.
TEST(TableEditor, WidthBoxAcceptsOnlyNumbers)
{
    const AttributeCase cases[] = {
        {"plain number", "50", "50", "50", false},
        {"percentage", "50%", "50%", "50%", false},
        {"percent sign moves to the end", "5%0", "50%", "50%", false},
        {"hexadecimal", "$10", "$10", "$10", false},
        {"C hex prefix", "0x10", std::nullopt, "100%", true},
        {"letters", "wide", std::nullopt, "100%", true},
        {"percent alone", "%", std::nullopt, "100%", true},
        {"empty box", "", std::nullopt, "100%", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        EXPECT_EQ(f.editor.WidthBoxOnChange(c.boxText), c.shown);
        EXPECT_EQ(f.editor.attributes().TableWidth, c.stored);
        // A wrong count stops this case before lastMessage would read a record that may not be
        // there.
        ASSERT_EQ(f.dialogs.records().size(), c.complains ? 1u : 0u);
        if (c.complains) {
            EXPECT_EQ(f.dialogs.lastMessage().text, "Invalid Number!");
            EXPECT_EQ(f.dialogs.lastMessage().kind, platform::MessageKind::Warning);
            EXPECT_EQ(f.dialogs.lastMessage().buttons, platform::Buttons::Ok);
        }
    }
}

// The border box follows the same rules without percentages, with "1" as its default; the align
// box instead stores an empty text as given.
TEST(TableEditor, BorderAndAlignBoxes)
{
    const AttributeCase cases[] = {
        {"number", "3", "3", "3", false},
        {"C hex prefix", "0x3", std::nullopt, "1", true},
        {"letters", "thick", std::nullopt, "1", true},
        {"empty box", "", std::nullopt, "1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        EXPECT_EQ(f.editor.BorderEditOnChange(c.boxText), c.shown);
        EXPECT_EQ(f.editor.attributes().TableBorder, c.stored);
        EXPECT_EQ(f.dialogs.records().size(), c.complains ? 1u : 0u);
    }
    Fixture f;
    f.editor.AlignBoxOnChange("");
    EXPECT_EQ(f.editor.attributes().TableAlign, "");
}

// Selection reports face, size text and alignment; a cell with no format, or one formatted without
// an alignment, reports "Left", and a plain cell shows size 12.
TEST(TableEditor, SelectingACellShowsItsFormat)
{
    Fixture f;
    f.editor.SizeOnChange({1, 1}, "18");
    f.editor.Align({2, 2}, "CENTER");
    const auto formatted = f.editor.StringGrid1OnSelectCell({1, 1});
    EXPECT_EQ(formatted.face, "MS Sans Serif");
    EXPECT_EQ(formatted.sizeText, "18");
    EXPECT_EQ(formatted.alignment, "Left");
    EXPECT_EQ(f.editor.StringGrid1OnSelectCell({2, 2}).alignment, "CENTER");
    const auto plain = f.editor.StringGrid1OnSelectCell({3, 3});
    EXPECT_EQ(plain.sizeText, "12");
    EXPECT_EQ(plain.alignment, "Left");
}

} // namespace
} // namespace tablebuilder
