/*
 * Reads and writes the page list, an HTML file whose HREF values are the pages. Reading scans each
 * line for tags and collects every HREF value, with quoted values taken whole and character
 * references decoded. listedPages keeps the web addresses and rooted paths for display, while
 * collectedPages keeps every entry, sorted without regard to case. A full write produces the fixed
 * head, one anchor line per page with the page escaped, and a closing line; a new file gets only
 * the head. Problems become messages that name the file.
 */
#include "linkverifier/logic/pagelist/PageListFile.h"

#include "linkverifier/logic/fetch/TextFileRead.h"
#include "linkverifier/logic/values/HtmlEscape.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_set>
#include <utility>

namespace linkverifier {

namespace {

constexpr const char* kClosingLine = "</BODY></HTML>";

// The ASCII blanks allowed between tag parts; any other byte, including those above 127, counts as
// part of a name or value.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The character a reference at `at` ("&amp;", "&#38;", "&#x26;") stands for, and its length;
// nothing for an "&" that starts no reference we know, which then stays as it is.
std::optional<std::pair<std::string, std::size_t>> decodeReference(std::string_view text, std::size_t at)
{
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"&amp;", '&'}, {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&apos;", '\''}, {"&#39;", '\''},
    };
    const std::string_view rest = text.substr(at);
    for (const auto& [name, character] : kNamed) {
        if (rest.size() >= name.size() && platform::sameText(rest.substr(0, name.size()), name))
            return std::pair {std::string(1, character), name.size()};
    }
    // Four characters is the shortest numeric form, as in "&#1;".
    if (rest.size() < 4 || rest[1] != '#')
        return std::nullopt;
    const bool hex = rest[2] == 'x' || rest[2] == 'X';
    std::size_t index = hex ? 3 : 2;
    unsigned long value = 0;
    const std::size_t digitsFrom = index;
    // Stops after six digits, so a longer run leaves a digit where the ';' is expected and the
    // reference stays as text.
    for (; index < rest.size() && index < digitsFrom + 6; ++index) {
        const char c = rest[index];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            break;
        value = value * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    }
    // Only single bytes: the list's text is 8-bit.
    if (index == digitsFrom || index >= rest.size() || rest[index] != ';' || value == 0 || value > 255)
        return std::nullopt;
    return std::pair {std::string(1, static_cast<char>(value)), index + 1};
}

std::string decodeReferences(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    // An '&' that starts no known reference is copied as a plain character and the scan goes on
    // after it.
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '&') {
            if (const auto reference = decodeReference(text, at)) {
                decoded += reference->first;
                at += reference->second;
                continue;
            }
        }
        decoded += text[at++];
    }
    return decoded;
}

std::size_t skipBlanks(const std::string& line, std::size_t at)
{
    while (at < line.size() && isBlank(line[at]))
        ++at;
    return at;
}

// A "<" opens a tag when a letter, "/" or "!" follows it; otherwise it is text.
bool opensTag(const std::string& line, std::size_t at)
{
    // A '<' as the last character of a line is text.
    if (at + 1 >= line.size())
        return false;
    const unsigned char next = static_cast<unsigned char>(line[at + 1]);
    return std::isalpha(next) || next == '/' || next == '!';
}

// Reads the attributes of the tag whose name starts at `at`, appending each HREF value to
// `entries`, and returns where the tag ends. Quoted values are passed over whole, so an address
// that holds "href=" or ">" is one value; text outside the tags is never read.
std::size_t readTagEntries(const std::string& line, std::size_t at, StringList& entries)
{
    // Skips the tag name; a tag that runs past the end of the line ends there, and its rest on the
    // next line is not read as attributes.
    while (at < line.size() && !isBlank(line[at]) && line[at] != '>')
        ++at;
    while (true) {
        at = skipBlanks(line, at);
        if (at >= line.size())
            return at;
        if (line[at] == '>')
            return at + 1;
        const std::size_t nameStart = at;
        while (at < line.size() && !isBlank(line[at]) && line[at] != '=' && line[at] != '>')
            ++at;
        const std::string_view name = std::string_view(line).substr(nameStart, at - nameStart);
        at = skipBlanks(line, at);
        // An attribute without '=' has no value and is passed over.
        if (at >= line.size() || line[at] != '=')
            continue;
        at = skipBlanks(line, at + 1);
        std::size_t valueStart = at;
        std::size_t valueEnd;
        // A quoted value runs to the matching quote and may hold blanks or '>'; an unclosed quote
        // runs to the end of the line. An unquoted value ends at a blank or '>'.
        if (at < line.size() && (line[at] == '"' || line[at] == '\'')) {
            const char quote = line[at];
            valueStart = at + 1;
            valueEnd = std::min(line.find(quote, valueStart), line.size());
            at = std::min(valueEnd + 1, line.size());
        } else {
            while (at < line.size() && !isBlank(line[at]) && line[at] != '>')
                ++at;
            valueEnd = at;
        }
        // Values of other attributes are read only to step past them.
        if (!platform::sameText(name, "HREF"))
            continue;
        std::string value = decodeReferences(std::string_view(line).substr(valueStart, valueEnd - valueStart));
        // A blank value is dropped; a kept value is stored decoded but not trimmed.
        if (!platform::trim(value).empty())
            entries.push_back(std::move(value));
    }
}

