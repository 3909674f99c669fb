#pragma once
// The client's side of one mail dialogue with a server, as plain text in and out.

#include <string>
#include <string_view>

namespace platform {

// Why a mail was not sent.
enum class MailFailure {
    None,
    // A header or the server name holds a line break, which would smuggle in commands or headers.
    UnsafeText,
    BadServer,
    HostNotFound,
    NoConnection,
    // The server answered with another code than the step needs.
    Refused,
    // The server sent something that is no reply, or a reply without end.
    BadReply,
    ConnectionClosed,
    TimedOut,
};

// Greeting 220, EHLO (HELO when EHLO is not taken), MAIL FROM, RCPT TO, DATA, the message with
// its lines dot-stuffed and ended by a lone dot, QUIT. Every step needs its own reply code; any
// other code ends the dialogue with a QUIT. It knows nothing of sockets: the caller hands it what
// the server sends and sends what it gives back. Its job ends with the dialogue: it does not close
// the connection.
class SmtpDialogue {
public:
    struct Envelope {
        // What the client calls itself in EHLO and HELO.
        std::string clientName;
        std::string sender;
        std::string recipient;
        // The whole message with CR LF line ends, not yet dot-stuffed.
        std::string message;
    };

    // A reply line without its end, or one reply of many lines, longer than these is no reply.
    static constexpr std::size_t kMaxLineLength = 4096;
    static constexpr std::size_t kMaxReplyLength = 65536;

    explicit SmtpDialogue(Envelope envelope);

    // Takes what the server sent and gives what goes back to it (often nothing).
    std::string receive(std::string_view bytes);

    bool isFinished() const { return m_step == Step::Finished; }
    // Only once finished: true when the server took the message.
    bool isSent() const { return m_sent; }
    MailFailure failure() const { return m_failure; }

private:
    enum class Step { Greeting, Ehlo, Helo, MailFrom, RcptTo, Data, Message, Finished };

    // The answer to one whole reply with this code.
    std::string answer(int code);
    std::string fail(MailFailure failure);

    Envelope m_envelope;
    Step m_step = Step::Greeting;
    bool m_sent = false;
    MailFailure m_failure = MailFailure::None;
    std::string m_pending;
    std::size_t m_replyLength = 0;
};

// Doubles the dot that starts a line of a CR LF text, so that no line of it reads as the end.
std::string dotStuffed(std::string_view message);

} // namespace platform
