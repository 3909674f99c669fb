#pragma once
// The table's data cells as a Qt item model for the grid view; fixed cells are its headers.

#include <QAbstractTableModel>

namespace tablebuilder {

class TableEditor;

// Row r and column c of this model are the grid's data cell (c + 1, r + 1). It reads the table
// live and holds no copy of the cells; after an edit of the table, sync() tells the views.
class TableGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TableGridModel(TableEditor& editor, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rows and columns added or taken at the end, then every cell redrawn. Row and column sizes
    // stay with their positions, as the grid's own do.
    void sync();

private:
    TableEditor& m_editor;
    int m_rows = 0;
    int m_cols = 0;
};

} // namespace tablebuilder
