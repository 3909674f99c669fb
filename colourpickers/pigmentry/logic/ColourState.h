#pragma once
// The colours of the preview and the selector: the five element colours, the three bars, undo and swatch drags.

#include "colourpickers/pigmentry/logic/ColourValues.h"

#include <array>
#include <optional>
#include <string>

namespace pigmentry {

// The element colours and the bars that edit the current element. A bar change is the one way
// a colour of the current element changes; everything else moves the bars. It knows nothing of
// files, the clipboard or dialogs.
class ColourState {
public:
    ColourState();

    // Start-up: the bars take the current element's colour without counting as a change.
    void finishLoading();

    const ElementColours& elementColours() const { return m_elementColours; }
    const ElementColours& defaultColours() const { return m_defaultColours; }
    int currentElement() const { return m_currentElement; }
    Rgb bars() const { return m_bars; }
    bool coloursChanged() const { return m_coloursChanged; }
    void clearColoursChanged() { m_coloursChanged = false; }

    // A bar moved to `value` (the bar's Change event: nothing when the value is the same).
    void barChanged(int channel, int value);
    // All three bars moved, red first. By value: the colour may be one of our own.
    void setBars(const Rgb colour);
    // The bars are stored as the colour of the element selected so far, then take element's.
    void selectElement(int element);
    void setElementColours(const ElementColours& colours);
    void setElementColour(int element, const Rgb& colour);
    void restoreDefaultColours();
    // Every bar moved by a lighten or darken arrow.
    void moveBars(MoveButton button);

    // Box 0 to 2 show the pure channels, box 3 the bars' colour (or the swatch being dragged).
    Rgb boxColour(int box) const;
    // The hex read-outs of red, green and blue.
    std::array<std::string, 3> readOuts() const;
    // The colours as the BODY tag shows them: the current element's from the bars.
    ElementColours tagColours() const;

    // Undo of colour changes, as the two timers track them.
    void timer1Tick();
    void timer3Tick();
    void undoColorChange();
    const std::string& undoCaption() const { return m_undoCaption; }
    bool undoEnabled() const { return m_undoEnabled; }

    // Swatch drags: the first drag-over begins it, a drop applies it, the 2000 ms tick ends a
    // drag that was dropped elsewhere.
    bool beginSwatchDrag(int swatch);
    bool dropSwatch(int element);
    // Forgets the swatch being dragged; box 3 shows the bars again.
    void endSwatchDrag();
    std::optional<int> draggedSwatch() const { return m_draggedSwatch; }

private:
    ElementColours m_elementColours;
    ElementColours m_defaultColours;
    ElementColours m_undoColours;
    ElementColours m_lastSeenColours;
    Rgb m_bars{255, 255, 255};
    int m_currentElement = static_cast<int>(PreviewElement::DocumentBackground);
    bool m_loading = true;
    bool m_coloursChanged = false;
    std::string m_undoCaption = "&Undo Color Change";
    bool m_undoEnabled = false;
    std::optional<int> m_draggedSwatch;
    bool m_box3FromSwatch = false;
};

} // namespace pigmentry
