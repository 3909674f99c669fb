/*
 * Pixel arithmetic for the two splitter kinds, with no widgets involved. freeAreaOf narrows a
 * client rectangle by its aligned siblings. JPSplitDrag clamps a TJPSplitter's band and its
 * released size during a drag. arrangeJPSplitter splits the free area around the bar, and
 * ghostPosition and arrangedNeighbourSize do the same work for a TSplitter.
 */
#include "tablebuilder/components/SplitterGeometry.h"

#include <algorithm>

namespace tablebuilder {

FreeArea freeAreaOf(int clientWidth, int clientHeight, const std::vector<AlignedSibling>& siblings)
{
    FreeArea free{0, 0, clientWidth, clientHeight};
    for (const AlignedSibling& sibling : siblings) {
        const Bounds& b = sibling.bounds;
        switch (sibling.align) {
        case TAlign::alTop:
            // Because max and min are used, the order of the siblings does not matter: only the
            // innermost edge on each side counts.
            free.top = std::max(free.top, b.bottom());
            break;
        case TAlign::alBottom:
            free.bottom = std::min(free.bottom, b.top - 1);
            break;
        case TAlign::alLeft:
            free.left = std::max(free.left, b.right());
            break;
        case TAlign::alRight:
            free.right = std::min(free.right, b.left - 1);
            break;
        case TAlign::alNone:
        case TAlign::alClient:
            break;
        }
    }
    return free;
}

int JPSplitDrag::bandPosition(int mouse) const
{
    // wanted is where the bar would start in parent coordinates. Mouse 10 in a bar at 100 that was
    // grabbed at 2 gives 108.
    const int wanted = mouse + barStart - grabbedAt;
    if (wanted > freeStart)
        return std::min(wanted, limitEdge - barThickness);
    return freeStart;
}

int JPSplitDrag::releasedSize(int mouse, int controlStart) const
{
    // The cap is one pixel tighter than bandPosition's: limitEdge 400 with thickness 4 caps the
    // position at 395. The max keeps the size from going negative.
    const int position = std::min(mouse + barStart - grabbedAt, limitEdge - barThickness - 1);
    return std::max(0, position - controlStart);
}

JPArrangement arrangeJPSplitter(TOrientation orientation, const FreeArea& free, bool hasBothControls, int barThickness)
{
    // Worked out for a horizontal bar, then turned for a vertical one.
    const bool vertical = orientation == TOrientation::soVertical;
    const int start = vertical ? free.left : free.top;
    const int across = vertical ? free.top : free.left;
    const int length = vertical ? free.width() : free.height();
    const int breadth = vertical ? free.height() : free.width();
    auto place = [vertical, across, breadth](int from, int size) {
        return vertical ? Bounds{from, across, size, breadth} : Bounds{across, from, breadth, size};
    };

    JPArrangement arrangement;
    if (!hasBothControls) {
        arrangement.bar = place(start + (length - barThickness) / 2, barThickness);
        return arrangement;
    }
    // Example: a free length of 201 with a 4-pixel bar gives the near control 98, the bar 4 pixels
    // from 98, and the far control 99 pixels from 102.
    const int nearSize = std::max(0, length / 2 - barThickness / 2);
    arrangement.near = place(start, nearSize);
    arrangement.bar = place(start + nearSize, barThickness);
    arrangement.far = place(start + nearSize + barThickness, std::max(0, length - nearSize - barThickness));
    return arrangement;
}

int ghostPosition(int mouse, int splitterStart, int parentExtent, int splitterThickness)
{
    return std::max(0, std::min(mouse + splitterStart, parentExtent - 2 * splitterThickness));
}

int arrangedNeighbourSize(int parentExtent, int splitterThickness)
{
    return std::max(0, parentExtent / 2 - splitterThickness - 2);
}

} // namespace tablebuilder
