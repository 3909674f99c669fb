/*
 * Gives each of the five targets its default colour. The return after the switch gives black for a
 * value outside the enumeration.
 */
#include "colourpickers/tintsmith/logic/ColourTarget.h"

namespace tintsmith {

Rgb defaultColour(ColourTarget target)
{
    switch (target) {
    case ColourTarget::Background:
        return {255, 255, 255};
    case ColourTarget::Text:
        return {0, 0, 0};
    case ColourTarget::Link:
        return {0, 0, 255};
    case ColourTarget::Alink:
        return {255, 0, 0};
    case ColourTarget::Vlink:
        return {64, 0, 64};
    }
    return {};
}

} // namespace tintsmith
