#include "linkverifier/windows/TfrmOpenList.h"

#include "linkverifier/windows/FormHelpers.h"
#include "platform/ui/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

namespace linkverifier {

namespace {

// Half of the list window's designed left position.
constexpr int kLeftOffset = 16 / 2;

// The last list window made, while it is open.
QPointer<TfrmOpenList> g_last;

} // namespace

TfrmOpenList::TfrmOpenList(const QWidget* mainWindow)
    : QDialog(nullptr)
{
    setObjectName(QStringLiteral("frmOpenList"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    resize(420, 300);
    auto* layout = new QVBoxLayout(this);
    lstList = new QListWidget(this);
    nameControl(lstList, "lstList", QStringLiteral("List"));
    lstList->setUniformItemSizes(true);
    lstList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(lstList, 1);
    edList = new QLineEdit(this);
    nameControl(edList, "edList", QStringLiteral("Entry"));
    edList->setReadOnly(true);
    layout->addWidget(edList);
    connect(lstList, &QListWidget::itemSelectionChanged, this, &TfrmOpenList::lstListClick);
    FormCreate(mainWindow);
    g_last = this;
}

void TfrmOpenList::FormCreate(const QWidget* mainWindow)
{
    // The list's width as the window lays it out at its designed size.
    layout()->activate();
    setScrollExtent(*lstList, 4 * lstList->width());
    if (!mainWindow)
        return;
    // Placed without regard to the screen's edges, as the user's earlier list windows were.
    move(mainWindow->x() - kLeftOffset, mainWindow->y() - height() / 2);
}

void TfrmOpenList::lstListClick()
{
    const QListWidgetItem* item = lstList->currentItem();
    edList->setText(item && item->isSelected() ? item->text() : QString());
}

void TfrmOpenList::FormClose()
{
    // The window is freed once it has closed (WA_DeleteOnClose).
}

void TfrmOpenList::setEntries(const std::vector<std::string>& entries)
{
    lstList->setUpdatesEnabled(false);
    lstList->addItems(toQStringList(entries));
    lstList->setUpdatesEnabled(true);
}

TfrmOpenList* TfrmOpenList::last()
{
    return g_last.data();
}

void TfrmOpenList::closeAll()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* list = qobject_cast<TfrmOpenList*>(window))
            list->close();
    }
}

void TfrmOpenList::closeEvent(QCloseEvent* event)
{
    FormClose();
    QDialog::closeEvent(event);
}

} // namespace linkverifier
