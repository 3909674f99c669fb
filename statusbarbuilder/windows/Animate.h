#pragma once
// The hidden holder of the animation's pictures: seven sprites and their masks.

#include "statusbarbuilder/logic/SplashAnimation.h"

#include <QImage>

#include <array>

namespace statusbarbuilder {

// Frame k draws mask k by AND and then sprite k by OR: the mask is white with the shape in
// black, the sprite black with the shape in colour. The window is never shown; it only keeps
// the pictures.
class Animate {
public:
    Animate();
    const QImage& picture(int frame, FramePart part) const;

private:
    std::array<QImage, kSplashFrameCount> m_picSprite;
    std::array<QImage, kSplashFrameCount> m_picMask;
};

} // namespace statusbarbuilder
