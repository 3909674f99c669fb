/*
 * Reads a page's stamp with stat(), which follows symbolic links; a failed call, such as for a
 * missing file, yields no stamp.
 */
#include "expiryupdater/logic/SourceStamp.h"

#include <sys/stat.h>

namespace expiryupdater {

std::optional<SourceStamp> SourceStamp::of(const std::string& path)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    SourceStamp stamp;
    stamp.device = static_cast<std::uint64_t>(status.st_dev);
    stamp.inode = static_cast<std::uint64_t>(status.st_ino);
    stamp.size = static_cast<std::int64_t>(status.st_size);
    // Folds seconds and nanoseconds into one count: 2 s and 5 ns give 2000000005.
    stamp.modifiedNs = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000
        + static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    return stamp;
}

} // namespace expiryupdater
