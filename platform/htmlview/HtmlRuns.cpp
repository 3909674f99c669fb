#include "platform/htmlview/HtmlRuns.h"

#include "platform/runtime/Strings.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr std::string_view kEllipsis = "&#8230;";
// Elements whose text the pane does not lay out as the page's text, or takes as a whole.
constexpr std::array<std::string_view, 3> kWholeTextElements = {"SCRIPT", "STYLE", "TITLE"};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Just past the end of the markup whose "<" is at `at`, as Qt's reader takes it: a comment runs
// to its "-->", and a quoted attribute value may hold a ">".
std::size_t markupEnd(std::string_view html, std::size_t at)
{
    if (html.compare(at, 4, "<!--") == 0) {
        const std::size_t close = html.find("-->", at + 4);
        return close == std::string_view::npos ? html.size() : close + 3;
    }
    std::size_t index = at + 1;
    while (index < html.size() && html[index] != '>') {
        if (html[index++] != '=')
            continue;
        while (index < html.size() && isBlank(html[index]))
            ++index;
        if (index < html.size() && (html[index] == '"' || html[index] == '\'')) {
            const std::size_t close = html.find(html[index], index + 1);
            if (close == std::string_view::npos)
                return html.size();
            index = close + 1;
        }
    }
    return std::min(index + 1, html.size());
}

// Where the closing tag of `name` starts from `from` on, or the end of the html.
std::size_t closingTag(std::string_view html, std::size_t from, std::string_view name)
{
    for (std::size_t at = html.find("</", from); at != std::string_view::npos; at = html.find("</", at + 2)) {
        if (sameText(html.substr(at + 2, name.size()), name))
            return at;
    }
    return html.size();
}

// Just past the markup at `at`; for an element whose text stays whole, past that text as well.
std::size_t afterMarkup(std::string_view html, std::size_t at)
{
    const std::size_t end = markupEnd(html, at);
    std::size_t nameEnd = at + 1;
    while (nameEnd < end && isAsciiLetterOrDigit(html[nameEnd]))
        ++nameEnd;
    const std::string_view name = html.substr(at + 1, nameEnd - at - 1);
    for (const std::string_view whole : kWholeTextElements) {
        if (sameText(name, whole))
            return closingTag(html, end, whole);
    }
    return end;
}

// The bytes of the character at `at`: a whole character reference, a whole UTF-8 sequence, or
// one byte.
std::size_t characterLength(std::string_view html, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(html[at]);
    if (lead == '&') {
        const std::size_t limit = std::min(html.size(), at + 32);
        std::size_t index = at + 1;
        while (index < limit && (isAsciiLetterOrDigit(html[index]) || html[index] == '#'))
            ++index;
        return index > at + 1 && index < limit && html[index] == ';' ? index + 1 - at : 1;
    }
    if (lead < 0xC0)
        return 1;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    std::size_t count = 1;
    while (count < length && at + count < html.size()
           && (static_cast<unsigned char>(html[at + count]) & 0xC0) == 0x80)
        ++count;
    return count;
}

// Whether Qt may break a line before and after the character: CJK characters and the zero-width
// space, written as UTF-8 or as a reference.
bool allowsBreak(std::string_view character)
{
    if (character == "&#8203;")
        return true;
    const auto lead = static_cast<unsigned char>(character[0]);
    // Past the basic plane stand mostly CJK ideographs and emoji, which Qt may break between.
    if (lead >= 0xF0 && character.size() == 4)
        return true;
    if (lead < 0xE0 || character.size() != 3)
        return false;
    const auto byte = [&](std::size_t index) { return static_cast<unsigned>(static_cast<unsigned char>(character[index])); };
    const unsigned codePoint = ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    return codePoint == 0x200B || (codePoint >= 0x2E80 && codePoint <= 0x9FFF)
        || (codePoint >= 0xAC00 && codePoint <= 0xD7AF) || (codePoint >= 0xF900 && codePoint <= 0xFAFF)
        || (codePoint >= 0xFF00 && codePoint <= 0xFFEF);
}

// Where the run that holds the character at `at` ends.
std::size_t runEnd(std::string_view html, std::size_t at)
{
    while (at < html.size() && html[at] != '<' && !isBlank(html[at])) {
        const std::size_t length = characterLength(html, at);
        if (allowsBreak(html.substr(at, length)))
            break;
        at += length;
    }
    return at;
}

} // namespace

std::string withLongRunsCut(std::string_view html, std::size_t longest)
{
    std::string cut;
    std::size_t copied = 0;
    std::size_t run = 0;
    std::size_t at = 0;
    while (at < html.size()) {
        if (html[at] == '<') {
            run = 0;
            at = afterMarkup(html, at);
            continue;
        }
        if (isBlank(html[at])) {
            run = 0;
            ++at;
            continue;
        }
        const std::size_t length = characterLength(html, at);
        if (allowsBreak(html.substr(at, length))) {
            run = 0;
        } else if (run == longest) {
            if (cut.empty())
                cut.reserve(html.size());
            cut.append(html.substr(copied, at - copied));
            cut += kEllipsis;
            at = copied = runEnd(html, at);
            run = 0;
            continue;
        } else {
            ++run;
        }
        at += length;
    }
    if (copied == 0)
        return std::string(html);
    cut.append(html.substr(copied));
    return cut;
}

} // namespace platform
