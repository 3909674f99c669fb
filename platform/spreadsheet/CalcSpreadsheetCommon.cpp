#include "platform/spreadsheet/CalcSpreadsheet.h"

#include "platform/ui/EventPump.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/TimeSource.h"

#include <unistd.h>

#include <chrono>

namespace platform {

namespace {

// How long each wait for a starting office lasts before the pipe is tried again.
constexpr int kRetryMs = 250;

} // namespace

CalcSpreadsheet::CalcSpreadsheet(Launcher& launcher, TimeSource& time, EventPump& pump, std::string pipeName)
    : m_launcher(launcher)
    , m_time(time)
    , m_pump(pump)
    , m_pipeName(std::move(pipeName))
{
}

std::string CalcSpreadsheet::defaultPipeName()
{
    return "webpagekit_calc_" + std::to_string(::getuid());
}

std::vector<std::string> CalcSpreadsheet::startArguments(const std::string& pipeName)
{
    // No document of the office's own: the one spreadsheet is opened over the pipe, once the
    // office has been told not to put its tip of the day over it.
    return {"--nologo", "--norestore", "--nodefault", "--accept=pipe,name=" + pipeName + ";urp;"};
}

std::unique_ptr<SpreadsheetConnection> CalcSpreadsheet::attach()
{
    return connectOnce();
}

std::unique_ptr<SpreadsheetConnection> CalcSpreadsheet::start()
{
    if (!isAvailable() || !m_launcher.startProgram("soffice", startArguments(m_pipeName)))
        return nullptr;
    auto connection = waitForOffice(m_startTimeoutMs);
    if (!connection)
        return nullptr;
    const auto today = std::chrono::floor<std::chrono::days>(m_time.wallClock().time_since_epoch());
    skipTipOfTheDay(*connection, static_cast<int>(today.count()));
    if (!openNewSheet(*connection))
        return nullptr;
    return connection;
}

std::unique_ptr<SpreadsheetConnection> CalcSpreadsheet::waitForOffice(int timeoutMs)
{
    const std::int64_t deadline = m_time.nowMs() + timeoutMs;
    for (;;) {
        if (auto connection = connectOnce())
            return connection;
        if (m_time.nowMs() >= deadline)
            return nullptr;
        m_pump.waitForEvents(kRetryMs);
    }
}

} // namespace platform
