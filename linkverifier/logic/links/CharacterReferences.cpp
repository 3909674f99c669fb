/*
 * Decodes "&" references with one loop, decodeBy, which takes two settings: a NumberRule bounding
 * what a numeric reference may name, and an append function that writes the character as UTF-8 or
 * as a single byte. At each "&", reference chooses between numeric and named parsing. A reference
 * that does not parse is copied as written, and the scan moves on by one character.
 */
#include "linkverifier/logic/links/CharacterReferences.h"

#include "platform/runtime/Strings.h"

#include <cstdint>
#include <optional>

namespace linkverifier {

namespace {

// What a numeric reference may name, and how many digits it may have.
struct NumberRule {
    std::size_t maxDigits;
    std::uint32_t lowest;
    std::uint32_t highest;
};

// An npos digit limit means the number of digits is bounded only by the text.
constexpr NumberRule kLinkNumbers{std::string_view::npos, 0, 0x10FFFF};
// A seventh digit, as in "&#0000065;", stops the loop on a digit rather than on ";", so the
// reference is left as written.
constexpr NumberRule kPageListNumbers{6, 1, 255};

struct Decoded {
    std::uint32_t codePoint;
    std::size_t length; // of the reference as written, "&" and ";" included
};

int digitValue(char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "&#NN;" or "&#xHH;" at the start of `text`, by `rule`; surrogates name no character.
std::optional<Decoded> numericReference(std::string_view text, const NumberRule& rule)
{
    // "&#x26;" is hex with digits from index 3, giving value 38 and length 6; "&#38;" names the
    // same character with length 5.
    const bool hex = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
    std::size_t at = hex ? 3 : 2;
    const std::size_t digitsStart = at;
    std::uint32_t value = 0;
    bool tooLarge = false;
    for (; at < text.size() && at - digitsStart < rule.maxDigits; ++at) {
        const int digit = digitValue(text[at], hex);
        if (digit < 0)
            break;
        // Past the highest character every further digit keeps it past; the sum is not kept on.
        if (!tooLarge) {
            value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
            tooLarge = value > rule.highest;
        }
    }
    // No digits, as in "&#;" or "&#x;", or text that ends before a ";", leaves the reference
    // undecoded.
    if (at == digitsStart || at >= text.size() || text[at] != ';')
        return std::nullopt;
    // "&#1114112;" is past 0x10FFFF, and "&#0;" is below the page-list minimum of 1, so both stay
    // as written.
    if (tooLarge || value < rule.lowest || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return Decoded{value, at + 1};
}

struct NamedReference {
    std::string_view name; // after the "&"
    char character;
};

constexpr NamedReference kNamedReferences[] = {
    {"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''},
};

// The reference at the start of `text` (which begins with "&"), or nothing.
std::optional<Decoded> reference(std::string_view text, const NumberRule& numbers)
{
    if (text.size() > 1 && text[1] == '#')
        return numericReference(text, numbers);
    for (const auto& named : kNamedReferences) {
        // substr stops at the end of the text, so a cut-off "&am" compares short and fails;
        // "&AMP;" still gives "&".
        if (platform::sameText(text.substr(1, named.name.size()), named.name))
            return Decoded{static_cast<unsigned char>(named.character), named.name.size() + 1};
    }
    return std::nullopt;
}

// 0xE9 becomes the two bytes 0xC3 0xA9, and 0x20AC becomes the three bytes 0xE2 0x82 0xAC.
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

void appendByte(std::string& out, std::uint32_t character)
{
    // Under kPageListNumbers only values from 1 to 255 reach here, so the cast keeps the whole
    // value.
    out += static_cast<char>(character);
}

std::string decodeBy(std::string_view value, const NumberRule& numbers, void (*append)(std::string&, std::uint32_t))
{
    std::size_t amp = value.find('&');
    // A value without "&" is copied without any scanning.
    if (amp == std::string_view::npos)
        return std::string(value);
    std::string out;
    out.reserve(value.size());
    std::size_t at = 0;
    for (; amp != std::string_view::npos; amp = value.find('&', at)) {
        out.append(value.substr(at, amp - at));
        if (const auto decoded = reference(value.substr(amp), numbers)) {
            append(out, decoded->codePoint);
            at = amp + decoded->length;
        } else {
            // The "&" alone is copied and the scan resumes after it, so "&&amp;" becomes "&&".
            out += '&';
            at = amp + 1;
        }
    }
    out.append(value.substr(at));
    return out;
}

} // namespace

std::string decodeCharacterReferences(std::string_view value)
{
    return decodeBy(value, kLinkNumbers, appendUtf8);
}

std::string decodePageListReferences(std::string_view text)
{
    return decodeBy(text, kPageListNumbers, appendByte);
}

} // namespace linkverifier
