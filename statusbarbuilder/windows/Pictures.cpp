/*
 * Paints the program's pictures at run time with QPainter rather than loading image files. The
 * splash background and the banner are gradients with centred text; the list decoration is ruled
 * lines with squares; the author's picture is a simple face. Each call paints a fresh picture.
 */
#include "statusbarbuilder/windows/Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace statusbarbuilder {

QImage splashBackground()
{
    // The size matches the 249 x 281 picture area of the splash window.
    QImage image(249, 281, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 281);
    gradient.setColorAt(0, QColor(0, 0, 96));
    gradient.setColorAt(1, QColor(0, 128, 160));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QColor(255, 255, 160));
    QFont font = painter.font();
    font.setPointSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 12, 249, 40), Qt::AlignCenter, QStringLiteral("Tickerly"));
    return image;
}

QPixmap bannerPicture(int width, int height)
{
    // The pixmap is not filled first, because the gradient covers its whole rectangle.
    QPixmap pixmap(width, height);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, width, 0);
    gradient.setColorAt(0, QColor(0, 0, 128));
    gradient.setColorAt(1, QColor(0, 128, 128));
    painter.fillRect(pixmap.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("Tickerly  -  status bar messages"));
    return pixmap;
}

QPixmap listPicture(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(QColor(192, 192, 192));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    for (int row = 0; row < 4; ++row) {
        // The four lines run from 12 pixels below the top to 12 above the bottom. For height 120:
        // 12 + row*96/3 gives 12, 44, 76 and 108.
        const int y = 12 + row * (height - 24) / 3;
        painter.drawLine(8, y, width - 8, y);
        // A yellow 8-pixel square sits centred on each line, 8 pixels further right on each row.
        painter.fillRect(QRect(8 + row * 8, y - 4, 8, 8), QColor(255, 255, 0));
    }
    return pixmap;
}

QPixmap authorPicture()
{
    QPixmap pixmap(96, 96);
    pixmap.fill(QColor(0, 128, 128));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 224, 160));
    painter.setPen(Qt::black);
    painter.drawEllipse(18, 12, 60, 72);
    painter.setBrush(Qt::black);
    painter.drawEllipse(36, 36, 6, 6);
    painter.drawEllipse(54, 36, 6, 6);
    // Angles are in sixteenths of a degree: the arc starts at 200 degrees and spans 140, which
    // makes the lower curve of a smile.
    painter.drawArc(34, 44, 28, 20, 200 * 16, 140 * 16);
    return pixmap;
}

} // namespace statusbarbuilder
