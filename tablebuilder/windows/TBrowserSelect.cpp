/*
 * Asks for a browser's path. The dialog holds one edit box, filled by typing or through a
 * file-open dialog, and QtBrowserChooser runs it modally and turns the box's text into the
 * chooser's answer.
 */
#include "tablebuilder/windows/TBrowserSelect.h"

#include "tablebuilder/windows/FormControls.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/QtText.h"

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
    // Not auto-default, so Enter in the box presses OK rather than opening the file dialog.
    makePushButtons(this, {{&Button1, "Button1", "...", "Browse"}});
    row->addWidget(Button1);
    layout->addLayout(row);
    addOkCancel(this, layout);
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
    // A cancelled file dialog leaves the box as it was.
    if (const auto chosen = m_dialogs.openFile(request))
        BrowserBox->setText(platform::toQString(chosen->fileName));
}

std::optional<std::string> QtBrowserChooser::chooseBrowser()
{
    TBrowserSelect dialog(m_dialogs, m_parent);
    // Cancel or closing gives no answer, but OK with an empty box still returns an empty string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return platform::fromQString(dialog.browserName());
}

} // namespace tablebuilder
