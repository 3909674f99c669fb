/*
 * Tests breakLongRuns, which cuts each run of characters without a line-break opportunity that is
 * longer than a limit into further blocks that continuesLine marks as continuations of their
 * paragraph. A table of cases checks exact lines, and a randomized test checks that every block's
 * runs stay within the limit, that the joined text is unchanged and that breaking again changes
 * nothing. Layout tests check that continuation blocks keep links, boldness, list indentation and
 * paragraph spacing, and that THTMLViewer pages keep to kLongestRunLine. findAcrossRunLines and
 * selectionWithRunsJoined are checked to treat the lines of a broken run as one.
 */
#include "platform/htmlview/QtRunLines.h"

#include "platform/htmlview/THTMLViewer.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::breakLongRuns;
using platform::continuesLine;

// The page read as the pane reads it, with its runs of more than three characters broken.
std::unique_ptr<QTextDocument> brokenPage(const std::string& html)
{
    auto page = std::make_unique<QTextDocument>();
    page->setHtml(QString::fromStdString(html));
    // A limit of 3 keeps the test strings short: "abcdefgh" becomes "abc", "def", "gh".
    breakLongRuns(*page, 3);
    return page;
}

// The document's paragraphs, a line that continues the one before it marked with a "+".
std::vector<std::string> shownLines(const QTextDocument& page)
{
    std::vector<std::string> lines;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        lines.push_back((continuesLine(block) ? "+" : "") + block.text().toStdString());
    return lines;
}

// name labels failures through SCOPED_TRACE; lines are the expected shownLines output.
struct RunCase {
    const char* name;
    std::string html;
    std::vector<std::string> lines;
};

// Each run is counted from its own start, so a line may hold the end of one run and the start of
// the next, as "abcd efghi jk" gives "abc", "+d efg", "+hi jk"; a no-break space joins words into
// one run; an accent with its letter and a surrogate pair count as one character and are never
// split; a table adds an empty block before and after it.
const RunCase kRunCases[] = {
    {"a run as long as the longest stays", "<P>abc def</P>", {"abc def"}},
    {"a longer run goes on in lines of its own", "<P>x abcdefgh</P><P>one</P>", {"x abc", "+def", "+gh", "one"}},
    {"each run is broken on its own", "<P>abcd efghi jk</P>", {"abc", "+d efg", "+hi jk"}},
    {"a tag inside a run ends none", "<P>ab<B>cd</B>ef</P>", {"abc", "+def"}},
    {"a line break ends a run",
     "<P>abc<BR>def</P>",
     {"abc\xe2\x80\xa8"
      "def"}},
    {"a hyphen lets a line break", "<P>ab-cd-ef</P>", {"ab-cd-ef"}},
    {"CJK characters let a line break between them",
     "<P>\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80"
     "ab</P>",
     {"\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80"
      "ab"}},
    {"a zero-width space lets a line break",
     "<P>abc&#8203;def</P>",
     {"abc\xe2\x80\x8b"
      "def"}},
    {"a no-break space lets none", "<P>ab&nbsp;cd</P>", {"ab\xc2\xa0", "+cd"}},
    {"a letter and its accent stay together",
     "<P>abe&#769;fg</P>",
     {"ab",
      "+e\xcc\x81"
      "f",
      "+g"}},
    {"a pair of surrogates stays together",
     "<P>ab&#119808;cd</P>",
     {"ab",
      "+\xf0\x9d\x90\x80"
      "c",
      "+d"}},
    {"preformatted text", "<PRE>abcdefg</PRE>", {"abc", "+def", "+g"}},
    {"a list item", "<UL><LI>abcdef</LI><LI>two</LI></UL>", {"abc", "+def", "two"}},
    {"a table cell", "<TABLE><TR><TD>abcdef</TD><TD>z</TD></TR></TABLE>", {"", "abc", "+def", "z", ""}},
    {"empty", "", {""}},
    {"a control character after a cut",
     "<P>ab-&#8;cde</P>",
     {"ab-",
      "+\x08"
      "cd",
      "+e"}},
    {"number-like text at a line's start", "<P>1234:+ 23</P>", {"123", "+4:+ 2", "+3"}},
    {"blanks inside a run", "<P>ab + 12</P>", {"ab + 1", "+2"}},
};

