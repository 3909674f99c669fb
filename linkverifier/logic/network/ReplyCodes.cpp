/*
 * Reads the numeric codes of server replies. firstReplyLine and leadingNumber take the code off a
 * reply's first line, raising EListError or EConvertError when they cannot. mailFailure maps a
 * VRFY code to a StatusFailure, and IsMailReplyOK checks a mail reply against the dialogue step,
 * with isKnownMailCode linking the two.
 */
#include "linkverifier/logic/network/ReplyCodes.h"

#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

namespace linkverifier {

std::string StatusFailure::message() const
{
    return errorMessage(failure);
}

const std::string& firstReplyLine(const StringList& replyLines)
{
    if (replyLines.empty())
        throw EListError("List index out of bounds (0)");
    return replyLines.front();
}

int leadingNumber(std::string_view line, long long count)
{
    // Position 1 is the line's first character, so a count of 3 on "250 OK" gives "250".
    const std::string digits = platform::copy(line, 1, count);
    const auto number = platform::strToInt(digits);
    if (!number)
        throw EConvertError(platform::invalidIntegerMessage(digits));
    return *number;
}

namespace {

// A code the mail rules do not know.
constexpr StatusFailure kUnknownMailError{"Mail Error", {30016, " Unknown Mail Error."}};

} // namespace

std::optional<StatusFailure> mailFailure(int code)
{
    if (code == 250)
        return std::nullopt;
    if (code == 251 || code == 551)
        return StatusFailure{"User Not Local", 30012, " Not Local.  Has Forward Address."};
    // 551 is caught by the check above, so within 550–554 only 552, 553 and 554 land here.
    if (code == 252 || code == 451 || code == 452 || (code >= 500 && code <= 504) || (code >= 552 && code <= 554))
        return StatusFailure{"Not Available", 30015, " Verification Unavailable."};
    if (code == 421)
        return StatusFailure{"Unavailable", 30013, " Mail System UnAvailable."};
    if (code == 450)
        return StatusFailure{"Mail busy", 30014, " Mail System Busy."};
    if (code == 550)
        return StatusFailure{"Not Found", 30019, " No User Found."};
    // Any code not matched above, such as 220 or 999, falls to the unknown-mail failure.
    return kUnknownMailError;
}

bool isKnownMailCode(int code)
{
    const auto failure = mailFailure(code);
    // 250 counts as known because it has no failure. For example, 550 gives code 30019, which is
    // not 30016, so it is known; 220 gives 30016, so it is not.
    return !failure || failure->failure.code != kUnknownMailError.failure.code;
}

bool IsMailReplyOK(const StringList& replyLines, MailStep smtpStep)
{
    // The first line is trimmed before its first three characters are taken, so leading spaces do
    // not shift the code. An empty reply throws here at every step.
    const std::string code = platform::copy(platform::trim(firstReplyLine(replyLines)), 1, 3);
    switch (smtpStep) {
    case MailStep::Greeting:
        return code == "220";
    case MailStep::Helo:
        return code == "250";
    case MailStep::Vrfy:
        // Only at VRFY are the three characters read as a number, so a code such as "ab1" raises
        // EConvertError.
        return isKnownMailCode(leadingNumber(code, 3));
    default:
        return false;
    }
}

} // namespace linkverifier
