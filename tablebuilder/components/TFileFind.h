#pragma once
// Searches one folder, a folder and its sub-folders, or whole drives for files matching a mask.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class EventPump;
class TimeSource;
} // namespace platform

namespace tablebuilder {

enum class TSearchScope { ssEntireDisk, ssCurrentDir, ssCurrentDirAndBelow };

// A drive of the original platform: where its root is and which folder is current on it.
struct FindDrive {
    std::filesystem::path root;
    std::filesystem::path currentFolder;
};

// The drives a search without a folder goes through, by letter.
class DriveMap {
public:
    virtual ~DriveMap() = default;
    // Nothing when there is no drive of that letter, or it is not ready.
    virtual std::optional<FindDrive> drive(char letter) const = 0;
};

// The machine's mounted volumes as drives: "/" is C, the others follow from D in name order
// (A and B were the floppy drives). The current folder is the process's own on the volume that
// holds it, the root on the others.
class MountedDrives : public DriveMap {
public:
    MountedDrives();
    std::optional<FindDrive> drive(char letter) const override;
    // The mount points, "/" first, in the order of their letters.
    const std::vector<std::filesystem::path>& volumes() const { return m_volumes; }
    // The letter of the volume that holds `folder`; nothing past Z.
    std::optional<char> letterOf(const std::filesystem::path& folder) const;

private:
    std::vector<std::filesystem::path> m_volumes;
};

// True when `name` matches the mask: "*" stands for any run of characters, "?" for one, case is
// ignored, and "*.*" matches every name, with a dot or without.
bool matchesMask(const std::string& name, const std::string& mask);

// `Execute` reports every matching entry through OnMatch, with LastMatch holding its full path.
// A folder's entries come in name order, and every entry but a plain folder can match: a folder
// that is also read-only or hidden (its name starts with a dot), and a symbolic link, are
// entries like files and are never entered, so no link leads the search in circles. Unreadable
// folders give no entries. The search never changes the current folder. While it runs it lets
// the user interface handle its events every 50 ms, so that Stop can be asked for; OnStop may
// refuse it.
class TFileFind {
public:
    TFileFind(platform::EventPump& pump, platform::TimeSource& clock, const DriveMap& drives);

    TSearchScope SearchScope = TSearchScope::ssEntireDisk;
    // The drives searched when FileName has no folder; empty means A to Z.
    std::string DriveList;
    // The mask, with or without a folder: "/home/me/pages/*.htm", or "*.*" alone.
    std::string FileName;
    bool StopOnFirstMatch = true;

    std::function<void(TFileFind& sender)> OnMatch;
    std::function<void(TFileFind& sender, char drive)> OnChangeDrive;
    std::function<void(TFileFind& sender, const std::string& folder)> OnChangeDirectory;
    std::function<void(TFileFind& sender, bool& canStop)> OnStop;

    const std::string& LastMatch() const { return m_lastMatch; }

    // A search already running is not started again from one of its own handlers.
    void Execute();
    void Stop();

private:
    struct Entry {
        std::string name;
        std::string sortKey;
        bool plainFolder = false;
    };
    static std::vector<Entry> entriesOf(const std::filesystem::path& folder);
    void searchFolder(const std::string& folder, const std::string& mask);
    void letInterfaceRun();

    platform::EventPump& m_pump;
    platform::TimeSource& m_clock;
    const DriveMap& m_drives;
    std::string m_lastMatch;
    bool m_stop = false;
    bool m_running = false;
    std::int64_t m_lastPump = 0;
};

} // namespace tablebuilder
