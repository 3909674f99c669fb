#pragma once
// The arithmetic of the two splitter bars: the free area, the drag limits and the arrangements.

#include "tablebuilder/components/Alignment.h"

#include <vector>

namespace tablebuilder {

// A control's place in its parent's client area, in pixels.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

struct AlignedSibling {
    TAlign align = TAlign::alNone;
    Bounds bounds;
};

// What the parent's aligned children leave of its client rectangle.
struct FreeArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const FreeArea&, const FreeArea&) = default;
};

// Starts from the client rectangle (0, 0, width, height) and narrows it by every sibling that is
// aligned: a top one raises the free top to its bottom edge, a bottom one lowers the free bottom
// to its top - 1, a left one moves the free left to its right edge, a right one the free right to
// its left - 1, each only when that narrows the area. The caller leaves out the splitter and its
// two controls.
FreeArea freeAreaOf(int clientWidth, int clientHeight, const std::vector<AlignedSibling>& siblings);

// One drag of a TJPSplitter along its axis (x for a vertical bar, y for a horizontal one). All
// positions are in the parent's coordinates except the mouse's, which are the bar's own.
struct JPSplitDrag {
    int barStart = 0;
    int barThickness = 4;
    // Where in the bar the mouse went down.
    int grabbedAt = 0;
    // The free area's left (top) edge.
    int freeStart = 0;
    // The right (bottom) edge of the control beyond the bar.
    int limitEdge = 0;

    // Where the band is drawn for the mouse at `mouse`: never before the free area's start, and
    // once past it never further than the far control's edge less the bar.
    int bandPosition(int mouse) const;
    // The near control's new width (height) when the mouse is let go at `mouse`: the release
    // position, at most one pixel short of the band's limit, less the control's start; never
    // below 0.
    int releasedSize(int mouse, int controlStart) const;
};

enum class TOrientation { soVertical, soHorizontal };

// Where a TJPSplitter puts its controls when it arranges them: the near one takes half the free
// area less half the bar, the bar follows, and the far one fills the rest. Without both controls
// only the bar is placed, across the middle of the free area.
struct JPArrangement {
    Bounds near;
    Bounds bar;
    Bounds far;
};
JPArrangement arrangeJPSplitter(TOrientation orientation, const FreeArea& free, bool hasBothControls,
                                int barThickness = 4);

enum class TSplitOrientation { spVertical, spHorizontal };

// The ghost of a TSplitter follows the mouse (in the splitter's coordinates), kept between 0 and
// the parent's extent less twice the splitter's thickness.
int ghostPosition(int mouse, int splitterStart, int parentExtent, int splitterThickness);

// The size a TSplitter gives its top (left) neighbour when it arranges them: half the parent's
// height (width) less the splitter's thickness and 2, never below 0. A parent 231 high with a
// splitter 4 high gives 109.
int arrangedNeighbourSize(int parentExtent, int splitterThickness);

} // namespace tablebuilder
