#include "socketclient/logic/SockUnit.h"

#include "platform/ui/TimeSource.h"
#include "socketclient/logic/ESockError.h"

namespace socketclient {

SockUnitState& sockUnit()
{
    // Never destroyed: the program's end runs SockUnitExit, and a timer must not outlive the
    // event loop in a static destructor.
    static SockUnitState* state = new SockUnitState;
    return *state;
}

void SockUnitInit(SockServices services)
{
    SockUnitState& unit = sockUnit();
    unit.services = std::move(services);
    unit.TimeOutCount = 0;
    unit.TimeOutList = nullptr;
    unit.TimeOutTimer.reset();
    unit.PendingNotifications.clear();
    unit.WinsockAPI = std::make_unique<tWinsockAPI>();
}

void SockUnitExit()
{
    StopWinsock();
    SockUnitState& unit = sockUnit();
    unit.TimeOutTimer.reset();
}

bool WinsockStarted()
{
    SockUnitState& unit = sockUnit();
    if (!unit.WinsockAPI)
        unit.WinsockAPI = std::make_unique<tWinsockAPI>();
    return unit.WinsockAPI->Started();
}

tWinsockAPI& WinsockAPI()
{
    WinsockStarted();
    return *sockUnit().WinsockAPI;
}

void StartWinsock()
{
    if (WinsockStarted())
        return;
    SockUnitState& unit = sockUnit();
    unit.WaitsInProgress = 0;
    unit.ComponentCount = 0;
    unit.StartupResult = unit.WinsockAPI->WSAStartup(0x0101, &unit.WinsockData);
    if (unit.StartupResult != 0)
        RaiseSockError(unit.StartupResult, 20016);
}

void StopWinsock()
{
    SockUnitState& unit = sockUnit();
    unit.PendingNotifications.clear();
    unit.WaitsInProgress = 0;
    unit.KnownServices = {};
    if (!unit.WinsockAPI)
        return;
    if (unit.WinsockAPI->Started()) {
        try {
            if (unit.WinsockAPI->WSAIsBlocking())
                unit.WinsockAPI->WSACancelBlockingCall();
            unit.StartupResult = unit.WinsockAPI->WSACleanup();
        } catch (...) {
            // A library that lost an entry point cannot be cleaned up any further.
        }
    }
    unit.WinsockAPI.reset();
}

void reportToApplication(std::exception_ptr error) noexcept
{
    const auto& handler = sockUnit().services.exceptionHandler;
    if (!handler)
        return;
    try {
        handler(error);
    } catch (...) {
        // The application's own handler failed while it reported a failure: there is nobody left to tell.
    }
}

} // namespace socketclient
