// The mail control against scripted servers on 127.0.0.1.

#include "platform/smtp/QtSmtpMail.h"
#include "platform/smtp/testing/ScriptedSmtpServer.h"

#include "platform/ui/QtEventPump.h"
#include "platform/ui/TimeSource.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Tue, 16 Dec 2025 09:05:07 UTC.
const auto kDate = std::chrono::system_clock::time_point(std::chrono::seconds(1765875907));

// Runs the real event loop, briefly, and moves the test's clock on by the whole wait that was
// asked for, so a silent server runs out the time-out in a few dozen short waits.
class SteppingPump : public EventPump {
public:
    // Keeps a reference to the test's clock, so the clock must outlive the pump; Mail declares its
    // clock first for this reason.
    explicit SteppingPump(ManualTimeSource& time)
        : m_time(time)
    {
    }
    void processEvents() override { m_real.processEvents(); }
    // A wait of 1000 ms asked for by the control blocks for at most 20 ms of real time, yet the
    // manual clock moves on the full 1000 ms. A time-out therefore passes quickly, while short
    // real waits still let socket events arrive.
    void waitForEvents(int maxWaitMs) override
    {
        m_real.waitForEvents(std::min(maxWaitMs, 20));
        m_time.advance(maxWaitMs);
    }

private:
    ManualTimeSource& m_time;
    QtEventPump m_real;
};

// Member order matters: time is built first, then pump takes a reference to it, then control takes
// references to both. Reordering them would bind references to members not yet constructed.
struct Mail {
    ManualTimeSource time;
    SteppingPump pump{time};
    QtSmtpMail control{pump, time};

    // Fixing the wall clock makes the Date header predictable. From and To supply the addresses
    // that appear in MAIL FROM and RCPT TO in the transcripts.
    explicit Mail(const std::string& server)
    {
        time.setWallClock(kDate);
        control.setRemoteHost(server);
        control.headers().add("To", "Cellforge Comments <comments@example.org>");
        control.headers().add("From", "<ann@example.net>");
        control.headers().add("Subject", "<Cellforge Comments>");
    }
    // Lets the server read what is still on its way.
    void settle(const ScriptedSmtpServer& server)
    {
        // Waits at most 100 times for 20 ms, stopping as soon as the server is no longer serving.
        // Each wait also moves the manual clock 20 ms on.
        for (int i = 0; i < 100 && server.isServing(); ++i)
            pump.waitForEvents(20);
    }
};

using Script = ScriptedSmtpServer::Script;

// Only the commands named here get the given reply; every other field keeps the Script defaults.
Script replying(std::map<std::string, std::string> replies)
{
    Script script;
    script.replies = std::move(replies);
    return script;
}

// The cases below also pass an empty closeAfter and "none", for servers that close after the
// greeting or never answer at all.
Script greeting(std::string text, std::string closeAfter = "QUIT")
{
    Script script;
    script.greeting = std::move(text);
    script.closeAfter = std::move(closeAfter);
    return script;
}

Script closingInMessage()
{
    Script script;
    script.closeInMessage = true;
    return script;
}

// Every dialogue of these tests begins so.
const std::string kUpToTheRecipient = "S: 220 test.invalid ready\r\n"
                                      "C: EHLO [127.0.0.1]\r\n"
                                      "S: 250-test.invalid\r\n"
                                      "S: 250 8BITMIME\r\n"
                                      "C: MAIL FROM:<ann@example.net>\r\n"
                                      "S: 250 sender ok\r\n"
                                      "C: RCPT TO:<comments@example.org>\r\n";

// The body line starting with a dot goes out with a second dot, and a lone "." ends the message.
// The Date header comes from the clock, not from the real time. settle runs before the transcript
// is read so the server has taken in the whole dialogue.
TEST(QtSmtpMail, SendsTheMessageInOneDialogue)
{
    ScriptedSmtpServer server(Script{});
    Mail mail(server.address());

    EXPECT_EQ(mail.control.send("Hello\r\n.hidden dot\r\nBye"), MailFailure::None);
    mail.settle(server);
    EXPECT_EQ(server.transcript(),
              kUpToTheRecipient
                  + "S: 250 recipient ok\r\n"
                    "C: DATA\r\n"
                    "S: 354 end with a dot\r\n"
                    "C: To: Cellforge Comments <comments@example.org>\r\n"
                    "C: From: <ann@example.net>\r\n"
                    "C: Subject: <Cellforge Comments>\r\n"
                    "C: Date: Tue, 16 Dec 2025 09:05:07 +0000\r\n"
                    "C: MIME-Version: 1.0\r\n"
                    "C: Content-Type: text/plain; charset=UTF-8\r\n"
                    "C: \r\n"
                    "C: Hello\r\n"
                    "C: ..hidden dot\r\n"
                    "C: Bye\r\n"
                    "C: .\r\n"
                    "S: 250 queued\r\n"
                    "C: QUIT\r\n"
                    "S: 221 bye\r\n");
}

