/*
 * Builds the HTML texts from colours and a title by plain string joining. Attribute values are
 * wrapped in double quotes by quoted, with nothing escaped.
 */
#include "colourpickers/pigmentry/logic/TagText.h"

namespace pigmentry {

static std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string buildBodyTag(const ElementColours& colours)
{
    // The element colours go out by index: 0 is VLINK, 1 LINK, 2 ALINK, 3 TEXT and 4 BGCOLOR.
    return "<BODY VLINK=" + quoted(htmlColour(colours[0])) + " LINK=" + quoted(htmlColour(colours[1]))
        + " ALINK=" + quoted(htmlColour(colours[2])) + " TEXT=" + quoted(htmlColour(colours[3]))
        + " BGCOLOR=" + quoted(htmlColour(colours[4])) + ">";
}

std::string headText(const std::string& title)
{
    return "<HEAD><TITLE>" + title + "</TITLE></HEAD>";
}

std::string copyAsText(CopyKind kind, const std::string& bodyTag, const Rgb& currentColour, const std::string& title,
                       IncludeTitle includeTitle)
{
    switch (kind) {
    case CopyKind::BodyTag:
        // The head goes straight before the tag with no line break, unlike in htmlFileText.
        return includeTitle == IncludeTitle::Yes ? headText(title) + bodyTag : bodyTag;
    case CopyKind::FontColorTag:
        return "<FONT COLOR=" + quoted(htmlColour(currentColour)) + ">";
    case CopyKind::TableCellBackground:
        return "BGCOLOR=" + quoted(htmlColour(currentColour));
    case CopyKind::RawElement:
        return htmlColour(currentColour);
    }
    // Reached only by a value outside the four kinds, which gives an empty text.
    return {};
}

std::string htmlFileText(const std::string& bodyTag, const std::string& title, IncludeTitle includeTitle)
{
    std::string text;
    if (includeTitle == IncludeTitle::Yes)
        text += headText(title) + "\r\n";
    text += bodyTag + "\r\n";
    return text;
}

} // namespace pigmentry
