#pragma once
// A spreadsheet program played in memory, for the tests of the code that drives one.

#include "platform/spreadsheet/Spreadsheet.h"

#include <map>
#include <utility>
#include <vector>

namespace platform {

// One sheet with a selection. Cells are set by their place in the sheet; readings through a
// connection count inside the selection, as the real program does. It records every call, so a
// test can check what was asked and in which order.
class FakeSpreadsheet : public SpreadsheetProgram {
public:
    // Whether an instance is running for attach() to find (none at first).
    void setRunning(bool running) { m_running = running; }
    bool isRunning() const { return m_running; }
    // Whether start() succeeds; it then leaves an instance running.
    void setStartSucceeds(bool succeeds) { m_startSucceeds = succeeds; }

    // Columns and rows count from 1.
    void setCell(int column, int row, std::string text);
    void select(int firstColumn, int firstRow, int lastColumn, int lastRow);
    // What selectionAddress() reports instead of the selection's own address; nothing plays a
    // selection that is not one range of cells.
    void reportSelectionAddress(std::optional<std::string> address);
    void setSheetSize(SheetSize size) { m_size = size; }
    // The connection is lost after this many cell readings: every later reading gives nothing.
    void loseConnectionAfter(int cellReadings) { m_readingsLeft = cellReadings; }

    // "attach", "start", "selectionAddress", "usedAreaAddress", "sheetSize" and "cellText r c".
    const std::vector<std::string>& calls() const { return m_calls; }
    int cellReadings() const { return m_cellReadings; }

    std::unique_ptr<SpreadsheetConnection> attach() override;
    std::unique_ptr<SpreadsheetConnection> start() override;

private:
    class Connection;
    friend class Connection;

    bool isConnectionLost() const { return m_readingsLeft == 0; }
    std::optional<std::string> selectionAddress();
    std::optional<std::string> usedAreaAddress();
    std::optional<std::string> cellText(int row, int column);

    bool m_running = false;
    bool m_startSucceeds = true;
    std::map<std::pair<int, int>, std::string> m_cells; // (row, column) -> text
    int m_firstColumn = 1;
    int m_firstRow = 1;
    int m_lastColumn = 1;
    int m_lastRow = 1;
    bool m_addressReported = false;
    std::optional<std::string> m_reportedAddress;
    SheetSize m_size{16384, 1048576};
    int m_readingsLeft = -1;
    int m_cellReadings = 0;
    std::vector<std::string> m_calls;
};

} // namespace platform
