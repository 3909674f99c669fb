/*
 * Tests how a mail is put together: the order and encoding of the headers, the charset named for
 * the text, the envelope address, the server box and dot-stuffing. Every message uses the fixed
 * kDate, so the Date line can be compared as text.
 */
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

    // LF, CR LF and a missing last line end all come out as CR LF.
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
    headers.add("Subject",
                "Gr\xc3\xbc\xc3\x9f"
                "e");
    // The first text is valid UTF-8. The second has a high byte with no continuation byte after
    // it, so it is named windows-1252.
    EXPECT_NE(buildMessage(headers, "caf\xc3\xa9", kDate).find("charset=UTF-8\r\n"), std::string::npos);
    EXPECT_NE(buildMessage(headers, "caf\xe9", kDate).find("charset=windows-1252\r\n"), std::string::npos);
}

TEST(MailMessage, AHeaderThatIsNotAsciiGoesAsEncodedWordsOfUtf8)
{
    struct HeaderCase {
        const char* name;
        MailHeader header;
        std::string line;
    };
    // The Windows-1252 case expects the same encoded word as the UTF-8 case, because the value is
    // taken to UTF-8 first. The bare address stays raw because, without a "<", no part of an
    // address header is encoded.
    const HeaderCase cases[] = {
        {"subject",
         {"Subject",
          "Gr\xC3\xB6\xC3\x9F"
          "e"},
         "Subject: =?UTF-8?B?R3LDtsOfZQ==?=\r\n"},
        {"Windows-1252 bytes",
         {"Subject",
          "Gr\xF6\xDF"
          "e"},
         "Subject: =?UTF-8?B?R3LDtsOfZQ==?=\r\n"},
        // Folded at the line's 76 characters, between whole characters.
        {"long subject",
         {"Subject",
          "Gr\xC3\xB6\xC3\x9F"
          "e der Tabelle: \xC3\xA4ndern, l\xC3\xB6schen und wieder "
          "einf\xC3\xBCgen \xC3\xBC"
          "ber das Men\xC3\xBC"},
         "Subject: =?UTF-8?B?R3LDtsOfZSBkZXIgVGFiZWxsZTogw6RuZGVybiwgbMO2c2NoZW4g?=\r\n"
         " =?UTF-8?B?dW5kIHdpZWRlciBlaW5mw7xnZW4gw7xiZXIgZGFzIE1lbsO8?=\r\n"},
        {"name of an address",
         {"From", "J\xC3\xB6rg M\xC3\xBCller <joerg@example.net>"},
         "From: =?UTF-8?B?SsO2cmcgTcO8bGxlcg==?= <joerg@example.net>\r\n"},
        {"bare address", {"To", "j\xC3\xB6rg@example.net"}, "To: j\xC3\xB6rg@example.net\r\n"},
        {"ASCII", {"Subject", "<Cellforge Comments>"}, "Subject: <Cellforge Comments>\r\n"},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        MailHeaders headers;
        headers.add(c.header.name, c.header.value);
        const std::string message = buildMessage(headers, "x", kDate);
        // Only the header lines before Date are compared.
        EXPECT_EQ(message.substr(0, message.find("Date: ")), c.line);
    }
}

TEST(MailMessage, TheEnvelopeTakesTheAddressInsideBrackets)
{
    // Without a closing ">" the text is kept whole, after trimming. Inside brackets anything is
    // taken, whether it is an address or not.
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
    // "::1" without brackets has several colons, so all of it is the host and the port is 25.
    // "host:" fails for its empty port and ":25" fails for its empty host.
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
    // A dot inside a line is left alone, and a lone dot line becomes two dots, so it no longer
    // ends the message.
    EXPECT_EQ(dotStuffed(".first\r\nmid.dle\r\n.\r\n..two\r\n"), "..first\r\nmid.dle\r\n..\r\n...two\r\n");
}

} // namespace
} // namespace platform
