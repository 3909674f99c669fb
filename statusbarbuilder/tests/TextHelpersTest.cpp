/*
 * Tests the text helpers: InStrLast finding the last match, splitting paths into file name and
 * extension, joining paths, replacing every match in a string and checking whether a file exists.
 */
#include "statusbarbuilder/logic/TextHelpers.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

using namespace statusbarbuilder;

// InStrLast gives the 1-based position where the last match starts and 0 when there is none,
// comparing case-sensitively: in abcabc the last bc starts at 5. A start of 0 or one past the end
// searches the whole text.
TEST(TickerlyTextHelpers, InStrLastFindsTheLastOccurrence)
{
    EXPECT_EQ(InStrLast(0, "a\\b\\", "\\"), 4u);
    EXPECT_EQ(InStrLast(3, "a\\b\\", "\\"), 2u);
    EXPECT_EQ(InStrLast(0, "abcabc", "bc"), 5u);
    EXPECT_EQ(InStrLast(0, "abc", "B"), 0u);
    EXPECT_EQ(InStrLast(0, "ab", "abc"), 0u);
    EXPECT_EQ(InStrLast(0, "", "/"), 0u);
    EXPECT_EQ(InStrLast(99, "a/b", "/"), 2u);
}

TEST(TickerlyTextHelpers, SplitsPathsAndNames)
{
    // A trailing slash leaves an empty file name, and a name with no slash comes back whole.
    EXPECT_EQ(FileNameOfPath("/usr/bin/netscape.exe"), "netscape.exe");
    EXPECT_EQ(FileNameOfPath("/dir/"), "");
    EXPECT_EQ(FileNameOfPath("plain"), "plain");
    EXPECT_EQ(FileNameOfPath(""), "");
    // The extension is cut at the first dot, so a.b.exe gives a and .hidden gives an empty name.
    EXPECT_EQ(NameWithoutExtension("a.b.exe"), "a");
    EXPECT_EQ(NameWithoutExtension("netscape"), "netscape");
    EXPECT_EQ(NameWithoutExtension(".hidden"), "");
    EXPECT_EQ(joinPath("/p", "HTMLFile.HTM"), "/p/HTMLFile.HTM");
    // A slash is added between the parts only when the folder does not already end with one.
    EXPECT_EQ(joinPath("/p/", "HTMLFile.HTM"), "/p/HTMLFile.HTM");
}

struct ReplaceCase {
    const char* name;
    std::string text;
    std::string find;
    std::string replacement;
    CompareMode mode;
    std::string result;
};

// Replaced text is not searched again, so a to aa in aXa gives aaXaa and cannot loop; an empty
// find leaves the text as it was.
const ReplaceCase kReplaceCases[] = {
    {"every blank", "a b  c", " ", "%20", CompareMode::CaseSensitive, "a%20b%20%20c"},
    {"replacement holding the find", "aXa", "a", "aa", CompareMode::CaseSensitive, "aaXaa"},
    {"case-sensitive misses", "ABC", "b", "x", CompareMode::CaseSensitive, "ABC"},
    {"ignoring case", "AbcB", "b", "x", CompareMode::IgnoreCase, "Axcx"},
    {"empty find changes nothing", "abc", "", "x", CompareMode::CaseSensitive, "abc"},
    {"longer find", "one two one", "one", "1", CompareMode::CaseSensitive, "1 two 1"},
};

TEST(TickerlyTextHelpers, ReplaceAllInPlace)
{
    for (const auto& c : kReplaceCases) {
        SCOPED_TRACE(c.name);
        std::string text = c.text;
        ReplaceAllInPlace(text, c.find, c.replacement, c.mode);
        EXPECT_EQ(text, c.result);
    }
}

TEST(TickerlyTextHelpers, FileExists)
{
    statusbarbuilder::testing::TempFolder folder;
    folder.write("here.txt", "x");
    EXPECT_TRUE(FileExists(folder.file("here.txt")));
    EXPECT_FALSE(FileExists(folder.file("gone.txt")));
    // An empty path counts as no file.
    EXPECT_FALSE(FileExists(""));
}
