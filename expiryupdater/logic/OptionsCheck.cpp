/*
 * Checks and reads the options sheet's two number fields: both go through one lenient integer
 * parser, and countFieldProblem() turns its outcome into the prompt.
 */
#include "expiryupdater/logic/OptionsCheck.h"

#include <charconv>

namespace expiryupdater {

namespace {

enum class Parse { Ok, NotInteger, TooLarge };

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Trims spaces and tabs, drops one leading '+' and requires from_chars to use up the rest: " +12 "
// gives 12, "12a" stops at 'a' and is NotInteger, and "-5" parses and then fails the range check.
Parse parseInteger(const std::string& text, long long& value)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    if (begin < end && text[begin] == '+')
        ++begin;
    if (begin == end)
        return Parse::NotInteger;
    const auto [next, error] = std::from_chars(text.data() + begin, text.data() + end, value);
    if (next != text.data() + end)
        return Parse::NotInteger;
    return error == std::errc::result_out_of_range ? Parse::TooLarge : Parse::Ok;
}

} // namespace

std::optional<std::string> countFieldProblem(const std::string& text)
{
    long long value = 0;
    switch (parseInteger(text, value)) {
    case Parse::NotInteger:
        return "Please enter an integer.";
    case Parse::TooLarge:
        // An overflowing number gets the range prompt, not the integer prompt.
        break;
    case Parse::Ok:
        if (value >= kMinCount && value <= kMaxCount)
            return std::nullopt;
        break;
    }
    return "Please enter an integer between " + std::to_string(kMinCount) + " and " + std::to_string(kMaxCount) + ".";
}

int countFieldValue(const std::string& text)
{
    long long value = 0;
    // On text that does not parse, from_chars leaves value untouched, so the result is 0.
    parseInteger(text, value);
    return static_cast<int>(value);
}

} // namespace expiryupdater
