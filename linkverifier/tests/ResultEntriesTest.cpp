/*
 * Checks the helpers over a list of result entries: selection by kind, the indices to remove, the
 * file an entry names, and whether a list holds page results. One list serves all the tests. It
 * holds the information page, a plain and an erroring page entry, and links of each scheme, and
 * ends with a text whose "has errors" has no blank after it.
 */
#include "linkverifier/logic/results/ResultEntries.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;

const StringList kEntries = {
    "/p/Results/PageInfo.htm",
    "/p/Results/result1.htm  (Page-http://a.example/)",
    "/p/Results/result2.htm has ERRORS (Page-http://b.example/)",
    "mailto:someone@example.org",
    "news:comp.lang",
    "FTP://ftp.example/",
    "gopher://g.example/",
    "text ending in has errors",
};

struct SelectCase {
    const char* name;
    int kind;
    std::vector<bool> selected;
};

const SelectCase kSelectCases[] = {
    {"web links, anywhere in the entry", 0, {false, true, true, false, false, false, false, false}},
    {"mail links", 1, {false, false, false, true, false, false, false, false}},
    {"news links", 2, {false, false, false, false, true, false, false, false}},
    {"ftp links in any case", 3, {false, false, false, false, false, true, false, false}},
    {"gopher links", 4, {false, false, false, false, false, false, true, false}},
    {"with errors needs the blank after the words", 5, {false, false, true, false, false, false, false, false}},
    {"without errors takes all others, the information page too",
     6,
     {true, true, false, true, true, true, true, false}},
};

TEST(ResultEntries, SelectsEntriesByKind)
{
    for (const auto& c : kSelectCases) {
        SCOPED_TRACE(c.name);
        const auto selected = selectedByKind(kEntries, c.kind);
        // ASSERT before dereferencing the optional.
        ASSERT_TRUE(selected);
        EXPECT_EQ(*selected, c.selected);
    }
    // Kinds outside 0 to 6 give an empty result.
    EXPECT_FALSE(selectedByKind(kEntries, 7));
    EXPECT_FALSE(selectedByKind(kEntries, -1));
}

TEST(ResultEntries, RemovesFromTheLastEntryToTheFirst)
{
    // Indices run from the last entry back, so removing them one by one keeps the indices still to
    // come valid. Unlike kind 5, removal with errors takes the last entry too.
    EXPECT_EQ(entriesToRemove(kEntries, RemoveResults::WithErrors), (std::vector<std::size_t>{7, 2}));
    EXPECT_EQ(entriesToRemove(kEntries, RemoveResults::WithoutErrors), (std::vector<std::size_t>{6, 5, 4, 3, 1, 0}));
}

TEST(ResultEntries, AnEntryNamesItsFile)
{
    // The stub knows only the information page, yet both page entries still yield their file
    // names, cut from the entry text.
    const auto exists = [](const std::string& name) { return name == "/p/Results/PageInfo.htm"; };
    EXPECT_EQ(resultFileOfEntry(kEntries[0], exists), "/p/Results/PageInfo.htm");
    EXPECT_EQ(resultFileOfEntry(kEntries[1], exists), "/p/Results/result1.htm");
    EXPECT_EQ(resultFileOfEntry(kEntries[2], exists), "/p/Results/result2.htm");
    EXPECT_TRUE(holdsPageResults(kEntries));
    EXPECT_FALSE(holdsPageResults({"http://a.example/"}));
}

} // namespace
