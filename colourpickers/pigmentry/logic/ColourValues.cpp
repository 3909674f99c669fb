/*
 * Plain colour helpers: channel access by index, the start colours, and the swatch row parsed once
 * from hex text. They also give two-digit hex text, conversion to and from the window system's
 * colour number, and the arithmetic of the lighten and darken arrows. Each works on Rgb values and
 * shares no state; the one exception is the swatch table, which is built on its first use.
 */
#include "colourpickers/pigmentry/logic/ColourValues.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace pigmentry {

int Rgb::channel(int index) const
{
    assert(index >= 0 && index < 3 && "channel out of range");
    // Index 0 is red, 1 is green and 2 is blue.
    return index == 0 ? red : index == 1 ? green : blue;
}

void Rgb::setChannel(int index, int value)
{
    assert(index >= 0 && index < 3 && "channel out of range");
    (index == 0 ? red : index == 1 ? green : blue) = value;
}

ElementColours startColours()
{
    // The order matches PreviewElement: visited, unvisited and active link, then text and
    // background.
    return {Rgb{255, 0, 0}, Rgb{0, 0, 255}, Rgb{0, 128, 0}, Rgb{0, 0, 0}, Rgb{255, 255, 255}};
}

const std::array<Rgb, kSwatchCount>& swatchColours()
{
    // A function-local static, so the table is parsed once on the first call and the same array is
    // returned after that.
    static const std::array<Rgb, kSwatchCount> swatches = [] {
        const char* const texts[kSwatchCount] = {
            "000000", "808080", "C0C0C0", "FFFFFF", "FFC0C0", "FF8080", "FF0000", "FFE0C0", "FFC080", "FF8000",
            "C0FFC0", "80FF80", "00FF00", "C0FFFF", "80FFFF", "00FFFF", "C0C0FF", "8080FF", "0000FF", "FFC0FF",
            "FF80FF", "FF00FF", "C0C000", "808000", "404000", "C000C0", "800080", "400040", "0000C0", "000080",
            "000040", "00C0C0", "008080", "004040", "C04000", "800000", "400000"};
        std::array<Rgb, kSwatchCount> colours{};
        for (int index = 0; index < kSwatchCount; ++index)
            colours[index] = *parseHexRgb(texts[index]);
        return colours;
    }();
    return swatches;
}

std::string padWithZero(int value)
{
    static const char digits[] = "0123456789ABCDEF";
    // Values out of range are clamped, not wrapped: 300 gives "FF" and -5 gives "00". 171 is
    // 10*16+11, so it gives "AB".
    const int clamped = std::clamp(value, 0, 255);
    return {digits[clamped / 16], digits[clamped % 16]};
}

std::string hexText(const Rgb& colour)
{
    return padWithZero(colour.red) + padWithZero(colour.green) + padWithZero(colour.blue);
}

std::string htmlColour(const Rgb& colour)
{
    return "#" + hexText(colour);
}

std::uint32_t colourNumber(const Rgb& colour)
{
    // Example: {1, 2, 3} gives 0x030201, which is 197121.
    return static_cast<std::uint32_t>(colour.red) | (static_cast<std::uint32_t>(colour.green) << 8)
        | (static_cast<std::uint32_t>(colour.blue) << 16);
}

Rgb getColor(std::uint32_t value)
{
    // Dividing by 256 and 65536 acts as a shift by 8 and 16 bits; the top byte of the number is
    // ignored.
    return {static_cast<int>(value & 255), static_cast<int>((value / 256) & 255),
            static_cast<int>((value / 65536) & 255)};
}

static int hexDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    // -1 marks a character that is not a hex digit, which makes parseHexRgb give nothing.
    return -1;
}

std::optional<Rgb> parseHexRgb(std::string_view text)
{
    if (text.size() != 6)
        return std::nullopt;
    int values[6];
    for (int index = 0; index < 6; ++index) {
        values[index] = hexDigitValue(text[index]);
        if (values[index] < 0)
            return std::nullopt;
    }
    // Example: "0A10FF" gives {10, 16, 255}.
    return Rgb{values[0] * 16 + values[1], values[2] * 16 + values[3], values[4] * 16 + values[5]};
}

int moveChannel(int value, MoveButton button)
{
    double step = 0;
    switch (button) {
    case MoveButton::Darken10:
        step = -25;
        break;
    case MoveButton::Darken5:
        step = -12.75;
        break;
    case MoveButton::Lighten10:
        step = 25;
        break;
    case MoveButton::Lighten5:
        step = 12.75;
        break;
    }
    // std::lround rounds halves away from zero. 100 + 12.75 gives 113 and 100 - 12.75 gives 87.
    // 250 + 25 is clamped to 255, and 5 - 12.75 rounds to -8, which is clamped to 0.
    return std::clamp(static_cast<int>(std::lround(value + step)), 0, 255);
}

Rgb moveColour(const Rgb& colour, MoveButton button)
{
    // Each channel moves by the same step on its own, so clamping one channel does not change the
    // others.
    return {moveChannel(colour.red, button), moveChannel(colour.green, button), moveChannel(colour.blue, button)};
}

} // namespace pigmentry
