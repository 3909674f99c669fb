/*
 * Checks the two texts that the copy commands produce. The five hex captions fill fixed templates
 * in the order background, text, link, active link, visited link, each with a leading '#'.
 */
#include "colourpickers/tintsmith/logic/CopyCode.h"

#include <gtest/gtest.h>

namespace tintsmith {
namespace {

const HexCaptions kDefaults = {"FFFFFF", "000000", "0000FF", "FF0000", "400040"};
const HexCaptions kChanged = {"FFD700", "0D0A0B", "00FFFF", "A9A9A9", "010203"};

TEST(CopyCode, BodyTag)
{
    const std::string defaults = bodyTagText(kDefaults);
    EXPECT_EQ(defaults,
              "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" VLINK=\"#400040\">");
    // 86 characters: the fixed text plus five 6-digit colours.
    EXPECT_EQ(defaults.size(), 86u);
    EXPECT_EQ(bodyTagText(kChanged),
              "<BODY BGCOLOR=\"#FFD700\" TEXT=\"#0D0A0B\" LINK=\"#00FFFF\" ALINK=\"#A9A9A9\" VLINK=\"#010203\">");
}

TEST(CopyCode, StyleBlockKeepsEveryBlank)
{
    const std::string defaults = styleSheetText(kDefaults);
    EXPECT_EQ(defaults,
              "<STYLE> BODY { background : #FFFFFF;  color : #000000} A:link { color : #0000FF}"
              " A:active { color: #FF0000} A:visited { color : #400040}</STYLE>");
    // The blanks are pinned exactly: two blanks before the BODY "color", and no blank before the
    // colon in A:active.
    EXPECT_EQ(defaults.size(), 144u);
    EXPECT_EQ(styleSheetText(kChanged),
              "<STYLE> BODY { background : #FFD700;  color : #0D0A0B} A:link { color : #00FFFF}"
              " A:active { color: #A9A9A9} A:visited { color : #010203}</STYLE>");
}

} // namespace
} // namespace tintsmith
