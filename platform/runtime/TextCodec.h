#pragma once
// The encodings the programs' texts come in: UTF-8, Windows-1252 for older files, and UTF-16
// for files that open with its byte-order mark.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class TextEncoding { Utf8, Windows1252, Utf16LE, Utf16BE };

// How a file's text is stored: its encoding, and whether a byte-order mark opens the file.
struct TextFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

// A file's text as UTF-8, and the form it was stored in.
struct DecodedText {
    std::string text;
    TextFormat format;
    // False when a byte-order mark names an encoding the bytes after it are not valid in; the
    // text then holds U+FFFD for what could not be read, and writing it back would lose bytes.
    bool exact = true;
};

// The one reading of a file's bytes: a byte-order mark names the encoding (UTF-8, UTF-16 LE or
// BE) and is not part of the text; else UTF-8 when the bytes are valid UTF-8, else Windows-1252.
DecodedText decodeText(std::string_view bytes);

// The one writing of a text: UTF-8 as the bytes of `format`, its byte-order mark first. A
// character the encoding has no bytes for (only Windows-1252 lacks any) is written as the HTML
// character reference "&#N;" with N its decimal code point.
std::string encodeText(std::string_view utf8, const TextFormat& format);

bool isAscii(std::string_view bytes);
// True when every character of the UTF-8 text has a Windows-1252 byte.
bool fitsWindows1252(std::string_view utf8);

// Bytes of `encoding`, no byte-order mark expected, as UTF-8; what is not valid becomes U+FFFD
// (Windows-1252 has no invalid bytes).
std::string toUtf8(std::string_view bytes, TextEncoding encoding);

bool isValidUtf8(std::string_view bytes);

// UTF-8 when the bytes are valid UTF-8, Windows-1252 otherwise.
TextEncoding detectEncoding(std::string_view bytes);

// Windows-1252 bytes as UTF-8. The five bytes the code page leaves undefined become the
// control characters of the same number, so every byte survives the trip back.
std::string windows1252ToUtf8(std::string_view bytes);

// UTF-8 as Windows-1252, or nothing when a character has no Windows-1252 byte.
std::optional<std::string> utf8ToWindows1252(std::string_view utf8);

// Code points of valid UTF-8; used by the conversions and by callers that count characters.
std::u32string utf8ToCodePoints(std::string_view utf8);
std::string codePointsToUtf8(std::u32string_view codePoints);

} // namespace platform
