#pragma once
// String operations with the original runtime's rules: 1-based positions that clamp instead of throwing.

#include <string>
#include <string_view>

namespace platform {

// Up to `count` characters from 1-based position `index`. An index below 1 counts as 1, a count
// that runs past the end stops at the end, and anything outside the text gives "".
// copy("Hello", 2, 3) == "ell"; copy("Hello", 4, 99) == "lo"; copy("Hello", 9, 1) == "".
std::string copy(std::string_view text, long long index, long long count);

// Inserts `source` into `text` before 1-based position `index`; an index past the end appends,
// one below 1 prepends.
void insert(std::string_view source, std::string& text, long long index);

// Removes up to `count` characters from 1-based position `index`; out-of-range does nothing.
void deleteText(std::string& text, long long index, long long count);

// 1-based position of the first `needle` in `text` at or after `from`, 0 when absent or empty.
std::size_t pos(std::string_view needle, std::string_view text, std::size_t from = 1);

// ASCII-only case conversion; every other byte is kept, so the length never changes.
inline char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);
// upperCase into a string kept by the caller, so a loop over many lines reuses one buffer.
void assignUpperCase(std::string& target, std::string_view text);
bool sameText(std::string_view a, std::string_view b);

// Trimming removes blanks and control characters (every byte up to ' ').
std::string trim(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);

// Every occurrence of `from` replaced by `to`, in one pass.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace platform
