#include "tablebuilder/windows/CellDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

namespace tablebuilder {

CellDelegate::CellDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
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

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (!editor)
        return nullptr;
    auto* self = const_cast<CellDelegate*>(this);
    editor->installEventFilter(self);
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
    if (event->type() == QEvent::KeyPress && m_onKeyPress
        && !static_cast<QKeyEvent*>(event)->text().isEmpty())
        m_onKeyPress();
    return QStyledItemDelegate::eventFilter(watched, event);
}

} // namespace tablebuilder
