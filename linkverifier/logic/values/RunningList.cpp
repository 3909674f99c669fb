/*
 * Keeps the running lists of the link information window and spills one to a numbered file once it
 * passes 4000 entries. A list indexes its entries by upper case for lookups that ignore case, and
 * tells a following window of each add, clear and new spill file. The spiller empties a list only
 * after the write succeeded, then records the file on it.
 */
#include "linkverifier/logic/values/RunningList.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/EventPump.h"

namespace linkverifier {

bool RunningList::containsText(std::string_view entry) const
{
    // Only entries still held are found: once a spill clears the list, the entries written to its
    // file are gone from the index.
    return m_upperCounts.contains(platform::upperCase(entry));
}

void RunningList::add(std::string entry)
{
    // The index is counted before the entry moves into the list, and the follower is handed the
    // stored copy.
    ++m_upperCounts[platform::upperCase(entry)];
    m_entries.push_back(std::move(entry));
    if (onAdded)
        onAdded(m_entries.back());
}

void RunningList::follow(std::function<void(const std::string& entry)> added, std::function<void()> cleared,
                         std::function<void(const std::string& file)> diskFileAdded) const
{
    onAdded = std::move(added);
    onCleared = std::move(cleared);
    onDiskFileAdded = std::move(diskFileAdded);
}

void RunningList::unfollow() const
{
    follow(nullptr, nullptr, nullptr);
}

void RunningList::clear()
{
    m_entries.clear();
    m_upperCounts.clear();
    if (onCleared)
        onCleared();
}

void RunningList::addDiskFile(std::string file)
{
    m_diskFiles.push_back(std::move(file));
    if (onDiskFileAdded)
        onDiskFileAdded(m_diskFiles.back());
}

ListSpiller::ListSpiller(std::filesystem::path programFolder, platform::CursorService& cursor,
                         platform::EventPump& pump, WriteFailureReport reportWriteFailure,
                         std::function<void(const std::string&)> setStatusText)
    : m_programFolder(std::move(programFolder))
    , m_cursor(cursor)
    , m_pump(pump)
    , m_reportWriteFailure(std::move(reportWriteFailure))
    , m_setStatusText(std::move(setStatusText))
{
}

std::filesystem::path ListSpiller::spillFile(SpillTarget target, std::size_t number) const
{
    const char* prefix = target == SpillTarget::VisitedPages ? "PList" : "LList";
    return m_programFolder / "List" / (prefix + std::to_string(number) + ".lst");
}

void ListSpiller::spillWhenFull(RunningList& list, SpillTarget target, const std::string& statusText)
{
    // Slot 0 is the visited pages, slot 1 the checked links. Example: a write that fails at 4001
    // entries sets 4001, so the next try waits until the list holds 8002.
    std::size_t& failedAt = m_failedAt[target == SpillTarget::VisitedPages ? 0 : 1];
    if (list.size() <= kSpillAbove || (failedAt > 0 && list.size() <= failedAt + kSpillAbove))
        return;
    m_cursor.setCursor(platform::CursorShape::Busy);
    if (m_setStatusText)
        m_setStatusText(statusText);
    m_pump.processEvents();
    // The number is the count of earlier spill files, so after two spills the next file is
    // PList2.lst.
    const std::filesystem::path file = spillFile(target, list.diskFiles().size());
    const platform::WriteResult written = platform::writeLines(file, list.entries());
    m_pump.processEvents();
    if (written) {
        failedAt = 0;
        // Cleared before the file is added, so a follower empties its view first and then lists
        // the new file.
        list.clear();
        list.addDiskFile(file.string());
    } else {
        failedAt = list.size();
        if (m_reportWriteFailure)
            m_reportWriteFailure(file, written.error);
    }
    m_pump.processEvents();
    if (m_setStatusText)
        m_setStatusText("");
    m_cursor.setCursor(platform::CursorShape::Normal);
}

} // namespace linkverifier
