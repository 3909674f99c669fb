#pragma once
// Whole-file reading and safe rewriting.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Why a write failed; the text is the system's reason ("Permission denied").
struct WriteResult {
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};

// Writes `bytes` to a temporary file in the same folder, flushes it and renames it over `path`.
// On any failure the old file is untouched and the temporary file is gone.
WriteResult writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Writes a file piece by piece, for texts too long to build whole first: the pieces go to a
// temporary file in the same folder, and commit() flushes it and renames it over `path`. A
// writer that fails, or is destroyed without a commit, leaves the old file as it was.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::filesystem::path& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // False once anything has failed; later writes are ignored and commit() gives the reason.
    bool write(std::string_view bytes);
    WriteResult commit();

private:
    void fail(int error);
    void discard();

    std::filesystem::path m_path;
    std::string m_temporary;
    int m_fd = -1;
    std::string m_error;
};

// The file-name part of a path: what follows its last "/" ("/pages/index.html" -> "index.html").
std::string extractFileName(std::string_view path);

// Lines read with any line end; nothing when the file cannot be read.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path);

// Lines written with CR LF, atomically.
WriteResult writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Hands a text out in pieces of whole characters to `emit`, stopping with false as soon as
// `emit` gives false.
using TextProducer = std::function<bool(const std::function<bool(std::string_view)>& emit)>;

// Writes a file the program makes of its own, atomically and in one encoding: the UTF-8 text
// `produce` hands out, as Windows-1252 when every character has a byte there, else as UTF-8.
// `produce` runs twice, once to choose the encoding and once to write, so the text is never
// held whole.
WriteResult writeOwnTextFile(const std::filesystem::path& path, const TextProducer& produce);

} // namespace platform
