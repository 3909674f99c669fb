/*
 * Builds the spreadsheet import dialog: fixed instructions in a read-only memo, a check box for
 * keeping the dialog on top, and Yes and No buttons that accept and reject it. The window starts
 * with the stay-on-top flag set and the box checked, so the two agree from the start. Clicking the
 * box switches the flag and shows the window again if it was visible. No is both the default and
 * the focused button, so Enter alone declines the import.
 */
#include "tablebuilder/windows/TGetDataDialog.h"

#include "tablebuilder/windows/FormControls.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tablebuilder {

namespace {

// Joined with line breaks into the memo. The empty entries give blank lines between the numbered
// steps.
const char* const kInstructions[] = {
    "1.)  In EXCEL, Click on File|Open.",
    "",
    "2.)  Open the File in EXCEL that you wish to import into Cellforge.",
    "",
    "3.)  Then Select the Information you want to import.",
    "         a.) Click on cell \"A1\" and hold down the mouse button.",
    "         b.) Now Drag the mouse until the Black Square is around ALL of the data",
    "              that you want to import into Cellforge.",
    "         c.) When the Square is around all the data you can release the mouse",
    "              button.",
    "",
    "4.)  Once all the data is selected, click \"Yes\" on this Dialog to import your data",
    "      from Microsoft EXCEL into Cellforge.",
};

} // namespace

TGetDataDialog::TGetDataDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("GetDataDialog");
    setWindowTitle("Import Microsoft EXCEL Data");
    // Matches the box, which is checked further down.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    Label1 = new QLabel("Importing Data from EXCEL.", this);
    Label1->setObjectName("Label1");
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setAccessibleName("Importing Data from EXCEL.");
    QStringList lines;
    for (const char* line : kInstructions)
        lines << line;
    Memo1->setPlainText(lines.join('\n'));
    EXCELCheckBox = new QCheckBox("Keep Microsoft EXCEL Dialog on top?", this);
    EXCELCheckBox->setObjectName("EXCELCheckBox");
    EXCELCheckBox->setChecked(true);
    // clicked fires only on user clicks, not on the setChecked call above, so building the dialog
    // does not run the handler.
    connect(EXCELCheckBox, &QCheckBox::clicked, this, &TGetDataDialog::EXCELCheckBoxClick);
    Label2 = new QLabel("Import the Selected Data?", this);
    Label2->setObjectName("Label2");
    makePushButtons(this,
                    {
                        {&ImportData, "ImportData", "&Yes", "Yes"},
                        {&NoDataImport, "NoDataImport", "&No", "No", true},
                    });
    // With No as default and focused, Enter declines rather than imports.
    NoDataImport->setDefault(true);
    connect(ImportData, &QPushButton::clicked, this, &QDialog::accept);
    connect(NoDataImport, &QPushButton::clicked, this, &QDialog::reject);
    layOut();
    // A starting size set after the layout. The memo, with stretch 1, takes any extra height.
    resize(560, 360);
    NoDataImport->setFocus();
}

void TGetDataDialog::layOut()
{
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label2);
    buttons->addStretch();
    buttons->addWidget(ImportData);
    buttons->addWidget(NoDataImport);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Memo1, 1);
    layout->addWidget(EXCELCheckBox);
    layout->addLayout(buttons);
}

void TGetDataDialog::EXCELCheckBoxClick()
{
    // Read before the flag change, because setWindowFlag hides a visible window and isVisible
    // would then report false.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, EXCELCheckBox->isChecked());
    // A window whose flags change is hidden until it is shown again.
    if (visible)
        show();
}

} // namespace tablebuilder
