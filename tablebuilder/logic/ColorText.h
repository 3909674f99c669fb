#pragma once
// Colour values and the colour texts in which the table keeps its colours.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tablebuilder {

// A Windows colour value: 00BBGGRR for an ordinary colour, or the high bit plus an index for a
// system colour.
using ColorValue = std::uint32_t;

constexpr ColorValue kSystemColorFlag = 0x80000000u;
constexpr ColorValue clBlack = 0x00000000u;
constexpr ColorValue clWhite = 0x00FFFFFFu;
constexpr ColorValue clWindowText = kSystemColorFlag | 8u;
constexpr ColorValue clWindow = kSystemColorFlag | 5u;
constexpr ColorValue clBtnFace = kSystemColorFlag | 15u;
constexpr ColorValue clHighlight = kSystemColorFlag | 13u;
constexpr ColorValue clHighlightText = kSystemColorFlag | 14u;

// The colour's name ("clRed", "clWindowText", "clNone") when it has one, otherwise "$" and eight
// upper-case hexadecimal digits: colorToText(0x00123456) == "$00123456".
std::string colorToText(ColorValue value);

// The reverse: a name gives its value, any other text is read as an integer ("$" for hex).
// Nothing when the text is neither.
std::optional<ColorValue> textToColor(std::string_view text);

// "#RRGGBB" of one of the sixteen standard names, a "$" text unchanged, "" for anything else.
std::string CheckColor(std::string_view text);

// "$00BBGGRR" -> "#RRGGBB"; a text that does not begin with "$" comes back unchanged.
std::string ColorTextToHTML(std::string_view text);

// "#RRGGBB" -> "$00BBGGRR"; meant for texts of that form only.
std::string HTMLToColorText(std::string_view text);

// True for "#" followed by six hexadecimal digits.
bool isHtmlColor(std::string_view text);

} // namespace tablebuilder
