// The main window's commands that open the program's larger dialogs: the cell text editor, the
// spreadsheet import and the about box.

#include "tablebuilder/windows/TMainForm.h"

#include "tablebuilder/logic/CellTextEditor.h"
#include "tablebuilder/logic/CellforgeOptions.h"
#include "tablebuilder/windows/TAboutBox.h"
#include "tablebuilder/windows/TEditTextDlg.h"
#include "tablebuilder/windows/TGetDataDialog.h"
#include "tablebuilder/windows/TSearchDlg.h"

namespace tablebuilder {

void TMainForm::StringGrid1OnDblClick()
{
    const CellPos cell = selectedCell();
    TEditTextDlg editor(m_dialogs, m_services.runModal, this);
    editor.setCellText(std::string(m_table.grid().text(cell.col, cell.row)));
    // TextEdited is cleared before the dialog runs, so only an edit made in this dialog counts; an
    // accepted dialog with no edit leaves the cell as it was.
    editor.TextEdited = false;
    if (m_services.runModal(editor) != QDialog::Accepted || !editor.TextEdited)
        return;
    m_table.setEditedText(cell, joinMemoLines(editor.memoLines()));
    refresh();
}

void TMainForm::ExcelData1Click()
{
    // The import is made on first use and kept for later ones; it dereferences m_searchDlg, which
    // must already exist.
    if (!m_spreadsheetImport)
        m_spreadsheetImport =
            std::make_unique<SpreadsheetImport>(m_dialogs, m_services.spreadsheet, m_table, *m_searchDlg);
    // The callback runs the data dialog and gives true only when it is accepted; the grid is
    // refreshed only when the import reports a changed table.
    const bool changed = m_spreadsheetImport->ExcelData1Click([this] {
        TGetDataDialog dialog(this);
        return m_services.runModal(dialog) == QDialog::Accepted;
    });
    if (changed)
        refresh();
}

void TMainForm::About1Click()
{
    // The settings file's path is the program folder, with its trailing "/", plus the options file
    // name.
    const CommentMailServices mail{m_dialogs, m_services.pump, m_services.clock,
                                   m_location.location + kOptionsFileName};
    TAboutBox about(mail, m_services.runModal, this);
    m_services.runModal(about);
}

} // namespace tablebuilder
