#pragma once
// Finds the BODY colour attributes of an HTML page, line by line, and reports what it found.

#include "colourpickers/pigmentry/logic/ColourValues.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pigmentry {

// The attributes in the order the scan keeps their texts.
enum class BodyAttribute { Link = 0, VLink = 1, ALink = 2, Text = 3, BgColor = 4 };

constexpr int kAttributeCount = 5;

// The element whose colour an attribute gives (VLINK visited link, LINK unvisited link, ...).
int elementOf(BodyAttribute attribute);

struct HtmlColourScan {
    // Up to nine characters that followed each attribute name, in upper case; empty when the
    // page does not have it.
    std::array<std::string, kAttributeCount> found;
    // "Found visited link, active link, document text, background, unvisited link elements."
    std::string status;

    bool foundAny() const;
};

// Scans the attributes of the page's first BODY tag, which may run over several lines; no other
// tag is looked at. Reading stops once all five attributes have been found; a later line of the
// tag replaces what an earlier one found.
HtmlColourScan scanBodyColours(const std::vector<std::string>& lines);

// The colour in a found text: an optional quote, an optional "#", six hex digits, ended by a
// quote, a blank, ">" or the end. Colour names, short forms and anything else give nothing.
std::optional<Rgb> parseFoundColour(std::string_view found);

} // namespace pigmentry
