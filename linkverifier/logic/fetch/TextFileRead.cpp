/*
 * Reads a whole file as bytes and hands them to textModeLines. A failure is reported as the
 * system's message for its error number.
 */
#include "linkverifier/logic/fetch/TextFileRead.h"

#include "linkverifier/logic/values/TextModeLines.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace linkverifier {

LinesRead readTextLines(const std::filesystem::path& file)
{
    LinesRead read;
    std::error_code status;
    // The error_code overload keeps a missing or unreadable path from throwing; a folder fails
    // here with the message for EISDIR.
    if (std::filesystem::is_directory(file, status)) {
        read.error = std::generic_category().message(EISDIR);
        return read;
    }
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) {
        read.error = std::generic_category().message(errno);
        return read;
    }
    std::string bytes;
    char buffer[65536];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        bytes.append(buffer, count);
    // errno is taken before fclose, which could change it. ferror tells a read error apart from
    // the end of the file, since fread returns 0 for both.
    const int error = errno;
    const bool failed = std::ferror(stream) != 0;
    std::fclose(stream);
    if (failed) {
        read.error = std::generic_category().message(error);
        return read;
    }
    read.ok = true;
    read.lines = textModeLines(bytes);
    return read;
}

} // namespace linkverifier
