/*
 * Edits the NewLines and NewDays counts in two text fields. updateControls writes the members into
 * the fields as decimal text. updateMembers checks each field with countFieldProblem and stores
 * the result of countFieldValue, stopping at the first problem it finds. Typing in either field
 * emits modified.
 */
#include "expiryupdater/windows/CMyPropertyPage2.h"

#include "expiryupdater/logic/OptionsCheck.h"
#include "platform/ui/QtText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace expiryupdater {

CMyPropertyPage2::CMyPropertyPage2(QWidget* parent)
    : QWidget(parent)
    , m_newLines(new QLineEdit(this))
    , m_newDays(new QLineEdit(this))
{
    setObjectName(QStringLiteral("CMyPropertyPage2"));
    m_newLines->setObjectName(QStringLiteral("NewLines"));
    m_newDays->setObjectName(QStringLiteral("NewDays"));
    m_newLines->setAccessibleName(QStringLiteral("Delete line(s) of text after tag"));
    m_newDays->setAccessibleName(QStringLiteral("Remove new tags after how many days"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Remove new tags after"), this), 0, 0);
    layout->addWidget(m_newDays, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("days"), this), 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("Delete"), this), 1, 0);
    layout->addWidget(m_newLines, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("line(s) of text after tag"), this), 1, 2);
    layout->setRowStretch(2, 1);
    // textEdited fires only for user edits, so the setText calls in updateControls do not emit
    // modified.
    connect(m_newLines, &QLineEdit::textEdited, this, &CMyPropertyPage2::modified);
    connect(m_newDays, &QLineEdit::textEdited, this, &CMyPropertyPage2::modified);
}

void CMyPropertyPage2::updateControls()
{
    m_newLines->setText(QString::number(NewLines));
    m_newDays->setText(QString::number(NewDays));
}

std::optional<std::string> CMyPropertyPage2::updateMembers()
{
    // Fields are handled in order, NewLines then NewDays, so a problem in NewDays leaves NewLines
    // already updated.
    for (QLineEdit* edit : {m_newLines, m_newDays}) {
        const std::string text = platform::fromQString(edit->text());
        if (auto problem = countFieldProblem(text)) {
            // Focus and a full selection land on the failing field so the user can retype it. The
            // problem text goes back to the caller, and later fields are not read.
            edit->setFocus();
            edit->selectAll();
            return problem;
        }
        (edit == m_newLines ? NewLines : NewDays) = countFieldValue(text);
    }
    // No problem was found, so both members now hold the values from the fields.
    return std::nullopt;
}

} // namespace expiryupdater
