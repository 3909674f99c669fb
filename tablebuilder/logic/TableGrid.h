#pragma once
// The cells of the table: texts and per-cell formatting, with row 0 and column 0 fixed.

#include "tablebuilder/logic/FontInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace tablebuilder {

// A grid of ColCount x RowCount cells. Row 0 and column 0 are the fixed headings; the data cells
// are columns 1..ColCount-1 of rows 1..RowCount-1. A data cell has at most one TFontInfo, which it
// owns; fixed cells never get one. The grid knows nothing of questions or the table's attributes.
class TableGrid {
public:
    TableGrid(int colCount = 5, int rowCount = 5);

    int colCount() const { return m_colCount; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // Growing adds empty, unformatted cells; shrinking frees the cut-off cells with their objects.
    void setColCount(int count);
    void setRowCount(int count);

    bool isDataCell(int col, int row) const;
    bool isInside(int col, int row) const;

    const std::string& text(int col, int row) const;
    void setText(int col, int row, std::string text);

    // The cell's object, or null when it has none.
    TFontInfo* fontInfo(int col, int row);
    const TFontInfo* fontInfo(int col, int row) const;
    // Gives the cell the object (a data cell without one only).
    TFontInfo& attachFontInfo(int col, int row, std::unique_ptr<TFontInfo> info);
    void freeFontInfo(int col, int row);
    int fontInfoCount() const;

    // Empties every cell, fixed ones included, and frees every object.
    void clearAll();

    // The move rule of the row and column edits: the target takes the source's text and its
    // formatting; the source keeps its text but loses its object.
    void moveCell(int fromCol, int fromRow, int toCol, int toRow);
    // Makes the cell empty and unformatted.
    void clearCell(int col, int row);

    // The text of the fixed cell (0, 1) that marks row 1 as a header row.
    bool hasHeaderMarker() const;

private:
    struct Cell {
        std::string text;
        std::unique_ptr<TFontInfo> info;
    };

    Cell& cell(int col, int row);
    const Cell& cell(int col, int row) const;

    int m_colCount = 0;
    std::vector<std::vector<Cell>> m_rows;
};

constexpr const char* kHeaderMarker = "Header:";

} // namespace tablebuilder
