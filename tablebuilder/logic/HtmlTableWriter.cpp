#include "tablebuilder/logic/HtmlTableWriter.h"

#include "tablebuilder/logic/ColorText.h"
#include "tablebuilder/logic/ProgressView.h"
#include "tablebuilder/logic/TableEditor.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Lines.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/DialogService.h"

#include <algorithm>
#include <iterator>

namespace tablebuilder {

namespace {

constexpr const char* kLineEnd = "\r\n";

void appendRows(std::string& out, const TableGrid& grid, const TFont& gridFont,
                const std::string& htmlColor)
{
    for (int r = 1; r < grid.rowCount(); ++r) {
        out += "<TR>";
        out += kLineEnd;
        for (int c = 1; c < grid.colCount(); ++c) {
            out += cellLine(grid, gridFont, c, r, htmlColor);
            out += kLineEnd;
        }
        out += "</TR>";
        out += kLineEnd;
    }
}

std::string fontPart(const TFont& font, const TFont& gridFont)
{
    std::string part = "<FONT ";
    if (font.Name != gridFont.Name)
        part += "FACE=\"" + font.Name + "\" ";
    if (font.Size != kDefaultSize) {
        const int difference = font.Size - kDefaultSize;
        part += "SIZE=" + std::string(difference > 0 ? "+" : " ") + platform::intToStr(difference)
            + " ";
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
    return font.Name != gridFont.Name || font.Size != kDefaultSize
        || colorToText(font.Color) != "clBlack";
}

// Where the new table goes and which old lines it replaces. Only a table entry with its own
// closing line is replaced, the whole of it, also when it stands on line 0.
DocumentSplice placeTable(const FoundTable& found, std::size_t lineCount)
{
    DocumentSplice splice;
    const int count = static_cast<int>(lineCount);
    splice.start = std::clamp(found.start, 0, count);
    const bool replaces = found.kind == TableEntryKind::Table && found.closed
        && found.end >= found.start && splice.start < count;
    if (replaces)
        splice.removeCount = std::min(found.end, count - 1) - splice.start + 1;
    return splice;
}

// The lines that one cell line occupies in the document; a cell text with line breaks spans
// several, whatever its line ends.
void appendCellLines(std::vector<std::string>& block, const std::string& line)
{
    auto parts = platform::splitLines(line);
    if (parts.empty())
        parts.emplace_back();
    std::move(parts.begin(), parts.end(), std::back_inserter(block));
}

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

std::string cellLine(const TableGrid& grid, const TFont& gridFont, int col, int row,
                     const std::string& htmlColor)
{
    const std::string tag = row == 1 && grid.hasHeaderMarker() ? "TH" : "TD";
    const TFontInfo* info = grid.fontInfo(col, row);
    const std::string& text = grid.text(col, row);

    std::string line = "<" + tag + " ";
    if (info && !info->AlignText.empty())
        line += "ALIGN=" + info->AlignText + " ";
    line += "BGCOLOR=\"" + htmlColor + "\">";
    if (!info || !opensFontPart(info->Font, gridFont))
        return line + text + "</" + tag + ">";
    return line + fontPart(info->Font, gridFont) + ">" + text + "</FONT></" + tag + ">";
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

std::string tableFileText(const TableGrid& grid, const TFont& gridFont,
                          const TableAttributes& attributes, const std::string& htmlColor)
{
    std::string out = fileOpeningTag(attributes) + kLineEnd;
    appendRows(out, grid, gridFont, htmlColor);
    out += "</TABLE>";
    out += kLineEnd;
    return out;
}

HtmlTableWriter::HtmlTableWriter(TableEditor& editor, platform::DialogService& dialogs)
    : m_editor(editor)
    , m_dialogs(dialogs)
{
}

ExportResult HtmlTableWriter::ExportHTMLClick()
{
    platform::FileDialogRequest request;
    request.filter = "HTML File|*.htm;*.html|Comma Delimited File|*.csv|All Files|*.*";
    request.confirmOverwrite = true;
    const auto chosen = m_dialogs.saveFile(request);
    if (!chosen)
        return ExportResult::Cancelled;

    std::string text;
    {
        TableColorScope color(m_editor.attributes());
        text = tableFileText(m_editor.grid(), m_editor.gridFont(), m_editor.attributes(),
                             color.html());
    }
    const auto written = platform::writeFileAtomic(chosen->fileName, text);
    if (!written) {
        m_dialogs.error("Cellforge", "Cannot write \"" + chosen->fileName + "\": " + written.error);
        return ExportResult::Failed;
    }
    return ExportResult::Written;
}

std::optional<DocumentSplice> HtmlTableWriter::InsertHTMLIntoCurrentDocument(
    std::vector<std::string>& lines, TableChooser& chooser, ProgressView& progress)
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
    DocumentSplice splice = placeTable(*found, lines.size());
    std::vector<std::string>& block = splice.lines;
    block.reserve(static_cast<std::size_t>(grid.rowCount()) * (grid.colCount() + 1) + 2);
    block.push_back(documentOpeningTag(attributes));
    const double end = found->end;
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (end > 0) {
            // The line reached so far, measured back to the row start as the bar always was.
            const double reached = splice.start + static_cast<double>(block.size()) - 1;
            const double back = r == 1 ? 0 : grid.colCount();
            progress.setProgressPosition(progressPosition((reached - back) / end));
        }
        block.emplace_back("<TR>");
        for (int c = 1; c < grid.colCount(); ++c)
            appendCellLines(block, cellLine(grid, m_editor.gridFont(), c, r, color.html()));
        block.emplace_back("</TR>");
    }
    block.emplace_back("</TABLE>");

    // One splice of the whole block, however long the document is.
    const auto first = lines.begin() + splice.start;
    const auto afterRemoved = lines.erase(first, first + splice.removeCount);
    lines.insert(afterRemoved, block.begin(), block.end());
    progress.hideProgress();
    return splice;
}

} // namespace tablebuilder
