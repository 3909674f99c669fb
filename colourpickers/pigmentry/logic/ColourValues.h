#pragma once
// The colour values of the scheme editor: the five page elements, their start colours, the swatches and hex text.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pigmentry {

// One colour as red, green and blue, each 0 to 255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    int channel(int index) const;
    void setChannel(int index, int value);
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The five colours of a page's BODY tag, in the order of the element options.
enum class PreviewElement {
    VisitedLink = 0,
    UnvisitedLink = 1,
    ActiveLink = 2,
    DocumentText = 3,
    DocumentBackground = 4
};

constexpr int kElementCount = 5;
constexpr int kSwatchCount = 37;

using ElementColours = std::array<Rgb, kElementCount>;

// The colours a page starts with: red, blue and green links, black text on white.
ElementColours startColours();

// The colours of the swatch row, left to right.
const std::array<Rgb, kSwatchCount>& swatchColours();

// Two upper-case hex digits of a value 0 to 255: padWithZero(10) == "0A".
std::string padWithZero(int value);

// "RRGGBB" in upper case.
std::string hexText(const Rgb& colour);

// "#RRGGBB" in upper case.
std::string htmlColour(const Rgb& colour);

// The window system's colour number, red in the low byte.
std::uint32_t colourNumber(const Rgb& colour);
Rgb getColor(std::uint32_t colourNumber);

// Exactly six hex digits RRGGBB (either case) as a colour; anything else gives nothing.
std::optional<Rgb> parseHexRgb(std::string_view text);

// The lighten and darken arrows, left to right.
enum class MoveButton { Darken10 = 0, Darken5 = 1, Lighten10 = 2, Lighten5 = 3 };

// One channel moved by an arrow: 10% is 25 and 5% is 12.75, rounded, kept within 0 to 255.
int moveChannel(int value, MoveButton button);
Rgb moveColour(const Rgb& colour, MoveButton button);

} // namespace pigmentry
