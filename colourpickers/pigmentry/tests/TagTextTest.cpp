/*
 * Pins the exact text of the tag helpers: the BODY tag's attribute order and upper-case hex, the
 * snippet each copy kind gives, and the CRLF lines of an HTML file with and without its head line.
 */
#include "colourpickers/pigmentry/logic/TagText.h"

#include <gtest/gtest.h>

using namespace pigmentry;

namespace {
const std::string kStartTag =
    "<BODY VLINK=\"#FF0000\" LINK=\"#0000FF\" ALINK=\"#008000\" TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\">";
}

TEST(TagText, BodyTagListsTheFiveColoursInOrder)
{
    EXPECT_EQ(buildBodyTag(startColours()), kStartTag);
    ElementColours colours = startColours();
    // Element 4, the background, is the last attribute; 1, 2 and 171 become 01, 02 and AB, two
    // upper-case hex digits each.
    colours[4] = {1, 2, 171};
    EXPECT_EQ(buildBodyTag(colours),
              "<BODY VLINK=\"#FF0000\" LINK=\"#0000FF\" ALINK=\"#008000\" TEXT=\"#000000\" BGCOLOR=\"#0102AB\">");
}

struct CopyCase {
    const char* name;
    CopyKind kind;
    IncludeTitle includeTitle;
    std::string expected;
};

TEST(TagText, CopyAsGivesEachKindOfText)
{
    // Every case passes the colour 255,128,0, written FF8000; only the body tag kind uses the
    // passed tag and title, and even IncludeTitle::Yes leaves the other kinds without a head.
    const CopyCase cases[] = {
        {"body tag with the head", CopyKind::BodyTag, IncludeTitle::Yes,
         "<HEAD><TITLE>Untitled Homepage</TITLE></HEAD>" + kStartTag},
        {"body tag alone", CopyKind::BodyTag, IncludeTitle::No, kStartTag},
        {"font colour tag", CopyKind::FontColorTag, IncludeTitle::Yes, "<FONT COLOR=\"#FF8000\">"},
        {"table cell background", CopyKind::TableCellBackground, IncludeTitle::Yes, "BGCOLOR=\"#FF8000\""},
        {"raw element", CopyKind::RawElement, IncludeTitle::Yes, "#FF8000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(copyAsText(c.kind, kStartTag, {255, 128, 0}, "Untitled Homepage", c.includeTitle), c.expected);
    }
}

TEST(TagText, HtmlFileHasTheHeadLineOnlyWithTheTitle)
{
    EXPECT_EQ(htmlFileText(kStartTag, "My Page", IncludeTitle::Yes),
              "<HEAD><TITLE>My Page</TITLE></HEAD>\r\n"
              "<BODY VLINK=\"#FF0000\" LINK=\"#0000FF\" ALINK=\"#008000\" TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\">\r\n");
    EXPECT_EQ(htmlFileText(kStartTag, "My Page", IncludeTitle::No),
              "<BODY VLINK=\"#FF0000\" LINK=\"#0000FF\" ALINK=\"#008000\" TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\">\r\n");
}
