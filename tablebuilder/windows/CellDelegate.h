#pragma once
// Draws each data cell of the grid with its own font and colour, and reports typed keys.

#include <QStyledItemDelegate>

#include <functional>

namespace tablebuilder {

// A cell is filled with the highlight colour when selected and the window colour otherwise, and
// its text drawn from the top-left corner, clipped to the cell; alignment is not shown in the
// grid. Every character typed into the in-place editor is reported through onKeyPress.
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CellDelegate(QObject* parent = nullptr);

    void setOnKeyPress(std::function<void()> handler) { m_onKeyPress = std::move(handler); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onKeyPress;
};

} // namespace tablebuilder
