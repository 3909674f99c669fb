#pragma once
// Reads one HTML table of the open document into the grid.

#include "tablebuilder/logic/DocumentSplice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DialogService;
}

namespace tablebuilder {

class ProgressView;
class TableChooser;
class TableEditor;

// What a FONT tag in a cell text says: face, size in points and colour text ($00BBGGRR).
struct CellFont {
    std::string face;
    int size = 12;
    std::string colorText;
};

// Reads the first FONT tag of a cell text and removes it, with the first "</FONT>", from the
// text. A text without one gives the default face, size 12 and black; a tag without FACE gives
// `gridFace`. SIZE is relative to 12 ("+2" gives 14); COLOR is "#RRGGBB" or a colour name.
CellFont GetFontInfo(std::string& text, std::string_view gridFace);

// The ALIGN value of the first tag of `line`, quote marks kept (`ALIGN="CENTER"` gives
// "\"CENTER\""), or "" when the tag has none. VALIGN is another attribute, and a blank after
// "=" leaves the value out.
std::string ParseAlign(std::string_view line);

// What an import did, for the window to show.
struct HtmlImport {
    // CheckHTML's change of the document's lines, already applied to them.
    std::optional<DocumentSplice> reformatted;
    // True once the grid was cleared for the table; the grid and attributes may have changed.
    bool tableMade = false;
    // Once a table was read: the texts the Table Options boxes are to show, the table's width,
    // border and alignment as the writers will write them (empty where its tag names none).
    std::optional<std::string> alignBox;
    std::optional<std::string> borderBox;
    std::optional<std::string> widthBox;
    // A TH cell was read: the Header box and menu item are to be checked.
    bool header = false;
};

// The HTML reader: reformats the document, lets the user pick a table and reads it into the
// table editor's grid and attributes, reporting failures through the dialog service. It works
// on the document's lines; the window applies the change to its editor.
class HtmlTableReader {
public:
    HtmlTableReader(TableEditor& editor, platform::DialogService& dialogs);

    HtmlImport ImportHTMLFromFile(std::vector<std::string>& lines, TableChooser& chooser, ProgressView& progress);

private:
    TableEditor& m_editor;
    platform::DialogService& m_dialogs;
};

} // namespace tablebuilder
