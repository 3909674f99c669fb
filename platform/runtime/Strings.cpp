/*
 * Implements the 1-based, clamping string helpers. Positions become 0-based offsets only after
 * range checks, and counts are cut to what remains, so substr, insert and erase never get an
 * offset past the end. Case conversion and trimming act on ASCII bytes only; bytes above 127, as
 * in UTF-8 text, pass through unchanged.
 */
#include "platform/runtime/Strings.h"

#include <algorithm>

namespace platform {

namespace {

bool isTrimmed(unsigned char c)
{
    // The byte is taken as unsigned so that bytes above 127 count as above ' ' and are never
    // trimmed.
    return c <= ' ';
}

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string copy(std::string_view text, long long index, long long count)
{
    const auto length = static_cast<long long>(text.size());
    if (index < 1)
        index = 1;
    if (index > length || count <= 0)
        return {};
    // copy("Hello", 4, 99): the count becomes min(99, 5 - 4 + 1) = 2, giving "lo".
    count = std::min(count, length - index + 1);
    return std::string(text.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count)));
}

void insert(std::string_view source, std::string& text, long long index)
{
    const auto length = static_cast<long long>(text.size());
    // An index of 0 prepends; any index of length + 1 or more appends.
    index = std::clamp(index, 1LL, length + 1);
    text.insert(static_cast<std::size_t>(index - 1), source);
}

void deleteText(std::string& text, long long index, long long count)
{
    const auto length = static_cast<long long>(text.size());
    // Unlike copy, an index below 1 does nothing here rather than counting as 1.
    if (index < 1 || index > length || count <= 0)
        return;
    count = std::min(count, length - index + 1);
    text.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

std::size_t pos(std::string_view needle, std::string_view text, std::size_t from)
{
    if (needle.empty() || from < 1 || from > text.size())
        return 0;
    // pos("l", "Hello") finds offset 2 and returns 3; 0 is kept for "not found", which is why the
    // result is offset + 1.
    const auto found = text.find(needle, from - 1);
    return found == std::string_view::npos ? 0 : found + 1;
}

std::string upperCase(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), upperAscii);
    return result;
}

void assignUpperCase(std::string& target, std::string_view text)
{
    target.assign(text);
    std::transform(target.begin(), target.end(), target.begin(), upperAscii);
}

std::string lowerCase(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lowerAscii);
    return result;
}

bool sameText(std::string_view a, std::string_view b)
{
    // The sizes are compared first because the three-iterator std::equal assumes b is at least as
    // long as a.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upperAscii(x) == upperAscii(y); });
}

std::string trimLeft(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size() && isTrimmed(static_cast<unsigned char>(text[first])))
        ++first;
    return std::string(text.substr(first));
}

std::string trimRight(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && isTrimmed(static_cast<unsigned char>(text[end - 1])))
        --end;
    return std::string(text.substr(0, end));
}

std::string trim(std::string_view text)
{
    return trimLeft(trimRight(text));
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of text, so a prefix longer than the text compares against a shorter
    // piece and fails.
    return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    // The search resumes after each replaced match, so replaced text is never searched again:
    // replaceAll("aaa", "aa", "a") gives "aa".
    for (auto found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
        result.append(text.substr(start, found - start));
        result.append(to);
        start = found + from.size();
    }
    result.append(text.substr(start));
    return result;
}

} // namespace platform
