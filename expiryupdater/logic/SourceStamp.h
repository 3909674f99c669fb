#pragma once
// What a page looked like on disk when its rewritten copy was made.

#include <cstdint>
#include <optional>
#include <string>

namespace expiryupdater {

// Enough to tell whether the user saved a page again after the run copied it: its size, its
// modification time to the nanosecond and its file number (an editor that saves by renaming a
// new file over the old one gives it a new number even within the same instant).
struct SourceStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    bool operator==(const SourceStamp&) const = default;

    // The stamp of the file at `path` as it is now; nothing when it is not there.
    static std::optional<SourceStamp> of(const std::string& path);
};

} // namespace expiryupdater
