/*
 * Walks folders for names matching a wildcard mask and reports each hit through TFileFind's
 * callbacks. For a mask with a folder, Execute searches that folder. For a bare mask, it searches
 * each DriveList letter the DriveMap knows, starting from the drive's root or current folder
 * according to SearchScope. searchFolder reports a folder's matching entries before it descends
 * into plain folders. m_stop unwinds every level of the recursion; it is set by StopOnFirstMatch
 * or by Stop from a handler run during the event pump. m_running keeps a handler from starting a
 * nested Execute.
 */
#include "tablebuilder/components/TFileFind.h"

#include "platform/runtime/Strings.h"
#include "platform/runtime/Volumes.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace tablebuilder {

namespace {

constexpr std::int64_t kPumpEveryMs = 50;
constexpr char kFirstVolumeLetter = 'C';

char upper(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::string joined(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

// A folder that is nothing but a folder: not a link, not read-only, not hidden.
bool isPlainFolder(const std::filesystem::directory_entry& entry, const std::string& name)
{
    std::error_code error;
    const auto status = entry.symlink_status(error);
    if (error || !std::filesystem::is_directory(status))
        return false;
    // symlink_status does not follow links, so a link to a folder is not a directory here and is
    // handled as an ordinary entry. Read-only means the owner write bit is clear.
    const bool readOnly = (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
    return !readOnly && !name.starts_with(".");
}

} // namespace

MountedDrives::MountedDrives()
    : m_volumes(platform::mountedVolumes())
{
}

std::optional<FindDrive> MountedDrives::drive(char letter) const
{
    // Letters count from C after upper-casing, so 'd' gives index 1. A and B give negative indexes
    // and so no drive.
    const int index = upper(letter) - kFirstVolumeLetter;
    if (index < 0 || index >= static_cast<int>(m_volumes.size()))
        return std::nullopt;
    const std::filesystem::path& root = m_volumes[static_cast<std::size_t>(index)];
    std::error_code error;
    if (!std::filesystem::is_directory(root, error))
        return std::nullopt;
    // The current folder belongs to the volume with the longest mount path that holds it.
    const std::filesystem::path current = std::filesystem::current_path(error);
    // volumeHolding's result equals index only when it holds this drive's index, so every other
    // drive starts from its root.
    const bool holdsCurrent = !error && platform::volumeHolding(current, m_volumes) == static_cast<std::size_t>(index);
    return FindDrive{root, holdsCurrent ? current : root};
}

std::optional<char> MountedDrives::letterOf(const std::filesystem::path& folder) const
{
    const auto volume = platform::volumeHolding(folder, m_volumes);
    // Index 23 is Z, so a 25th volume and any later one get no letter.
    if (!volume || *volume >= static_cast<std::size_t>('Z' - kFirstVolumeLetter + 1))
        return std::nullopt;
    return static_cast<char>(kFirstVolumeLetter + static_cast<int>(*volume));
}

bool matchesMask(const std::string& name, const std::string& mask)
{
    // This shortcut lets "*.*" match names without a dot, which the general matching below would
    // refuse.
    if (mask == "*.*")
        return true;
    const std::string text = platform::upperCase(name);
    const std::string pattern = platform::upperCase(mask);
    // Greedy matching with one step back to the latest "*": linear for the masks people type.
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t starAt = std::string::npos;
    std::size_t starText = 0;
    // Example: for name "a.htm" and mask "*.HTM", the star is noted at text 0. '.' then fails
    // against 'A', so the text restart moves to 1, and ".HTM" matches to the end.
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            starText = t;
        } else if (starAt != std::string::npos) {
            p = starAt + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

TFileFind::TFileFind(platform::EventPump& pump, platform::TimeSource& clock, const DriveMap& drives)
    : m_pump(pump)
    , m_clock(clock)
    , m_drives(drives)
{
}

void TFileFind::Execute()
{
    if (m_running)
        return;
    m_running = true;
    m_lastMatch.clear();
    m_stop = false;
    m_lastPump = m_clock.nowMs();

    const auto slash = FileName.rfind('/');
    const std::string mask = slash == std::string::npos ? FileName : FileName.substr(slash + 1);
    if (slash != std::string::npos) {
        // A mask at the root such as "/x.htm" has its slash at 0, so the folder becomes "/"
        // instead of an empty string.
        searchFolder(slash == 0 ? "/" : FileName.substr(0, slash), mask);
        m_running = false;
        return;
    }
    std::string letters = DriveList;
    if (letters.empty()) {
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            letters.push_back(letter);
    }
    for (char letter : letters) {
        const auto found = m_drives.drive(upper(letter));
        if (!found)
            continue;
        if (OnChangeDrive)
            OnChangeDrive(*this, upper(letter));
        const auto& folder = SearchScope == TSearchScope::ssEntireDisk ? found->root : found->currentFolder;
        searchFolder(folder.string(), mask);
        if (m_stop)
            break;
    }
    m_running = false;
}

void TFileFind::Stop()
{
    m_stop = true;
    // OnStop may set canStop to false to refuse the stop; without a handler the stop stands.
    bool canStop = true;
    if (OnStop)
        OnStop(*this, canStop);
    if (!canStop)
        m_stop = false;
}

std::vector<TFileFind::Entry> TFileFind::entriesOf(const std::filesystem::path& folder)
{
    std::vector<Entry> entries;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    // An unreadable folder, or an error partway through the listing, ends the loop and keeps what
    // was read so far.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::string name = it->path().filename().string();
        const bool plain = isPlainFolder(*it, name);
        std::string sortKey = platform::upperCase(name);
        entries.push_back({std::move(name), std::move(sortKey), plain});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.sortKey != b.sortKey ? a.sortKey < b.sortKey : a.name < b.name;
    });
    return entries;
}

void TFileFind::searchFolder(const std::string& folder, const std::string& mask)
{
    if (OnChangeDirectory)
        OnChangeDirectory(*this, folder);
    const std::vector<Entry> entries = entriesOf(folder);
    for (const Entry& entry : entries) {
        if (m_stop)
            break;
        // Plain folders are skipped in this first pass. Every other entry is tested against the
        // mask, links and hidden folders included.
        if (entry.plainFolder || !matchesMask(entry.name, mask))
            continue;
        m_lastMatch = joined(folder, entry.name);
        if (OnMatch)
            OnMatch(*this);
        if (StopOnFirstMatch)
            m_stop = true;
        else
            letInterfaceRun();
    }
    if (m_stop || SearchScope == TSearchScope::ssCurrentDir)
        return;
    for (const Entry& entry : entries) {
        if (m_stop)
            break;
        if (!entry.plainFolder)
            continue;
        searchFolder(joined(folder, entry.name), mask);
        letInterfaceRun();
    }
}

void TFileFind::letInterfaceRun()
{
    const std::int64_t now = m_clock.nowMs();
    // Example: with the last pump at 1000 ms, a call at 1030 does nothing and one at 1050 pumps.
    if (now - m_lastPump < kPumpEveryMs)
        return;
    m_lastPump = now;
    m_pump.processEvents();
}

} // namespace tablebuilder
