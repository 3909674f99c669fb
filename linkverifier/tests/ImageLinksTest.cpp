/*
 * Tests two functions of the image-link reader, each driven through a table of HTML lines.
 * ExtractImageLink must return the value of the first SRC attribute of an IMG tag, or the
 * BACKGROUND attribute of a BODY tag. It returns "" where there is none. IsImageLine must say
 * whether a line holds such a tag at all. Each case runs under SCOPED_TRACE with its line, so a
 * failure names the input.
 */
#include "linkverifier/logic/links/ImageLinks.h"

#include <gtest/gtest.h>

#include <string>

namespace linkverifier {
namespace {

struct ImageCase {
    const char* line;
    const char* link;
};

// The rows fix the value rules. An unquoted value ends at a blank or ">", and keeps "=" and "?",
// as in "big.png?n=12". A quoted value ends at its own quote, and a blank inside it also ends it,
// so "dir/my pic.gif" gives "dir/my". An unterminated quote ends at ">" or a blank, so
// "logo.gif><p>..." gives "logo.gif". Attribute names that only contain SRC or BACKGROUND, such as
// SRCSET, DATA-SRC and DATA-BACKGROUND, are passed over.
const ImageCase kImageCases[] = {
    {"<IMG SRC=\"pic.gif\" WIDTH=10>", "pic.gif"},
    {"<img src = \"pic.gif\">", "pic.gif"},
    {"<IMG SRC=pic.gif WIDTH=10>", "pic.gif"},
    {"<body background=\"bg.gif\" text=\"#000000\">", "bg.gif"},
    {"<IMG SRC=\"dir/my pic.gif\">", "dir/my"},
    {"<img alt=\"src of\" src=\"y.gif\">", "y.gif"}, // the ALT text holds no attribute
    {"<IMG SRCSET=\"small.png 1x, large.png 2x\" SRC=\"pic.png\">", "pic.png"},
    {"<IMG DATA-SRC=\"lazy.png\" SRC=\"real.png\">", "real.png"},
    {"<BODY DATA-BACKGROUND=\"no.gif\" BACKGROUND=\"bg.gif\">", "bg.gif"},
    {"<IMG SRC=\"a\">", "a"},
    {"<IMG SRC='q.gif'>", "q.gif"}, // read like a double-quoted value
    {"<img src='images/logo.gif' width=215>", "images/logo.gif"},
    {"<body background='bg.gif' text='#000000'>", "bg.gif"},
    {"<img src='it\"s.gif'>", "it\"s.gif"},        // a double quote is part of a single-quoted value
    {"<img src=\"o'neil.gif\">", "o'neil.gif"},    // and the reverse
    {"<img src='logo.gif width=215>", "logo.gif"}, // an unterminated quote: a blank still ends the value
    {"<img src=\"logo.gif><p>Welcome to <a href=\"x.htm\">", "logo.gif"},
    {"<img title=\"<-\" alt=\"<-\" src=\"../images/left.gif\">", "../images/left.gif"},
    {"<IMG SRC=a.gif><BR>", "a.gif"},
    {"<SCRIPT SRC=\"a.js\">", ""},
    {"<CODE>&lt;img src=\"x.gif\"&gt;</CODE>", ""},
    {"<BODY onload=\"src()\" BACKGROUND=\"b.gif\">", "b.gif"}, // the script holds no attribute
    {"<IMG SRC=\"Images/Logo.GIF\"><BR>", "Images/Logo.GIF"},
    {"<IMG SRC=", ""},
    {"<IMG SRC", ""},
    {"<IMG SRC=\"\">", ""},
    {"<IMG SRC=\"unclosed.gif", "unclosed.gif"},
    {"<IMG SRC=x>", "x"},
    {"<img alt=\"pic\" src=\"pic.png\"/>", "pic.png"}, // a self-closing tag: the "/" is the tag's
    {"<img src='pic.png'/>", "pic.png"},
    {"<img src=\"pic.png\" />", "pic.png"},
    {"<img src=\"pic.png\"class=\"x\">", "pic.png"},
    {"<IMG SRC=\"http://host/big.png?n=12\">", "http://host/big.png?n=12"}, // "=" is part of a quoted value
    {"<img src='thumb.php?w=120&h=80'>", "thumb.php?w=120&h=80"},
    {"<IMG SRC=big.png?n=12>", "big.png?n=12"},
};

TEST(ExtractImageLink, ReadsTheValueOfTheFirstSrcAttribute)
{
    for (const auto& c : kImageCases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ExtractImageLink(c.line), c.link);
    }
}

struct ImageLineCase {
    const char* line;
    bool image;
};

// Most of these lines are upper case, with one lower-case row showing that case does not matter. A
// tag written as escaped text, inside a comment or a script string, or as bare words does not
// count. "<IMG SRC=" with no value still counts, even though ExtractImageLink gives "" for it.
const ImageLineCase kImageLineCases[] = {
    {"<IMG SRC=\"A.GIF\">", true},
    {"<BODY BACKGROUND=\"B.GIF\">", true},
    {"<IMG ALT=\"NONE\">", false},
    {"<BODY BGCOLOR=\"#FFFFFF\">", false},
    {"<SCRIPT SRC=\"A.JS\">", false},
    {"<img src=\"a.gif\">", true}, // letter case does not matter
    {"<IMG SRCSET=\"A.PNG 1X\">", false},
    {"<IMG DATA-SRC=\"A.PNG\">", false},
    {"<BODY DATA-BACKGROUND=\"B.GIF\">", false},
    {"<CODE>&LT;IMG SRC=\"A.GIF\"&GT;</CODE>", false},
    {"<P>WRITE <B>IMG SRC=\"A.GIF\"</B>", false},
    {"<SCRIPT>DOCUMENT.WRITE('<IMG SRC=\"A.GIF\">');", false},
    {"<!-- <IMG SRC=\"A.GIF\"> -->", false},
    {"<IMG TITLE=\"<-\" ALT=\"<-\" SRC=\"A.GIF\">", true},
    {"<A HREF=\"X.HTM\"><IMG SRC=\"A.GIF\">", true},
    {"<IMG SRC=", true},
};

TEST(IsImageLine, WantsAnImageTagWithSourceOrABodyWithBackgroundUnderTheirOwnNames)
{
    for (const auto& c : kImageLineCases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(IsImageLine(c.line), c.image);
    }
}

} // namespace
} // namespace linkverifier
