/*
 * Builds the folder list's lines. normalFolder turns the given folder into an absolute path
 * without dot steps or trailing slashes. folderLines then adds one open line for the root and for
 * each step down to that folder, followed by its sub-folders. subFoldersOf reads those sub-folders
 * and sorts them without regard to case.
 */
#include "tablebuilder/logic/FolderList.h"

#include "platform/runtime/Strings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tablebuilder {

namespace fs = std::filesystem;

std::string normalFolder(const std::string& folder)
{
    std::error_code error;
    // An empty folder stands for the root, and a path that cannot be made absolute falls back to
    // the root too.
    fs::path path = fs::absolute(folder.empty() ? fs::path("/") : fs::path(folder), error);
    if (error)
        return "/";
    std::string text = path.lexically_normal().string();
    // Trailing slashes are trimmed, but a lone "/" stays the root.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

namespace {

struct SubFolder {
    std::string sortKey;
    std::string name;
};

std::vector<SubFolder> subFoldersOf(const std::string& folder)
{
    std::vector<SubFolder> folders;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // An error when opening or advancing ends the listing and keeps what was found so far.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::string name = it->path().filename().string();
        std::error_code kindError;
        if (name.starts_with(".") || !it->is_directory(kindError) || kindError)
            continue;
        folders.push_back({platform::upperCase(name), std::move(name)});
    }
    std::sort(folders.begin(), folders.end(), [](const SubFolder& a, const SubFolder& b) {
        // Names that differ only in case fall back to byte order, so their order is fixed.
        return a.sortKey != b.sortKey ? a.sortKey < b.sortKey : a.name < b.name;
    });
    return folders;
}

} // namespace

std::vector<FolderLine> folderLines(const std::string& folder)
{
    const std::string open = normalFolder(folder);
    std::vector<FolderLine> lines;
    lines.push_back({"/", "/", 0, true});
    std::string path;
    for (const fs::path& step : fs::path(open).relative_path()) {
        path += "/" + step.string();
        // Each step's level is the count of lines before it: for "/home/me", home is 1 and me is
        // 2.
        lines.push_back({step.string(), path, static_cast<int>(lines.size()), true});
    }
    const int level = static_cast<int>(lines.size());
    // Under the root the prefix is "/" alone, so no path starts with "//".
    const std::string prefix = open == "/" ? open : open + "/";
    for (SubFolder& sub : subFoldersOf(open))
        lines.push_back({sub.name, prefix + sub.name, level, false});
    return lines;
}

} // namespace tablebuilder
