#include "tablebuilder/logic/HtmlTableReader.h"

#include "tablebuilder/logic/CellLineSplitter.h"
#include "tablebuilder/logic/ColorText.h"
#include "tablebuilder/logic/HtmlTagScanner.h"
#include "tablebuilder/logic/ProgressView.h"
#include "tablebuilder/logic/TableEditor.h"
#include "tablebuilder/logic/TableFinder.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/DialogService.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace tablebuilder {

namespace {

constexpr std::size_t npos = std::string::npos;
constexpr const char* kBlack = "$00000000";
constexpr const char* kWhite = "$00FFFFFF";

bool isNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':';
}

// The first place at or after `from` where `name` stands as an attribute of its own in the
// upper-cased text: not a part of a longer name such as VALIGN or ALIGNMENT.
std::size_t findAttribute(const std::string& upper, std::string_view name, std::size_t from)
{
    for (std::size_t at = upper.find(name, from); at != npos; at = upper.find(name, at + 1)) {
        const bool startsName = at == 0 || !isNameCharacter(upper[at - 1]);
        const std::size_t after = at + name.size();
        const bool endsName = after >= upper.size() || !isNameCharacter(upper[after]);
        if (startsName && endsName)
            return at;
    }
    return npos;
}

// "red" -> "clRed": the form in which a colour name of a page is looked up.
std::string colorName(const std::string& value)
{
    std::string name = platform::lowerCase(value);
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return "cl" + name;
}

// The colour text of a page's colour value: "#RRGGBB" as $00BBGGRR, or a standard colour
// name such as "silver" as its $00BBGGRR text; nothing for a name the table does not know.
std::optional<std::string> colorTextOfName(const std::string& value)
{
    const std::string html = CheckColor(colorName(value));
    if (!isHtmlColor(html))
        return std::nullopt;
    return HTMLToColorText(html);
}

// A TABLE attribute's value after its name. Blanks may stand before the "="; then blanks and,
// except for WIDTH, quote marks after it are skipped. A blank, a quote mark or ">" ends the
// value; a WIDTH ends after its "%". A name followed by anything else has no value.
enum class TableAttributeKind { Plain, Width };

std::string scanTableAttribute(std::string_view line, std::size_t from, TableAttributeKind kind)
{
    std::size_t i = from;
    while (i < line.size() && line[i] == ' ')
        ++i;
    if (i >= line.size() || line[i] != '=')
        return {};
    ++i;
    while (i < line.size() && (line[i] == ' ' || (kind == TableAttributeKind::Plain && line[i] == '"')))
        ++i;
    std::string value;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '"' || c == '>')
            break;
        value += c;
        if (kind == TableAttributeKind::Width && c == '%')
            break;
    }
    return value;
}

// A cell's BGCOLOR value, the scan starting just after the "=" that follows the name.
std::string scanBackground(std::string_view line, std::size_t from)
{
    std::string value;
    bool equals = false;
    for (std::size_t i = from; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '=') {
            equals = true;
            while (i + 1 < line.size() && line[i + 1] == ' ')
                ++i;
            continue;
        }
        if (c == '"') {
            if (equals)
                break;
            continue;
        }
        if (c == ' ' || c == '>')
            break;
        value += c;
    }
    return value;
}

// SIZE of a FONT tag: "=", blanks and quote marks before the number are passed over, so the
// writers' own `SIZE= -2` and a quoted `SIZE="+1"` both read; "+" is never taken.
std::string scanSize(std::string_view text, std::size_t from)
{
    std::size_t i = from;
    while (i < text.size() && (text[i] == '=' || text[i] == ' ' || text[i] == '"' || text[i] == '+'))
        ++i;
    std::string value;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '>' || c == '<' || c == '"')
            break;
        if (c != '=' && c != '+')
            value += c;
    }
    return value;
}

// COLOR of a FONT tag: "=" and quote marks are passed over; a quote mark after the value, a
// blank, ">" or "<" ends it, so `COLOR= red` has an empty value.
std::string scanColor(std::string_view text, std::size_t from)
{
    std::string value;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '>' || c == '<')
            break;
        if (c == '"') {
            if (!value.empty())
                break;
            continue;
        }
        if (c != '=')
            value += c;
    }
    return value;
}

// FACE of a FONT tag: the first name of a list ("Arial,Helvetica" gives Arial). A quoted name
// may hold blanks ("Times New Roman"); an unquoted one ends at the first blank.
std::string scanFace(std::string_view text, std::size_t from)
{
    std::string value;
    bool quoted = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '>' || c == '<' || c == ',')
            break;
        if (c == '"') {
            if (!value.empty())
                break;
            quoted = true;
            continue;
        }
        if (c == '=')
            continue;
        if (c == ' ') {
            if (value.empty())
                continue;
            if (!quoted)
                break;
        }
        value += c;
    }
    return value;
}

