/*
 * Tests the commands that act on the shown page: a plain, case-blind search of list entries,
 * saving the page lines to a file, and the choices around Save As. entriesHolding gives one flag
 * per entry. savePage gives no value on success and an error text otherwise. isPageSavable,
 * overwriteQuestionFor and saveAsRequest decide whether a save may start and whether it asks
 * first.
 */
#include "linkverifier/logic/commands/PageCommands.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace {

using namespace linkverifier;

TEST(PageCommands, AListSearchIsPlainAndCaseBlind)
{
    const std::vector<std::string> entries{"news:comp.lang", "http://a.example/NEWS.htm", "mailto:x@y",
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
    // The search text is put inside quotes as it is, without escaping its own quotes.
    EXPECT_EQ(notFoundText("a \"b\""), "Search string \"a \"b\"\" not found.");
}

TEST(PageCommands, SavesThePageWithCrLfAndKeepsTheOldFileWhenItCannot)
{
    linkverifier::testing::TempFolder folder;
    const std::filesystem::path file = folder.file("page.htm");
    EXPECT_EQ(overwriteQuestion("/x/page.htm"), "/x/page.htm\r\nalready exists.\r\nOverwrite old file?");
    // Each line is written followed by CR LF, the last line included.
    ASSERT_FALSE(savePage(file, {"<HTML>", "<BODY>text</BODY>"}));
    EXPECT_EQ(linkverifier::testing::readBytes(file), "<HTML>\r\n<BODY>text</BODY>\r\n");

    // Only read and search are left on the folder, so no new file can be created in it.
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto failure = savePage(file, {"new"});
    // Permissions come back before any assertion, so an early return from ASSERT cannot leave
    // behind an unwritable folder.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    // A root user is not held by the folder's permissions, so the failure is expected only
    // otherwise.
    if (::geteuid() != 0) {
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->rfind("Cannot create file " + file.string() + ". ", 0), 0u) << *failure;
        // The old file is untouched after the failed save.
        EXPECT_EQ(linkverifier::testing::readBytes(file), "<HTML>\r\n<BODY>text</BODY>\r\n");
    }
    // A missing folder fails too, and the text carries the system's own reason.
    const auto missing = savePage(folder.path() / "no" / "page.htm", {"x"});
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->find("No such file or directory"), std::string::npos) << *missing;
}

// The page shown may be saved while no run goes; a file that is there is saved over only after
// the question, a new one at once.
TEST(PageCommands, SaveAsSavesTheShownPageOutsideARunAndAsksOnlyBeforeAnExistingFile)
{
    struct SavableCase {
        const char* name;
        bool verifyRunning;
        bool pageListRun;
        StringList lines;
        bool savable;
    };
    // Saving needs shown page lines and neither a link run nor a page-list run.
    const SavableCase cases[] = {
        {"a page shown", false, false, {"<P>"}, true},
        {"no page", false, false, {}, false},
        {"a link run", true, false, {"<P>"}, false},
        {"a page-list run", false, true, {"<P>"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        if (c.verifyRunning)
            state.beginVerifying();
        if (c.pageListRun)
            state.beginPageListRun();
        writable(state.Page).PageLines = c.lines;
        EXPECT_EQ(isPageSavable(state), c.savable);
    }

    linkverifier::testing::TempFolder folder;
    const std::string there = folder.write("there.htm", "old");
    EXPECT_EQ(overwriteQuestionFor(there), there + "\r\nalready exists.\r\nOverwrite old file?");
    // A file not yet there needs no question.
    EXPECT_EQ(overwriteQuestionFor(folder.file("new.htm")), std::nullopt);
    // The save request for the folder has confirmOverwrite off.
    EXPECT_FALSE(saveAsRequest(folder.path()).confirmOverwrite);
}

} // namespace
