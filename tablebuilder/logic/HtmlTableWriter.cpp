#include "tablebuilder/logic/HtmlTableWriter.h"

#include "tablebuilder/logic/ColorText.h"
#include "tablebuilder/logic/ProgressView.h"
#include "tablebuilder/logic/TableEditor.h"
#include "tablebuilder/logic/WorkingFolder.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Lines.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/DialogService.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace tablebuilder {

namespace {

constexpr const char* kLineEnd = "\r\n";

// Both writers hand their text on in pieces of about this size, so that a long table never has
// to be held whole as text.
constexpr std::size_t kPieceSize = 1 << 20;

std::string fontPart(const TFont& font, const TFont& gridFont)
{
    std::string part = "<FONT ";
    if (font.Name != gridFont.Name)
        part += "FACE=\"" + font.Name + "\" ";
    if (font.Size != kDefaultSize) {
        const int difference = font.Size - kDefaultSize;
        part += "SIZE=" + std::string(difference > 0 ? "+" : " ") + platform::intToStr(difference) + " ";
    }
    std::string color = CheckColor(colorToText(font.Color));
    if (!color.empty() && !color.starts_with("#"))
        color = ColorTextToHTML(color);
    if (!color.empty() && color != "#000000")
        part += "COLOR=\"" + color + "\"";
    return part;
}

bool opensFontPart(const TFont& font, const TFont& gridFont)
{
    return font.Name != gridFont.Name || font.Size != kDefaultSize || colorToText(font.Color) != "clBlack";
}

// Where the new table goes and which old lines it replaces, with the text that shares those
// lines with the old table's tags: what stands before its "<TABLE" and after its "</TABLE>".
struct Placement {
    DocumentSplice splice;
    std::string before;
    std::string after;
};

// Only a table entry with its own closing line is replaced, the whole of it, also when it
// stands on line 0; the text beside its tags is kept.
Placement placeTable(const FoundTable& found, const std::vector<std::string>& lines)
{
    Placement place;
    DocumentSplice& splice = place.splice;
    const int count = static_cast<int>(lines.size());
    splice.start = std::clamp(found.start, 0, count);
    const bool replaces =
        found.kind == TableEntryKind::Table && found.closed && found.end >= found.start && splice.start < count;
    if (!replaces)
        return place;
    const int last = std::min(found.end, count - 1);
    splice.removeCount = last - splice.start + 1;
    const std::string& first = lines[static_cast<std::size_t>(splice.start)];
    place.before = first.substr(0, std::min(found.startColumn, first.size()));
    if (last == found.end) {
        const std::string& end = lines[static_cast<std::size_t>(last)];
        place.after = end.substr(std::min(found.endColumn, end.size()));
    }
    return place;
}

bool hasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

// The inserted lines, counted and handed on in pieces of whole lines.
class BlockLines {
public:
    explicit BlockLines(const std::function<void(std::string_view)>& emit)
        : m_emit(emit)
    {
        m_piece.reserve(kPieceSize + 4096);
    }

    void addLine(std::string_view line)
    {
        m_piece.append(line).append(kLineEnd);
        lineAdded();
    }
    // A cell line whose text has line breaks takes one document line per text line, whatever
    // the line ends are, so the lines after it stay where they belong.
    void addCellLine(const TableGrid& grid, const TFont& gridFont, int col, int row, const std::string& htmlColor)
    {
        if (!hasLineBreak(grid.text(col, row))) {
            appendCellLine(m_piece, grid, gridFont, col, row, htmlColor);
            m_piece.append(kLineEnd);
            lineAdded();
            return;
        }
        const std::string line = cellLine(grid, gridFont, col, row, htmlColor);
        for (const std::string& part : platform::splitLines(line))
            addLine(part);
    }
    void finish()
    {
        if (!m_piece.empty())
            m_emit(m_piece);
        m_piece.clear();
    }

    int lineCount() const { return m_lineCount; }

private:
    void lineAdded()
    {
        ++m_lineCount;
        if (m_piece.size() < kPieceSize)
            return;
        m_emit(m_piece);
        m_piece.clear();
    }

    const std::function<void(std::string_view)>& m_emit;
    std::string m_piece;
    int m_lineCount = 0;
};

} // namespace

std::string tableColorToHtml(const std::string& tableColor)
{
    if (tableColor.starts_with("#"))
        return tableColor;
    std::string html = CheckColor(tableColor);
    if (!html.empty() && html.starts_with("$"))
        html = ColorTextToHTML(html);
    return html;
}

TableColorScope::TableColorScope(TableAttributes& attributes)
    : m_attributes(attributes)
    , m_html(tableColorToHtml(attributes.TableColor))
{
}

TableColorScope::~TableColorScope()
{
    // A colour text with no HTML form stays as it was rather than becoming a broken "$00" text.
    if (isHtmlColor(m_html))
        m_attributes.TableColor = HTMLToColorText(m_html);
}

void appendCellLine(std::string& out, const TableGrid& grid, const TFont& gridFont, int col, int row,
                    const std::string& htmlColor)
{
    const char* tag = row == 1 && grid.hasHeaderMarker() ? "TH" : "TD";
    const TFontInfo* info = grid.fontInfo(col, row);
    const bool withFont = info && opensFontPart(info->Font, gridFont);

    out.append("<").append(tag).append(" ");
    if (info && !info->AlignText.empty())
        out.append("ALIGN=").append(info->AlignText).append(" ");
    out.append("BGCOLOR=\"").append(htmlColor).append("\">");
    if (withFont)
        out.append(fontPart(info->Font, gridFont)).append(">");
    out.append(grid.text(col, row));
    if (withFont)
        out.append("</FONT>");
    out.append("</").append(tag).append(">");
}

