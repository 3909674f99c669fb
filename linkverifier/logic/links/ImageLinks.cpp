#include "linkverifier/logic/links/ImageLinks.h"

#include "linkverifier/logic/links/LinkValues.h"
#include "platform/runtime/Strings.h"

#include <algorithm>

namespace linkverifier {

namespace {

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

} // namespace

bool IsImageLine(std::string_view upperLine)
{
    return (contains(upperLine, "<IMG") && findAttributeName(upperLine, "SRC") != std::string_view::npos)
        || (contains(upperLine, "<BODY") && findAttributeName(upperLine, "BACKGROUND") != std::string_view::npos);
}

std::string ExtractImageLink(std::string_view line)
{
    // Upper-casing keeps every position, so after the two word searches the line itself is
    // searched for the punctuation that the upper-cased copy would have at the same places.
    std::string text(line);
    const std::string upper = platform::upperCase(line);
    std::size_t source = findAttributeName(upper, "SRC");
    if (contains(upper, "<BODY")) {
        // The background is read like an image source, from whichever of the two comes first.
        source = std::min(source, findAttributeName(upper, "BACKGROUND"));
    }
    if (source != std::string::npos)
        text.erase(0, source);

    const std::size_t assignment = text.size() < 2 ? std::string::npos : text.find_first_of("=\"", 1);
    if (assignment == std::string::npos)
        return {};
    text.erase(0, assignment + 1);
    text.erase(0, text.find_first_not_of(" =\""));
    text = platform::trim(text);
    if (text.empty())
        return {};

    const std::size_t end = text.find_first_of("=\"> ", 1);
    if (end != std::string::npos)
        text.erase(std::min(text.size(), text[end] == ' ' ? end + 1 : end + 2));
    text = platform::trim(text);

    std::size_t first = 0;
    while (first < text.size() && (text[first] == '"' || text[first] == '<' || text[first] == ' '))
        ++first;
    std::size_t last = text.size();
    while (last > first && (text[last - 1] == '"' || text[last - 1] == '>' || text[last - 1] == ' '))
        --last;
    return text.substr(first, last - first);
}

} // namespace linkverifier
