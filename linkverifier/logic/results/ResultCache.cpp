/*
 * Deletes the numbered result pages and the spill files left under "List" by earlier runs, and
 * counts the files removed. DeleteResultCache asks for each result file from 1 to
 * kLastCachedResultPage by name, then lists the "List" folder and deletes each spill-named file
 * whose full path is not in keptFiles. deleteFile shows the hint and pumps after each file it
 * really tries to remove. The numbering loop also pumps every kPumpEvery numbers, so a long
 * stretch of absent files still lets the window process events.
 */
#include "linkverifier/logic/results/ResultCache.h"

#include <cctype>
#include <string_view>
#include <system_error>
#include <vector>

namespace linkverifier {

namespace {

// Pump at least this often while only looking for files that are not there.
constexpr int kPumpEvery = 256;

// "PList12.lst" or "LList0.lst": a spill file's name.
bool isSpillFileName(std::string_view name)
{
    constexpr std::string_view kSuffix = ".lst";
    // At least one digit must sit between the five-letter prefix and ".lst": "PList.lst" has
    // length 9 and fails here, while "PList1.lst" (length 10) goes on to the next tests.
    if (name.size() <= 5 + kSuffix.size())
        return false;
    if (name.substr(0, 5) != "PList" && name.substr(0, 5) != "LList")
        return false;
    if (name.substr(name.size() - kSuffix.size()) != kSuffix)
        return false;
    const std::string_view digits = name.substr(5, name.size() - 5 - kSuffix.size());
    for (const char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

bool deleteFile(const std::filesystem::path& file, const ResultCacheHooks& hooks)
{
    std::error_code error;
    // An absent file or a directory gives false with no hint and no pump; a failing probe also
    // counts as not a file.
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    hooks.showHint("Deleting " + file.string());
    const bool removed = std::filesystem::remove(file, error);
    hooks.pump();
    return removed && !error;
}

std::vector<std::filesystem::path> oldSpillFiles(const std::filesystem::path& folder,
                                                 const std::unordered_set<std::string>& keptFiles)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // An absent or unreadable "List" folder gives an empty list, so only the result pages are
    // deleted.
    if (error)
        return files;
    for (const auto& entry : entries) {
        const std::filesystem::path& file = entry.path();
        // keptFiles is compared with the full path text, not with the bare file name.
        if (isSpillFileName(file.filename().string()) && !keptFiles.count(file.string()))
            files.push_back(file);
    }
    return files;
}

} // namespace

int DeleteResultCache(const std::filesystem::path& programFolder, const std::unordered_set<std::string>& keptFiles,
                      const ResultCacheHooks& hooks)
{
    int deleted = 0;
    const std::filesystem::path results = programFolder / "Results";
    for (int number = 1; number <= kLastCachedResultPage; ++number) {
        if (deleteFile(results / ("result" + std::to_string(number) + ".htm"), hooks))
            ++deleted;
        if (number % kPumpEvery == 0)
            hooks.pump();
    }
    for (const auto& file : oldSpillFiles(programFolder / "List", keptFiles)) {
        if (deleteFile(file, hooks))
            ++deleted;
    }
    return deleted;
}

} // namespace linkverifier
