// The office adapter against a real, headless office of the test's own.

#include "platform/spreadsheet/CalcSpreadsheet.h"
#include "platform/spreadsheet/testing/HeadlessCalc.h"

#include "platform/ui/EventPump.h"
#include "platform/ui/QtEventPump.h"
#include "platform/ui/QtTimeSource.h"
#include "platform/ui/TimeSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace platform {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The sheet the user has open: a cell above and beside the data, and cells that the office
// shows otherwise than they were typed (1.50 as 1.5, the percentage as it is formatted).
const std::string kSheet = "outside,,,,\n"
                           ",Name,Price,Note,\n"
                           ",Widget,1.50,\"say \"\"hi\"\" & <b>\",\n"
                           ",Gadget,25%,\"two\nlines\",\n"
                           ",,,,end\n";
// What B2:D4 of kSheet should read: the block between the "outside" and "end" cells, with quoted
// fields unquoted and numbers as the office shows them.
const Rows kSelected = {
    {"Name", "Price", "Note"},
    {"Widget", "1.5", "say \"hi\" & <b>"},
    {"Gadget", "25.00%", "two\nlines"},
};

// A lost reading shows as "<lost>", so a comparison with kSelected fails visibly instead of the
// test stopping.
Rows readSelection(SpreadsheetConnection& connection, int rows, int columns)
{
    Rows cells;
    for (int row = 1; row <= rows; ++row) {
        cells.emplace_back();
        for (int column = 1; column <= columns; ++column)
            cells.back().push_back(connection.cellText(row, column).value_or("<lost>"));
    }
    return cells;
}

class CalcSpreadsheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!HeadlessCalc::isInstalled())
            GTEST_SKIP() << "the office (libreoffice-calc) is not installed: the import from a running spreadsheet "
                            "is not tested";
    }

    HeadlessCalc office;
    QtTimeSource time;
    QtEventPump pump;
    // Declared last, so it is built after the office, time and pump it uses and destroyed before
    // them. Its launcher is the office, so its start goes through HeadlessCalc::startProgram.
    CalcSpreadsheet calc{office, time, pump, office.pipeName()};
};

TEST_F(CalcSpreadsheetTest, StartsAnOfficeAndReadsTheUsersSelection)
{
    EXPECT_EQ(calc.attach(), nullptr) << "no office listens on the test's pipe yet";
    calc.setStartTimeoutMs(HeadlessCalc::kStartTimeoutMs);
    auto connection = calc.start();
    ASSERT_NE(connection, nullptr);
    // A second connection of the test's own, used to check the office's state and to act as the
    // user.
    ASSERT_TRUE(office.connect());
    EXPECT_EQ(office.documentCount(), 1) << "the new spreadsheet alone, no document of the office's own";
    const char* misc = "/org.openoffice.Office.Common/Misc";
    // Today as whole days since the epoch, by the same clock the adapter reads.
    EXPECT_EQ(office.numberSetting(misc, "LastTipOfTheDayShown"),
              std::chrono::floor<std::chrono::days>(time.wallClock().time_since_epoch()).count())
        << "today's tip counts as shown, so none comes up over the spreadsheet";
    EXPECT_EQ(office.numberSetting(misc, "ShowTipOfTheDay"), 1) << "the user's own choice of tips stays";
    ASSERT_TRUE(office.openCsvSheet(kSheet));
    ASSERT_TRUE(office.select("B2:D4"));

    EXPECT_EQ(connection->selectionAddress(), "$B$2:$D$4");
    // The used area takes in "outside" at A1 and "end" at E5, not just the selection.
    EXPECT_EQ(connection->usedAreaAddress(), "$A$1:$E$5");
    const std::optional<SheetSize> size = connection->sheetSize();
    ASSERT_TRUE(size);
    // Lower bounds only, since the sheet's size depends on the office.
    EXPECT_GE(size->columns, 1024);
    EXPECT_GE(size->rows, 1048576);
    // Small sheet: the selection comes from one export of it.
    EXPECT_EQ(readSelection(*connection, 3, 3), kSelected);
    EXPECT_EQ(connection->cellText(4, 1), std::nullopt) << "outside the selection";

    // A far cell makes the used area large beside the selection, which is then read cell by cell:
    // both ways give what the office shows.
    ASSERT_TRUE(office.enter("Z3000", {{"far"}}));
    // A fresh connection reaches the same office through attach().
    auto attached = calc.attach();
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->selectionAddress(), "$B$2:$D$4");
    EXPECT_EQ(attached->usedAreaAddress(), "$A$1:$Z$3000");
    EXPECT_EQ(readSelection(*attached, 3, 3), kSelected);

    ASSERT_TRUE(office.select("C3"));
    // A single cell reports one address part, and its reading is row 1, column 1.
    EXPECT_EQ(attached->selectionAddress(), "$C$3");
    EXPECT_EQ(attached->cellText(1, 1), "1.5");
    ASSERT_TRUE(office.select("C:C"));
    // A whole column reaches the sheet's last row as sheetSize() reported it.
    EXPECT_EQ(attached->selectionAddress(), "$C$1:$C$" + std::to_string(size->rows));
    EXPECT_EQ(attached->cellText(2, 1), "Price");
    ASSERT_TRUE(office.select("B2:B3,D5"));
    EXPECT_EQ(attached->selectionAddress(), std::nullopt) << "two ranges are not one range of cells";
}

