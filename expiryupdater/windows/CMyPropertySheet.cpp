/*
 * Builds a two-tab options dialog and makes its OK and Apply depend on the pages' validation. A
 * modified signal from either page enables Apply. OK and Apply both call updateMembers, which
 * reads the first page without a check and then the second. If the second page returns a prompt,
 * that tab is shown with a warning instead of the sheet closing or Apply going dark. Cancel
 * rejects without reading anything.
 */
#include "expiryupdater/windows/CMyPropertySheet.h"

#include "expiryupdater/logic/UpdaterSession.h"
#include "platform/ui/DialogService.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace expiryupdater {

CMyPropertySheet::CMyPropertySheet(platform::DialogService& dialogs, QWidget* parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , Pages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("CMyPropertySheet"));
    setWindowTitle(QStringLiteral("Zemba Plus Options"));
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->addTab(&m_Page1, QStringLiteral("General"));
    Pages->addTab(&m_Page2, QStringLiteral("New Tags"));

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    ApplyButton = buttons->button(QDialogButtonBox::Apply);
    ApplyButton->setObjectName(QStringLiteral("ApplyButton"));
    // Apply starts disabled and comes alive on the first modified signal from either page.
    ApplyButton->setEnabled(false);
    // OK is wired to clicked rather than the box's accepted signal, so onOk can keep the sheet
    // open when a field fails.
    connect(buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &CMyPropertySheet::onOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ApplyButton, &QPushButton::clicked, this, &CMyPropertySheet::onApply);
    connect(&m_Page1, &CMyPropertyPage1::modified, this, &CMyPropertySheet::setModified);
    connect(&m_Page2, &CMyPropertyPage2::modified, this, &CMyPropertySheet::setModified);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages);
    layout->addWidget(buttons);
}

void CMyPropertySheet::updateControls()
{
    m_Page1.updateControls();
    m_Page2.updateControls();
}

void CMyPropertySheet::setModified()
{
    ApplyButton->setEnabled(true);
}

bool CMyPropertySheet::updateMembers()
{
    m_Page1.updateMembers();
    if (auto problem = m_Page2.updateMembers()) {
        // Showing the second page makes visible the edit that its updateMembers left focused,
        // beside the warning.
        Pages->setCurrentWidget(&m_Page2);
        m_dialogs.warn(UpdaterSession::kCaption, *problem);
        return false;
    }
    return true;
}

void CMyPropertySheet::onOk()
{
    if (updateMembers())
        accept();
}

void CMyPropertySheet::onApply()
{
    // Apply goes dark again only after a clean read; a failed one leaves it enabled for another
    // try.
    if (updateMembers())
        ApplyButton->setEnabled(false);
}

} // namespace expiryupdater
