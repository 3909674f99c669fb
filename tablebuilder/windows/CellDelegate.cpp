#include "tablebuilder/windows/CellDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

namespace tablebuilder {

namespace {

constexpr const char* kTextBeforeEdit = "cellTextBeforeEdit";

} // namespace

CellDelegate::CellDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QColor brush = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
    const QVariant font = index.data(Qt::FontRole);
    const QVariant color = index.data(Qt::ForegroundRole);

    painter->save();
    painter->fillRect(option.rect, brush);
    painter->setClipRect(option.rect);
    painter->setFont(font.isValid() ? font.value<QFont>() : option.font);
    painter->setPen(color.isValid() ? color.value<QColor>() : option.palette.color(QPalette::Text));
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();

    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = brush;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (!editor)
        return nullptr;
    auto* self = const_cast<CellDelegate*>(this);
    editor->installEventFilter(self);
    // What Escape brings back: the typing reaches the cell as it goes, so the cell's own revert
    // would keep it.
    editor->setProperty(kTextBeforeEdit, index.data(Qt::EditRole));
    // The cell takes each change as it is typed, so a command started while the editor is
    // still open sees the text the user sees.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
    return editor;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Each keystroke reaches the cell at once and the view then hands the cell's text back; an
    // editor that already shows it keeps its cursor, selection and undo steps.
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (line && line->text() == index.data(Qt::EditRole).toString())
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}

bool CellDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (m_onKeyPress && !key->text().isEmpty())
        m_onKeyPress();
    auto* line = qobject_cast<QLineEdit*>(watched);
    if (line && key->key() == Qt::Key_Escape) {
        // The cell gets its text from before the edit back; the editor then closes as usual.
        const QVariant before = line->property(kTextBeforeEdit);
        if (before.isValid() && line->text() != before.toString()) {
            line->setText(before.toString());
            emit commitData(line);
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

} // namespace tablebuilder
