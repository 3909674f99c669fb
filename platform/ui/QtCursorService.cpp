#include "platform/ui/QtCursorService.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

void QtCursorService::setCursor(CursorShape shape)
{
    // One value, as the platform's screen cursor is: setting it twice and resetting once
    // leaves the normal cursor.
    if (m_shape != CursorShape::Normal)
        QGuiApplication::restoreOverrideCursor();
    m_shape = shape;
    if (shape == CursorShape::Busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else if (shape == CursorShape::Help)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor));
}

} // namespace platform
