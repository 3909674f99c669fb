#pragma once
// The e-mail dialog: the user's comments, sent through the mail control to the author.

#include <filesystem>
#include <memory>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class DialogService;
class EventPump;
class MailControl;
class TimeSource;
} // namespace platform

namespace tablebuilder {

// What the about box and the e-mail dialog need from the program.
struct CommentMailServices {
    platform::DialogService& dialogs;
    platform::EventPump& pump;
    platform::TimeSource& clock;
    // The settings file with the recipient's and the server's defaults.
    std::filesystem::path optionsFile;
};

// Sends with each Send It and stays open; Cancel or the window's close button ends it.
class TEMailDlg : public QDialog {
    Q_OBJECT
public:
    explicit TEMailDlg(const CommentMailServices& services, QWidget* parent = nullptr);
    ~TEMailDlg() override;

    void SendMailClick();

private:
    platform::DialogService& m_dialogs;
    std::unique_ptr<platform::MailControl> SMTP1;
    QLineEdit* SendTo = nullptr;
    QLineEdit* From = nullptr;
    QLineEdit* Server = nullptr;
    QLineEdit* SubjectText = nullptr;
    QPlainTextEdit* EMailComments = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* SendMail = nullptr;
    QPushButton* CancelButton = nullptr;
};

} // namespace tablebuilder
