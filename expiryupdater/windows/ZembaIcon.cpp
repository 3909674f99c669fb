/*
 * Paints the application icon in code at three sizes and bundles the pixmaps into one QIcon.
 */
#include "expiryupdater/windows/ZembaIcon.h"

#include <QPainter>
#include <QPixmap>

namespace expiryupdater {

namespace {

QPixmap drawIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawing uses a 32-unit grid scaled to the pixmap: at size 16 a unit is 0.5 pixel, so the
    // page rectangle at 5,3 spans 9.5 by 12.5 pixels.
    const qreal unit = size / 32.0;
    painter.scale(unit, unit);
    // The page.
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5, 3, 19, 25));
    painter.setPen(QPen(QColor(120, 120, 120), 1.2));
    // Three text lines, at y 8, 11 and 14.
    for (int y = 8; y <= 14; y += 3)
        painter.drawLine(QPointF(8, y), QPointF(21, y));
    // The calendar leaf over its corner.
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    painter.setBrush(QColor(250, 250, 240));
    painter.drawRect(QRectF(14, 15, 15, 14));
    painter.setBrush(QColor(200, 30, 30));
    painter.drawRect(QRectF(14, 15, 15, 4));
    painter.setPen(QPen(QColor(200, 30, 30), 2));
    painter.drawLine(QPointF(17, 22), QPointF(26, 27));
    painter.drawLine(QPointF(26, 22), QPointF(17, 27));
    return pixmap;
}

} // namespace

QIcon zembaIcon()
{
    QIcon icon;
    // Several sizes let Qt pick the closest pixmap instead of scaling a single one.
    for (int size : {16, 32, 48})
        icon.addPixmap(drawIcon(size));
    return icon;
}

} // namespace expiryupdater
