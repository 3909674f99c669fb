#pragma once
// Number reading and writing with the original runtimes' rules.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Reads a whole text as a 32-bit integer: leading blanks, then an optional "+" or "-", then
// decimal digits or "$" and hexadecimal digits, and nothing after them. Anything else ("0x10"
// included, which a page would carry into its markup as it stands), an empty number or a value
// outside 32 bits gives nothing.
std::optional<std::int32_t> strToInt(std::string_view text);
std::int32_t strToIntDef(std::string_view text, std::int32_t fallback);

// The conversion error's message: "'12a' is not a valid integer value".
std::string invalidIntegerMessage(std::string_view text);

// The Basic runtime's Val: blanks anywhere are ignored, the number ends at the first character
// that cannot continue it, "&H" and "&O" read hexadecimal and octal, and no number at all is 0.
// vbVal("  12 3abc") == 123; vbVal("&HFF") == 255; vbVal("x") == 0.
double vbVal(std::string_view text);

// Decimal text with at most 15 significant digits, as the original runtime writes a floating
// value: 4025 -> "4025", 0.5 -> "0.5", 1e20 -> "1E20", 1.5e-7 -> "1.5E-7".
std::string floatToStr(double value);

std::string intToStr(long long value);

// The value of a hexadecimal digit in either letter case, or -1 for any other character.
int hexDigitValue(char c);

// Upper-case hexadecimal, padded with zeros to at least `digits` digits: intToHex(255, 4) == "00FF".
std::string intToHex(std::uint32_t value, int digits);

} // namespace platform
