#pragma once
// Deleting the result cache: the per-page result pages "Results/result<n>.htm" (n from 1 to
// 2048, the names the page-list run writes) and the list spill files under "List" that earlier
// program runs left. The spill files of this run, which the link information window lists,
// stay, and so do "result.htm" and "PageInfo.htm".

#include <filesystem>
#include <functional>
#include <string>
#include <unordered_set>

namespace linkverifier {

inline constexpr int kLastCachedResultPage = 2048;

struct ResultCacheHooks {
    // Shows "Deleting " + the file's name while it goes.
    std::function<void(const std::string&)> showHint;
    // Lets the window breathe between files.
    std::function<void()> pump;
};

// `keptFiles` are the spill files still listed, by their full names. A file that cannot be
// deleted is skipped; the others still go. Gives the number of files deleted.
int DeleteResultCache(const std::filesystem::path& programFolder, const std::unordered_set<std::string>& keptFiles,
                      const ResultCacheHooks& hooks);

} // namespace linkverifier
