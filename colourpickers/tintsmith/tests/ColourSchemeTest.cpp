/*
 * Checks the scheme file format. schemeLine writes the five colours as one comma-separated line
 * ending in CR LF. readColourScheme accepts commas and any kind of line end as separators. Each
 * reader case yields the default scheme; each refusal yields a status and, for a malformed field,
 * that field's number counted from 1. completeSchemeExtension is also checked.
 */
#include "colourpickers/tintsmith/logic/ColourScheme.h"

#include <gtest/gtest.h>

#include <string>

namespace tintsmith {
namespace {

using namespace std::string_literals;

// Every good reader case must give these five colours, in the same order as the fields of the
// line.
const std::array<Rgb, 5> kDefaultColours = {Rgb{255, 255, 255}, Rgb{0, 0, 0}, Rgb{0, 0, 255}, Rgb{255, 0, 0},
                                            Rgb{64, 0, 64}};

TEST(ColourScheme, LineOfFiveFieldsEndsWithCrLf)
{
    const std::string line = schemeLine({"FFFFFF", "000000", "0000FF", "FF0000", "400040"});
    EXPECT_EQ(line, "#FFFFFF,#000000,#0000FF,#FF0000,#400040\r\n");
    // 41 = 5 fields of 7 characters, plus 4 commas, plus the 2 characters of CR LF.
    EXPECT_EQ(line.size(), 41u);
}

struct ReadCase {
    const char* name;
    std::string text;
};

// The cases show what the reader ignores: the first character of each field, blanks and tabs
// around a field, letter case, anything after a field's seventh character, and anything after the
// fifth field.
const ReadCase kReadCases[] = {
    {"one line with CR LF", "#FFFFFF,#000000,#0000FF,#FF0000,#400040\r\n"},
    {"no line end", "#FFFFFF,#000000,#0000FF,#FF0000,#400040"},
    {"lower case", "#ffffff,#000000,#0000ff,#ff0000,#400040\r\n"},
    {"five lines", "#FFFFFF\r\n#000000\r\n#0000FF\r\n#FF0000\r\n#400040\r\n"},
    {"bare LF lines", "#FFFFFF\n#000000\n#0000FF\n#FF0000\n#400040\n"},
    {"bare CR lines", "#FFFFFF\r#000000\r#0000FF\r#FF0000\r#400040"},
    {"blanks around fields", " #FFFFFF, #000000 ,#0000FF,\t#FF0000,#400040 \r\n"},
    {"first character not looked at", "XFFFFFF,#000000,#0000FF,#FF0000,#400040\r\n"},
    {"more after the fifth field", "#FFFFFF,#000000,#0000FF,#FF0000,#400040,#123456\r\nrest"},
    {"more after the seventh character", "#FFFFFF00,#000000 black,#0000FF,#FF0000,#4000400\r\n"},
    {"an end-of-file mark after the fifth field", "#FFFFFF,#000000,#0000FF,#FF0000,#400040\r\n\x1a"},
};

TEST(ColourScheme, ReadsEveryWayTheFieldsCanBeWritten)
{
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        const ColourScheme scheme = readColourScheme(c.text);
        EXPECT_EQ(scheme.status, SchemeReadStatus::Read);
        EXPECT_EQ(scheme.colours, kDefaultColours);
    }
}

struct BadCase {
    const char* name;
    std::string text;
    SchemeReadStatus status;
    int badField;
};

// badField is 0 unless the status is MalformedField, and it counts fields from 1. For example,
// "#4000x0400" fails as field 5 because the 'x' falls within its first seven characters. A blank
// line counts as an empty field, so it is not skipped. A trailing comma yields an empty fifth
// field, which is MalformedField rather than TooShort. A control byte inside field 2 still gives
// NotText with field 0, so the text check applies to the whole file before any field is read.
const BadCase kBadCases[] = {
    {"empty file", "", SchemeReadStatus::TooShort, 0},
    {"four fields", "#FFFFFF,#000000,#0000FF,#FF0000\r\n", SchemeReadStatus::TooShort, 0},
    {"four lines", "#FFFFFF\r\n#000000\r\n#0000FF\r\n#FF0000\r\n", SchemeReadStatus::TooShort, 0},
    {"not hex", "#FFFFFF,#00GG00,#0000FF,#FF0000,#400040\r\n", SchemeReadStatus::MalformedField, 2},
    {"short field", "#FFFFFF,#000000,#0000FF,#FF00,#400040\r\n", SchemeReadStatus::MalformedField, 4},
    {"not hex within the first seven", "#FFFFFF,#000000,#0000FF,#FF0000,#4000x0400\r\n",
     SchemeReadStatus::MalformedField, 5},
    {"empty field", "#FFFFFF,,#0000FF,#FF0000,#400040\r\n", SchemeReadStatus::MalformedField, 2},
    {"blank line between", "#FFFFFF\r\n\r\n#000000\r\n#0000FF\r\n#FF0000\r\n#400040\r\n",
     SchemeReadStatus::MalformedField, 2},
    {"minus sign inside", "#-FFFFF,#000000,#0000FF,#FF0000,#400040\r\n", SchemeReadStatus::MalformedField, 1},
    {"empty last field after comma", "#FFFFFF,#000000,#0000FF,#FF0000,", SchemeReadStatus::MalformedField, 5},
    {"a picture", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10"s, SchemeReadStatus::NotText, 0},
    {"a control byte inside a field",
     "#FFFFFF,#00\x01"
     "000,#0000FF,#FF0000,#400040\r\n",
     SchemeReadStatus::NotText, 0},
};

TEST(ColourScheme, RefusesAFileWithABadOrMissingField)
{
    for (const BadCase& c : kBadCases) {
        SCOPED_TRACE(c.name);
        const ColourScheme scheme = readColourScheme(c.text);
        EXPECT_EQ(scheme.status, c.status);
        EXPECT_EQ(scheme.badField, c.badField);
    }
}

// Only an exact lower-case ".tin" ending is completed, and any folders in the path are kept. Other
// endings, such as ".TIN", a name with no extension, or one already complete, come back unchanged.
TEST(ColourScheme, CompletesOnlyACutDownExtension)
{
    EXPECT_EQ(completeSchemeExtension("red"), "red");
    EXPECT_EQ(completeSchemeExtension("red.tin"), "red.tintsmith");
    EXPECT_EQ(completeSchemeExtension("red.TIN"), "red.TIN");
    EXPECT_EQ(completeSchemeExtension("red.tintsmith"), "red.tintsmith");
    EXPECT_EQ(completeSchemeExtension("/home/ann/schemes/blue.tin"), "/home/ann/schemes/blue.tintsmith");
}

} // namespace
} // namespace tintsmith
