/*
 * Checks the splitter geometry helpers as pure functions: the free area left in a 300 by 200
 * client once aligned siblings are cut out, where the drag band of a bar goes and what size is
 * released, how a bar and its two neighbours split the free area, and where the ghost line of the
 * other splitter may go. Table cases run under SCOPED_TRACE so that a failure names its case.
 */
#include "tablebuilder/components/SplitterGeometry.h"

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

struct FreeAreaCase {
    const char* name;
    std::vector<AlignedSibling> siblings;
    FreeArea free;
};

// FreeArea reads as left, top, right, bottom, and sibling bounds read as x, y, width, height. So
// the top panel 30 high gives a top of 30, and the bottom panel at y 180 gives a bottom of 179.
const FreeAreaCase kFreeAreaCases[] = {
    {"no siblings: the client rectangle", {}, {0, 0, 300, 200}},
    {"a top panel raises the top to its bottom", {{TAlign::alTop, {0, 0, 300, 30}}}, {0, 30, 300, 200}},
    {"a bottom panel lowers the bottom to its top - 1", {{TAlign::alBottom, {0, 180, 300, 20}}}, {0, 0, 300, 179}},
    {"a left panel moves the left to its right edge", {{TAlign::alLeft, {0, 0, 50, 200}}}, {50, 0, 300, 200}},
    {"a right panel moves the right to its left - 1", {{TAlign::alRight, {250, 0, 50, 200}}}, {0, 0, 249, 200}},
    {"unaligned and client siblings take nothing",
     {{TAlign::alNone, {0, 0, 100, 100}}, {TAlign::alClient, {0, 0, 300, 200}}},
     {0, 0, 300, 200}},
    {"only a narrowing edge counts",
     {{TAlign::alTop, {0, 0, 300, 40}}, {TAlign::alTop, {0, 0, 300, 10}}},
     {0, 40, 300, 200}},
};

TEST(SplitterGeometry, FreeAreaLeavesOutTheAlignedSiblings)
{
    for (const auto& c : kFreeAreaCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(freeAreaOf(300, 200, c.siblings), c.free);
    }
}

struct DragCase {
    const char* name;
    int mouse;
    int band;
    int released;
};

// A vertical bar at x = 100 grabbed 2 pixels into it; the free area starts at 20, the right
// control ends at 300 and the left control starts at 20.
const DragCase kDragCases[] = {
    {"a small move follows the mouse", 52, 150, 130},
    {"beyond the right control's edge: the band stops at the edge less the bar", 400, 296, 275},
    {"exactly at the edge less the bar", 198, 296, 275},
    {"left of the free area: the band stays at the free left", -150, 20, 0},
    {"right at the free left", -78, 20, 0},
    {"just past the free left", -77, 21, 1},
};

TEST(SplitterGeometry, JPSplitterDragStaysInsideItsLimits)
{
    // The arguments follow the comment above: the bar is at 100 and 4 wide, grabbed at 2, with the
    // free area from 20 and the right control ending at 300. The band is 100 + mouse - 2, held
    // between 20 and 300 - 4 = 296, so mouse 52 gives 150. The released size is the band less the
    // 20 passed in (130), and one less again when the band sits at 296 (275).
    const JPSplitDrag drag{100, 4, 2, 20, 300};
    for (const auto& c : kDragCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drag.bandPosition(c.mouse), c.band);
        EXPECT_EQ(drag.releasedSize(c.mouse, 20), c.released);
    }
    // One pixel short of the limit: the edge less the bar, less one.
    EXPECT_EQ(drag.releasedSize(10'000, 0), 300 - 4 - 1);
}

TEST(SplitterGeometry, JPSplitterArrangesHalvesOfTheFreeArea)
{
    const FreeArea free{10, 20, 210, 120}; // 200 wide, 100 high
    const JPArrangement vertical = arrangeJPSplitter(TOrientation::soVertical, free, true);
    // In a vertical split of the 200-wide area each side gets (200 - 4) / 2 = 98, so the bar
    // starts at 10 + 98 = 108 and the far side at 112.
    EXPECT_EQ(vertical.near, (Bounds{10, 20, 98, 100}));
    EXPECT_EQ(vertical.bar, (Bounds{108, 20, 4, 100}));
    EXPECT_EQ(vertical.far, (Bounds{112, 20, 98, 100}));

    const JPArrangement horizontal = arrangeJPSplitter(TOrientation::soHorizontal, free, true);
    // In a horizontal split of the 100-high area each side gets (100 - 4) / 2 = 48, so the bar is
    // at 20 + 48 = 68 and the far side at 72.
    EXPECT_EQ(horizontal.near, (Bounds{10, 20, 200, 48}));
    EXPECT_EQ(horizontal.bar, (Bounds{10, 68, 200, 4}));
    EXPECT_EQ(horizontal.far, (Bounds{10, 72, 200, 48}));

    // Without a second control the bar is still centred, and the near bounds stay empty.
    const JPArrangement alone = arrangeJPSplitter(TOrientation::soHorizontal, free, false);
    EXPECT_EQ(alone.bar, (Bounds{10, 68, 200, 4})) << "across the middle";
    EXPECT_EQ(alone.near, Bounds{});
}

TEST(SplitterGeometry, TSplitterGhostAndArrangement)
{
    // Parent 231 high, splitter 4 high at y = 109.
    EXPECT_EQ(arrangedNeighbourSize(231, 4), 109);
    EXPECT_EQ(arrangedNeighbourSize(5, 4), 0) << "never below 0";
    // The ghost moves by the mouse offset from the splitter's top, 109 + 10 = 119, and is held
    // between 0 and 231 - 2 * 4 = 223.
    EXPECT_EQ(ghostPosition(10, 109, 231, 4), 119);
    EXPECT_EQ(ghostPosition(-500, 109, 231, 4), 0) << "above the parent's top";
    EXPECT_EQ(ghostPosition(500, 109, 231, 4), 223) << "the parent less twice the splitter";
    // Here the upper limit 6 - 8 falls below 0, and the lower limit of 0 wins.
    EXPECT_EQ(ghostPosition(5, 0, 6, 4), 0) << "a parent too small keeps the ghost at 0";
}

} // namespace
} // namespace tablebuilder
