#pragma once
// An office of the tests' own, headless, for the tests and benchmarks that read from a real spreadsheet.

#include "platform/ui/Launcher.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Runs the office without a display, with a throw-away profile, listening on a pipe whose name
// no other test uses, in a process group of its own so that ending it leaves nothing behind. It
// also drives the office as a user would (opening a sheet, selecting cells) over a connection of
// its own. Every wait is bounded; the destructor ends the office.
class HeadlessCalc : public Launcher {
public:
    // A start on a busy machine, with the restart that sets up a new profile, can take a minute.
    static constexpr int kStartTimeoutMs = 150000;

    HeadlessCalc();
    ~HeadlessCalc() override;

    // Whether the office's program is installed.
    static bool isInstalled();

    const std::string& pipeName() const;

    // Starts the office listening on the pipe; false when it cannot be started.
    bool start();
    // Connects the tests' own control connection, waiting up to `timeoutMs` for the office.
    bool connect(int timeoutMs = kStartTimeoutMs);
    // Writes `csv` (comma-separated, quoted fields allowed) to a file and opens it as the current
    // spreadsheet.
    bool openCsvSheet(const std::string& csv);
    // Types `rows` into the current sheet from `topLeft` on, as a user would enter them.
    bool enter(const std::string& topLeft, const std::vector<std::vector<std::string>>& rows);
    // Selects a range by name ("B2:D4", "C:C") in the current sheet; "B2:B3,D5" selects two ranges.
    bool select(const std::string& rangeName);
    // How many documents the office has open; -1 when it cannot say.
    int documentCount();
    // A whole-number setting of the office ("/org.openoffice.Office.Common/Misc", "ShowTipOfTheDay").
    std::optional<long long> numberSetting(const std::string& nodePath, const std::string& name);
    // Asks the office to quit, and kills its process group when it has not gone in time.
    void end();
    // Kills the office at once, as a crash would end it.
    void kill();

    // Launcher: the adapter's start command, run headless with the test's profile.
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                      std::string* whyNot = nullptr) override;
    bool openInTextEditor(const std::string&) override { return false; }
    bool showHelp(const std::string&, const std::string&) override { return false; }
    bool openInBrowser(const std::string&) override { return false; }
    void playSound(const std::string&) override { }

private:
    struct Office;
    std::unique_ptr<Office> m_office;
};

} // namespace platform
