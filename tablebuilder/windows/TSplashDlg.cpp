/*
 * Draws a fixed-size splash picture entirely from constants, with no images, and closes it on the
 * first tick of a timer taken from the TimeSource. The timer is made and started in the
 * constructor, so the delay counts from construction, not from show(). The window flags and
 * attributes keep it from taking focus or input.
 */
#include "tablebuilder/windows/TSplashDlg.h"

#include "platform/ui/TimeSource.h"

#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace tablebuilder {

TSplashDlg::TSplashDlg(platform::TimeSource& clock, QWidget* parent)
    : QWidget(parent,
              Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                  | Qt::WindowTransparentForInput)
    , Timer1(clock.createTimer())
{
    setObjectName("SplashDlg");
    setWindowTitle("Cellforge");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnabled(false);
    setFixedSize(kWidth, kHeight);
    // screen() can be null, in which case the window keeps its default position. On a 1920 x 1080
    // screen at the origin it lands at x = (1920 - 640) / 2 = 640 and y = (1080 - 300) / 2 = 390.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - kWidth) / 2, area.y() + (area.height() - kHeight) / 2);
    }
    // The callback captures this; Timer1 is a member, so the timer goes when the widget does.
    Timer1->setOnTimer([this] { Timer1Timer(); });
    Timer1->setInterval(kTimerInterval);
    Timer1->setEnabled(true);
}

// Defined out of line so that Timer1's deleter is instantiated here rather than wherever the
// header is included, where platform::Timer is only declared.
TSplashDlg::~TSplashDlg() = default;

void TSplashDlg::Timer1Timer()
{
    close();
}

void TSplashDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0x10, 0x30, 0x70));
    sky.setColorAt(1, QColor(0x30, 0x70, 0xB0));
    painter.fillRect(rect(), sky);

    // A small table with a header row, the program's subject.
    const QRect table(420, 70, 180, 160);
    const int rows = 5;
    const int columns = 3;
    painter.fillRect(table, Qt::white);
    // The header row is one row high: 160 / 5 = 32 pixels.
    painter.fillRect(QRect(table.left(), table.top(), table.width(), table.height() / rows), QColor(0xFF, 0xFF, 0x80));
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
    painter.drawRect(table);
    for (int r = 1; r < rows; ++r) {
        // Integer maths spreads the lines evenly: the row r = 1 gives y = 70 + 32 = 102, and the
        // column c = 1 gives x = 420 + 180 / 3 = 480.
        const int y = table.top() + r * table.height() / rows;
        painter.drawLine(table.left(), y, table.right(), y);
    }
    for (int c = 1; c < columns; ++c) {
        const int x = table.left() + c * table.width() / columns;
        painter.drawLine(x, table.top(), x, table.bottom());
    }

    painter.setPen(Qt::white);
    QFont title = font();
    title.setPixelSize(56);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(40, 80, 360, 80), Qt::AlignLeft | Qt::AlignVCenter, "Cellforge");
    QFont subtitle = font();
    subtitle.setPixelSize(20);
    painter.setFont(subtitle);
    painter.drawText(QRect(44, 160, 360, 40), Qt::AlignLeft | Qt::AlignVCenter, "HTML Table Builder");
    painter.setPen(QPen(Qt::white, 1));
    // Shrunk by one pixel so that the 1-pixel border falls inside the widget rather than past its
    // right and bottom edges.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tablebuilder
