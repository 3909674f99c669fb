#pragma once
// Whole-file reading and safe rewriting.

#include <filesystem>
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

// Lines read with any line end; nothing when the file cannot be read.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path);

// Lines written with CR LF, atomically.
WriteResult writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

} // namespace platform
