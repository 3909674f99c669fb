#pragma once
// The nine-line scheme file: a header, the five element colours as "R,G,B" and the quoted title.

#include "colourpickers/pigmentry/logic/ColourValues.h"

#include <string>
#include <string_view>
#include <variant>

namespace pigmentry {

// A named set of the five element colours.
struct Scheme {
    ElementColours colours{};
    std::string title;
    friend bool operator==(const Scheme&, const Scheme&) = default;
};

enum class SchemeReadError {
    // The first line is not the scheme header: some other file.
    NotAScheme,
    // The header is there but a colour line or the title is missing or wrong.
    Damaged,
};

inline constexpr const char* kSchemeHeader = "Orlisk Scheme File";

// The file's text, each line ended by CR LF.
std::string writeScheme(const Scheme& scheme);

// A scheme only when the whole text has read: five lines of three numbers 0 to 255 and a title.
std::variant<Scheme, SchemeReadError> readScheme(std::string_view text);

} // namespace pigmentry
