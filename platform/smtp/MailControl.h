#pragma once
// Stands in for the SMTP mail control as its users see it: a server, a headers object and a send method.

#include "platform/smtp/MailMessage.h"
#include "platform/smtp/SmtpDialogue.h"

#include <string>

namespace platform {

class MailControl {
public:
    virtual ~MailControl() = default;
    // "host" or "host:port".
    virtual void setRemoteHost(std::string host) = 0;
    virtual MailHeaders& headers() = 0;
    // None when the server took the message.
    virtual MailFailure send(const std::string& text) = 0;
};

} // namespace platform
