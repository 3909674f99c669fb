/*
 * Checks two link-value helpers against tables of cases. decodeCharacterReferences turns named and
 * numeric character references into their characters and leaves every malformed or out-of-range
 * reference as written. namesNoNetworkResource tells whether a value begins with a scheme whose
 * target no server holds. Each row carries a name or value that SCOPED_TRACE attaches to any
 * failure, so one loop covers a whole table and a failing row is still identified.
 */
#include "linkverifier/logic/links/LinkValues.h"

#include "linkverifier/logic/links/CharacterReferences.h"

#include <gtest/gtest.h>

#include <string>

namespace linkverifier {
namespace {

// One decoding row: the label shown on failure, the text handed to the decoder and the exact text
// expected back.
struct DecodeCase {
    const char* name;
    std::string value;
    std::string decoded;
};

// The rows set the decoder's limits. Only the five listed names count. A reference needs its
// closing ;. Numbers above the last code point, or naming a surrogate, are kept as written.
// Decoding is a single pass, so &amp;amp; yields &amp; rather than &.
const DecodeCase kDecodeCases[] = {
    {"no reference", "/a/b.htm?x=1", "/a/b.htm?x=1"},
    {"the five names", "&amp;&lt;&gt;&quot;&apos;", "&<>\"'"},
    {"names in any letter case", "a=1&AMP;b=2&Amp;c", "a=1&b=2&c"},
    {"decimal and hexadecimal", "&#47;&#x2F;&#X2f;&#0047;", "////"},
    {"written as UTF-8", "caf&#233;&#x20AC;&#x1F600;", "caf\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
    {"the last character", "&#x10FFFF;", "\xF4\x8F\xBF\xBF"},
    {"an unknown name stays", "a&copy;b&ampx", "a&copy;b&ampx"},
    {"an unterminated name stays", "a&amp b", "a&amp b"},
    {"an unterminated number at the end stays", "page.htm&#", "page.htm&#"},
    {"digits without the ; stay", "&#65x&#x41", "&#65x&#x41"},
    {"no digits", "&#;&#x;", "&#;&#x;"},
    {"beyond the last character stays", "&#x110000;&#1114112;", "&#x110000;&#1114112;"},
    {"very many digits stay", "&#" + std::string(1000, '9') + ";", "&#" + std::string(1000, '9') + ";"},
    {"a surrogate stays", "&#xD800;", "&#xD800;"},
    {"NUL, CR and LF are decoded, for the caller to refuse", "&#0;&#13;&#x0A;", std::string("\0\r\n", 3)},
    {"a reference is decoded once", "&amp;amp;", "&amp;"},
    {"a lone &", "a & b&", "a & b&"},
};

TEST(DecodeCharacterReferences, DecodesTheReferencesAndKeepsTheRestAsWritten)
{
    for (const auto& c : kDecodeCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeCharacterReferences(c.value), c.decoded);
    }
}

// The loop runs 100 * 1024 / 5 = 20480 times, building 102400 bytes of &amp;. The result must be
// one & for each five-byte reference.
TEST(DecodeCharacterReferences, DecodesAHundredKilobytesOfReferences)
{
    std::string value;
    for (int count = 0; count < 100 * 1024 / 5; ++count)
        value += "&amp;";
    EXPECT_EQ(decodeCharacterReferences(value), std::string(value.size() / 5, '&'));
}

// none is true when the value names no network resource.
struct SchemeCase {
    const char* value;
    bool none;
};

// Leading blanks and tabs are skipped and the scheme matches in any letter case, but only at the
// start and only before a colon. Names that merely contain a scheme word, like database.htm or
// /data:x, count as network links, and so does an empty value.
const SchemeCase kSchemeCases[] = {
    {"data:image/png;base64,AAAA", true},
    {"DATA:image/png;base64,AAAA", true},
    {"  javascript:void(0)", true},
    {"\tJavaScript:go()", true},
    {"about:blank", true},
    {"blob:http://example.org/0a1b", true},
    {"tel:+15551234", true},
    {"SMS:+15551234", true},
    {"http://example.org/", false},
    {"mailto:ann@example.org", false},
    {"news:comp.lang.c", false},
    {"database.htm", false},
    {"telephone.htm", false},
    {"/data:x", false},
    {"", false},
};

TEST(NamesNoNetworkResource, KnowsTheSchemesNoServerHolds)
{
    for (const auto& c : kSchemeCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(namesNoNetworkResource(c.value), c.none);
    }
}

} // namespace
} // namespace linkverifier
