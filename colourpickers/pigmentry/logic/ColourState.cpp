/*
 * Keeps the five element colours and the three bars that edit the current element, and builds undo
 * and swatch drags on top of them. Colour changes from files, swatches, the picker and the arrows
 * all end in setBars, which calls barChanged once per channel. barChanged is the only place that
 * writes into the current element and sets the changed flag. finishLoading must run once at
 * start-up, because until then bar changes move only the bars. The timer ticks compare tagColours,
 * which reads the current element from the bars, with the last snapshot to decide what undo
 * restores.
 */
#include "colourpickers/pigmentry/logic/ColourState.h"

#include <cassert>

namespace pigmentry {

static constexpr const char* kUndoCaption = "Undo Color Change";
static constexpr const char* kRedoCaption = "Redo Color Change";

ColourState::ColourState()
    : m_elementColours(startColours())
    , m_defaultColours(startColours())
    , m_undoColours(startColours())
    , m_lastSeenColours(startColours())
{
}

void ColourState::finishLoading()
{
    // m_loading is still true here, so the bars take the element's colour without writing it back
    // or counting it as a change.
    setBars(m_elementColours[m_currentElement]);
    m_loading = false;
    // Both snapshots start equal to the loaded colours, so the first timer1 tick finds nothing to
    // undo.
    m_lastSeenColours = m_elementColours;
    m_undoColours = m_elementColours;
}

void ColourState::barChanged(int channel, int value)
{
    assert(channel >= 0 && channel < 3 && "bar out of range");
    // An equal value does nothing and sets no flag, like a Change event that never fires.
    if (m_bars.channel(channel) == value)
        return;
    m_bars.setChannel(channel, value);
    // While loading, only the bars move; the element colour and the changed flag wait for
    // finishLoading.
    if (m_loading)
        return;
    m_coloursChanged = true;
    m_elementColours[m_currentElement].setChannel(channel, value);
}

void ColourState::setBars(const Rgb colour)
{
    for (int channel = 0; channel < 3; ++channel)
        barChanged(channel, colour.channel(channel));
}

void ColourState::selectElement(int element)
{
    assert(element >= 0 && element < kElementCount && "element out of range");
    // The element being left keeps the bars' colour before the index moves. setBars then writes
    // the new element's channels back into that same element, so its colour stays as it was.
    m_elementColours[m_currentElement] = m_bars;
    m_currentElement = element;
    setBars(m_elementColours[element]);
}

void ColourState::setElementColours(const ElementColours& colours)
{
    m_elementColours = colours;
    setBars(m_elementColours[m_currentElement]);
}

void ColourState::setElementColour(int element, const Rgb& colour)
{
    assert(element >= 0 && element < kElementCount && "element out of range");
    m_elementColours[element] = colour;
    // Only a change to the current element moves the bars; other elements change without touching
    // the changed flag.
    if (element == m_currentElement)
        setBars(colour);
}

void ColourState::restoreDefaultColours()
{
    setElementColours(m_defaultColours);
}

void ColourState::moveBars(MoveButton button)
{
    setBars(moveColour(m_bars, button));
}

Rgb ColourState::boxColour(int box) const
{
    assert(box >= 0 && box < 4 && "box out of range");
    switch (box) {
    case 0:
        return {m_bars.red, 0, 0};
    case 1:
        return {0, m_bars.green, 0};
    case 2:
        return {0, 0, m_bars.blue};
    default:
        break;
    }
    // Box 3 shows the swatch only while a drag is running and has claimed the box.
    if (m_box3FromSwatch && m_draggedSwatch)
        return swatchColours()[*m_draggedSwatch];
    return m_bars;
}

std::array<std::string, 3> ColourState::readOuts() const
{
    return {padWithZero(m_bars.red), padWithZero(m_bars.green), padWithZero(m_bars.blue)};
}

ElementColours ColourState::tagColours() const
{
    ElementColours colours = m_elementColours;
    colours[m_currentElement] = m_bars;
    return colours;
}

void ColourState::timer1Tick()
{
    const ElementColours shown = tagColours();
    // Example: a tick sees colours A and stores them; the user changes to B; the next tick finds B
    // differs from A, so A becomes the undo colours and B the new snapshot.
    if (shown != m_lastSeenColours) {
        m_undoCaption = kUndoCaption;
        m_undoEnabled = true;
        m_undoColours = m_lastSeenColours;
    }
    m_lastSeenColours = shown;
}

void ColourState::timer3Tick()
{
    // This only enables undo; the snapshot stays for timer1 to update.
    if (tagColours() != m_lastSeenColours)
        m_undoEnabled = true;
    endSwatchDrag();
}

void ColourState::undoColorChange()
{
    m_undoCaption = m_undoCaption == kUndoCaption ? kRedoCaption : kUndoCaption;
    // The restore goes through the bars, so it counts as a change, and the next timer1 tick makes
    // the colours seen before the undo the new undo colours.
    setElementColours(m_undoColours);
}

bool ColourState::beginSwatchDrag(int swatch)
{
    assert(swatch >= 0 && swatch < kSwatchCount && "swatch out of range");
    // A second drag-over while a drag runs is refused, and the first swatch is kept.
    if (m_draggedSwatch)
        return false;
    m_draggedSwatch = swatch;
    m_box3FromSwatch = true;
    return true;
}

bool ColourState::dropSwatch(int element)
{
    if (!m_draggedSwatch)
        return false;
    const Rgb colour = swatchColours()[*m_draggedSwatch];
    // Selecting first stores the bars into the element being left; because element is now current,
    // setElementColour then moves the bars to the swatch colour.
    selectElement(element);
    setElementColour(element, colour);
    endSwatchDrag();
    return true;
}

void ColourState::endSwatchDrag()
{
    m_draggedSwatch.reset();
    m_box3FromSwatch = false;
}

} // namespace pigmentry
