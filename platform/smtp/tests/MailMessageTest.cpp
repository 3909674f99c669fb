#include "platform/smtp/MailMessage.h"
#include "platform/smtp/SmtpDialogue.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Tue, 16 Dec 2025 09:05:07 UTC.
const auto kDate = std::chrono::system_clock::time_point(std::chrono::seconds(1765875907));

TEST(MailMessage, PutsTheHeadersInTheirOrderBeforeTheText)
{
    MailHeaders headers;
    headers.add("To", "comments@example.org");
    headers.add("From", "<Your E-mail Address Here>");
    headers.add("Subject", "<Cellforge Comments>");

    EXPECT_EQ(buildMessage(headers, "First line\nsecond line\r\n\r\nlast", kDate),
              "To: comments@example.org\r\n"
              "From: <Your E-mail Address Here>\r\n"
              "Subject: <Cellforge Comments>\r\n"
              "Date: Tue, 16 Dec 2025 09:05:07 +0000\r\n"
              "MIME-Version: 1.0\r\n"
              "Content-Type: text/plain; charset=UTF-8\r\n"
              "\r\n"
              "First line\r\n"
              "second line\r\n"
              "\r\n"
              "last\r\n");
}

TEST(MailMessage, NamesTheCharsetTheBytesAreIn)
{
    MailHeaders headers;
    headers.add("Subject", "Gr\xc3\xbc\xc3\x9f"
                           "e");
    EXPECT_NE(buildMessage(headers, "caf\xc3\xa9", kDate).find("charset=UTF-8\r\n"), std::string::npos);
    EXPECT_NE(buildMessage(headers, "caf\xe9", kDate).find("charset=windows-1252\r\n"), std::string::npos);
}

TEST(MailMessage, TheEnvelopeTakesTheAddressInsideBrackets)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ann@example.org", "ann@example.org"},
        {"  ann@example.org ", "ann@example.org"},
        {"Ann Smith <ann@example.org>", "ann@example.org"},
        {"<Your E-mail Address Here>", "Your E-mail Address Here"},
        {"<unclosed", "<unclosed"},
        {"", ""},
    };
    for (const auto& [field, address] : cases) {
        SCOPED_TRACE(field);
        EXPECT_EQ(envelopeAddress(field), address);
    }
}

TEST(MailMessage, TheServerBoxTakesAHostAndAPort)
{
    const std::pair<const char*, std::optional<MailServer>> cases[] = {
        {"localhost", MailServer{"localhost", 25}},
        {" mail.example.org ", MailServer{"mail.example.org", 25}},
        {"127.0.0.1:8025", MailServer{"127.0.0.1", 8025}},
        {"[::1]:2525", MailServer{"::1", 2525}},
        {"[::1]", MailServer{"::1", 25}},
        {"::1", MailServer{"::1", 25}},
        {"", std::nullopt},
        {":25", std::nullopt},
        {"host:", std::nullopt},
        {"host:0", std::nullopt},
        {"host:65536", std::nullopt},
        {"host:25x", std::nullopt},
        {"[::1", std::nullopt},
        {"[::1]x", std::nullopt},
    };
    for (const auto& [text, server] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseMailServer(text), server);
    }
}

TEST(SmtpDialogue, DotStuffingDoublesTheDotThatStartsALine)
{
    EXPECT_EQ(dotStuffed(".first\r\nmid.dle\r\n.\r\n..two\r\n"), "..first\r\nmid.dle\r\n..\r\n...two\r\n");
}

} // namespace
} // namespace platform
