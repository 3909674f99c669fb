#include "statusbarbuilder/logic/SplashAnimation.h"

#include "platform/ui/TimeSource.h"

#include <cmath>

namespace statusbarbuilder {

namespace {

constexpr int kCentreX = 125;
constexpr int kCentreY = 176;
constexpr int kFramesWithSound = 3;

} // namespace

int centredPosition(int centre, int size)
{
    return static_cast<int>(std::nearbyint(centre - size / 2.0));
}

int pauseAfterFrame(int frame)
{
    if (frame == 3)
        return 100;
    if (frame >= 4 && frame <= 6)
        return 80;
    if (frame == kSplashFrameCount)
        return 2500;
    return 0;
}

void busyWait(platform::TimeSource& clock, int milliseconds)
{
    // The tick count only moves forward, so midnight does not cut a pause short or stretch it.
    const std::int64_t start = clock.nowMs();
    while (clock.nowMs() - start < milliseconds) {
    }
}

void playSplashAnimation(SplashCanvas& canvas, SoundPlayer& sounds, platform::TimeSource& clock,
                         const std::string& soundFile)
{
    for (int frame = 1; frame <= kSplashFrameCount; ++frame) {
        for (FramePart part : {FramePart::Mask, FramePart::Sprite}) {
            const PictureSize size = canvas.pictureSize(frame, part);
            canvas.draw(frame, part, centredPosition(kCentreX, size.width),
                        centredPosition(kCentreY, size.height));
        }
        canvas.repaintNow();
        if (frame <= kFramesWithSound)
            sounds.playAndWait(soundFile);
        if (const int pause = pauseAfterFrame(frame); pause > 0)
            busyWait(clock, pause);
    }
}

} // namespace statusbarbuilder
