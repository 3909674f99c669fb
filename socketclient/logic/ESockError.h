#pragma once
// The socket component's exception, its error texts by number and the rule that builds its messages.

#include <stdexcept>
#include <string>

namespace socketclient {

// Every Windows Sockets failure the component reports. Its message is at most 255 characters.
class ESockError : public std::runtime_error {
public:
    explicit ESockError(const std::string& message);
};

// The text of an error number or message template: "" for 0, "Unknown Error 12345" for a number
// without a text; at most 255 characters.
std::string SockErrorText(int Code);

// The message for an error number and a template: "Error 10061 (Connection refused) connecting".
// Template 0 gives the error's text alone; a template without a placeholder is used as it stands.
std::string SockErrorMessage(int Code, int TemplateId);

[[noreturn]] void RaiseSockError(int Code, int TemplateId);

// Throws the template's text alone (the templates 20017 to 20022 have no placeholder).
[[noreturn]] void RaiseSockText(int TemplateId);

} // namespace socketclient
