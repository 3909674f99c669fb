/*
 * Drives the spreadsheet import command against a fake spreadsheet program and scripted dialogs,
 * and checks the address parser the command relies on. Each test builds the Import fixture, which
 * fills a five-by-five sheet, selects B2:D4 and routes the import dialog through a counting
 * callback. run then calls ExcelData1Click, and the test inspects the table grid, the fake's
 * recorded calls, the message boxes and the progress reports. The cases cover starting the
 * program, refusals, a lost connection, whole selections cut down to data, empty selections and a
 * nested command.
 */
#include "tablebuilder/logic/SpreadsheetImport.h"

#include "tablebuilder/logic/TableEditor.h"

#include "TableTestSupport.h"
#include "platform/spreadsheet/FakeSpreadsheet.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <vector>

namespace tablebuilder {
namespace {

using platform::Answer;

constexpr const char* kNoSpreadsheetQuestion =
    "Cellforge could not find an Open Copy of EXCEL that it can retrieve information from!  Would you like "
    "Cellforge to Open a copy of EXCEL that it can get Information from?";
constexpr const char* kStartFailed = "Error Initializing the Excel Ole Automation!";
constexpr const char* kNoSelection = "You forgot to select the information you wanted to import!";
constexpr const char* kNewTableQuestion = "Are you sure you want to create a New Table?";

struct SizeCase {
    const char* address;
    std::optional<RangeSize> size;
};

// Only absolute upper-case addresses of one cell or first:last are accepted, with columns counted
// in letters, so $Y$1:$AB$2 spans Y = 25 to AB = 28, four columns. Lower case, a missing dollar
// sign, row 0, trailing text, a third part, a range running backwards, an oversized row number or
// a ten-letter column all give nullopt.
const SizeCase kSizeCases[] = {
    {"$B$2:$D$4", RangeSize{3, 3}},
    {"$A$1:$C$10", RangeSize{3, 10}},
    {"$Y$1:$AB$2", RangeSize{4, 2}},
    {"$Z$1:$AA$1", RangeSize{2, 1}},
    {"$ZZ$1:$AAB$1", RangeSize{3, 1}},
    {"$A$1:$XFD$1048576", RangeSize{16384, 1048576}},
    {"$A$1", RangeSize{1, 1}},
    {"$AB$7", RangeSize{1, 1}},
    {"", std::nullopt},
    {"A1:B2", std::nullopt},
    {"$A1:$B$2", std::nullopt},
    {"$A$:$B$2", std::nullopt},
    {"$$1:$B$2", std::nullopt},
    {"$a$1:$b$2", std::nullopt},
    {"$A$0:$B$2", std::nullopt},
    {"$A$1:", std::nullopt},
    {"$A$1:$B$2 ", std::nullopt},
    {"$A$1:$B$2:$C$3", std::nullopt},
    {"$B$2:$A$1", std::nullopt},
    {"$A$3:$A$1", std::nullopt},
    {"$A$1:$B$99999999999", std::nullopt},
    {"$A$1:$AAAAAAAAAA$1", std::nullopt},
};

TEST(RangeAddressToSize, CountsColumnsAndRowsOfTheAddress)
{
    for (const auto& c : kSizeCases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(RangeAddressToSize(c.address), c.size);
    }
    EXPECT_EQ(parseRangeAddress("$Y$1:$AB$2"), (SheetRange{25, 1, 28, 2}));
}

// The command over a fake spreadsheet program, with the dialog answered Yes unless told.
struct Import {
    platform::ScriptedDialogs dialogs;
    platform::FakeSpreadsheet spreadsheet;
    TableEditor table{dialogs};
    RecordingProgress progress;
    // Members are built in declaration order, so the dialogs, spreadsheet, table and progress
    // exist before the command is constructed from them.
    SpreadsheetImport import{dialogs, spreadsheet, table, progress};
    bool importAnswer = true;
    int dialogsShown = 0;

