#pragma once
// Reads a colour pasted from the clipboard: "#FF8000" with or without its quotes, or bare hex digits.

#include "colourpickers/pigmentry/logic/ColourValues.h"

#include <optional>
#include <string_view>

namespace pigmentry {

// One leading and one trailing double quote are dropped; a text that then begins with "#" keeps
// its last six characters. What is left must be a hex number of one to eight digits, whose
// last six digits read RRGGBB. Anything else gives nothing.
std::optional<Rgb> parsePastedColour(std::string_view text);

} // namespace pigmentry
