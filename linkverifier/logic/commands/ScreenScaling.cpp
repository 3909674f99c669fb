/*
 * Picks the design size from the screen width and scales a window's size and font from that design
 * to the actual screen.
 */
#include "linkverifier/logic/commands/ScreenScaling.h"

namespace linkverifier {

DesignSize designSizeFor(int screenWidth)
{
    if (screenWidth >= 1024)
        return {1024, 768};
    if (screenWidth >= 800)
        return {800, 600};
    return {640, 480};
}

WindowScale scaleToScreen(int screenWidth, int screenHeight, DesignSize design, int width, int height)
{
    WindowScale scale{false, width, height, 1};
    // Nonpositive design or window sizes are returned unchanged, which also keeps the divisions
    // below off zero.
    if (screenWidth == design.width || design.width <= 0 || design.height <= 0 || width <= 0)
        return scale;
    scale.changed = true;
    // Products are widened to long long before dividing; for 2560 x 1440 on a 1024 x 768 design, a
    // 500 x 300 window becomes 1250 x 562 and fontFactor 1250 / 500 = 2.
    scale.height = static_cast<int>(static_cast<long long>(screenHeight) * height / design.height);
    scale.width = static_cast<int>(static_cast<long long>(screenWidth) * width / design.width);
    scale.fontFactor = scale.width / width;
    if (scale.fontFactor < 1)
        scale.fontFactor = 1;
    return scale;
}

} // namespace linkverifier
