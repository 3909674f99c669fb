/*
 * Tests turning fetched chunks into display lines, and the helpers that read a title, a base
 * address and caption texts from those lines. preparePage joins chunks, cuts at tags by a
 * ten-character rule, cuts long text near 150 characters, counts characters and asks its progress
 * object before going on. The split tables pin the cutting rules. Other tests show that chunk
 * boundaries never change the result and that a stop or a cleared chunk list ends the pass.
 * cutForDisplay, GetPageTitle, findBaseLocation and webPageBase are checked against tables of
 * lines.
 */
#include "linkverifier/logic/fetch/PagePreparation.h"

#include "linkverifier/logic/fetch/LineCutter.h"
#include "linkverifier/logic/views/PassProgress.h"
#include "support/RecordingPass.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>

namespace linkverifier {
namespace {

// Runs a pass that is never interrupted. The pass must not report stopped, so every table row is
// expected to finish.
StringList prepare(const StringList& chunks)
{
    UninterruptedPass progress;
    PreparedPage page = preparePage(chunks, progress);
    EXPECT_FALSE(page.stopped);
    return page.lines;
}

struct SplitCase {
    const char* name;
    StringList chunks;
    StringList lines;
};

// Longer than the 150-character cut, but with no blank to cut at.
const std::string kLetters400(400, 'w');

// Each word is "wordN " with N = index % 10, six characters with its blank, so words(n) has 6 * n
// characters.
std::string words(int count)
{
    std::string text;
    for (int index = 0; index < count; ++index)
        text += "word" + std::to_string(index % 10) + " ";
    return text;
}

// Short and long are measured against ten characters. A short tag or text joins its neighbour on
// the same line instead of taking a line of its own. Rows also cover line ends turned to blanks,
// chunk joins that add no blank, and < or > inside quoted values, which start or end no tag.
const SplitCase kSplitCases[] = {
    {"a short tag stays in front of the text, a short text behind its tags",
     {"<P>Some words <A HREF=\"x.htm\">link</A></P>"},
     {"<P>Some words", "<A HREF=\"x.htm\">", "link</A></P>"}},
    {"two short tags share a line, the title runs to its end tag",
     {"<HTML><HEAD><TITLE>Doc</TITLE>"},
     {"<HTML><HEAD>", "<TITLE>Doc</TITLE>"}},
    {"chunk boundaries are no breaks", {"<HTML><HEA", "D><TITLE>Doc</TITLE>"}, {"<HTML><HEAD>", "<TITLE>Doc</TITLE>"}},
    {"chunks of a read join without a blank",
     {"first line ends in word", "another begins the next"},
     {"first line ends in wordanother begins the next"}},
    {"a short tag stays with the text that follows", {"<BR>and a longer text <HR>"}, {"<BR>and a longer text", "<HR>"}},
    {"a short text between short tags goes with the second tag",
     {"<BR>short<BR>and a longer text <HR>"},
     {"<BR>short<BR>", "and a longer text", "<HR>"}},
    {"line ends become blanks and end a piece longer than 10 characters",
     {"<BODY>\r\nSome text here\r\nmore"},
     {"<BODY>  Some text here", "more"}},
    {"a tab in a short piece is only a blank", {"a\tb<TABLE BORDER=1>"}, {"a b<TABLE BORDER=1>"}},
    {"a run of letters without blanks stays one line", {kLetters400}, {kLetters400}},
    {"blanks and control characters only leave nothing", {"   \r\n\t\t  ", "\r\n", "        \b   "}, {}},
    {"an empty page leaves nothing", {}, {}},
    {"a > without its < ends a long piece too",
     {"this text says a > b and goes on"},
     {"this text says a >", "b and goes on"}},
    {"an unclosed tag runs to the end", {"<A HREF=\"x.htm\" "}, {"<A HREF=\"x.htm\""}},
    {"a < or > in a quoted value ends no line",
     {"<P><img title=\"<-\" alt=\"<-\" src=\"../images/left.gif\"> back"},
     {"<P><img title=\"<-\" alt=\"<-\" src=\"../images/left.gif\">", "back"}},
    {"nor in a single-quoted one, across chunks",
     {"<a title='a >", " b' href=\"x.htm\">link</a>"},
     {"<a title='a > b' href=\"x.htm\">", "link</a>"}},
    {"an unterminated quote holds the tag to the next quote",
     {"<img src=\"logo.gif width=215><p>Welcome to <a href=\"x.htm\">link</a>"},
     {"<img src=\"logo.gif width=215><p>Welcome to <a href=\"x.htm\">", "link</a>"}},
};

TEST(PreparePage, SplitsAtTagsByTheTenCharacterRule)
{
    for (const auto& c : kSplitCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(prepare(c.chunks), c.lines);
    }
}

// 600 characters with a blank every sixth give four lines. Each line is at most 155 characters,
// and joining them with one blank each gives the text back, so each cut drops exactly the one
// blank it was made at.
TEST(PreparePage, CutsTextWithoutTagsAtABlankAfter150Characters)
{
    const std::string text = words(100); // 600 characters, a blank after every 6
    const StringList lines = prepare({text});
    ASSERT_EQ(lines.size(), 4u);
    // 151 characters with the blank that ends the piece: 25 words and the first letter of the next.
    EXPECT_EQ(lines[0], text.substr(0, 155));
    std::string joined;
    for (const auto& line : lines) {
        EXPECT_LE(line.size(), 155u);
        joined += line + " ";
    }
    EXPECT_EQ(joined, text);
}

// Chunk sizes of 1, 7, 10, 11, 150 and 512 put boundaries inside tags, quotes, line ends and the
// CRLF pairs, and around the 10- and 150-character limits. The output must not depend on where the
// page was cut.
TEST(PreparePage, GivesTheSameLinesHoweverThePageWasCut)
{
    std::string page = "<HTML><HEAD><TITLE>A page</TITLE></HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n";
    for (int index = 0; index < 40; ++index)
        page += "<P>Text " + std::to_string(index) + " <A HREF=\"p" + std::to_string(index) + ".htm\">go</A>"
            + words(index) + "<BR>\r\n";
    page += "<IMG TITLE=\"<- back\" ALT='<-' SRC=\"left.gif\"><SCRIPT>if (a<b) s = \"x>y\";</SCRIPT>\r\n";
    page += "</BODY></HTML>\r\n";
    const StringList whole = prepare({page});
    for (const std::size_t size : {1u, 7u, 10u, 11u, 150u, 512u}) {
        SCOPED_TRACE(size);
        StringList chunks;
        for (std::size_t at = 0; at < page.size(); at += size)
            chunks.push_back(page.substr(at, size));
        EXPECT_EQ(prepare(chunks), whole);
    }
}

// The lines a cutter that breaks at every "<" and ">" gives.
StringList cutAtEveryAngle(const std::string& page)
{
    // A cutter that ignores quotes and breaks at every bracket, used as the reference the
    // quote-aware cutting must match.
    LineCutter cutter(ShortPieces::StayWithNext, LetterCase::AsWritten, QuotedValues::BreakAnywhere);
    cutter.feed(page);
    cutter.finish();
    return cutter.takeLines();
}

TEST(PreparePage, CutsAPageWithoutAngleBracketsInQuotedValuesAtEveryOne)
{
    // Quotes in text, in scripts, styles and comments, and in unquoted values, but none of them
    // holds a "<" or ">" inside a quoted attribute value.
    const std::string page = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n"
                             "<HTML><HEAD><TITLE>Bob's \"best\" page</TITLE>\r\n"
                             "<STYLE>a[title=\"x\"] { color: red } p > b { font: bold }</STYLE>\r\n"
                             "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
                             "<!-- hide\r\n"
                             "if (a < b && c > \"d\") document.write('<a href=\"' + u + '\">' + it's + '</a>');\r\n"
                             "// -->\r\n"
                             "</SCRIPT></HEAD>\r\n"
                             "<BODY BGCOLOR=#FFFFFF TEXT=\"#000000\">\r\n"
                             "<!-- a \"quoted\" <note> -->\r\n"
                             "<P>He said \"a < b\" and 'c > d', don't he? <A HREF=\"x.htm\" TITLE='it'>x</A>\r\n"
                             "<IMG SRC=a.gif ALT=it's WIDTH=\"10\"><IMG SRC='b.gif'>\r\n"
                             "<PRE>&lt;a href=\"y.htm\"&gt;</PRE>\r\n"
                             "</BODY></HTML>\r\n";
    const StringList lines = prepare({page});
    // Equal to the break-anywhere reference: quote tracking changes nothing when no quoted value
    // holds an angle bracket, even with stray and unbalanced quotes elsewhere.
    EXPECT_EQ(lines, cutAtEveryAngle(page));
    EXPECT_EQ(lines,
              (StringList{
                  "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">",
                  "<HTML><HEAD>",
                  "<TITLE>Bob's \"best\" page",
                  "</TITLE>  <STYLE>",
                  "a[title=\"x\"] { color: red } p >",
                  "b { font: bold }",
                  "</STYLE>  <SCRIPT LANGUAGE=\"JavaScript\">",
                  "<!-- hide",
                  "if (a < b && c >",
                  "\"d\") document.write('",
                  "<a href=\"' + u + '\">",
                  "' + it's + '",
                  "</a>');  // -->",
                  "</SCRIPT>",
                  "</HEAD>  <BODY BGCOLOR=#FFFFFF TEXT=\"#000000\">",
                  "<!-- a \"quoted\"",
                  "<note> -->",
                  "<P>He said \"a",
                  "< b\" and 'c >",
                  "d', don't he?",
                  "<A HREF=\"x.htm\" TITLE='it'>",
                  "x</A>  <IMG SRC=a.gif ALT=it's WIDTH=\"10\">",
                  "<IMG SRC='b.gif'>",
                  "<PRE>&lt;a href=\"y.htm\"&gt;",
                  "</PRE>  </BODY>",
                  "</HTML>",
              }));
}

TEST(PreparePage, CountsEveryCharacterOfThePage)
{
    UninterruptedPass progress;
    const PreparedPage page = preparePage({"<P>", "", "  \r\n", std::string(1234, 'x')}, progress);
    // Empty chunks, blanks and line ends all count, though blank-only text yields no line: 3 + 0 +
    // 4 + 1234 = 1241.
    EXPECT_EQ(page.characterCount, 3 + 0 + 4 + 1234);
}

// The progress object asks the pass to stop partway through the 50 chunks, and preparePage must
// report it.
TEST(PreparePage, EndsWhenTheUserStops)
{
    StringList chunks(50, "<P>some text of the page</P>\r\n");
    RecordingPass progress(10);
    const PreparedPage page = preparePage(chunks, progress);
    EXPECT_TRUE(page.stopped);
}

// The handler empties the very chunk list being read. preparePage must notice the list changed,
// end the pass and report stopped.
TEST(PreparePage, EndsWhenAHandlerEmptiesTheChunksMidPass)
{
    StringList chunks(50, std::string(10000, 'x'));
    RecordingPass progress(1000, [&] { chunks.clear(); });
    const PreparedPage page = preparePage(chunks, progress);
    EXPECT_TRUE(page.stopped);
}

TEST(PreparePage, AsksToGoOnOftenOnALongLine)
{
    RecordingPass progress;
    preparePage({std::string(1'000'000, 'x')}, progress);
    // One line of a million characters must still yield at least 200 checks, about one per 5,000
    // characters, so a long unbroken line cannot hold the pass.
    EXPECT_GE(progress.calls(), 200);
}

struct CutCase {
    const char* name;
    std::int64_t characters;
    std::int32_t images;
    std::size_t lines;
};

// Above 250000 characters a page keeps 3000 lines if it has more than 25 images and 5000
// otherwise. At or below 250000 nothing is cut, whatever the image count.
const CutCase kCutCases[] = {
    {"a large page with many images keeps 3000 lines", 300000, 30, 3000},
    {"a large page with few images keeps 5000 lines", 300000, 20, 5000},
    {"25 images are not many", 300000, 25, 5000},
    {"26 images are many", 300000, 26, 3000},
    {"a page of 250000 characters is not cut", 250000, 30, 8000},
    {"a page of 250001 characters is", 250001, 0, 5000},
};

TEST(CutForDisplay, KeepsTheFirstLinesOfLargePages)
{
    for (const auto& c : kCutCases) {
        SCOPED_TRACE(c.name);
        // Each line holds its own index, so the last line left shows which lines were kept.
        StringList lines(8000);
        for (std::size_t index = 0; index < lines.size(); ++index)
            lines[index] = std::to_string(index);
        cutForDisplay(lines, c.characters, c.images);
        ASSERT_EQ(lines.size(), c.lines);
        // The last kept line is c.lines - 1, so the cut keeps the first lines and drops the tail.
        EXPECT_EQ(lines.back(), std::to_string(c.lines - 1));
    }
}

struct TitleCase {
    const char* name;
    StringList lines;
    std::string title;
};

// The title is the line after the last line containing <TITLE>, in any letter case, even when that
// line holds the whole title. None, a <TITLE> line at the end, or a blank title give "No Title".
// Blanks around a title are kept.
const TitleCase kTitleCases[] = {
    {"the line after the <TITLE> line, wherever the title stands",
     {"<HTML><HEAD>", "<TITLE>Doc</TITLE>", "</HEAD>"},
     "</HEAD>"},
    {"a title on its own line", {"<title>", "  My Page ", "</title>"}, "  My Page "},
    {"the last <TITLE> line wins", {"<TITLE>", "one", "<TITLE>", "two"}, "two"},
    {"a <TITLE> line at the end gives no title", {"<TITLE>", "one", "<TITLE>"}, "No Title"},
    {"no <TITLE> at all", {"<HTML>", "text"}, "No Title"},
    {"a blank title", {"<TITLE>", "   "}, "No Title"},
    {"no lines", {}, "No Title"},
};

TEST(GetPageTitle, TakesTheLineAfterTheTitleTag)
{
    for (const auto& c : kTitleCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetPageTitle(c.lines), c.title);
    }
}

struct BaseCase {
    const char* name;
    StringList lines;
    std::string base;
};

// The first BASE tag that has an HREF wins, and BASEFONT is no BASE. The value is read quoted,
// single-quoted or bare, with blanks around = and inside quotes dropped. An unclosed quote runs to
// the line end. An empty or missing HREF gives the empty string.
const BaseCase kBaseCases[] = {
    {"a quoted HREF", {"<HEAD>", "<BASE HREF=\"http://example.com/dir/\">"}, "http://example.com/dir/"},
    {"lower case, single quotes, blanks round =", {"<head><base target=_top href = ' http://a.b/ ' >"}, "http://a.b/"},
    {"an unquoted HREF", {"<BASE HREF=http://a.b/x/>"}, "http://a.b/x/"},
    {"a self-closed tag", {"<base href=\"http://a.b/\"/>"}, "http://a.b/"},
    {"the first BASE with an HREF",
     {"<BASE TARGET=\"x\">", "<BASE HREF=\"http://one/\">", "<BASE HREF=\"http://two/\">"},
     "http://one/"},
    {"BASEFONT is no BASE", {"<BASEFONT HREF=\"http://no/\">"}, ""},
    {"an empty HREF is none", {"<BASE HREF=\"\">"}, ""},
    {"an unclosed quote runs to the line end", {"<BASE HREF=\"http://a.b/"}, "http://a.b/"},
    {"no BASE", {"<A HREF=\"http://no/\">"}, ""},
};

TEST(FindBaseLocation, ReadsTheHrefOfTheBaseTag)
{
    for (const auto& c : kBaseCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findBaseLocation(c.lines), c.base);
    }
}

