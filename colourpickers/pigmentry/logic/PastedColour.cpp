/*
 * Turns clipboard text into a colour. It trims the quotes and any "#" prefix, pads the hex digits
 * with zeros on the left and passes the last six to parseHexRgb.
 */
#include "colourpickers/pigmentry/logic/PastedColour.h"

#include <string>

namespace pigmentry {

static bool isHexDigit(char digit)
{
    return (digit >= '0' && digit <= '9') || (digit >= 'A' && digit <= 'F') || (digit >= 'a' && digit <= 'f');
}

std::optional<Rgb> parsePastedColour(std::string_view text)
{
    if (!text.empty() && text.front() == '"')
        text.remove_prefix(1);
    if (!text.empty() && text.back() == '"')
        text.remove_suffix(1);
    // "#0A10FF" becomes "0A10FF". "#ABC" is too short for this step, so it keeps its "#" and fails
    // the digit check.
    if (!text.empty() && text.front() == '#' && text.size() > 6)
        text = text.substr(text.size() - 6);
    // A long word holds eight hex digits at most; more would overflow it.
    if (text.empty() || text.size() > 8)
        return std::nullopt;
    for (char digit : text) {
        if (!isHexDigit(digit))
            return std::nullopt;
    }
    // Example: "FF" becomes "000000FF", whose last six digits "0000FF" read as blue 255.
    std::string digits = "000000" + std::string(text);
    return parseHexRgb(std::string_view(digits).substr(digits.size() - 6));
}

} // namespace pigmentry
