#pragma once
// The program-wide state of the socket component: the library object, start-up and clean-up of
// Windows Sockets, the queue of deferred notifications and the shared time-out list.
//
// A Qt program sets it up once, after its QApplication: it keeps a platform::QtMessageDispatch
// alive (so the notification windows are served by Qt's event loop) and calls SockUnitInit with
// its event pump, time source and exception handler; at its end it frees its components and
// calls SockUnitExit before the dispatch object and the QApplication go (the module's threads
// post until the clean-up). The module "wsock32.dll" is found beside the program's executable.

#include "platform/msgwindow/MessageWindow.h"
#include "platform/wsock32/Winsock.h"
#include "socketclient/logic/tWinsockAPI.h"

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace platform {
class EventPump;
class TimeSource;
class Timer;
} // namespace platform

namespace socketclient {

class TSockCtrl;

// What the component takes from the program around it.
struct SockServices {
    // The message loop the waited look-ups run: each round waits for the next event and handles
    // it. Without one, the posted window messages are waited for and handled directly.
    platform::EventPump* pump = nullptr;
    // The shared 1000 ms time-out timer. Without one, no time-out runs.
    platform::TimeSource* timeSource = nullptr;
    // True while the application is ending.
    std::function<bool()> isTerminating;
    // The application's exception handler: what an event handler throws inside the notification
    // window goes here and never reaches the event loop.
    std::function<void(std::exception_ptr)> exceptionHandler;
};

// A select notification held back while a waited look-up runs.
struct PendingNotification {
    unsigned message;
    platform::WParam wParam;
    platform::LParam lParam;
    TSockCtrl* target; // nullptr once dropped; skipped at replay
};

// The answers of the service look-ups the components make for themselves, by protocol and port
// ("tcp/8080" -> "http-alt") and by protocol and name ("tcp/http" -> 80). The services table of
// a running system does not change, so each is asked once while Windows Sockets is started.
struct ServiceAnswers {
    std::unordered_map<std::string, std::string> nameOfPort;
    std::unordered_map<std::string, std::uint16_t> portOfName;
};

struct SockUnitState {
    std::unique_ptr<tWinsockAPI> WinsockAPI;
    platform::winsock::WSAData WinsockData{};
    int StartupResult = 0;
    int ComponentCount = 0;
    int WaitsInProgress = 0;
    std::deque<PendingNotification> PendingNotifications;
    std::unique_ptr<platform::Timer> TimeOutTimer;
    TSockCtrl* TimeOutList = nullptr; // the newest first
    int TimeOutCount = 0;
    ServiceAnswers KnownServices;
    SockServices services;
};

SockUnitState& sockUnit();

// Makes the library object (nothing is loaded yet) and takes the program's services.
void SockUnitInit(SockServices services = {});
void SockUnitExit();

// Makes the library object when there is none; tells whether Windows Sockets is started.
bool WinsockStarted();
tWinsockAPI& WinsockAPI();
// Raises ESockError with template 20016 when start-up fails.
void StartWinsock();
// Never throws.
void StopWinsock();

// Hands an exception to the application's exception handler, or drops it.
void reportToApplication(std::exception_ptr error) noexcept;

} // namespace socketclient
