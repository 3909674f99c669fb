/*
 * Turns a colour value into a QColor. Unflagged values hold red, green and blue in their low three
 * bytes, and flagged values pick a palette role.
 */
#include "tablebuilder/windows/QtCellColors.h"

#include <QPalette>

namespace tablebuilder {

QColor qColorOf(ColorValue value, const QPalette& palette)
{
    if ((value & kSystemColorFlag) == 0)
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    switch (value) {
    case clWindow:
        return palette.color(QPalette::Base);
    case clHighlight:
        return palette.color(QPalette::Highlight);
    case clHighlightText:
        return palette.color(QPalette::HighlightedText);
    case clBtnFace:
        return palette.color(QPalette::Button);
    default:
        // Any other flagged value falls back to the text colour.
        return palette.color(QPalette::Text);
    }
}

} // namespace tablebuilder
