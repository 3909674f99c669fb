/*
 * Tests parsePastedColour, which reads a colour from clipboard text. Surrounding quotes and a
 * leading hash are dropped. The remaining hex digits are read as one number whose low three bytes
 * give red, green and blue, so "80" is a small blue value and eight digits keep only the last six.
 * Nine digits, blanks, words, empty text, a three-digit form after a hash and a whole tag all give
 * nothing.
 */
#include "colourpickers/pigmentry/logic/PastedColour.h"

#include <gtest/gtest.h>

using namespace pigmentry;

struct PasteCase {
    const char* name;
    std::string text;
    std::optional<Rgb> colour;
};

const PasteCase kPasteCases[] = {
    {"quoted with hash", "\"#FF8000\"", Rgb{255, 128, 0}},
    {"lower case with hash", "#ff8000", Rgb{255, 128, 0}},
    {"bare digits", "FF8000", Rgb{255, 128, 0}},
    {"an attribute's tail keeps the last six", "#00FF8000", Rgb{255, 128, 0}},
    {"few digits are a small number", "80", Rgb{0, 0, 128}},
    {"eight digits keep the last six", "12345678", Rgb{0x34, 0x56, 0x78}},
    {"a word", "hello", std::nullopt},
    {"empty", "", std::nullopt},
    {"only quotes", "\"\"", std::nullopt},
    {"short form with hash", "#FFF", std::nullopt},
    {"nine digits overflow", "123456789", std::nullopt},
    {"blank inside", "FF 800", std::nullopt},
    {"a whole tag", "<FONT COLOR=\"#FF8000\">", std::nullopt},
};

TEST(PastedColour, ReadsHexColoursAndRefusesTheRest)
{
    for (const auto& c : kPasteCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parsePastedColour(c.text), c.colour);
    }
}
