/*
 * Lists one folder and turns it into the main dialog's three text lists. listDirectory reads the
 * entries, classes each by its own status, sorts them with listOrderLess and puts "." and ".." in
 * front; buildFileLists brackets folder names, keeps HTML files and sorts each list again with the
 * same order. parentFolder steps up the "/"-ended folder strings the listings take.
 */
#include "expiryupdater/logic/DirectoryListing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace expiryupdater {

namespace fs = std::filesystem;

namespace {

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

EntryKind kindOf(const fs::directory_entry& entry, const std::string& name)
{
    std::error_code error;
    // symlink_status does not follow links, so a link to a folder counts as Other and is never
    // walked into; a status error also gives Other.
    const fs::file_status status = entry.symlink_status(error);
    if (error)
        return EntryKind::Other;
    if (fs::is_directory(status))
        return name.starts_with('.') ? EntryKind::Other : EntryKind::Directory;
    if (fs::is_regular_file(status))
        return EntryKind::File;
    return EntryKind::Other;
}

void sortForList(std::vector<std::string>& texts)
{
    std::sort(texts.begin(), texts.end(),
              [](const std::string& a, const std::string& b) { return listOrderLess(a, b); });
}

} // namespace

bool listOrderLess(std::string_view left, std::string_view right)
{
    const std::size_t length = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < length; ++i) {
        const char a = lowerAscii(left[i]);
        const char b = lowerAscii(right[i]);
        if (a != b)
            return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
    }
    if (left.size() != right.size())
        return left.size() < right.size();
    // Only names equal but for case and of equal length reach this: "ABC" comes before "abc",
    // since 'A' is 65 and 'a' 97; a shorter name such as "ab" was already put before "ABC".
    return left < right;
}

std::vector<DirectoryEntry> listDirectory(const std::string& dir, std::error_code* failure)
{
    std::vector<DirectoryEntry> entries;
    std::error_code error;
    fs::directory_iterator it(dir, error);
    if (error) {
        if (failure)
            *failure = error;
        return entries;
    }
    // A failed step ends the iteration; what was read so far is kept.
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        const EntryKind kind = kindOf(*it, name);
        entries.push_back({std::move(name), kind});
    }
    if (error && failure)
        *failure = error;
    std::sort(entries.begin(), entries.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return listOrderLess(a.name, b.name); });
    // Added after the sort, so "." and ".." lead whatever the other names are.
    std::vector<DirectoryEntry> dots{{".", EntryKind::Directory}};
    if (dir != "/")
        dots.push_back({"..", EntryKind::Directory});
    entries.insert(entries.begin(), dots.begin(), dots.end());
    return entries;
}

bool isSubDirectory(const DirectoryEntry& entry)
{
    return entry.kind == EntryKind::Directory && entry.name != "." && entry.name != "..";
}

bool isHtmlName(std::string_view name)
{
    // The second test matches a name whose last character follows "htm": "page.html" has size 9,
    // and its three characters from index 5 are "htm".
    return name.ends_with("htm") || (name.size() >= 4 && name.substr(name.size() - 4, 3) == "htm");
}

FileLists buildFileLists(const std::string& dir)
{
    FileLists lists;
    lists.dirList.emplace_back(kRootEntry);
    for (const DirectoryEntry& entry : listDirectory(dir, &lists.failure)) {
        if (entry.kind == EntryKind::Directory) {
            std::string text = "[" + entry.name + "]";
            if (isSubDirectory(entry))
                lists.subDirList.push_back(text);
            lists.dirList.push_back(std::move(text));
        } else if (entry.kind == EntryKind::File && isHtmlName(entry.name)) {
            lists.fileList.push_back(entry.name);
        }
    }
    // "[-/-]" sorts before "[.]" and "[..]", since '-' is 45 and '.' is 46.
    sortForList(lists.dirList);
    sortForList(lists.fileList);
    sortForList(lists.subDirList);
    return lists;
}

std::string parentFolder(const std::string& dir)
{
    if (dir.size() < 2)
        return dir;
    // The search starts before the trailing "/": for "/web/" it finds index 0 and gives "/".
    const std::size_t separator = dir.rfind('/', dir.size() - 2);
    if (separator == std::string::npos)
        return dir;
    return dir.substr(0, separator + 1);
}

} // namespace expiryupdater
