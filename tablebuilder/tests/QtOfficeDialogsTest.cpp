// The spreadsheet dialog, the link editor, the about box and the e-mail dialog, headless.

#include "tablebuilder/windows/TAboutBox.h"
#include "tablebuilder/windows/TEMailDlg.h"
#include "tablebuilder/windows/TGetDataDialog.h"
#include "tablebuilder/windows/TImageInsertDlg.h"

#include "TempFolder.h"
#include "platform/profile/IniFile.h"
#include "platform/smtp/testing/ScriptedSmtpServer.h"
#include "platform/ui/QtEventPump.h"
#include "platform/ui/QtTimeSource.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/TimeSource.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

// Looks a widget up by object name and records a failure that names it when none is found. The
// pointer is returned even when null, so a missing widget is reported by name.
template <typename T> T* child(QWidget& form, const char* name)
{
    T* widget = form.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

TEST(TGetDataDialog, ExplainsTheSelectionAndStaysOnTopUntilToldOtherwise)
{
    TGetDataDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Import Microsoft EXCEL Data");
    EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(), "Importing Data from EXCEL.");
    EXPECT_EQ(child<QLabel>(dialog, "Label2")->text(), "Import the Selected Data?");
    auto* memo = child<QPlainTextEdit>(dialog, "Memo1");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->toPlainText(),
              "1.)  In EXCEL, Click on File|Open.\n"
              "\n"
              "2.)  Open the File in EXCEL that you wish to import into Cellforge.\n"
              "\n"
              "3.)  Then Select the Information you want to import.\n"
              "         a.) Click on cell \"A1\" and hold down the mouse button.\n"
              "         b.) Now Drag the mouse until the Black Square is around ALL of the data\n"
              "              that you want to import into Cellforge.\n"
              "         c.) When the Square is around all the data you can release the mouse\n"
              "              button.\n"
              "\n"
              "4.)  Once all the data is selected, click \"Yes\" on this Dialog to import your data\n"
              "      from Microsoft EXCEL into Cellforge.");
    // NoDataImport is the default button, so pressing Enter refuses the import.
    EXPECT_TRUE(child<QPushButton>(dialog, "NoDataImport")->isDefault());

    // The box starts ticked, and each click toggles the stay-on-top window flag along with it.
    auto* onTop = child<QCheckBox>(dialog, "EXCELCheckBox");
    EXPECT_EQ(onTop->text(), "Keep Microsoft EXCEL Dialog on top?");
    EXPECT_TRUE(onTop->isChecked());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    onTop->click();
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    onTop->click();
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);

    // ImportData accepts and NoDataImport rejects. A second dialog is used because the first one
    // has already been closed.
    child<QPushButton>(dialog, "ImportData")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    TGetDataDialog refused;
    child<QPushButton>(refused, "NoDataImport")->click();
    EXPECT_EQ(refused.result(), QDialog::Rejected);
}

TEST(TImageInsertDlg, EnablesTheBoxesOfTheItemAndGreysTheRest)
{
    platform::ScriptedDialogs dialogs;
    TImageInsertDlg dialog(dialogs);
    EXPECT_EQ(dialog.windowTitle(), "Link Editor");
    const char* const boxes[] = {"ImageNameEdit", "LinkToEdit", "WidthEdit", "HeightEdit", "NameLinkEdit"};
    // For each kind of item the five boxes follow the flags in the same order as boxes.
    const std::pair<LinkItem, std::vector<bool>> cases[] = {
        {LinkItem::Link, {false, true, false, false, true}},
        {LinkItem::LinkedImage, {true, true, true, true, true}},
        {LinkItem::Image, {true, false, true, true, false}},
    };
    // An enabled box is painted with the active base colour, while a disabled one takes the
    // disabled text colour as its base.
    const QColor window = dialog.palette().color(QPalette::Active, QPalette::Base);
    const QColor grey = dialog.palette().color(QPalette::Disabled, QPalette::WindowText);
    for (const auto& [item, enabled] : cases) {
        dialog.setItem(item);
        for (std::size_t i = 0; i < std::size(boxes); ++i) {
            SCOPED_TRACE(boxes[i]);
            auto* box = child<QLineEdit>(dialog, boxes[i]);
            EXPECT_EQ(box->isEnabled(), enabled[i]);
            EXPECT_EQ(box->palette().color(QPalette::Base), enabled[i] ? window : grey);
        }
        // Button1 follows ImageNameEdit and Button2 follows LinkToEdit, so a chooser is offered
        // only where its box is usable.
        EXPECT_EQ(child<QPushButton>(dialog, "Button1")->isEnabled(), enabled[0]);
        EXPECT_EQ(child<QPushButton>(dialog, "Button2")->isEnabled(), enabled[1]);
    }
}

