#include "platform/ui/QtCursorService.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

namespace {

Qt::CursorShape qtShape(CursorShape shape)
{
    return shape == CursorShape::Help ? Qt::WhatsThisCursor : Qt::WaitCursor;
}

} // namespace

void QtCursorService::setCursor(CursorShape shape)
{
    // One value, as the platform's screen cursor is: setting it twice and resetting once
    // leaves the normal cursor. A run sets the busy cursor several times for every link; each
    // change of the screen's cursor is a request to the display server, so only a change is sent.
    if (shape == m_shape)
        return;
    const CursorShape before = m_shape;
    m_shape = shape;
    if (shape == CursorShape::Normal)
        QGuiApplication::restoreOverrideCursor();
    else if (before == CursorShape::Normal)
        QGuiApplication::setOverrideCursor(QCursor(qtShape(shape)));
    else
        QGuiApplication::changeOverrideCursor(QCursor(qtShape(shape)));
}

} // namespace platform
