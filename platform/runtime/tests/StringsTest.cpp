/*
 * Tests the one-based string helpers. copy, insert, deleteText and pos clamp out-of-range
 * positions instead of throwing. Case conversion changes ASCII letters only, trim drops control
 * characters as well as blanks, and replaceAll scans left to right.
 */
#include "platform/runtime/Strings.h"

#include <gtest/gtest.h>

namespace {

struct CopyCase {
    const char* name;
    std::string text;
    long long index;
    long long count;
    std::string expected;
};

// Positions are one-based: index 2, count 3 of "Hello" gives "ell". Indexes below 1 act as 1, and
// counts past the end stop there.
const CopyCase kCopyCases[] = {
    {"middle", "Hello", 2, 3, "ell"},
    {"count runs past the end", "Hello", 4, 99, "lo"},
    {"index past the end", "Hello", 9, 1, ""},
    {"index zero counts as one", "Hello", 0, 2, "He"},
    {"negative index counts as one", "Hello", -5, 1, "H"},
    {"zero count", "Hello", 1, 0, ""},
    {"negative count", "Hello", 1, -1, ""},
    {"empty text", "", 1, 1, ""},
};

TEST(Strings, CopyClampsInsteadOfThrowing)
{
    for (const auto& c : kCopyCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::copy(c.text, c.index, c.count), c.expected);
    }
}

TEST(Strings, InsertAndDeleteClamp)
{
    std::string text = "ace";
    // Position 2 puts the text before the second character.
    platform::insert("b", text, 2);
    EXPECT_EQ(text, "abce");
    platform::insert("Z", text, 99);
    EXPECT_EQ(text, "abceZ");
    platform::insert("<", text, -3);
    EXPECT_EQ(text, "<abceZ");

    // On "<abceZ", two from position 2 removes "ab". A count past the end deletes to the end, and
    // position 0 or one past the end deletes nothing.
    platform::deleteText(text, 2, 2);
    EXPECT_EQ(text, "<ceZ");
    platform::deleteText(text, 3, 99);
    EXPECT_EQ(text, "<c");
    platform::deleteText(text, 9, 1);
    platform::deleteText(text, 0, 1);
    EXPECT_EQ(text, "<c");
}

TEST(Strings, PosIsOneBasedAndZeroWhenAbsent)
{
    EXPECT_EQ(platform::pos("lo", "Hello"), 4u);
    EXPECT_EQ(platform::pos("x", "Hello"), 0u);
    EXPECT_EQ(platform::pos("", "Hello"), 0u);
    EXPECT_EQ(platform::pos("l", "Hello", 4), 4u);
    // From position 4 the second l is found at 4; from 5 the search starts past both l's.
    EXPECT_EQ(platform::pos("l", "Hello", 5), 0u);
}

TEST(Strings, CaseConversionIsAsciiOnlyAndKeepsTheLength)
{
    const std::string latin = "caf\xC3\xA9 <a href>";
    // Bytes 0x80 and up stay as they are, so non-ASCII letters keep their case and the byte length
    // never changes.
    EXPECT_EQ(platform::upperCase(latin), "CAF\xC3\xA9 <A HREF>");
    EXPECT_EQ(platform::upperCase("\xE9t\xE9"), "\xE9T\xE9");
    std::string buffer = "a much longer text than the next one";
    // The whole buffer is replaced, so none of its longer old content remains.
    platform::assignUpperCase(buffer, latin);
    EXPECT_EQ(buffer, "CAF\xC3\xA9 <A HREF>");
    EXPECT_EQ(platform::lowerCase("ABC\xC9"), "abc\xC9");
    EXPECT_TRUE(platform::sameText("Links", "LINKS"));
    EXPECT_FALSE(platform::sameText("Link", "Links"));
}

TEST(Strings, TrimDropsBlanksAndControlCharacters)
{
    EXPECT_EQ(platform::trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(platform::trimLeft("  a "), "a ");
    EXPECT_EQ(platform::trimRight("  a "), "  a");
    EXPECT_EQ(platform::trim("   "), "");
}

TEST(Strings, ReplaceAllReplacesEveryOccurrenceOnce)
{
    EXPECT_EQ(platform::replaceAll("a-b-c", "-", "--"), "a--b--c");
    // Matches do not overlap and replacements are not searched again: "aaa" becomes "ba", and "-"
    // to "--" ends after one pass.
    EXPECT_EQ(platform::replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(platform::replaceAll("abc", "", "x"), "abc");
}

} // namespace
