/*
 * Sets up a read-only, multi-select list whose drags carry only a mark naming this list. Qt's drag
 * code asks mimeTypes and mimeData, and both answer with the one private type, so the selected
 * items themselves never travel in the drag.
 */
#include "tablebuilder/windows/FileListView.h"

#include <QCoreApplication>
#include <QMimeData>

namespace tablebuilder {

FileListView::FileListView(QWidget* parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

QByteArray FileListView::dragMark() const
{
    // The process id plus this object's address, so a drop can match both the process and the list
    // that started the drag.
    return QByteArray::number(QCoreApplication::applicationPid()) + ":"
        + QByteArray::number(reinterpret_cast<quintptr>(this));
}

QMimeData* FileListView::dragData() const
{
    auto* data = new QMimeData;
    data->setData(kFileListMimeType, dragMark());
    return data;
}

QStringList FileListView::mimeTypes() const
{
    return {kFileListMimeType};
}

QMimeData* FileListView::mimeData(const QList<QTreeWidgetItem*>&) const
{
    return dragData();
}

} // namespace tablebuilder
