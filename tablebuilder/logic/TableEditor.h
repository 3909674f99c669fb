#pragma once
// The user's edits of the table: rows, columns, cell formats and table attributes.

#include "tablebuilder/logic/TableAttributes.h"
#include "tablebuilder/logic/TableGrid.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class DialogService;
}

namespace tablebuilder {

// A cell position: column and row, the grid's own numbering (0 is the fixed row or column).
struct CellPos {
    int col = 1;
    int row = 1;
};

// What the formatting boxes and the status line show for the cell about to become current.
struct CellFormatView {
    std::string face;
    std::string sizeText;
    std::string alignment;
};

// Holds the grid and the table's attributes and carries out every edit the window offers on
// them, asking its questions through the dialog service. It does not draw and holds no widgets;
// the window copies its state to the controls after each edit.
class TableEditor {
public:
    explicit TableEditor(platform::DialogService& dialogs);

    TableGrid& grid() { return m_grid; }
    const TableGrid& grid() const { return m_grid; }
    TableAttributes& attributes() { return m_attributes; }
    const TableAttributes& attributes() const { return m_attributes; }

    // The grid's own font: face and size shared by the window, colour the window-text colour.
    const TFont& gridFont() const { return m_gridFont; }
    void setGridFontSize(int size) { m_gridFont.Size = size; }

    // New table: after a Yes, clears every cell and shrinks the grid to one data cell.
    bool MakeNewTable();

    void AddRowToEnd();
    void AddColumn();
    void RemoveRow();
    void RemoveColumn();
    void InsertRow(CellPos selected);
    void InsertColumn(CellPos selected);
    void DeleteRow(CellPos selected);
    void DeleteColumn(CellPos selected);

    // The formatting edits work on the selected cell and leave an empty cell alone.
    void SizeOnChange(CellPos selected, const std::string& sizeText);
    void ChangeFont(CellPos selected, const std::string& face, const std::string& sizeText);
    void TextColor(CellPos selected);
    // Gives the text for the status line's alignment field, or nothing when the cell is empty.
    std::optional<std::string> Align(CellPos selected, const std::string& value);

    void HeaderBoxClick(bool checked);
    // True when a colour was chosen.
    bool ChangeBackgroundColor();

    // Each gives the text the box is to show when it accepted the value.
    std::optional<std::string> WidthBoxOnChange(const std::string& boxText);
    std::optional<std::string> BorderEditOnChange(const std::string& boxText);
    void AlignBoxOnChange(const std::string& boxText);

    CellFormatView StringGrid1OnSelectCell(CellPos cell) const;
    void StringGrid1OnKeyPress() { m_attributes.TableModified = true; }
    // The text editor's OK on an edited text: the cell gets it, keeps its format, and the table
    // counts as modified, as when the text is typed into the grid.
    void setEditedText(CellPos cell, std::string_view text);

    // The Cell menu is offered while the selection starts in a data column.
    static bool isCellMenuEnabled(CellPos selected) { return selected.col >= 1; }

private:
    bool askYesNo(const std::string& question);
    bool isFormattable(CellPos cell) const;
    void shiftRowsDown(int fromRow);
    void shiftRowsUp(int fromRow);
    void shiftColumnsRight(int fromCol);
    void shiftColumnsLeft(int fromCol);

    platform::DialogService& m_dialogs;
    TableGrid m_grid;
    TableAttributes m_attributes;
    TFont m_gridFont;
};

} // namespace tablebuilder
