/*
 * Presents the TableEditor's grid to Qt views, shifting every index by one so that grid row 0 and
 * column 0, the fixed cells, become header sections. Text, per-cell fonts and colours are read
 * from the grid on each call, and edits write text straight back. The row and column counts are
 * cached in m_rows and m_cols. sync() compares them with the grid after an edit and sends the
 * insert or remove notifications views need, then refreshes every cell and header.
 */
#include "tablebuilder/windows/TableGridModel.h"

#include "tablebuilder/logic/TableEditor.h"
#include "tablebuilder/windows/QtCellColors.h"

#include "platform/ui/QtText.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace tablebuilder {

TableGridModel::TableGridModel(TableEditor& editor, QObject* parent)
    : QAbstractTableModel(parent)
    , m_editor(editor)
    , m_rows(editor.grid().rowCount() - 1)
    , m_cols(editor.grid().colCount() - 1)
{
}

int TableGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int TableGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const
{
    const TableGrid& grid = m_editor.grid();
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    // isValid comes first, so an invalid index, whose row -1 maps to grid row 0, is never looked
    // up.
    if (!index.isValid() || !grid.isDataCell(col, row))
        return {};
    const TFontInfo* info = grid.fontInfo(col, row);
    // Cells without their own font info use the editor's grid font.
    const TFont& font = info ? info->Font : m_editor.gridFont();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Grid text is decoded as UTF-8 for both display and editing.
        return platform::toQString(grid.text(col, row), platform::TextEncoding::Utf8);
    case Qt::FontRole:
        return QFont(platform::toQString(font.Name), font.Size);
    case Qt::ForegroundRole:
        return qColorOf(font.Color, QGuiApplication::palette());
    default:
        return {};
    }
}

bool TableGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    // Only edits are stored; any other role, or a cell that is not a data cell, leaves the grid
    // untouched and reports failure.
    if (role != Qt::EditRole || !m_editor.grid().isDataCell(col, row))
        return false;
    m_editor.grid().setText(col, row, platform::fromQString(value.toString()));
    // Only the one edited cell is announced as changed.
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell is offered as editable, but setData still refuses cells the grid does not
    // treat as data cells.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const TableGrid& grid = m_editor.grid();
    // Horizontal section 2 reads grid cell (3, 0) and vertical section 2 reads grid cell (0, 3).
    const int col = orientation == Qt::Horizontal ? section + 1 : 0;
    const int row = orientation == Qt::Horizontal ? 0 : section + 1;
    if (!grid.isInside(col, row))
        return {};
    if (role == Qt::DisplayRole)
        return platform::toQString(grid.text(col, row), platform::TextEncoding::Utf8);
    if (role == Qt::FontRole) {
        // Headers always use the grid font, never a per-cell font.
        const TFont& font = m_editor.gridFont();
        return QFont(platform::toQString(font.Name), font.Size);
    }
    return {};
}

void TableGridModel::sync()
{
    const int rows = m_editor.grid().rowCount() - 1;
    const int cols = m_editor.grid().colCount() - 1;
    // If the grid grew from 4 to 6 rows, m_rows is 3 and rows is 5, so model rows 3 and 4 are
    // announced as inserted.
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        // The cached count must change between begin and end, so views asking after endInsertRows
        // see the new count.
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        // If it shrank from 6 to 4 rows, model rows 3 and 4 are removed, always from the end.
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
    if (cols > m_cols) {
        beginInsertColumns({}, m_cols, cols - 1);
        m_cols = cols;
        endInsertColumns();
    } else if (cols < m_cols) {
        beginRemoveColumns({}, cols, m_cols - 1);
        m_cols = cols;
        endRemoveColumns();
    }
    // Skipped when empty, because index(-1, ...) would give an invalid range.
    if (m_rows > 0 && m_cols > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1));
    if (m_rows > 0)
        emit headerDataChanged(Qt::Vertical, 0, m_rows - 1);
    if (m_cols > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
}

} // namespace tablebuilder
