#pragma once
// The screen scaling of the verifier's windows: the design size fixed from the screen width at
// start-up, and what a window designed for it becomes on the screen it runs on.

namespace linkverifier {

struct DesignSize {
    int width = 1024;
    int height = 768;
};

// 1024 x 768 on a screen at least 1024 pixels wide, else 800 x 600 when at least 800, else 640 x 480.
DesignSize designSizeFor(int screenWidth);

struct WindowScale {
    bool changed = false; // false when the screen is as wide as the design
    int width = 0;
    int height = 0;
    // The window's font size is multiplied by this: the new width over the old, whole-number
    // division, so 1 for every ratio below 2.
    int fontFactor = 1;
};

// A window of `width` x `height` on a screen of `screenWidth` x `screenHeight`; every division
// truncates.
WindowScale scaleToScreen(int screenWidth, int screenHeight, DesignSize design, int width, int height);

} // namespace linkverifier
