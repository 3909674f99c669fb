/*
 * Builds the program's Qt-backed services and gives the socket unit the event pump, the clock and
 * hooks into the main window, which is set later and cleared before the socket unit is shut down.
 */
#include "linkverifier/windows/QtServices.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/windows/TfrmSitepatrol.h"
#include "platform/ui/QtText.h"
#include "socketclient/logic/SockUnit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace linkverifier {

namespace {

ScreenSize primaryScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return {screen->size().width(), screen->size().height()};
    return {};
}

} // namespace

QtServices::QtServices()
    : m_launcher(m_dialogs, "Sitepatrol")
    , m_services{m_dialogs, m_cursor, m_pump, m_clock, m_timeTexts, m_launcher, primaryScreen()}
{
    socketclient::SockServices sockets;
    sockets.pump = &m_pump;
    sockets.timeSource = &m_clock;
    // Before a main window is set, the socket unit sees the program as not terminating, and its
    // exceptions are dropped.
    sockets.isTerminating = [this] { return m_mainWindow && m_mainWindow->state().ApplicationTerminating(); };
    sockets.exceptionHandler = [this](std::exception_ptr error) {
        if (m_mainWindow)
            m_mainWindow->AppException(error);
    };
    socketclient::SockUnitInit(std::move(sockets));
}

QtServices::~QtServices()
{
    // Cleared first, so no socket callback during shutdown reaches the window.
    m_mainWindow = nullptr;
    socketclient::SockUnitExit();
}

void QtServices::setMainWindow(TfrmSitepatrol* window)
{
    m_mainWindow = window;
    m_dialogs.setParent(window);
}

std::vector<std::string> QtServices::parameters()
{
    std::vector<std::string> parameters;
    // mid(1) skips the program's own name.
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        parameters.push_back(platform::fromQString(argument));
    return parameters;
}

} // namespace linkverifier
