#pragma once
// The one conversion pair between the programs' 8-bit texts and Qt's strings.

#include "platform/runtime/TextCodec.h"

#include <QString>

#include <string>
#include <string_view>

namespace platform {

// Decodes a text as a file is decoded: by its byte-order mark, else as UTF-8 when the bytes are
// valid UTF-8, else as Windows-1252.
QString toQString(std::string_view bytes);
// Decodes in the given encoding, for the lines of a text whose encoding was decided as a whole.
QString toQString(std::string_view bytes, TextEncoding encoding);

// Encodes as UTF-8, or as Windows-1252 when asked and every character has a byte there (a text
// that first came in as Windows-1252 goes back out byte for byte).
std::string fromQString(const QString& text, TextEncoding encoding = TextEncoding::Utf8);

} // namespace platform
