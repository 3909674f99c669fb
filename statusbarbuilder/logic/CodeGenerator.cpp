/*
 * Builds the applet's HTML block by appending to one string in a fixed order: script lines, applet
 * tag, four parameter lines per message, the order parameter, the signature, the closing tag, and
 * then the links. Speeds and break times are converted from seconds to milliseconds via vbVal and
 * floatToStr, and any exponent is written out in full. In preview mode, links that do not mention
 * http get a file prefix pointing at the working directory.
 */
#include "statusbarbuilder/logic/CodeGenerator.h"

#include "statusbarbuilder/logic/TextHelpers.h"

#include "platform/runtime/Numbers.h"

#include <cmath>

namespace statusbarbuilder {

namespace {

constexpr const char* kLineEnd = "\r\n";

// The credit that follows the program's name in the signature line.
constexpr const char* kCredit = "v2.0 status bar messages";

// Each entry is followed by CR LF, so the empty entries become blank lines.
const char* const kScriptLines[] = {
    "<SCRIPT LANGUAGE=\"JavaScript\">",
    "",
    "var velmarid = null;",
    "",
    "function showref(obj)",
    "{",
    "\tif (navigator.userAgent.indexOf(\"Mozilla/3\")!=-1 || navigator.userAgent.indexOf(\"MSIE 3\")!=-1)",
    "\t{",
    "\t\twindow.clearTimeout(0);",
    "\t\tdocument.tickerlypro.tickerlypause();",
    "\t\twindow.status=obj.href;",
    "\t\tvelmarid=window.setTimeout(\"document.tickerlypro.tickerlygo();\", 5000);",
    "\t}",
    "\treturn true;",
    "}",
    "",
    "</SCRIPT>",
    "",
};

// Only "4" and "7" have their own words; "6", "" and any other text all give "scroll".
const char* typeWord(const std::string& styleCode)
{
    if (styleCode == "4")
        return "normal";
    if (styleCode == "7")
        return "typewriter";
    return "scroll";
}

// None, like any value without a case, gives an empty order value.
const char* orderWord(LineOrder order)
{
    switch (order) {
    case LineOrder::Forward:
        return "forward";
    case LineOrder::Reverse:
        return "reverse";
    case LineOrder::Random:
        return "random";
    case LineOrder::None:
        break;
    }
    return "";
}

void appendParam(std::string& block, const char* name, std::size_t number, const std::string& value)
{
    block += "<param name=\"";
    block += name;
    // The caller numbers messages from 1, so the first message produces line1, delay1, breaktime1
    // and type1.
    block += std::to_string(number);
    block += "\" value=\"";
    block += value;
    block += "\">";
    block += kLineEnd;
}

// "file:///" and the working directory with a separator after it, for a local link in the
// preview page. An absolute folder already brings its leading separator.
std::string previewPrefix(const std::string& workingDirectory)
{
    std::string folder = workingDirectory;
    // An empty folder becomes just the separator, so the front check below always has a character
    // to read.
    if (folder.empty() || folder.back() != kFolderSeparator)
        folder += kFolderSeparator;
    if (folder.front() == kFolderSeparator)
        return "file://" + folder;
    return "file:///" + folder;
}

std::string linkPrefix(const CodeInput& input, const std::string& target)
{
    // A target containing "http" anywhere, in any case, is left as it is. Without a
    // workingDirectory function the folder is taken as empty.
    if (!input.previewMode || containsIgnoringCase(target, "http"))
        return "";
    return previewPrefix(input.workingDirectory ? input.workingDirectory() : std::string());
}

void appendLinks(std::string& block, const CodeInput& input)
{
    // With no links, not even the "<BR>" is written.
    if (input.links.empty())
        return;
    block += "<BR>";
    for (const std::string& target : input.links) {
        block += "<A HREF=\"";
        block += linkPrefix(input, target);
        block += target;
        block += "\" onMouseOver=\"showref(this);\">";
        block += target;
        block += "</A> <BR>";
        block += kLineEnd;
    }
}

// The runtime's 15-digit text with any exponent written out: "1.5E-7" gives "0.00000015".
std::string withoutExponent(const std::string& text)
{
    const std::size_t e = text.find('E');
    if (e == std::string::npos)
        return text;
    std::string mantissa = text.substr(0, e);
    const int exponent = std::stoi(text.substr(e + 1));
    std::string sign;
    if (!mantissa.empty() && mantissa.front() == '-') {
        sign = "-";
        mantissa.erase(0, 1);
    }
    const std::size_t point = mantissa.find('.');
    std::string digits = mantissa;
    int pointAt = static_cast<int>(mantissa.size());
    if (point != std::string::npos) {
        digits.erase(point, 1);
        pointAt = static_cast<int>(point);
    }
    pointAt += exponent;
    // More examples: "1.234E2" gives pointAt 3 and "123.4"; "1.5E20" gives pointAt 21 and "15"
    // followed by 19 zeros.
    if (pointAt <= 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    if (pointAt >= static_cast<int>(digits.size()))
        return sign + digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    return sign + digits.substr(0, static_cast<std::size_t>(pointAt)) + "."
        + digits.substr(static_cast<std::size_t>(pointAt));
}

} // namespace

std::string millisecondsText(const std::string& seconds)
{
    const double milliseconds = platform::vbVal(seconds) * 1000.0;
    // Infinity or NaN from a huge or odd text becomes "0" rather than an exponent-free rendering.
    if (!std::isfinite(milliseconds))
        return "0";
    return withoutExponent(platform::floatToStr(milliseconds));
}

std::string CompileCode(const CodeInput& input)
{
    std::string block;
    // Only a capacity estimate; the block grows past it when texts are long.
    block.reserve(1024 + input.messages.size() * 200 + input.links.size() * 100);
    for (const char* line : kScriptLines) {
        block += line;
        block += kLineEnd;
    }

    block += "<applet code=tickerlypro.class width=1 height=2 name=\"tickerlypro\">";
    block += kLineEnd;
    std::size_t number = 0;
    for (const Message& message : input.messages) {
        // Incremented before use, so numbering starts at 1.
        ++number;
        appendParam(block, "line", number, message.text);
        appendParam(block, "delay", number, millisecondsText(message.speed));
        appendParam(block, "breaktime", number, millisecondsText(message.breakTime));
        appendParam(block, "type", number, typeWord(message.styleCode));
        // An empty line separates the parameter groups of successive messages.
        block += kLineEnd;
    }
    block += "<param name=\"order\" VALUE=\"";
    block += orderWord(input.order);
    block += "\">";
    block += kLineEnd;
    block += kLineEnd;
    block += "<-- This was created by TICKERLY ";
    block += kCredit;
    block += " -->";
    block += kLineEnd;
    block += "</applet>";
    block += kLineEnd;
    block += kLineEnd;

    appendLinks(block, input);
    // Always written, so the block ends with an empty line whether or not there are links.
    block += kLineEnd;
    return block;
}

} // namespace statusbarbuilder
