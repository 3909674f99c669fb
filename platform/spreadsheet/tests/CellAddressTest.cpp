/*
 * Checks that column letters count with no zero digit, so Z is followed by AA (27) and ZZ by AAA
 * (703). Also checks that absoluteRangeAddress collapses a range whose first and last cell match
 * into one "$A$1" part.
 */
#include "platform/spreadsheet/CellAddress.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CellAddress, ColumnLettersCountWithoutAZeroDigit)
{
    const std::pair<int, const char*> cases[] = {
        {1, "A"}, {26, "Z"}, {27, "AA"}, {28, "AB"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"},
    };
    for (const auto& [column, letters] : cases) {
        SCOPED_TRACE(column);
        EXPECT_EQ(columnLetters(column), letters);
    }
}

TEST(CellAddress, OneCellHasNoSecondHalf)
{
    EXPECT_EQ(absoluteRangeAddress(2, 2, 4, 4), "$B$2:$D$4");
    EXPECT_EQ(absoluteRangeAddress(25, 1, 28, 2), "$Y$1:$AB$2");
    EXPECT_EQ(absoluteRangeAddress(3, 1, 3, 1048576), "$C$1:$C$1048576");
    EXPECT_EQ(absoluteRangeAddress(1, 1, 1, 1), "$A$1");
}

} // namespace
} // namespace platform
