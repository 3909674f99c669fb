#include "linkverifier/logic/links/LinkValues.h"

#include <cstdint>
#include <optional>

namespace linkverifier {

namespace {

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether `text` begins with `upperPrefix` without regard to letter case.
bool startsWithNoCase(std::string_view text, std::string_view upperPrefix)
{
    if (text.size() < upperPrefix.size())
        return false;
    for (std::size_t index = 0; index < upperPrefix.size(); ++index) {
        if (upperAscii(text[index]) != upperPrefix[index])
            return false;
    }
    return true;
}

void appendUtf8(std::string& out, std::uint32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

int digitValue(char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (!hex)
        return -1;
    const char upper = upperAscii(c);
    return (upper >= 'A' && upper <= 'F') ? upper - 'A' + 10 : -1;
}

struct Decoded {
    std::uint32_t codePoint;
    std::size_t length; // of the reference as written, "&" and ";" included
};

// "&#NN;" or "&#xHH;" at the start of `text`.
std::optional<Decoded> numericReference(std::string_view text)
{
    const bool hex = text.size() > 2 && upperAscii(text[2]) == 'X';
    std::size_t at = hex ? 3 : 2;
    const std::size_t digitsStart = at;
    std::uint32_t value = 0;
    bool tooLarge = false;
    for (; at < text.size(); ++at) {
        const int digit = digitValue(text[at], hex);
        if (digit < 0)
            break;
        // Past the last character every further digit keeps it past; the sum is not kept on.
        if (!tooLarge) {
            value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
            tooLarge = value > kLastCodePoint;
        }
    }
    if (at == digitsStart || at >= text.size() || text[at] != ';')
        return std::nullopt;
    if (tooLarge || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return Decoded{value, at + 1};
}

struct NamedReference {
    std::string_view name; // upper case, after the "&"
    char character;
};

constexpr NamedReference kNamedReferences[] = {
    {"AMP;", '&'}, {"LT;", '<'}, {"GT;", '>'}, {"QUOT;", '"'}, {"APOS;", '\''},
};

// The reference at the start of `text` (which begins with "&"), or nothing.
std::optional<Decoded> reference(std::string_view text)
{
    if (text.size() > 1 && text[1] == '#')
        return numericReference(text);
    for (const auto& named : kNamedReferences) {
        if (startsWithNoCase(text.substr(1), named.name))
            return Decoded{static_cast<unsigned char>(named.character), named.name.size() + 1};
    }
    return std::nullopt;
}

constexpr std::string_view kNoNetworkSchemes[] = {"DATA:", "JAVASCRIPT:", "ABOUT:", "BLOB:", "TEL:", "SMS:"};

} // namespace

std::string decodeCharacterReferences(std::string_view value)
{
    std::size_t amp = value.find('&');
    if (amp == std::string_view::npos)
        return std::string(value);
    std::string out;
    out.reserve(value.size());
    std::size_t at = 0;
    for (; amp != std::string_view::npos; amp = value.find('&', at)) {
        out.append(value.substr(at, amp - at));
        if (const auto decoded = reference(value.substr(amp))) {
            appendUtf8(out, decoded->codePoint);
            at = amp + decoded->length;
        } else {
            out += '&';
            at = amp + 1;
        }
    }
    out.append(value.substr(at));
    return out;
}

bool namesNoNetworkResource(std::string_view value)
{
    std::size_t start = 0;
    while (start < value.size() && static_cast<unsigned char>(value[start]) <= ' ')
        ++start;
    const std::string_view rest = value.substr(start);
    for (std::string_view scheme : kNoNetworkSchemes) {
        if (startsWithNoCase(rest, scheme))
            return true;
    }
    return false;
}

} // namespace linkverifier
