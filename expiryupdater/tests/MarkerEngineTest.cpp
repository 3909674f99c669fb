/*
 * Runs the marker engine over in-memory pages and compares the rewritten page, the log and the
 * messages. Every run uses a fixed now and the page path "/site/page.htm". The table covers
 * removals from ZEMBA to ENDZ, reveals from ZON to ZON-->, and ZNEW marks that drop themselves and
 * the next lines, along with line-end handling. Further tests cover invalid dates, removals that
 * never end, the new-days limit and runs without a log.
 */
#include "expiryupdater/logic/MarkerEngine.h"

#include "expiryupdater/logic/TextPieceReader.h"
#include "expiryupdater/logic/TextSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace expiryupdater {
namespace {

// Every case runs at 10:00 on 12/24/96, so 1/1/96 is past and 12/31/99 is to come.
const TimeValue kNow = makeLocalTime(1996, 12, 24, 10, 0);
// Each logged section is preceded by the page's path between CR LF pairs.
const std::string kHeading = "\r\n/site/page.htm\r\n";

struct Rewrite {
    std::string target;
    std::string log;
    std::vector<std::string> messages;
};

Rewrite rewrite(const std::string& input, MarkerOptions options = {})
{
    Rewrite result;
    // Each message is collected, so a test can require none or exactly one.
    const MarkerEngine engine(options, [&](const std::string& text) { result.messages.push_back(text); });
    TextPieceReader reader{std::string_view(input)};
    TextSink target(result.target);
    TextSink log(result.log);
    engine.rewrite(reader, target, &log, "page.htm", "/site/page.htm", kNow);
    return result;
}

struct MarkerCase {
    const char* name;
    std::string input;
    std::string target;
    std::string log;
    // With a newLines of 1, an aged ZNEW drops itself and one following line.
    int newLines = 1;
};

// Lines this long show that a line far beyond the others is still counted, dropped or logged as
// one line.
const std::string kLong(300, 'x');

// A marker counts only at the very start of a line, in upper case, after LF or CR LF; after a lone
// CR it does not. Kept lines keep their own line ends. Logged lines that had a line end get CR LF.
// Each removal start writes a heading, so a nested one logs two.
const MarkerCase kMarkerCases[] = {
    {"no markers: every byte kept, each line end and a lone CR as it was", "a\r\nb\nc\rd\r\r\n", "a\r\nb\nc\rd\r\r\n",
     ""},
    {"lines around dropped ones keep their own line ends; the log has CR LF", "a\nb\r\n<!--ZNEW 1/1/96\nx\ny\r\rz\n",
     "a\nb\r\ny\r\rz\n",
     kHeading
         + "<!--ZNEW 1/1/96\r\n"
           "x\r\n"},
    {"an LF page keeps LF when a section is revealed", "a\n<!--ZON 1/1/96\nshown\nZON-->\nb", "a\nshown\nb",
     kHeading
         + "<!--ZON 1/1/96\r\n"
           "shown\r\n"
           "ZON-->\r\n"},
    {"a marker after a lone CR is not at the start of a line", "x\r<!--ZEMBA 1/1/96\r\ny\r\n",
     "x\r<!--ZEMBA 1/1/96\r\ny\r\n", ""},
    {"due removal drops its section up to the end marker",
     "x\r\n<!--ZEMBA 12/25/96 -->\r\ngone\r\n<!--ENDZ -->\r\ny\r\n", "x\r\ny\r\n",
     kHeading
         + "<!--ZEMBA 12/25/96 -->\r\n"
           "gone\r\n"
           "<!--ENDZ -->\r\n"},
    {"removal not yet due stays", "<!--ZEMBA 12/31/99 -->\r\nstays\r\n<!--ENDZ -->\r\n",
     "<!--ZEMBA 12/31/99 -->\r\nstays\r\n<!--ENDZ -->\r\n", ""},
    {"removal due in 2026 under the old century rule is not due", "<!--ZEMBA 12/25/26 -->\r\nstays\r\n<!--ENDZ -->\r\n",
     "<!--ZEMBA 12/25/26 -->\r\nstays\r\n<!--ENDZ -->\r\n", ""},
    {"removal without an end marker drops the rest of the file", "a\r\n<!--ZEMBA 1/1/96 -->\r\nb\r\nc", "a\r\n",
     kHeading
         + "<!--ZEMBA 1/1/96 -->\r\n"
           "b\r\n"
           "c"},
    {"end marker with no open section is text", "<!--ENDZ -->\r\n", "<!--ENDZ -->\r\n", ""},
    {"second removal start inside a section goes with it",
     "<!--ZEMBA 1/1/96\r\n<!--ZEMBA 1/1/96\r\nx\r\n<!--ENDZ\r\nk\r\n", "k\r\n",
     kHeading + "<!--ZEMBA 1/1/96\r\n" + kHeading
         + "<!--ZEMBA 1/1/96\r\n"
           "x\r\n"
           "<!--ENDZ\r\n"},
    {"due reveal drops its marker lines and keeps the section", "a\r\n<!--ZON 1/1/96\r\nshown\r\nZON-->\r\nb\r\n",
     "a\r\nshown\r\nb\r\n",
     kHeading
         + "<!--ZON 1/1/96\r\n"
           "shown\r\n"
           "ZON-->\r\n"},
    {"an end marker on the reveal line itself does not count", "<!--ZON 1/1/96 ZON-->\r\nshown\r\nZON-->\r\n",
     "shown\r\n",
     kHeading
         + "<!--ZON 1/1/96 ZON-->\r\n"
           "shown\r\n"
           "ZON-->\r\n"},
    {"reveal without an end marker keeps and logs the rest", "<!--ZON 1/1/96\r\nx\r\ny\r\n", "x\r\ny\r\n",
     kHeading
         + "<!--ZON 1/1/96\r\n"
           "x\r\n"
           "y\r\n"},
    {"reveal not yet due stays commented out", "<!--ZON 12/31/99\r\nhidden\r\nZON-->\r\n",
     "<!--ZON 12/31/99\r\nhidden\r\nZON-->\r\n", ""},
    {"reveal end outside a reveal is text", "ZON-->\r\n", "ZON-->\r\n", ""},
    {"aged new-mark drops itself and the next line", "<!--ZNEW 1/1/96 -->\r\n<img src=new.gif>\r\ntext\r\n", "text\r\n",
     kHeading
         + "<!--ZNEW 1/1/96 -->\r\n"
           "<img src=new.gif>\r\n"},
    {"aged new-mark drops a line with a lone CR whole", "<!--ZNEW 1/1/96 -->\r\n<img\rsrc=new.gif>\r\ntext\r\n",
     "text\r\n",
     kHeading
         + "<!--ZNEW 1/1/96 -->\r\n"
           "<img\rsrc=new.gif>\r\n"},
    {"new-mark not yet aged stays", "<!--ZNEW 12/1/96 -->\r\n<img src=new.gif>\r\n",
     "<!--ZNEW 12/1/96 -->\r\n<img src=new.gif>\r\n", ""},
    {"aged new-mark with no lines to drop removes only itself", "<!--ZNEW 1/1/96 -->\r\n<img src=new.gif>\r\n",
     "<img src=new.gif>\r\n", kHeading + "<!--ZNEW 1/1/96 -->\r\n", 0},
    {"aged new-mark counts a long line as one line", "<!--ZNEW 1/1/96\r\n" + kLong + "\r\nsecond\r\nkeep\r\n",
     "keep\r\n", kHeading + "<!--ZNEW 1/1/96\r\n" + kLong + "\r\nsecond\r\n", 2},
    {"markers in lower case or after a blank are text", "<!--zemba 1/1/96\r\n <!--ZEMBA 1/1/96\r\n",
     "<!--zemba 1/1/96\r\n <!--ZEMBA 1/1/96\r\n", ""},
    {"marker text at character 256 of a long line is text", std::string(255, 'a') + "<!--ZEMBA 1/1/96\r\nx\r\n",
     std::string(255, 'a') + "<!--ZEMBA 1/1/96\r\nx\r\n", ""},
    {"a long reveal line is dropped whole", "<!--ZON 1/1/96 " + kLong + "\r\nshown\r\nZON-->\r\n", "shown\r\n",
     kHeading + "<!--ZON 1/1/96 " + kLong
         + "\r\n"
           "shown\r\n"
           "ZON-->\r\n"},
    {"Ctrl-Z does not end the file",
     "a\x1a"
     "b\r\nc\r\n",
     "a\x1a"
     "b\r\nc\r\n",
     ""},
};

TEST(MarkerEngine, RewritesByTheMarkers)
{
    for (const auto& c : kMarkerCases) {
        SCOPED_TRACE(c.name);
        // NewDays of 30 makes 1/1/96 aged at kNow, while 12/1/96, 23 days before, is not.
        const Rewrite result = rewrite(c.input, {30, c.newLines});
        EXPECT_EQ(result.target, c.target);
        EXPECT_EQ(result.log, c.log);
        EXPECT_TRUE(result.messages.empty());
    }
}

TEST(MarkerEngine, InvalidDateIsReportedAndTheLineStays)
{
    // A bad month, a bad day and plain text each fail to parse. The line stays and one message
    // names the page and the line.
    const char* const lines[] = {"<!--ZEMBA 13/1/96 -->", "<!--ZON 1/32/96", "<!--ZNEW soon"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const std::string input = std::string(line) + "\r\nx\r\n";
        const Rewrite result = rewrite(input);
        EXPECT_EQ(result.target, input);
        EXPECT_EQ(result.log, "");
        EXPECT_EQ(result.messages,
                  std::vector<std::string>{"Invalid date in page.htm:\n\n" + std::string(line) + "\n"});
    }
}

TEST(MarkerEngine, TellsWhenARemovalNeverEnds)
{
    // The engine gets empty options and no message callback, and the rewrite passes no log.
    const MarkerEngine engine({}, {});
    struct Case {
        const char* name;
        std::string input;
        bool unclosed;
        int line;
    };
    // removalLine is the 1-based line of the last removal start, and 0 when none acted. The fourth
    // line in the third case shows that the long line counts once.
    const Case cases[] = {
        {"closed", "a\r\n<!--ZEMBA 1/1/96\r\nb\r\n<!--ENDZ\r\n", false, 2},
        {"never closed", "a\r\n<!--ZEMBA 1/1/96\r\nb\r\n", true, 2},
        {"second one never closed", "<!--ZEMBA 1/1/96\r\n<!--ENDZ\r\n" + kLong + "\r\n<!--ZEMBA 1/1/96\r\n", true, 4},
        {"not due", "<!--ZEMBA 12/31/99\r\nb\r\n", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string target;
        TextPieceReader reader{std::string_view(c.input)};
        TextSink sink(target);
        const ScanResult result = engine.rewrite(reader, sink, nullptr, "page.htm", "/site/page.htm", kNow);
        EXPECT_EQ(result.unclosedRemoval, c.unclosed);
        EXPECT_EQ(result.removalLine, c.line);
    }
}

TEST(MarkerEngine, NewDaysDecidesWhenAMarkAges)
{
    // At kNow, 12/1/96 is 23 whole days old. It ages with a limit of 22, but not with 23 or 30.
    const std::string input = "<!--ZNEW 12/1/96\r\nimg\r\n";
    EXPECT_EQ(rewrite(input, {30, 1}).target, input);
    EXPECT_EQ(rewrite(input, {22, 1}).target, "");
    EXPECT_EQ(rewrite(input, {23, 1}).target, input);
}

TEST(MarkerEngine, WritesNoLogWithoutOne)
{
    const MarkerEngine engine({}, {});
    std::string target;
    // With a null log the page is still rewritten in full.
    TextPieceReader reader{std::string_view("<!--ZEMBA 1/1/96\r\ngone\r\n<!--ENDZ\r\nkept\r\n")};
    TextSink sink(target);
    engine.rewrite(reader, sink, nullptr, "page.htm", "/site/page.htm", kNow);
    EXPECT_EQ(target, "kept\r\n");
}

} // namespace
} // namespace expiryupdater
