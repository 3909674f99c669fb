/*
 * Checks the scanner that reports the attributes of markup tags in text fed to it piece by piece.
 * The helper attributesOf feeds one piece and turns each reported attribute into a short text,
 * using the attribute's offsets into that same piece. One table feeds single pieces to a fresh
 * scanner, and another feeds several pieces to one scanner to show what it carries between them. A
 * last test reads inQuotedValue after feeding whole texts and after feeding them one character at
 * a time.
 */
#include "linkverifier/logic/links/MarkupScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace linkverifier {
namespace {

// Maps the four tag kinds the expectations name to upper-case text; the default arm makes A, AREA,
// end tags and every other kind read "-".
std::string tagText(MarkupScanner::Tag tag)
{
    switch (tag) {
    case MarkupScanner::Tag::Img:
        return "IMG";
    case MarkupScanner::Tag::Body:
        return "BODY";
    case MarkupScanner::Tag::Script:
        return "SCRIPT";
    case MarkupScanner::Tag::Style:
        return "STYLE";
    default:
        return "-";
    }
}

// The attributes a piece gives, one text each: the tag ("-" for any other), "..." when the tag
// began in an earlier piece, the name, and after an "=" the value with its quotes as written, up
// to its end in the piece: `IMG SRC="A.GIF"`, `- ...HREF='x'`, `- NOHREF`.
std::vector<std::string> attributesOf(MarkupScanner& scanner, std::string_view piece)
{
    std::vector<MarkupScanner::Attribute> attributes;
    // The scanner keeps its own state between feeds, so consecutive pieces must go to the same
    // scanner object.
    scanner.feed(piece, &attributes);
    std::vector<std::string> shown;
    for (const auto& attribute : attributes) {
        // name and nameEnd are offsets into this piece, so the name is cut from the piece itself;
        // tagBegunHere false adds "..." for a tag opened by an earlier feed.
        std::string text = tagText(attribute.tag) + (attribute.tagBegunHere ? " " : " ...")
            + std::string(piece.substr(attribute.name, attribute.nameEnd - attribute.name));
        if (attribute.assigned)
            text += "=";
        // value is npos when no value was reported for the name in this piece, as with NOHREF or a
        // value whose name ended the piece before.
        if (attribute.value != MarkupScanner::npos) {
            // A quoted value ends at its matching quote, an unquoted one at a blank or >. For <IMG
            // SRC="A.GIF"> the value offset is 10, the closing quote is found at 15, and the text
            // is the 5 characters A.GIF.
            const std::size_t end = attribute.quote != 0 ? piece.find(attribute.quote, attribute.value)
                                                         : piece.find_first_of(" >", attribute.value);
            const std::string quote = attribute.quote != 0 ? std::string(1, attribute.quote) : "";
            // When the closing quote is not in this piece, find gives npos, substr runs to the
            // piece's end and no closing quote is added, which is how TITLE="ONE  shows a value
            // that goes on.
            text += quote + std::string(piece.substr(attribute.value, end - attribute.value))
                + (end == std::string_view::npos ? "" : quote);
        }
        shown.push_back(text);
    }
    return shown;
}

struct AttributeCase {
    const char* name;
    std::string piece;
    std::vector<std::string> attributes;
};

// Pins where a name starts and ends and where a quote opens a value, and which text yields
// nothing: comments, declarations, SCRIPT and STYLE content, escaped markup, and a < before a
// blank, digit or =. With an unterminated quote the value runs to the next quote, and x.htm" after
// it reads as a bare name.
const AttributeCase kAttributeCases[] = {
    {"after the tag's name", "<IMG SRC=\"A.GIF\">", {"IMG SRC=\"A.GIF\""}},
    {"blanks around the =", "<IMG SRC = \"A.GIF\">", {"IMG SRC=\"A.GIF\""}},
    {"after a tab", "<IMG\tSRC=\"A.GIF\">", {"IMG SRC=\"A.GIF\""}},
    {"SRCSET is a name of its own",
     "<IMG SRCSET=\"A.PNG 1X\" SRC=\"B.PNG\">",
     {"IMG SRCSET=\"A.PNG 1X\"", "IMG SRC=\"B.PNG\""}},
    {"so is DATA-SRC", "<IMG DATA-SRC=\"A.PNG\">", {"IMG DATA-SRC=\"A.PNG\""}},
    {"an ALT text holds no attribute",
     "<IMG ALT=\"SRC=OF\" SRC=\"Y.GIF\">",
     {"IMG ALT=\"SRC=OF\"", "IMG SRC=\"Y.GIF\""}},
    {"DATA-HREF is a name of its own", "<A DATA-HREF=\"X\" HREF=\"Y\">", {"- DATA-HREF=\"X\"", "- HREF=\"Y\""}},
    {"a name without a value", "<AREA NOHREF>", {"- NOHREF"}},
    {"a name without =", "<A HREF>", {"- HREF"}},
    {"a longer name is another",
     "<BODY BACKGROUNDS=\"X\" DATA-BACKGROUND=\"Y\">",
     {"BODY BACKGROUNDS=\"X\"", "BODY DATA-BACKGROUND=\"Y\""}},
    {"a name right after a quoted value", "<A TITLE=\"X\"HREF=\"Y\">", {"- TITLE=\"X\"", "- HREF=\"Y\""}},
    {"a < or > inside a quoted value belongs to it",
     "<img title=\"<-\" alt='->' src=\"../left.gif\">",
     {"IMG title=\"<-\"", "IMG alt='->'", "IMG src=\"../left.gif\""}},
    {"single-quoted and unquoted values", "<img src='logo.gif' width=215>", {"IMG src='logo.gif'", "IMG width=215"}},
    {"a quote opens a value only after =", "<a b=x\"y c\"d=\"e\">", {"- b=x\"y", "- c\"d=\"e\""}},
    {"a self-closed tag",
     "<img src=\"a.gif\"/><body background=b.gif/>",
     {"IMG src=\"a.gif\"", "BODY background=b.gif/"}},
    {"an unterminated quote runs to the next one",
     "<img src=\"logo.gif><p>Hi <a href=\"x.htm\">",
     {"IMG src=\"logo.gif><p>Hi <a href=\"", "IMG x.htm\""}},
    {"an end tag's attributes belong to no element", "</IMG SRC=\"A.GIF\">", {"- SRC=\"A.GIF\""}},
    {"text that shows markup holds none", "<CODE>&lt;a href=\"document.html\"&gt;</CODE>", {}},
    {"a < before a blank, a digit or = is text", "a < b href=\"x\" 1<2 src=\"y\" <= c=\"z\"", {}},
    {"SCRIPT content is no markup",
     "<SCRIPT>h += \"<a href='\" + x + \"'>\";</SCRIPT><A HREF=\"y.htm\">",
     {"- HREF=\"y.htm\""}},
    {"a script's own attributes",
     "<SCRIPT SRC=\"a.js\" TYPE=text/javascript></SCRIPT>",
     {"SCRIPT SRC=\"a.js\"", "SCRIPT TYPE=text/javascript"}},
    {"STYLE content is no markup",
     "<style>a[href=\"s\"] { background: url(\"<b>.gif\") }</style><img src=\"y.gif\">",
     {"IMG src=\"y.gif\""}},
    {"the first </SCRIPT> ends the script, also in one of its strings",
     "<SCRIPT>var s = \"</SCRIPT><A HREF=\"a.htm\">\";</SCRIPT>",
     {"- HREF=\"a.htm\""}},
    {"the end tag in any letter case, not a longer name",
     "<script>x = \"</scripts><a href='no'>\"; </Script ><a href=\"yes.htm\">",
     {"- href=\"yes.htm\""}},
    {"a script's end tag may carry attributes",
     "<SCRIPT>x</SCRIPT foo=\"a\"><A HREF=\"b\">",
     {"- foo=\"a\"", "- HREF=\"b\""}},
    {"a SCRIPTS element is no script", "<SCRIPTS><A HREF=\"x\">", {"- HREF=\"x\""}},
    {"a comment holds no markup", "<!-- <A HREF=\"old.htm\"> --><A HREF=\"new.htm\">", {"- HREF=\"new.htm\""}},
    {"a comment ends at --> or --!>, not at > or -- alone",
     "<!-- a > b -- c --!><!----><!--- x ---><A HREF=\"x\">",
     {"- HREF=\"x\""}},
    {"empty comments", "<!--><A HREF=\"y\"><!---><A HREF=\"z\">", {"- HREF=\"y\"", "- HREF=\"z\""}},
    {"a declaration runs to its first >",
     "<!DOCTYPE html><?xml v=\"1\"?><! x=\"a>b\" ><A HREF=\"w\">",
     {"- HREF=\"w\""}},
    {"an unterminated comment holds the rest", "<!-- <A HREF=\"x\">", {}},
};

TEST(MarkupScanner, FindsTheAttributesOfTagsOnly)
{
    for (const auto& c : kAttributeCases) {
        SCOPED_TRACE(c.name);
        // A new scanner for each case, so nothing from an earlier case carries over.
        MarkupScanner scanner;
        EXPECT_EQ(attributesOf(scanner, c.piece), c.attributes);
    }
}

// Pieces fed in order to one scanner, with the attribute texts expected after each piece.
struct PiecesCase {
    const char* name;
    std::vector<std::string> pieces;
    std::vector<std::vector<std::string>> attributes; // of each piece
};

// A value whose name ended the piece before is reported nowhere, and a lone < at a piece's end
// still makes the next piece's attributes belong to IMG, marked as begun before.
const PiecesCase kPiecesCases[] = {
    {"a tag goes on where a long one was broken",
     {"<IMG ALT=\"A\" ", "SRC=\"A.GIF\">"},
     {{"IMG ALT=\"A\""}, {"IMG ...SRC=\"A.GIF\""}}},
    {"a quoted value goes on",
     {"<A TITLE=\"ONE ", "TWO\" HREF=\"X.HTM\">"},
     {{"- TITLE=\"ONE "}, {"- ...HREF=\"X.HTM\""}}},
    {"a value whose name was in the piece before is nobody's",
     {"<A HREF", "=\"X.HTM\" ID=\"Y\">"},
     {{"- HREF"}, {"- ...ID=\"Y\""}}},
    {"a script goes on",
     {"<SCRIPT>", "h = '<a href=\"x\">';", "</SCRIPT>", "<A HREF=\"y\">"},
     {{}, {}, {}, {"- HREF=\"y\""}}},
    {"its end tag cut in two", {"<SCRIPT>a=\"<A HREF='Q'>\";</SCR", "IPT><A HREF=\"Y\">"}, {{}, {"- HREF=\"Y\""}}},
    {"an unterminated script holds the rest", {"<SCRIPT>", "<A HREF=\"X\">", "</SCRIPTX>"}, {{}, {}, {}}},
    {"a tag's < at the end of a piece", {"text <", "IMG SRC=\"A.GIF\">"}, {{}, {"IMG ...SRC=\"A.GIF\""}}},
};

TEST(MarkupScanner, GoesOnWhereThePieceBeforeEnded)
{
    for (const auto& c : kPiecesCases) {
        SCOPED_TRACE(c.name);
        MarkupScanner scanner;
        std::vector<std::vector<std::string>> attributes;
        for (const auto& piece : c.pieces)
            attributes.push_back(attributesOf(scanner, piece));
        EXPECT_EQ(attributes, c.attributes);
    }
}

// Only a quote opened after an = inside a tag counts; a quote in plain text, after an unquoted
// value, in a script or in a comment does not, and a quoted value that already closed ends
// outside.
TEST(MarkupScanner, SaysWhetherTheTextEndsInsideAQuotedValue)
{
    struct QuoteCase {
        const char* text;
        bool inside;
    };
    const QuoteCase cases[] = {
        {"<img alt=\"<", true}, {"<img alt='a \"", true}, {"<img alt=\"a\" ", false},
        {"<p>say \"hi", false}, {"<a b=x\"y", false},     {"<script>s = \"", false},
        {"<!-- a=\"", false},   {"<a title='", true},     {"<a title=''", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MarkupScanner scanner;
        // Fed without an attribute vector; only the scanner's state is read afterwards.
        scanner.feed(c.text);
        EXPECT_EQ(scanner.inQuotedValue(), c.inside);
        // Read a character at a time, it ends the same.
        MarkupScanner stepped;
        // Each character is a separate piece; the view points at the loop variable and is used
        // only during that call.
        for (const char ch : std::string_view(c.text))
            stepped.feed(std::string_view(&ch, 1));
        EXPECT_EQ(stepped.inQuotedValue(), c.inside);
    }
}

} // namespace
} // namespace linkverifier
