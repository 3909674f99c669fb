/*
 * Builds the start-up window by hand: a painted picture and fixed labels, centred on the primary
 * screen, with a five-second timer. A mouse press anywhere closes the window, just as the timer
 * does. Either way closeEvent stops the timer, and WA_DeleteOnClose then frees the window.
 */
#include "linkverifier/windows/TfrmSplash.h"

#include "linkverifier/windows/FormHelpers.h"
#include "platform/ui/TimeSource.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace linkverifier {

namespace {

// A globe crossed by a check mark, standing in for the program's picture.
QPixmap programPicture()
{
    // Painted at the same 61 by 57 size as the label that shows it.
    QPixmap picture(61, 57);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 90, 170));
    painter.setPen(QPen(QColor(20, 40, 90), 2));
    painter.drawEllipse(QRectF(6, 4, 49, 49));
    painter.setPen(QPen(QColor(150, 190, 240), 1.5));
    painter.drawLine(QPointF(6, 28.5), QPointF(55, 28.5));
    painter.drawEllipse(QRectF(19, 4, 23, 49));
    painter.setPen(QPen(QColor(40, 170, 60), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(18, 28), QPointF(28, 40), QPointF(48, 14)}));
    return picture;
}

} // namespace

TfrmSplash::TfrmSplash(platform::TimeSource& clock, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , m_tmrSplash(clock.createTimer())
{
    setObjectName(QStringLiteral("frmSplash"));
    // Closing schedules the window's deletion, so whoever keeps a pointer to it must not use that
    // pointer after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Loading Sitepatrol V1.0"));
    setFixedSize(194, 181);

    auto* picture = plainLabel(this, "Image1");
    picture->setGeometry(0, 0, 61, 57);
    picture->setScaledContents(true);
    picture->setPixmap(programPicture());

    auto* product = plainLabel(this, "Label1", QStringLiteral("Sitepatrol"));
    product->setGeometry(68, 12, 120, 24);
    QFont big = product->font();
    big.setBold(true);
    big.setPixelSize(18);
    product->setFont(big);
    plainLabel(this, "Label2", QStringLiteral("Version 1.0"))->setGeometry(68, 36, 120, 16);
    auto* purpose = plainLabel(this, "Label3", QStringLiteral("Verifies the links of your web pages."));
    purpose->setGeometry(8, 72, 178, 36);
    purpose->setWordWrap(true);
    plainLabel(this, "Label4", QStringLiteral("Farrowgate Software"))->setGeometry(8, 120, 178, 16);
    plainLabel(this, "Label5", QStringLiteral("Click to continue."))->setGeometry(8, 152, 178, 16);
    // Clicks on a label reach the window itself, so a click on any part of the window closes it.
    for (auto* label : findChildren<QLabel*>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Subtracting the window's own centre from the screen's centre gives its top-left corner. With
    // no primary screen, the window stays where it was placed.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    m_tmrSplash->setInterval(5000);
    m_tmrSplash->setOnTimer([this] { tmrSplashTimer(); });
    m_tmrSplash->setEnabled(true);
}

TfrmSplash::~TfrmSplash() = default;

void TfrmSplash::FormClick()
{
    close();
}

void TfrmSplash::tmrSplashTimer()
{
    // The timer is stopped before closing so it cannot fire again while the window waits to be
    // deleted; closeEvent stops it a second time, which does no harm.
    m_tmrSplash->setEnabled(false);
    close();
}

void TfrmSplash::FormClose()
{
    m_tmrSplash->setEnabled(false);
}

void TfrmSplash::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // The base handler runs first, then any press closes the window, whichever button was pressed.
    FormClick();
}

void TfrmSplash::closeEvent(QCloseEvent* event)
{
    FormClose();
    // The close is always accepted, so nothing can keep the splash open.
    event->accept();
}

} // namespace linkverifier
