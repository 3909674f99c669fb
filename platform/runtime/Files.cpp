/*
 * Reads whole files and replaces them atomically. AtomicFileWriter makes a hidden temporary file
 * beside the target and gives it the target's permission bits, or the umask default. It takes
 * bytes through write, and on commit flushes, closes and renames the temporary file over the
 * target. Any failure records the system's reason and unlinks the temporary file, and the
 * destructor discards whatever was not committed. writeFileAtomic, writeLines and writeOwnTextFile
 * each use one writer followed by commit, so an error from any earlier write shows up in commit's
 * result.
 */
#include "platform/runtime/Files.h"

#include "platform/runtime/Lines.h"
#include "platform/runtime/TextCodec.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Loops because write may take fewer bytes than asked, and retries on EINTR; any other error
// leaves errno set for the caller.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::string extractFileName(std::string_view path)
{
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::error_code error;
    // An ifstream can open a directory on POSIX, so a directory is refused first; the error_code
    // form keeps is_directory from throwing.
    if (std::filesystem::is_directory(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.seekg(0, std::ios::beg);
        in.read(bytes.data(), size);
        if (!in)
            return std::nullopt;
    }
    return bytes;
}

WriteResult writeFileAtomic(const std::filesystem::path& path, std::string_view bytes)
{
    AtomicFileWriter writer(path);
    writer.write(bytes);
    return writer.commit();
}

AtomicFileWriter::AtomicFileWriter(const std::filesystem::path& path)
    : m_path(path)
{
    // A bare file name has no parent, so "." keeps the temporary file in the same folder as the
    // target, where the rename can replace it.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // For "/d/a.ini" the pattern is "/d/.a.ini.XXXXXX".
    m_temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    m_fd = ::mkstemp(m_temporary.data());
    if (m_fd < 0) {
        // With no descriptor, later writes return false and commit reports this reason.
        m_error = std::strerror(errno);
        m_temporary.clear();
        return;
    }
    // mkstemp creates the file as 0600. Without these fchmod calls, the replaced file would become
    // owner-only.
    struct stat existing { };
    if (::stat(path.c_str(), &existing) == 0) {
        ::fchmod(m_fd, existing.st_mode & 07777);
    } else {
        // The umask can only be read by setting it, so it is set to 0 and restored at once; with
        // umask 022 a new file gets 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(m_fd, 0666 & ~mask);
    }
}

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

// Resetting the descriptor and the name makes a second call do nothing, so the destructor after
// fail or commit is harmless.
void AtomicFileWriter::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
}

void AtomicFileWriter::fail(int error)
{
    m_error = std::strerror(error);
    discard();
}

bool AtomicFileWriter::write(std::string_view bytes)
{
    if (m_fd < 0)
        return false;
    if (!writeAll(m_fd, bytes)) {
        fail(errno);
        return false;
    }
    return true;
}

WriteResult AtomicFileWriter::commit()
{
    // After a failure m_error holds the reason; after a successful commit it holds the "already
    // written" text, so a second commit fails.
    if (m_fd < 0)
        return {false, m_error.empty() ? std::string("The file was already written") : m_error};
    // The data is flushed to disk before the rename, so the new name never points at a file whose
    // data is not yet stored.
    if (::fsync(m_fd) != 0) {
        fail(errno);
        return {false, m_error};
    }
    const int fd = m_fd;
    // The descriptor is cleared before close so that fail's discard does not close it a second
    // time after a failed close.
    m_fd = -1;
    if (::close(fd) != 0) {
        fail(errno);
        return {false, m_error};
    }
    if (std::rename(m_temporary.c_str(), m_path.c_str()) != 0) {
        fail(errno);
        return {false, m_error};
    }
    // The temporary name now refers to nothing, and clearing it keeps discard from unlinking that
    // name later.
    m_temporary.clear();
    m_error = "The file was already written";
    return {true, {}};
}

std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path)
{
    auto bytes = readFile(path);
    if (!bytes)
        return std::nullopt;
    return splitLines(*bytes);
}

WriteResult writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    // Written a block at a time: a file of many lines is never held a second time in memory.
    constexpr std::size_t kBlock = 64 * 1024;
    AtomicFileWriter writer(path);
    std::string block;
    block.reserve(kBlock);
    for (const auto& line : lines) {
        block += line;
        block += "\r\n";
        // A line longer than the block size makes one larger block rather than being split.
        if (block.size() >= kBlock) {
            writer.write(block);
            block.clear();
        }
    }
    // The tail is written even when empty; after any failed write, commit reports the failure.
    writer.write(block);
    return writer.commit();
}

WriteResult writeOwnTextFile(const std::filesystem::path& path, const TextProducer& produce)
{
    bool narrow = true;
    // This first pass stops at the first piece without a Windows-1252 byte, because returning
    // false ends produce.
    produce([&narrow](std::string_view piece) {
        narrow = fitsWindows1252(piece);
        return narrow;
    });
    const TextFormat format = narrow ? TextFormat{TextEncoding::Windows1252, false} : TextFormat{};
    AtomicFileWriter file(path);
    produce([&](std::string_view piece) {
        // ASCII pieces have the same bytes in both encodings, so only the others are encoded. A
        // failed write returns false and stops produce.
        return narrow && !isAscii(piece) ? file.write(encodeText(piece, format)) : file.write(piece);
    });
    return file.commit();
}

} // namespace platform
