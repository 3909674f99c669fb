/*
 * Parses a tab-separated export row by row and keeps only the cells that fall inside the block's
 * columns and rows. Cells outside the block are still walked past but are never copied. cell()
 * then serves the kept rows, and any position the export did not reach gets one shared empty
 * string.
 */
#include "platform/spreadsheet/SheetText.h"

namespace platform {

namespace {

// Shared empty text that cell() returns by reference for positions outside the kept rows, so the
// reference stays valid after the call.
const std::string kEmpty;

// Reads one cell from `at`; leaves `at` on the tab or line end after it (or the end of the text).
std::string readCell(std::string_view text, std::size_t& at, bool keep)
{
    std::string cell;
    // Quoted cell: a doubled quote adds one quote and the cell goes on, while a single quote ends
    // the quoted part. Whatever follows it, up to the separator, is appended as it stands; for
    // example "a""b"c gives a"bc.
    if (at < text.size() && text[at] == '"') {
        ++at;
        while (at < text.size()) {
            const char c = text[at++];
            if (c == '"') {
                if (at < text.size() && text[at] == '"') {
                    ++at;
                } else {
                    break;
                }
            }
            if (keep)
                cell.push_back(c);
        }
    }
    const std::size_t start = at;
    // A lone CR stays inside the cell; only a tab, an LF or a CR LF pair ends it.
    while (at < text.size() && text[at] != '\t' && text[at] != '\n'
           && !(text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n'))
        ++at;
    if (keep)
        cell.append(text.substr(start, at - start));
    return cell;
}

} // namespace

SheetText::SheetText(std::string_view exported, int firstColumn, int firstRow, int lastColumn, int lastRow)
    : m_firstColumn(firstColumn)
    , m_firstRow(firstRow)
    , m_lastColumn(lastColumn)
    , m_lastRow(lastRow)
{
    parse(exported);
}

void SheetText::parse(std::string_view exported)
{
    std::size_t at = 0;
    int row = 1;
    // Stops once the block's last row is read, so the rest of a large export is never scanned.
    while (at < exported.size() && row <= m_lastRow) {
        const bool rowWanted = row >= m_firstRow;
        std::vector<std::string> cells;
        int column = 1;
        for (;;) {
            // Cells left of, right of or above the block are read with keep off, so they cost no
            // copy.
            const bool wanted = rowWanted && column >= m_firstColumn && column <= m_lastColumn;
            std::string cell = readCell(exported, at, wanted);
            if (wanted)
                cells.push_back(std::move(cell));
            if (at >= exported.size())
                break;
            if (exported[at] == '\t') {
                ++at;
                ++column;
                continue;
            }
            // The inner loop only stops on a CR when an LF follows, so two characters are skipped
            // there and one for a plain LF.
            at += exported[at] == '\r' ? 2 : 1;
            break;
        }
        if (rowWanted)
            m_rows.push_back(std::move(cells));
        ++row;
    }
}

const std::string& SheetText::cell(int row, int column) const
{
    // Rows are counted inside the block, so the sheet's m_firstRow is row 1 here.
    if (row < 1 || column < 1 || static_cast<std::size_t>(row) > m_rows.size())
        return kEmpty;
    const auto& cells = m_rows[row - 1];
    return static_cast<std::size_t>(column) > cells.size() ? kEmpty : cells[column - 1];
}

} // namespace platform
