/*
 * A fixed-size, frameless splash window that stays on top and is centred on its screen when built;
 * paintEvent draws all of it: a vertical gradient, a centred row of five outlined swatches and two
 * centred lines of text.
 */
#include "colourpickers/tintsmith/windows/frmSplash.h"

#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace tintsmith {
namespace {

// 4560 x 2685 twips.
constexpr int kSplashWidth = 304;
constexpr int kSplashHeight = 179;

} // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Tagvault Tintsmith starting ..."));
    setFixedSize(kSplashWidth, kSplashHeight);
    // With no screen known, the window keeps the position Qt gives it.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        // On a screen 1920 pixels wide starting at x 0, the left edge is (1920 - 304) / 2 = 808.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0x40, 0x00, 0x40));
    sky.setColorAt(1, QColor(0x00, 0x00, 0x80));
    painter.fillRect(rect(), sky);

    // The five default colours of a page, as a row of swatches.
    const QColor swatches[] = {Qt::white, Qt::black, QColor(0, 0, 255), QColor(255, 0, 0), QColor(64, 0, 64)};
    const int swatchWidth = 40;
    // Five 40-pixel swatches and four 8-pixel gaps take 232 pixels, so with the width of 304 the
    // row starts at 36 and leaves 36 on the right.
    const int left = (width() - 5 * swatchWidth - 4 * 8) / 2;
    for (int i = 0; i < 5; ++i) {
        const QRect swatch(left + i * (swatchWidth + 8), 118, swatchWidth, 30);
        painter.fillRect(swatch, swatches[i]);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(swatch);
    }

    QFont title = font();
    title.setPointSize(20);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 20, width(), 40), Qt::AlignCenter, QStringLiteral("Tagvault Tintsmith"));
    QFont version = font();
    version.setPointSize(11);
    painter.setFont(version);
    painter.drawText(QRect(0, 62, width(), 24), Qt::AlignCenter, QStringLiteral("v3.0 starting ..."));
}

} // namespace tintsmith
