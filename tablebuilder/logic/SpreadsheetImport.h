#pragma once
// File > Import > Microsoft EXCEL Data: the cells the user selected in the spreadsheet program, copied into the grid.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {
class DialogService;
class SpreadsheetConnection;
class SpreadsheetProgram;
} // namespace platform

namespace tablebuilder {

class ProgressView;
class TableEditor;

// A block of the spreadsheet, columns and rows counted from 1.
struct SheetRange {
    int firstColumn = 1;
    int firstRow = 1;
    int lastColumn = 1;
    int lastRow = 1;

    int columnCount() const { return lastColumn - firstColumn + 1; }
    int rowCount() const { return lastRow - firstRow + 1; }
    friend bool operator==(const SheetRange&, const SheetRange&) = default;
};

// "$B$2:$D$4" is B2 to D4 and "$A$1" the one cell A1, with any number of column letters (AA is
// 27, XFD 16384). Nothing for a text of another form or a range whose end comes before its start.
std::optional<SheetRange> parseRangeAddress(std::string_view address);

struct RangeSize {
    int columns = 0;
    int rows = 0;
    friend bool operator==(const RangeSize&, const RangeSize&) = default;
};

// The column and row count of a selection's address; nothing when it is no address.
std::optional<RangeSize> RangeAddressToSize(std::string_view address);

// Runs the command: reaches the spreadsheet program (starting it when the user agrees), lets the
// user select, then reads the selection column by column into a new table while the progress
// window shows how far it got. It asks its questions through the dialog service; the spreadsheet
// dialog itself belongs to the window, which passes a function that shows it.
class SpreadsheetImport {
public:
    SpreadsheetImport(platform::DialogService& dialogs, platform::SpreadsheetProgram& spreadsheet, TableEditor& table,
                      ProgressView& progress);

    // `askToImport` shows the spreadsheet dialog and tells whether the user chose Yes. True when
    // the grid was changed, also when the import stopped part of the way.
    bool ExcelData1Click(const std::function<bool()>& askToImport);

private:
    std::unique_ptr<platform::SpreadsheetConnection> reachSpreadsheet();
    std::optional<SheetRange> cellsToRead(platform::SpreadsheetConnection& connection, const SheetRange& selection);
    bool readCells(platform::SpreadsheetConnection& connection, const SheetRange& selection, const SheetRange& cells);
    void reportNoSelection();

    platform::DialogService& m_dialogs;
    platform::SpreadsheetProgram& m_spreadsheet;
    TableEditor& m_table;
    ProgressView& m_progress;
    // The command waits in the event loop while a spreadsheet program starts; a second one
    // meanwhile does nothing.
    bool m_running = false;
};

} // namespace tablebuilder
