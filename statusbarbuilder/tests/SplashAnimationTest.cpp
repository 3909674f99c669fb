#include "statusbarbuilder/logic/SplashAnimation.h"

#include "platform/ui/TimeSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace statusbarbuilder;

namespace {

// Records every step with the clock reading at that moment.
struct Recorder : SplashCanvas, SoundPlayer {
    explicit Recorder(platform::ManualTimeSource& clock)
        : clock(clock)
    {
    }
    PictureSize pictureSize(int frame, FramePart part) const override
    {
        // Masks are one pixel wider than their sprites so both rounding directions show.
        return {50 + frame + (part == FramePart::Mask ? 1 : 0), 40 + frame};
    }
    void draw(int frame, FramePart part, int x, int y) override
    {
        steps.push_back(std::string(part == FramePart::Mask ? "mask" : "sprite") + std::to_string(frame) + " at "
                        + std::to_string(x) + "," + std::to_string(y));
    }
    void repaintNow() override {}
    void playAndWait(const std::string& file) override
    {
        steps.push_back("sound " + file);
        soundTimes.push_back(clock.nowMs());
    }

    platform::ManualTimeSource& clock;
    std::vector<std::string> steps;
    std::vector<std::int64_t> soundTimes;
};

} // namespace

TEST(TickerlySplashAnimation, CentresPicturesRoundingHalvesToEven)
{
    EXPECT_EQ(centredPosition(125, 50), 100);
    EXPECT_EQ(centredPosition(125, 51), 100); // 99.5
    EXPECT_EQ(centredPosition(125, 53), 98);  // 98.5
    EXPECT_EQ(centredPosition(176, 41), 156); // 155.5
    EXPECT_EQ(centredPosition(176, 43), 154); // 154.5
}

TEST(TickerlySplashAnimation, DrawsSevenMaskedFramesWithSoundsAndPauses)
{
    platform::ManualTimeSource clock;
    clock.setAutoAdvance(1);
    Recorder recorder(clock);
    const std::int64_t start = clock.nowMs();
    playSplashAnimation(recorder, recorder, clock, "/p/Sound1.wav");
    const std::vector<std::string> expected = {
        "mask1 at 99,156",   "sprite1 at 100,156", "sound /p/Sound1.wav",
        "mask2 at 98,155",   "sprite2 at 99,155",  "sound /p/Sound1.wav",
        "mask3 at 98,154",   "sprite3 at 98,154",  "sound /p/Sound1.wav",
        "mask4 at 98,154",   "sprite4 at 98,154",  "mask5 at 97,154",
        "sprite5 at 98,154", "mask6 at 96,153",    "sprite6 at 97,153",
        "mask7 at 96,152",   "sprite7 at 96,152",
    };
    EXPECT_EQ(recorder.steps, expected);
    // The pauses add up to 0.1 + 3 * 0.08 + 2.5 seconds; each clock reading moves it on by 1 ms.
    const std::int64_t elapsed = clock.nowMs() - start;
    EXPECT_GE(elapsed, 2840);
    EXPECT_LE(elapsed, 2860);
}

TEST(TickerlySplashAnimation, PausesAfterTheRightFrames)
{
    const int expected[] = {0, 0, 100, 80, 80, 80, 2500};
    for (int frame = 1; frame <= kSplashFrameCount; ++frame)
        EXPECT_EQ(pauseAfterFrame(frame), expected[frame - 1]) << frame;
}
