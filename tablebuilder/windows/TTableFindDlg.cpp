/*
 * Lists the tables found in a three-column flat list, one row per table giving its name, start and
 * end, and lets the user pick one. QtTableChooser makes a new dialog for each call, fills it, runs
 * it modally and returns the selected row's index, or nothing if the dialog was not accepted. OK
 * is enabled only while a row is selected, and a double-click accepts as well. The columns are
 * refitted each time the entries are replaced.
 */
#include "tablebuilder/windows/TTableFindDlg.h"

#include "platform/ui/QtText.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tablebuilder {

TTableFindDlg::TTableFindDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("TableFindDlg");
    setWindowTitle("Table Dialog");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Cellforge has Found the following tables in", this));
    auto* prompt = new QLabel("your HTML file, please choose one:", this);
    layout->addWidget(prompt);

    TableList = new QTreeWidget(this);
    TableList->setObjectName("TableList");
    // The list takes its accessible name from the prompt label's text.
    TableList->setAccessibleName(prompt->text());
    TableList->setRootIsDecorated(false);
    TableList->setUniformRowHeights(true);
    TableList->setHeaderLabels({"Table:", "Start Position in File:", "End Position in File:"});
    // Fitted with only the titles at first, so the dialog is already wide enough before any
    // entries arrive.
    fitColumns();
    layout->addWidget(TableList);

    auto* buttons = new QDialogButtonBox(this);
    OKBtn = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    OKBtn->setObjectName("OKBtn");
    CancelBtn = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    CancelBtn->setObjectName("CancelBtn");
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(TableList, &QTreeWidget::itemSelectionChanged, this, &TTableFindDlg::updateOkButton);
    connect(TableList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    // The list starts empty, so OK starts disabled.
    updateOkButton();
    resize(460, 300);
}

void TTableFindDlg::setEntries(const std::vector<TableEntry>& entries)
{
    // Replaces the old rows rather than adding to them.
    TableList->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(entries.size()));
    for (const auto& entry : entries) {
        items.append(new QTreeWidgetItem(QStringList{platform::toQString(entry.name), platform::toQString(entry.start),
                                                     platform::toQString(entry.end)}));
    }
    // Added in one call and in order, so row i is entries[i], which lets selectedEntry's index be
    // used directly on the caller's vector.
    TableList->addTopLevelItems(items);
    fitColumns();
    updateOkButton();
}

void TTableFindDlg::fitColumns()
{
    // Each column as wide as its title or its widest entry, and the list as wide as the three, so
    // that nothing is cut.
    int width = 2 * TableList->frameWidth() + TableList->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < TableList->columnCount(); ++column) {
        TableList->resizeColumnToContents(column);
        width += TableList->header()->sectionSize(column);
    }
    TableList->setMinimumWidth(width);
}

std::optional<std::size_t> TTableFindDlg::selectedEntry() const
{
    const auto selected = TableList->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // QTreeWidget selects one row at a time by default, and every row is top-level, so the first
    // selected item's top-level index is the entry's position.
    return static_cast<std::size_t>(TableList->indexOfTopLevelItem(selected.front()));
}

void TTableFindDlg::updateOkButton()
{
    OKBtn->setEnabled(selectedEntry().has_value());
}

std::optional<std::size_t> QtTableChooser::chooseTable(const std::vector<TableEntry>& entries)
{
    TTableFindDlg dialog(m_parent);
    dialog.setEntries(entries);
    // Cancel, Escape or closing the window gives nothing, even if a row is selected.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedEntry();
}

} // namespace tablebuilder
