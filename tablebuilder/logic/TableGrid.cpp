/*
 * Implements TableGrid's sparse storage. A row vector holds cells only up to the last one written.
 * Reads go through storedCell, which gives null past that point (read as empty text). Writes go
 * through cellForWriting, which grows the row. Formatting lives in m_formats under keyOf(col,
 * row), and a cell's formatted flag says whether its key is present. The paths that cut, clear or
 * move cells erase or move the map entry together with the flag, so the two stay in step.
 */
#include "tablebuilder/logic/TableGrid.h"

#include <cassert>

namespace tablebuilder {

// m_colCount starts at 0, so setColCount takes its growing branch and only records the count.
// setRowCount then gives empty rows that hold no cells.
TableGrid::TableGrid(int colCount, int rowCount)
{
    setColCount(colCount);
    setRowCount(rowCount);
}

void TableGrid::setColCount(int count)
{
    assert(count >= 1 && "a grid keeps its fixed column");
    // No row holds a cell past the last column, so growing touches no row.
    if (count >= m_colCount) {
        m_colCount = count;
        return;
    }
    // Cells at index kept and above are freed of their formats before the resize, so no map entry
    // outlives its cell. For example, count 3 on a row of 5 stored cells drops the formats of
    // columns 3 and 4.
    const auto kept = static_cast<std::size_t>(count);
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        Row& row = m_rows[r];
        if (row.size() <= kept)
            continue;
        for (std::size_t c = kept; c < row.size(); ++c)
            dropFormat(static_cast<int>(c), static_cast<int>(r), row[c]);
        row.resize(kept);
    }
    m_colCount = count;
}

void TableGrid::setRowCount(int count)
{
    assert(count >= 1 && "a grid keeps its fixed row");
    // Only rows at index count and above lose their format entries. When count is at least the row
    // count, the loop runs no times and the resize only adds empty rows.
    for (std::size_t r = static_cast<std::size_t>(count); r < m_rows.size(); ++r) {
        for (std::size_t c = 0; c < m_rows[r].size(); ++c)
            dropFormat(static_cast<int>(c), static_cast<int>(r), m_rows[r][c]);
    }
    m_rows.resize(static_cast<std::size_t>(count));
}

bool TableGrid::isInside(int col, int row) const
{
    // The row bound comes from m_rows.size(), so it follows setRowCount, while the column bound is
    // m_colCount, not any row's length.
    return col >= 0 && row >= 0 && col < m_colCount && row < rowCount();
}

bool TableGrid::isDataCell(int col, int row) const
{
    return col >= 1 && row >= 1 && isInside(col, row);
}

const CellText* TableGrid::storedCell(int col, int row) const
{
    assert(isInside(col, row) && "cell out of range");
    const Row& cells = m_rows[static_cast<std::size_t>(row)];
    const auto index = static_cast<std::size_t>(col);
    // A column inside the grid but past the row's stored cells is not an error. It gives null,
    // which callers read as empty and unformatted.
    return index < cells.size() ? &cells[index] : nullptr;
}

CellText& TableGrid::cellForWriting(int col, int row)
{
    assert(isInside(col, row) && "cell out of range");
    Row& cells = m_rows[static_cast<std::size_t>(row)];
    const auto index = static_cast<std::size_t>(col);
    // Resizing fills the gap with default cells. Writing column 4 into a row of 2 stored cells
    // adds indices 2, 3 and 4.
    if (index >= cells.size())
        cells.resize(index + 1);
    return cells[index];
}

void TableGrid::dropFormat(int col, int row, CellText& cell)
{
    if (!cell.isFormatted())
        return;
    m_formats.erase(keyOf(col, row));
    cell.setFormatted(false);
}

std::string_view TableGrid::text(int col, int row) const
{
    const CellText* cell = storedCell(col, row);
    return cell ? cell->view() : std::string_view();
}

void TableGrid::setText(int col, int row, std::string_view text)
{
    // Writing empty text into a cell that is not stored would only lengthen the row, so it is
    // skipped.
    if (text.empty() && !storedCell(col, row))
        return;
    cellForWriting(col, row).assign(text);
}

TFontInfo* TableGrid::fontInfo(int col, int row)
{
    const CellText* cell = storedCell(col, row);
    if (!cell || !cell->isFormatted())
        return nullptr;
    // at() is used because the formatted flag says the key exists; at() throws std::out_of_range
    // when it is absent.
    return m_formats.at(keyOf(col, row)).get();
}