TEST_F(CalcSpreadsheetTest, AnOfficeLostMidReadGivesNothingMore)
{
    ASSERT_TRUE(office.start());
    // Here the office is started by HeadlessCalc itself, and the adapter only waits for it on the
    // pipe.
    auto connection = calc.waitForOffice(HeadlessCalc::kStartTimeoutMs);
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(office.connect());
    ASSERT_TRUE(office.openCsvSheet(kSheet));
    // The far cell makes the selection be read cell by cell, so each reading after the kill is a
    // call to the office that fails.
    ASSERT_TRUE(office.enter("Z3000", {{"far"}}));
    ASSERT_TRUE(office.select("B2:D4"));
    ASSERT_EQ(connection->selectionAddress(), "$B$2:$D$4");
    EXPECT_EQ(connection->cellText(1, 1), "Name");

    office.kill();
    EXPECT_EQ(connection->cellText(1, 2), std::nullopt);
    EXPECT_EQ(connection->selectionAddress(), std::nullopt);
    EXPECT_EQ(calc.attach(), nullptr);
}

TEST(CalcSpreadsheet, StartsTheOfficeListeningOnItsPipe)
{
    RecordingLauncher launcher;
    ManualTimeSource time;
    CountingPump pump;
    CalcSpreadsheet calc(launcher, time, pump, "pipe_of_the_test");
    // Nothing answers on the pipe: the wait ends when the time source passes the limit.
    pump.setHook([&] { time.advance(1000); });

    // Nothing answers on the pipe, so the start gives null after the full limit.
    EXPECT_EQ(calc.start(), nullptr);
    ASSERT_EQ(launcher.starts().size(), 1u);
    EXPECT_EQ(launcher.starts()[0],
              (RecordingLauncher::Start{
                  "program",
                  "soffice",
                  {"--nologo", "--norestore", "--nodefault", "--accept=pipe,name=pipe_of_the_test;urp;"}}));
    // One pump wait per 1000 ms step of the manual clock.
    EXPECT_EQ(pump.waits(), CalcSpreadsheet::kStartTimeoutMs / 1000);
    EXPECT_EQ(time.nowMs(), CalcSpreadsheet::kStartTimeoutMs);
}

TEST(CalcSpreadsheet, AnOfficeThatCannotBeStartedIsNotWaitedFor)
{
    RecordingLauncher launcher;
    launcher.setSucceeds(false);
    ManualTimeSource time;
    CountingPump pump;
    CalcSpreadsheet calc(launcher, time, pump, "pipe_of_the_test");

    EXPECT_EQ(calc.start(), nullptr);
    // A launch that fails returns at once, without a single pump wait.
    EXPECT_EQ(pump.waits(), 0);
    EXPECT_EQ(CalcSpreadsheet::defaultPipeName().rfind("webpagekit_calc_", 0), 0u);
}

} // namespace
} // namespace platform
