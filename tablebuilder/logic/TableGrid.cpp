#include "tablebuilder/logic/TableGrid.h"

#include <cassert>

namespace tablebuilder {

TableGrid::TableGrid(int colCount, int rowCount)
{
    setColCount(colCount);
    setRowCount(rowCount);
}

void TableGrid::setColCount(int count)
{
    assert(count >= 1 && "a grid keeps its fixed column");
    m_colCount = count;
    for (auto& row : m_rows)
        row.resize(static_cast<std::size_t>(count));
}

void TableGrid::setRowCount(int count)
{
    assert(count >= 1 && "a grid keeps its fixed row");
    const auto oldCount = m_rows.size();
    m_rows.resize(static_cast<std::size_t>(count));
    for (auto i = oldCount; i < m_rows.size(); ++i)
        m_rows[i].resize(static_cast<std::size_t>(m_colCount));
}

bool TableGrid::isInside(int col, int row) const
{
    return col >= 0 && row >= 0 && col < m_colCount && row < rowCount();
}

bool TableGrid::isDataCell(int col, int row) const
{
    return col >= 1 && row >= 1 && isInside(col, row);
}

TableGrid::Cell& TableGrid::cell(int col, int row)
{
    assert(isInside(col, row) && "cell out of range");
    return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

const TableGrid::Cell& TableGrid::cell(int col, int row) const
{
    assert(isInside(col, row) && "cell out of range");
    return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

const std::string& TableGrid::text(int col, int row) const
{
    return cell(col, row).text;
}

void TableGrid::setText(int col, int row, std::string text)
{
    cell(col, row).text = std::move(text);
}

TFontInfo* TableGrid::fontInfo(int col, int row)
{
    return cell(col, row).info.get();
}

const TFontInfo* TableGrid::fontInfo(int col, int row) const
{
    return cell(col, row).info.get();
}

TFontInfo& TableGrid::attachFontInfo(int col, int row, std::unique_ptr<TFontInfo> info)
{
    assert(isDataCell(col, row) && "fixed cells carry no formatting");
    assert(!cell(col, row).info && "a cell has at most one TFontInfo");
    auto& slot = cell(col, row).info;
    slot = std::move(info);
    return *slot;
}

void TableGrid::freeFontInfo(int col, int row)
{
    cell(col, row).info.reset();
}

int TableGrid::fontInfoCount() const
{
    int count = 0;
    for (const auto& row : m_rows) {
        for (const auto& c : row)
            count += c.info ? 1 : 0;
    }
    return count;
}

void TableGrid::clearAll()
{
    for (auto& row : m_rows) {
        for (auto& c : row) {
            c.info.reset();
            c.text.clear();
        }
    }
}

void TableGrid::moveCell(int fromCol, int fromRow, int toCol, int toRow)
{
    Cell& source = cell(fromCol, fromRow);
    Cell& target = cell(toCol, toRow);
    target.text = source.text;
    if (source.info) {
        if (!target.info)
            target.info = std::make_unique<TFontInfo>();
        *target.info = *source.info;
        source.info.reset();
    } else {
        target.info.reset();
    }
}

void TableGrid::clearCell(int col, int row)
{
    Cell& c = cell(col, row);
    c.info.reset();
    c.text.clear();
}

bool TableGrid::hasHeaderMarker() const
{
    return rowCount() > 1 && text(0, 1) == kHeaderMarker;
}

} // namespace tablebuilder