TEST(RunLines, BreaksEachLongRunIntoLinesThatContinueItsParagraph)
{
    // Every case is checked, with its name in any failure message.
    for (const auto& c : kRunCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownLines(*brokenPage(c.html)), c.lines);
    }
}

// The most characters of one run in the block's own text, as Qt finds the places to break a
// line in it: the text between two of them or line breaks, without the blanks a line may break
// after.
int longestRun(const QString& text)
{
    // Line mode yields each place Qt may break a line; the text between two such places is one
    // run.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int longest = 0;
    qsizetype start = 0;
    for (qsizetype next = breaks.toNextBoundary(); next != -1; start = next, next = breaks.toNextBoundary()) {
        // A line separator from BR also ends a run inside a block, so pieces are split on it.
        for (const QString& piece : text.sliced(start, next - start).split(QChar::LineSeparator)) {
            qsizetype end = piece.size();
            // Blanks and zero-width spaces that a line may break after do not count, so "d " from
            // "d efg" counts 1 and "efg" 3, giving 3.
            while (end > 0 && (piece[end - 1].isSpace() || piece[end - 1] == QChar(0x200B)))
                --end;
            longest = std::max(longest, static_cast<int>(end));
        }
    }
    return longest;
}

// The document's paragraphs, each with the lines of its broken runs joined again.
std::string joinedText(const QTextDocument& page)
{
    QString text;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        text += (block == page.begin() || continuesLine(block) ? QString() : QStringLiteral("|")) + block.text();
    return text.toStdString();
}

TEST(RunLines, EveryLineHoldsNoLongerRunAndBreakingAgainChangesNothing)
{
    // Pieces of text where Qt finds places to break a line by what comes before and after.
    static const char* const kPieces[] = {
        "a",        "b",       "Z",         "1",      "2",       "0",        " ",
        "  ",       "-",       ":",         "+",      ".",       ",",        "/",
        "(",        ")",       "%",         "$",      "\"",      "'",        "!",
        "?",        "&#8;",    "&#9;",      "&nbsp;", "&#8203;", "&#x4e00;", "&#x3001;",
        "&#x2014;", "e&#769;", "&#119808;", "<B>",    "</B>",    "<BR>",     "<A HREF=\"u\">",
        "</A>",
    };
    // A fixed seed builds the same 600 pages on each run, so a failure repeats.
    std::mt19937 random(20261217);
    for (int round = 0; round < 600; ++round) {
        std::string html;
        // Each page has one to three paragraphs of one to forty random pieces.
        for (int paragraph = 1 + static_cast<int>(random() % 3); paragraph > 0; --paragraph) {
            html += "<P>";
            for (int piece = 1 + static_cast<int>(random() % 40); piece > 0; --piece)
                html += kPieces[random() % std::size(kPieces)];
            html += "</P>";
        }
        SCOPED_TRACE(html);
        QTextDocument whole;
        whole.setHtml(QString::fromStdString(html));
        const auto page = brokenPage(html);
        for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
            ASSERT_LE(longestRun(block.text()), 3) << block.text().toStdString();
        // Compared with an unbroken parse, so breaking loses and adds no text.
        EXPECT_EQ(joinedText(*page), joinedText(whole));
        const std::vector<std::string> once = shownLines(*page);
        // A second pass must find nothing to break, so every block stays as it was.
        breakLongRuns(*page, 3);
        ASSERT_EQ(shownLines(*page), once);
    }
}

