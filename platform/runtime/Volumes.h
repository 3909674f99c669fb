#pragma once
// Stands in for the platform's drives: the mounted volumes of the machine.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The mount points of the volumes that hold files (those mounted from a device), "/" first and
// the others in name order; pseudo file systems such as /proc are left out.
std::vector<std::filesystem::path> mountedVolumes();

// The same, read from a mount table in the layout of /proc/self/mounts.
std::vector<std::filesystem::path> volumesOfMountTable(std::string_view table);

// The index in `volumes` of the one that holds `path` (an absolute path): the one with the
// longest mount path that is `path` itself or one of its parents. Nothing when none holds it.
std::optional<std::size_t> volumeHolding(const std::filesystem::path& path,
                                         const std::vector<std::filesystem::path>& volumes);

} // namespace platform
