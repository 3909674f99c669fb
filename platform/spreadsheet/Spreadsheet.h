#pragma once
// Stands in for the spreadsheet program's automation object: reaching a running instance or starting one, and reading
// the user's selection.

#include <memory>
#include <optional>
#include <string>

namespace platform {

// How far a sheet of the running program reaches: its last column and last row, counted from 1.
struct SheetSize {
    int columns = 0;
    int rows = 0;
    friend bool operator==(const SheetSize&, const SheetSize&) = default;
};

// One connection to a running spreadsheet program, kept for one command. Addresses come in the
// absolute A1 form, "$B$2:$D$4", or "$A$1" for a single cell. Every reading gives nothing once the
// connection is lost or the program has nothing of the kind to give.
class SpreadsheetConnection {
public:
    virtual ~SpreadsheetConnection() = default;

    // The selection in the active sheet; nothing when it is not one range of cells.
    virtual std::optional<std::string> selectionAddress() = 0;
    // The part of the selection's sheet that holds data; an empty text for an empty sheet.
    virtual std::optional<std::string> usedAreaAddress() = 0;
    virtual std::optional<SheetSize> sheetSize() = 0;
    // The text the program shows in a cell of the selection that selectionAddress() gave last,
    // `row` and `column` counted from 1 inside it. An empty cell gives an empty text.
    virtual std::optional<std::string> cellText(int row, int column) = 0;
};

// The spreadsheet program on this machine.
class SpreadsheetProgram {
public:
    virtual ~SpreadsheetProgram() = default;

    // A connection to an instance that is already running, or null when none is.
    virtual std::unique_ptr<SpreadsheetConnection> attach() = 0;
    // Starts an instance, visible and with a new sheet ready for the user, and connects to it;
    // null when it cannot be started or prepared in time.
    virtual std::unique_ptr<SpreadsheetConnection> start() = 0;
};

} // namespace platform
