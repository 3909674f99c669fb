/*
 * An in-memory spreadsheet program: cells live in a map keyed by (row, column) beside one
 * selection rectangle. Each Connection forwards to its program, which logs every call in m_calls
 * and answers nullopt once isConnectionLost holds. attach yields a connection only once running;
 * start sets running unless it is told to fail.
 */
#include "platform/spreadsheet/FakeSpreadsheet.h"

#include "platform/spreadsheet/CellAddress.h"

#include <algorithm>

namespace platform {

// Holds a reference, so the FakeSpreadsheet must outlive every connection it hands out.
class FakeSpreadsheet::Connection : public SpreadsheetConnection {
public:
    explicit Connection(FakeSpreadsheet& program)
        : m_program(program)
    {
    }

    std::optional<std::string> selectionAddress() override { return m_program.selectionAddress(); }
    std::optional<std::string> usedAreaAddress() override { return m_program.usedAreaAddress(); }
    std::optional<SheetSize> sheetSize() override
    {
        m_program.m_calls.push_back("sheetSize");
        if (m_program.isConnectionLost())
            return std::nullopt;
        return m_program.m_size;
    }
    std::optional<std::string> cellText(int row, int column) override { return m_program.cellText(row, column); }

private:
    FakeSpreadsheet& m_program;
};

void FakeSpreadsheet::setCell(int column, int row, std::string text)
{
    // Setting empty text removes the cell, so it no longer counts toward the used area.
    if (text.empty())
        m_cells.erase({row, column});
    else
        m_cells[{row, column}] = std::move(text);
}

void FakeSpreadsheet::select(int firstColumn, int firstRow, int lastColumn, int lastRow)
{
    m_firstColumn = firstColumn;
    m_firstRow = firstRow;
    m_lastColumn = lastColumn;
    m_lastRow = lastRow;
}

// Once reported, this value is returned in place of the computed address, and that includes
// nullopt.
void FakeSpreadsheet::reportSelectionAddress(std::optional<std::string> address)
{
    m_addressReported = true;
    m_reportedAddress = std::move(address);
}

std::unique_ptr<SpreadsheetConnection> FakeSpreadsheet::attach()
{
    m_calls.push_back("attach");
    if (!m_running)
        return nullptr;
    return std::make_unique<Connection>(*this);
}

std::unique_ptr<SpreadsheetConnection> FakeSpreadsheet::start()
{
    m_calls.push_back("start");
    if (!m_startSucceeds)
        return nullptr;
    m_running = true;
    return std::make_unique<Connection>(*this);
}

std::optional<std::string> FakeSpreadsheet::selectionAddress()
{
    m_calls.push_back("selectionAddress");
    if (isConnectionLost())
        return std::nullopt;
    if (m_addressReported)
        return m_reportedAddress;
    return absoluteRangeAddress(m_firstColumn, m_firstRow, m_lastColumn, m_lastRow);
}

std::optional<std::string> FakeSpreadsheet::usedAreaAddress()
{
    m_calls.push_back("usedAreaAddress");
    if (isConnectionLost())
        return std::nullopt;
    if (m_cells.empty())
        return std::string();
    // Rows come from map order, because the key's first element is the row; columns need a scan.
    // With cells at (2,3) and (5,1), the result is "$A$2:$C$5".
    int firstColumn = m_size.columns;
    int lastColumn = 1;
    for (const auto& [place, text] : m_cells) {
        firstColumn = std::min(firstColumn, place.second);
        lastColumn = std::max(lastColumn, place.second);
    }
    return absoluteRangeAddress(firstColumn, m_cells.begin()->first.first, lastColumn, m_cells.rbegin()->first.first);
}

std::optional<std::string> FakeSpreadsheet::cellText(int row, int column)
{
    m_calls.push_back("cellText " + std::to_string(row) + " " + std::to_string(column));
    if (isConnectionLost())
        return std::nullopt;
    // m_readingsLeft stops at zero, while m_cellReadings counts every read.
    if (m_readingsLeft > 0)
        --m_readingsLeft;
    ++m_cellReadings;
    // Row and column are 1-based within the selection: with the selection at C4, cellText(1, 1)
    // looks up row 4, column 3. A missing cell gives an empty string, not nullopt.
    const auto found = m_cells.find({m_firstRow + row - 1, m_firstColumn + column - 1});
    return found == m_cells.end() ? std::string() : found->second;
}

} // namespace platform
