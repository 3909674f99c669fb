/*
 * Builds the four guard timers stopped, with fixed intervals, and holds the rule that ties
 * tmrCancel and tmrDeath to the connection time-out. setTimeOut sets tmrCancel, and armWatchdog
 * then reads tmrCancel's interval, so a time-out set after arming only affects the next watchdog.
 */
#include "linkverifier/logic/network/EngineTimers.h"

#include "platform/ui/TimeSource.h"
#include "socketclient/logic/TCustomClientSocket.h"

namespace linkverifier {

namespace {

std::unique_ptr<platform::Timer> stoppedTimer(platform::TimeSource& clock, int interval)
{
    auto timer = clock.createTimer();
    // Disabled before the interval is set, so the timer never runs on an interval it was not
    // given.
    timer->setEnabled(false);
    timer->setInterval(interval);
    return timer;
}

} // namespace

EngineTimers::EngineTimers(platform::TimeSource& clock)
    : tmrBaseRead(stoppedTimer(clock, 20000))
    , tmrLinkCheck(stoppedTimer(clock, 12500))
    , tmrCancel(stoppedTimer(clock, 30000))
    , tmrDeath(stoppedTimer(clock, 90000))
{
}

EngineTimers::~EngineTimers() = default;

void EngineTimers::stopAll()
{
    tmrCancel->setEnabled(false);
    tmrBaseRead->setEnabled(false);
    tmrLinkCheck->setEnabled(false);
    tmrDeath->setEnabled(false);
}

void EngineTimers::setTimeOut(socketclient::TCustomClientSocket* client, int seconds)
{
    if (client)
        client->SetTimeOut(seconds);
    // Half the time-out in milliseconds: 20 s gives 10000 ms.
    tmrCancel->setInterval(seconds * 500);
}

int EngineTimers::armWatchdog()
{
    // Four times tmrCancel, which is twice the time-out: 10000 ms gives 40000 ms. Until the first
    // call, tmrDeath keeps the 90000 ms it was built with.
    const int watchdog = tmrCancel->interval() * 4;
    tmrDeath->setInterval(watchdog);
    tmrDeath->setEnabled(true);
    return watchdog;
}

} // namespace linkverifier
