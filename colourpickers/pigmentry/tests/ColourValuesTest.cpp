/*
 * Unit tests for the window-free colour helpers. They cover two-digit hex text for a channel,
 * six-digit hex parsing, and packing a colour into one number. They also cover moving a channel by
 * a fixed step while clamping to 0..255, and the fixed row of swatch colours. Each test calls the
 * free functions directly, with no shared state.
 */
#include "colourpickers/pigmentry/logic/ColourValues.h"

#include <gtest/gtest.h>

using namespace pigmentry;

TEST(ColourValues, HexTextIsTwoUpperCaseDigitsPerChannel)
{
    EXPECT_EQ(padWithZero(0), "00");
    // Digits are upper case and padded to two characters, so 10 gives "0A" rather than "a".
    EXPECT_EQ(padWithZero(10), "0A");
    EXPECT_EQ(padWithZero(255), "FF");
    EXPECT_EQ(htmlColour({255, 128, 0}), "#FF8000");
    EXPECT_EQ(parseHexRgb("ff8000"), (Rgb{255, 128, 0}));
    // Parsing needs exactly six hex digits: five digits are refused, and so is a 'G' among six
    // characters.
    EXPECT_EQ(parseHexRgb("FF800"), std::nullopt);
    EXPECT_EQ(parseHexRgb("FF80G0"), std::nullopt);
}

TEST(ColourValues, ColourNumberHoldsRedInTheLowByte)
{
    // Red is the low byte: 1 + 2*256 + 3*65536 = 0x030201, and getColor reverses the packing.
    EXPECT_EQ(colourNumber({1, 2, 3}), 0x030201u);
    EXPECT_EQ(getColor(0x030201u), (Rgb{1, 2, 3}));
    EXPECT_EQ(getColor(colourNumber({255, 128, 0})), (Rgb{255, 128, 0}));
}

struct MoveCase {
    const char* name;
    int value;
    MoveButton button;
    int expected;
};

// A 10% step is 25, and a 5% step is 12.75 rounded to the nearest whole number: 100 - 12.75 =
// 87.25 gives 87, and 240 + 12.75 = 252.75 gives 253. Results are clamped to 0..255.
const MoveCase kMoveCases[] = {
    {"darken 10% below zero clamps", 20, MoveButton::Darken10, 0},
    {"darken 10% subtracts 25", 100, MoveButton::Darken10, 75},
    {"darken 5% rounds 87.25 down", 100, MoveButton::Darken5, 87},
    {"darken 5% rounds 42.75 up", 55, MoveButton::Darken5, 42},
    {"darken 5% of zero stays zero", 0, MoveButton::Darken5, 0},
    {"lighten 10% above 255 clamps", 240, MoveButton::Lighten10, 255},
    {"lighten 10% adds 25", 100, MoveButton::Lighten10, 125},
    {"lighten 5% rounds 252.75 up", 240, MoveButton::Lighten5, 253},
    {"lighten 5% of 250 clamps", 250, MoveButton::Lighten5, 255},
    {"lighten 5% rounds 112.75 up", 100, MoveButton::Lighten5, 113},
};

TEST(ColourValues, LightenAndDarkenStayInRange)
{
    for (const auto& c : kMoveCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(moveChannel(c.value, c.button), c.expected);
    }
    // moveColour moves each channel on its own: 20 clamps to 0, 240 - 25 = 215, and 100 - 25 = 75.
    EXPECT_EQ(moveColour({20, 240, 100}, MoveButton::Darken10), (Rgb{0, 215, 75}));
}

TEST(ColourValues, SwatchRowRunsFromBlackToDarkRed)
{
    const auto& swatches = swatchColours();
    // ASSERT stops the test before the indexing below if the row is not 37 long.
    ASSERT_EQ(swatches.size(), 37u);
    EXPECT_EQ(swatches[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(swatches[9], (Rgb{255, 128, 0}));
    EXPECT_EQ(swatches[18], (Rgb{0, 0, 255}));
    EXPECT_EQ(swatches[36], (Rgb{64, 0, 0}));
}
