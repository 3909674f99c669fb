/*
 * Carries out the table edits on a TableGrid whose row 0 and column 0 are fixed, so the loops here
 * start at 1 and a 2 x 2 grid holds one data cell. Structural edits change the counts and move
 * cells with the shift helpers. Formatting edits change a cell's TFontInfo, attaching one when the
 * cell has none. Questions and colour choices go through the dialog service, and a No or a
 * cancelled choice leaves grid and attributes as they were.
 */
#include "tablebuilder/logic/TableEditor.h"

#include "platform/runtime/Numbers.h"
#include "platform/ui/DialogService.h"

#include <memory>

namespace tablebuilder {

namespace {

constexpr const char* kWarningCaption = "Warning";

std::unique_ptr<TFontInfo> makeFontInfo(std::string_view face, int size, ColorValue color)
{
    auto info = std::make_unique<TFontInfo>();
    info->Font.setName(face);
    info->Font.Size = size;
    info->Font.Color = color;
    return info;
}

} // namespace

TableEditor::TableEditor(platform::DialogService& dialogs)
    : m_dialogs(dialogs)
    , m_grid(5, 5)
{
}

bool TableEditor::askYesNo(const std::string& question)
{
    return m_dialogs.ask(platform::MessageKind::Warning, kWarningCaption, question, platform::Buttons::YesNo)
        == platform::Answer::Yes;
}

bool TableEditor::MakeNewTable()
{
    // The question mentions the modification only when TableModified is set; MakeNewTable does not
    // clear the flag.
    const char* question = m_attributes.TableModified
        ? "Table has been Modified!  Are you sure you want to create a New Table?"
        : "Are you sure you want to create a New Table?";
    if (!askYesNo(question))
        return false;
    m_grid.clearAll();
    m_grid.setColCount(2);
    m_grid.setRowCount(2);
    return true;
}

void TableEditor::setEditedText(CellPos cell, std::string_view text)
{
    m_grid.setText(cell.col, cell.row, text);
    m_attributes.TableModified = true;
}

void TableEditor::AddRowToEnd()
{
    m_grid.setRowCount(m_grid.rowCount() + 1);
}

void TableEditor::AddColumn()
{
    m_grid.setColCount(m_grid.colCount() + 1);
}

void TableEditor::RemoveRow()
{
    // The question comes before the size check, so a Yes on a grid under 3 rows, one data row at
    // most, changes nothing.
    if (!askYesNo("Are you sure you want to remove the last row?"))
        return;
    if (m_grid.rowCount() < 3)
        return;
    m_grid.setRowCount(m_grid.rowCount() - 1);
}

void TableEditor::RemoveColumn()
{
    if (!askYesNo("Are you sure you want to remove the last column?"))
        return;
    if (m_grid.colCount() < 3)
        return;
    m_grid.setColCount(m_grid.colCount() - 1);
}

void TableEditor::shiftRowsDown(int fromRow)
{
    // The shift runs from the bottom up, so each row is copied before it is overwritten. With 5
    // rows and fromRow 2, row 3 goes to 4, then row 2 goes to 3, and the caller empties row 2.
    for (int r = m_grid.rowCount() - 1; r > fromRow; --r) {
        for (int c = 1; c < m_grid.colCount(); ++c)
            m_grid.moveCell(c, r - 1, c, r);
    }
}

void TableEditor::shiftRowsUp(int fromRow)
{
    const int last = m_grid.rowCount() - 1;
    // Runs top down, the mirror of shiftRowsDown: each row takes the one below it, then the last
    // row is emptied before DeleteRow drops it.
    for (int r = fromRow; r < last; ++r) {
        for (int c = 1; c < m_grid.colCount(); ++c)
            m_grid.moveCell(c, r + 1, c, r);
    }
    for (int c = 1; c < m_grid.colCount(); ++c)
        m_grid.clearCell(c, last);
}

void TableEditor::shiftColumnsRight(int fromCol)
{
    // Runs right to left, as shiftRowsDown does for rows, so no column is overwritten before it
    // has moved.
    for (int c = m_grid.colCount() - 1; c > fromCol; --c) {
        for (int r = 1; r < m_grid.rowCount(); ++r)
            m_grid.moveCell(c - 1, r, c, r);
    }
}

void TableEditor::shiftColumnsLeft(int fromCol)
{
    const int last = m_grid.colCount() - 1;
    for (int c = fromCol; c < last; ++c) {
        for (int r = 1; r < m_grid.rowCount(); ++r)
            m_grid.moveCell(c + 1, r, c, r);
    }
    for (int r = 1; r < m_grid.rowCount(); ++r)
        m_grid.clearCell(last, r);
}

void TableEditor::InsertRow(CellPos selected)
{
    // Only a data row can be the insertion point; the new empty row appears at the selected
    // position, and the selected row moves down with everything below it.
    if (selected.row < 1 || selected.row >= m_grid.rowCount())
        return;
    m_grid.setRowCount(m_grid.rowCount() + 1);
    shiftRowsDown(selected.row);
    for (int c = 1; c < m_grid.colCount(); ++c)
        m_grid.setText(c, selected.row, {});
}

void TableEditor::InsertColumn(CellPos selected)
{
    if (selected.col < 1 || selected.col >= m_grid.colCount())
        return;
    m_grid.setColCount(m_grid.colCount() + 1);
    shiftColumnsRight(selected.col);
    for (int r = 1; r < m_grid.rowCount(); ++r)
        m_grid.setText(selected.col, r, {});
}

void TableEditor::DeleteRow(CellPos selected)
{
    if (!askYesNo("There Could Possible be Data in this Row!(Do you wish to Delete it?)"))
        return;
    // With rowCount 2 only the fixed row and one data row exist, and that row is kept.
    if (m_grid.rowCount() <= 2 || selected.row < 1 || selected.row >= m_grid.rowCount())
        return;
    shiftRowsUp(selected.row);
    m_grid.setRowCount(m_grid.rowCount() - 1);
}

void TableEditor::DeleteColumn(CellPos selected)
{
    if (!askYesNo("There Could Possible be Data in this Column!(Do you wish to Delete it?)"))
        return;
    if (m_grid.colCount() <= 2 || selected.col < 1 || selected.col >= m_grid.colCount())
        return;
    shiftColumnsLeft(selected.col);
    m_grid.setColCount(m_grid.colCount() - 1);
}

bool TableEditor::isFormattable(CellPos cell) const
{
    // Column 0, row 0 and cells without text are not formattable, so the formatting edits ignore
    // them.
    return m_grid.isDataCell(cell.col, cell.row) && !m_grid.text(cell.col, cell.row).empty();
}

void TableEditor::SizeOnChange(CellPos selected, const std::string& sizeText)
{
    // A size text that is no number changes nothing, even on a cell that already has a format.
    const auto size = platform::strToInt(sizeText);
    if (!size || !isFormattable(selected))
        return;
    // An existing format keeps its face and colour and takes only the new size; a new one starts
    // with the default face and the grid's colour.
    if (TFontInfo* info = m_grid.fontInfo(selected.col, selected.row)) {
        info->Font.Size = *size;
        return;
    }
    m_grid.attachFontInfo(selected.col, selected.row, makeFontInfo(kDefaultFace, *size, m_gridFont.Color));
}

void TableEditor::ChangeFont(CellPos selected, const std::string& face, const std::string& sizeText)
{
    if (!isFormattable(selected))
        return;
    // A cell that already has a format changes only its face; sizeText is read only when a new
    // format is made.
    if (TFontInfo* info = m_grid.fontInfo(selected.col, selected.row)) {
        info->Font.setName(face);
        return;
    }
    // A size box that holds no number leaves the new font at the grid's size, silently.
    const int size = platform::strToIntDef(sizeText, m_gridFont.Size);
    m_grid.attachFontInfo(selected.col, selected.row, makeFontInfo(face, size, m_gridFont.Color));
}

void TableEditor::TextColor(CellPos selected)
{
    platform::ColourRequest request;
    // The dialog opens on the last text colour, or on black when that text does not convert.
    request.initial = textToColor(m_attributes.LastTextColor).value_or(clBlack);
    const auto chosen = m_dialogs.chooseColour(request);
    if (!chosen)
        return;
    // LastTextColor takes the chosen colour even when the cell is empty. Only for a formattable
    // cell is the text passed through HTMLToColorText and applied to the cell's font.
    std::string color = CheckColor(colorToText(*chosen));
    if (!color.starts_with("#"))
        color = ColorTextToHTML(color);
    m_attributes.LastTextColor = color;
    if (!isFormattable(selected))
        return;
    m_attributes.LastTextColor = HTMLToColorText(m_attributes.LastTextColor);
    TFontInfo* info = m_grid.fontInfo(selected.col, selected.row);
    if (!info) {
        // A new format copies the grid font, whereas SizeOnChange and Align start from the default
        // face.
        info = &m_grid.attachFontInfo(selected.col, selected.row,
                                      makeFontInfo(m_gridFont.Name, m_gridFont.Size, m_gridFont.Color));
    }
    info->Font.Color = textToColor(m_attributes.LastTextColor).value_or(clBlack);
}

std::optional<std::string> TableEditor::Align(CellPos selected, const std::string& value)
{
    if (!isFormattable(selected))
        return std::nullopt;
    TFontInfo* info = m_grid.fontInfo(selected.col, selected.row);
    if (!info) {
        // A cell without a format gets the default face and size in black before its alignment is
        // set.
        info = &m_grid.attachFontInfo(selected.col, selected.row, makeFontInfo(kDefaultFace, kDefaultSize, clBlack));
    }
    info->AlignText = value;
    return value;
}

void TableEditor::HeaderBoxClick(bool checked)
{
    // The marker sits in the fixed column of row 1. The shift loops start at column 1, so
    // inserting or deleting rows leaves it in place.
    m_grid.setText(0, 1, checked ? kHeaderMarker : "");
}

bool TableEditor::ChangeBackgroundColor()
{
    platform::ColourRequest request;
    request.initial = textToColor(m_attributes.TableColor).value_or(clWhite);
    const auto chosen = m_dialogs.chooseColour(request);
    if (!chosen)
        return false;
    m_attributes.TableColor = colorToText(*chosen);
    return true;
}

std::optional<std::string> TableEditor::WidthBoxOnChange(const std::string& boxText)
{
    // An empty box is passed over without a warning and changes nothing.
    if (boxText.empty())
        return std::nullopt;
    std::string rest = boxText;
    // Only the first "%" is taken out, and the stored width gets one at its end, so "50%" stays
    // "50%" and "5%0" becomes "50%".
    const auto percent = rest.find('%');
    if (percent != std::string::npos)
        rest.erase(percent, 1);
    if (!platform::strToInt(rest)) {
        m_dialogs.warn(kWarningCaption, "Invalid Number!");
        return std::nullopt;
    }
    m_attributes.TableWidth = percent != std::string::npos ? rest + "%" : rest;
    return m_attributes.TableWidth;
}

std::optional<std::string> TableEditor::BorderEditOnChange(const std::string& boxText)
{
    if (boxText.empty())
        return std::nullopt;
    if (!platform::strToInt(boxText)) {
        m_dialogs.warn(kWarningCaption, "Invalid Number!");
        return std::nullopt;
    }
    // Once the text reads as a number it is stored exactly as typed.
    m_attributes.TableBorder = boxText;
    return boxText;
}

void TableEditor::AlignBoxOnChange(const std::string& boxText)
{
    m_attributes.TableAlign = boxText;
}

CellFormatView TableEditor::StringGrid1OnSelectCell(CellPos cell) const
{
    // A position outside the grid, or a cell with no format, shows the grid font and Left.
    const TFontInfo* info = m_grid.isInside(cell.col, cell.row) ? m_grid.fontInfo(cell.col, cell.row) : nullptr;
    if (!info)
        return {m_gridFont.Name, platform::intToStr(m_gridFont.Size), "Left"};
    return {info->Font.Name, platform::intToStr(info->Font.Size), info->AlignText.empty() ? "Left" : info->AlignText};
}

} // namespace tablebuilder