TEST(RunLines, ThePanesPagesKeepToTheLongestRunLine)
{
    // The limit the pane uses, so these pages match the control-character and number-like cases at
    // full size.
    const int longest = platform::kLongestRunLine;
    const std::string pages[] = {
        "<P>" + std::string(longest - 1, 'a') + "-&#8;" + std::string(2 * longest, 'c') + "</P>",
        "<P>" + std::string(longest, '1') + "4:+ " + std::string(longest - 1, '2') + "</P>",
    };
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        platform::THTMLViewer view;
        // The strings form one page for the pane to parse and break.
        view.loadStrings({"<HTML><BODY>", page, "</BODY></HTML>"});
        QTextDocument& shown = *view.document();
        for (QTextBlock block = shown.begin(); block.isValid(); block = block.next())
            EXPECT_LE(longestRun(block.text()), longest) << block.text().toStdString();
        const std::vector<std::string> once = shownLines(shown);
        // More than two lines shows the run was broken by the pane itself.
        EXPECT_GT(once.size(), 2u); // the run is shown in lines
        // Called with its default limit, a second pass must change nothing.
        breakLongRuns(shown);
        EXPECT_EQ(shownLines(shown), once);
    }
}

QRectF blockRect(const QTextDocument& page, int index)
{
    return page.documentLayout()->blockBoundingRect(page.findBlockByNumber(index));
}

// Where the block's first character is drawn, from the left of the page.
qreal firstCharacterX(const QTextDocument& page, int index)
{
    const QTextBlock block = page.findBlockByNumber(index);
    // The layout's position plus the x of cursor 0 in the first line gives the page x of the first
    // character, indents included.
    return block.layout()->position().x() + block.layout()->lineAt(0).cursorToX(0);
}

TEST(RunLines, TheLinesKeepTheRunsLinksAndLookAndTheParagraphsPlace)
{
    // Blocks come out as 0 "one", 1 "x abc", 2 "+def", 3 "+gh y", 4 "two", 5 the list item, 6 its
    // continuation.
    const auto page = brokenPage("<P>one</P><P>x <A HREF=\"u\"><B>abcdefgh</B></A> y</P><P>two</P>"
                                 "<UL><LI>abcdef</LI></UL>");
    ASSERT_EQ(shownLines(*page), (std::vector<std::string>{"one", "x abc", "+def", "+gh y", "two", "abc", "+def"}));
    // A fixed width lets the layout run, so the rectangles below can be compared.
    page->setTextWidth(400);
    for (const int index : {2, 3}) {
        // Both continuation lines start inside the link and bold text, so their first fragment
        // must carry both formats.
        const QTextCharFormat format = page->findBlockByNumber(index).begin().fragment().charFormat();
        EXPECT_EQ(format.anchorHref(), "u") << index;
        EXPECT_EQ(format.fontWeight(), QFont::Bold) << index;
    }
    // The lines follow each other as a paragraph's lines do, and the paragraph keeps its
    // spacing above and below.
    EXPECT_DOUBLE_EQ(blockRect(*page, 2).top(), blockRect(*page, 1).bottom());
    EXPECT_DOUBLE_EQ(blockRect(*page, 3).top(), blockRect(*page, 2).bottom());
    // The gap after the paragraph's last line equals the one before its first, so the spacing
    // stays at the paragraph's ends.
    EXPECT_DOUBLE_EQ(blockRect(*page, 4).top() - blockRect(*page, 3).bottom(),
                     blockRect(*page, 1).top() - blockRect(*page, 0).bottom());
    // The paragraphs do have a gap, so the equality above is not trivially zero.
    EXPECT_GT(blockRect(*page, 1).top(), blockRect(*page, 0).bottom());
    // A list item's line has no bullet and starts where the item's text does.
    EXPECT_NE(page->findBlockByNumber(5).textList(), nullptr);
    EXPECT_EQ(page->findBlockByNumber(6).textList(), nullptr);
    // The continuation leaves the list, so it gets no bullet, yet its text starts at the item's
    // text.
    EXPECT_DOUBLE_EQ(firstCharacterX(*page, 6), firstCharacterX(*page, 5));
}

// The text the cursor selects, with the ends of paragraphs written "|".
std::string selected(const QTextCursor& cursor)
{
    // selectedText writes block ends as paragraph separators; "|" makes them visible in
    // expectations.
    return cursor.selectedText().replace(QChar::ParagraphSeparator, u'|').toStdString();
}