struct WebBaseCase {
    const char* name;
    StringList lines;
    std::optional<std::string> base;
};

// Only the first BASE before </HEAD> counts, and only when it is an absolute http or https
// address. Entities are decoded and blanks trimmed. A first BASE that fails gives no base at all
// instead of falling back to a later one. A page without </HEAD> is all head.
const WebBaseCase kWebBaseCases[] = {
    {"a web base in the head", {"<HEAD>", "<BASE HREF=\"http://h/sub/\">", "</HEAD>"}, "http://h/sub/"},
    {"a secure one, decoded", {"<base href=\" HTTPS://h/a&amp;b/ \">"}, "HTTPS://h/a&b/"},
    {"the first of two", {"<BASE HREF=\"http://one/\">", "<BASE HREF=\"http://two/\">"}, "http://one/"},
    {"a script is none", {"<BASE HREF=\"javascript:alert(1)\">"}, std::nullopt},
    {"a relative one is none", {"<BASE HREF=\"sub/\">"}, std::nullopt},
    {"a first that is none leaves the second unused",
     {"<BASE HREF=\"/x/\">", "<BASE HREF=\"http://two/\">"},
     std::nullopt},
    {"after the head is none", {"<HEAD>", "</HEAD><BODY>", "<BASE HREF=\"http://late/\">"}, std::nullopt},
    {"a page without </HEAD> is head throughout", {"<P>", "<BASE HREF=\"http://h/\">"}, "http://h/"},
    {"no BASE", {"<A HREF=\"http://no/\">"}, std::nullopt},
};

TEST(WebPageBase, IsTheFirstBaseOfTheHeadWhenItIsAWebLocation)
{
    for (const auto& c : kWebBaseCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(webPageBase(c.lines), c.base);
    }
}

// The caption trims the title and falls back to "No Title" when it is blank. The visited-page
// record joins the address, the file size and the link count.
TEST(PageTexts, CaptionAndVisitedPageRecord)
{
    EXPECT_EQ(pageCaption("  Doc "), "Sitepatrol -- Doc");
    EXPECT_EQ(pageCaption(" "), "Sitepatrol -- No Title");
    EXPECT_EQ(visitedPageRecord("http://example.com/", 1234, 7), "http://example.com/- File Size 1234- 7 Links Found");
}

} // namespace
} // namespace linkverifier