    Import()
    {
        spreadsheet.setRunning(true);
        // The data the user selected, and cells around it that are not to come along.
        for (int column = 1; column <= 5; ++column) {
            for (int row = 1; row <= 5; ++row)
                spreadsheet.setCell(column, row,
                                    std::string(1, static_cast<char>('A' + column - 1)) + std::to_string(row));
        }
        spreadsheet.select(2, 2, 4, 4);
    }

    bool run()
    {
        // The callback stands in for the import dialog, and returning false refuses the import.
        return import.ExcelData1Click([this] {
            ++dialogsShown;
            return importAnswer;
        });
    }
    std::vector<std::vector<std::string>> cells() const
    {
        std::vector<std::vector<std::string>> rows;
        // Row and column 0 are skipped, so only copied data is compared: a 3 by 3 selection gives
        // a 4 by 4 grid.
        for (int row = 1; row < table.grid().rowCount(); ++row) {
            rows.emplace_back();
            for (int column = 1; column < table.grid().colCount(); ++column)
                rows.back().emplace_back(table.grid().text(column, row));
        }
        return rows;
    }
};

TEST(SpreadsheetImport, CopiesTheSelectionColumnByColumnIntoANewTable)
{
    Import w;
    w.table.grid().setText(1, 1, "old");
    // Font info on the old table must be gone afterwards, so the new table starts without stale
    // cell formatting.
    w.table.grid().attachFontInfo(1, 1, std::make_unique<TFontInfo>());
    w.dialogs.answerMessage(Answer::Yes);

    EXPECT_TRUE(w.run());
    EXPECT_EQ(w.dialogs.messageTexts(), std::vector<std::string>{kNewTableQuestion});
    EXPECT_EQ(w.table.grid().colCount(), 4);
    EXPECT_EQ(w.table.grid().rowCount(), 4);
    EXPECT_EQ(w.cells(),
              (std::vector<std::vector<std::string>>{{"B2", "C2", "D2"}, {"B3", "C3", "D3"}, {"B4", "C4", "D4"}}));
    EXPECT_EQ(w.table.grid().fontInfoCount(), 0);
    // After attaching and asking for the selection and the sheet size, the fake logs nine cell
    // reads. Their coordinates count from 1 inside the selection, not from the sheet's A1.
    const std::vector<std::string> expectedCalls = {
        "attach",       "selectionAddress", "sheetSize",    "cellText 1 1", "cellText 2 1", "cellText 3 1",
        "cellText 1 2", "cellText 2 2",     "cellText 3 2", "cellText 1 3", "cellText 2 3", "cellText 3 3",
    };
    EXPECT_EQ(w.spreadsheet.calls(), expectedCalls);
    EXPECT_EQ(w.progress.texts, std::vector<std::string>{"Importing EXCEL Data..."});
    // Each cell gets one position on a scale of 1000, rounded: cell 5 of 9 gives 5000 / 9 = 555.6,
    // so 556.
    EXPECT_EQ(w.progress.positions, (std::vector<int>{111, 222, 333, 444, 556, 667, 778, 889, 1000}));
    EXPECT_FALSE(w.progress.visible);
}

TEST(SpreadsheetImport, OneCellIsATableOfOneCell)
{
    Import w;
    w.spreadsheet.select(3, 3, 3, 3);
    w.dialogs.answerMessage(Answer::Yes);

    EXPECT_TRUE(w.run());
    EXPECT_EQ(w.cells(), (std::vector<std::vector<std::string>>{{"C3"}}));
}

TEST(SpreadsheetImport, TheBarMovesOnlyWhenItsPositionChanges)
{
    Import w;
    w.spreadsheet.select(1, 1, 10, 1000);
    w.dialogs.answerMessage(Answer::Yes);

    EXPECT_TRUE(w.run());
    // 10 columns by 1000 rows is 10000 readings, but the bar gets only 1001 positions, 0 through
    // 1000, because a position is reported only when the rounded value changes.
    EXPECT_EQ(w.spreadsheet.cellReadings(), 10000);
    EXPECT_EQ(w.progress.positions.size(), 1001u);
    EXPECT_EQ(w.progress.positions.front(), 0);
    EXPECT_EQ(w.progress.positions.back(), 1000);
}

struct StartCase {
    const char* name;
    Answer question;
    bool startSucceeds;
    std::vector<std::string> messages;
    int dialogsShown;
};

// The first queued answer replies to the start question, and the second, always Yes, replies to
// the new-table question. The import dialog is reached only when a program ends up running.
const StartCase kStartCases[] = {
    {"No to opening one", Answer::No, true, {kNoSpreadsheetQuestion}, 0},
    {"it cannot be started", Answer::Yes, false, {kNoSpreadsheetQuestion, kStartFailed}, 0},
    {"one is started", Answer::Yes, true, {kNoSpreadsheetQuestion, kNewTableQuestion}, 1},
};

TEST(SpreadsheetImport, WithoutARunningProgramItAsksToStartOne)
{
    for (const auto& c : kStartCases) {
        SCOPED_TRACE(c.name);
        Import w;
        w.spreadsheet.setRunning(false);
        w.spreadsheet.setStartSucceeds(c.startSucceeds);
        w.dialogs.answerMessage(c.question);
        w.dialogs.answerMessage(Answer::Yes);

        w.run();
        EXPECT_EQ(w.dialogs.messageTexts(), c.messages);
        EXPECT_EQ(w.dialogsShown, c.dialogsShown);
        // Whatever the path, the first box is the start question, shown as information with Yes
        // and No.
        const auto& question = w.dialogs.records().front().message;
        EXPECT_EQ(question.kind, platform::MessageKind::Information);
        EXPECT_EQ(question.buttons, platform::Buttons::YesNo);
    }
}

TEST(SpreadsheetImport, NoOrANewTableRefusedLeavesTheTable)
{
    for (const bool refuseTheImport : {true, false}) {
        SCOPED_TRACE(refuseTheImport ? "No in the dialog" : "No to a new table");
        Import w;
        w.table.grid().setText(1, 1, "kept");
        w.importAnswer = !refuseTheImport;
        // With the dialog refused, no box is shown at all, so the import dialog comes before the
        // new-table question; otherwise that question is answered No. Either way nothing is read
        // and the table keeps its text.
        w.dialogs.answerMessage(Answer::No);

        EXPECT_FALSE(w.run());
        EXPECT_EQ(w.table.grid().text(1, 1), "kept");
        EXPECT_EQ(w.spreadsheet.cellReadings(), 0);
        EXPECT_EQ(w.dialogs.records().size(), refuseTheImport ? 0u : 1u);
    }
}

TEST(SpreadsheetImport, AConnectionLostMidReadKeepsTheCellsReadSoFar)
{
    Import w;
    // The fake stops answering after four cell readings. The kept cells B2, B3, B4 and C2 show
    // that the selection is read column by column. The loss is reported with the no-selection
    // warning, and the command still returns true.
    w.spreadsheet.loseConnectionAfter(4);
    w.dialogs.answerMessage(Answer::Yes);

    EXPECT_TRUE(w.run());
    EXPECT_EQ(w.dialogs.messageTexts(), (std::vector<std::string>{kNewTableQuestion, kNoSelection}));
    EXPECT_EQ(w.dialogs.lastMessage().kind, platform::MessageKind::Warning);
    EXPECT_EQ(w.cells(), (std::vector<std::vector<std::string>>{{"B2", "C2", ""}, {"B3", "", ""}, {"B4", "", ""}}));
    EXPECT_FALSE(w.progress.visible);
}

// The part of a whole-column or whole-sheet selection that holds data.
struct WholeCase {
    const char* name;
    platform::SheetSize sheet;
    SheetRange selection;
    std::vector<std::vector<std::string>> cells;
};

const WholeCase kWholeCases[] = {
    {"a whole column", {16384, 1048576}, {3, 1, 3, 1048576}, {{"C1"}, {"C2"}, {"C3"}, {"C4"}, {"C5"}}},
    {"whole rows", {1024, 1048576}, {1, 2, 1024, 3}, {{"A2", "B2", "C2", "D2", "E2"}, {"A3", "B3", "C3", "D3", "E3"}}},
    {"the whole sheet",
     {10, 10},
     {1, 1, 10, 10},
     {{"A1", "B1", "C1", "D1", "E1"},
      {"A2", "B2", "C2", "D2", "E2"},
      {"A3", "B3", "C3", "D3", "E3"},
      {"A4", "B4", "C4", "D4", "E4"},
      {"A5", "B5", "C5", "D5", "E5"}}},
    {"from a cell to the sheet's end", {16384, 1048576}, {2, 4, 3, 1048576}, {{"B4", "C4"}, {"B5", "C5"}}},
};

TEST(SpreadsheetImport, AWholeColumnOrSheetIsCutToTheCellsWithData)
{
    for (const auto& c : kWholeCases) {
        SCOPED_TRACE(c.name);
        Import w;
        w.spreadsheet.setSheetSize(c.sheet);
        // Each case selects whole columns or rows up to the sheet size, and the copy is cut to the
        // five-by-five block that holds data.
        w.spreadsheet.select(c.selection.firstColumn, c.selection.firstRow, c.selection.lastColumn,
                             c.selection.lastRow);
        w.dialogs.answerMessage(Answer::Yes);

        EXPECT_TRUE(w.run());
        EXPECT_EQ(w.cells(), c.cells);
    }
}

struct NothingCase {
    const char* name;
    std::optional<std::string> address;
    bool emptySheet;
};

// Each case ends in the no-selection warning before any question: no range, an address that is not
// absolute, a whole column outside the data, or a whole column of a sheet whose cells are all
// empty.
const NothingCase kNothingCases[] = {
    {"no range", std::nullopt, false},
    {"no address", std::string("Sheet1.A1"), false},
    {"a whole column beside the data", std::string("$G$1:$G$1048576"), false},
    {"a whole column of an empty sheet", std::string("$A$1:$A$1048576"), true},
};

TEST(SpreadsheetImport, NothingToReadIsAForgottenSelection)
{
    for (const auto& c : kNothingCases) {
        SCOPED_TRACE(c.name);
        Import w;
        if (c.emptySheet) {
            for (int column = 1; column <= 5; ++column) {
                for (int row = 1; row <= 5; ++row)
                    w.spreadsheet.setCell(column, row, "");
            }
        }
        w.spreadsheet.reportSelectionAddress(c.address);
        w.table.grid().setText(1, 1, "kept");

        EXPECT_FALSE(w.run());
        EXPECT_EQ(w.dialogs.messageTexts(), std::vector<std::string>{kNoSelection});
        EXPECT_EQ(w.table.grid().text(1, 1), "kept");
        EXPECT_TRUE(w.progress.texts.empty());
    }
}

TEST(SpreadsheetImport, ASecondCommandWhileOneRunsDoesNothing)
{
    Import w;
    bool nested = true;
    w.dialogs.answerMessage(Answer::Yes);
    // The outer callback runs while the first command is still active. The nested call must return
    // false without asking anything, so only one new-table question appears.
    EXPECT_TRUE(w.import.ExcelData1Click([&] {
        nested = w.import.ExcelData1Click([] { return true; });
        return true;
    }));
    EXPECT_FALSE(nested);
    EXPECT_EQ(w.dialogs.messageTexts(), std::vector<std::string>{kNewTableQuestion});
}

} // namespace
} // namespace tablebuilder
