#pragma once
// A bar between two controls that the user drags to resize the first one, showing a grey ghost meanwhile.

#include "tablebuilder/components/SplitterGeometry.h"

#include <QFrame>
#include <QPointer>

#include <functional>

namespace tablebuilder {

// Setting a neighbour or the orientation arranges the three: for spHorizontal the top neighbour
// takes the parent's width and half its height less the splitter and 2, and it and the splitter
// align to the top while the bottom neighbour fills the rest (spVertical likewise across). With
// a neighbour missing, none of the three stays aligned. During a drag a grey ghost of the bar
// follows the mouse inside the parent; letting go gives the top (left) neighbour the size up to
// the ghost. A neighbour that is destroyed is forgotten and the rest arranged again.
class TSplitter : public QFrame {
    Q_OBJECT
public:
    using SplitEvent = std::function<void(TSplitter& sender)>;

    explicit TSplitter(QWidget* parent = nullptr);
    ~TSplitter() override;

    TSplitOrientation Orientation() const { return m_orientation; }
    // A new orientation turns the bar: its width and height change places.
    void setOrientation(TSplitOrientation orientation);
    QWidget* ControlLeftTop() const { return m_leftTop; }
    void setControlLeftTop(QWidget* control);
    QWidget* ControlRightBottom() const { return m_rightBottom; }
    void setControlRightBottom(QWidget* control);
    void setOnStartSplit(SplitEvent handler) { m_onStartSplit = std::move(handler); }
    void setOnEndSplit(SplitEvent handler) { m_onEndSplit = std::move(handler); }

    // The grey panel that shows the bar's new place during a drag.
    QWidget* ghost() const { return m_ghost; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool isHorizontal() const { return m_orientation == TSplitOrientation::spHorizontal; }
    void arrange();
    void watch(QWidget* control);
    void neighbourDestroyed(QObject* control);

    TSplitOrientation m_orientation = TSplitOrientation::spVertical;
    QPointer<QWidget> m_leftTop;
    QPointer<QWidget> m_rightBottom;
    SplitEvent m_onStartSplit;
    SplitEvent m_onEndSplit;
    QPointer<QWidget> m_ghost;
};

} // namespace tablebuilder
