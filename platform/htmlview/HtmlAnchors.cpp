#include "platform/htmlview/HtmlAnchors.h"

#include <cstddef>
#include <vector>

namespace platform {

namespace {

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// Whether the text at `at` is `name` (upper case) in any case.
bool startsWithName(std::string_view html, std::size_t at, std::string_view name)
{
    if (html.size() - at < name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (upper(html[at + i]) != name[i])
            return false;
    }
    return true;
}

// The upper-cased name of the tag whose "<" is at `at`, with its "/" when it closes.
std::string tagName(std::string_view html, std::size_t at)
{
    std::string name;
    ++at;
    if (at < html.size() && html[at] == '/') {
        name += '/';
        ++at;
    }
    while (at < html.size() && isNameCharacter(html[at]))
        name += upper(html[at++]);
    return name;
}

// Just after the ">" of the tag whose "<" is at `at`, which a quoted attribute value may hold;
// npos for a tag the text ends in.
std::size_t tagEnd(std::string_view html, std::size_t at)
{
    char lastNonBlank = 0;
    for (std::size_t i = at + 1; i < html.size(); ++i) {
        const char c = html[i];
        if (c == '>')
            return i + 1;
        if ((c == '"' || c == '\'') && lastNonBlank == '=') {
            const std::size_t close = html.find(c, i + 1);
            // An unclosed value: the tag ends at its first ">" after all.
            if (close == std::string_view::npos)
                break;
            i = close;
        }
        if (!isBlank(c))
            lastNonBlank = c;
    }
    const std::size_t close = html.find('>', at);
    return close == std::string_view::npos ? std::string_view::npos : close + 1;
}

// Where the end tag of the element of raw text whose start tag ends at `from` starts, or the
// end of the text.
std::size_t rawTextEnd(std::string_view html, std::size_t from, const std::string& name)
{
    for (std::size_t at = html.find('<', from); at != std::string_view::npos; at = html.find('<', at + 1)) {
        if (at + 1 < html.size() && html[at + 1] == '/' && startsWithName(html, at + 2, name)
            && (at + 2 + name.size() >= html.size() || !isNameCharacter(html[at + 2 + name.size()])))
            return at;
    }
    return html.size();
}

} // namespace

std::string withAnchorsAcrossLists(std::string document)
{
    // Where the open A tag goes again, found first: most pages need none, and are given back
    // without a copy.
    struct Reopened {
        std::size_t at;
        std::string_view anchor;
    };
    std::vector<Reopened> reopened;
    const std::string_view html = document;
    std::string_view openAnchor;
    std::size_t at = 0;
    while ((at = html.find('<', at)) != std::string_view::npos) {
        if (html.compare(at, 4, "<!--") == 0) {
            const std::size_t close = html.find("-->", at + 4);
            at = close == std::string_view::npos ? html.size() : close + 3;
            continue;
        }
        const std::string name = tagName(html, at);
        if (name.empty() || name == "/") {
            // "a < b", "<!DOCTYPE ...>": no tag this pass looks at.
            ++at;
            continue;
        }
        const std::size_t end = tagEnd(html, at);
        if (end == std::string_view::npos)
            break;
        if (name == "A") {
            openAnchor = html.substr(at, end - at);
        } else if (name == "/A") {
            openAnchor = {};
        } else if ((name == "DT" || name == "DD") && !openAnchor.empty()) {
            reopened.push_back({end, openAnchor});
        } else if (name == "SCRIPT" || name == "STYLE" || name == "TITLE") {
            at = rawTextEnd(html, end, name);
            continue;
        }
        at = end;
    }
    if (reopened.empty())
        return document;
    std::size_t size = html.size();
    for (const Reopened& each : reopened)
        size += each.anchor.size();
    std::string out;
    out.reserve(size);
    std::size_t copied = 0;
    for (const Reopened& each : reopened) {
        out.append(html.substr(copied, each.at - copied));
        out.append(each.anchor);
        copied = each.at;
    }
    out.append(html.substr(copied));
    return out;
}

} // namespace platform
