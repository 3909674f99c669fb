/*
 * Puts two byte sources behind one interface. FileSource owns a POSIX file descriptor and is made
 * only by openFileSource; MemorySource walks a string_view with its own position.
 */
#include "tablebuilder/logic/ByteSource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tablebuilder {

namespace {

class FileSource : public ByteSource {
public:
    explicit FileSource(int fd)
        : m_fd(fd)
    {
    }
    // The source owns the descriptor and closes it once; copying is deleted so that no second
    // object closes it again.
    ~FileSource() override { ::close(m_fd); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::optional<std::size_t> read(char* buffer, std::size_t size) override
    {
        for (;;) {
            const ssize_t count = ::read(m_fd, buffer, size);
            if (count >= 0)
                return static_cast<std::size_t>(count);
            // A read cut short by a signal is tried again; any other error gives nothing.
            if (errno != EINTR)
                return std::nullopt;
        }
    }

    bool seek(std::uint64_t offset) override { return ::lseek(m_fd, static_cast<off_t>(offset), SEEK_SET) >= 0; }

private:
    int m_fd;
};

} // namespace

std::unique_ptr<ByteSource> openFileSource(const std::filesystem::path& path)
{
    // O_CLOEXEC keeps the descriptor from passing to programs this process executes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status { };
    // Opening a folder read-only can succeed, so fstat rejects it here.
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<FileSource>(fd);
}

std::optional<std::size_t> MemorySource::read(char* buffer, std::size_t size)
{
    // seek keeps m_position at most the text's size, so the subtraction cannot wrap: "hello" at
    // position 3 with size 10 gives 2, and at the end gives 0.
    const std::size_t count = std::min(size, m_text.size() - m_position);
    if (count > 0)
        std::memcpy(buffer, m_text.data() + m_position, count);
    m_position += count;
    return count;
}

bool MemorySource::seek(std::uint64_t offset)
{
    if (offset > m_text.size())
        return false;
    m_position = static_cast<std::size_t>(offset);
    return true;
}

} // namespace tablebuilder
