#pragma once
// Turns the table into HTML table markup, one line per cell, for a file or for the document.

#include "tablebuilder/logic/DocumentSplice.h"
#include "tablebuilder/logic/TableFinder.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DialogService;
}

namespace tablebuilder {

class ProgressView;
class TableEditor;
class WorkingFolder;
struct TableAttributes;
class TableGrid;
struct TFont;

// The table colour in its HTML form for the time of one write. It restores TableColor to its
// stored form ($00BBGGRR) when it goes out of scope, on every way out of a writer.
class TableColorScope {
public:
    explicit TableColorScope(TableAttributes& attributes);
    ~TableColorScope();
    TableColorScope(const TableColorScope&) = delete;
    TableColorScope& operator=(const TableColorScope&) = delete;

    const std::string& html() const { return m_html; }

private:
    TableAttributes& m_attributes;
    std::string m_html;
};

// "#RRGGBB" of a table colour text, or what the colour conversions give for a text without one.
std::string tableColorToHtml(const std::string& tableColor);

// One cell's line: "<TD BGCOLOR="#FFFFFF">Price</TD>" and its formatted forms.
std::string cellLine(const TableGrid& grid, const TFont& gridFont, int col, int row, const std::string& htmlColor);
// The same line appended to `out`, for writers that build one long text.
void appendCellLine(std::string& out, const TableGrid& grid, const TFont& gridFont, int col, int row,
                    const std::string& htmlColor);

// The TABLE tag of a file export and of an insertion into the document; the two differ when
// attributes are empty.
std::string fileOpeningTag(const TableAttributes& attributes);
std::string documentOpeningTag(const TableAttributes& attributes);

// The file a file export writes, each line ended by CR LF, handed to `emit` in pieces; stops
// with false as soon as `emit` gives false.
bool writeTableText(const TableGrid& grid, const TFont& gridFont, const TableAttributes& attributes,
                    const std::string& htmlColor, const std::function<bool(std::string_view)>& emit);

enum class ExportResult { Written, Cancelled, Failed };

// The two writers. It asks for file names in the program's current folder and shows failures
// through the dialog service.
class HtmlTableWriter {
public:
    HtmlTableWriter(TableEditor& editor, platform::DialogService& dialogs, WorkingFolder& folder);

    // Writes the table to a file the user names; an existing file is replaced whole, and a
    // failed write leaves it as it was.
    ExportResult ExportHTMLClick();

    // Puts the table into the document in place of the table the user picks, or at its
    // beginning or end. Gives the change to make to the document's `lines`, or nothing when the
    // user cancelled; the new lines, each ended by CR LF, go to `emitLines` in pieces of whole
    // lines, so a long table is never held twice. `lines` stay as they are, but an empty
    // document gains the one empty line the finder offers.
    std::optional<DocumentSplice> InsertHTMLIntoCurrentDocument(std::vector<std::string>& lines, TableChooser& chooser,
                                                                ProgressView& progress,
                                                                const std::function<void(std::string_view)>& emitLines);

private:
    TableEditor& m_editor;
    platform::DialogService& m_dialogs;
    WorkingFolder& m_folder;
};

} // namespace tablebuilder
