#include "colourpickers/pigmentry/logic/HtmlColourScan.h"

#include "platform/runtime/Strings.h"

namespace pigmentry {

namespace {

struct NamedAttribute {
    BodyAttribute attribute;
    const char* name;
    const char* report;
};

// LINK= is left out: its name is part of VLINK= and ALINK=, so it has rules of its own.
const NamedAttribute kNamedAttributes[] = {
    {BodyAttribute::VLink, "VLINK=", " visited link,"},
    {BodyAttribute::ALink, "ALINK=", " active link,"},
    {BodyAttribute::Text, "TEXT=", " document text,"},
    {BodyAttribute::BgColor, "BGCOLOR=", " background,"},
};

constexpr int kFoundLength = 9;

std::string textAfter(const std::string& line, std::size_t position, std::size_t nameLength)
{
    return platform::copy(line, static_cast<long long>(position + nameLength), kFoundLength);
}

bool foundAll(const HtmlColourScan& scan)
{
    for (const auto& text : scan.found) {
        if (text.empty())
            return false;
    }
    return true;
}

// LINK= counts where it is not the tail of VLINK= or ALINK=. The character before it is
// carried to the next line as the scan always did, except that a line starting with LINK=
// counts as preceded by a line break, so the attribute is not lost after a line with VLINK=.
void scanLink(const std::string& line, std::string& before, HtmlColourScan& scan)
{
    std::string& link = scan.found[static_cast<int>(BodyAttribute::Link)];
    const std::size_t position = platform::pos("LINK=", line);
    if (position > 1)
        before = line.substr(position - 2, 1);
    else if (position == 1)
        before.clear();
    if ((position > 0 && before != "V" && before != "A") || before == " ") {
        link = textAfter(line, position, 5);
        before.clear();
    }
    const std::size_t blankPosition = platform::pos(" LINK=", line);
    if (blankPosition > 0 && link.empty())
        link = textAfter(line, blankPosition, 6);
}

bool isTagNameEnd(char c)
{
    return c == ' ' || c == '\t' || c == '>' || c == '/';
}

// Where the first BODY start tag begins in an upper-cased line; "<BODYX" is another tag.
std::size_t bodyTagStart(const std::string& line)
{
    for (std::size_t at = line.find("<BODY"); at != std::string::npos; at = line.find("<BODY", at + 1)) {
        const std::size_t after = at + 5;
        if (after == line.size() || isTagNameEnd(line[after]))
            return at;
    }
    return std::string::npos;
}

// Where the tag ends in `line`, looking from `from`: its ">", or npos when it goes on to the
// next line. A ">" inside a quoted value, such as onload="if (a > b) ...", is part of the value;
// `quote` carries an open quote from line to line.
std::size_t tagEnd(const std::string& line, std::size_t from, char& quote)
{
    for (std::size_t at = from; at < line.size(); ++at) {
        const char c = line[at];
        if (quote != '\0') {
            if (c == quote)
                quote = '\0';
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return at;
        }
    }
    return std::string::npos;
}

// The page's first BODY tag, upper-cased, cut into the lines it runs over: from "<BODY" to the
// ">" that closes it. The tables and cells after it carry colours of their own, which are not
// the page's.
std::vector<std::string> bodyTagLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> tag;
    bool inTag = false;
    char quote = '\0';
    for (const auto& rawLine : lines) {
        const std::string line = platform::upperCase(rawLine);
        std::size_t from = 0;
        if (!inTag) {
            from = bodyTagStart(line);
            if (from == std::string::npos)
                continue;
            inTag = true;
        }
        const std::size_t end = tagEnd(line, from, quote);
        if (end == std::string::npos) {
            tag.push_back(line.substr(from));
            continue;
        }
        tag.push_back(line.substr(from, end - from + 1));
        break;
    }
    return tag;
}

} // namespace

int elementOf(BodyAttribute attribute)
{
    switch (attribute) {
    case BodyAttribute::VLink:
        return static_cast<int>(PreviewElement::VisitedLink);
    case BodyAttribute::Link:
        return static_cast<int>(PreviewElement::UnvisitedLink);
    case BodyAttribute::ALink:
        return static_cast<int>(PreviewElement::ActiveLink);
    case BodyAttribute::Text:
        return static_cast<int>(PreviewElement::DocumentText);
    case BodyAttribute::BgColor:
        return static_cast<int>(PreviewElement::DocumentBackground);
    }
    return 0;
}

bool HtmlColourScan::foundAny() const
{
    for (const auto& text : found) {
        if (!text.empty())
            return true;
    }
    return false;
}

HtmlColourScan scanBodyColours(const std::vector<std::string>& lines)
{
    HtmlColourScan scan;
    scan.status = "Found";
    std::string before;
    for (const auto& line : bodyTagLines(lines)) {
        for (const auto& named : kNamedAttributes) {
            const std::size_t position = platform::pos(named.name, line);
            if (position == 0)
                continue;
            scan.found[static_cast<int>(named.attribute)] =
                textAfter(line, position, std::string_view(named.name).size());
            scan.status += named.report;
        }
        scanLink(line, before, scan);
        if (foundAll(scan))
            break;
    }
    if (!scan.found[static_cast<int>(BodyAttribute::Link)].empty())
        scan.status += " unvisited link ";
    scan.status += scan.foundAny() ? "elements." : " no colors.";
    return scan;
}

std::optional<Rgb> parseFoundColour(std::string_view found)
{
    while (!found.empty() && found.front() == ' ')
        found.remove_prefix(1);
    if (!found.empty() && found.front() == '"')
        found.remove_prefix(1);
    const std::size_t end = found.find_first_of("\" >");
    if (end != std::string_view::npos)
        found = found.substr(0, end);
    if (!found.empty() && found.front() == '#')
        found.remove_prefix(1);
    return parseHexRgb(found);
}

} // namespace pigmentry
