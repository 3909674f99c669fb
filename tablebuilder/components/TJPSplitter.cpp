/*
 * Drives a draggable bar that resizes the control before it. A left press records where in the bar
 * the drag started and the area the parent's other aligned children leave free. Each move redraws
 * a band at the position the drag geometry computes, and the release resizes the left or top
 * control and realigns the parent. The band is a separate child of the parent, made on the first
 * drag and only hidden afterwards. m_dragStart doubles as the drag state: isSplitting holds while
 * it is zero or more, and the release sets it back to -1.
 */
#include "tablebuilder/components/TJPSplitter.h"

#include "tablebuilder/components/AlignLayout.h"

#include <QMouseEvent>
#include <QPalette>

#include <vector>

namespace tablebuilder {

TJPSplitter::TJPSplitter(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The bar starts kThickness wide and keeps its height; the cursor suits the default vertical
    // orientation.
    resize(kThickness, height());
    setCursor(Qt::SizeHorCursor);
}

TJPSplitter::~TJPSplitter()
{
    // The band is a child of the parent, so the parent may have deleted it already; the guarded
    // pointer is then null and the delete does nothing.
    delete m_band;
}

void TJPSplitter::setOrientation(TOrientation orientation)
{
    m_orientation = orientation;
    // A vertical bar moves across, so it takes the horizontal resize cursor, and a horizontal bar
    // the vertical one.
    setCursor(isVertical() ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void TJPSplitter::setLeftTopControl(QWidget* control)
{
    m_leftTop = control;
    watch(control);
}

void TJPSplitter::setRightBottomControl(QWidget* control)
{
    m_rightBottom = control;
    watch(control);
}

void TJPSplitter::watch(QWidget* control)
{
    // UniqueConnection keeps a control that is set twice, or set as both neighbours, from being
    // connected to the slot twice.
    if (control)
        connect(control, &QObject::destroyed, this, &TJPSplitter::neighbourDestroyed, Qt::UniqueConnection);
}

void TJPSplitter::neighbourDestroyed(QObject* control)
{
    // A widget sends this from its own destructor, before the guarded pointers let go of it.
    if (m_leftTop.data() == control)
        m_leftTop = nullptr;
    if (m_rightBottom.data() == control)
        m_rightBottom = nullptr;
    // The neighbour that is left and the bar stop being aligned.
    if (m_leftTop)
        setAlign(m_leftTop, TAlign::alNone);
    if (m_rightBottom)
        setAlign(m_rightBottom, TAlign::alNone);
    // The bar is unaligned even when both neighbours are gone, so the parent's layout no longer
    // places it.
    setAlign(this, TAlign::alNone);
}

void TJPSplitter::Loaded()
{
    // Only the bar is aligned here; the neighbours keep whatever alignment they were given.
    setAlign(this, isVertical() ? TAlign::alLeft : TAlign::alTop);
}

FreeArea TJPSplitter::freeArea() const
{
    const QWidget* parent = parentWidget();
    // Without a parent, the bar's own rectangle serves as the free area.
    if (!parent)
        return {0, 0, width(), height()};
    std::vector<AlignedSibling> siblings;
    for (const QObject* child : parent->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        // The bar, both neighbours, the band and hidden or top-level children are left out, so
        // what comes back is the space the drag may use rather than the space they hold.
        if (!widget || widget == this || widget == m_leftTop || widget == m_rightBottom || widget == m_band
            || widget->isWindow() || widget->isHidden())
            continue;
        const QRect r = widget->geometry();
        siblings.push_back({alignOf(widget), {r.x(), r.y(), r.width(), r.height()}});
    }
    return freeAreaOf(parent->width(), parent->height(), siblings);
}

JPSplitDrag TJPSplitter::drag() const
{
    JPSplitDrag drag;
    drag.barStart = isVertical() ? x() : y();
    drag.barThickness = isVertical() ? width() : height();
    drag.grabbedAt = m_dragStart;
    drag.freeStart = isVertical() ? m_free.left : m_free.top;
    if (m_rightBottom) {
        const QRect far = m_rightBottom->geometry();
        // The band may not pass the far edge of the right or bottom control; without one, the end
        // of the free area is the limit. A right control at x 200 with width 100 gives a limit of
        // 300.
        drag.limitEdge = isVertical() ? far.x() + far.width() : far.y() + far.height();
    } else {
        drag.limitEdge = isVertical() ? m_free.right : m_free.bottom;
    }
    return drag;
}

void TJPSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    // The handler runs before the free area is taken, so any layout change it makes is already
    // counted.
    if (m_onBeginSplit)
        m_onBeginSplit(*this);
    m_free = freeArea();
    // The grab point is in the bar's own coordinates, along the axis the bar moves on.
    m_dragStart = along(event->position().toPoint());
    drawBand(isVertical() ? x() : y());
}

void TJPSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (!isSplitting()) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    // The mouse position is again bar-local; the drag geometry turns it into a band position.
    drawBand(drag().bandPosition(along(event->position().toPoint())));
}

void TJPSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isSplitting() || event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    eraseBand();
    // The drag is taken before m_dragStart is reset, because drag() reads the grab point from it.
    const JPSplitDrag current = drag();
    m_dragStart = -1;
    // Only the left or top control is resized, and realigning its parent then moves the bar and
    // the far control along. With no such control, the drag ends without a size change.
    if (QWidget* control = m_leftTop) {
        const int size =
            current.releasedSize(along(event->position().toPoint()), isVertical() ? control->x() : control->y());
        if (isVertical())
            control->resize(size, control->height());
        else
            control->resize(control->width(), size);
        if (QWidget* parent = control->parentWidget())
            realign(parent);
    }
    // The end handler fires even when there was nothing to resize.
    if (m_onEndSplit)
        m_onEndSplit(*this);
}

void TJPSplitter::drawBand(int position)
{
    QWidget* parent = parentWidget();
    // Without a parent there is nowhere to draw, but the drag itself still goes on.
    if (!parent)
        return;
    // The band is made once, as a child of the parent so it can be drawn outside the bar, and is
    // reused by later drags.
    if (!m_band) {
        m_band = new QWidget(parent);
        m_band->setObjectName("band");
        // Mouse events pass through the band, so it never takes the drag away from the bar.
        m_band->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_band->setAutoFillBackground(true);
        QPalette palette = m_band->palette();
        // The band is filled with the palette's text colour so that it stands out from the window
        // background.
        palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
        m_band->setPalette(palette);
    }
    // The band keeps the bar's size and moves only along the bar's axis.
    if (isVertical())
        m_band->setGeometry(position, y(), width(), height());
    else
        m_band->setGeometry(x(), position, width(), height());
    m_band->show();
    // Raising the band keeps any sibling from covering it.
    m_band->raise();
}

void TJPSplitter::eraseBand()
{
    if (m_band)
        m_band->hide();
}

} // namespace tablebuilder
