// The office adapter of a build without the office's development kit: no office can be reached.

#include "platform/spreadsheet/CalcSpreadsheet.h"

namespace platform {

bool CalcSpreadsheet::isAvailable()
{
    return false;
}

std::unique_ptr<SpreadsheetConnection> CalcSpreadsheet::connectOnce()
{
    return nullptr;
}

bool CalcSpreadsheet::openNewSheet(SpreadsheetConnection&)
{
    return false;
}

void CalcSpreadsheet::skipTipOfTheDay(SpreadsheetConnection&, int) { }

} // namespace platform