std::string fontColorText(const std::string& value)
{
    if (value.empty())
        return kBlack;
    if (value.front() == '#')
        return HTMLToColorText(value);
    return colorTextOfName(value).value_or(kWhite);
}

int fontSize(const std::string& value)
{
    const auto relative = platform::strToInt(value);
    if (!relative)
        return kDefaultSize;
    const long long size = static_cast<long long>(kDefaultSize) + *relative;
    return static_cast<int>(std::clamp<long long>(size, -0x7FFFFFFFLL, 0x7FFFFFFFLL));
}

} // namespace

CellFont GetFontInfo(std::string& text, std::string_view gridFace)
{
    const std::string upper = platform::upperCase(text);
    const std::size_t fontTag = upper.find("<FONT");
    if (fontTag == npos)
        return {kDefaultFace, kDefaultSize, kBlack};

    const std::size_t inside = fontTag + 5;
    const std::size_t tagEnd = std::min(text.find('>', inside), text.size());
    auto attribute = [&](std::string_view name) -> std::size_t {
        const std::size_t at = findAttribute(upper, name, inside);
        return at != npos && at < tagEnd ? at + name.size() : npos;
    };

    CellFont font{std::string(gridFace), kDefaultSize, kBlack};
    if (const std::size_t size = attribute("SIZE"); size != npos)
        font.size = fontSize(scanSize(text, size));
    if (const std::size_t color = attribute("COLOR"); color != npos)
        font.colorText = fontColorText(scanColor(text, color));
    if (const std::size_t face = attribute("FACE"); face != npos)
        font.face = scanFace(text, face);

    // A tag that never closes stays in the text: nothing of a cell is cut that is not a tag.
    if (tagEnd < text.size()) {
        text.erase(fontTag, tagEnd - fontTag + 1);
        const std::size_t closing = platform::upperCase(text).find("</FONT>");
        if (closing != npos)
            text.erase(closing, 7);
    }
    return font;
}

std::string ParseAlign(std::string_view line)
{
    const std::string upper = platform::upperCase(line);
    const std::size_t name = findAttribute(upper, "ALIGN", 0);
    if (name == npos)
        return {};
    const std::size_t tagEnd = line.find('>');
    if (tagEnd != npos && name > tagEnd)
        return {};
    // Only "ALIGN=value" gives a value; a blank on either side of the "=" leaves it out.
    std::size_t i = name + 5;
    if (i >= line.size() || line[i] != '=')
        return {};
    ++i;
    std::string value;
    for (; i < line.size() && line[i] != ' ' && line[i] != '>'; ++i)
        value += line[i];
    return value;
}

namespace {

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f';
}

// The text of a cell from `from` up to `to`. A cell on one line keeps its text as written; the
// lines of a longer one are joined by one blank, which takes the place of the white space around
// each line break, so an indented page gives no runs of blanks.
std::string cellText(const std::vector<std::string>& lines, TextPosition from, TextPosition to)
{
    const std::string_view first = lines[from.line];
    if (from.line == to.line)
        return std::string(first.substr(from.column, to.column - from.column));
    std::string text;
    auto add = [&text](std::string_view piece, bool keepFront, bool keepBack) {
        std::size_t begin = 0;
        std::size_t end = piece.size();
        while (!keepFront && begin < end && isWhiteSpace(piece[begin]))
            ++begin;
        while (!keepBack && end > begin && isWhiteSpace(piece[end - 1]))
            --end;
        if (begin == end)
            return;
        if (!text.empty())
            text += ' ';
        text.append(piece.substr(begin, end - begin));
    };
    add(first.substr(std::min(from.column, first.size())), true, false);
    for (std::size_t line = from.line + 1; line < to.line; ++line)
        add(lines[line], false, false);
    add(std::string_view(lines[to.line]).substr(0, to.column), false, true);
    return text;
}

// One walk over the chosen table's tags, from its "<TABLE" to its own "</TABLE>", or to the
// document's end when it has none. A cell ends at its end tag or where the next cell, row, section
// or the table's end begins; a row ends at its end tag or at the next row, section or the table's
// end, as HTML lets a page leave those end tags out. A table inside a cell is a part of that
// cell's text, and its rows are not the outer table's. THEAD, TBODY, TFOOT and CAPTION are
// neither rows nor cells.
class TableWalk {
public:
    TableWalk(TableEditor& editor, platform::DialogService& dialogs, const std::vector<std::string>& lines,
              ProgressView& progress, HtmlImport& result)
        : m_editor(editor)
        , m_grid(editor.grid())
        , m_attributes(editor.attributes())
        , m_dialogs(dialogs)
        , m_lines(lines)
        , m_progress(progress)
        , m_result(result)
    {
    }

