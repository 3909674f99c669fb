#pragma once
// The list behind every colour-name combo: two commands, then 140 named colours.

#include <span>
#include <string>

namespace tintsmith {

// One position of the list. The two commands at index 0 and 1 carry no colour.
struct ColourNameEntry {
    int index = 0;
    std::string name;
    int red = 0;
    int green = 0;
    int blue = 0;
};

inline constexpr int kDefaultColourEntry = 0; // "Default Colour"
inline constexpr int kCustomColourEntry = 1;  // "Custom Colour"
inline constexpr int kColourNameCount = 142;

// All 142 entries in list order; the colours are alphabetical, the sixteen of HTML 3.2 starred.
std::span<const ColourNameEntry> colourNameList();

// Whether the entry at this list index is a colour (2 to 141) rather than a command or nothing.
bool isNamedColour(int index);

} // namespace tintsmith
