#pragma once
// The numeric reply codes of the servers a check talks to, as the mail request and the verdicts
// both read them: the first reply line and the number it starts with, what a mail server's codes
// for VRFY mean, and whether a mail reply fits the step of the dialogue. A failure is a value:
// the result word shown and the code and text of its message.

#include "linkverifier/logic/failures/NamedFailures.h"
#include "linkverifier/logic/values/MailStep.h"
#include "linkverifier/logic/values/StringList.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace linkverifier {

// A failure a rule finds: the result word for lblBytesRead (none when null) and the code and
// text of its message.
struct StatusFailure {
    const char* resultWord;
    Failure failure;

    // "ERROR " + code + text, the message the failure is recorded with.
    std::string message() const;
};

// The runtime errors the reply-code rules raise: a reply without a first line, and a reply
// code that is not a number.
class EListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The first reply line; EListError without one.
const std::string& firstReplyLine(const StringList& replyLines);

// The whole number of the first `count` characters of `line`, as the runtime reads it;
// EConvertError when they are not one.
int leadingNumber(std::string_view line, long long count);

// The mail failure of a VRFY reply code, or nothing for 250.
std::optional<StatusFailure> mailFailure(int code);

// A code the mail rules know: one whose failure is not " Unknown Mail Error.".
bool isKnownMailCode(int code);

// Whether the first reply line fits the mail dialogue's `smtpStep` (SmtpStep): 220 for the
// greeting, 250 for the answer to HELO, a code the mail rules know for the answer to VRFY; false
// at any other step. Raises EListError without a reply line and, at VRFY, EConvertError for a
// code that is not a number.
bool IsMailReplyOK(const StringList& replyLines, MailStep smtpStep);

} // namespace linkverifier
