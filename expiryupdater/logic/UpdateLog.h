#pragma once
// The change log "Log.txt" that a run writes into the folder it starts from.

#include "expiryupdater/logic/TextSink.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

namespace expiryupdater {

// One run's log, open for the whole run. It knows its own files by their first line, so a
// user's own "Log.txt" is never taken for one.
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

    // Creates the log at `path` and writes its header; check isOpen().
    UpdateLog(const std::string& path, const std::string& header);
    ~UpdateLog();
    UpdateLog(const UpdateLog&) = delete;
    UpdateLog& operator=(const UpdateLog&) = delete;

    bool isOpen() const { return m_file != nullptr; }
    // Where the engine writes; null when the log could not be created.
    TextSink* sink() { return m_sink.get(); }

private:
    std::FILE* m_file = nullptr;
    std::unique_ptr<TextSink> m_sink;
};

} // namespace expiryupdater
