/*
 * Parses spreadsheet addresses such as $A$1 or $A$1:$C$9 and runs the Excel import command.
 * ExcelData1Click reaches a running or newly started spreadsheet program and asks the user through
 * the window's function. It then reads the selection's address and cuts it down to the cells that
 * hold data. Once MakeNewTable agrees, it copies those cells into the grid. Every failure before
 * MakeNewTable ends the command with the grid untouched; a read that fails midway leaves the cells
 * copied so far.
 */
#include "tablebuilder/logic/SpreadsheetImport.h"

#include "tablebuilder/logic/ProgressView.h"
#include "tablebuilder/logic/TableEditor.h"

#include "platform/runtime/ScopeExit.h"
#include "platform/spreadsheet/Spreadsheet.h"
#include "platform/ui/DialogService.h"

#include <algorithm>
#include <climits>

namespace tablebuilder {

namespace {

constexpr const char* kNoSpreadsheetQuestion =
    "Cellforge could not find an Open Copy of EXCEL that it can retrieve information from!  Would you like "
    "Cellforge to Open a copy of EXCEL that it can get Information from?";
constexpr const char* kStartFailed = "Error Initializing the Excel Ole Automation!";
constexpr const char* kNoSelection = "You forgot to select the information you wanted to import!";
constexpr const char* kProgressText = "Importing EXCEL Data...";

// Reads "$" + letters + "$" + digits from `at`; nothing when the text does not go on so.
std::optional<std::pair<int, int>> readCell(std::string_view text, std::size_t& at)
{
    // Only upper-case letters count as column letters and both dollar signs are required, so "B2"
    // or "$b$2" give nothing.
    if (at >= text.size() || text[at] != '$')
        return std::nullopt;
    ++at;
    long long column = 0;
    const std::size_t lettersStart = at;
    while (at < text.size() && text[at] >= 'A' && text[at] <= 'Z') {
        // Letters count in base 26 with A as 1 and no zero digit: "AB" is 1 x 26 + 2 = 28.
        column = column * 26 + (text[at] - 'A' + 1);
        // The check runs after each letter, so the long long never grows past INT_MAX x 26 + 26
        // and the cast at the end cannot lose digits.
        if (column > INT_MAX)
            return std::nullopt;
        ++at;
    }
    if (at == lettersStart || at >= text.size() || text[at] != '$')
        return std::nullopt;
    ++at;
    long long row = 0;
    const std::size_t digitsStart = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        row = row * 10 + (text[at] - '0');
        if (row > INT_MAX)
            return std::nullopt;
        ++at;
    }
    // Row 0 does not exist on a sheet, so "$A$0" is rejected like a missing number.
    if (at == digitsStart || row == 0)
        return std::nullopt;
    return std::pair{static_cast<int>(column), static_cast<int>(row)};
}

std::optional<SheetRange> intersection(const SheetRange& a, const SheetRange& b)
{
    // On each axis the overlap takes the larger start and the smaller end: B1:B1048576 with A1:D20
    // gives B1:B20.
    const SheetRange common{std::max(a.firstColumn, b.firstColumn), std::max(a.firstRow, b.firstRow),
                            std::min(a.lastColumn, b.lastColumn), std::min(a.lastRow, b.lastRow)};
    if (common.lastColumn < common.firstColumn || common.lastRow < common.firstRow)
        return std::nullopt;
    return common;
}

} // namespace

std::optional<SheetRange> parseRangeAddress(std::string_view address)
{
    std::size_t at = 0;
    const auto first = readCell(address, at);
    if (!first)
        return std::nullopt;
    auto last = first;
    // A lone cell stands for a one-cell range; anything after it other than ":" and a second cell,
    // a trailing space for instance, makes the whole text invalid.
    if (at < address.size()) {
        if (address[at] != ':')
            return std::nullopt;
        ++at;
        last = readCell(address, at);
        if (!last || at != address.size())
            return std::nullopt;
    }
    // "$D$4:$B$2" is refused, not swapped.
    if (last->first < first->first || last->second < first->second)
        return std::nullopt;
    return SheetRange{first->first, first->second, last->first, last->second};
}

// "$B$2:$D$4" gives 3 columns and 3 rows.
std::optional<RangeSize> RangeAddressToSize(std::string_view address)
{
    const std::optional<SheetRange> range = parseRangeAddress(address);
    if (!range)
        return std::nullopt;
    return RangeSize{range->columnCount(), range->rowCount()};
}

SpreadsheetImport::SpreadsheetImport(platform::DialogService& dialogs, platform::SpreadsheetProgram& spreadsheet,
                                     TableEditor& table, ProgressView& progress)
    : m_dialogs(dialogs)
    , m_spreadsheet(spreadsheet)
    , m_table(table)
    , m_progress(progress)
{
}

