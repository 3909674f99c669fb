/*
 * Tests the scanner by turning each tag it yields into a short text and comparing that list with
 * the expected one. A table of cases covers letter case, whole names, tags over two lines, quoted
 * values, comments, declarations, scripts and styles, a stray "<" and tags that never end. Further
 * tests cover starting from a given position, reading a tag's text over several lines, and one
 * very long line read in a single pass.
 */
#include "tablebuilder/logic/HtmlTagScanner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tablebuilder {
namespace {

// Every tag the scanner finds, as "<TD 0:4-0:8" (name, begin line:column, end line:column),
// end tags with their "/", other tags as "<?".
std::vector<std::string> describe(const std::vector<std::string>& lines, TextPosition from = {})
{
    // Indexed by the tag name's integer value, so the order must match the names' declared order;
    // any tag the scanner does not know prints as "?".
    static const char* const names[] = {"TABLE", "CAPTION", "THEAD", "TBODY", "TFOOT", "TR", "TD", "TH", "?"};
    std::vector<std::string> out;
    HtmlTagScanner scanner(lines, from);
    // next() gives an empty optional once no tag is left.
    while (const auto tag = scanner.next()) {
        std::ostringstream text;
        // Begin is the column of the '<' and end is one past the '>': the "<TD>" of the first case
        // starts at 0:11 and ends at 0:15.
        text << (tag->closing ? "</" : "<") << names[static_cast<int>(tag->name)] << ' ' << tag->begin.line << ':'
             << tag->begin.column << '-' << tag->end.line << ':' << tag->end.column;
        out.push_back(text.str());
    }
    return out;
}

struct ScanCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> tags;
};

const ScanCase kScanCases[] = {
    {"tags in any case",
     {"<Table><tr><TD>a</td></TR></table>"},
     {"<TABLE 0:0-0:7", "<TR 0:7-0:11", "<TD 0:11-0:15", "</TD 0:16-0:21", "</TR 0:21-0:26", "</TABLE 0:26-0:34"}},
    {"names are whole: THEAD is no TH, TRACK no TR",
     {"<THEAD><TRACK><TBODY><TFOOT><CAPTION><Tables>"},
     {"<THEAD 0:0-0:7", "<? 0:7-0:14", "<TBODY 0:14-0:21", "<TFOOT 0:21-0:28", "<CAPTION 0:28-0:37", "<? 0:37-0:45"}},
    {"a tag whose attributes go on in the next line", {"x <TD", "  ALIGN=RIGHT>y"}, {"<TD 0:2-1:14"}},
    {"a > inside a quoted value does not end the tag",
     {"<TD TITLE=\"a>b\" ALIGN='c>d'>x</TD>"},
     {"<TD 0:0-0:28", "</TD 0:29-0:34"}},
    {"a quoted value over two lines", {"<TD TITLE=\"a", "<TD>b\">c"}, {"<TD 0:0-1:7"}},
    {"a quote inside an unquoted value is a character", {"<TD WIDTH=50%\">a<TD>"}, {"<TD 0:0-0:15", "<TD 0:16-0:20"}},
    {"comments hold no tags",
     {"<!-- <TD> -->", "<TD><!--", "<TR>", "--><TH>", "<!--><TD><!--->"},
     {"<TD 1:0-1:4", "<TH 3:3-3:7", "<TD 4:5-4:9"}},
    {"a declaration and a processing instruction", {"<!DOCTYPE html><?xml <TD>?><TD>"}, {"<TD 0:27-0:31"}},
    {"scripts and styles hold no tags",
     {"<script>document.write(\"<td>x</td>\");</scriptx>", "</SCRIPT ><TD>",
      "<style>td:after{content:'<td>'}</style><TD>"},
     {"<? 0:0-0:8", "</? 1:0-1:10", "<TD 1:10-1:14", "<? 2:0-2:7", "</? 2:31-2:39", "<TD 2:39-2:43"}},
    {"a < before anything but a letter is text", {"a < b <3 </ x> <TD>"}, {"<TD 0:15-0:19"}},
    {"an end tag with attributes and a blank", {"</TD class=x ></TR>"}, {"</TD 0:0-0:14", "</TR 0:14-0:19"}},
    {"a tag that never ends is none", {"<TD>a", "<TD ALIGN=\"LEFT>b"}, {"<TD 0:0-0:4"}},
    {"an unclosed comment hides the rest", {"<TD><!-- a", "<TD>"}, {"<TD 0:0-0:4"}},
    {"an unclosed script hides the rest", {"<SCRIPT>", "<TD>"}, {"<? 0:0-0:8"}},
    {"empty lines and an empty document", {"", ""}, {}},
};

// SCOPED_TRACE puts the case's name into any failure it reports.
TEST(HtmlTagScanner, FindsTagsAsABrowserDoes)
{
    for (const auto& c : kScanCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(c.lines), c.tags);
    }
}

TEST(HtmlTagScanner, StartsWhereItIsTold)
{
    const std::vector<std::string> lines = {"<TABLE><TR>", "<TD>a</TD><TABLE>"};
    // Starting at 1:10 skips the tags before it. Starting at 1:17, the end of the last line, finds
    // nothing, and so does an empty document.
    EXPECT_EQ(describe(lines, {1, 10}), std::vector<std::string>{"<TABLE 1:10-1:17"});
    EXPECT_EQ(describe(lines, {1, 17}), std::vector<std::string>{});
    EXPECT_EQ(describe({}, {}), std::vector<std::string>{});
}

TEST(HtmlTagScanner, ReadsTheTextOfATagOverItsLines)
{
    const std::vector<std::string> lines = {"x<TD", "ALIGN=RIGHT", " BGCOLOR=red>y"};
    // Each line break in the range becomes one blank, and the end column is left out: "<TD" + " "
    // + "ALIGN=RIGHT" + " " + " BGCOLOR=red>".
    EXPECT_EQ(textBetween(lines, {0, 1}, {2, 13}), "<TD ALIGN=RIGHT  BGCOLOR=red>");
    // Within one line the result is a plain substring: columns 1 up to 8 of " BGCOLOR=red>y" give
    // "BGCOLOR".
    EXPECT_EQ(textBetween(lines, {2, 1}, {2, 8}), "BGCOLOR");
}

TEST(HtmlTagScanner, ReadsALongLineOfManyTagsInOnePass)
{
    // 200,000 tags and a 1 MB attribute value: a scan that went back over the line for each tag
    // would not end in a test's time.
    std::string line;
    for (int i = 0; i < 100000; ++i)
        line += "<TD>x</TD>";
    // Inside the quotes none of the million '<' characters starts a tag.
    line += "<TD TITLE=\"" + std::string(1 << 20, '<') + "\">";
    const std::vector<std::string> lines{line};
    HtmlTagScanner scanner(lines);
    int count = 0;
    std::optional<HtmlTag> last;
    while (auto tag = scanner.next()) {
        ++count;
        last = tag;
    }
    // 100000 repeats of two tags, plus the last TD, make 200001.
    EXPECT_EQ(count, 200001);
    ASSERT_TRUE(last);
    // The last tag ends one past its '>', which is the end of the line.
    EXPECT_EQ(last->end.column, line.size());
}

} // namespace
} // namespace tablebuilder
