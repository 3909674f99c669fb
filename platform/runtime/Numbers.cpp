/*
 * Parses and formats numbers under two runtimes' rules. strToInt reads a whole text as a 32-bit
 * integer with an optional "$" hexadecimal prefix. vbVal drops all blanks, reads the longest
 * number at the start, and handles "&H" and "&O". floatToStr, intToStr and intToHex write values.
 * Both parsers use digitValue, which turns hexDigitValue's -1 into 99, so one comparison with the
 * radix rejects both non-digits and digits too large for it.
 */
#include "platform/runtime/Numbers.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace platform {

namespace {

// A digit's value in any radix up to 16; 99 for a character that is no digit.
int digitValue(char c)
{
    const int value = hexDigitValue(c);
    return value < 0 ? 99 : value;
}

bool isBasicBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Collects the characters Val looks at, leaving out the blanks it skips.
std::string withoutBlanks(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (!isBasicBlank(c))
            result.push_back(c);
    }
    return result;
}

double basicRadixValue(std::string_view digits, int radix)
{
    std::uint64_t value = 0;
    std::size_t used = 0;
    for (char c : digits) {
        const int digit = digitValue(c);
        // The 16-digit cap keeps the 64-bit value from overflowing: 16 hexadecimal digits fill
        // exactly 64 bits, and 16 octal digits only 48.
        if (digit >= radix || used >= 16)
            break;
        value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
        ++used;
    }
    // Up to 16 bits the value is a signed Integer, up to 32 bits a signed Long.
    if (value <= 0xFFFF)
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    // "&HFFFF" has already become -1 above. "&H12345" stays 74565 here, and "&HFFFFFFFF" becomes
    // -1 as a 32-bit value.
    if (value <= 0xFFFFFFFFULL)
        return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
    return static_cast<double>(value);
}

} // namespace

std::optional<std::int32_t> strToInt(std::string_view text)
{
    std::size_t i = 0;
    // Only spaces are skipped, not tabs, and nothing may follow the digits.
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int radix = 10;
    if (i < text.size() && text[i] == '$') {
        radix = 16;
        ++i;
    }
    // "", "-" and "$" have no digits and give nothing.
    if (i >= text.size())
        return std::nullopt;

    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i]);
        if (digit >= radix)
            return std::nullopt;
        magnitude = magnitude * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
        // Checking after each digit keeps the 64-bit value from overflowing. Decimal text up to
        // 4294967295 passes here and is range-checked below.
        if (magnitude > 0xFFFFFFFFULL)
            return std::nullopt;
    }
    if (radix == 16) {
        // Hexadecimal text names the 32 bits themselves: "$FFFFFFFF" is -1.
        const auto bits = static_cast<std::uint32_t>(magnitude);
        const auto value = static_cast<std::int32_t>(bits);
        // "-$1" gives 0 - 1 = 0xFFFFFFFF, which is -1; "$80000000" and "-$80000000" both give the
        // smallest 32-bit value.
        return negative ? static_cast<std::int32_t>(0U - bits) : value;
    }
    const long long value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    // "-2147483648" is accepted and "2147483648" is refused.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t strToIntDef(std::string_view text, std::int32_t fallback)
{
    return strToInt(text).value_or(fallback);
}

std::string invalidIntegerMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

double vbVal(std::string_view text)
{
    // Blanks are dropped first, so "1 2" reads as 12.
    const std::string compact = withoutBlanks(text);
    std::string_view rest(compact);
    // An "&" without H or O falls through to the decimal scan, which finds no digit and gives 0.
    if (rest.size() >= 2 && rest[0] == '&') {
        if (rest[1] == 'H' || rest[1] == 'h')
            return basicRadixValue(rest.substr(2), 16);
        if (rest[1] == 'O' || rest[1] == 'o')
            return basicRadixValue(rest.substr(2), 8);
    }

    std::string number;
    std::size_t i = 0;
    if (i < rest.size() && (rest[i] == '+' || rest[i] == '-'))
        number.push_back(rest[i++]);
    bool anyDigit = false;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') {
        number.push_back(rest[i++]);
        anyDigit = true;
    }
    if (i < rest.size() && rest[i] == '.') {
        number.push_back(rest[i++]);
        while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') {
            number.push_back(rest[i++]);
            anyDigit = true;
        }
    }
    // A lone "." or sign gives 0, while ".5" reads as 0.5.
    if (!anyDigit)
        return 0.0;
    // A D exponent is read like E. An exponent marker without digits ("12E") is ignored, leaving
    // 12.
    if (i < rest.size() && (rest[i] == 'E' || rest[i] == 'e' || rest[i] == 'D' || rest[i] == 'd')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < rest.size() && (rest[j] == '+' || rest[j] == '-'))
            exponent.push_back(rest[j++]);
        const std::size_t digitsStart = j;
        while (j < rest.size() && rest[j] >= '0' && rest[j] <= '9')
            exponent.push_back(rest[j++]);
        if (j > digitsStart)
            number += exponent;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    // A value too large for a double, such as "1E400", gives 0 rather than infinity.
    return std::isfinite(value) ? value : 0.0;
}

std::string floatToStr(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    char buffer[64];
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints "0.3".
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text(buffer);
    // Negative zero prints as "-0" with %g, so it is written as "0".
    if (text == "-0")
        return "0";
    // "1e+20" becomes "1E20" and "1.5e-07" becomes "1.5E-7".
    const auto e = text.find('e');
    if (e == std::string::npos)
        return text;
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    std::string sign;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        if (exponent[0] == '-')
            sign = "-";
        exponent.erase(0, 1);
    }
    // Leading zeros of the exponent are dropped but one digit stays, so "07" becomes "7".
    while (exponent.size() > 1 && exponent[0] == '0')
        exponent.erase(0, 1);
    return mantissa + "E" + sign + exponent;
}

std::string intToStr(long long value)
{
    return std::to_string(value);
}

std::string intToHex(std::uint32_t value, int digits)
{
    char buffer[16];
    // The width is clamped to 0 through 8, since a 32-bit value needs at most eight hexadecimal
    // digits; the buffer of 16 always holds the result.
    std::snprintf(buffer, sizeof buffer, "%0*X", digits < 0 ? 0 : (digits > 8 ? 8 : digits), value);
    return buffer;
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace platform
