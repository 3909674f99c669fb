#pragma once
// One block of cells cut out of a sheet exported as text, so a large selection is read in one piece.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The export's form: cells separated by tabs, rows ended by LF or CR LF, a cell that starts with a
// double quote runs to the matching quote (inner quotes doubled, tabs and line breaks kept). The
// export's first row and column are the sheet's first. It keeps only the block's cells, so a whole
// sheet can be cut without holding more than the block.
class SheetText {
public:
    // Rows and columns count from 1 in the sheet.
    SheetText(std::string_view exported, int firstColumn, int firstRow, int lastColumn, int lastRow);

    // A cell of the block, counted from 1 inside it; cells the export does not reach are empty.
    const std::string& cell(int row, int column) const;

private:
    void parse(std::string_view exported);

    int m_firstColumn;
    int m_firstRow;
    int m_lastColumn;
    int m_lastRow;
    std::vector<std::vector<std::string>> m_rows;
};

} // namespace platform
