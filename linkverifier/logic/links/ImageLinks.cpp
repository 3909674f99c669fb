#include "linkverifier/logic/links/ImageLinks.h"

#include "platform/runtime/Strings.h"

#include <algorithm>

namespace linkverifier {

namespace {

bool isNamed(std::string_view line, const MarkupScanner::Attribute& attribute, std::string_view upperName)
{
    if (attribute.nameEnd - attribute.name != upperName.size())
        return false;
    for (std::size_t index = 0; index < upperName.size(); ++index) {
        if (platform::upperAscii(line[attribute.name + index]) != upperName[index])
            return false;
    }
    return true;
}

bool isImageAttribute(std::string_view line, const MarkupScanner::Attribute& attribute)
{
    if (!attribute.tagBegunHere || !attribute.assigned)
        return false;
    return (attribute.tag == MarkupScanner::Tag::Img && isNamed(line, attribute, "SRC"))
        || (attribute.tag == MarkupScanner::Tag::Body && isNamed(line, attribute, "BACKGROUND"));
}

const MarkupScanner::Attribute* imageAttributeOfLine(std::string_view line,
                                                     std::vector<MarkupScanner::Attribute>& attributes)
{
    MarkupScanner scanner;
    scanner.feed(line, &attributes);
    return imageAttribute(line, attributes);
}

bool isOneOf(char c, std::string_view set)
{
    return set.find(c) != std::string_view::npos;
}

} // namespace

bool IsImageLine(std::string_view upperLine)
{
    std::vector<MarkupScanner::Attribute> attributes;
    return imageAttributeOfLine(upperLine, attributes) != nullptr;
}

std::string ExtractImageLink(std::string_view line)
{
    std::vector<MarkupScanner::Attribute> attributes;
    const MarkupScanner::Attribute* attribute = imageAttributeOfLine(line, attributes);
    return attribute ? imageLink(line, *attribute) : std::string();
}

const MarkupScanner::Attribute* imageAttribute(std::string_view line,
                                               const std::vector<MarkupScanner::Attribute>& attributes)
{
    for (const auto& attribute : attributes) {
        if (isImageAttribute(line, attribute))
            return &attribute;
    }
    return nullptr;
}

std::string imageLink(std::string_view line, const MarkupScanner::Attribute& attribute)
{
    std::string text(line.substr(attribute.name));
    const std::size_t assignment = text.find('=');
    if (assignment == std::string::npos)
        return {};
    text.erase(0, assignment + 1);
    // A single-quoted value is read like a double-quoted one, so its quotes are no part of it; a
    // quote of the other kind inside it is, as a single quote is in a double-quoted one.
    const std::string_view quotes = attribute.quote == '\'' ? "'" : "\"";
    std::size_t first = 0;
    while (first < text.size() && (text[first] == ' ' || text[first] == '=' || isOneOf(text[first], quotes)))
        ++first;
    text = platform::trim(text.substr(first));
    if (text.empty())
        return {};

    // A blank, a quote or ">" ends the value. An "=" is the value's own, as in
    // `src="big.png?n=12"`. The closing quote of a quoted value ends it for good: what follows,
    // such as the "/" of a tag closed as `src="pic.png"/>`, belongs to the tag.
    const bool quoted = attribute.quote != 0;
    for (std::size_t end = 1; end < text.size(); ++end) {
        const char c = text[end];
        if (c == ' ' || c == '>' || (quoted && c == attribute.quote)) {
            text.erase(c == ' ' ? end + 1 : end);
            break;
        }
        if (isOneOf(c, quotes)) {
            text.erase(std::min(text.size(), end + 2));
            break;
        }
    }
    text = platform::trim(text);

    first = 0;
    while (first < text.size() && (text[first] == '<' || text[first] == ' ' || isOneOf(text[first], quotes)))
        ++first;
    std::size_t last = text.size();
    while (last > first && (text[last - 1] == '>' || text[last - 1] == ' ' || isOneOf(text[last - 1], quotes)))
        --last;
    return text.substr(first, last - first);
}

} // namespace linkverifier
