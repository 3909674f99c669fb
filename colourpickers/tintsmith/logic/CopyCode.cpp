/*
 * Formats the five hex captions as HTML for the clipboard, each preceded by "#". hex[0] to hex[4]
 * are background, text, link, active link and visited link, the order that
 * ColourTargets::hexCaptions produces. Neither function checks the captions' contents.
 */
#include "colourpickers/tintsmith/logic/CopyCode.h"

namespace tintsmith {

std::string bodyTagText(const HexCaptions& hex)
{
    const std::string quote = "\"";
    std::string text;
    text += "<BODY BGCOLOR=" + quote + "#" + hex[0] + quote;
    text += " TEXT=" + quote + "#" + hex[1] + quote;
    text += " LINK=" + quote + "#" + hex[2] + quote;
    text += " ALINK=" + quote + "#" + hex[3] + quote;
    text += " VLINK=" + quote + "#" + hex[4] + quote;
    text += ">";
    return text;
}

std::string styleSheetText(const HexCaptions& hex)
{
    std::string text = "<STYLE>";
    text += " BODY { background : #" + hex[0] + ";";
    text += "  color : #" + hex[1] + "}";
    text += " A:link { color : #" + hex[2] + "}";
    text += " A:active { color: #" + hex[3] + "}";
    text += " A:visited { color : #" + hex[4] + "}";
    text += "</STYLE>";
    return text;
}

} // namespace tintsmith