    // False when the walk ended with a message of its own.
    bool run(const FoundTable& table);

private:
    // A cell being read: its column, where its text begins and its start tag.
    struct OpenCell {
        int column = 0;
        TextPosition textStart;
        std::string tag;
    };

    void showProgressTo(std::size_t line);
    void readTableAttributes(const std::string& tag);
    // Reads one tag of the table's own rows; false when the walk ends there.
    bool readTag(const HtmlTag& tag);
    void startRow();
    void startCell(const HtmlTag& tag);
    // Ends the cell being read, if any, its text ending at `at`.
    bool endCell(TextPosition at);
    bool formatCell(int col, const std::string& cellTag, std::string text);
    void fail(const std::string& text);

    TableEditor& m_editor;
    TableGrid& m_grid;
    TableAttributes& m_attributes;
    platform::DialogService& m_dialogs;
    const std::vector<std::string>& m_lines;
    ProgressView& m_progress;
    HtmlImport& m_result;

    int m_start = 0;
    int m_end = 0;
    std::size_t m_nextProgressLine = 0;
    int m_lastPosition = -1;
    int m_row = 0;
    int m_column = 1;
    int m_widest = 0;
    bool m_inRow = false;
    std::optional<OpenCell> m_cell;
};

void TableWalk::fail(const std::string& text)
{
    m_dialogs.error("Error", text);
}

void TableWalk::showProgressTo(std::size_t line)
{
    if (m_end <= 0)
        return;
    for (; m_nextProgressLine <= line; ++m_nextProgressLine) {
        const double read = static_cast<double>(m_nextProgressLine) - m_start;
        const int position = progressPosition(read / m_end);
        if (position != m_lastPosition)
            m_progress.setProgressPosition(position);
        m_lastPosition = position;
    }
}

bool TableWalk::run(const FoundTable& table)
{
    m_start = table.start;
    m_end = table.end;
    if (m_lines.empty() || table.start < 0)
        return true;
    const auto startLine = static_cast<std::size_t>(table.start);
    m_nextProgressLine = startLine;
    HtmlTagScanner tags(m_lines, {startLine, table.startColumn});
    int depth = 0;
    while (const auto tag = tags.next()) {
        showProgressTo(tag->begin.line);
        if (tag->name == TagName::Table) {
            if (!tag->closing) {
                if (depth++ == 0)
                    readTableAttributes(textBetween(m_lines, tag->begin, tag->end));
            } else if (depth > 0 && --depth == 0) {
                return endCell(tag->begin);
            }
            continue;
        }
        if (depth == 1 && !readTag(*tag))
            return false;
    }
    // The table's end is not in the document: what was read stays, and the user is told.
    const TextPosition documentEnd{m_lines.size() - 1, m_lines.back().size()};
    if (!endCell(documentEnd))
        return false;
    fail("Could not Import Table!");
    return false;
}

void TableWalk::readTableAttributes(const std::string& tag)
{
    const std::string upper = platform::upperCase(tag);
    if (const std::size_t at = findAttribute(upper, "ALIGN", 0); at != npos)
        m_attributes.TableAlign = scanTableAttribute(tag, at + 5, TableAttributeKind::Plain);
    if (const std::size_t at = findAttribute(upper, "BORDER", 0); at != npos)
        m_attributes.TableBorder = scanTableAttribute(tag, at + 6, TableAttributeKind::Plain);
    if (const std::size_t at = findAttribute(upper, "WIDTH", 0); at != npos)
        m_attributes.TableWidth = scanTableAttribute(tag, at + 5, TableAttributeKind::Width);
}

bool TableWalk::readTag(const HtmlTag& tag)
{
    switch (tag.name) {
    case TagName::Tr:
        if (!endCell(tag.begin))
            return false;
        if (tag.closing)
            m_inRow = false;
        else
            startRow();
        return true;
    case TagName::Td:
    case TagName::Th:
        if (!endCell(tag.begin))
            return false;
        // A cell outside a row is not read.
        if (!tag.closing && m_inRow)
            startCell(tag);
        return true;
    case TagName::Thead:
    case TagName::Tbody:
    case TagName::Tfoot:
    case TagName::Caption:
        m_inRow = false;
        return endCell(tag.begin);
    case TagName::Table:
    case TagName::Other:
        return true;
    }
    return true;
}