// Appends the HREF values of the tags of one line to `entries`.
void addLineEntries(const std::string& line, StringList& entries)
{
    std::size_t at = 0;
    while ((at = line.find('<', at)) != std::string::npos)
        at = opensTag(line, at) ? readTagEntries(line, at + 1, entries) : at + 1;
}

bool isListablePage(const std::string& entry)
{
    const std::string upper = platform::upperCase(entry.substr(0, 8));
    return platform::startsWith(upper, "HTTP://") || platform::startsWith(upper, "HTTPS://")
        || platform::startsWith(entry, "/");
}

// Each exact text once, the first one kept, in the order given.
StringList withoutExactDuplicates(const StringList& entries)
{
    // The set views the strings inside `entries`, which outlive it, so the check copies nothing.
    std::unordered_set<std::string_view> seen;
    seen.reserve(entries.size());
    StringList unique;
    unique.reserve(entries.size());
    for (const auto& entry : entries) {
        if (seen.insert(entry).second)
            unique.push_back(entry);
    }
    return unique;
}

} // namespace

StringList pageListHead(const std::string& makerAddress)
{
    return {
        "<!- By Sitepatrol \"" + makerAddress + "\" Don't Edit -!>",
        "<!-- This file is automatically generated as a page list --!>",
        "<!-- Please do not change --!>",
        "<HTML><HEAD><TITLE>Web Page List</TITLE></HEAD>",
        "<BODY><H4>The following are frequently checked web pages.</H4>",
    };
}

// The address goes into the attribute escaped for a quoted value and into the link text escaped as
// HTML; only the HREF is read back.
std::string pageListLine(const std::string& page)
{
    return "<DT><A HREF=\"" + escapeHtmlAttribute(page) + "\">" + escapeHtml(page) + "</A>" + "<P>";
}

StringList pageListEntries(const StringList& lines)
{
    StringList entries;
    for (const auto& line : lines)
        addLineEntries(line, entries);
    return entries;
}

PageListRead readPageList(const std::filesystem::path& file)
{
    LinesRead lines = readTextLines(file);
    PageListRead read;
    read.ok = lines.ok;
    read.error = std::move(lines.error);
    if (read.ok)
        read.entries = pageListEntries(lines.lines);
    return read;
}

StringList collectedPages(const StringList& entries)
{
    StringList pages = withoutExactDuplicates(entries);
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(pages.size());
    for (std::size_t index = 0; index < pages.size(); ++index)
        keys.emplace_back(platform::upperCase(pages[index]), index);
    // Ordered by the upper-cased text, ties broken by the exact text, so "a.htm" and "A.htm" both
    // stay, "A.htm" first; with exact duplicates gone, the order is fully fixed.
    std::sort(keys.begin(), keys.end(), [&pages](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return pages[a.second] < pages[b.second];
    });
    StringList sorted;
    sorted.reserve(pages.size());
    for (const auto& key : keys)
        sorted.push_back(std::move(pages[key.second]));
    return sorted;
}

StringList listedPages(const StringList& entries)
{
    StringList listed;
    for (auto& entry : withoutExactDuplicates(entries)) {
        if (isListablePage(entry))
            listed.push_back(std::move(entry));
    }
    return listed;
}

StringList pagesNotYetListed(const StringList& checked, const StringList& candidates)
{
    // Keeps the candidates not in `checked` and not already added, in candidate order; the set
    // views both lists' strings, which outlive it.
    std::unordered_set<std::string_view> held(checked.begin(), checked.end());
    StringList added;
    for (const auto& page : candidates) {
        if (held.insert(page).second)
            added.push_back(page);
    }
    return added;
}

platform::WriteResult CreatePageListFile(const std::filesystem::path& file, const std::string& makerAddress)
{
    return platform::writeLines(file, pageListHead(makerAddress));
}

platform::WriteResult writePageList(const std::filesystem::path& file, const std::string& makerAddress,
                                    const StringList& pages)
{
    StringList lines = pageListHead(makerAddress);
    lines.reserve(lines.size() + pages.size() + 1);
    for (const auto& page : pages)
        lines.push_back(pageListLine(page));
    lines.push_back(kClosingLine);
    return platform::writeLines(file, lines);
}

platform::WriteResult AddToPageListFile(const std::filesystem::path& file, const std::string& makerAddress,
                                        const std::string& newPage, StringList& pages)
{
    // The new page goes onto a copy, so `pages` changes only after a good write, and then becomes
    // the written pages collected: sorted, without exact duplicates, new one included. A page
    // already listed is written twice but kept once.
    StringList written = pages;
    written.push_back(newPage);
    platform::WriteResult result = writePageList(file, makerAddress, written);
    if (result)
        pages = collectedPages(written);
    return result;
}

std::string pageListReadProblem(const std::filesystem::path& file, const std::string& reason)
{
    return "Could not read the page list " + file.string() + ": " + reason + ".";
}

std::string pageListWriteProblem(const std::filesystem::path& file, const std::string& reason)
{
    return "Could not save the page list " + file.string() + ": " + reason + ".\r\nThe page list stays as it was.";
}

} // namespace linkverifier
