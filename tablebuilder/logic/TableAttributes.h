#pragma once
// The attributes of the table as a whole, as the writers put them on the TABLE tag and cells.

#include <string>

namespace tablebuilder {

struct TableAttributes {
    // WIDTH of the table: a number, optionally followed by "%".
    std::string TableWidth = "100%";
    std::string TableBorder = "1";
    std::string TableAlign = "CENTER";
    // Colour text of the background: a colour name or "$00BBGGRR"; every cell's BGCOLOR.
    std::string TableColor = "$00FFFFFF";
    // The last text colour chosen for a cell.
    std::string LastTextColor = "$00000000";
    // Set by every key typed into the grid; cleared when the table goes into the document.
    bool TableModified = false;
};

} // namespace tablebuilder
