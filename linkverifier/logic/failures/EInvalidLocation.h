#pragma once
// The exception the link verifier raises for every location or reply it rejects. Its message is
// "ERROR " + the code in decimal + a text that begins with a blank and ends in a period, for
// example "ERROR 30001 Could Not Resolve Location."; the failure record takes the code back out
// of the message, and a catcher asks code().

#include "linkverifier/logic/failures/NamedFailures.h"

#include <stdexcept>
#include <string>

namespace linkverifier {

class EInvalidLocation : public std::runtime_error {
public:
    explicit EInvalidLocation(const Failure& failure);
    // A rejection in its message's form; its code is read back out of the message.
    explicit EInvalidLocation(const std::string& message);

    int code() const { return m_code; }

private:
    int m_code;
};

// The message of a failure: "ERROR " + code + text.
std::string errorMessage(const Failure& failure);
// Raises EInvalidLocation for the failure.
[[noreturn]] void raiseError(const Failure& failure);

} // namespace linkverifier
