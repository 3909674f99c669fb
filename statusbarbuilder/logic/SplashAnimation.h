#pragma once
// The start-up animation: seven masked frames drawn over one another, with sounds and pauses.

#include <functional>
#include <string>

namespace platform {
class EventPump;
class TimeSource;
} // namespace platform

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
    // True once the user has closed the window that shows the animation.
    virtual bool closeRequested() const { return false; }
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

// Waits until the clock has run `milliseconds`, sleeping in the event loop between its events
// (which paint the window and deliver a close request), or until `stop` holds.
void pauseFor(platform::TimeSource& clock, platform::EventPump& pump, int milliseconds,
              const std::function<bool()>& stop = {});

enum class SplashEnd { Played, Closed };

// Draws the seven frames centred on (125, 176), shows each one, plays `soundFile` after each of
// the first three and pauses after each frame. A window closed meanwhile ends it after the frame
// on show. It does not open or close the splash window.
SplashEnd playSplashAnimation(SplashCanvas& canvas, SoundPlayer& sounds, platform::TimeSource& clock,
                              platform::EventPump& pump, const std::string& soundFile);

} // namespace statusbarbuilder
