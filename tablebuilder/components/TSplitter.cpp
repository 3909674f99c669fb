/*
 * Keeps a bar and its two neighbours arranged by the parent's align layout, and lets the user drag
 * the bar to resize the first neighbour. Every setter ends in arrange. If a neighbour is missing,
 * arrange unaligns all three; otherwise it sizes the first neighbour, centres the bar and sets the
 * alignments. A press moves a grey ghost from the splitter onto the parent over the bar, moves
 * drag it along one axis, and the release resizes the first neighbour up to the ghost and hides
 * it. Whether the ghost is shown is the drag state.
 */
#include "tablebuilder/components/TSplitter.h"

#include "tablebuilder/components/AlignLayout.h"

#include <QMouseEvent>
#include <QPalette>

#include <algorithm>

namespace tablebuilder {

TSplitter::TSplitter(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setLineWidth(1);
    // A 4 by 50 bar suits the default vertical orientation, hence the horizontal split cursor.
    resize(4, 50);
    setCursor(Qt::SplitHCursor);

    m_ghost = new QWidget(this);
    m_ghost->setObjectName("ghost");
    // The ghost lets mouse events through, so it never takes presses from the bar.
    m_ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ghost->setAutoFillBackground(true);
    QPalette palette = m_ghost->palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    m_ghost->setPalette(palette);
    m_ghost->hide();
}

TSplitter::~TSplitter()
{
    // During a drag the ghost lives on the parent.
    delete m_ghost;
}

void TSplitter::setOrientation(TSplitOrientation orientation)
{
    // Only a real change turns the bar: a 4 by 50 bar becomes 50 by 4.
    if (orientation != m_orientation)
        resize(height(), width());
    m_orientation = orientation;
    arrange();
}

void TSplitter::setControlLeftTop(QWidget* control)
{
    m_leftTop = control;
    watch(control);
    arrange();
}

void TSplitter::setControlRightBottom(QWidget* control)
{
    m_rightBottom = control;
    watch(control);
    arrange();
}

void TSplitter::watch(QWidget* control)
{
    if (control)
        connect(control, &QObject::destroyed, this, &TSplitter::neighbourDestroyed, Qt::UniqueConnection);
}

void TSplitter::neighbourDestroyed(QObject* control)
{
    // A widget sends this from its own destructor, before the guarded pointers let go of it.
    if (m_leftTop.data() == control)
        m_leftTop = nullptr;
    if (m_rightBottom.data() == control)
        m_rightBottom = nullptr;
    arrange();
}

void TSplitter::arrange()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    if (!m_leftTop || !m_rightBottom) {
        for (QWidget* widget :
             {static_cast<QWidget*>(m_leftTop), static_cast<QWidget*>(m_rightBottom), static_cast<QWidget*>(this)}) {
            if (widget)
                setAlign(widget, TAlign::alNone);
        }
        return;
    }
    if (AlignLayout* layout = alignLayoutOf(parent)) {
        // All three are registered with the layout, in this order, before their alignments are
        // set.
        layout->ensureWidget(m_leftTop);
        layout->ensureWidget(this);
        layout->ensureWidget(m_rightBottom);
    }
    if (isHorizontal()) {
        m_leftTop->setGeometry(0, 0, parent->width(), arrangedNeighbourSize(parent->height(), height()));
        // The bar is first moved to the middle of the parent along its axis, and then aligned to
        // the top together with the first neighbour.
        move(x(), parent->height() / 2);
        setAlign(m_leftTop, TAlign::alTop);
        setAlign(this, TAlign::alTop);
        setCursor(Qt::SplitVCursor);
    } else {
        m_leftTop->setGeometry(0, 0, arrangedNeighbourSize(parent->width(), width()), parent->height());
        move(parent->width() / 2, y());
        setAlign(m_leftTop, TAlign::alLeft);
        setAlign(this, TAlign::alLeft);
        setCursor(Qt::SplitHCursor);
    }
    // The second neighbour fills what the first neighbour and the bar leave.
    setAlign(m_rightBottom, TAlign::alClient);
}

void TSplitter::mousePressEvent(QMouseEvent* event)
{
    QWidget* parent = parentWidget();
    if (event->button() != Qt::LeftButton || !parent || !m_ghost) {
        QFrame::mousePressEvent(event);
        return;
    }
    // Moving the ghost onto the parent lets it be drawn anywhere there; setParent hides a widget,
    // so the ghost is shown again.
    m_ghost->setParent(parent);
    // The bar's geometry is in the parent's coordinates, so the ghost covers the bar exactly.
    m_ghost->setGeometry(geometry());
    m_ghost->show();
    m_ghost->raise();
    if (m_onStartSplit)
        m_onStartSplit(*this);
}

void TSplitter::mouseMoveEvent(QMouseEvent* event)
{
    QWidget* parent = parentWidget();
    // A hidden ghost means no drag is under way.
    if (!m_ghost || m_ghost->isHidden() || !parent) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    const QPoint mouse = event->position().toPoint();
    // The bar-local mouse position, the bar's place, the parent's extent and the bar's thickness
    // give the ghost's new place; it moves on one axis only.
    if (isHorizontal())
        m_ghost->move(m_ghost->x(), ghostPosition(mouse.y(), y(), parent->height(), height()));
    else
        m_ghost->move(ghostPosition(mouse.x(), x(), parent->width(), width()), m_ghost->y());
}

void TSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_ghost || m_ghost->isHidden() || event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    if (QWidget* control = m_leftTop) {
        if (isHorizontal())
            control->resize(control->width(), std::max(0, m_ghost->y() - control->y()));
        else
            control->resize(std::max(0, m_ghost->x() - control->x()), control->height());
        if (QWidget* parent = control->parentWidget())
            realign(parent);
    }
    // The ghost is hidden but stays on the parent for the next drag.
    m_ghost->hide();
    if (m_onEndSplit)
        m_onEndSplit(*this);
}

} // namespace tablebuilder
