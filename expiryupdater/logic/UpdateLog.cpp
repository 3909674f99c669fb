/*
 * Builds the run's change log: the header goes into an in-memory text at construction, the engine
 * appends entries through sink(), and commit() writes the whole text at once through
 * platform::writeFileAtomic.
 */
#include "expiryupdater/logic/UpdateLog.h"

#include "platform/runtime/Files.h"

#include <cstdio>

namespace expiryupdater {

namespace {

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

std::string twoDigits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

std::string UpdateLog::formatTime(const std::tm& time)
{
    // Hours 0 and 12 show as 12: tm_hour 0 gives "12:..AM", and tm_hour 22 with tm_min 5 gives
    // "10:05 PM".
    const int hour12 = time.tm_hour % 12 == 0 ? 12 : time.tm_hour % 12;
    return std::string(kMonthNames[time.tm_mon % 12]) + " " + twoDigits(time.tm_mday) + ", "
        + std::to_string(time.tm_year + 1900) + " " + twoDigits(hour12) + ":" + twoDigits(time.tm_min)
        + (time.tm_hour < 12 ? " AM" : " PM");
}

std::string UpdateLog::header(const std::tm& time, const std::string& currentDir, bool includeSub)
{
    std::string text = std::string(kHeaderStart) + formatTime(time) + "\r\n" + currentDir + "\r\n";
    if (includeSub)
        text += "Including sub-directories.\r\n";
    return text;
}

bool UpdateLog::isOurs(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    char start[32] = {};
    // Only as many bytes as the header start are read; a shorter file compares unequal, and an
    // unreadable one counts as not ours.
    const std::size_t length = std::fread(start, 1, kHeaderStart.size(), file);
    std::fclose(file);
    return std::string_view(start, length) == kHeaderStart;
}

UpdateLog::UpdateLog(const std::string& header)
{
    m_sink.write(header);
}

bool UpdateLog::commit(const std::string& path) const
{
    return static_cast<bool>(platform::writeFileAtomic(path, m_text));
}

} // namespace expiryupdater
