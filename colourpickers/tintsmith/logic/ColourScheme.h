#pragma once
// The one-line scheme file: five "#RRGGBB" fields separated by commas, ended by CR LF.

#include "colourpickers/tintsmith/logic/ColourTarget.h"
#include "colourpickers/tintsmith/logic/CopyCode.h"

#include <array>
#include <string>
#include <string_view>

namespace tintsmith {

inline constexpr const char* kSchemeFilter = "Colour Schemes (*.tintsmith)|*.tintsmith";

// #FFFFFF,#000000,#0000FF,#FF0000,#400040 and CR LF for the defaults.
std::string schemeLine(const HexCaptions& hex);

enum class SchemeReadStatus {
    Read,
    // The text ends before the fifth field.
    TooShort,
    // The fields read hold control characters: the file is not text at all.
    NotText,
    // A field is shorter than seven characters, or its characters 2 to 7 are not hexadecimal
    // digits; `badField` says which.
    MalformedField,
};

struct ColourScheme {
    SchemeReadStatus status = SchemeReadStatus::Read;
    // Background, text, link, active link, visited link; valid only when read.
    std::array<Rgb, kTargetCount> colours{};
    // 1-based number and text of the first field that is not a colour.
    int badField = 0;
    std::string badText;
};

// Reads the first five fields, each ended by a comma or a line end (so five lines read like one
// line), with blanks around a field ignored and either case of hex digits. Fields holding
// control characters other than tabs make the file one that is not text, however many there are. The first character
// of a field is the "#" and is not looked at, nor is anything after the seventh. All five are
// checked before any is returned, so a caller never applies half a scheme.
ColourScheme readColourScheme(std::string_view text);

// Completes a name whose extension was cut to ".tin"; every other name is kept as it is.
std::string completeSchemeExtension(const std::string& fileName);

} // namespace tintsmith
