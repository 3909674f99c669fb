#pragma once
// The formatting a data cell carries once the user has formatted it: alignment and font.

#include "tablebuilder/logic/ColorText.h"

#include <string>
#include <string_view>

namespace tablebuilder {

constexpr std::size_t kMaxFaceLength = 31;

// The grid's own drawing font: the main window's face at size 12 in the window-text colour.
constexpr const char* kDefaultFace = "MS Sans Serif";
constexpr int kDefaultSize = 12;

// A cell's font: face, size in points and colour. Its style is never set and stays plain.
struct TFont {
    std::string Name = kDefaultFace;
    int Size = kDefaultSize;
    ColorValue Color = clWindowText;

    // Face names are held to the 31 characters the font system keeps.
    void setName(std::string_view name) { Name = std::string(name.substr(0, kMaxFaceLength)); }
};

// One cell's formatting. The cell owns it (through its object slot) and it owns its font, so
// freeing the cell's object frees the font with it.
struct TFontInfo {
    // "LEFT", "CENTER", "RIGHT" or empty; written as the cell's ALIGN attribute when not empty.
    std::string AlignText;
    TFont Font;
};

} // namespace tablebuilder
