/*
 * Plays the client's side of a mail dialogue as a state machine. receive buffers the server's
 * bytes, cuts them into lines and gathers the lines of one reply. It then hands the reply's code
 * to answer, which checks the code against the current step and returns the next command. fail
 * records the failure and ends the dialogue with QUIT.
 */
#include "platform/smtp/SmtpDialogue.h"

namespace platform {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

SmtpDialogue::SmtpDialogue(Envelope envelope)
    : m_envelope(std::move(envelope))
{
}

std::string SmtpDialogue::receive(std::string_view bytes)
{
    std::string out;
    if (isFinished())
        return out;
    // A line that has no LF yet stays in m_pending until the next call.
    m_pending.append(bytes);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = m_pending.find('\n', start);
        if (end == std::string::npos)
            break;
        std::string_view line(m_pending.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The length adds up across every line of one reply and is reset only at that reply's last
        // line.
        m_replyLength += line.size();
        if (line.size() < 3 || !isDigit(line[0]) || !isDigit(line[1]) || !isDigit(line[2])
            || (line.size() > 3 && line[3] != ' ' && line[3] != '-') || m_replyLength > kMaxReplyLength) {
            out += fail(MailFailure::BadReply);
            break;
        }
        // "250-" lines go on, the "250 " line (or a bare code) ends the reply.
        if (line.size() > 3 && line[3] == '-')
            continue;
        m_replyLength = 0;
        // For the lines "250-a" then "250 ok", the first goes on and the second gives the code
        // 250.
        out += answer((line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0'));
        // Lines that come after the dialogue has ended are not answered.
        if (isFinished())
            break;
    }
    m_pending.erase(0, start);
    // A partial line of over 4096 bytes with no LF ends the dialogue as BadReply.
    if (!isFinished() && m_pending.size() > kMaxLineLength)
        out += fail(MailFailure::BadReply);
    return out;
}

std::string SmtpDialogue::answer(int code)
{
    switch (m_step) {
    case Step::Greeting:
        if (code != 220)
            return fail(MailFailure::Refused);
        m_step = Step::Ehlo;
        return "EHLO " + m_envelope.clientName + "\r\n";
    case Step::Ehlo:
        if (code != 250) {
            m_step = Step::Helo;
            return "HELO " + m_envelope.clientName + "\r\n";
        }
        // A 250 to EHLO goes on to MAIL FROM through the HELO case's check, which it passes.
        [[fallthrough]];
    case Step::Helo:
        if (code != 250)
            return fail(MailFailure::Refused);
        m_step = Step::MailFrom;
        return "MAIL FROM:<" + m_envelope.sender + ">\r\n";
    case Step::MailFrom:
        if (code != 250)
            return fail(MailFailure::Refused);
        m_step = Step::RcptTo;
        return "RCPT TO:<" + m_envelope.recipient + ">\r\n";
    case Step::RcptTo:
        if (code != 250 && code != 251)
            return fail(MailFailure::Refused);
        m_step = Step::Data;
        return "DATA\r\n";
    case Step::Data:
        if (code != 354)
            return fail(MailFailure::Refused);
        m_step = Step::Message;
        // The whole stuffed message and its ending dot go out as one answer.
        return dotStuffed(m_envelope.message) + ".\r\n";
    case Step::Message:
        if (code != 250)
            return fail(MailFailure::Refused);
        m_sent = true;
        m_step = Step::Finished;
        // The dialogue is finished before the reply to QUIT arrives, so that reply is never
        // answered.
        return "QUIT\r\n";
    case Step::Finished:
        break;
    }
    return {};
}

std::string SmtpDialogue::fail(MailFailure failure)
{
    m_failure = failure;
    m_step = Step::Finished;
    return "QUIT\r\n";
}

std::string dotStuffed(std::string_view message)
{
    std::string out;
    out.reserve(message.size() + 16);
    bool lineStart = true;
    for (const char c : message) {
        // A dot after each LF is doubled, which covers CR LF lines: ".\r\n" becomes "..\r\n".
        if (lineStart && c == '.')
            out.push_back('.');
        out.push_back(c);
        lineStart = c == '\n';
    }
    return out;
}

} // namespace platform
