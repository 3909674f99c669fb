#pragma once
// Reading and writing the text of one red, green or blue box.

#include <optional>
#include <string>
#include <string_view>

namespace tintsmith {

// The channel a box text stands for, always 0 to 255: a fraction is rounded to the nearest
// whole number and anything outside the range is held at its nearer end. A text that is no
// number counts as 0. The box rule keeps such texts out; this is the last guard before a
// value reaches a label, a colour or a scroll bar.
int channelValue(std::string_view text);

// Two upper-case hexadecimal digits: 7 -> "07", 0 -> "00", 255 -> "FF".
std::string hexPair(int value);

// What a box keeps when the user leaves it with `text` in it: the text itself for a whole
// number 0 to 255, "255" above the range, "0" below it, the rounded whole number for a
// fraction, and nothing (the edit is refused) for a text that is not a number at all.
std::optional<std::string> acceptedChannelText(std::string_view text);

// The value of two hexadecimal digits, either case: 16 x first + second; nothing when either
// character is no hexadecimal digit.
std::optional<int> HexDigitsToValues(char first, char second);

} // namespace tintsmith
