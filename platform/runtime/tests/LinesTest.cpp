/*
 * Checks that splitLines accepts CR LF, lone LF and lone CR as line ends, and that joinLines ends
 * every line with CR LF.
 */
#include "platform/runtime/Lines.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

// A final line end adds no empty line, so "\r\n" alone is one empty line and empty text is none.
// LF followed by CR counts as two ends.
const SplitCase kSplitCases[] = {
    {"CR LF", "a\r\nb", {"a", "b"}},
    {"bare LF", "a\nb", {"a", "b"}},
    {"bare CR", "a\rb", {"a", "b"}},
    {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
    {"final line end", "a\r\n", {"a"}},
    {"empty lines kept", "a\r\n\r\nb", {"a", "", "b"}},
    {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
    {"empty text", "", {}},
    {"only a line end", "\r\n", {""}},
};

TEST(Lines, AcceptsEveryLineEnd)
{
    for (const auto& c : kSplitCases) {
        // Names the failing case in the test output.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::splitLines(c.text), c.lines);
    }
}

TEST(Lines, JoinEndsEveryLineWithCrLf)
{
    EXPECT_EQ(platform::joinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(platform::joinLines({}), "");
}

} // namespace
