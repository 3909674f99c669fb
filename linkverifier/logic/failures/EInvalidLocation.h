#pragma once
// The exception the link verifier raises for every location or reply it rejects. Its message is
// "ERROR " + the code in decimal + a text that begins with a blank and ends in a period, for
// example "ERROR 30001 Could Not Resolve Location."; the failure record takes the code back out
// of the message.

#include <stdexcept>
#include <string>

namespace linkverifier {

class EInvalidLocation : public std::runtime_error {
public:
    explicit EInvalidLocation(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

// The message of a rejected location or reply: `text` begins with a blank.
std::string errorMessage(int code, const std::string& text);
// Raises EInvalidLocation with errorMessage(code, text).
[[noreturn]] void raiseError(int code, const std::string& text);

} // namespace linkverifier
