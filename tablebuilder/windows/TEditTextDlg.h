#pragma once
// The text editor: a larger memo for one cell's text, with a tree of links and images to drop into it.

#include "platform/runtime/TextCodec.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QMimeData;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform {
class DialogService;
}

namespace tablebuilder {

class TSplitter;

class TEditTextDlg : public QDialog {
    Q_OBJECT
public:
    // `runModal` shows the link editor.
    TEditTextDlg(platform::DialogService& dialogs, std::function<int(QDialog&)> runModal, QWidget* parent = nullptr);

    // The memo gets an empty first line and the cell's text after it.
    void setCellText(const std::string& text);
    // The memo's lines in the encoding of the cell's text, so an unchanged Windows-1252 text
    // goes back byte for byte.
    std::vector<std::string> memoLines() const;

    // Set by every change of the memo's text; the caller clears it before showing the dialog.
    bool TextEdited = false;

    void EditTextMemoOnChange();
    // True when the drag comes from this dialog's tree; the memo then takes the focus.
    bool EditTextMemoOnDragOver(const QMimeData* data);
    void EditTextMemoOnDragDrop(const QMimeData* data);

    // What dragging a node of the tree carries.
    QMimeData* dragData(const QTreeWidgetItem* node) const;

private:
    void buildMemo(QWidget* workArea);
    void buildTree(QWidget* workArea);
    std::vector<std::string> linesIn(platform::TextEncoding encoding) const;
    std::optional<QString> droppedNode(const QMimeData* data) const;
    QByteArray dragMark() const;
    // The memo's caret as a UTF-8 byte count into its joined lines, so an insertion lands at the caret
    // whatever line breaks stand before it.
    std::size_t caretOffset() const;

    platform::DialogService& m_dialogs;
    platform::TextEncoding m_encoding = platform::TextEncoding::Utf8;
    std::function<int(QDialog&)> m_runModal;
    QWidget* Panel2 = nullptr;
    QPlainTextEdit* EditTextMemo = nullptr;
    TSplitter* Splitter1 = nullptr;
    QWidget* Panel3 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

} // namespace tablebuilder
