#include "statusbarbuilder/logic/SplashAnimation.h"

#include "platform/ui/EventPump.h"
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
    void repaintNow() override { steps.push_back("shown"); }
    bool closeRequested() const override { return closeAfterSteps > 0 && steps.size() >= closeAfterSteps; }
    void playAndWait(const std::string& file) override
    {
        steps.push_back("sound " + file);
        soundTimes.push_back(clock.nowMs());
    }

    platform::ManualTimeSource& clock;
    std::size_t closeAfterSteps = 0; // 0: the window is never closed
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
    platform::CountingPump pump;
    const std::int64_t start = clock.nowMs();
    EXPECT_EQ(playSplashAnimation(recorder, recorder, clock, pump, "/p/Sound1.wav"), SplashEnd::Played);
    const std::vector<std::string> expected = {
        "mask1 at 99,156",
        "sprite1 at 100,156",
        "shown",
        "sound /p/Sound1.wav",
        "mask2 at 98,155",
        "sprite2 at 99,155",
        "shown",
        "sound /p/Sound1.wav",
        "mask3 at 98,154",
        "sprite3 at 98,154",
        "shown",
        "sound /p/Sound1.wav",
        "mask4 at 98,154",
        "sprite4 at 98,154",
        "shown",
        "mask5 at 97,154",
        "sprite5 at 98,154",
        "shown",
        "mask6 at 96,153",
        "sprite6 at 97,153",
        "shown",
        "mask7 at 96,152",
        "sprite7 at 96,152",
        "shown",
    };
    EXPECT_EQ(recorder.steps, expected);
    // The pauses add up to 0.1 + 3 * 0.08 + 2.5 seconds; each clock reading moves it on by 1 ms.
    const std::int64_t elapsed = clock.nowMs() - start;
    EXPECT_GE(elapsed, 2840);
    EXPECT_LE(elapsed, 2860);
    // The pauses sleep in the event loop, which also paints the frames, instead of spinning.
    EXPECT_GT(pump.waits(), 0);
    EXPECT_EQ(pump.waits(), pump.count());
}

TEST(TickerlySplashAnimation, APauseSleepsUntilTheClockHasRunItsLength)
{
    platform::ManualTimeSource clock;
    platform::CountingPump pump;
    // Each wake-up of the event loop finds the clock 30 ms on: a 100 ms pause takes four.
    pump.setHook([&clock] { clock.advance(30); });
    const std::int64_t start = clock.nowMs();
    pauseFor(clock, pump, 100);
    EXPECT_EQ(clock.nowMs() - start, 120);
    EXPECT_EQ(pump.waits(), 4);
}

TEST(TickerlySplashAnimation, AWindowClosedDuringTheAnimationEndsItAfterThatFrame)
{
    platform::ManualTimeSource clock;
    clock.setAutoAdvance(1);
    Recorder recorder(clock);
    platform::CountingPump pump;
    recorder.closeAfterSteps = 15; // closed while frame 4 is shown
    EXPECT_EQ(playSplashAnimation(recorder, recorder, clock, pump, "/p/Sound1.wav"), SplashEnd::Closed);
    EXPECT_EQ(recorder.steps.size(), 15u);
    EXPECT_EQ(recorder.steps.back(), "shown");
}

TEST(TickerlySplashAnimation, PausesAfterTheRightFrames)
{
    const int expected[] = {0, 0, 100, 80, 80, 80, 2500};
    for (int frame = 1; frame <= kSplashFrameCount; ++frame)
        EXPECT_EQ(pauseAfterFrame(frame), expected[frame - 1]) << frame;
}
