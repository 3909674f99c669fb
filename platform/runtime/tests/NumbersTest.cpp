/*
 * Table tests for the number helpers: strToInt's accepted forms, vbVal's reading of a leading
 * number, floatToStr's fifteen-digit output and intToHex's padding.
 */
#include "platform/runtime/Numbers.h"

#include <gtest/gtest.h>

namespace {

struct IntCase {
    const char* name;
    std::string text;
    std::optional<std::int32_t> expected;
};

// Leading blanks are allowed, trailing ones are not. $ marks hex, 0x is refused, and hex gives the
// 32 bits directly, so $FFFFFFFF is -1. Decimal beyond the int32 range fails. The smallest is
// written -2147483647 - 1 because 2147483648 alone is not an int.
const IntCase kIntCases[] = {
    {"plain", "42", 42},
    {"leading blanks", "   7", 7},
    {"plus sign", "+5", 5},
    {"minus sign", "-12", -12},
    {"dollar hex", "$FF", 255},
    {"lower-case hex", "$ff", 255},
    {"C hex prefix", "0x1A", std::nullopt},
    {"bare x prefix", "x1A", std::nullopt},
    {"dollar after a blank", "  $1A", 26},
    {"negative hex", "-$10", -16},
    {"hex names the bits", "$FFFFFFFF", -1},
    {"largest", "2147483647", 2147483647},
    {"smallest", "-2147483648", -2147483647 - 1},
    {"too large", "2147483648", std::nullopt},
    {"trailing blank", "7 ", std::nullopt},
    {"trailing letter", "12a", std::nullopt},
    {"empty", "", std::nullopt},
    {"only blanks", "   ", std::nullopt},
    {"only a sign", "-", std::nullopt},
    {"only a dollar", "$", std::nullopt},
    {"decimal point", "1.5", std::nullopt},
    {"blank after the sign", "- 5", std::nullopt},
};

TEST(Numbers, StrToIntFollowsTheRuntimeRules)
{
    for (const auto& c : kIntCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::strToInt(c.text), c.expected);
    }
    // strToIntDef returns the given default where strToInt returns nothing.
    EXPECT_EQ(platform::strToIntDef("x", -1), -1);
    EXPECT_EQ(platform::invalidIntegerMessage("12a"), "'12a' is not a valid integer value");
}

struct ValCase {
    const char* name;
    std::string text;
    double expected;
};

// vbVal drops blanks anywhere, reads up to the first character that cannot continue the number,
// and gives 0 when none starts it. &H and &O read hex and octal, and &HFFFF is a 16-bit -1. A
// too-large exponent gives 0.
const ValCase kValCases[] = {
    {"plain", "42", 42},
    {"blanks anywhere", "  1 2 3", 123},
    {"stops at a letter", "12abc", 12},
    {"no number", "abc", 0},
    {"empty", "", 0},
    {"decimal", "2.5", 2.5},
    {"negative", "-3", -3},
    {"exponent", "1.5E3", 1500},
    {"hex", "&HFF", 255},
    {"hex sixteen bits are an Integer", "&HFFFF", -1},
    {"octal", "&O17", 15},
    {"second point ends it", "1.2.3", 1.2},
    {"huge is not infinity", "1e999", 0},
};

TEST(Numbers, VbValReadsTheLeadingNumber)
{
    for (const auto& c : kValCases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(platform::vbVal(c.text), c.expected);
    }
}

struct FloatCase {
    const char* name;
    double value;
    std::string expected;
};

// 0.1 + 0.2 is not exactly 0.3 in binary, but fifteen significant digits round it to 0.3. Large
// and small values use an upper-case E with no plus sign, and negative zero prints as 0.
const FloatCase kFloatCases[] = {
    {"whole", 4025, "4025"},      {"product of seconds", 4.025 * 1000, "4025"},
    {"fraction", 0.5, "0.5"},     {"fifteen digits", 0.1 + 0.2, "0.3"},
    {"negative", -2.25, "-2.25"}, {"large", 1e20, "1E20"},
    {"small", 1.5e-7, "1.5E-7"},  {"zero", 0.0, "0"},
    {"negative zero", -0.0, "0"},
};

TEST(Numbers, FloatToStrUsesFifteenSignificantDigits)
{
    for (const auto& c : kFloatCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::floatToStr(c.value), c.expected);
    }
}

TEST(Numbers, IntToHexPadsAndUpperCases)
{
    EXPECT_EQ(platform::intToHex(255, 2), "FF");
    EXPECT_EQ(platform::intToHex(255, 4), "00FF");
    // The width is a minimum; longer values keep all their digits.
    EXPECT_EQ(platform::intToHex(0xABCDEF, 2), "ABCDEF");
}

} // namespace