const TFontInfo* TableGrid::fontInfo(int col, int row) const
{
    // The const overload reuses the non-const one, which only reads.
    return const_cast<TableGrid*>(this)->fontInfo(col, row);
}

TFontInfo& TableGrid::attachFontInfo(int col, int row, std::unique_ptr<TFontInfo> info)
{
    assert(isDataCell(col, row) && "fixed cells carry no formatting");
    CellText& cell = cellForWriting(col, row);
    assert(!cell.isFormatted() && "a cell has at most one TFontInfo");
    cell.setFormatted(true);
    // operator[] creates the map slot. The assert above ensures no object was there to be
    // replaced.
    auto& slot = m_formats[keyOf(col, row)];
    slot = std::move(info);
    return *slot;
}

void TableGrid::freeFontInfo(int col, int row)
{
    // A cell that is not stored cannot be formatted. Checking first keeps the row from being grown
    // just to find nothing.
    if (storedCell(col, row))
        dropFormat(col, row, cellForWriting(col, row));
}

void TableGrid::clearAll()
{
    // Swapping each row with an empty vector releases its storage while keeping the row count
    // unchanged.
    for (Row& row : m_rows)
        Row().swap(row);
    m_formats.clear();
}

void TableGrid::moveCell(int fromCol, int fromRow, int toCol, int toRow)
{
    const CellText* source = storedCell(fromCol, fromRow);
    // A source past its row's stored cells is empty and unformatted, so the move just clears the
    // target.
    if (!source) {
        clearCell(toCol, toRow);
        return;
    }
    const bool formatted = source->isFormatted();
    // Nothing to copy and the target already reads empty: returning keeps the target's row short.
    if (source->empty() && !formatted && !storedCell(toCol, toRow))
        return;
    // Growing the target's row may move the source when both share a row; copy first.
    const std::string text(source->view());
    CellText& target = cellForWriting(toCol, toRow);
    target.assign(text);
    if (formatted) {
        auto& info = m_formats.at(keyOf(fromCol, fromRow));
        // The target already owns an object, so the source's values are copied into it and the
        // source entry is erased. The target keeps its own object.
        if (target.isFormatted()) {
            *m_formats.at(keyOf(toCol, toRow)) = *info;
            m_formats.erase(keyOf(fromCol, fromRow));
        } else {
            // The pointer is taken out before the erase, because erase destroys the stored
            // unique_ptr that info refers to.
            auto moved = std::move(info);
            m_formats.erase(keyOf(fromCol, fromRow));
            m_formats[keyOf(toCol, toRow)] = std::move(moved);
            target.setFormatted(true);
        }
        // The source is looked up again, as growing the target's row may have moved it. It keeps
        // its text and only loses the flag.
        cellForWriting(fromCol, fromRow).setFormatted(false);
    } else {
        // An unformatted source leaves the target without any object it had.
        dropFormat(toCol, toRow, target);
    }
}

void TableGrid::clearCell(int col, int row)
{
    if (!storedCell(col, row))
        return;
    CellText& cell = cellForWriting(col, row);
    dropFormat(col, row, cell);
    // The cell stays stored with empty text, so its row keeps its length.
    cell.assign({});
}

void TableGrid::assignCells(int colCount, std::vector<Row> rows)
{
    assert(colCount >= 1 && !rows.empty() && "a grid keeps its fixed row and column");
    // Every format entry goes before the new rows come in, so no key can point at a cell of the
    // old grid.
    m_formats.clear();
    m_rows = std::move(rows);
    m_colCount = colCount;
    for (Row& row : m_rows) {
        assert(row.size() <= static_cast<std::size_t>(colCount) && "a row past the last column");
        // A row longer than colCount is trimmed when asserts are off.
        if (row.size() > static_cast<std::size_t>(colCount))
            row.resize(static_cast<std::size_t>(colCount));
    }
}

bool TableGrid::hasHeaderMarker() const
{
    // Row 1 must exist; the fixed cell (0, 1) is compared with the exact text of kHeaderMarker.
    return rowCount() > 1 && text(0, 1) == kHeaderMarker;
}

} // namespace tablebuilder
