/*
 * Lets the user delete pages from the page list one at a time. setPages fills the list box and
 * m_pages, which stays aligned with it row for row. A selection change shows the chosen page in
 * lblURL. Delete asks deleteFromPageList to rewrite the file without that row, and only then drops
 * the row from both. The window is a ModalForm: it runs with exec and ends with done(Accepted).
 */
#include "linkverifier/windows/TfrmDelete.h"

#include "linkverifier/logic/pagelist/PageListCommands.h"
#include "linkverifier/windows/FormHelpers.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/QtText.h"
#include "platform/ui/QtValueLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace linkverifier {

TfrmDelete::TfrmDelete(SitepatrolState& state, platform::DialogService& dialogs, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmDelete"));
    setWindowTitle(QStringLiteral("Delete From Page List"));
    resize(460, 320);
    auto* layout = new QVBoxLayout(this);
    lstList = new QListWidget(this);
    nameControl(lstList, "lstList", QStringLiteral("Pages"));
    lstList->setUniformItemSizes(true);
    layout->addWidget(lstList, 1);
    lblURL = plainLabel(this, "lblURL");
    platform::makeValueLabel(*lblURL, QStringLiteral("Page"));
    layout->addWidget(lblURL);
    auto* buttons = new QHBoxLayout;
    btnDelete = new QPushButton(QStringLiteral("&Delete"), this);
    nameControl(btnDelete, "btnDelete", QStringLiteral("Delete"));
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    nameControl(btnClose, "btnClose", QStringLiteral("Close"));
    // Delete is not auto-default, so pressing Enter while it has focus does not delete the current
    // page.
    btnDelete->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    // The selection signal is used rather than a click signal, so moving with the keyboard updates
    // lblURL too.
    connect(lstList, &QListWidget::itemSelectionChanged, this, &TfrmDelete::lstListClick);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmDelete::btnDeleteClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmDelete::btnCloseClick);
}

void TfrmDelete::setPages(const StringList& pages)
{
    lstList->addItems(toQStringList(pages));
    // Pages are appended, not replaced: a second call keeps both batches, in lstList and m_pages
    // alike, so the rows stay aligned.
    m_pages.insert(m_pages.end(), pages.begin(), pages.end());
}

void TfrmDelete::setNote(const QString& note)
{
    lblURL->setText(note);
}

void TfrmDelete::lstListClick()
{
    // Only a current item that is also selected is shown. After a delete clears the selection, the
    // label keeps "Page Deleted".
    if (const QListWidgetItem* item = lstList->currentItem(); item && item->isSelected())
        lblURL->setText(item->text());
}

void TfrmDelete::btnDeleteClick()
{
    const int row = lstList->currentRow();
    // A delete needs a current row that is selected. An empty list, no current row, or an
    // unselected current row does nothing.
    if (lstList->count() == 0 || row < 0 || !lstList->item(row)->isSelected())
        return;
    // The file is written first, so a list that cannot be written keeps the page on screen too.
    if (!deleteFromPageList(m_state, m_dialogs, m_pages[static_cast<std::size_t>(row)], pages(row)))
        return;
    // The row leaves m_pages and lstList at the same index, keeping them aligned. takeItem hands
    // over the item, so it is deleted here.
    m_pages.erase(m_pages.begin() + row);
    delete lstList->takeItem(row);
    lstList->clearSelection();
    lblURL->setText(QStringLiteral("Page Deleted"));
}

void TfrmDelete::btnCloseClick()
{
    close();
}

std::string TfrmDelete::caption() const
{
    return platform::fromQString(windowTitle());
}

void TfrmDelete::showModal()
{
    exec();
}

void TfrmDelete::close()
{
    // Whichever way the window is closed, exec returns Accepted.
    done(QDialog::Accepted);
}

bool TfrmDelete::RewritePageList()
{
    // Passing -1 removes no row, so every page is written.
    return rewritePageList(m_state, m_dialogs, pages(-1));
}

StringList TfrmDelete::pages(int without) const
{
    // This works on a copy. An index out of range, such as -1, returns every page. For pages a, b,
    // c with `without` 1, the result is a, c.
    StringList kept = m_pages;
    if (without >= 0 && static_cast<std::size_t>(without) < kept.size())
        kept.erase(kept.begin() + without);
    return kept;
}

} // namespace linkverifier
