/*
 * Checks that textModeLines ends lines only at CR LF and LF and keeps any other CR, and that
 * readTextLines gives the same lines from a file or the system's error text when reading fails.
 */
#include "linkverifier/logic/fetch/TextFileRead.h"
#include "linkverifier/logic/values/TextModeLines.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;
using linkverifier::testing::TempFolder;

struct LinesCase {
    const char* name;
    std::string bytes;
    StringList lines;
};

const LinesCase kLinesCases[] = {
    {"a lone CR is a character of its line", "a\rb\r\nc", {"a\rb", "c"}},
    {"CR LF and LF both end a line", "a\r\nb\nc\r\n", {"a", "b", "c"}},
    {"a lone CR at the end stays", "a\r", {"a\r"}},
    {"CR CR LF keeps the first CR", "a\r\r\nb", {"a\r", "b"}},
    {"empty lines are lines", "\r\n\n\r\n", {"", "", ""}},
    {"no line end", "abc", {"abc"}},
    {"empty file", "", {}},
};

TEST(TextFileRead, OnlyCrLfAndLfEndALine)
{
    for (const auto& c : kLinesCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textModeLines(c.bytes), c.lines);
        TempFolder folder;
        const LinesRead read = readTextLines(folder.write("list.lst", c.bytes));
        EXPECT_TRUE(read.ok);
        EXPECT_EQ(read.lines, c.lines);
    }
}

TEST(TextFileRead, AFileThatCannotBeReadGivesTheReason)
{
    TempFolder folder;
    const LinesRead missing = readTextLines(folder.path() / "none.lst");
    EXPECT_FALSE(missing.ok);
    // The error text is the system's message for the failure: one for a missing file, another for
    // reading a directory.
    EXPECT_EQ(missing.error, "No such file or directory");
    const LinesRead directory = readTextLines(folder.path());
    EXPECT_FALSE(directory.ok);
    EXPECT_EQ(directory.error, "Is a directory");
}

} // namespace
