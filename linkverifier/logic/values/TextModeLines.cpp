/*
 * Cuts bytes into lines and drops the LF or CR LF that ends each one.
 */
#include "linkverifier/logic/values/TextModeLines.h"

namespace linkverifier {

StringList textModeLines(std::string_view bytes)
{
    StringList lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        // Example: a CR LF b CR c LF gives two lines, a and b CR c; empty input gives no lines.
        if (end == std::string_view::npos)
            end = bytes.size();
        else if (end > start && bytes[end - 1] == '\r')
            --end;
        lines.emplace_back(bytes.substr(start, end - start));
        start = next;
    }
    return lines;
}

} // namespace linkverifier
