/*
 * Converts text between UTF-8, Windows-1252 and UTF-16 bytes, going through UTF-8 text or code
 * points in between. Reading runs decodeText or toUtf8 into the decoders here, which replace what
 * cannot be read with U+FFFD. Writing runs encodeText through utf8ToCodePoints to a per-code-point
 * writer: appendUtf16 for UTF-16, or windows1252Byte with a character-reference fallback.
 * sequenceLength is the single UTF-8 check behind isValidUtf8, fitsWindows1252 (through
 * everyCharacter) and utf8ToCodePoints, so they agree on what is valid. kHighControls is read in
 * both directions.
 */
#include "platform/runtime/TextCodec.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the undefined ones keep their own number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes below 0x80 and from 0xA0 up equal their code point; only 0x80 to 0x9F go through the
// table, so byte 0x85 reads entry 5.
char32_t windows1252CodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

// Code points in the two identity ranges come back directly. Any other is found by a linear search
// of the 32 entries, where index i gives byte 0x80 + i. Nothing is returned when neither finds it,
// including for values from 0x80 to 0x9F that the table does not hold.
std::optional<unsigned char> windows1252Byte(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

// One to four bytes, chosen by size. For U+00E9, 0xE9 < 0x800, so 0xC0 | (0xE9 >> 6) = 0xC3 then
// 0x80 | (0xE9 & 0x3F) = 0xA9.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Length of the valid UTF-8 sequence at `i`, or 0 when it is not one.
std::size_t sequenceLength(std::string_view s, std::size_t i, char32_t& codePoint)
{
    // The caller keeps i < s.size(). Lead bytes 0xC0 and 0xC1 are rejected because they could only
    // start an overlong two-byte form, and 0xF5 and up because they would pass U+10FFFF.
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid rather than read past the end.
    if (i + length > s.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        // Each continuation byte must be 10xxxxxx; its low six bits are shifted in below those
        // already gathered.
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Rejects overlong forms (below the smallest value needing this length, as E0 80 80), values
    // past U+10FFFF from an F4 lead, and surrogates such as ED A0 80 = U+D800.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

// True when unit lies in the 1024 values from first; 0xD800 is passed for high and 0xDC00 for low
// surrogates.
bool isSurrogate(char32_t unit, char32_t first)
{
    return unit >= first && unit <= first + 0x3FF;
}

// UTF-16 code units as UTF-8; a lone surrogate or a last odd byte becomes U+FFFD and clears `exact`.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian, bool& exact)
{
    std::string out;
    out.reserve(bytes.size());
    // Reads the 16-bit unit at byte i in the chosen byte order; the caller ensures i + 1 is in
    // range.
    const auto unitAt = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    };
    std::size_t i = 0;
    // exact is only ever cleared here, so callers must start it at true.
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t unit = unitAt(i);
        // A high unit followed by a low one forms one code point: D83D DE00 gives 0x10000 + (0x3D
        // << 10) + 0x200 = U+1F600. The extra i += 2 plus the loop's step skips both units.
        if (isSurrogate(unit, 0xD800) && i + 3 < bytes.size() && isSurrogate(unitAt(i + 2), 0xDC00)) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00));
            i += 2;
        } else if (isSurrogate(unit, 0xD800) || isSurrogate(unit, 0xDC00)) {
            appendUtf8(out, 0xFFFD);
            exact = false;
        } else {
            appendUtf8(out, unit);
        }
    }
    // An odd byte count leaves one byte that cannot form a unit.
    if (i < bytes.size()) {
        appendUtf8(out, 0xFFFD);
        exact = false;
    }
    return out;
}

// For U+1F600, 0xF600 >> 10 = 0x3D gives unit 0xD83D and 0xF600 & 0x3FF = 0x200 gives 0xDE00, each
// written in the chosen byte order.
void appendUtf16(std::string& out, char32_t c, bool bigEndian)
{
    const auto unit = [&](char32_t u) {
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        out.push_back(bigEndian ? high : low);
        out.push_back(bigEndian ? low : high);
    };
    if (c >= 0x10000) {
        unit(0xD800 + ((c - 0x10000) >> 10));
        unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
        unit(c);
    }
}

// True when the bytes are valid UTF-8 and `accept` takes every character beyond ASCII.
template <typename Accept> bool everyCharacter(std::string_view bytes, Accept accept)
{
    for (std::size_t i = 0; i < bytes.size();) {
        // ASCII bytes are skipped without decoding, so accept only ever sees code points of 0x80
        // and up.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = sequenceLength(bytes, i, codePoint);
        if (length == 0 || !accept(codePoint))
            return false;
        i += length;
    }
    return true;
}

} // namespace

bool isValidUtf8(std::string_view bytes)
{
    return everyCharacter(bytes, [](char32_t) { return true; });
}

