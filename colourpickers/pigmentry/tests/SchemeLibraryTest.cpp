/*
 * Checks how SchemeLibrary lists a folder: only files ending in .sch, in any letter case, whose
 * text reads as a scheme become rows; more than fifty-one rows are kept; a missing folder gives
 * none; and remove deletes exactly the given row's file. Each test works in its own TestFolder.
 */
#include "colourpickers/pigmentry/logic/SchemeLibrary.h"

#include "colourpickers/pigmentry/tests/TestFolder.h"

#include <gtest/gtest.h>

using namespace pigmentry;
using pigmentry::testing::schemeText;
using pigmentry::testing::TestFolder;

// Titles in row order, so one comparison checks both which schemes were listed and the order they
// came in.
static std::vector<std::string> titlesOf(const SchemeLibrary& library)
{
    std::vector<std::string> titles;
    for (const auto& row : library.rows())
        titles.push_back(row.scheme.title);
    return titles;
}

TEST(SchemeLibrary, ListsEverySchemeAndSkipsOtherFiles)
{
    TestFolder folder;
    // Each file after a.sch fails one rule: b.sch has no scheme header, d.Sch has the header but a
    // broken body, e.txt is a good scheme with the wrong extension, and f.sch is a folder.
    folder.write("a.sch", schemeText("Alpha"));
    folder.write("b.sch", "just some notes\r\n");
    folder.write("C.SCH", schemeText("Gamma", "10,20,30"));
    folder.write("d.Sch", "Orlisk Scheme File\r\nbroken\r\n");
    folder.write("e.txt", schemeText("Not listed"));
    std::filesystem::create_directory(folder.path() / "f.sch");

    SchemeLibrary library;
    library.list(folder.path());
    EXPECT_EQ(titlesOf(library), (std::vector<std::string>{"Alpha", "Gamma"}));
    EXPECT_EQ(library.rows()[1].fileName, "C.SCH");
    EXPECT_EQ(library.rows()[1].scheme.colours[4], (Rgb{10, 20, 30}));
    EXPECT_TRUE(library.hasTitle("Gamma"));
    EXPECT_FALSE(library.hasTitle("Beta"));
}

TEST(SchemeLibrary, ListsMoreThanFiftyOneSchemes)
{
    TestFolder folder;
    for (int index = 0; index < 60; ++index)
        folder.write("s" + std::to_string(100 + index) + ".sch", schemeText("Scheme " + std::to_string(index)));
    SchemeLibrary library;
    library.list(folder.path());
    ASSERT_EQ(library.rows().size(), 60u);
    EXPECT_EQ(library.rows()[59].scheme.title, "Scheme 59");
}

TEST(SchemeLibrary, MissingFolderListsNothing)
{
    SchemeLibrary library;
    library.list("/nonexistent/pigmentry/folder");
    EXPECT_TRUE(library.rows().empty());
}

TEST(SchemeLibrary, RemoveDeletesTheRowsOwnFileByItsRealName)
{
    TestFolder folder;
    folder.write("Mixed.sch", schemeText("Mixed"));
    // The two names differ only in case, so this needs a case-sensitive file system; the expected
    // order, Upper first, matches byte order, where 'I' comes before 'i'.
    folder.write("MIXED.SCH", schemeText("Upper"));
    SchemeLibrary library;
    library.list(folder.path());
    ASSERT_EQ(titlesOf(library), (std::vector<std::string>{"Upper", "Mixed"}));

    ASSERT_TRUE(library.remove(1));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Mixed.sch"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "MIXED.SCH"));
    EXPECT_EQ(titlesOf(library), (std::vector<std::string>{"Upper"}));
    EXPECT_FALSE(library.hasTitle("Mixed"));
}
