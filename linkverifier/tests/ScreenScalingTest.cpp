/*
 * Checks two screen-size rules: designSizeFor picks one of three design sizes from the screen
 * width alone, and scaleToScreen grows a window designed at 792 by 560 to the actual screen,
 * reporting whether it changed and a whole-number font factor.
 */
#include "linkverifier/logic/commands/ScreenScaling.h"

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;

TEST(ScreenScaling, TheDesignSizeFollowsTheScreenWidth)
{
    struct Case {
        int screenWidth;
        int width;
        int height;
    };
    // The widths step at 800 and 1024: anything under 800, even 320, gets 640 by 480, 800 to 1023
    // gets 800 by 600, and 1024 or more gets 1024 by 768.
    const Case cases[] = {{320, 640, 480},  {640, 640, 480},   {799, 640, 480},  {800, 800, 600},
                          {1023, 800, 600}, {1024, 1024, 768}, {1920, 1024, 768}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        const DesignSize design = designSizeFor(c.screenWidth);
        EXPECT_EQ(design.width, c.width);
        EXPECT_EQ(design.height, c.height);
    }
}

TEST(ScreenScaling, AWindowKeepsItsDesignedSizeUnlessTheScreenIsWider)
{
    struct Case {
        int screenWidth;
        int screenHeight;
        bool changed;
        int width;
        int height;
        int fontFactor;
    };
    // A screen exactly as wide as its design size leaves the window as designed. Wider ones match
    // scaling each direction by screen over design and truncating, so 1920 by 1080 gives
    // 792*1920/1024 = 1485 and 560*1080/768 = 787.5, kept as 787. The font factor matches the
    // whole part of screen width over design width: 2560/1024 gives 2, 1920/1024 gives 1.
    const Case cases[] = {
        {640, 480, false, 792, 560, 1},   {800, 600, false, 792, 560, 1},
        {1024, 768, false, 792, 560, 1},  {1280, 1024, true, 990, 746, 1}, // 1280/1024 across, 1024/768 down
        {1920, 1080, true, 1485, 787, 1}, {2560, 1600, true, 1980, 1166, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        const WindowScale scale = scaleToScreen(c.screenWidth, c.screenHeight, designSizeFor(c.screenWidth), 792, 560);
        EXPECT_EQ(scale.changed, c.changed);
        EXPECT_EQ(scale.width, c.width);
        EXPECT_EQ(scale.height, c.height);
        EXPECT_EQ(scale.fontFactor, c.fontFactor);
    }
}

} // namespace
