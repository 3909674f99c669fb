/*
 * Drives the two splitter widgets with synthetic mouse events sent straight to them, then checks
 * their geometry, cursors, callbacks and cleanup. VerticalSplit and HorizontalTSplit each build a
 * parent with two neighbours around one splitter. The tests press, move and release through
 * mouse(), then read back the band or ghost widget and the neighbours' new sizes. TJPSplitter
 * shows its band during the drag and resizes only at release, while TSplitter is expected to lay
 * out its neighbours itself once they are set. Deleting a neighbour is expected to clear the
 * splitter's reference and drop the alignment of the remaining widgets.
 */
#include "tablebuilder/components/AlignLayout.h"
#include "tablebuilder/components/TJPSplitter.h"
#include "tablebuilder/components/TSplitter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

// Sends one synthetic mouse event with the left button as its cause; at is in the widget's own
// coordinates, and the global position is mapped from it, so the splitter can read either one.
void mouse(QWidget* widget, QEvent::Type type, QPoint at)
{
    // A release reports no buttons still held, while a press or a move reports the left one held,
    // as in a real drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Left panel | vertical bar | right panel, in a parent 400 x 200.
struct VerticalSplit {
    QWidget parent;
    QWidget* left = new QWidget(&parent);
    TJPSplitter* bar = new TJPSplitter(&parent);
    QWidget* right = new QWidget(&parent);
    std::vector<std::string> events;

    // Left is given width 100 before it is aligned, and the test expects it to keep that width as
    // alLeft: the bar then sits at x 100 and the client control takes the rest of the 400 pixels.
    VerticalSplit()
    {
        auto* layout = new AlignLayout(&parent);
        layout->addWidget(left);
        layout->addWidget(bar);
        layout->addWidget(right);
        left->resize(100, 10);
        setAlign(left, TAlign::alLeft);
        setAlign(right, TAlign::alClient);
        bar->setLeftTopControl(left);
        bar->setRightBottomControl(right);
        bar->Loaded();
        // The callbacks are set after Loaded and record their order in events. The end callback
        // also records the left control's width, so "end at 150" shows the resize happened before
        // the callback ran.
        bar->setOnBeginSplit([this](TJPSplitter&) { events.push_back("begin"); });
        bar->setOnEndSplit([this](TJPSplitter& sender) {
            events.push_back("end at " + std::to_string(sender.LeftTopControl()->width()));
        });
        // The parent is sized and realigned last, after every alignment and both neighbours are in
        // place.
        parent.resize(400, 200);
        realign(&parent);
    }
};

TEST(TJPSplitter, DraggingShowsABandAndResizesTheLeftControl)
{
    VerticalSplit split;
    EXPECT_EQ(split.bar->geometry(), QRect(100, 0, 4, 200));
    EXPECT_EQ(split.bar->cursor().shape(), Qt::SizeHorCursor);

    // Pressing at x 2 and moving to x 52 is a 50-pixel drag: the band goes from x 100 to 150, and
    // the left control stays 100 wide until release.
    mouse(split.bar, QEvent::MouseButtonPress, {2, 50});
    ASSERT_NE(split.bar->band(), nullptr);
    EXPECT_FALSE(split.bar->band()->isHidden());
    EXPECT_EQ(split.bar->band()->geometry(), QRect(100, 0, 4, 200));
    mouse(split.bar, QEvent::MouseMove, {52, 50});
    EXPECT_EQ(split.bar->band()->geometry(), QRect(150, 0, 4, 200));
    EXPECT_EQ(split.left->width(), 100) << "nothing moves before the release";
    mouse(split.bar, QEvent::MouseButtonRelease, {52, 50});

    EXPECT_TRUE(split.bar->band()->isHidden()) << "nothing is left behind";
    EXPECT_FALSE(split.bar->isSplitting());
    // After release the left control is 150 wide, the bar sits at 150, and the client fills from
    // 154 to 400, so it is 400 - 154 = 246 wide.
    EXPECT_EQ(split.left->width(), 150);
    EXPECT_EQ(split.bar->x(), 150);
    EXPECT_EQ(split.right->geometry(), QRect(154, 0, 246, 200));
    EXPECT_EQ(split.events, (std::vector<std::string>{"begin", "end at 150"}));
}

TEST(TJPSplitter, TheDragStopsShortOfTheRightEdgeAndNeverBelowZero)
{
    VerticalSplit split;
    mouse(split.bar, QEvent::MouseButtonPress, {0, 5});
    // The band's right limit is 400 - 4 = 396, which keeps the whole 4-pixel band inside the
    // parent; the left width after release is one less, 395.
    mouse(split.bar, QEvent::MouseMove, {1000, 5});
    EXPECT_EQ(split.bar->band()->x(), 400 - 4);
    mouse(split.bar, QEvent::MouseButtonRelease, {1000, 5});
    EXPECT_EQ(split.left->width(), 400 - 4 - 1) << "one pixel short of the limit";

    mouse(split.bar, QEvent::MouseButtonPress, {0, 5});
    // Dragging far to the left clamps the band at 0 and leaves the left control zero wide, never
    // negative.
    mouse(split.bar, QEvent::MouseMove, {-1000, 5});
    EXPECT_EQ(split.bar->band()->x(), 0) << "the free area's left";
    mouse(split.bar, QEvent::MouseButtonRelease, {-1000, 5});
    EXPECT_EQ(split.left->width(), 0);
}

TEST(TJPSplitter, OtherAlignedChildrenNarrowTheFreeArea)
{
    VerticalSplit split;
    auto* top = new QWidget(&split.parent);
    top->setGeometry(0, 0, 400, 30);
    setAlign(top, TAlign::alTop);
    auto* side = new QWidget(&split.parent);
    side->setGeometry(380, 0, 20, 200);
    setAlign(side, TAlign::alRight);
    // The 30-pixel top strip raises the free area's top to 30, and the right-aligned panel at x
    // 380 brings its right bound to 379.
    EXPECT_EQ(split.bar->freeArea(), (FreeArea{0, 30, 379, 200}));
}

TEST(TJPSplitter, AHorizontalBarResizesTheTopControl)
{
    QWidget parent;
    auto* layout = new AlignLayout(&parent);
    auto* top = new QWidget(&parent);
    auto* bar = new TJPSplitter(&parent);
    auto* bottom = new QWidget(&parent);
    for (QWidget* w : {top, static_cast<QWidget*>(bar), bottom})
        layout->addWidget(w);
    // Horizontal orientation turns the cursor vertical, and the bar's thickness then applies to
    // its height.
    bar->setOrientation(TOrientation::soHorizontal);
    EXPECT_EQ(bar->cursor().shape(), Qt::SizeVerCursor);
    bar->resize(10, TJPSplitter::kThickness);
    top->resize(10, 60);
    setAlign(top, TAlign::alTop);
    setAlign(bottom, TAlign::alClient);
    bar->setLeftTopControl(top);
    bar->setRightBottomControl(bottom);
    bar->Loaded();
    parent.resize(300, 200);
    realign(&parent);
    EXPECT_EQ(bar->geometry(), QRect(0, 60, 300, 4));

    // A 20-pixel downward drag from y 1 to y 21 moves the band from y 60 to 80; the bottom control
    // then starts at 80 + 4 = 84 and is 200 - 84 = 116 tall.
    mouse(bar, QEvent::MouseButtonPress, {10, 1});
    mouse(bar, QEvent::MouseMove, {10, 21});
    EXPECT_EQ(bar->band()->geometry(), QRect(0, 80, 300, 4));
    mouse(bar, QEvent::MouseButtonRelease, {10, 21});
    EXPECT_EQ(top->height(), 80);
    EXPECT_EQ(bottom->geometry(), QRect(0, 84, 300, 116));
}

TEST(TJPSplitter, ForgetsADestroyedNeighbourAndStopsAligning)
{
    VerticalSplit split;
    // The right neighbour is deleted directly, without telling the bar; the bar is expected to
    // clear its reference and put both itself and the left control back to alNone.
    delete split.right;
    EXPECT_EQ(split.bar->RightBottomControl(), nullptr);
    EXPECT_EQ(alignOf(split.left), TAlign::alNone);
    EXPECT_EQ(alignOf(split.bar), TAlign::alNone);
    // A drag without the far control stops at the free area's right edge.
    mouse(split.bar, QEvent::MouseButtonPress, {0, 5});
    mouse(split.bar, QEvent::MouseMove, {1000, 5});
    EXPECT_EQ(split.bar->band()->x(), 400 - 4);
    mouse(split.bar, QEvent::MouseButtonRelease, {1000, 5});
    // Begin and end still fire exactly once each for this drag.
    EXPECT_EQ(split.events.size(), 2u);
}

// Unlike VerticalSplit, this fixture sets up no layout and no alignment; setting the two controls
// on the TSplitter is expected to arrange the 300 x 231 parent by itself.
struct HorizontalTSplit {
    QWidget parent;
    QWidget* memo = new QWidget(&parent);
    QWidget* tree = new QWidget(&parent);
    TSplitter* splitter = new TSplitter(&parent);
    std::vector<std::string> events;

    HorizontalTSplit()
    {
        parent.resize(300, 231);
        splitter->setOrientation(TSplitOrientation::spHorizontal);
        splitter->setControlLeftTop(memo);
        splitter->setControlRightBottom(tree);
        splitter->setOnStartSplit([this](TSplitter&) { events.push_back("start"); });
        splitter->setOnEndSplit([this](TSplitter&) { events.push_back("end"); });
    }
};

TEST(TSplitter, ArrangesItsNeighboursAboveAndBelow)
{
    HorizontalTSplit split;
    EXPECT_EQ(split.splitter->height(), 4) << "turned from 4 x 50";
    // 109 + 4 + 118 = 231, so the memo, the splitter and the tree fill the parent's height without
    // a gap.
    EXPECT_EQ(split.memo->geometry(), QRect(0, 0, 300, 109));
    EXPECT_EQ(split.splitter->geometry(), QRect(0, 109, 300, 4));
    EXPECT_EQ(split.tree->geometry(), QRect(0, 113, 300, 118));
    EXPECT_EQ(split.splitter->cursor().shape(), Qt::SplitVCursor);

    // Growing the parent to 400 gives all of the extra height to the tree: 400 - 113 = 287.
    split.parent.resize(300, 400);
    realign(&split.parent);
    EXPECT_EQ(split.memo->height(), 109) << "the top keeps its height";
    EXPECT_EQ(split.tree->geometry(), QRect(0, 113, 300, 287));
}

TEST(TSplitter, AGreyGhostFollowsTheDragInsideTheParent)
{
    HorizontalTSplit split;
    QWidget* ghost = split.splitter->ghost();
    // The ghost is a child of the parent, not of the splitter, so its coordinates and limits are
    // the parent's.
    mouse(split.splitter, QEvent::MouseButtonPress, {5, 2});
    EXPECT_FALSE(ghost->isHidden());
    EXPECT_EQ(ghost->parentWidget(), &split.parent);
    EXPECT_EQ(ghost->geometry(), split.splitter->geometry());
    EXPECT_EQ(ghost->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
    // Moves far up and far down clamp the ghost to 0 and to 231 - 8 = 223.
    mouse(split.splitter, QEvent::MouseMove, {5, -500});
    EXPECT_EQ(ghost->y(), 0) << "not above the parent's top";
    mouse(split.splitter, QEvent::MouseMove, {5, 500});
    EXPECT_EQ(ghost->y(), 231 - 8);
    // The expected 130 equals the splitter's top of 109 plus the move's y of 21; release then puts
    // the memo's bottom and the splitter at that height.
    mouse(split.splitter, QEvent::MouseMove, {5, 21});
    EXPECT_EQ(ghost->y(), 130);
    mouse(split.splitter, QEvent::MouseButtonRelease, {5, 21});
    EXPECT_TRUE(ghost->isHidden());
    EXPECT_EQ(split.memo->height(), 130);
    EXPECT_EQ(split.splitter->y(), 130);
    EXPECT_EQ(split.events, (std::vector<std::string>{"start", "end"}));
}

TEST(TSplitter, AMissingNeighbourLeavesNothingAligned)
{
    HorizontalTSplit split;
    delete split.tree;
    EXPECT_EQ(split.splitter->ControlRightBottom(), nullptr);
    EXPECT_EQ(alignOf(split.memo), TAlign::alNone);
    EXPECT_EQ(alignOf(split.splitter), TAlign::alNone);

    // With the neighbour gone, turning back to vertical swaps the 300 x 4 bar to 4 x 300.
    split.splitter->setOrientation(TSplitOrientation::spVertical);
    EXPECT_EQ(split.splitter->size(), QSize(4, 300)) << "turned back";
}

} // namespace
} // namespace tablebuilder