TEST(TImageInsertDlg, TheChooseButtonsFillTheirBoxes)
{
    platform::ScriptedDialogs dialogs;
    // Two file answers are queued: a path for the image chooser and no file at all for the link
    // chooser.
    dialogs.answerFile("/home/ann/pics/pic.gif");
    dialogs.answerFile(std::nullopt);
    TImageInsertDlg dialog(dialogs);
    // Because the link chooser returns no file, LinkToEdit keeps the text set here.
    child<QLineEdit>(dialog, "LinkToEdit")->setText("kept.htm");

    child<QPushButton>(dialog, "Button1")->click();
    child<QPushButton>(dialog, "Button2")->click();
    ASSERT_EQ(dialogs.records().size(), 2u);
    // The first chooser filters for GIF and JPG images, the second accepts any file.
    EXPECT_EQ(dialogs.records()[0].file.filter, "*.GIF Images|*.GIF|*.JPG Images|*.JPG");
    EXPECT_EQ(dialogs.records()[1].file.filter, "All Files|*.*");
    EXPECT_EQ(dialog.fields().imageFile, "/home/ann/pics/pic.gif");
    EXPECT_EQ(dialog.fields().linkTo, "kept.htm");
}

// Members are built in declaration order, so the folder, dialogs, pump and clock all exist before
// services is built from them. The options file sits inside the temporary folder.
struct MailForm {
    TempFolder folder;
    platform::ScriptedDialogs dialogs;
    platform::QtEventPump pump;
    platform::QtTimeSource clock;
    CommentMailServices services{dialogs, pump, clock, folder.path / "CellforgeOpt.ini"};
};

