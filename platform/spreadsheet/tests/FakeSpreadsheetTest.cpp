/*
 * Walks the fake through a start, readings relative to the selection, and a connection lost after
 * one further reading, after which cell and address readings give nothing.
 */
#include "platform/spreadsheet/FakeSpreadsheet.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FakeSpreadsheet, PlaysAProgramThatCanBeStartedReadAndLost)
{
    FakeSpreadsheet program;
    EXPECT_EQ(program.attach(), nullptr);
    auto connection = program.start();
    ASSERT_NE(connection, nullptr);
    EXPECT_TRUE(program.isRunning());

    program.setCell(3, 2, "C2");
    program.setCell(5, 9, "E9");
    program.select(2, 2, 4, 4);
    EXPECT_EQ(connection->selectionAddress(), "$B$2:$D$4");
    EXPECT_EQ(connection->usedAreaAddress(), "$C$2:$E$9");
    // Row 1 and column 2 of the selection B2:D4 is the sheet's C2.
    EXPECT_EQ(connection->cellText(1, 2), "C2");
    EXPECT_EQ(connection->cellText(1, 1), "");

    program.loseConnectionAfter(1);
    EXPECT_EQ(connection->cellText(1, 2), "C2");
    EXPECT_EQ(connection->cellText(1, 2), std::nullopt);
    EXPECT_EQ(connection->selectionAddress(), std::nullopt);
    EXPECT_EQ(program.cellReadings(), 3);
}

} // namespace
} // namespace platform
