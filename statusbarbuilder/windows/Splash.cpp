/*
 * A frameless start-up window showing the splash background m_view in picView, above an
 * information line and a version label. Form_Load shows the window, waits a bounded time for it to
 * be exposed, and then passes itself as the canvas to playSplashAnimation. That function draws
 * frames through draw and repaintNow and checks closeRequested. draw combines Animate's masks by
 * AND and its sprites by OR into m_view, and repaintNow copies m_view to the label and paints it
 * at once.
 */
#include "statusbarbuilder/windows/Splash.h"

#include "statusbarbuilder/logic/StartUp.h"
#include "statusbarbuilder/logic/TextHelpers.h"
#include "statusbarbuilder/windows/Pictures.h"
#include "statusbarbuilder/windows/Services.h"
#include "statusbarbuilder/windows/WindowPlacement.h"

#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QWindow>

namespace statusbarbuilder {

Splash::Splash(Services& services, std::string programFolder, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_services(services)
    , m_programFolder(std::move(programFolder))
    , m_view(splashBackground())
{
    setObjectName(QStringLiteral("Splash"));
    setWindowTitle(QStringLiteral("Tickerly"));
    // 369 is the 281-pixel picture plus the two lines of text below it.
    setFixedSize(249, 369);

    picView = new QLabel(this);
    picView->setObjectName(QStringLiteral("picView"));
    picView->setGeometry(0, 0, 249, 281);
    picView->setPixmap(QPixmap::fromImage(m_view));

    auto* information = new QLabel(QStringLiteral("Builds status bar messages for your web pages."), this);
    information->setGeometry(8, 288, 233, 36);
    information->setWordWrap(true);
    information->setAlignment(Qt::AlignCenter);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 328, 233, 32);
    Label2->setAlignment(Qt::AlignCenter);
    QFont bold = Label2->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    Label2->setFont(bold);
}

SplashEnd Splash::Form_Load()
{
    centreOnScreen(*this);
    Label2->setText(QStringLiteral("Tickerly") + QStringLiteral(" v") + QStringLiteral("2.0"));
    const std::string sound = joinPath(m_programFolder, kSplashSound);
    // This is set before show, so a close from the moment the window appears counts as the user's
    // request.
    m_animating = true;
    show();
    waitUntilExposed();
    repaintNow();
    SplashEnd end = SplashEnd::Closed;
    // A close during the wait for exposure skips the animation and reports Closed.
    if (!m_closeRequested)
        end = playSplashAnimation(*this, m_services.sounds, m_services.clock, m_services.pump, sound);
    // This is cleared before the window's own close, so that close is not taken for a user
    // request.
    m_animating = false;
    close();
    return end;
}

void Splash::waitUntilExposed()
{
    // A window that is never mapped (a window system that does not answer) still gets its
    // animation: the wait is bounded.
    constexpr int kMostMs = 1000;
    const std::int64_t start = m_services.clock.nowMs();
    // The elapsed time comes from the services' clock, and each wait is given only the time left,
    // so the loop ends within about 1000 ms, at once on exposure, or on a close request.
    for (std::int64_t elapsed = 0; elapsed < kMostMs && !m_closeRequested; elapsed = m_services.clock.nowMs() - start) {
        const QWindow* window = windowHandle();
        if (window && window->isExposed())
            return;
        m_services.pump.waitForEvents(static_cast<int>(kMostMs - elapsed));
    }
}

void Splash::closeEvent(QCloseEvent* event)
{
    // A close request while the animation runs is the user's wish to stop the program at once;
    // it is taken, not lost with the window.
    if (m_animating)
        m_closeRequested = true;
    QWidget::closeEvent(event);
}

PictureSize Splash::pictureSize(int frame, FramePart part) const
{
    // An out-of-range frame trips the assertion in Animate::picture.
    const QImage& picture = m_animate.picture(frame, part);
    return {picture.width(), picture.height()};
}

void Splash::draw(int frame, FramePart part, int x, int y)
{
    QPainter painter(&m_view);
    // AND with the mask blackens the star's pixels and leaves the rest unchanged. OR with the
    // sprite then adds the colour into that black hole, while its black surround leaves the
    // background as it was.
    painter.setCompositionMode(part == FramePart::Mask ? QPainter::RasterOp_SourceAndDestination
                                                       : QPainter::RasterOp_SourceOrDestination);
    painter.drawImage(x, y, m_animate.picture(frame, part));
}

void Splash::repaintNow()
{
    picView->setPixmap(QPixmap::fromImage(m_view));
    // repaint paints immediately rather than queuing an update, so each frame is seen as it is
    // drawn.
    picView->repaint();
}

} // namespace statusbarbuilder
