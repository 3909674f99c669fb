/*
 * Lays out a widget's children by the alignment each one carries as a Qt dynamic property.
 * setGeometry cuts top, bottom, left and right bands off the free rectangle in that order and
 * gives what remains to client-aligned widgets. sizeHint and minimumSize add up the edge widgets'
 * own extents in the same way. setAlign stores the alignment and calls realign, which reapplies
 * the parent's AlignLayout to its contents rectangle at once. Hidden widgets and items that are
 * not widgets take no part in placing or sizing.
 */
#include "tablebuilder/components/AlignLayout.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace tablebuilder {

namespace {

// setAlign stores the TAlign as an int under this property name and alignOf reads it back, so both
// must use this same key.
constexpr const char* kAlignProperty = "align";

// Hidden widgets and spacer items count as absent, so they neither take space in setGeometry nor
// add to combinedSize.
QWidget* widgetOf(QLayoutItem* item)
{
    QWidget* widget = item->widget();
    return widget && !widget->isHidden() ? widget : nullptr;
}

// The widgets of one alignment in the order the class library takes them.
std::vector<QWidget*> widgetsAligned(const QList<QLayoutItem*>& items, TAlign align)
{
    std::vector<QWidget*> widgets;
    for (QLayoutItem* item : items) {
        if (QWidget* widget = widgetOf(item); widget && alignOf(widget) == align)
            widgets.push_back(widget);
    }
    // stable_sort keeps insertion order for widgets at equal positions. Bottom and right widgets
    // sort by descending far edge, so the one nearest the parent's edge comes first and takes the
    // outermost band: with bottoms at 300 and 280, the 300 one goes at the very bottom. Client and
    // alNone widgets compare equal and keep insertion order.
    std::stable_sort(widgets.begin(), widgets.end(), [align](const QWidget* a, const QWidget* b) {
        switch (align) {
        case TAlign::alTop:
            return a->y() < b->y();
        case TAlign::alBottom:
            return a->geometry().bottom() > b->geometry().bottom();
        case TAlign::alLeft:
            return a->x() < b->x();
        case TAlign::alRight:
            return a->geometry().right() > b->geometry().right();
        default:
            return false;
        }
    });
    return widgets;
}

} // namespace

AlignLayout::AlignLayout(QWidget* parent)
    : QLayout(parent)
{
    // With no margins or spacing, aligned widgets touch each other and the parent's edges.
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

AlignLayout::~AlignLayout()
{
    // The layout owns its QLayoutItems but not their widgets, so each item taken out is deleted.
    // takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void AlignLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* AlignLayout::itemAt(int index) const
{
    // Out-of-range indexes give null, which QLayout relies on to stop walking the items.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* AlignLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int AlignLayout::count() const
{
    return static_cast<int>(m_items.size());
}

void AlignLayout::ensureWidget(QWidget* widget)
{
    // Without the indexOf check the same widget could be added twice and laid out twice.
    if (indexOf(widget) < 0)
        addWidget(widget);
}

QSize AlignLayout::combinedSize(bool minimum) const
{
    // The edges add up; the client part and the breadth of the edge widgets take the largest.
    int edgeWidth = 0;
    int edgeHeight = 0;
    int innerWidth = 0;
    int innerHeight = 0;
    // Edge widgets add their current height or width, not their hint, because setGeometry also
    // keeps those extents; the hint only feeds the breadth across. Example: a top bar 20 high with
    // hint width 300 and a client with hint 200x150 give 300x170.
    for (QLayoutItem* item : m_items) {
        QWidget* widget = widgetOf(item);
        if (!widget)
            continue;
        const QSize wanted = minimum ? item->minimumSize() : item->sizeHint();
        switch (alignOf(widget)) {
        case TAlign::alTop:
        case TAlign::alBottom:
            edgeHeight += widget->height();
            innerWidth = std::max(innerWidth, wanted.width());
            break;
        case TAlign::alLeft:
        case TAlign::alRight:
            edgeWidth += widget->width();
            innerHeight = std::max(innerHeight, wanted.height());
            break;
        case TAlign::alClient:
            innerWidth = std::max(innerWidth, wanted.width());
            innerHeight = std::max(innerHeight, wanted.height());
            break;
        // alNone widgets keep their own place and do not enlarge the layout.
        case TAlign::alNone:
            break;
        }
    }
    const QMargins margins = contentsMargins();
    return {edgeWidth + innerWidth + margins.left() + margins.right(),
            edgeHeight + innerHeight + margins.top() + margins.bottom()};
}

QSize AlignLayout::sizeHint() const
{
    return combinedSize(false);
}

QSize AlignLayout::minimumSize() const
{
    return combinedSize(true);
}

void AlignLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    QRect free = rect.marginsRemoved(contentsMargins());
    int left = free.left();
    int top = free.top();
    // right and bottom are one past the last free pixel, so right - left is the free width.
    int right = free.left() + free.width();
    int bottom = free.top() + free.height();
    for (QWidget* widget : widgetsAligned(m_items, TAlign::alTop)) {
        const int height = widget->height();
        // Top bands span the whole free width because left and right widgets are placed after
        // them. max(0, …) keeps sizes from going negative once the edges have crossed.
        widget->setGeometry(left, top, std::max(0, right - left), height);
        top += height;
    }
    for (QWidget* widget : widgetsAligned(m_items, TAlign::alBottom)) {
        const int height = widget->height();
        bottom -= height;
        widget->setGeometry(left, bottom, std::max(0, right - left), height);
    }
    for (QWidget* widget : widgetsAligned(m_items, TAlign::alLeft)) {
        const int width = widget->width();
        // Left and right columns only span what the top and bottom bands left free.
        widget->setGeometry(left, top, width, std::max(0, bottom - top));
        left += width;
    }
    for (QWidget* widget : widgetsAligned(m_items, TAlign::alRight)) {
        const int width = widget->width();
        right -= width;
        widget->setGeometry(right, top, width, std::max(0, bottom - top));
    }
    // Every client widget gets the same remaining rectangle, so several client widgets overlap.
    for (QWidget* widget : widgetsAligned(m_items, TAlign::alClient))
        widget->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void setAlign(QWidget* widget, TAlign align)
{
    widget->setProperty(kAlignProperty, static_cast<int>(align));
    // A widget without a parent only gets the property; nothing is laid out.
    if (QWidget* parent = widget->parentWidget())
        realign(parent);
}

TAlign alignOf(const QWidget* widget)
{
    const QVariant value = widget->property(kAlignProperty);
    // A widget never given an alignment reads as alNone, so the layout leaves it where it is.
    return value.isValid() ? static_cast<TAlign>(value.toInt()) : TAlign::alNone;
}

void realign(QWidget* parent)
{
    auto* layout = qobject_cast<AlignLayout*>(parent->layout());
    if (!layout)
        return;
    // invalidate marks the layout dirty for Qt's own pass, and the direct setGeometry places the
    // children now.
    layout->invalidate();
    layout->setGeometry(parent->contentsRect());
}

AlignLayout* alignLayoutOf(QWidget* parent)
{
    // The QLayout(parent) constructor installs the new layout on the parent. A parent with some
    // other layout gets null from the qobject_cast.
    if (!parent->layout())
        return new AlignLayout(parent);
    return qobject_cast<AlignLayout*>(parent->layout());
}

} // namespace tablebuilder
