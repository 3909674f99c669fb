/*
 * Checks the channel-text helpers. channelValue turns any text into a channel from 0 to 255.
 * acceptedChannelText keeps, clamps or refuses what was typed in a box. hexPair and
 * HexDigitsToValues convert between a channel and its two hex digits.
 */
#include "colourpickers/tintsmith/logic/ChannelText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tintsmith {
namespace {

struct ValueCase {
    const char* name;
    std::string text;
    int value;
};

// Rounding goes to the nearest whole number with halves to even: 7.6 gives 8, but 2.5 gives 2.
// Text that holds no number counts as 0 rather than failing.
const ValueCase kValueCases[] = {
    {"whole number", "127", 127},    {"leading zero", "00", 0},
    {"blanks around", " 7 ", 7},     {"fraction rounds to nearest", "7.6", 8},
    {"half goes to even", "2.5", 2}, {"over the top held at 255", "300", 255},
    {"negative held at 0", "-5", 0}, {"no number counts as 0", "abc", 0},
    {"empty counts as 0", "", 0},
};

TEST(ChannelText, ValueIsAlwaysAChannel)
{
    for (const ValueCase& c : kValueCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(channelValue(c.text), c.value);
    }
}

TEST(ChannelText, HexPairHasTwoUpperCaseDigits)
{
    EXPECT_EQ(hexPair(0), "00");
    EXPECT_EQ(hexPair(7), "07");
    EXPECT_EQ(hexPair(171), "AB");
    EXPECT_EQ(hexPair(255), "FF");
}

struct AcceptCase {
    const char* name;
    std::string typed;
    std::optional<std::string> kept;
};

// Text already in range is kept exactly as typed, so "05" and "+9" are not rewritten. Only
// out-of-range numbers are replaced, by the text of the nearer limit or of the rounded value.
// nullopt means the text is refused.
const AcceptCase kAcceptCases[] = {
    {"in range kept as typed", "05", "05"},
    {"top of range", "255", "255"},
    {"over the top", "256", "255"},
    {"far over with fraction", "999.9", "255"},
    {"negative", "-1", "0"},
    {"fraction", "254.5", "254"},
    {"signed", "+9", "+9"},
    {"letters", "ff", std::nullopt},
    {"two numbers", "1 2", std::nullopt},
    {"lone point", ".", std::nullopt},
    {"blank", "  ", std::nullopt},
};

TEST(ChannelText, AcceptedTextCapsClampsOrRefuses)
{
    for (const AcceptCase& c : kAcceptCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(acceptedChannelText(c.typed), c.kept);
    }
}

TEST(ChannelText, HexDigitsTakeEitherCase)
{
    // The first digit is the high one: '4','0' gives 4 × 16 = 64. Any character outside 0-9, A-F
    // and a-f, such as 'G' or a blank, gives nullopt.
    EXPECT_EQ(HexDigitsToValues('F', 'f'), 255);
    EXPECT_EQ(HexDigitsToValues('a', 'B'), 171);
    EXPECT_EQ(HexDigitsToValues('0', '9'), 9);
    EXPECT_EQ(HexDigitsToValues('4', '0'), 64);
    EXPECT_EQ(HexDigitsToValues('G', '0'), std::nullopt);
    EXPECT_EQ(HexDigitsToValues('0', ' '), std::nullopt);
}

} // namespace
} // namespace tintsmith
