/*
 * Splits text into lines at CR LF, LF or a lone CR, and joins lines with CR LF after every one,
 * the last included.
 */
#include "platform/runtime/Lines.h"

namespace platform {

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        // CR LF counts as one line end: "a\r\nb" gives two lines, while "a\r\rb" gives "a", "" and
        // "b".
        i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // Text after the last line end becomes a final line; text that ends with a line end adds
    // nothing more.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    // Reserves room for each line and its two-byte CR LF, so the appends below never reallocate.
    for (const auto& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace platform