void TableWalk::startRow()
{
    m_inRow = true;
    ++m_row;
    m_grid.setRowCount(m_row + 1);
    m_column = 1;
}

void TableWalk::startCell(const HtmlTag& tag)
{
    std::string cellTag = textBetween(m_lines, tag.begin, tag.end);
    if (tag.name == TagName::Th) {
        m_result.header = true;
        m_grid.setText(0, 1, kHeaderMarker);
    }
    if (const std::size_t name = platform::upperCase(cellTag).find("BGCOLOR"); name != npos) {
        // An empty value names no colour and leaves the one found before.
        std::string color = scanBackground(cellTag, name + 8);
        if (!color.empty())
            m_attributes.TableColor = std::move(color);
    }
    ++m_column;
    if (m_column > m_widest) {
        m_grid.setColCount(m_column);
        m_widest = m_column;
    }
    m_cell = OpenCell{m_column - 1, tag.end, std::move(cellTag)};
}

bool TableWalk::endCell(TextPosition at)
{
    if (!m_cell)
        return true;
    const OpenCell cell = std::move(*m_cell);
    m_cell.reset();
    return formatCell(cell.column, cell.tag, cellText(m_lines, cell.textStart, at));
}

// The cell's FONT tag becomes its font and its tag's ALIGN its alignment. The whole text is
// read first, so a cell spread over several lines keeps both.
bool TableWalk::formatCell(int col, const std::string& cellTag, std::string text)
{
    if (text.empty() || m_grid.fontInfo(col, m_row)) {
        m_grid.setText(col, m_row, std::move(text));
        return true;
    }
    const CellFont font = GetFontInfo(text, m_editor.gridFont().Name);
    const auto color = textToColor(font.colorText);
    if (!color) {
        fail(platform::invalidIntegerMessage(font.colorText));
        return false;
    }
    auto info = std::make_unique<TFontInfo>();
    info->Font.setName(font.face);
    info->Font.Size = font.size;
    info->Font.Color = *color;
    info->AlignText = ParseAlign(cellTag);
    m_grid.setText(col, m_row, std::move(text));
    m_grid.attachFontInfo(col, m_row, std::move(info));
    return true;
}

// The background the cells named, as the colour text the table keeps; nothing when it is no
// colour.
std::optional<std::string> backgroundColorText(const std::string& collected)
{
    if (!collected.starts_with("#"))
        return colorTextOfName(collected);
    std::string text = HTMLToColorText(collected);
    if (!textToColor(text))
        return std::nullopt;
    return text;
}

} // namespace

HtmlTableReader::HtmlTableReader(TableEditor& editor, platform::DialogService& dialogs)
    : m_editor(editor)
    , m_dialogs(dialogs)
{
}

HtmlImport HtmlTableReader::ImportHTMLFromFile(std::vector<std::string>& lines, TableChooser& chooser,
                                               ProgressView& progress)
{
    HtmlImport result;
    progress.showProgress("Formatting HTML...");
    result.reformatted = CheckHTML(lines, &progress);
    progress.setProgressText("Searching For Tables...");
    const auto found = FindTables(lines, FinderMode::TablesOnly, chooser, &progress);
    result.tableMade = m_editor.MakeNewTable();
    if (!found || !result.tableMade) {
        progress.hideProgress();
        return result;
    }

    // The imported table has only the attributes its own tag names: nothing of the table
    // before it may be written with it.
    TableAttributes& attributes = m_editor.attributes();
    attributes.TableWidth.clear();
    attributes.TableBorder.clear();
    attributes.TableAlign.clear();
    attributes.TableColor = "#FFFFFF";
    progress.setProgressText("Importing HTML To Table...");
    TableWalk walk(m_editor, m_dialogs, lines, progress, result);
    const bool complete = walk.run(*found);
    // The boxes show what the table will be written with, also after a walk that failed.
    result.alignBox = attributes.TableAlign;
    result.borderBox = attributes.TableBorder;
    result.widthBox = attributes.TableWidth;

    // The table keeps a colour text the writers can use on every way out: after a failed
    // walk the colour found so far is taken quietly, or white.
    const auto color = backgroundColorText(attributes.TableColor);
    attributes.TableColor = color.value_or(kWhite);
    if (!color && complete)
        m_dialogs.warn("Warning", "Could Not Set BackGround Color!");
    progress.hideProgress();
    return result;
}

} // namespace tablebuilder
