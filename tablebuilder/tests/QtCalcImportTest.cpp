// The spreadsheet import from a real, headless office of the test's own.

#include "tablebuilder/logic/SpreadsheetImport.h"
#include "tablebuilder/logic/TableEditor.h"

#include "TableTestSupport.h"
#include "platform/spreadsheet/CalcSpreadsheet.h"
#include "platform/spreadsheet/testing/HeadlessCalc.h"
#include "platform/ui/QtEventPump.h"
#include "platform/ui/QtTimeSource.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

TEST(CalcImport, TheUsersSelectionBecomesTheTable)
{
    // The test is skipped, not failed, where the office is not installed.
    if (!platform::HeadlessCalc::isInstalled())
        GTEST_SKIP() << "the office (libreoffice-calc) is not installed: the import from it is not tested";
    platform::HeadlessCalc office;
    platform::QtTimeSource time;
    platform::QtEventPump pump;
    // The spreadsheet talks to the test's own office through its pipe, using real Qt time and a
    // real Qt event pump.
    platform::CalcSpreadsheet calc(office, time, pump, office.pipeName());
    ASSERT_TRUE(office.start());
    ASSERT_TRUE(office.connect());
    // The first row and the first column lie outside the selection B2:D4, so none of their text
    // may appear in the table.
    ASSERT_TRUE(office.openCsvSheet("outside,,,\n"
                                    ",Item,Price,Note\n"
                                    ",Widget,1.50,\"say \"\"hi\"\"\"\n"
                                    ",Gadget,25%,\n"));
    ASSERT_TRUE(office.select("B2:D4"));

    platform::ScriptedDialogs dialogs;
    dialogs.answerMessage(platform::Answer::Yes);
    TableEditor table(dialogs);
    RecordingProgress progress;
    SpreadsheetImport import(dialogs, calc, table, progress);
    // The queued Yes answers the question about creating a new table.
    EXPECT_TRUE(import.ExcelData1Click([] { return true; }));

    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{"Are you sure you want to create a New Table?"});
    // For the 3 by 3 selection the grid counts 4 columns and 4 rows, and the cells are read at 1
    // to 3.
    ASSERT_EQ(table.grid().colCount(), 4);
    ASSERT_EQ(table.grid().rowCount(), 4);
    const std::vector<std::vector<std::string>> expected = {
        {"Item", "Price", "Note"}, {"Widget", "1.5", "say \"hi\""}, {"Gadget", "25.00%", ""}};
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(table.grid().text(column, row), expected[row - 1][column - 1]) << column << "," << row;
    }
    // The progress bar ends at 1000.
    EXPECT_EQ(progress.positions.back(), 1000);
}

} // namespace
} // namespace tablebuilder
