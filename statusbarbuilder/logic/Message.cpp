/*
 * Maps scroll styles to the stored style codes "4", "6" and "7" and back; None gives "", while ""
 * and any unknown code map back to nothing, so None does not round-trip.
 */
#include "statusbarbuilder/logic/Message.h"

namespace statusbarbuilder {

std::string styleCodeOf(ScrollStyle style)
{
    switch (style) {
    case ScrollStyle::Normal:
        return "4";
    case ScrollStyle::Scroll:
        return "6";
    case ScrollStyle::TypeWriter:
        return "7";
    case ScrollStyle::None:
        break;
    }
    return "";
}

std::optional<ScrollStyle> styleForCode(const std::string& code)
{
    if (code == "4")
        return ScrollStyle::Normal;
    if (code == "6")
        return ScrollStyle::Scroll;
    if (code == "7")
        return ScrollStyle::TypeWriter;
    return std::nullopt;
}

} // namespace statusbarbuilder
