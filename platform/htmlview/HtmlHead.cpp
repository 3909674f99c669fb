/*
 * Puts the missing "</HEAD>" into an HTML string and drops extra HEAD tags, in one pass from left
 * to right that copies the input to `out`. `place` tracks whether the head is not yet open, open,
 * or over. A non-blank character, or a tag that cannot stand in a head, ends an open head, and
 * "</HEAD>" is written just before it. Comments, and the text of TITLE, STYLE and SCRIPT, are
 * copied whole, so nothing inside them is read as a tag. For example, "<HEAD><TITLE>t</TITLE><P>x"
 * gives "<HEAD><TITLE>t</TITLE></HEAD><P>x".
 */
#include "platform/htmlview/HtmlHead.h"

#include "platform/runtime/Strings.h"

#include <array>

namespace platform {

namespace {

// Only moves forward, so any HEAD tag found once past BeforeHead is left out.
enum class Place { BeforeHead, InHead, AfterHead };

bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// The upper-cased name of the tag at `at` (just after its "<"), with its "/" when it closes.
std::string tagName(std::string_view html, std::size_t at)
{
    std::string name;
    if (at < html.size() && html[at] == '/') {
        name += '/';
        ++at;
    }
    while (at < html.size() && isNameCharacter(html[at]))
        name += html[at++];
    return upperCase(name);
}

bool belongsInHead(const std::string& name)
{
    static constexpr std::array<const char*, 7> kHeadElements{"TITLE", "META",   "LINK",    "BASE",
                                                              "STYLE", "SCRIPT", "NOSCRIPT"};
    for (const char* element : kHeadElements) {
        // Closing tags of these elements count as well, so "</TITLE>" keeps the head open.
        if (name == element || name == std::string("/") + element)
            return true;
    }
    return false;
}

// Where the text of a TITLE, STYLE or SCRIPT element ends: at its closing tag.
std::size_t endOfRawText(std::string_view html, const std::string& upper, std::size_t from, const std::string& name)
{
    // The search runs in the upper-cased copy, so the closing tag may be written in any case;
    // without one, the text runs to the end.
    const auto close = upper.find("</" + name, from);
    return close == std::string::npos ? html.size() : close;
}

} // namespace

std::string withHeadClosed(std::string_view html)
{
    const std::string upper = upperCase(html);
    std::string out;
    out.reserve(html.size() + 8);
    Place place = Place::BeforeHead;
    std::size_t at = 0;
    while (at < html.size()) {
        const char c = html[at];
        if (c != '<') {
            // Blanks stay inside the head, while other text closes it: "<HEAD>hi" ->
            // "<HEAD></HEAD>hi".
            if (place == Place::InHead && !isBlank(c))
                out += "</HEAD>";
            // Text before any HEAD also ends the head's place, so a HEAD tag after that text is
            // dropped.
            if (!isBlank(c))
                place = Place::AfterHead;
            out += c;
            ++at;
            continue;
        }
        if (upper.compare(at, 4, "<!--") == 0) {
            const auto close = upper.find("-->", at + 4);
            const std::size_t end = close == std::string::npos ? html.size() : close + 3;
            out.append(html.substr(at, end - at));
            at = end;
            continue;
        }
        const std::string name = tagName(html, at + 1);
        const auto closeBracket = html.find('>', at);
        const std::size_t tagEnd = closeBracket == std::string_view::npos ? html.size() : closeBracket + 1;
        if (name == "HEAD") {
            if (place == Place::BeforeHead) {
                place = Place::InHead;
                out.append(html.substr(at, tagEnd - at));
            }
            at = tagEnd;
            continue;
        }
        // A "</HEAD>" with no open head to close is dropped, including the one after an inserted
        // "</HEAD>".
        if (name == "/HEAD") {
            if (place == Place::InHead) {
                place = Place::AfterHead;
                out.append(html.substr(at, tagEnd - at));
            }
            at = tagEnd;
            continue;
        }
        // An empty name comes from markup such as "<!DOCTYPE>", and neither it nor an HTML tag
        // moves `place`.
        const bool document = name == "HTML" || name == "/HTML" || name.empty();
        if (place != Place::AfterHead && !document && !belongsInHead(name)) {
            if (place == Place::InHead)
                out += "</HEAD>";
            place = Place::AfterHead;
        }
        out.append(html.substr(at, tagEnd - at));
        at = tagEnd;
        if (name == "TITLE" || name == "STYLE" || name == "SCRIPT") {
            const std::size_t end = endOfRawText(html, upper, at, name);
            out.append(html.substr(at, end - at));
            at = end;
        }
    }
    return out;
}

} // namespace platform
