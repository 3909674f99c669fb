#include "platform/htmlview/HtmlPieces.h"

#include "platform/runtime/Strings.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// The name of the tag whose "<" is at `at`, with its "/" when it closes; `upper` is upper case.
std::string tagName(std::string_view upper, std::size_t at)
{
    std::size_t end = at + 1;
    if (end < upper.size() && upper[end] == '/')
        ++end;
    while (end < upper.size() && isNameCharacter(upper[end]))
        ++end;
    return std::string(upper.substr(at + 1, end - at - 1));
}

// The elements around a table that set its font, its place or its indent, and so what a piece
// of the table read on its own must stand in too.
bool setsTheLook(std::string_view name)
{
    static constexpr std::array<std::string_view, 19> kElements{
        "FONT", "BASEFONT", "B",    "I",    "U",   "S",   "STRIKE", "EM",  "STRONG",    "SMALL",
        "BIG",  "TT",       "CODE", "SPAN", "SUB", "SUP", "CENTER", "DIV", "BLOCKQUOTE"};
    return std::find(kElements.begin(), kElements.end(), name) != kElements.end();
}

// Elements whose text holds no tags.
bool holdsRawText(std::string_view name)
{
    return name == "SCRIPT" || name == "STYLE" || name == "TITLE" || name == "TEXTAREA" || name == "XMP";
}

// The number of rows a cell's tag spans, 1 when it says none.
int rowSpan(std::string_view upperTag)
{
    const auto at = upperTag.find("ROWSPAN");
    if (at == std::string_view::npos)
        return 1;
    std::size_t next = at + 7;
    while (next < upperTag.size()
           && (isBlank(upperTag[next]) || upperTag[next] == '=' || upperTag[next] == '"' || upperTag[next] == '\''))
        ++next;
    int span = 0;
    while (next < upperTag.size() && upperTag[next] >= '0' && upperTag[next] <= '9' && span < 100000)
        span = span * 10 + (upperTag[next++] - '0');
    return std::max(span, 1);
}

struct OpenElement {
    std::string name;
    std::string_view tag;
};

} // namespace

std::vector<std::string> htmlPieces(std::string_view html, std::size_t pieceBytes)
{
    const std::string upper = upperCase(html);
    std::vector<std::string> pieces;
    std::vector<OpenElement> open; // outside tables
    std::string styles;
    int depth = 0;
    // The table being cut: what a piece after a cut begins with, its rows so far, and the last row
    // a cell among them spans to.
    std::string reopen;
    int row = 0;
    int spannedTo = 0;
    std::string prefix;
    std::size_t pieceStart = 0;
    std::size_t at = 0;
    while ((at = html.find('<', at)) != std::string_view::npos) {
        if (upper.compare(at, 4, "<!--") == 0) {
            const auto close = upper.find("-->", at + 4);
            at = close == std::string::npos ? html.size() : close + 3;
            continue;
        }
        const std::string name = tagName(upper, at);
        const auto bracket = html.find('>', at);
        const std::size_t tagEnd = bracket == std::string_view::npos ? html.size() : bracket + 1;
        const std::string_view tag = html.substr(at, tagEnd - at);
        if (name == "TABLE") {
            if (depth == 0) {
                reopen = styles;
                for (const OpenElement& element : open)
                    reopen += element.tag;
                reopen += tag;
                row = 0;
                spannedTo = 0;
            }
            ++depth;
        } else if (name == "/TABLE") {
            depth = std::max(depth - 1, 0);
        } else if (depth == 1 && name == "TR") {
            ++row;
            if (row > 1 && spannedTo < row && at - pieceStart >= pieceBytes) {
                pieces.push_back(prefix);
                pieces.back().append(html.substr(pieceStart, at - pieceStart));
                pieces.back() += "</TABLE>";
                prefix = reopen;
                pieceStart = at;
            }
        } else if (depth == 1 && (name == "TD" || name == "TH")) {
            spannedTo = std::max(spannedTo, row + rowSpan(std::string_view(upper).substr(at, tag.size())) - 1);
        } else if (depth == 0 && setsTheLook(name)) {
            open.push_back({name, tag});
        } else if (depth == 0 && name.size() > 1 && name[0] == '/' && setsTheLook(std::string_view(name).substr(1))) {
            const std::string_view closed = std::string_view(name).substr(1);
            const auto element =
                std::find_if(open.rbegin(), open.rend(), [&](const OpenElement& each) { return each.name == closed; });
            if (element != open.rend())
                open.erase(std::next(element).base(), open.end());
        }
        at = tagEnd;
        if (holdsRawText(name)) {
            const auto close = upper.find("</" + name, at);
            const std::size_t end = close == std::string::npos ? html.size() : close;
            if (name == "STYLE" && depth == 0) {
                styles += tag;
                styles.append(html.substr(at, end - at));
                styles += "</STYLE>";
            }
            at = end;
        }
    }
    pieces.push_back(prefix);
    pieces.back().append(html.substr(pieceStart));
    return pieces;
}

} // namespace platform
