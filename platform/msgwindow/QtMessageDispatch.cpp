#include "platform/msgwindow/QtMessageDispatch.h"

#include "platform/msgwindow/MessageWindow.h"

#include <QCoreApplication>

namespace platform {

QtMessageDispatch::QtMessageDispatch()
{
    // The application outlives this object, which removes the waker before it goes.
    QCoreApplication* application = QCoreApplication::instance();
    setPostedMessageWaker([application] {
        // Queued to the application's thread, whichever thread posted.
        QMetaObject::invokeMethod(
            application, [] { dispatchPostedMessages(); }, Qt::QueuedConnection);
    });
}

QtMessageDispatch::~QtMessageDispatch()
{
    setPostedMessageWaker({});
}

} // namespace platform
