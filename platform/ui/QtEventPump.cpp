#include "platform/ui/QtEventPump.h"

#include <QCoreApplication>

namespace platform {

void QtEventPump::processEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace platform
