/*
 * Pins BasicRandom to one fixed sequence of draws, the same on every run, and checks the title
 * colours that nextTitleColour derives from those draws.
 */
#include "colourpickers/tintsmith/logic/BasicRandom.h"

#include <gtest/gtest.h>

namespace tintsmith {
namespace {

TEST(BasicRandom, DrawsTheSameSequenceEveryRun)
{
    BasicRandom random;
    const double expected[] = {0.7055475, 0.533424, 0.5795186, 0.2895625, 0.301948};
    for (double value : expected)
        EXPECT_NEAR(random.next(), value, 5e-7);
}

TEST(BasicRandom, TitleColourIsTheWholePartOfTheDrawTimesFFFFFF)
{
    BasicRandom random;
    // A fresh generator, so these are the first two draws above scaled by 0xFFFFFF; for example,
    // 0.7055475 gives about 11837122.
    EXPECT_EQ(nextTitleColour(random), 11837122u);
    EXPECT_EQ(nextTitleColour(random), 8949369u);
}

} // namespace
} // namespace tintsmith
