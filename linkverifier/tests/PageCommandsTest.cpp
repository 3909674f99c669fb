#include "linkverifier/logic/PageCommands.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace {

using namespace linkverifier;

TEST(PageCommands, AListSearchIsPlainAndCaseBlind)
{
    const std::vector<std::string> entries {"news:comp.lang", "http://a.example/NEWS.htm", "mailto:x@y",
                                            "http://b.example/a+b(c).htm"};
    struct SearchCase {
        const char* name;
        std::string text;
        std::vector<bool> holding;
    };
    const SearchCase cases[] = {
        {"capitals find every case", "NEWS", {true, true, false, false}},
        {"pattern characters are plain", "a+b(c)", {false, false, false, true}},
        {"markup is plain", "<b>", {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entriesHolding(entries, c.text), c.holding);
    }
    EXPECT_EQ(notFoundText("a \"b\""), "Search string \"a \"b\"\" not found.");
}

TEST(PageCommands, SavesThePageWithCrLfAndKeepsTheOldFileWhenItCannot)
{
    linkverifier::testing::TempFolder folder;
    const std::filesystem::path file = folder.file("page.htm");
    EXPECT_EQ(overwriteQuestion("/x/page.htm"), "/x/page.htm\r\nalready exists.\r\nOverwrite old file?");
    ASSERT_FALSE(savePage(file, {"<HTML>", "<BODY>text</BODY>"}));
    EXPECT_EQ(linkverifier::testing::readBytes(file), "<HTML>\r\n<BODY>text</BODY>\r\n");

    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto failure = savePage(file, {"new"});
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    if (::geteuid() != 0) {
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->rfind("Cannot create file " + file.string() + ". ", 0), 0u) << *failure;
        EXPECT_EQ(linkverifier::testing::readBytes(file), "<HTML>\r\n<BODY>text</BODY>\r\n");
    }
    const auto missing = savePage(folder.path() / "no" / "page.htm", {"x"});
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->find("No such file or directory"), std::string::npos) << *missing;
}

} // namespace
