/*
 * Tests two steps of reading colours from a page. scanBodyColours looks through the page's lines
 * for the BODY tag and keeps, for each of five attribute names, the raw text after its equals
 * sign, plus a status sentence. parseFoundColour then turns one such raw text into an Rgb, or into
 * nothing when it holds no six-digit hex colour. The found texts are deliberately raw slices, with
 * quotes and whatever characters follow, because validating them is left to the second step.
 */
#include "colourpickers/pigmentry/logic/HtmlColourScan.h"

#include <gtest/gtest.h>

using namespace pigmentry;

struct ScanCase {
    const char* name;
    std::vector<std::string> lines;
    // LINK, VLINK, ALINK, TEXT, BGCOLOR
    std::array<std::string, kAttributeCount> found;
    // Compared character for character, so the spacing and comma placement of each expected
    // sentence is part of what is checked.
    std::string status;
};

// Each kept value is the nine characters after the equals sign: quote, hash, six digits and quote.
// An unquoted value therefore carries what follows it, as in "#000000 B". Only attributes inside
// the BODY tag count; a LINK match needs a blank or the line start before the name, so ALINK and
// VLINK are not taken as LINK. A tag spread over several lines is still followed, and a '>' inside
// quotes does not end it.
const ScanCase kScanCases[] = {
    {"all five on one line",
     {"<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" VLINK=\"#800080\" ALINK=\"#FF0000\">"},
     {"\"#0000FF\"", "\"#800080\"", "\"#FF0000\"", "\"#000000\"", "\"#FFFFFF\""},
     "Found visited link, active link, document text, background, unvisited link elements."},
    {"VLINK before LINK takes LINK from the blank-preceded name",
     {"<body vlink=\"#800080\" link=\"#0000ff\">"},
     {"\"#0000FF\"", "\"#800080\"", "", "", ""},
     "Found visited link, unvisited link elements."},
    {"ALINK alone is not LINK",
     {"<BODY ALINK=\"#FF0000\">"},
     {"", "", "\"#FF0000\"", "", ""},
     "Found active link,elements."},
    {"attributes over several lines",
     {"<HTML>", "<BODY", " BGCOLOR=\"#102030\"", "TEXT=\"#405060\">"},
     {"", "", "", "\"#405060\"", "\"#102030\""},
     "Found background, document text,elements."},
    {"LINK at the start of a line after a line with VLINK",
     {"<BODY VLINK=\"#800080\"", "LINK=\"#0000FF\">"},
     {"\"#0000FF\"", "\"#800080\"", "", "", ""},
     "Found visited link, unvisited link elements."},
    {"no colours at all", {"<HTML><BODY>", "plain text", "</BODY></HTML>"}, {"", "", "", "", ""}, "Found no colors."},
    {"unquoted values keep nine characters",
     {"<BODY TEXT=#000000 BGCOLOR=#FFFFFF>"},
     {"", "", "", "#000000 B", "#FFFFFF>"},
     "Found document text, background,elements."},
    {"empty page", {}, {"", "", "", "", ""}, "Found no colors."},
    {"a table after the BODY tag keeps its own colours",
     {"<body bgcolor=\"#0000AA\">", "<table bgcolor=\"#FF0000\"><tr><td bgcolor=\"#00FF00\" text=\"#123456\">"},
     {"", "", "", "", "\"#0000AA\""},
     "Found background,elements."},
    {"tags before and after BODY on its own line",
     {"<TABLE BGCOLOR=\"#FF0000\"><BODY TEXT=\"#102030\"><FONT LINK=\"#405060\">"},
     {"", "", "", "\"#102030\"", ""},
     "Found document text,elements."},
    {"a tag whose name only begins with BODY",
     {"<BODYX BGCOLOR=\"#FF0000\">", "<BODY LINK=\"#0000FF\">"},
     {"\"#0000FF\"", "", "", "", ""},
     "Found unvisited link elements."},
    {"a quoted > inside the BODY tag",
     {"<BODY onLoad=\"if (history.length > 1) window.focus()\"", "BGCOLOR=\"#102030\"><TABLE TEXT=\"#FFFFFF\">"},
     {"", "", "", "", "\"#102030\""},
     "Found background,elements."},
    {"a page without a BODY tag",
     {"<TABLE BGCOLOR=\"#FF0000\" TEXT=\"#000000\">"},
     {"", "", "", "", ""},
     "Found no colors."},
};

TEST(HtmlColourScan, FindsTheBodyAttributesAndReportsThem)
{
    for (const auto& c : kScanCases) {
        SCOPED_TRACE(c.name);
        // Each case starts a fresh scan from its own lines, so no result carries over between
        // cases.
        const HtmlColourScan scan = scanBodyColours(c.lines);
        EXPECT_EQ(scan.found, c.found);
        EXPECT_EQ(scan.status, c.status);
    }
}

TEST(HtmlColourScan, StopsOnceAllFiveAreFound)
{
    const HtmlColourScan scan = scanBodyColours(
        {"<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" VLINK=\"#800080\" ALINK=\"#FF0000\">",
         "<TABLE BGCOLOR=\"#123456\">"});
    // The TABLE on the second line also has a BGCOLOR, but the kept value is the one from the BODY
    // tag.
    EXPECT_EQ(scan.found[static_cast<int>(BodyAttribute::BgColor)], "\"#FFFFFF\"");
}

struct FoundCase {
    const char* name;
    std::string found;
    std::optional<Rgb> colour;
};

// Accepted texts may start with a blank, then an optional quote and an optional hash, followed by
// six hex digits. Whatever comes after the six digits (a quote, '>' or a blank) is ignored. Colour
// names, three-digit forms, non-hex characters, text cut off by the line end and empty quotes give
// nothing.
const FoundCase kFoundCases[] = {
    {"quoted", "\"#800080\"", Rgb{128, 0, 128}},
    {"unquoted before the tag end", "#FFFFFF>", Rgb{255, 255, 255}},
    {"unquoted before the next attribute", "#000000 B", Rgb{0, 0, 0}},
    {"without the hash", "\"800080\">", Rgb{128, 0, 128}},
    {"a blank after the equals sign", " \"#102030", Rgb{16, 32, 48}},
    {"a colour name", "\"PURPLE\">", std::nullopt},
    {"a short form", "\"#FFF\" AL", std::nullopt},
    {"garbage", "\"#ZZTOP!\"", std::nullopt},
    {"cut off by the line end", "\"#80", std::nullopt},
    {"empty quotes", "\"\" TEXT=", std::nullopt},
};

TEST(HtmlColourScan, FoundTextsGiveOnlyRealColours)
{
    for (const auto& c : kFoundCases) {
        SCOPED_TRACE(c.name);
        // std::optional compares equal only when both are empty or both hold equal colours, so a
        // wrongly accepted text fails here.
        EXPECT_EQ(parseFoundColour(c.found), c.colour);
    }
}
