/*
 * Builds the comment mail dialog, with recipient and server filled in from the options file and
 * placeholders in the other fields. Each Send It gathers the five texts and passes them, with the
 * mail control, to sendComments. The dialog stays open afterwards, and a failed send shows an
 * error message.
 */
#include "tablebuilder/windows/TEMailDlg.h"

#include "tablebuilder/logic/CommentMail.h"

#include "platform/smtp/QtSmtpMail.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/QtText.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tablebuilder {

namespace {

// Adds a line edit as a form row; its label also becomes its accessible name.
QLineEdit* addBox(QWidget* parent, QFormLayout* layout, const char* name, const QString& label, const QString& text)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setAccessibleName(label);
    layout->addRow(label, box);
    return box;
}

std::string textOf(const QLineEdit* box)
{
    return platform::fromQString(box->text());
}

} // namespace

// The mail control is made here from the pump and clock and belongs to the dialog for its whole
// life.
TEMailDlg::TEMailDlg(const CommentMailServices& services, QWidget* parent)
    : QDialog(parent)
    , m_dialogs(services.dialogs)
    , SMTP1(std::make_unique<platform::QtSmtpMail>(services.pump, services.clock))
{
    setObjectName("EMailDlg");
    setWindowTitle("E-Mail Your Comments");
    // Read once at construction, so later changes to the file do not reach an open dialog.
    const MailDefaults defaults = readMailDefaults(services.optionsFile);

    auto* boxes = new QFormLayout;
    SendTo = addBox(this, boxes, "SendTo", "Send To:", platform::toQString(defaults.recipient));
    From = addBox(this, boxes, "From", "From:", "<Your E-mail Address Here>");
    Server = addBox(this, boxes, "Server", "Server (SMTP):", platform::toQString(defaults.server));
    SubjectText = addBox(this, boxes, "SubjectText", "Subject:", "<Cellforge Comments>");
    EMailComments = new QPlainTextEdit("<Your Comments Here>", this);
    EMailComments->setObjectName("EMailComments");
    EMailComments->setAccessibleName("Comments");
    Label1 = new QLabel("By Default all comments will be sent to the Author of Cellforge.", this);
    Label1->setObjectName("Label1");
    SendMail = new QPushButton("Send It", this);
    SendMail->setObjectName("SendMail");
    SendMail->setAutoDefault(false);
    connect(SendMail, &QPushButton::clicked, this, &TEMailDlg::SendMailClick);
    CancelButton = new QPushButton("Cancel", this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setAutoDefault(false);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label1, 1);
    buttons->addWidget(SendMail);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(EMailComments, 1);
    layout->addLayout(buttons);
    resize(480, 360);
}

// Defined here, where MailControl is a complete type, because std::unique_ptr needs that to delete
// it.
TEMailDlg::~TEMailDlg() = default;

void TEMailDlg::SendMailClick()
{
    // The send waits in the event loop; a second click meanwhile would start a second dialogue.
    SendMail->setEnabled(false);
    // The fields go in this order: recipient, sender, server, subject and the comment body.
    const bool sent = sendComments(*SMTP1,
                                   {textOf(SendTo), textOf(From), textOf(Server), textOf(SubjectText),
                                    platform::fromQString(EMailComments->toPlainText())});
    // Re-enabled whether or not the send succeeded.
    SendMail->setEnabled(true);
    if (!sent)
        m_dialogs.error("Error", "You need to connect to the Internet First!");
}

} // namespace tablebuilder
