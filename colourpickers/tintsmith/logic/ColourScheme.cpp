/*
 * Writes and reads the one-line scheme file. readColourScheme splits the text into at most five
 * fields and refuses the whole text if any field holds a control character. It then requires five
 * fields and decodes each trimmed field, stopping at the first that fails. schemeLine builds the
 * line from the hex captions, and completeSchemeExtension restores an extension cut to ".tin".
 */
#include "colourpickers/tintsmith/logic/ColourScheme.h"

#include "colourpickers/tintsmith/logic/ChannelText.h"

#include "platform/runtime/Strings.h"

#include <optional>
#include <vector>

namespace tintsmith {
namespace {

// Up to `wanted` fields; a line end after the last field adds no empty field.
std::vector<std::string> leadingFields(std::string_view text, std::size_t wanted)
{
    std::vector<std::string> fields;
    std::string field;
    // Whether a field is pending at the end of the text. Any character and a comma set it; a line
    // end clears it. So "a," yields "a" and an empty second field, while "a\r\n" yields only "a".
    bool open = false;
    for (std::size_t i = 0; i < text.size() && fields.size() < wanted; ++i) {
        const char c = text[i];
        if (c == ',' || c == '\r' || c == '\n') {
            fields.push_back(field);
            field.clear();
            open = c == ',';
            // CR LF counts as one line end; without this skip, the LF would close an empty field
            // between the two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            continue;
        }
        field += c;
        open = true;
    }
    // The last field is kept only when text or a comma opened it and the limit is not yet reached.
    // For example, "#A,#B\r\n#C" gives three fields.
    if (open && fields.size() < wanted)
        fields.push_back(field);
    return fields;
}

std::string trimBlanks(const std::string& text)
{
    // Only spaces and tabs are trimmed. A field of nothing but blanks becomes empty, and
    // fieldColour then refuses it as too short.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Characters 2 to 7 carry the colour: the first is the "#" and is not looked at, and anything
// after the seventh is passed over, as every earlier reader of these files did.
std::optional<Rgb> fieldColour(const std::string& field)
{
    // The length check comes before characters 1 to 6 are indexed.
    if (field.size() < 7)
        return std::nullopt;
    const auto red = HexDigitsToValues(field[1], field[2]);
    const auto green = HexDigitsToValues(field[3], field[4]);
    const auto blue = HexDigitsToValues(field[5], field[6]);
    if (!red || !green || !blue)
        return std::nullopt;
    return Rgb{*red, *green, *blue};
}

bool isControlCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Bytes 0 to 31 other than tab, and 127, count as control characters. Tab is allowed because
    // trimBlanks removes it. Bytes from 128 up are not counted.
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

bool holdsControlCharacters(const std::vector<std::string>& fields)
{
    for (const std::string& field : fields) {
        for (const char c : field) {
            if (isControlCharacter(c))
                return true;
        }
    }
    return false;
}

} // namespace

std::string schemeLine(const HexCaptions& hex)
{
    return "#" + hex[0] + ",#" + hex[1] + ",#" + hex[2] + ",#" + hex[3] + ",#" + hex[4] + "\r\n";
}

ColourScheme readColourScheme(std::string_view text)
{
    ColourScheme scheme;
    const std::vector<std::string> fields = leadingFields(text, kTargetCount);
    // This check runs before the length check, so a binary file that yields fewer than five fields
    // is reported as not text rather than too short.
    if (holdsControlCharacters(fields)) {
        scheme.status = SchemeReadStatus::NotText;
        return scheme;
    }
    if (fields.size() < static_cast<std::size_t>(kTargetCount)) {
        scheme.status = SchemeReadStatus::TooShort;
        return scheme;
    }
    for (int i = 0; i < kTargetCount; ++i) {
        const std::string field = trimBlanks(fields[i]);
        const std::optional<Rgb> colour = fieldColour(field);
        if (!colour) {
            scheme.status = SchemeReadStatus::MalformedField;
            // The field number is 1-based for the message. badText is the field before trimming,
            // so the user sees exactly what the file holds.
            scheme.badField = i + 1;
            scheme.badText = fields[i];
            return scheme;
        }
        scheme.colours[i] = *colour;
    }
    return scheme;
}

// For example, "scheme.tin" becomes "scheme.tintsmith". A name already ending in ".tintsmith", or
// in anything else, comes back unchanged.
std::string completeSchemeExtension(const std::string& fileName)
{
    if (platform::endsWith(fileName, ".tin"))
        return fileName + "tsmith";
    return fileName;
}

} // namespace tintsmith
