#pragma once
// The cells of the table: texts and per-cell formatting, with row 0 and column 0 fixed.

#include "tablebuilder/logic/CellText.h"
#include "tablebuilder/logic/FontInfo.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tablebuilder {

// A grid of ColCount x RowCount cells. Row 0 and column 0 are the fixed headings; the data cells
// are columns 1..ColCount-1 of rows 1..RowCount-1. A data cell has at most one TFontInfo, which it
// owns; fixed cells never get one. The grid knows nothing of questions or the table's attributes.
//
// It is built for large tables: a cell takes 16 bytes, a row holds no cells past its last text
// (the rest read as empty), and the few formatted cells keep their TFontInfo in a map of their
// own. Adding rows or columns at the end costs nothing per cell.
class TableGrid {
public:
    using Row = std::vector<CellText>;

    TableGrid(int colCount = 5, int rowCount = 5);
    TableGrid(const TableGrid&) = delete;
    TableGrid& operator=(const TableGrid&) = delete;

    int colCount() const { return m_colCount; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // Growing adds empty, unformatted cells; shrinking frees the cut-off cells with their objects.
    void setColCount(int count);
    void setRowCount(int count);

    bool isDataCell(int col, int row) const;
    bool isInside(int col, int row) const;

    // Valid until the cell is next changed.
    std::string_view text(int col, int row) const;
    void setText(int col, int row, std::string_view text);

    // The cell's object, or null when it has none.
    TFontInfo* fontInfo(int col, int row);
    const TFontInfo* fontInfo(int col, int row) const;
    // Gives the cell the object (a data cell without one only).
    TFontInfo& attachFontInfo(int col, int row, std::unique_ptr<TFontInfo> info);
    void freeFontInfo(int col, int row);
    int fontInfoCount() const { return static_cast<int>(m_formats.size()); }

    // Empties every cell, fixed ones included, and frees every object.
    void clearAll();

    // The move rule of the row and column edits: the target takes the source's text and its
    // formatting; the source keeps its text but loses its object.
    void moveCell(int fromCol, int fromRow, int toCol, int toRow);
    // Makes the cell empty and unformatted.
    void clearCell(int col, int row);

    // Replaces every cell at once with `rows`, row 0 first, and sets the size to `colCount` by
    // the number of rows; a row may hold fewer cells than `colCount`. Every object is freed and
    // no cell may carry the format mark.
    void assignCells(int colCount, std::vector<Row> rows);

    // The text of the fixed cell (0, 1) that marks row 1 as a header row.
    bool hasHeaderMarker() const;

private:
    static std::uint64_t keyOf(int col, int row)
    {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32) | static_cast<std::uint32_t>(col);
    }
    // The cell, when its row holds it; null for a cell past its row's last text.
    const CellText* storedCell(int col, int row) const;
    // The cell, its row grown to hold it.
    CellText& cellForWriting(int col, int row);
    void dropFormat(int col, int row, CellText& cell);

    int m_colCount = 0;
    std::vector<Row> m_rows;
    std::unordered_map<std::uint64_t, std::unique_ptr<TFontInfo>> m_formats;
};

constexpr const char* kHeaderMarker = "Header:";

} // namespace tablebuilder