std::string cellLine(const TableGrid& grid, const TFont& gridFont, int col, int row, const std::string& htmlColor)
{
    std::string line;
    line.reserve(grid.text(col, row).size() + htmlColor.size() + 32);
    appendCellLine(line, grid, gridFont, col, row, htmlColor);
    return line;
}

std::string fileOpeningTag(const TableAttributes& attributes)
{
    std::string tag = "<TABLE ";
    if (!attributes.TableWidth.empty())
        tag += "WIDTH=" + attributes.TableWidth;
    if (!attributes.TableBorder.empty())
        tag += " BORDER=" + attributes.TableBorder;
    if (!attributes.TableAlign.empty())
        tag += " ALIGN=" + attributes.TableAlign;
    if (!attributes.TableBorder.empty() || !attributes.TableAlign.empty())
        return tag + ">";
    return tag + (attributes.TableWidth.empty() ? "" : " ") + "BORDER>";
}

std::string documentOpeningTag(const TableAttributes& attributes)
{
    if (attributes.TableWidth.empty() && attributes.TableBorder.empty())
        return "<TABLE BORDER>";
    std::string tag = "<TABLE ";
    if (!attributes.TableWidth.empty())
        tag += "WIDTH=" + attributes.TableWidth;
    if (!attributes.TableBorder.empty())
        tag += " BORDER=" + attributes.TableBorder;
    if (!attributes.TableAlign.empty())
        tag += " ALIGN=" + attributes.TableAlign;
    return tag + ">";
}

bool writeTableText(const TableGrid& grid, const TFont& gridFont, const TableAttributes& attributes,
                    const std::string& htmlColor, const std::function<bool(std::string_view)>& emit)
{
    std::string piece;
    piece.reserve(kPieceSize + 4096);
    piece += fileOpeningTag(attributes);
    piece += kLineEnd;
    for (int r = 1; r < grid.rowCount(); ++r) {
        piece += "<TR>";
        piece += kLineEnd;
        for (int c = 1; c < grid.colCount(); ++c) {
            appendCellLine(piece, grid, gridFont, c, r, htmlColor);
            piece += kLineEnd;
        }
        piece += "</TR>";
        piece += kLineEnd;
        if (piece.size() >= kPieceSize) {
            if (!emit(piece))
                return false;
            piece.clear();
        }
    }
    piece += "</TABLE>";
    piece += kLineEnd;
    return emit(piece);
}

HtmlTableWriter::HtmlTableWriter(TableEditor& editor, platform::DialogService& dialogs, WorkingFolder& folder)
    : m_editor(editor)
    , m_dialogs(dialogs)
    , m_folder(folder)
{
}

ExportResult HtmlTableWriter::ExportHTMLClick()
{
    platform::FileDialogRequest request;
    request.filter = "HTML File|*.htm;*.html|Comma Delimited File|*.csv|All Files|*.*";
    request.confirmOverwrite = true;
    const auto chosen = m_folder.saveFile(m_dialogs, request);
    if (!chosen)
        return ExportResult::Cancelled;

    platform::WriteResult written;
    {
        const TableColorScope color(m_editor.attributes());
        written = platform::writeOwnTextFile(chosen->fileName, [&](const auto& emit) {
            return writeTableText(m_editor.grid(), m_editor.gridFont(), m_editor.attributes(), color.html(), emit);
        });
    }
    if (!written) {
        m_dialogs.error("Cellforge", "Cannot write \"" + chosen->fileName + "\": " + written.error);
        return ExportResult::Failed;
    }
    return ExportResult::Written;
}

std::optional<DocumentSplice> HtmlTableWriter::InsertHTMLIntoCurrentDocument(
    std::vector<std::string>& lines, TableChooser& chooser, ProgressView& progress,
    const std::function<void(std::string_view)>& emitLines)
{
    TableAttributes& attributes = m_editor.attributes();
    const TableColorScope color(attributes);
    progress.showProgress("Searching For Tables...");
    progress.setProgressPosition(0);
    const auto found = FindTables(lines, FinderMode::WithEnds, chooser, &progress);
    if (!found) {
        progress.hideProgress();
        return std::nullopt;
    }
    attributes.TableModified = false;
    progress.setProgressText("Inserting HTML Code...");

    const TableGrid& grid = m_editor.grid();
    Placement place = placeTable(*found, lines);
    DocumentSplice& splice = place.splice;
    BlockLines block(emitLines);

    // Text that stood on the old table's first line before its tag, or on its last line after
    // its closing tag, keeps a line of its own before or after the new table.
    if (!place.before.empty())
        block.addLine(place.before);
    // The bar counts lines from the start line, wherever the opening tag lands.
    const int openingLine = block.lineCount();
    block.addLine(documentOpeningTag(attributes));
    const double end = found->end;
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (end > 0) {
            // The last line written so far, measured back to the row start as the bar always was.
            const double reached = splice.start + block.lineCount() - 1 - openingLine;
            const double back = r == 1 ? 0 : grid.colCount();
            progress.setProgressPosition(progressPosition((reached - back) / end));
        }
        block.addLine("<TR>");
        for (int c = 1; c < grid.colCount(); ++c)
            block.addCellLine(grid, m_editor.gridFont(), c, r, color.html());
        block.addLine("</TR>");
    }
    block.addLine("</TABLE>");
    if (!place.after.empty())
        block.addLine(place.after);
    block.finish();
    splice.insertedCount = block.lineCount();
    progress.hideProgress();
    return splice;
}

} // namespace tablebuilder
