#pragma once
// The program's real services on Qt, and the socket unit served by Qt's event loop. Made after
// the QApplication, in the order main() needs them; the socket unit is cleaned up when this goes.

#include "linkverifier/windows/Services.h"

#include "platform/msgwindow/QtMessageDispatch.h"
#include "platform/ui/QtCursorService.h"
#include "platform/ui/QtDateTimeTexts.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/QtEventPump.h"
#include "platform/ui/QtLauncher.h"
#include "platform/ui/QtTimeSource.h"

#include <exception>
#include <string>
#include <vector>

namespace linkverifier {

class TfrmSitepatrol;

class QtServices {
public:
    QtServices();
    ~QtServices();
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    // The main window whose exception handler and end state the socket unit uses; nullptr again
    // before the window goes.
    void setMainWindow(TfrmSitepatrol* window);

    Services& services() { return m_services; }
    // The command line's parameters after the program's name.
    static std::vector<std::string> parameters();

private:
    platform::QtMessageDispatch m_dispatch;
    platform::QtDialogService m_dialogs;
    platform::QtCursorService m_cursor;
    platform::QtEventPump m_pump;
    platform::QtTimeSource m_clock;
    platform::QtDateTimeTexts m_timeTexts;
    platform::QtLauncher m_launcher;
    Services m_services;
    TfrmSitepatrol* m_mainWindow = nullptr;
};

} // namespace linkverifier
