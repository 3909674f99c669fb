#include "expiryupdater/logic/WorkFolder.h"

#include "expiryupdater/logic/DirectoryListing.h"
#include "platform/runtime/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

namespace expiryupdater {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTagText = "Work folder of Zemba Plus: it holds rewritten copies until the files are replaced.\r\n";

bool writeTag(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const std::size_t length = std::strlen(kTagText);
    const bool written = std::fwrite(kTagText, 1, length, file) == length;
    return std::fclose(file) == 0 && written;
}

// Writes the copy into a temporary file beside `destination` and renames it over the
// destination; used when the work folder lies on another file system.
bool copyThenRename(const std::string& from, const std::string& destination, std::string& reason)
{
    const std::optional<std::string> bytes = platform::readFile(from);
    if (!bytes) {
        reason = "the rewritten copy could not be read";
        return false;
    }
    const platform::WriteResult written = platform::writeFileAtomic(destination, *bytes);
    if (!written) {
        reason = written.error;
        return false;
    }
    std::error_code error;
    fs::remove(from, error);
    return true;
}

} // namespace

WorkFolder::WorkFolder(const std::string& dir) : m_path(dir + kName + "/")
{
}

WorkFolder::State WorkFolder::state() const
{
    std::error_code error;
    const fs::file_status folder = fs::symlink_status(m_path.substr(0, m_path.size() - 1), error);
    if (!fs::exists(folder))
        return State::Missing;
    if (!fs::is_directory(folder))
        return State::Foreign;
    return fs::is_regular_file(fs::symlink_status(m_path + kTagName, error)) ? State::Ours : State::Foreign;
}

bool WorkFolder::create(std::string& reason) const
{
    std::error_code error;
    if (!fs::create_directory(m_path, error) && error) {
        reason = error.message();
        return false;
    }
    if (!writeTag(m_path + kTagName)) {
        reason = std::strerror(errno);
        fs::remove(m_path, error);
        return false;
    }
    return true;
}

std::vector<std::string> WorkFolder::copies() const
{
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : listDirectory(m_path)) {
        if (entry.name != kTagName)
            names.push_back(entry.name);
    }
    return names;
}

void WorkFolder::discardCopy(const std::string& name) const
{
    std::error_code error;
    if (fs::is_regular_file(fs::symlink_status(m_path + name, error)))
        fs::remove(m_path + name, error);
}

void WorkFolder::removeIfEmpty() const
{
    std::error_code error;
    for (const DirectoryEntry& entry : listDirectory(m_path)) {
        if (entry.name != "." && entry.name != ".." && entry.name != kTagName)
            return;
    }
    fs::remove(m_path + kTagName, error);
    fs::remove(m_path, error);
}

void WorkFolder::discard() const
{
    std::error_code error;
    for (const std::string& name : copies())
        discardCopy(name);
    removeIfEmpty();
}

bool putInPlace(const std::string& copy, const std::string& destination, std::string& reason)
{
    std::error_code error;
    const fs::file_status copyStatus = fs::symlink_status(copy, error);
    if (!fs::is_regular_file(copyStatus)) {
        reason = "it is not a file";
        return false;
    }
    fs::perms perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
        | fs::perms::others_read;
    const fs::file_status old = fs::symlink_status(destination, error);
    if (fs::exists(old)) {
        if (!fs::is_regular_file(old)) {
            reason = "it is not a plain file";
            return false;
        }
        perms = old.permissions();
        if ((perms & fs::perms::owner_write) == fs::perms::none) {
            reason = "the file is read-only";
            return false;
        }
    }
    fs::permissions(copy, perms, error);
    if (error) {
        reason = error.message();
        return false;
    }
    fs::rename(copy, destination, error);
    if (error == std::errc::cross_device_link)
        return copyThenRename(copy, destination, reason);
    if (error) {
        reason = error.message();
        return false;
    }
    return true;
}

} // namespace expiryupdater
