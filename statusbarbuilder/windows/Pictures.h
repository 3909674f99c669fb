#pragma once
// The pictures of Tickerly's windows, drawn by the program itself.

#include <QImage>
#include <QPixmap>

namespace statusbarbuilder {

// The splash background, 249 x 281 pixels.
QImage splashBackground();
// The banner under the main window's frame.
QPixmap bannerPicture(int width, int height);
// The decorative picture beside the message list.
QPixmap listPicture(int width, int height);
// The author's picture.
QPixmap authorPicture();

} // namespace statusbarbuilder
