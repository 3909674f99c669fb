/*
 * Checks withLongRunsCut, which keeps the first characters of each run of text with no break and
 * puts kE in place of the rest. Tags, comments and the text of TITLE, SCRIPT and STYLE stay whole,
 * and they end a run. A character reference, a lone ampersand, a UTF-8 character or an 8-bit byte
 * each counts as one character. CJK characters and zero-width spaces allow a break, so a run
 * holding them is not cut. With no length given, the cut falls after kLongestShownRun characters.
 */
#include "platform/htmlview/HtmlRuns.h"

#include <gtest/gtest.h>

namespace {

struct RunCase {
    const char* name;
    std::string html;
    std::string shown;
};

// The mark that ends a cut run. Nothing of the run is kept after it, so abcdefgh with a limit of 3
// gives abc followed by kE.
const std::string kE = "&#8230;";

// Runs of at most three characters are shown whole.
const RunCase kRunCases[] = {
    {"a run as long as the longest stays", "<P>abc</P>", "<P>abc</P>"},
    {"a longer run is cut and marked", "<P>abcdefgh</P>", "<P>abc" + kE + "</P>"},
    {"blanks end runs", "<P>abc def\tghi\r\njkl\fmno</P>", "<P>abc def\tghi\r\njkl\fmno</P>"},
    {"each run is cut on its own", "abcd efghi\njk", "abc" + kE + " efg" + kE + "\njk"},
    {"a tag ends a run", "abc<B>def</B>ghi", "abc<B>def</B>ghi"},
    {"tags and their values stay whole", "<A HREF=\"http://a.example/abcdefgh\" TITLE=abcdefgh>ab</A>",
     "<A HREF=\"http://a.example/abcdefgh\" TITLE=abcdefgh>ab</A>"},
    {"a bracket inside a quoted value ends no tag", "<A TITLE = 'a>bcdefgh'>x</A>abcd",
     "<A TITLE = 'a>bcdefgh'>x</A>abc" + kE},
    {"a comment stays whole", "<!-- abcdefgh > ijklmnop -->abcd", "<!-- abcdefgh > ijklmnop -->abc" + kE},
    {"title, script and style text stays whole",
     "<TITLE>abcdefgh</TITLE><script>if(a<b)abcdefgh</SCRIPT><Style>abcdefgh</style>abcd",
     "<TITLE>abcdefgh</TITLE><script>if(a<b)abcdefgh</SCRIPT><Style>abcdefgh</style>abc" + kE},
    {"an element that is never closed keeps its text", "<TITLE>abcdefgh", "<TITLE>abcdefgh"},
    {"a tag that is never closed", "<P CLASS=\"abcdefgh", "<P CLASS=\"abcdefgh"},
    {"a reference is one character", "&amp;&lt;&#65;&#x42;c", "&amp;&lt;&#65;" + kE},
    {"a lone ampersand is one character", "a&b&c", "a&b" + kE},
    {"a UTF-8 character is never split", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9!", "\xc3\xa9\xc3\xa9\xc3\xa9" + kE},
    {"8-bit bytes count one each", "\xe9\xe9\xe9\xe9", "\xe9\xe9\xe9" + kE},
    {"CJK characters may break anywhere", "\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80" "ab",
     "\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80" "ab"},
    {"a zero-width space is a break", "abc&#8203;def\xe2\x80\x8bghi", "abc&#8203;def\xe2\x80\x8bghi"},
    {"the cut goes to the run's end only", "abcdefgh<B>ijkl mnopq", "abc" + kE + "<B>ijk" + kE + " mno" + kE},
    {"empty", "", ""},
};

TEST(HtmlRuns, CutsEachLongRunOfTextWithoutABlank)
{
    for (const auto& c : kRunCases) {
        SCOPED_TRACE(c.name);
        // With a limit of 3, each reference takes one place. So &amp;&lt;&#65;&#x42;c keeps its
        // first three references and drops &#x42; and c.
        EXPECT_EQ(platform::withLongRunsCut(c.html, 3), c.shown);
    }
}

TEST(HtmlRuns, AMegabyteRunShowsItsFirstCharacters)
{
    const std::string run(1024 * 1024, 'f');
    // The default limit applies here: only the first kLongestShownRun characters of the 1 MB run
    // are kept, and the text after the blank is untouched.
    const std::string shown = platform::withLongRunsCut("<P>Blob: " + run + " ends.</P>");
    EXPECT_EQ(shown, "<P>Blob: " + run.substr(0, platform::kLongestShownRun) + kE + " ends.</P>");
}

} // namespace
