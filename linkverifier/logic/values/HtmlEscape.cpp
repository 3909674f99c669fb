/*
 * Escapes text for a generated page in one pass over its characters: ampersand, less-than and
 * greater-than always become entities, and the double quote only for attributes.
 */
#include "linkverifier/logic/values/HtmlEscape.h"

namespace linkverifier {

namespace {

std::string escaped(std::string_view text, bool inAttribute)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        // Each character is looked at once, so an input "&lt;" becomes "&amp;lt;" and shows as
        // written.
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += inAttribute ? "&quot;" : "\"";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

std::string escapeHtml(std::string_view text)
{
    return escaped(text, false);
}

std::string escapeHtmlAttribute(std::string_view text)
{
    return escaped(text, true);
}

} // namespace linkverifier
