/*
 * Builds, at construction, one star-shaped mask and one coloured sprite for each splash frame, and
 * hands them out by 1-based frame number. Each later frame's star is larger, turned further and of
 * another hue. Mask and sprite are filled from the same path with antialiasing off, so the black
 * star of the mask and the coloured star of the sprite cover exactly the same pixels.
 */
#include "statusbarbuilder/windows/Animate.h"

#include <QPainter>
#include <QPainterPath>

#include <cassert>
#include <cmath>
#include <numbers>

namespace statusbarbuilder {

namespace {

// The ten corners alternate between the outer and inner radius, pi/5 apart, starting straight up
// (the minus pi/2) and then turned by turn. The centre sits at (outer, outer), so the star fits a
// square of side 2*outer.
QPainterPath starPath(double outer, double inner, double turn)
{
    QPainterPath path;
    for (int point = 0; point < 10; ++point) {
        const double radius = point % 2 == 0 ? outer : inner;
        const double angle = turn + point * std::numbers::pi / 5.0 - std::numbers::pi / 2.0;
        const QPointF at(outer + radius * std::cos(angle), outer + radius * std::sin(angle));
        if (point == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

} // namespace

Animate::Animate()
{
    for (int index = 0; index < kSplashFrameCount; ++index) {
        // Index 0 gives outer radius 14 and a 29-pixel square (ceil(28) + 1); index 2 gives radius
        // 32 and a 65-pixel square.
        const double outer = 14.0 + index * 9.0;
        const int side = static_cast<int>(std::ceil(outer * 2.0)) + 1;
        const QPainterPath star = starPath(outer, outer * 0.45, index * 0.2);

        QImage mask(side, side, QImage::Format_RGB32);
        mask.fill(Qt::white);
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing, false);
        maskPainter.fillPath(star, Qt::black);
        maskPainter.end();

        QImage sprite(side, side, QImage::Format_RGB32);
        sprite.fill(Qt::black);
        QPainter spritePainter(&sprite);
        spritePainter.setRenderHint(QPainter::Antialiasing, false);
        // The hue steps by 20 per frame from 40, at full saturation and value.
        spritePainter.fillPath(star, QColor::fromHsv(40 + index * 20, 255, 255));
        spritePainter.end();

        m_picMask[static_cast<std::size_t>(index)] = mask;
        m_picSprite[static_cast<std::size_t>(index)] = sprite;
    }
}

const QImage& Animate::picture(int frame, FramePart part) const
{
    assert(frame >= 1 && frame <= kSplashFrameCount && "frame out of range");
    // The frame number is 1-based, so frame 1 reads slot 0.
    const auto index = static_cast<std::size_t>(frame - 1);
    return part == FramePart::Mask ? m_picMask[index] : m_picSprite[index];
}

} // namespace statusbarbuilder
