#pragma once
// The checks of the options sheet's number fields and their prompts.

#include <optional>
#include <string>

namespace expiryupdater {

// The range both number fields of the options sheet accept.
constexpr int kMinCount = 0;
constexpr int kMaxCount = 1000;

// The prompt for a field that holds no integer in the accepted range; nothing when it does.
// An integer may have blanks around it and a sign in front; "12a" and "" are no integers.
std::optional<std::string> countFieldProblem(const std::string& text);

// The value of a field that countFieldProblem() accepts.
int countFieldValue(const std::string& text);

} // namespace expiryupdater