TEST(TAboutBox, ShowsTheProgramAndOpensTheMailDialog)
{
    MailForm w;
    std::vector<std::string> shown;
    // The second argument runs a dialog in place of a modal exec. It records the title and returns
    // Rejected, so nothing blocks.
    TAboutBox about(w.services, [&](QDialog& dialog) {
        shown.push_back(dialog.windowTitle().toStdString());
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(child<QLabel>(about, "ProductName")->text(), "Cellforge");
    EXPECT_EQ(child<QLabel>(about, "Version")->text(), "Version " KIT_VERSION);
    EXPECT_FALSE(child<QLabel>(about, "ProgramIcon")->pixmap().isNull());
    EXPECT_EQ(child<QPushButton>(about, "OKButton")->text(), "OK");
    auto* mail = child<QPushButton>(about, "Button1");
    EXPECT_EQ(mail->text(), "E-Mail Your Comments");

    mail->click();
    // Clicking the mail button runs exactly one dialog, the comment mailer.
    EXPECT_EQ(shown, std::vector<std::string>{"E-Mail Your Comments"});
}

TEST(TEMailDlg, StartsWithTheDefaultsAndPlaceholders)
{
    MailForm w;
    platform::IniFile settings;
    // A recipient written to the options file before construction is what the SendTo box shows.
    // The other boxes start with fixed placeholder text and localhost.
    settings.writeString("Options", "CommentRecipient", "author@example.net");
    ASSERT_TRUE(settings.save(w.services.optionsFile).ok);
    TEMailDlg dialog(w.services);

    EXPECT_EQ(dialog.windowTitle(), "E-Mail Your Comments");
    EXPECT_EQ(child<QLineEdit>(dialog, "SendTo")->text(), "author@example.net");
    EXPECT_EQ(child<QLineEdit>(dialog, "From")->text(), "<Your E-mail Address Here>");
    EXPECT_EQ(child<QLineEdit>(dialog, "Server")->text(), "localhost");
    EXPECT_EQ(child<QLineEdit>(dialog, "SubjectText")->text(), "<Cellforge Comments>");
    EXPECT_EQ(child<QPlainTextEdit>(dialog, "EMailComments")->toPlainText(), "<Your Comments Here>");
    EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(),
              "By Default all comments will be sent to the Author of Cellforge.");
    EXPECT_EQ(child<QPushButton>(dialog, "SendMail")->text(), "Send It");
    EXPECT_EQ(child<QPushButton>(dialog, "CancelButton")->text(), "Cancel");
    EXPECT_EQ(child<QLineEdit>(dialog, "Server")->accessibleName(), "Server (SMTP):");
}

TEST(TEMailDlg, SendItMailsTheCommentsAndSaysNothingWhenItWorks)
{
    MailForm w;
    // A server built from an empty script stands in for the mail host, and its address replaces
    // the Server box's default.
    platform::ScriptedSmtpServer server(platform::ScriptedSmtpServer::Script{});
    TEMailDlg dialog(w.services);
    child<QLineEdit>(dialog, "Server")->setText(QString::fromStdString(server.address()));
    child<QPlainTextEdit>(dialog, "EMailComments")->setPlainText("Nice grid.\nThanks!");

    // Sending is asynchronous: right after the click no message has been shown, the button is
    // still enabled and the dialog has no result yet.
    child<QPushButton>(dialog, "SendMail")->click();
    EXPECT_TRUE(w.dialogs.records().empty());
    EXPECT_TRUE(child<QPushButton>(dialog, "SendMail")->isEnabled());
    EXPECT_EQ(dialog.result(), 0) << "the dialog stays open";
    // Events are pumped in 20 ms waits, at most 100 of them, until the server stops serving. Only
    // then are the recorded client lines checked.
    for (int i = 0; i < 100 && server.isServing(); ++i)
        w.pump.waitForEvents(20);
    const std::string& transcript = server.transcript();
    // With no options file, the mail goes to a built-in recipient, and the placeholder texts are
    // sent unchanged as the sender and subject.
    EXPECT_NE(transcript.find("C: MAIL FROM:<Your E-mail Address Here>\r\n"), std::string::npos);
    EXPECT_NE(transcript.find("C: RCPT TO:<cellforge-comments@example.org>\r\n"), std::string::npos);
    EXPECT_NE(transcript.find("C: To: cellforge-comments@example.org\r\n"
                              "C: From: <Your E-mail Address Here>\r\n"
                              "C: Subject: <Cellforge Comments>\r\n"),
              std::string::npos);
    // The body follows an empty line, with each line sent with CRLF and the whole ended by a lone
    // dot.
    EXPECT_NE(transcript.find("C: \r\nC: Nice grid.\r\nC: Thanks!\r\nC: .\r\n"), std::string::npos);
}

TEST(TEMailDlg, HeadersThatAreNotAsciiGoAsEncodedWordsAndTheTextKeepsItsCharset)
{
    // The mail's date comes from a clock the test sets; it moves a little at every reading, so
    // no wait can last for ever.
    platform::ManualTimeSource clock;
    clock.setWallClock(std::chrono::system_clock::time_point(std::chrono::seconds(1765875907)));
    clock.setAutoAdvance(1);
    MailForm w;
    // A second services object swaps in the manual clock while reusing the fixture's dialogs, pump
    // and options file.
    CommentMailServices services{w.dialogs, w.pump, clock, w.services.optionsFile};
    platform::ScriptedSmtpServer server(platform::ScriptedSmtpServer::Script{});
    TEMailDlg dialog(services);
    child<QLineEdit>(dialog, "Server")->setText(QString::fromStdString(server.address()));
    // The non-ASCII display name and subject must go out as UTF-8 B encoded words, while the
    // address in angle brackets stays plain.
    child<QLineEdit>(dialog, "From")->setText(QString::fromUtf8("J\xC3\xB6rg <joerg@example.net>"));
    child<QLineEdit>(dialog, "SubjectText")
        ->setText(QString::fromUtf8("Gr\xC3\xB6\xC3\x9F"
                                    "e"));
    child<QPlainTextEdit>(dialog, "EMailComments")->setPlainText(QString::fromUtf8("12 \xE2\x82\xAC"));

    child<QPushButton>(dialog, "SendMail")->click();
    EXPECT_TRUE(w.dialogs.records().empty());
    for (int i = 0; i < 100 && server.isServing(); ++i)
        w.pump.waitForEvents(20);
    const std::string& transcript = server.transcript();
    // The whole header block and body are compared, from the To line up to the terminating dot.
    const std::size_t start = transcript.find("C: To: ");
    const std::size_t end = transcript.find("C: .\r\n");
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(transcript.substr(start, end - start),
              "C: To: cellforge-comments@example.org\r\n"
              "C: From: =?UTF-8?B?SsO2cmc=?= <joerg@example.net>\r\n"
              "C: Subject: =?UTF-8?B?R3LDtsOfZQ==?=\r\n"
              "C: Date: Tue, 16 Dec 2025 09:05:07 +0000\r\n"
              "C: MIME-Version: 1.0\r\n"
              "C: Content-Type: text/plain; charset=UTF-8\r\n"
              "C: \r\n"
              "C: 12 \xE2\x82\xAC\r\n");
}

TEST(TEMailDlg, AnyFailureAsksToConnectFirst)
{
    MailForm w;
    platform::ScriptedSmtpServer::Script refusing;
    refusing.replies["RCPT"] = "550 no such user\r\n";
    platform::ScriptedSmtpServer server(refusing);
    TEMailDlg dialog(w.services);
    // Three failures must give the same error: a RCPT the server refuses, a host name that cannot
    // resolve, and an address with an embedded line break.
    const std::string servers[] = {server.address(), "no..such..host", server.address() + "\nRSET"};
    for (const std::string& address : servers) {
        SCOPED_TRACE(address);
        // Records are cleared each round, so exactly one message is expected per attempt.
        w.dialogs.clearRecords();
        child<QLineEdit>(dialog, "Server")->setText(QString::fromStdString(address));
        child<QPushButton>(dialog, "SendMail")->click();
        ASSERT_EQ(w.dialogs.records().size(), 1u);
        EXPECT_EQ(w.dialogs.lastMessage().kind, platform::MessageKind::Error);
        EXPECT_EQ(w.dialogs.lastMessage().text, "You need to connect to the Internet First!");
    }
    // Only the first address reaches the server; the other two fail before connecting.
    EXPECT_EQ(server.connections(), 1);
}

} // namespace
} // namespace tablebuilder
