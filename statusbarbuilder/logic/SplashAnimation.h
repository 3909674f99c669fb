#pragma once
// The start-up animation: seven masked frames drawn over one another, with sounds and pauses.

#include <string>

namespace platform {
class TimeSource;
}

namespace statusbarbuilder {

enum class FramePart { Mask, Sprite };

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The picture the animation is drawn on, with the frames it draws. The window behind it owns
// the pixels; this only says what to combine where.
class SplashCanvas {
public:
    virtual ~SplashCanvas() = default;
    virtual PictureSize pictureSize(int frame, FramePart part) const = 0;
    // Combines the whole picture into the view at (x, y): a mask by AND, a sprite by OR.
    virtual void draw(int frame, FramePart part, int x, int y) = 0;
    // Shows what has been drawn so far at once.
    virtual void repaintNow() = 0;
};

// Plays a sound file and returns when it has finished; a missing file plays nothing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void playAndWait(const std::string& soundFile) = 0;
};

inline constexpr int kSplashFrameCount = 7;

// The left (or top) of a picture `size` pixels wide centred on `centre`, a half rounded to the
// even neighbour: centredPosition(125, 51) == 100 (99.5 gives 100), centredPosition(125, 53) == 98.
int centredPosition(int centre, int size);

// Milliseconds to pause after `frame` (1 to 7).
int pauseAfterFrame(int frame);

// Waits on the clock without handling any window message, as the animation's pauses do.
void busyWait(platform::TimeSource& clock, int milliseconds);

// Draws the seven frames centred on (125, 176), plays `soundFile` after each of the first three
// and pauses after each frame. It does not open or close the splash window.
void playSplashAnimation(SplashCanvas& canvas, SoundPlayer& sounds, platform::TimeSource& clock,
                         const std::string& soundFile);

} // namespace statusbarbuilder
