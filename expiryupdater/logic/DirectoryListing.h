#pragma once
// What a folder holds, in the order the program shows and visits it.

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace expiryupdater {

enum class EntryKind {
    Directory, // a real folder that is not hidden (no leading "."), or "." and ".."
    File,      // a regular file
    Other,     // hidden folders, links, devices: never listed or visited
};

struct DirectoryEntry {
    std::string name;
    EntryKind kind = EntryKind::Other;
};

// The entries of `dir` (ending with "/"): "." and ".." first (a root has no ".."), then the rest
// by name, ignoring ASCII case. Empty when the folder cannot be listed; `failure`, when given,
// then says why (and stays clear otherwise).
std::vector<DirectoryEntry> listDirectory(const std::string& dir, std::error_code* failure = nullptr);

// A folder that the passes walk into: not ".", "..", hidden or a link.
bool isSubDirectory(const DirectoryEntry& entry);

// Names ending in "htm" or "html", case-sensitively ("index.html" yes, "INDEX.HTM" no).
bool isHtmlName(std::string_view name);

// The order of a sorted list box: ASCII case ignored, then byte order.
bool listOrderLess(std::string_view left, std::string_view right);

// The texts of the three lists of the main dialog for one folder.
struct FileLists {
    std::vector<std::string> dirList;    // "[-/-]" for the root, "[.]", "[..]", "[name]"
    std::vector<std::string> fileList;   // HTML files
    std::vector<std::string> subDirList; // "[name]"
    std::error_code failure;             // why the folder could not be listed, when it could not
};

// The drive entry, which stands for the root folder.
constexpr std::string_view kRootEntry = "[-/-]";

FileLists buildFileLists(const std::string& dir);

// The folder one level above `dir` ("/web/site/" gives "/web/"); `dir` itself at the root.
std::string parentFolder(const std::string& dir);

} // namespace expiryupdater