TEST(RunLines, FindsTextAcrossTheLinesOfABrokenRunFromTheFindPosition)
{
    struct FindCase {
        const char* name;
        const char* text;
        int from;
        Qt::CaseSensitivity caseSensitivity;
        std::string found; // "" when it is not found
        // The expected selection start when found.
        int start = 0;
    };
    // The lines of the first run start at 6 and 10, the second paragraph at 14.
    const FindCase cases[] = {
        {"across two lines", "cdefg", 0, Qt::CaseInsensitive, "c|def|g", 4},
        {"a match that ends at a line's end", "abc", 0, Qt::CaseInsensitive, "abc", 2},
        {"a match that starts a line", "def", 0, Qt::CaseInsensitive, "def", 6},
        {"from inside a line of the run", "abcdefg", 3, Qt::CaseInsensitive, "ABC|DEF|G", 14},
        {"without regard to case", "ABCDEFG", 0, Qt::CaseInsensitive, "abc|def|g", 2},
        {"with the case matched", "ABCDEFG", 0, Qt::CaseSensitive, "ABC|DEF|G", 14},
        {"a no-break space as a blank", "g y", 0, Qt::CaseInsensitive, "g\xc2\xa0y", 10},
        {"not across paragraphs", "g yab", 0, Qt::CaseInsensitive, ""},
        {"not there", "abcdefgh", 15, Qt::CaseInsensitive, ""},
        {"nothing to find", "", 0, Qt::CaseInsensitive, ""},
    };
    // Positions: "x abc" is 0 to 4 with "c" at 4, "+def" starts at 6, "+g y" at 10, "ABC" at 14,
    // so "cdefg" from 0 starts at 4 and spans two block ends; from 3, "abcdefg" in the first
    // paragraph starts too early and the match is found at 14.
    const auto page = brokenPage("<P>x abcdefg&nbsp;y</P><P>ABCDEFGH</P>");
    ASSERT_EQ(shownLines(*page), (std::vector<std::string>{"x abc", "+def", "+g\xc2\xa0y", "ABC", "+DEF", "+GH"}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QTextCursor found =
            platform::findAcrossRunLines(*page, QString::fromStdString(c.text), c.from, c.caseSensitivity);
        EXPECT_EQ(selected(found), c.found);
        if (!c.found.empty())
            EXPECT_EQ(found.selectionStart(), c.start);
        else
            EXPECT_TRUE(found.isNull());
    }
}

TEST(RunLines, ASelectionGivesItsBrokenRunsWhole)
{
    // Blocks: "x abc" 0 to 4, "+def" 6 to 8, "+gh y" 10 to 14, "two" 16 to 18, so 3 to 18 spans
    // every line of the run.
    const auto page = brokenPage("<P>x abcdefgh y</P><P>two</P>");
    QTextCursor selection(page.get());
    selection.setPosition(3);
    selection.setPosition(18, QTextCursor::KeepAnchor);
    ASSERT_EQ(selected(selection), "bc|def|gh y|two");
    const auto joined = platform::selectionWithRunsJoined(selection);
    ASSERT_NE(joined, nullptr);
    // Continuation block ends vanish while the real paragraph end stays as a newline, in both
    // plain text and HTML.
    EXPECT_EQ(joined->toPlainText().toStdString(), "bcdefgh y\ntwo");
    EXPECT_TRUE(joined->toHtml().contains("bcdefgh y"));

    // A selection that no line of a run starts in is copied as it is.
    selection.setPosition(11);
    selection.setPosition(18, QTextCursor::KeepAnchor);
    EXPECT_EQ(platform::selectionWithRunsJoined(selection), nullptr);
    // Without KeepAnchor the cursor holds no selection, which also gives nullptr.
    selection.setPosition(3);
    EXPECT_EQ(platform::selectionWithRunsJoined(selection), nullptr);
}

} // namespace
