/*
 * Shows the integer flags DoLog and AutoRep as two check boxes. updateControls copies the flags
 * into the boxes, and updateMembers copies the boxes back into the flags. Any user click emits
 * modified.
 */
#include "expiryupdater/windows/CMyPropertyPage1.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace expiryupdater {

CMyPropertyPage1::CMyPropertyPage1(QWidget* parent)
    : QWidget(parent)
    , m_doLog(new QCheckBox(QStringLiteral("Generate Log.txt file?"), this))
    , m_autoRep(new QCheckBox(QStringLiteral("Automatically replace files?"), this))
{
    setObjectName(QStringLiteral("CMyPropertyPage1"));
    m_doLog->setObjectName(QStringLiteral("DoLog"));
    m_autoRep->setObjectName(QStringLiteral("AutoRep"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_doLog);
    layout->addWidget(m_autoRep);
    layout->addStretch();
    // clicked fires only on user interaction, not on setChecked, so updateControls does not raise
    // modified.
    connect(m_doLog, &QCheckBox::clicked, this, &CMyPropertyPage1::modified);
    connect(m_autoRep, &QCheckBox::clicked, this, &CMyPropertyPage1::modified);
}

void CMyPropertyPage1::updateControls()
{
    // Any nonzero flag shows as checked, and updateMembers writes back 0 or 1, so a value of 5
    // becomes 1 after a round trip.
    m_doLog->setChecked(DoLog != 0);
    m_autoRep->setChecked(AutoRep != 0);
}

void CMyPropertyPage1::updateMembers()
{
    DoLog = m_doLog->isChecked() ? 1 : 0;
    AutoRep = m_autoRep->isChecked() ? 1 : 0;
}

} // namespace expiryupdater
