#pragma once
// The spreadsheet dialog: how to select the cells in the spreadsheet program, and whether to import them.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tablebuilder {

// Stays on top of the spreadsheet program's window while the user selects there, unless the
// check box says otherwise. Yes accepts it, No (the active button) rejects it.
class TGetDataDialog : public QDialog {
    Q_OBJECT
public:
    explicit TGetDataDialog(QWidget* parent = nullptr);

    void EXCELCheckBoxClick();

private:
    void layOut();

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QCheckBox* EXCELCheckBox = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* ImportData = nullptr;
    QPushButton* NoDataImport = nullptr;
};

} // namespace tablebuilder
