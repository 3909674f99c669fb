#pragma once
// One entry of the message list and the line order of the whole list.

#include <optional>
#include <string>

namespace statusbarbuilder {

// One message as the four parallel lists of the editor hold it: the text (List1), the style
// code (List2), the speed (List3) and the break time (List4). The codes and seconds are kept as
// the texts that were stored, since documents edited by hand may hold anything there.
struct Message {
    std::string text;
    std::string styleCode; // "4" Normal, "6" Scroll, "7" Type Writer, "" when none was chosen
    std::string speed;     // seconds, as the speed box showed them ("1", "0.025")
    std::string breakTime; // seconds, as the break box showed them

    bool operator==(const Message&) const = default;
};

// The three options of the "LineOrder" frame; at most one is selected.
enum class LineOrder { None, Forward, Reverse, Random };

// The three options of the "Scroll Style" frame.
enum class ScrollStyle { None, Normal, Scroll, TypeWriter };

// "4", "6", "7" or "" for no style.
std::string styleCodeOf(ScrollStyle style);

// The style whose code is `code`; nothing for any other text.
std::optional<ScrollStyle> styleForCode(const std::string& code);

} // namespace statusbarbuilder
