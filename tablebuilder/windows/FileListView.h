#pragma once
// The file list's view: the listed files with their size, date, time and type icon.

#include <QTreeWidget>

namespace tablebuilder {

// The MIME type of a drag from the file list, which only the grid accepts.
constexpr const char* kFileListMimeType = "application/x-cellforge-file-list";

// Items are read only and several can be selected and dragged. A drag carries the private
// MIME type with the mark of the list it came from, so the grid can tell its own list's drags
// from anything else.
class FileListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit FileListView(QWidget* parent = nullptr);

    // The mark a drag of this list carries.
    QByteArray dragMark() const;
    QMimeData* dragData() const;

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
};

} // namespace tablebuilder
