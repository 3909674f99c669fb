/*
 * Turns 1-based column numbers into letters and builds $-anchored A1 addresses from them,
 * collapsing one-cell ranges to a single cell.
 */
#include "platform/spreadsheet/CellAddress.h"

#include <algorithm>
#include <cassert>

namespace platform {

std::string columnLetters(int column)
{
    assert(column >= 1 && "columns count from 1");
    std::string letters;
    // Bijective base 26: there is no zero digit, so Z is followed by AA.
    while (column > 0) {
        // For column 28: digit 27 % 26 = 1 gives 'B', and column becomes 27 / 26 = 1. Then digit 0
        // gives 'A'. Reversed, the result is "AB".
        const int digit = (column - 1) % 26;
        letters.push_back(static_cast<char>('A' + digit));
        column = (column - 1) / 26;
    }
    std::reverse(letters.begin(), letters.end());
    return letters;
}

std::string absoluteRangeAddress(int firstColumn, int firstRow, int lastColumn, int lastRow)
{
    std::string address = "$" + columnLetters(firstColumn) + "$" + std::to_string(firstRow);
    if (firstColumn == lastColumn && firstRow == lastRow)
        return address;
    return address + ":$" + columnLetters(lastColumn) + "$" + std::to_string(lastRow);
}

} // namespace platform
