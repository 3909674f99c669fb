#pragma once
// The table finder dialog: the tables found in the document, one to choose.

#include "tablebuilder/logic/TableFinder.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace tablebuilder {

class TTableFindDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTableFindDlg(QWidget* parent = nullptr);

    void setEntries(const std::vector<TableEntry>& entries);
    // The selected entry's position in the list, or nothing.
    std::optional<std::size_t> selectedEntry() const;

private:
    void updateOkButton();
    void fitColumns();

    QTreeWidget* TableList = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

// Chooses through a fresh TTableFindDlg, shown modally, for each search.
class QtTableChooser : public TableChooser {
public:
    explicit QtTableChooser(QWidget* parent = nullptr)
        : m_parent(parent)
    {
    }
    void setParent(QWidget* parent) { m_parent = parent; }
    std::optional<std::size_t> chooseTable(const std::vector<TableEntry>& entries) override;

private:
    QWidget* m_parent;
};

} // namespace tablebuilder
