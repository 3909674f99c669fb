/*
 * Tests sendComments and readMailDefaults. RecordingMail takes the place of the mail control: it
 * keeps the host it is given, its headers and every text passed to send, and returns a preset
 * failure value. The first test checks what is sent and the headers left after sending twice. The
 * second test reads the recipient and server defaults from a settings file, both before and after
 * that file exists.
 */
#include "tablebuilder/logic/CommentMail.h"

#include "TempFolder.h"
#include "platform/profile/IniFile.h"
#include "platform/smtp/MailControl.h"

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

class RecordingMail : public platform::MailControl {
public:
    void setRemoteHost(std::string host) override { remoteHost = std::move(host); }
    platform::MailHeaders& headers() override { return m_headers; }
    // The text is recorded before the preset result is returned, so a failing send is still
    // recorded.
    platform::MailFailure send(const std::string& text) override
    {
        sent.push_back(text);
        return result;
    }

    std::string remoteHost;
    std::vector<std::string> sent;
    platform::MailFailure result = platform::MailFailure::None;

private:
    platform::MailHeaders m_headers;
};

TEST(CommentMail, SendsTheBoxesAsTypedWithTheHeadersInOrder)
{
    RecordingMail mail;
    const CommentMailFields fields{"to@example.org", "<Your E-mail Address Here>", "127.0.0.1:8025",
                                   "<Cellforge Comments>", "<Your Comments Here>\r\n"};
    EXPECT_TRUE(sendComments(mail, fields));
    // Two sends must leave exactly three headers, so headers set by one send are not added to
    // again by the next.
    EXPECT_TRUE(sendComments(mail, fields));
    EXPECT_EQ(mail.remoteHost, "127.0.0.1:8025");
    const std::vector<platform::MailHeader> headers = {
        {"To", "to@example.org"}, {"From", "<Your E-mail Address Here>"}, {"Subject", "<Cellforge Comments>"}};
    EXPECT_EQ(mail.headers().items(), headers);
    // The boxes are sent as typed, placeholders and trailing CR LF included.
    EXPECT_EQ(mail.sent, (std::vector<std::string>{"<Your Comments Here>\r\n", "<Your Comments Here>\r\n"}));

    // Any result other than None makes sendComments return false.
    mail.result = platform::MailFailure::NoConnection;
    EXPECT_FALSE(sendComments(mail, fields));
}

TEST(CommentMail, TheDefaultsComeFromTheSettingsFile)
{
    TempFolder folder;
    const auto ini = folder.path / "CellforgeOpt.ini";
    // With no settings file the defaults are the built-in recipient and "localhost". Once the file
    // exists, the AutoSave key beside the mail keys does not disturb them.
    EXPECT_EQ(readMailDefaults(ini).recipient, kDefaultCommentRecipient);
    EXPECT_EQ(readMailDefaults(ini).server, "localhost");

    platform::IniFile settings;
    settings.writeString("Options", "AutoSave", "600000");
    settings.writeString("Options", "CommentRecipient", "me@example.net");
    settings.writeString("Options", "MailServer", "mail.example.net:587");
    ASSERT_TRUE(settings.save(ini).ok);
    EXPECT_EQ(readMailDefaults(ini).recipient, "me@example.net");
    EXPECT_EQ(readMailDefaults(ini).server, "mail.example.net:587");
}

} // namespace
} // namespace tablebuilder
