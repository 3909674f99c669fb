/*
 * Tells whether a link value names a resource no server could be asked for. It skips the leading
 * bytes at or below the blank, then tests a fixed list of scheme prefixes without regard to letter
 * case.
 */
#include "linkverifier/logic/links/LinkValues.h"

#include "platform/runtime/Strings.h"

namespace linkverifier {

namespace {

// Whether `text` begins with `upperPrefix` without regard to letter case.
bool startsWithNoCase(std::string_view text, std::string_view upperPrefix)
{
    if (text.size() < upperPrefix.size())
        return false;
    for (std::size_t index = 0; index < upperPrefix.size(); ++index) {
        // The prefixes are stored in upper case, so only the text side is upper-cased: "Data:"
        // matches "DATA:".
        if (platform::upperAscii(text[index]) != upperPrefix[index])
            return false;
    }
    return true;
}

constexpr std::string_view kNoNetworkSchemes[] = {"DATA:", "JAVASCRIPT:", "ABOUT:", "BLOB:", "TEL:", "SMS:"};

} // namespace

bool namesNoNetworkResource(std::string_view value)
{
    std::size_t start = 0;
    // Every byte up to and including the blank is skipped, so "\t data:x" counts as data. An
    // all-blank or empty value leaves nothing to match and gives false.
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
