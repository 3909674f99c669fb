#pragma once
// The two texts that Copy Code hands over: a BODY start tag or a one-line STYLE block.

#include <array>
#include <string>

namespace tintsmith {

// The five hex captions RRGGBB, in the order background, text, link, active link, visited link.
using HexCaptions = std::array<std::string, 5>;

// <BODY BGCOLOR="#FFFFFF" TEXT="#000000" LINK="#0000FF" ALINK="#FF0000" VLINK="#400040">
std::string bodyTagText(const HexCaptions& hex);

// The same colours as a style sheet; the odd blanks are those every earlier copy carried.
std::string styleSheetText(const HexCaptions& hex);

} // namespace tintsmith
