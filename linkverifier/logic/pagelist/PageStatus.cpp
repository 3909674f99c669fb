/*
 * Judges a fetched page by its own text. Each line is upper-cased in place and tested against the
 * phrase rules; if no line matches, the reply's status line is judged, and then the moved-page
 * detection. The first failure found decides the page. DeterminePageStatus wraps this: it shows
 * its status and the failure's result word on the pass, returns the failure's message and turns
 * any exception into the unknown-failure message.
 */
#include "linkverifier/logic/pagelist/PageStatus.h"

#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/logic/runs/MovedPageDetection.h"
#include "linkverifier/logic/runs/ReplyStatusRules.h"
#include "linkverifier/logic/views/PassProgress.h"
#include "platform/runtime/Strings.h"

namespace linkverifier {

namespace {

// Lines below this length are still upper-cased, but a 5-letter line such as "ERROR" is never
// tested.
constexpr std::size_t kShortestLine = 7;

// In the order they are tested: not the order of the link rules.
constexpr PhraseRule kPagePhraseRules[] = {
    {"FILE NOT FOUND", {}, kNoFile},
    {"404 NOT FOUND", {}, kNoFile},
    {"NOT FOUND", {}, kNoFile},
    {"ERROR-(404)", {}, kNoFile},
    {"REDIRECTION", "REDIRECTED", kRedirected},
    {"403 ACCESS FORBIDDEN", {}, kForbidden},
    {"ACCESS FORBIDDEN", {}, kForbidden},
    {"FORBIDDEN", {}, kForbidden},
    {"AUTHORIZATION REQUIRED", {}, kNeedAuthorization},
    {"CANNOT BE FOUND", {}, kNoFile},
    {"DOCUMENT MISSING", {}, kNoFile},
    {"MISSING DOCUMENT", {}, kNoFile},
    {"REQUESTED URL", {}, kNoFile},
    {"INVALID URL", {}, kNoFile},
    {"BAD URL", {}, kNoFile},
    {"INVALID HTTP REQUEST", {}, kNoFile},
    {"FATAL ERROR", {}, kFatalError},
    {"BAD FILE REQUEST", {}, kNoFile},
    {"DOESN'T EXISTS ANYMORE", {}, kNoFile},
    {"PERMISSION DENIED", {}, kPermissionDenied},
    {"SERVER ERROR", {}, kServerError},
    {"SERVER IS TO BUSY", {}, kServerBusy},
};

std::optional<StatusFailure> judgePage(StringList& pageLines, std::string_view statusLine, bool pageFetchMode,
                                       std::int64_t bytesRead, std::int32_t& movedLinksCount)
{
    for (std::size_t index = 0; index < pageLines.size(); ++index) {
        std::string& line = pageLines[index];
        // Lines after the first matching line are left as they were, since the loop returns at the
        // match.
        line = platform::upperCase(line);
        if (line.size() < kShortestLine)
            continue;
        if (const StatusFailure* failure = matchPhraseRules(kPagePhraseRules, line))
            return *failure;
    }
    // Judged only when no line matched, so a page whose text says "404 NOT FOUND" gets kNoFile
    // even under a good status line.
    if (const auto failure = statusCodeFailure(statusLine))
        return failure;
    // IsMovedPage is evaluated first, so movedLinksCount is filled whenever this point is reached,
    // even when the fetch mode or the size keeps the page from counting as moved.
    if (IsMovedPage(pageLines, movedLinksCount) && pageFetchMode && bytesRead < kMovedListedPageBelow)
        return kFileMoved;
    return std::nullopt;
}

} // namespace

std::optional<std::string> DeterminePageStatus(StringList& pageLines, std::string_view statusLine, bool pageFetchMode,
                                               std::int64_t bytesRead, std::int32_t& movedLinksCount,
                                               PassProgress& progress)
{
    progress.showStatus("Determining File Status.");
    try {
        const std::optional<StatusFailure> failure =
            judgePage(pageLines, statusLine, pageFetchMode, bytesRead, movedLinksCount);
        if (!failure)
            return std::nullopt;
        progress.showResultWord(failure->resultWord);
        return failure->message();
    } catch (...) {
        // Exceptions from judging do not leave this function; they become a failure message.
        return errorMessage(failures::kUnknown);
    }
}

} // namespace linkverifier
