/*
 * Plays the start-up animation through the SplashCanvas and SoundPlayer interfaces. Each frame's
 * mask and sprite are drawn centred, the view is repainted, a sound may play, and a pause follows
 * that runs in the event loop. A close request is checked during each pause and after each frame.
 */
#include "statusbarbuilder/logic/SplashAnimation.h"

#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"

#include <cmath>

namespace statusbarbuilder {

namespace {

// The point in the canvas that every frame is centred on.
constexpr int kCentreX = 125;
constexpr int kCentreY = 176;
constexpr int kFramesWithSound = 3;

} // namespace

int centredPosition(int centre, int size)
{
    // Dividing by 2.0 keeps the half, which nearbyint rounds to the even neighbour under the
    // default rounding mode.
    return static_cast<int>(std::nearbyint(centre - size / 2.0));
}

// Frames 1 and 2 get 0, frame 3 gets 100, frames 4 to 6 get 80 and frame 7 gets 2500; any other
// number gets 0.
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

void pauseFor(platform::TimeSource& clock, platform::EventPump& pump, int milliseconds,
              const std::function<bool()>& stop)
{
    // The tick count only moves forward, so midnight does not cut a pause short or stretch it.
    const std::int64_t start = clock.nowMs();
    // elapsed is measured again after each wait, and only the time left is passed as the wait
    // limit.
    for (std::int64_t elapsed = 0; elapsed < milliseconds; elapsed = clock.nowMs() - start) {
        // An empty stop function never ends the pause early.
        if (stop && stop())
            return;
        pump.waitForEvents(static_cast<int>(milliseconds - elapsed));
    }
}

SplashEnd playSplashAnimation(SplashCanvas& canvas, SoundPlayer& sounds, platform::TimeSource& clock,
                              platform::EventPump& pump, const std::string& soundFile)
{
    const auto closed = [&canvas] { return canvas.closeRequested(); };
    for (int frame = 1; frame <= kSplashFrameCount; ++frame) {
        // The mask must come first: AND clears the sprite's area, then OR puts the sprite in.
        for (FramePart part : {FramePart::Mask, FramePart::Sprite}) {
            const PictureSize size = canvas.pictureSize(frame, part);
            canvas.draw(frame, part, centredPosition(kCentreX, size.width), centredPosition(kCentreY, size.height));
        }
        canvas.repaintNow();
        if (frame <= kFramesWithSound)
            sounds.playAndWait(soundFile);
        if (const int pause = pauseAfterFrame(frame); pause > 0)
            pauseFor(clock, pump, pause, closed);
        // Also checked for frames with no pause, so a close ends the animation after the frame on
        // show.
        if (closed())
            return SplashEnd::Closed;
    }
    return SplashEnd::Played;
}

} // namespace statusbarbuilder
