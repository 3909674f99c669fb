/*
 * Turns a mount table into volume mount points and finds which volume holds a path.
 * volumesOfMountTable keeps lines whose device field starts with '/' and takes the second field,
 * undoing its octal escapes. It drops duplicates, sorts the rest and puts "/" first. volumeHolding
 * then picks the longest mount point that the path equals or lies under. mountedVolumes feeds the
 * running process's table into the first.
 */
#include "platform/runtime/Volumes.h"

#include "platform/runtime/Lines.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {

namespace {

// The table writes blanks, tabs and backslashes in a path as three octal digits: "\040".
std::string unescapedMountPath(std::string_view text)
{
    std::string path;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto isOctal = [&text](std::size_t at) { return text[at] >= '0' && text[at] <= '7'; };
        const bool octal = text[i] == '\\' && i + 3 < text.size() && isOctal(i + 1) && isOctal(i + 2) && isOctal(i + 3);
        if (octal) {
            // Three octal digits give the byte value: "\040" is 0*64 + 4*8 + 0 = 32, a blank.
            path.push_back(static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0')));
            i += 3;
        } else {
            path.push_back(text[i]);
        }
    }
    return path;
}

} // namespace

std::vector<std::filesystem::path> volumesOfMountTable(std::string_view table)
{
    std::vector<std::filesystem::path> volumes;
    for (const std::string& line : splitLines(table)) {
        const auto deviceEnd = line.find(' ');
        // The npos test comes first, so front() is read only on a non-empty line; lines whose
        // device field does not start with '/' are skipped.
        if (deviceEnd == std::string::npos || line.front() != '/')
            continue;
        // The mount point runs to the next blank, or to the end of the line when there is none.
        const auto pathEnd = line.find(' ', deviceEnd + 1);
        const std::string path = unescapedMountPath(std::string_view(line).substr(
            deviceEnd + 1, pathEnd == std::string::npos ? std::string::npos : pathEnd - deviceEnd - 1));
        if (!path.empty() && std::find(volumes.begin(), volumes.end(), path) == volumes.end())
            volumes.emplace_back(path);
    }
    // Whether or not the table lists "/", it ends up exactly once, at the front.
    std::sort(volumes.begin(), volumes.end());
    const auto root = std::find(volumes.begin(), volumes.end(), std::filesystem::path("/"));
    if (root != volumes.end())
        volumes.erase(root);
    volumes.insert(volumes.begin(), "/");
    return volumes;
}

std::optional<std::size_t> volumeHolding(const std::filesystem::path& path,
                                         const std::vector<std::filesystem::path>& volumes)
{
    const std::string text = path.string();
    std::optional<std::size_t> owner;
    std::size_t ownerLength = 0;
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        const std::string volume = volumes[i].string();
        // A match must end at a '/' boundary, so "/media/usb" holds "/media/usb/a" but not
        // "/media/usb2". "/" already ends with '/', so it holds every absolute path at length 1,
        // and any deeper match replaces it.
        const bool holds = text == volume || text.starts_with(volume.ends_with('/') ? volume : volume + "/");
        // Only a strictly longer match wins, so among equal lengths the first index stays.
        if (holds && (!owner || volume.size() > ownerLength)) {
            owner = i;
            ownerLength = volume.size();
        }
    }
    return owner;
}

std::vector<std::filesystem::path> mountedVolumes()
{
    // The kernel's tables have no size, so they are read to their end rather than by length.
    std::ifstream in("/proc/self/mounts");
    std::ostringstream table;
    table << in.rdbuf();
    return volumesOfMountTable(table.str());
}

} // namespace platform