TextEncoding detectEncoding(std::string_view bytes)
{
    // Never returns a UTF-16 encoding; those are recognized only by their mark in decodeText.
    return isValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes)
        appendUtf8(out, windows1252CodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> utf8ToWindows1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    // Invalid UTF-8 reaches this loop as U+FFFD and is looked up like any other code point; the
    // first character without a byte ends the conversion with nothing.
    for (char32_t c : utf8ToCodePoints(utf8)) {
        const auto byte = windows1252Byte(c);
        if (!byte)
            return std::nullopt;
        out.push_back(static_cast<char>(*byte));
    }
    return out;
}

DecodedText decodeText(std::string_view bytes)
{
    DecodedText decoded;
    // The mark is removed before checking, so format records it and text never holds it. Invalid
    // bytes after it are rebuilt with U+FFFD and exact is cleared.
    if (bytes.starts_with(kUtf8Mark)) {
        decoded.format = {TextEncoding::Utf8, true};
        bytes.remove_prefix(kUtf8Mark.size());
        decoded.exact = isValidUtf8(bytes);
        decoded.text = decoded.exact ? std::string(bytes) : codePointsToUtf8(utf8ToCodePoints(bytes));
    } else if (bytes.starts_with(kUtf16LEMark) || bytes.starts_with(kUtf16BEMark)) {
        // Both UTF-16 marks are two bytes, so substr(2) drops either one.
        const bool bigEndian = bytes.starts_with(kUtf16BEMark);
        decoded.format = {bigEndian ? TextEncoding::Utf16BE : TextEncoding::Utf16LE, true};
        decoded.text = utf16ToUtf8(bytes.substr(2), bigEndian, decoded.exact);
    } else if (isValidUtf8(bytes)) {
        decoded.text = std::string(bytes);
    } else {
        // Windows-1252 takes any byte, so this last branch leaves exact true.
        decoded.format.encoding = TextEncoding::Windows1252;
        decoded.text = windows1252ToUtf8(bytes);
    }
    return decoded;
}

std::string toUtf8(std::string_view bytes, TextEncoding encoding)
{
    // Needed only as the UTF-16 decoder's out parameter; its value is not returned.
    bool exact = true;
    switch (encoding) {
    case TextEncoding::Utf8:
        return isValidUtf8(bytes) ? std::string(bytes) : codePointsToUtf8(utf8ToCodePoints(bytes));
    case TextEncoding::Windows1252:
        return windows1252ToUtf8(bytes);
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return utf16ToUtf8(bytes, encoding == TextEncoding::Utf16BE, exact);
    }
    return std::string(bytes);
}

std::string encodeText(std::string_view utf8, const TextFormat& format)
{
    std::string out;
    switch (format.encoding) {
    case TextEncoding::Utf8:
        out.reserve(utf8.size() + kUtf8Mark.size());
        if (format.byteOrderMark)
            out += kUtf8Mark;
        out += utf8;
        return out;
    case TextEncoding::Windows1252:
        out.reserve(utf8.size());
        // Each code point without a byte is written as its decimal reference, so U+03A9 becomes
        // "&#937;".
        for (char32_t c : utf8ToCodePoints(utf8)) {
            if (const auto byte = windows1252Byte(c))
                out.push_back(static_cast<char>(*byte));
            else
                out += "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ";";
        }
        return out;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        const bool bigEndian = format.encoding == TextEncoding::Utf16BE;
        // Each UTF-8 byte yields at most two UTF-16 bytes (a four-byte sequence becomes a
        // four-byte pair), plus two for the mark.
        out.reserve(2 * utf8.size() + 2);
        if (format.byteOrderMark)
            out += bigEndian ? kUtf16BEMark : kUtf16LEMark;
        for (char32_t c : utf8ToCodePoints(utf8))
            appendUtf16(out, c, bigEndian);
        return out;
    }
    }
    return std::string(utf8);
}

bool isAscii(std::string_view bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

bool fitsWindows1252(std::string_view utf8)
{
    // Validity and fit are checked in one pass; invalid UTF-8 counts as not fitting.
    return everyCharacter(utf8, [](char32_t codePoint) { return windows1252Byte(codePoint).has_value(); });
}

std::u32string utf8ToCodePoints(std::string_view utf8)
{
    std::u32string out;
    out.reserve(utf8.size());
    // Each invalid byte gives its own U+FFFD and decoding resumes at the next byte, so a cut-off
    // E2 82 at the end yields two replacements.
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t codePoint = 0;
        const std::size_t length = sequenceLength(utf8, i, codePoint);
        if (length == 0) {
            out.push_back(0xFFFD);
            ++i;
        } else {
            out.push_back(codePoint);
            i += length;
        }
    }
    return out;
}

std::string codePointsToUtf8(std::u32string_view codePoints)
{
    std::string out;
    // One byte per code point, the least the result can need.
    out.reserve(codePoints.size());
    for (char32_t c : codePoints)
        appendUtf8(out, c);
    return out;
}

} // namespace platform
