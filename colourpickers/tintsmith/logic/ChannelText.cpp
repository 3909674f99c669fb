/*
 * Turns typed channel text into values from 0 to 255 and into two-digit hex, and decides what a
 * channel field may keep. All parsing rests on isDecimalNumber, so text it rejects counts as 0 or
 * is refused.
 */
#include "colourpickers/tintsmith/logic/ChannelText.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <cmath>

namespace tintsmith {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Blanks around, an optional sign, digits with at most one decimal point, and at least one digit.
bool isDecimalNumber(std::string_view text)
{
    // For example, " -3.5 " passes, while "1.2.3", "1e3" and a lone "+" fail.
    const std::string trimmed = platform::trim(text);
    std::string_view rest = trimmed;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-'))
        rest.remove_prefix(1);
    bool seenDigit = false;
    bool seenPoint = false;
    for (char c : rest) {
        if (isDigit(c)) {
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            return false;
        }
    }
    return seenDigit;
}

// Halves go to the even neighbour, as the hexadecimal conversion of the original runtime does.
long long roundedWhole(double value)
{
    // For example, 2.5 gives 2 and 3.5 gives 4.
    return static_cast<long long>(std::nearbyint(value));
}

int hexDigitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

int channelValue(std::string_view text)
{
    if (!isDecimalNumber(text))
        return 0;
    // For example, "300" gives 255, "-4" gives 0 and "127.5" gives 128.
    const double value = std::clamp(platform::vbVal(text), 0.0, 255.0);
    return static_cast<int>(roundedWhole(value));
}

std::string hexPair(int value)
{
    // Out-of-range values are clamped first, so 300 gives the same pair as 255.
    return platform::intToHex(static_cast<std::uint32_t>(std::clamp(value, 0, 255)), 2);
}

std::optional<std::string> acceptedChannelText(std::string_view text)
{
    if (!isDecimalNumber(text))
        return std::nullopt;
    const double value = platform::vbVal(text);
    if (value > 255)
        return "255";
    if (value < 0)
        return "0";
    // For example, "12.7" becomes "13"; whole values in range keep their original text, blanks
    // included.
    if (value != std::floor(value))
        return platform::intToStr(roundedWhole(value));
    return std::string(text);
}

std::optional<int> HexDigitsToValues(char first, char second)
{
    const int high = hexDigitValue(first);
    const int low = hexDigitValue(second);
    if (high < 0 || low < 0)
        return std::nullopt;
    // Either digit may be upper or lower case; any character that is not a hex digit gives
    // nothing.
    return 16 * high + low;
}

} // namespace tintsmith
