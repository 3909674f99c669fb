#pragma once
// Stands in for the SMTP mail control: a server, a headers object and a send method, over a TCP socket.

#include "platform/smtp/MailControl.h"

#include <string>

namespace platform {

class EventPump;
class TimeSource;

// Sends one message per send() to the server named by RemoteHost, envelope from the "From" and
// "To" headers. It waits for the server by running the event loop, and gives up after 60 s
// without progress on the time source. No login and no encryption: it holds no secret.
class QtSmtpMail : public MailControl {
public:
    static constexpr int kTimeoutMs = 60000;

    QtSmtpMail(EventPump& pump, TimeSource& time);

    // "host" or "host:port".
    void setRemoteHost(std::string host) override { m_remoteHost = std::move(host); }
    const std::string& remoteHost() const { return m_remoteHost; }
    MailHeaders& headers() override { return m_headers; }

    // None when the server took the message. Nothing is sent when a header or the server name
    // holds a line break.
    MailFailure send(const std::string& text) override;

private:
    bool holdsUnsafeText() const;

    EventPump& m_pump;
    TimeSource& m_time;
    std::string m_remoteHost;
    MailHeaders m_headers;
};

} // namespace platform
