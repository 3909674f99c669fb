/*
 * Checks the conversions between colour values and their texts. Each colour case must convert both
 * ways, so every listed text is the one text for its value. Each conversion case then compares the
 * checked text and the HTML form side by side. Last, HTMLToColorText must undo ColorTextToHTML.
 */
#include "tablebuilder/logic/ColorText.h"

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

struct ColorTextCase {
    const char* name;
    ColorValue value;
    std::string text;
};

// Named values give their names. Any other value gives "$" and eight hex digits in the value's own
// byte order, so 0x00123456 gives "$00123456". Values with the high bit set, such as 0x80000008,
// are system colours.
const ColorTextCase kColorTextCases[] = {
    {"pure red has its name", 0x000000FF, "clRed"},
    {"black has its name", 0x00000000, "clBlack"},
    {"navy has its name", 0x00800000, "clNavy"},
    {"unnamed colour as $00BBGGRR", 0x00123456, "$00123456"},
    {"orange as hexadecimal", 0x0000A5FF, "$0000A5FF"},
    {"window-text system colour", 0x80000008, "clWindowText"},
    {"highlight system colour", 0x8000000D, "clHighlight"},
    {"no colour", 0x1FFFFFFF, "clNone"},
};

TEST(ColorText, ValuesAndTextsRoundTrip)
{
    for (const auto& c : kColorTextCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(colorToText(c.value), c.text);
        // Reading the text back must give the same value, so a name and its hex form can't both
        // stand for one value in this table.
        EXPECT_EQ(textToColor(c.text), c.value);
    }
    // Text that is neither a name nor a "$" form gives no value rather than a default colour.
    EXPECT_EQ(textToColor("not a colour"), std::nullopt);
}

struct ConversionCase {
    const char* name;
    std::string text;
    std::string checked;
    std::string html;
};

// An empty checked text means CheckColor rejected the text; "clnavy" fails because names compare
// with case. In the HTML column, names and system colours pass through unchanged, while "$" texts
// reverse their low three bytes: "$00123456" gives 56, 34, 12, so "#563412".
const ConversionCase kConversionCases[] = {
    {"standard name", "clNavy", "#000080", "clNavy"},
    {"fuchsia", "clFuchsia", "#FF00FF", "clFuchsia"},
    {"names compare with case", "clnavy", "", "clnavy"},
    {"dollar text kept", "$00FF0000", "$00FF0000", "#0000FF"},
    {"dollar text reordered", "$00123456", "$00123456", "#563412"},
    {"orange", "$000080FF", "$000080FF", "#FF8000"},
    {"system colour has no HTML form", "clWindowText", "", "clWindowText"},
    {"empty text", "", "", ""},
};

TEST(ColorText, CheckColorAndColorTextToHTML)
{
    for (const auto& c : kConversionCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckColor(c.text), c.checked);
        EXPECT_EQ(ColorTextToHTML(c.text), c.html);
    }
}

TEST(ColorText, HTMLToColorTextReversesColorTextToHTML)
{
    EXPECT_EQ(HTMLToColorText("#563412"), "$00123456");
    EXPECT_EQ(HTMLToColorText("#FF8000"), "$000080FF");
    EXPECT_EQ(HTMLToColorText("#FF0000"), "$000000FF");
    // Any "#RRGGBB" read in and written out again must come back unchanged.
    EXPECT_EQ(ColorTextToHTML(HTMLToColorText("#A1B2C3")), "#A1B2C3");
}

} // namespace
} // namespace tablebuilder
