#pragma once
// Table cells read from and written as comma-delimited text.

#include "tablebuilder/logic/TableGrid.h"

#include <functional>
#include <string_view>
#include <vector>

namespace tablebuilder {

class ByteSource;

// What a comma-delimited text fills the grid with: rows with row 0 first, and the grid's size.
struct CommaDelimitedCells {
    int colCount = 2;
    std::vector<TableGrid::Row> rows;
    // A read of the source failed; the rows hold what came before.
    bool readFailed = false;

    int rowCount() const { return static_cast<int>(rows.size()); }
};

// One line per row, fields between commas. CR LF and LF end a line; a lone CR is a character.
// Empty lines are skipped, blanks and quote marks in a field are kept, and the grid gets one
// more column than the widest line, a trailing comma counting for none, and one more row than
// the lines that are not empty (at least 2 x 2).
//
// A field that starts with a quote mark is quoted, as spreadsheets write fields holding commas,
// quotes or line breaks: up to the next lone quote, "" stands for one quote and commas and line
// breaks belong to the field; what follows the closing quote up to the next comma is kept as it
// stands. An opening quote that nothing closes before the end of the text is an ordinary
// character. Every byte else is kept as it is, NUL and bytes of any encoding included.
CommaDelimitedCells readCommaDelimited(ByteSource& source);

// The grid's data cells, one line per row ended by CR LF, fields separated by commas, handed to
// `emit` in pieces; false as soon as `emit` is. A field holding a comma, a quote mark, a CR or an
// LF is written in quotes with its quotes doubled and its line breaks kept, so it reads back as
// it was. So that the size reads back too, an empty last field is written as "" where it would
// otherwise be lost: in every row when the last column is empty throughout, and in a one-column
// table of more than one row (whose empty rows would read as empty lines). Every other field is
// written as it stands.
bool writeCommaDelimited(const TableGrid& grid, const std::function<bool(std::string_view)>& emit);

} // namespace tablebuilder
