/*
 * Tests the recognition of replies that say their page has moved. CheckFileInformation re-cuts a
 * reply's chunks into upper-case lines with each tag alone, finds the title, and reports its
 * status through a PassProgress. RecordingPass records those statuses and can be built to stop the
 * pass or to run a handler during it. HasMovedPhrase judges one line, HasFewLinks counts the lines
 * naming HREF, and IsMovedPage combines these with the shape of a small reply.
 */
#include "linkverifier/logic/runs/MovedPageDetection.h"

#include "support/RecordingPass.h"

#include <gtest/gtest.h>

#include <string>

namespace linkverifier {
namespace {

struct CutCase {
    const char* name;
    StringList reply;
    StringList lines;
    std::string title;
};

// 149 letters, a blank, "and", a blank and "more": 158 characters. The line passes 150 characters
// inside "and", so it is cut at the next blank, at offset 153, giving 149 A's plus " AND" and then
// "MORE".
const std::string kLongText = std::string(149, 'a') + " and more";

// In the line-end case each of the four line-end characters between FOUND and Sorry becomes a
// blank, while those before <BR> leave no trailing blanks on the line.
const CutCase kCutCases[] = {
    {"every tag alone and the text between them upper case",
     {"<HTML><HEAD><TITLE>Gone</TITLE></HEAD>"},
     {"<HTML>", "<HEAD>", "<TITLE>", "GONE", "</TITLE>", "</HEAD>"},
     "GONE"},
    {"chunk boundaries are no breaks, empty chunks are skipped",
     {"<p>This page", "", " has moved</p><a href=", "\"new.htm\">here</a>"},
     {"<P>", "THIS PAGE HAS MOVED", "</P>", "<A HREF=\"NEW.HTM\">", "HERE", "</A>"},
     "No Title"},
    {"line ends are blanks, never breaks",
     {"HTTP/1.1 404 Not Found\r\n\r\nSorry\r\n<BR>"},
     {"HTTP/1.1 404 NOT FOUND    SORRY", "<BR>"},
     "No Title"},
    {"a long text ends at a blank after 150 characters",
     {kLongText},
     {std::string(149, 'A') + " AND", "MORE"},
     "No Title"},
    {"an empty reply stays empty", {}, {}, "No Title"},
};

// The reply re-cut as the status rules keep it: a pass that ran to its end replaces the chunks.
void checkFileInformation(StringList& reply, std::string& title, PassProgress& progress)
{
    // lines is set only when the pass ran to its end; the title comes back either way.
    RecutReply cut = CheckFileInformation(reply, progress);
    if (cut.lines)
        reply = std::move(*cut.lines);
    title = std::move(cut.title);
}

TEST(CheckFileInformation, CutsTheReplyIntoUpperCaseLinesOneTagALine)
{
    for (const auto& c : kCutCases) {
        SCOPED_TRACE(c.name);
        StringList reply = c.reply;
        // Seeded with a value so each case shows the title is replaced, with No Title when the
        // reply has none.
        std::string title = "before";
        RecordingPass progress;
        checkFileInformation(reply, title, progress);
        EXPECT_EQ(reply, c.lines);
        EXPECT_EQ(title, c.title);
        // A completed pass posts exactly these two statuses, in this order.
        EXPECT_EQ(progress.statuses, (std::vector<std::string>{"Checking File Information.", "Done preparing file. "}));
    }
}

TEST(CheckFileInformation, AStoppedPassKeepsTheReplyAndTakesTheTitleSoFar)
{
    StringList reply = {"<TITLE>", "First", "</TITLE>", "<P>more</P>"};
    const StringList original = reply;
    std::string title;
    RecordingPass progress(5); // stops right after the </TITLE> chunk ends the title line
    checkFileInformation(reply, title, progress);
    // A stopped pass gives no lines, so the chunks stay as they were, while the title read so far
    // is kept.
    EXPECT_EQ(reply, original);
    EXPECT_EQ(title, "FIRST");
}

TEST(CheckFileInformation, AHandlerThatEmptiesTheReplyEndsThePass)
{
    // 200000 characters with no tag, in 20 chunks; the handler empties the reply while the pass
    // reads it.
    StringList reply(20, std::string(10000, 'x'));
    std::string title;
    RecordingPass progress(1000, [&] { reply.clear(); });
    checkFileInformation(reply, title, progress);
    EXPECT_TRUE(reply.empty());
    EXPECT_EQ(title, "No Title");
}

// Phrases that end in a blank match only when a blank follows them in the line.
constexpr const char* kMovedPhrases[] = {
    "DOCUMENT MOVED",
    "THIS DOCUMENT HAS MOVED",
    "WE HAVE MOVED",
    "HAS BEEN MOVED",
    "NEW LOCATION",
    "WE'VE MOVED",
    "PAGE HAS MOVED",
    "THIS PAGE MOVED",
    "MOVED..",
    "MOVED!",
    "MOVED 301",
    "301 MOVED",
    "302 MOVED",
    "MOVED 302",
    "UPDATE YOUR LINKS",
    "UPDATE YOUR HOTLIST",
    "UPDATE YOUR BOOKMARK",
    "CHANGE YOUR BOOKMARK",
    "CHANGE ANY HOTLIST",
    "CHANGE ANY BOOKMARK",
    "NEW HOME PAGE ",
    "NEW LOCATION ",
    "OUR NEW HOME PAGE ",
    "OUR NEW PAGE IS ",
    "OUR NEW LOCATION IS ",
};

TEST(HasMovedPhrase, FindsEveryPhraseInALine)
{
    for (const char* phrase : kMovedPhrases) {
        SCOPED_TRACE(phrase);
        // The prefix shows a phrase is found anywhere in a line, and the trailing X gives the
        // phrases that end in a blank a character after that blank.
        EXPECT_TRUE(HasMovedPhrase(std::string("PLEASE NOTE: ") + phrase + "X"));
    }
}

struct PhraseCase {
    const char* name;
    std::string line;
    bool moved;
};

// MOVED! at six characters passes the length floor and MOVED at five does not; a refresh tag
// counts only with HTTP-EQUIV and URL=.
const PhraseCase kPhraseCases[] = {
    {"MOVED! is just long enough", "MOVED!", true},
    {"a line under 6 characters never matches", "MOVED", false},
    {"a refresh tag naming its target", "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"0; URL=NEW.HTM\">", true},
    {"a refresh tag without URL=", "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"30\">", false},
    {"a META without HTTP-EQUIV", "<META NAME=\"X\" CONTENT=\"URL=NEW.HTM\">", false},
    {"a phrase that ends with a blank needs it", "THIS IS OUR NEW PAGE IS", false},
    {"plain text", "WELCOME TO OUR SITE", false},
    {"the search is upper case only", "this document has moved", false},
};

TEST(HasMovedPhrase, AppliesTheLengthFloorAndTheRefreshRule)
{
    for (const auto& c : kPhraseCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HasMovedPhrase(c.line), c.moved);
    }
}

// Appends `links` anchor lines, P0.HTM upwards, each naming HREF.
StringList withLinks(StringList lines, int links)
{
    for (int index = 0; index < links; ++index)
        lines.push_back("<A HREF=\"P" + std::to_string(index) + ".HTM\">");
    return lines;
}

TEST(HasFewLinks, CountsTheLinesThatMentionHref)
{
    // Six HREF lines still count as few, seven do not, and no lines at all count as few.
    EXPECT_TRUE(HasFewLinks(withLinks({}, 6)));
    EXPECT_FALSE(HasFewLinks(withLinks({}, 7)));
    EXPECT_TRUE(HasFewLinks({}));
}

struct MovedCase {
    const char* name;
    StringList lines;
    bool moved;
    // What IsMovedPage leaves in its out-parameter, which starts at 0.
    int counted;
};

// Appends count copies of line after the lines given, so a notice can head the repeated lines.
StringList repeat(const std::string& line, int count, StringList lines = {})
{
    lines.insert(lines.end(), static_cast<std::size_t>(count), line);
    return lines;
}

// A notice or refresh tag gives true with counted 1 only while the links are few. Without one, a
// reply of 10 lines with at most 4 tags is judged moved, while 5 tags or 21 lines are not, and
// counted stays 0.
const MovedCase kMovedCases[] = {
    {"a moved notice with one link", withLinks(repeat("<P>", 10, {"THIS DOCUMENT HAS MOVED"}), 1), true, 1},
    {"the same notice with 7 links", withLinks(repeat("TEXT", 4, {"THIS DOCUMENT HAS MOVED"}), 7), false, 0},
    {"a refresh tag in a reply with few links",
     repeat("<P>", 30, {"<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"0; URL=NEW.HTM\">"}), true, 1},
    {"the refresh tag without URL=", repeat("<P>", 30, {"<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"5\">"}), false, 0},
    {"10 lines of plain text", repeat("SOME PLAIN TEXT", 10), true, 0},
    {"10 lines of which 5 are tags", repeat("<P>", 5, repeat("SOME TEXT", 5)), false, 0},
    {"10 lines of which 4 are tags", repeat("<P>", 4, repeat("SOME TEXT", 6)), true, 0},
    {"21 lines of plain text", repeat("SOME PLAIN TEXT", 21), false, 0},
    {"a short text reply with many links", withLinks(repeat("TEXT", 13), 7), false, 0},
    {"an empty reply", {}, false, 0},
};

TEST(IsMovedPage, JudgesSmallRepliesByPhraseOrShape)
{
    for (const auto& c : kMovedCases) {
        SCOPED_TRACE(c.name);
        std::int32_t counted = 0;
        EXPECT_EQ(IsMovedPage(c.lines, counted), c.moved);
        EXPECT_EQ(counted, c.counted);
    }
}

} // namespace
} // namespace linkverifier
