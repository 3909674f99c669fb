#pragma once
// Puts a window in the middle of its screen.

class QWidget;

namespace statusbarbuilder {

// left = (screen width - window width) / 2, top likewise.
void centreOnScreen(QWidget& window);

} // namespace statusbarbuilder