// A 550 to RCPT makes send return Refused with no DATA sent, but the control still says QUIT.
TEST(QtSmtpMail, ARefusedRecipientEndsTheDialogue)
{
    ScriptedSmtpServer server(replying({{"RCPT", "550 no such user\r\n"}}));
    Mail mail(server.address());

    EXPECT_EQ(mail.control.send("Hello"), MailFailure::Refused);
    mail.settle(server);
    EXPECT_EQ(server.transcript(),
              kUpToTheRecipient
                  + "S: 550 no such user\r\n"
                    "C: QUIT\r\n"
                    "S: 221 bye\r\n");
}

struct ScriptCase {
    const char* name;
    ScriptedSmtpServer::Script script;
    MailFailure result;
};

// Builds 3000 continuation lines ("250-") and never a final line: 39 bytes each, 117,000 bytes in
// all. The control must give up with BadReply rather than keep reading.
std::string endlessReply()
{
    std::string reply;
    for (int line = 0; line < 3000; ++line)
        reply += "250-a line of a reply that never ends\r\n";
    return reply;
}

// A 500 to EHLO followed by an accepted HELO still counts as success, so that case expects None.
const ScriptCase kScriptCases[] = {
    {"a server closing at once", greeting("421 too busy\r\n", ""), MailFailure::Refused},
    {"EHLO unknown, HELO taken", replying({{"EHLO", "500 what\r\n"}}), MailFailure::None},
    {"EHLO and HELO refused", replying({{"EHLO", "500 what\r\n"}, {"HELO", "501 no\r\n"}}), MailFailure::Refused},
    {"sender refused", replying({{"MAIL", "553 bad sender\r\n"}}), MailFailure::Refused},
    {"no data wanted", replying({{"DATA", "503 bad sequence\r\n"}}), MailFailure::Refused},
    {"message refused", replying({{".", "554 rejected\r\n"}}), MailFailure::Refused},
    {"closed in the message", closingInMessage(), MailFailure::ConnectionClosed},
    {"closed after the greeting", greeting("220 test.invalid ready\r\n", ""), MailFailure::ConnectionClosed},
    {"a greeting that is no reply", greeting("hello there\r\n"), MailFailure::BadReply},
    {"a greeting line without end", greeting("220 " + std::string(10000, 'x')), MailFailure::BadReply},
    {"a reply without end", replying({{"EHLO", endlessReply()}}), MailFailure::BadReply},
};

TEST(QtSmtpMail, EveryUnexpectedTurnIsAFailure)
{
    for (const auto& c : kScriptCases) {
        SCOPED_TRACE(c.name);
        ScriptedSmtpServer server(c.script);
        Mail mail(server.address());
        EXPECT_EQ(mail.control.send("Hello"), c.result);
        // Each failure must be detected from what the server sends or from it closing, before the
        // clock reaches the time-out.
        EXPECT_LT(mail.time.nowMs(), QtSmtpMail::kTimeoutMs);
    }
}

// The server accepts the connection but never sends a greeting; only the time-out ends send, so
// the clock is at or past kTimeoutMs and nothing was said.
TEST(QtSmtpMail, ASilentServerRunsOutTheTimeOut)
{
    ScriptedSmtpServer server(greeting("", "none"));
    Mail mail(server.address());

    EXPECT_EQ(mail.control.send("Hello"), MailFailure::TimedOut);
    EXPECT_EQ(server.connections(), 1);
    EXPECT_GE(mail.time.nowMs(), QtSmtpMail::kTimeoutMs);
    EXPECT_EQ(server.transcript(), "");
}

TEST(QtSmtpMail, NoServerToBeFound)
{
    Mail unknown("no..such..host");
    EXPECT_EQ(unknown.control.send("Hello"), MailFailure::HostNotFound);

    // The port comes from a server that is destroyed at the end of the block, so nothing listens
    // on it when refused connects.
    quint16 closedPort = 0;
    {
        ScriptedSmtpServer gone(Script{});
        closedPort = gone.port();
    }
    Mail refused("127.0.0.1:" + std::to_string(closedPort));
    EXPECT_EQ(refused.control.send("Hello"), MailFailure::NoConnection);

    // 99999 lies beyond the 16-bit port range, so the address itself is rejected as BadServer.
    Mail badPort("127.0.0.1:99999");
    EXPECT_EQ(badPort.control.send("Hello"), MailFailure::BadServer);
}

TEST(QtSmtpMail, TextsWithLineBreaksAreNeverSent)
{
    ScriptedSmtpServer server(Script{});
    Mail subject(server.address());
    // A CR LF in a header value or in the host name is refused with UnsafeText; zero connections
    // shows that neither send ever reached the server.
    subject.control.headers().add("Subject", "Hi\r\nBcc: everyone@example.org");
    EXPECT_EQ(subject.control.send("Hello"), MailFailure::UnsafeText);

    Mail host(server.address() + "\r\nRCPT TO:<x@example.org>");
    EXPECT_EQ(host.control.send("Hello"), MailFailure::UnsafeText);
    EXPECT_EQ(server.connections(), 0);
}

} // namespace
} // namespace platform
