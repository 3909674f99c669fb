#pragma once
// The two encodings the programs' 8-bit texts come in: UTF-8, and Windows-1252 for older files.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class TextEncoding { Utf8, Windows1252 };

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
