#pragma once
// Bytes read piece by piece from a file or from memory, with a way back to an earlier offset.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace tablebuilder {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into `buffer`: the count, 0 at the end, nothing on a read error.
    virtual std::optional<std::size_t> read(char* buffer, std::size_t size) = 0;
    // Goes back (or on) to a byte offset from the start; false when it cannot.
    virtual bool seek(std::uint64_t offset) = 0;
};

// A file opened for reading; nothing when it cannot be opened (or is a folder).
std::unique_ptr<ByteSource> openFileSource(const std::filesystem::path& path);

// A text in memory, which must outlive the source.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view text)
        : m_text(text)
    {
    }
    std::optional<std::size_t> read(char* buffer, std::size_t size) override;
    bool seek(std::uint64_t offset) override;

private:
    std::string_view m_text;
    std::size_t m_position = 0;
};

} // namespace tablebuilder
