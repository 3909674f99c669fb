#pragma once
// A layout that places its widgets by the class library's alignment, as the splitters expect.

#include "tablebuilder/components/Alignment.h"

#include <QLayout>
#include <QList>

class QWidget;

namespace tablebuilder {

// Each widget carries its alignment (setAlign). The layout takes the top-aligned widgets first,
// each across the free width at its own height, then the bottom, left and right ones, and gives
// what is left to the client-aligned ones; within one alignment, widgets go in the order they
// stand (top to bottom, left to right, from the edge inwards). A widget aligned alNone keeps the
// place it has. Sizes along the aligned edge are the widgets' own, so resizing a left-aligned
// widget and realigning moves everything beside it.
class AlignLayout : public QLayout {
    Q_OBJECT
public:
    explicit AlignLayout(QWidget* parent = nullptr);
    ~AlignLayout() override;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

    // Adds the widget when it is not laid out here yet.
    void ensureWidget(QWidget* widget);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    QSize combinedSize(bool minimum) const;

    QList<QLayoutItem*> m_items;
};

void setAlign(QWidget* widget, TAlign align);
TAlign alignOf(const QWidget* widget);

// Lays the widget's children out again at once, when its layout is an AlignLayout.
void realign(QWidget* parent);

// The parent's AlignLayout, made for it when it has no layout yet; nothing when it has another.
AlignLayout* alignLayoutOf(QWidget* parent);

} // namespace tablebuilder
