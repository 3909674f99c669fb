#pragma once
// The spreadsheet program as the office suite's spreadsheet, driven over its remote API through a named pipe.

#include "platform/spreadsheet/Spreadsheet.h"

#include <string>
#include <vector>

namespace platform {

class EventPump;
class Launcher;
class TimeSource;

// Reaches the office through a named pipe of this user's, never a network port, so no other
// machine and no program listening on a port can drive it. attach() connects to an office that
// already listens on the pipe; start() launches one that does, with no document of its own,
// waits for it on the time source while the event loop runs, and opens the one new spreadsheet
// in it with no tip of the day over it.
class CalcSpreadsheet : public SpreadsheetProgram {
public:
    static constexpr int kStartTimeoutMs = 60000;

    CalcSpreadsheet(Launcher& launcher, TimeSource& time, EventPump& pump, std::string pipeName = defaultPipeName());

    // False when the kit was built without the office's development kit: nothing then connects.
    static bool isAvailable();
    // A name of this user's own: "webpagekit_calc_" and the user id.
    static std::string defaultPipeName();
    // The office's start command line, without the program.
    static std::vector<std::string> startArguments(const std::string& pipeName);

    std::unique_ptr<SpreadsheetConnection> attach() override;
    std::unique_ptr<SpreadsheetConnection> start() override;

    // Keeps trying to connect until an office answers on the pipe or `timeoutMs` have passed.
    std::unique_ptr<SpreadsheetConnection> waitForOffice(int timeoutMs);

    void setStartTimeoutMs(int milliseconds) { m_startTimeoutMs = milliseconds; }

private:
    // One try at the pipe; null when no office answers there.
    std::unique_ptr<SpreadsheetConnection> connectOnce();
    // Opens a new, empty spreadsheet in the office of `connection`.
    static bool openNewSheet(SpreadsheetConnection& connection);
    // Tells the office that today's tip (`today` in days since 1970) has been shown, so that none
    // comes up over the new spreadsheet; the user's own choice of tips stays as it is.
    static void skipTipOfTheDay(SpreadsheetConnection& connection, int today);

    Launcher& m_launcher;
    TimeSource& m_time;
    EventPump& m_pump;
    std::string m_pipeName;
    int m_startTimeoutMs = kStartTimeoutMs;
};

} // namespace platform
