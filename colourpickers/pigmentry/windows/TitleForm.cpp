/*
 * Builds the modal title dialog with the given title filled in and partly selected, and an Include
 * Title box that starts checked and that the caller can lock. OK stores the box's state together
 * with the text as a TitleChoice; Cancel leaves no choice.
 */
#include "colourpickers/pigmentry/windows/TitleForm.h"

#include "platform/ui/QtText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace pigmentry {

TitleForm::TitleForm(const std::string& title, pigmentry::TitleCheck check, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("TitleForm");
    setWindowTitle("HTML Title");
    setFixedSize(360, 150);

    auto* prompt = new QLabel(
        "Please enter the title of this document. If you wish to disable this function, deselect Include Title", this);
    prompt->setWordWrap(true);
    prompt->setGeometry(10, 8, 340, 36);

    auto* titleLabel = new QLabel("&Title", this);
    titleLabel->setGeometry(10, 54, 40, 22);
    TitleBox = new QLineEdit(this);
    TitleBox->setObjectName("TitleBox");
    TitleBox->setGeometry(54, 54, 296, 22);
    TitleBox->setAccessibleName("Title");
    titleLabel->setBuddy(TitleBox);

    TitleCheck = new QCheckBox("&Include Title", this);
    TitleCheck->setObjectName("TitleCheck");
    TitleCheck->setGeometry(54, 82, 200, 22);
    TitleCheck->setChecked(true);
    // A disabled box stays checked, so OK then always reports the title as included.
    TitleCheck->setEnabled(check == pigmentry::TitleCheck::Enabled);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1");
    ok->setGeometry(190, 114, 76, 26);
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("Command2");
    cancel->setGeometry(274, 114, 76, 26);

    // clicked fires only on user clicks, so unchecking greys out the title box and checking
    // enables it again.
    connect(TitleCheck, &QCheckBox::clicked, this, &TitleForm::TitleCheck_Click);
    connect(ok, &QPushButton::clicked, this, &TitleForm::Command1_Click);
    connect(cancel, &QPushButton::clicked, this, &TitleForm::Command2_Click);

    const QString text = platform::toQString(title);
    TitleBox->setText(text);
    // At most the first 50 characters are selected: an 80-character title selects 50 of them, a
    // 12-character one all 12.
    TitleBox->setSelection(0, std::min<int>(50, static_cast<int>(text.size())));
}

void TitleForm::TitleCheck_Click()
{
    TitleBox->setEnabled(TitleCheck->isChecked());
}

void TitleForm::Command1_Click()
{
    // The text is read even when Include Title is unchecked.
    m_choice = TitleChoice{TitleCheck->isChecked(), platform::fromQString(TitleBox->text())};
    accept();
}

void TitleForm::Command2_Click()
{
    m_choice.reset();
    reject();
}

} // namespace pigmentry