bool SpreadsheetImport::ExcelData1Click(const std::function<bool()>& askToImport)
{
    if (m_running)
        return false;
    m_running = true;
    // The guard lowers the flag on every way out of this method.
    const platform::ScopeExit done([this] { m_running = false; });

    const auto connection = reachSpreadsheet();
    // The user is asked only once a spreadsheet program is reached, and the address is read after
    // that dialog closes.
    if (!connection || !askToImport())
        return false;
    const std::optional<std::string> address = connection->selectionAddress();
    const std::optional<SheetRange> selection = address ? parseRangeAddress(*address) : std::nullopt;
    const std::optional<SheetRange> cells = selection ? cellsToRead(*connection, *selection) : std::nullopt;
    if (!cells) {
        reportNoSelection();
        return false;
    }
    // A No to MakeNewTable's question ends the command with the grid unchanged; from here on the
    // result is true even if readCells stops early.
    if (!m_table.MakeNewTable())
        return false;
    readCells(*connection, *selection, *cells);
    return true;
}

std::unique_ptr<platform::SpreadsheetConnection> SpreadsheetImport::reachSpreadsheet()
{
    // A program that is already running is used without a question; starting one needs the user's
    // Yes.
    if (auto running = m_spreadsheet.attach())
        return running;
    if (m_dialogs.ask(platform::MessageKind::Information, "Information", kNoSpreadsheetQuestion)
        != platform::Answer::Yes)
        return nullptr;
    auto started = m_spreadsheet.start();
    if (!started)
        m_dialogs.warn("Warning", kStartFailed);
    return started;
}

// A selection of whole columns, rows or the sheet reaches the end of the sheet: only the part of
// it that holds data is read, not a million empty rows.
std::optional<SheetRange> SpreadsheetImport::cellsToRead(platform::SpreadsheetConnection& connection,
                                                         const SheetRange& selection)
{
    const std::optional<platform::SheetSize> size = connection.sheetSize();
    if (!size)
        return std::nullopt;
    // A selection that stops short of both the sheet's last row and last column is read as it is.
    // One that reaches either edge, such as a whole column whose lastRow equals the sheet's row
    // count, is cut to the used area.
    if (selection.lastRow < size->rows && selection.lastColumn < size->columns)
        return selection;
    const std::optional<std::string> used = connection.usedAreaAddress();
    const std::optional<SheetRange> usedArea = used ? parseRangeAddress(*used) : std::nullopt;
    if (!usedArea)
        return std::nullopt;
    // No overlap, for instance a selected column beyond the used area, gives nothing, and the
    // caller then warns that nothing was selected.
    return intersection(selection, *usedArea);
}

bool SpreadsheetImport::readCells(platform::SpreadsheetConnection& connection, const SheetRange& selection,
                                  const SheetRange& cells)
{
    const int columns = cells.columnCount();
    const int rows = cells.rowCount();
    TableGrid& grid = m_table.grid();
    // The grid gets one column and one row more than the data, for its fixed column 0 and row 0,
    // so grid cell (1,1) holds the first cell read.
    grid.setColCount(columns + 1);
    grid.setRowCount(rows + 1);
    m_progress.showProgress(kProgressText);
    // The total is a double and the count a long long, so rows times columns cannot overflow int
    // on a huge block.
    const double total = static_cast<double>(columns) * rows;
    // The offsets turn grid positions into positions within the selection. If the used area starts
    // at sheet row 3 of a selection from row 1, the offset is 2 and grid row 1 reads the
    // selection's third row.
    const int rowOffset = cells.firstRow - selection.firstRow;
    const int columnOffset = cells.firstColumn - selection.firstColumn;
    long long read = 0;
    int shown = -1;
    for (int column = 1; column <= columns; ++column) {
        for (int row = 1; row <= rows; ++row) {
            // The bar moves at most a thousand times, however many cells there are.
            const int position = progressPosition(static_cast<double>(++read) / total);
            if (position != shown) {
                m_progress.setProgressPosition(position);
                shown = position;
            }
            std::optional<std::string> text = connection.cellText(row + rowOffset, column + columnOffset);
            // A cell that cannot be read stops the import; the cells read so far stay in the
            // resized grid.
            if (!text) {
                m_progress.hideProgress();
                reportNoSelection();
                return false;
            }
            grid.setText(column, row, std::move(*text));
        }
    }
    m_progress.hideProgress();
    return true;
}

void SpreadsheetImport::reportNoSelection()
{
    m_dialogs.warn("Warning", kNoSelection);
}

} // namespace tablebuilder
