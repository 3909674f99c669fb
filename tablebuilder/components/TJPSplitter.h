#pragma once
// A bar between two controls that the user drags to resize the first one, showing a band meanwhile.

#include "tablebuilder/components/SplitterGeometry.h"

#include <QFrame>
#include <QPointer>

#include <functional>

namespace tablebuilder {

// A vertical bar (soVertical) sits between a left and a right control, a horizontal one between a
// top and a bottom control. Pressing the mouse on the bar starts a drag and fires OnBeginSplit;
// while it moves a band shows where the bar will go, kept inside the free area and before the far
// control's edge; letting go resizes the left (top) control and fires OnEndSplit. The controls
// are laid out by their parent's AlignLayout, which moves the bar and the far control along.
// A neighbour that is destroyed is forgotten.
class TJPSplitter : public QFrame {
    Q_OBJECT
public:
    static constexpr int kThickness = 4;
    using SplitEvent = std::function<void(TJPSplitter& sender)>;

    explicit TJPSplitter(QWidget* parent = nullptr);
    ~TJPSplitter() override;

    TOrientation Orientation() const { return m_orientation; }
    void setOrientation(TOrientation orientation);
    QWidget* LeftTopControl() const { return m_leftTop; }
    void setLeftTopControl(QWidget* control);
    QWidget* RightBottomControl() const { return m_rightBottom; }
    void setRightBottomControl(QWidget* control);
    void setOnBeginSplit(SplitEvent handler) { m_onBeginSplit = std::move(handler); }
    void setOnEndSplit(SplitEvent handler) { m_onEndSplit = std::move(handler); }

    // Once the form that holds the bar is built: the bar aligns to the left (soVertical) or the
    // top (soHorizontal).
    void Loaded();

    bool isSplitting() const { return m_dragStart >= 0; }
    // The band shown during a drag, in the parent's coordinates; hidden otherwise.
    QWidget* band() const { return m_band; }
    // What the parent's other aligned children leave free.
    FreeArea freeArea() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool isVertical() const { return m_orientation == TOrientation::soVertical; }
    int along(const QPoint& point) const { return isVertical() ? point.x() : point.y(); }
    JPSplitDrag drag() const;
    void watch(QWidget* control);
    void neighbourDestroyed(QObject* control);
    void drawBand(int position);
    void eraseBand();

    TOrientation m_orientation = TOrientation::soVertical;
    QPointer<QWidget> m_leftTop;
    QPointer<QWidget> m_rightBottom;
    SplitEvent m_onBeginSplit;
    SplitEvent m_onEndSplit;
    // Where in the bar the drag started; -1 while there is none.
    int m_dragStart = -1;
    FreeArea m_free;
    QPointer<QWidget> m_band;
};

} // namespace tablebuilder
