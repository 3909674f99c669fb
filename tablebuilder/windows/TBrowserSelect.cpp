#include "tablebuilder/windows/TBrowserSelect.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/QtText.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tablebuilder {

TBrowserSelect::TBrowserSelect(platform::DialogService& dialogs, QWidget* parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
{
    setObjectName("BrowserSelect");
    setWindowTitle("Browser Select");
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel("Browser Name:", this);
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    BrowserBox = new QLineEdit(this);
    BrowserBox->setObjectName("BrowserBox");
    BrowserBox->setAccessibleName("Browser Name:");
    BrowserBox->setMinimumWidth(280);
    label->setBuddy(BrowserBox);
    row->addWidget(BrowserBox);
    Button1 = new QPushButton("...", this);
    Button1->setObjectName("Button1");
    Button1->setAccessibleName("Browse");
    Button1->setAutoDefault(false);
    row->addWidget(Button1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OKBtn");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelBtn");
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &TBrowserSelect::Button1Click);
}

QString TBrowserSelect::browserName() const
{
    return BrowserBox->text();
}

void TBrowserSelect::Button1Click()
{
    platform::FileDialogRequest request;
    request.filter = "All Files|*";
    request.mustExist = true;
    if (const auto chosen = m_dialogs.openFile(request))
        BrowserBox->setText(platform::toQString(chosen->fileName));
}

std::optional<std::string> QtBrowserChooser::chooseBrowser()
{
    TBrowserSelect dialog(m_dialogs, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return platform::fromQString(dialog.browserName());
}

} // namespace tablebuilder
