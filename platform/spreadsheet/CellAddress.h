#pragma once
// Cell and range addresses in the spreadsheet's absolute A1 form, as the stand-ins write them.

#include <string>

namespace platform {

// The letters of a column counted from 1: 1 -> "A", 26 -> "Z", 27 -> "AA", 16384 -> "XFD".
std::string columnLetters(int column);

// "$B$2:$D$4" for a range, "$B$2" when the range is one cell. Columns and rows count from 1.
std::string absoluteRangeAddress(int firstColumn, int firstRow, int lastColumn, int lastRow);

} // namespace platform
