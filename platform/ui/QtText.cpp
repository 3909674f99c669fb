/*
 * Converts between the programs' 8-bit texts and QString, always passing through UTF-8: incoming
 * bytes are handed to Qt as they are when already UTF-8, else converted by the text codec first.
 * Outgoing text leaves Qt as UTF-8 and is narrowed or re-encoded only when another encoding is
 * asked for.
 */
#include "platform/ui/QtText.h"

namespace platform {

namespace {

QString fromUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

QString toQString(std::string_view bytes)
{
    // Valid UTF-8 that starts with a byte-order mark still goes through decodeText, so the mark is
    // dealt with there rather than by Qt.
    if (isValidUtf8(bytes) && !bytes.starts_with("\xEF\xBB\xBF"))
        return fromUtf8(bytes);
    return fromUtf8(decodeText(bytes).text);
}

QString toQString(std::string_view bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8 && isValidUtf8(bytes))
        return fromUtf8(bytes);
    return fromUtf8(toUtf8(bytes, encoding));
}

std::string fromQString(const QString& text, TextEncoding encoding)
{
    const QByteArray utf8 = text.toUtf8();
    std::string bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    if (encoding == TextEncoding::Windows1252) {
        // When some character has no Windows-1252 byte the narrowing gives nothing, and the UTF-8
        // bytes are returned instead.
        if (auto narrow = utf8ToWindows1252(bytes))
            return *narrow;
    } else if (encoding != TextEncoding::Utf8) {
        return encodeText(bytes, {encoding, false});
    }
    return bytes;
}

} // namespace platform
