#include "tablebuilder/windows/TEditTextDlg.h"

#include "tablebuilder/components/AlignLayout.h"
#include "tablebuilder/components/TSplitter.h"
#include "tablebuilder/logic/CellTextEditor.h"
#include "tablebuilder/windows/FormControls.h"
#include "tablebuilder/windows/TImageInsertDlg.h"

#include "platform/ui/QtText.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace tablebuilder {

namespace {

// The tree's own drag format: the dragging tree's mark, a line end and the node's text.
constexpr const char* kTreeItemMimeType = "application/x-cellforge-text-editor-item";

constexpr QSize kDialogSize(440, 380);
// The dialog less its margins and the button row.
constexpr QSize kWorkAreaSize(420, 318);

// The memo, handing drags on to the dialog's handlers instead of inserting the dragged text.
class EditTextMemoEdit : public QPlainTextEdit {
public:
    EditTextMemoEdit(QWidget* parent, std::function<bool(const QMimeData*)> dragOver,
                     std::function<void(const QMimeData*)> dragDrop)
        : QPlainTextEdit(parent)
        , m_dragOver(std::move(dragOver))
        , m_dragDrop(std::move(dragDrop))
    {
    }

protected:
    // The caret stays where it is while something is dragged over, so the drop goes in there.
    void dragEnterEvent(QDragEnterEvent* event) override { acceptAsCopy(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { acceptAsCopy(event); }
    void dropEvent(QDropEvent* event) override
    {
        if (!acceptAsCopy(event))
            return;
        // The link editor is modal; it opens once the drag has ended, not inside it, where
        // the mouse may still be held by the drag.
        auto* data = new QMimeData;
        for (const QString& format : event->mimeData()->formats())
            data->setData(format, event->mimeData()->data(format));
        QMetaObject::invokeMethod(
            this,
            [this, data] {
                std::unique_ptr<QMimeData> dropped(data);
                m_dragDrop(dropped.get());
            },
            Qt::QueuedConnection);
    }

private:
    bool acceptAsCopy(QDropEvent* event)
    {
        if (!m_dragOver(event->mimeData())) {
            event->ignore();
            return false;
        }
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return true;
    }

    std::function<bool(const QMimeData*)> m_dragOver;
    std::function<void(const QMimeData*)> m_dragDrop;
};

// The tree of insertable items; a dragged node carries what the dialog's data says.
class InsertTree : public QTreeWidget {
public:
    InsertTree(QWidget* parent, std::function<QMimeData*(const QTreeWidgetItem*)> data)
        : QTreeWidget(parent)
        , m_data(std::move(data))
    {
    }

protected:
    // An item is copied into the memo, never moved out of the tree (Shift would ask for a move).
    void startDrag(Qt::DropActions) override { QTreeWidget::startDrag(Qt::CopyAction); }
    QStringList mimeTypes() const override { return {kTreeItemMimeType}; }
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override
    {
        return items.isEmpty() ? nullptr : m_data(items.front());
    }

private:
    std::function<QMimeData*(const QTreeWidgetItem*)> m_data;
};

} // namespace

TEditTextDlg::TEditTextDlg(platform::DialogService& dialogs, std::function<int(QDialog&)> runModal, QWidget* parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_runModal(std::move(runModal))
{
    setObjectName("EditTextDlg");
    setWindowTitle("Text Editor");

    // The splitter shares out the work area by its size when the neighbours are set, so the
    // area has its size first.
    auto* workArea = new QWidget(this);
    workArea->setObjectName("WorkArea");
    workArea->resize(kWorkAreaSize);
    alignLayoutOf(workArea);
    buildMemo(workArea);
    buildTree(workArea);
    Splitter1 = new TSplitter(workArea);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setOrientation(TSplitOrientation::spHorizontal);
    Splitter1->setControlLeftTop(Panel2);
    Splitter1->setControlRightBottom(Panel3);

    makePushButtons(this,
                    {
                        {&OkButton, "OkButton", "Ok"},
                        {&CancelButton, "CancelButton", "Cancel"},
                    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(workArea, 1);
    layout->addLayout(acceptRejectRow(this, OkButton, CancelButton));
    // A fixed border, in the middle of the screen.
    setFixedSize(kDialogSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setCellText({});
}

void TEditTextDlg::buildMemo(QWidget* workArea)
{
    Panel2 = new QWidget(workArea);
    Panel2->setObjectName("Panel2");
    auto* memoLayout = new QVBoxLayout(Panel2);
    memoLayout->setContentsMargins(0, 0, 0, 0);
    EditTextMemo = new EditTextMemoEdit(
        Panel2, [this](const QMimeData* data) { return EditTextMemoOnDragOver(data); },
        [this](const QMimeData* data) { EditTextMemoOnDragDrop(data); });
    EditTextMemo->setObjectName("EditTextMemo");
    EditTextMemo->setAccessibleName("Text Editor");
    EditTextMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    EditTextMemo->setAcceptDrops(true);
    memoLayout->addWidget(EditTextMemo);
    connect(EditTextMemo, &QPlainTextEdit::textChanged, this, &TEditTextDlg::EditTextMemoOnChange);
}

void TEditTextDlg::buildTree(QWidget* workArea)
{
    Panel3 = new QWidget(workArea);
    Panel3->setObjectName("Panel3");
    auto* treeLayout = new QVBoxLayout(Panel3);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    TreeView1 = new InsertTree(Panel3, [this](const QTreeWidgetItem* node) { return dragData(node); });
    TreeView1->setObjectName("TreeView1");
    TreeView1->setAccessibleName("Items");
    TreeView1->setHeaderHidden(true);
    TreeView1->setDragEnabled(true);
    TreeView1->setDragDropMode(QAbstractItemView::DragOnly);
    auto* images = new QTreeWidgetItem(TreeView1, {"Images"});
    new QTreeWidgetItem(images, {"Image"});
    new QTreeWidgetItem(images, {"Linked Image"});
    new QTreeWidgetItem(TreeView1, {"Link"});
    TreeView1->expandAll();
    treeLayout->addWidget(TreeView1);
}

void TEditTextDlg::setCellText(const std::string& text)
{
    m_encoding = platform::detectEncoding(text);
    QStringList lines;
    for (const std::string& line : memoLinesOf(text))
        lines << platform::toQString(line, m_encoding);
    EditTextMemo->setPlainText(lines.join('\n'));
}

std::vector<std::string> TEditTextDlg::memoLines() const
{
    return linesIn(m_encoding);
}

std::vector<std::string> TEditTextDlg::linesIn(platform::TextEncoding encoding) const
{
    std::vector<std::string> lines;
    for (QTextBlock block = EditTextMemo->document()->begin(); block.isValid(); block = block.next())
        lines.push_back(platform::fromQString(block.text(), encoding));
    return lines;
}

void TEditTextDlg::EditTextMemoOnChange()
{
    TextEdited = true;
}

bool TEditTextDlg::EditTextMemoOnDragOver(const QMimeData* data)
{
    if (!droppedNode(data))
        return false;
    EditTextMemo->setFocus();
    return true;
}

void TEditTextDlg::EditTextMemoOnDragDrop(const QMimeData* data)
{
    const std::optional<QString> node = droppedNode(data);
    const LinkItem item = node ? linkItemOf(platform::fromQString(*node)) : LinkItem::None;
    if (item == LinkItem::None)
        return;
    TImageInsertDlg editor(m_dialogs, this);
    editor.setItem(item);
    if (m_runModal(editor) != QDialog::Accepted)
        return;
    const std::string markup = linkMarkup(item, editor.fields());
    // The link editor's boxes give UTF-8, so the insertion is made in UTF-8 too; the memo's
    // text goes back to the cell's own encoding only when it is written.
    const std::vector<std::string> lines = linesIn(platform::TextEncoding::Utf8);
    const std::size_t caret = std::min(caretOffset(), joinMemoLines(lines).size());
    const std::string line = insertIntoMemo(lines, caret, markup);
    EditTextMemo->setPlainText(platform::toQString(line, platform::TextEncoding::Utf8));
    QTextCursor cursor = EditTextMemo->textCursor();
    cursor.setPosition(static_cast<int>(
        platform::toQString(line.substr(0, caret + markup.size()), platform::TextEncoding::Utf8).size()));
    EditTextMemo->setTextCursor(cursor);
}

std::size_t TEditTextDlg::caretOffset() const
{
    const QTextCursor cursor = EditTextMemo->textCursor();
    const QTextBlock caretBlock = cursor.block();
    std::size_t offset = 0;
    for (QTextBlock block = EditTextMemo->document()->begin(); block.isValid() && block != caretBlock;
         block = block.next())
        offset += platform::fromQString(block.text()).size();
    return offset + platform::fromQString(caretBlock.text().left(cursor.positionInBlock())).size();
}

QByteArray TEditTextDlg::dragMark() const
{
    return QByteArray::number(QCoreApplication::applicationPid()) + ":"
        + QByteArray::number(reinterpret_cast<quintptr>(TreeView1));
}

QMimeData* TEditTextDlg::dragData(const QTreeWidgetItem* node) const
{
    auto* data = new QMimeData;
    data->setData(kTreeItemMimeType, dragMark() + "\n" + node->text(0).toUtf8());
    return data;
}

std::optional<QString> TEditTextDlg::droppedNode(const QMimeData* data) const
{
    if (!data || !data->hasFormat(kTreeItemMimeType))
        return std::nullopt;
    const QByteArray carried = data->data(kTreeItemMimeType);
    const QByteArray mark = dragMark() + "\n";
    if (!carried.startsWith(mark))
        return std::nullopt;
    return QString::fromUtf8(carried.mid(mark.size()));
}

} // namespace tablebuilder
