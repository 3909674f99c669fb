/*
 * Small string and path helpers, with 1-based positions as InStrLast returns them. FileNameOfPath
 * builds on InStrLast. ReplaceAllInPlace and containsIgnoringCase compare without regard to case
 * by upper-casing with platform::upperCase.
 */
#include "statusbarbuilder/logic/TextHelpers.h"

#include "platform/runtime/Strings.h"

#include <filesystem>
#include <system_error>

namespace statusbarbuilder {

bool FileExists(const std::string& path)
{
    if (path.empty())
        return false;
    // The error_code overload keeps the check from throwing; any error counts as not existing.
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(path), error) && !error;
}

std::size_t InStrLast(std::size_t start, std::string_view text, std::string_view find)
{
    // An empty find, or one longer than the text, finds nothing.
    if (find.empty() || find.size() > text.size())
        return 0;
    // For "a\\b\\" and "\\", lastFit is 4 - 1 + 1 = 4, the last 1-based start that fits.
    const std::size_t lastFit = text.size() - find.size() + 1;
    if (start == 0 || start > lastFit)
        start = lastFit;
    // Stops after position 1, so the unsigned counter never wraps below zero.
    for (std::size_t position = start; position >= 1; --position) {
        if (text.substr(position - 1, find.size()) == find)
            return position;
    }
    return 0;
}

std::string FileNameOfPath(const std::string& path)
{
    const std::size_t position = InStrLast(0, path, std::string(1, kFolderSeparator));
    if (position == 0)
        return path;
    // The 1-based separator position is the 0-based index just after it: "/x/netscape" has its
    // last separator at 3, and substr(3) is "netscape".
    return path.substr(position);
}

std::string NameWithoutExtension(const std::string& name)
{
    // Without a dot, find gives npos and the whole name comes back.
    return name.substr(0, name.find('.'));
}

void ReplaceAllInPlace(std::string& text, std::string_view find, std::string_view replacement, CompareMode mode)
{
    if (find.empty())
        return;
    // Searching a folded copy keeps every position valid, since folding keeps the length.
    const std::string foldedFind = mode == CompareMode::IgnoreCase ? platform::upperCase(find) : std::string(find);
    const std::string folded = mode == CompareMode::IgnoreCase ? platform::upperCase(text) : text;
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    while (true) {
        const std::size_t found = folded.find(foldedFind, from);
        if (found == std::string::npos)
            break;
        // Positions found in the folded copy are applied to the original text, which keeps its
        // case. from then skips past the matched text, so a replacement is never searched.
        result.append(text, from, found - from);
        result.append(replacement);
        from = found + find.size();
    }
    result.append(text, from, std::string::npos);
    text = std::move(result);
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    // No doubled separator; an empty folder gives the name alone.
    if (folder.empty() || folder.back() == kFolderSeparator)
        return folder + name;
    return folder + kFolderSeparator + name;
}

bool containsIgnoringCase(std::string_view text, std::string_view find)
{
    return platform::upperCase(text).find(platform::upperCase(find)) != std::string::npos;
}

} // namespace statusbarbuilder
