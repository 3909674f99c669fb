/*
 * Converts between Windows colour values and the texts the table stores. colorToText and
 * textToColor map through one name table and fall back to "$" hex numbers. CheckColor,
 * ColorTextToHTML, HTMLToColorText and isHtmlColor move names and "$00BBGGRR" texts to and from
 * the "#RRGGBB" form of HTML.
 */
#include "tablebuilder/logic/ColorText.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <array>
#include <cctype>

namespace tablebuilder {

namespace {

struct NamedColor {
    const char* name;
    ColorValue value;
};

// Values are in 00BBGGRR order, so clRed is 0x0000FF and clBlue is 0xFF0000. The sixteen plain
// colours come first, then the system colours as kSystemColorFlag plus an index.
constexpr std::array kNamedColors = {
    NamedColor{"clBlack", 0x000000},
    NamedColor{"clMaroon", 0x000080},
    NamedColor{"clGreen", 0x008000},
    NamedColor{"clOlive", 0x008080},
    NamedColor{"clNavy", 0x800000},
    NamedColor{"clPurple", 0x800080},
    NamedColor{"clTeal", 0x808000},
    NamedColor{"clGray", 0x808080},
    NamedColor{"clSilver", 0xC0C0C0},
    NamedColor{"clRed", 0x0000FF},
    NamedColor{"clLime", 0x00FF00},
    NamedColor{"clYellow", 0x00FFFF},
    NamedColor{"clBlue", 0xFF0000},
    NamedColor{"clFuchsia", 0xFF00FF},
    NamedColor{"clAqua", 0xFFFF00},
    NamedColor{"clWhite", 0xFFFFFF},
    NamedColor{"clScrollBar", kSystemColorFlag | 0},
    NamedColor{"clBackground", kSystemColorFlag | 1},
    NamedColor{"clActiveCaption", kSystemColorFlag | 2},
    NamedColor{"clInactiveCaption", kSystemColorFlag | 3},
    NamedColor{"clMenu", kSystemColorFlag | 4},
    NamedColor{"clWindow", kSystemColorFlag | 5},
    NamedColor{"clWindowFrame", kSystemColorFlag | 6},
    NamedColor{"clMenuText", kSystemColorFlag | 7},
    NamedColor{"clWindowText", kSystemColorFlag | 8},
    NamedColor{"clCaptionText", kSystemColorFlag | 9},
    NamedColor{"clActiveBorder", kSystemColorFlag | 10},
    NamedColor{"clInactiveBorder", kSystemColorFlag | 11},
    NamedColor{"clAppWorkSpace", kSystemColorFlag | 12},
    NamedColor{"clHighlight", kSystemColorFlag | 13},
    NamedColor{"clHighlightText", kSystemColorFlag | 14},
    NamedColor{"clBtnFace", kSystemColorFlag | 15},
    NamedColor{"clBtnShadow", kSystemColorFlag | 16},
    NamedColor{"clGrayText", kSystemColorFlag | 17},
    NamedColor{"clBtnText", kSystemColorFlag | 18},
    NamedColor{"clInactiveCaptionText", kSystemColorFlag | 19},
    NamedColor{"clBtnHighlight", kSystemColorFlag | 20},
    NamedColor{"cl3DDkShadow", kSystemColorFlag | 21},
    NamedColor{"cl3DLight", kSystemColorFlag | 22},
    NamedColor{"clInfoText", kSystemColorFlag | 23},
    NamedColor{"clInfoBk", kSystemColorFlag | 24},
    NamedColor{"clNone", 0x1FFFFFFF},
};

struct HtmlName {
    const char* name;
    const char* html;
};

// Only the sixteen standard names have an HTML form; system colours depend on the desktop.
constexpr std::array kHtmlNames = {
    HtmlName{"clBlack", "#000000"},   HtmlName{"clBlue", "#0000FF"},   HtmlName{"clYellow", "#FFFF00"},
    HtmlName{"clGreen", "#008000"},   HtmlName{"clLime", "#00FF00"},   HtmlName{"clNavy", "#000080"},
    HtmlName{"clPurple", "#800080"},  HtmlName{"clAqua", "#00FFFF"},   HtmlName{"clSilver", "#C0C0C0"},
    HtmlName{"clFuchsia", "#FF00FF"}, HtmlName{"clRed", "#FF0000"},    HtmlName{"clTeal", "#008080"},
    HtmlName{"clWhite", "#FFFFFF"},   HtmlName{"clMaroon", "#800000"}, HtmlName{"clOlive", "#808000"},
    HtmlName{"clGray", "#808080"},
};

} // namespace

std::string colorToText(ColorValue value)
{
    // The table is searched in order, and the first entry with an equal value gives the name.
    for (const auto& named : kNamedColors) {
        if (named.value == value)
            return named.name;
    }
    return "$" + platform::intToHex(value, 8);
}

std::optional<ColorValue> textToColor(std::string_view text)
{
    for (const auto& named : kNamedColors) {
        // Names match in any case, so "CLRED" gives 0x0000FF.
        if (platform::sameText(named.name, text))
            return named.value;
    }
    const auto number = platform::strToInt(text);
    if (!number)
        return std::nullopt;
    // The integer is converted to 32 unsigned bits, so a negative number wraps: "-1" gives
    // 0xFFFFFFFF.
    return static_cast<ColorValue>(*number);
}

std::string CheckColor(std::string_view text)
{
    for (const auto& named : kHtmlNames) {
        // Unlike textToColor, this matches names only in their exact case, so "clred" gives "".
        if (text == named.name)
            return named.html;
    }
    // Any text that starts with "$" passes through unconverted, whatever follows it.
    if (platform::startsWith(text, "$"))
        return std::string(text);
    return {};
}

std::string ColorTextToHTML(std::string_view text)
{
    if (!platform::startsWith(text, "$"))
        return std::string(text);
    // Positions count from 1: "$00123456" gives the digits "123456", which are put back in pairs
    // from the end as "#563412".
    const std::string digits = platform::copy(text, 4, 6);
    return "#" + platform::copy(digits, 5, 2) + platform::copy(digits, 3, 2) + platform::copy(digits, 1, 2);
}

std::string HTMLToColorText(std::string_view text)
{
    // The six digits after "#" are reversed pair by pair, so "#563412" gives "$00123456", the
    // reverse of ColorTextToHTML.
    const std::string digits = platform::copy(text, 2, 6);
    return "$00" + platform::copy(digits, 5, 2) + platform::copy(digits, 3, 2) + platform::copy(digits, 1, 2);
}

bool isHtmlColor(std::string_view text)
{
    // Exactly seven characters are needed: "#FF00FF" passes, while "FF00FF" and "#FFF" do not.
    if (text.size() != 7 || text[0] != '#')
        return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

} // namespace tablebuilder
