#pragma once
// The change log "Log.txt" that a run writes into the folder it starts from.

#include "expiryupdater/logic/TextSink.h"

#include <ctime>
#include <string>
#include <string_view>

namespace expiryupdater {

// One run's log. It is gathered while the run goes and written only once the run's copies are
// all made, so a run that is refused or fails halfway leaves no log of changes it never made.
// It knows its own files by their first line, so a user's own "Log.txt" is never taken for one.
class UpdateLog {
public:
    static constexpr const char* kFileName = "Log.txt";
    static constexpr std::string_view kHeaderStart = "Zemba Plus log file for ";

    // "December 24, 1996 10:05 AM", in English whatever the user's locale.
    static std::string formatTime(const std::tm& time);
    // The lines that open a log.
    static std::string header(const std::tm& time, const std::string& currentDir, bool includeSub);
    // True when `path` is a log this program wrote.
    static bool isOurs(const std::string& path);

    explicit UpdateLog(const std::string& header);
    UpdateLog(const UpdateLog&) = delete;
    UpdateLog& operator=(const UpdateLog&) = delete;

    // Where the engine writes.
    TextSink* sink() { return &m_sink; }
    // Puts the log at `path` in one step, in place of an older one; false when it cannot be
    // written, and then an older log is left as it was.
    bool commit(const std::string& path) const;

private:
    std::string m_text;
    TextSink m_sink{m_text};
};

} // namespace expiryupdater
