// The main window's commands that open the program's larger dialogs: the cell text editor, the
// spreadsheet import and the about box.

#include "tablebuilder/windows/TMainForm.h"

#include "tablebuilder/logic/CellTextEditor.h"
#include "tablebuilder/windows/TEditTextDlg.h"

namespace tablebuilder {

void TMainForm::StringGrid1OnDblClick()
{
    const CellPos cell = selectedCell();
    TEditTextDlg editor(m_dialogs, m_services.runModal, this);
    editor.setCellText(std::string(m_table.grid().text(cell.col, cell.row)));
    editor.TextEdited = false;
    if (m_services.runModal(editor) != QDialog::Accepted || !editor.TextEdited)
        return;
    m_table.setEditedText(cell, joinMemoLines(editor.memoLines()));
    refresh();
}

} // namespace tablebuilder
