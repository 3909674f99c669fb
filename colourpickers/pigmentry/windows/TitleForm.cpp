#include "colourpickers/pigmentry/windows/TitleForm.h"

#include "platform/ui/QtText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace pigmentry {

TitleForm::TitleForm(const std::string& title, TitleCheck check, QWidget* parent)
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
    m_titleBox = new QLineEdit(this);
    m_titleBox->setObjectName("TitleBox");
    m_titleBox->setGeometry(54, 54, 296, 22);
    m_titleBox->setAccessibleName("Title");
    titleLabel->setBuddy(m_titleBox);

    m_titleCheck = new QCheckBox("&Include Title", this);
    m_titleCheck->setObjectName("TitleCheck");
    m_titleCheck->setGeometry(54, 82, 200, 22);
    m_titleCheck->setChecked(true);
    m_titleCheck->setEnabled(check == TitleCheck::Enabled);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1");
    ok->setGeometry(190, 114, 76, 26);
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("Command2");
    cancel->setGeometry(274, 114, 76, 26);

    connect(m_titleCheck, &QCheckBox::clicked, this, &TitleForm::TitleCheck_Click);
    connect(ok, &QPushButton::clicked, this, &TitleForm::Command1_Click);
    connect(cancel, &QPushButton::clicked, this, &TitleForm::Command2_Click);

    const QString text = platform::toQString(title);
    m_titleBox->setText(text);
    m_titleBox->setSelection(0, std::min<int>(50, static_cast<int>(text.size())));
}

void TitleForm::TitleCheck_Click()
{
    m_titleBox->setEnabled(m_titleCheck->isChecked());
}

void TitleForm::Command1_Click()
{
    m_choice = TitleChoice{m_titleCheck->isChecked(), platform::fromQString(m_titleBox->text())};
    accept();
}

void TitleForm::Command2_Click()
{
    m_choice.reset();
    reject();
}

} // namespace pigmentry
