#pragma once
// The two running lists of the link information window (visited pages, checked links since the
// program started) and the spill of a full list into a numbered file under "List".

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {
class CursorService;
class EventPump;
} // namespace platform

namespace linkverifier {

// Entries in the order they came, the spill files the older ones went to, and an index that
// answers "is it there, in any case?" without a scan.
class RunningList {
public:
    const std::vector<std::string>& entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }
    const std::vector<std::string>& diskFiles() const { return m_diskFiles; }

    bool containsText(std::string_view entry) const;
    void add(std::string entry);
    void clear();
    void addDiskFile(std::string file);

    // What a window showing the list needs to follow it without reading it all again, until it
    // unfollows. The window shows the count (PagesVisited, LinksVerified) on every add: count
    // before adding. Following changes nothing of the list, so a window that only reads it may.
    void follow(std::function<void(const std::string& entry)> added, std::function<void()> cleared,
                std::function<void(const std::string& file)> diskFileAdded) const;
    void unfollow() const;

private:
    mutable std::function<void(const std::string& entry)> onAdded;
    mutable std::function<void()> onCleared;
    mutable std::function<void(const std::string& file)> onDiskFileAdded;
    std::vector<std::string> m_entries;
    std::vector<std::string> m_diskFiles;
    std::unordered_map<std::string, int> m_upperCounts;
};

// The list kinds and the first part of their spill file names.
enum class SpillTarget { VisitedPages, CheckedLinks };

// The status texts shown while a list is written out.
inline constexpr const char* kSavingPagesVisited = "Saving Pages Visited To Disk";
inline constexpr const char* kSavingLinksVerified = "Saving Links Verified To Disk";
inline constexpr const char* kSavingLinksChecked = "Saving Links Checked To Disk";

// A list holds at most this many entries before the next one spills it.
inline constexpr std::size_t kSpillAbove = 4000;

// What is done with a file that could not be written: its name and the system's reason.
using WriteFailureReport = std::function<void(const std::filesystem::path& file, const std::string& reason)>;

// Writes a list that holds more than 4000 entries to program folder + "List/PList<n>.lst" (or
// "LList<n>.lst"), n counting the list's spill files from 0, and empties it. A list that cannot
// be written keeps its entries, so nothing is lost, and the file and its reason go to the
// spiller's owner, which tells the user.
class ListSpiller {
public:
    ListSpiller(std::filesystem::path programFolder, platform::CursorService& cursor, platform::EventPump& pump,
                WriteFailureReport reportWriteFailure, std::function<void(const std::string&)> setStatusText);

    void spillWhenFull(RunningList& list, SpillTarget target, const std::string& statusText);
    std::filesystem::path spillFile(SpillTarget target, std::size_t number) const;

private:
    std::filesystem::path m_programFolder;
    platform::CursorService& m_cursor;
    platform::EventPump& m_pump;
    WriteFailureReport m_reportWriteFailure;
    std::function<void(const std::string&)> m_setStatusText;
    // The size a list had when writing it failed; it is tried again only a whole spill later,
    // so a folder that cannot be written does not cost a write for every new entry.
    std::size_t m_failedAt[2] = {0, 0};
};

} // namespace linkverifier
