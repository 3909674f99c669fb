#pragma once
// Decides whether a checked link works, from how its wait ended and from its reply: for web
// links a table of phrases searched in the upper-cased reply and the code of its status line
// (a reply whose status says found is an HTML page judged by the phrases in its title and the
// moved tests, or any other file that works), for news, FTP, gopher and mail the numeric reply
// code of the server. A failure is returned as
// a value after its result word is shown; the run that records it turns it into its message
// ("ERROR " + code + text).
//
// It does not touch the connection: the wiring closes the link's socket before EvaluateReply,
// runs the time-out rules and the cancel itself, and empties ReplyLines after every outcome.
//
// A page of the page-list run is judged by rules of its own in PageStatus.h: a phrase table in
// another order, with the failures below and the status-code rule, but its own moved test.

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/network/ReplyCodes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace linkverifier {

class PassProgress;

// A line containing `phrase`, or `otherPhrase` when there is one, fails as `failure`.
struct PhraseRule {
    std::string_view phrase;
    std::string_view otherPhrase;
    StatusFailure failure;
};

// The failures of the phrase rules, shared by the link rules here and the page-list rules: a
// phrase fails a link and a page with the same result word, code and text. Look-alikes stay
// apart on purpose: "PERMISSION DENIED" shows its own result word with the forbidden code and
// text, "FATAL ERROR" gives code 30025 with the missing-file text, and "SERVER ERROR" shows the
// busy server's result word.
inline constexpr StatusFailure kNoFile{"No File Exists", failures::kNoFile};
inline constexpr StatusFailure kFatalError{"No File Exists", {30025, failures::kNoFile.text}};
inline constexpr StatusFailure kRedirected{"Redirected", 30011, " Page Redirected."};
inline constexpr StatusFailure kForbidden{"Access Forbidden", 30003, " Access Forbidden."};
inline constexpr StatusFailure kPermissionDenied{"Permission Denied", kForbidden.failure};
inline constexpr StatusFailure kNeedAuthorization{"Need Authorization", 30022, " Need Authorization."};
inline constexpr StatusFailure kServerBusy{"Server Busy", 30023, " Server Busy."};
inline constexpr StatusFailure kServerError{"Server Busy", 30025, " Server Error."};
// A moved page, for both moved tests (each has its own limits).
inline constexpr StatusFailure kFileMoved{"File Moved", 30018, " File Moved."};

// The first rule of the table whose phrase `line` contains (exact, case-sensitive search).
const StatusFailure* matchPhraseRules(std::span<const PhraseRule> rules, std::string_view line);

// A status line whose code no phrase named still fails: 400-499 as a missing file, 500-599 as
// a server error. Other codes, and a line that is no status line, give nothing.
std::optional<StatusFailure> statusCodeFailure(std::string_view statusLine);

// What the outcome check does with the link just waited for.
enum class OutcomeStep {
    Cancel,       // stopped: CancelVerification, the check reports false
    TimeOutRules, // closed or timed out with nothing received: RaiseLinkTimeOut
    FileVerified, // an existing local file: "File Verified.", the link works
    JudgeReply,   // close the socket and EvaluateReply
    Works,        // nothing to judge
    CutShort,     // a web reply that was still coming when a time limit ended it: timed out
};

// Reads ConnectionState, CheckDone, Aborted, LinkProtocol and ReplyLines. A reply that came in is
// judged however the connection then ended, so a server that sends its error page and closes
// fails by the rules instead of passing unjudged. A web reply is judged only whole (CheckDone,
// set by its read): what a time limit cut off says nothing certain about the rest, so such a
// link has timed out.
OutcomeStep linkOutcomeStep(const SitepatrolState& state);

// The rules of LinkProtocol. Reads ReplyLines, ReplyContentType and BytesRead; a web link's
// reply is re-cut by CheckFileInformation, and the socket handlers keep its lines and
// ReplyTitle, and a mail check's ReplyDetail; the link run adds the moved links found to
// MovedLinksCount.
// `checkMoved` is the moved-documents option (mnuOptionsMoved). Gives the failure the rules
// find, its result word shown, or nothing when the link works. Raises EListError for an empty
// reply and EConvertError for a code that is not a number.
std::optional<StatusFailure> ApplyStatusRules(SitepatrolState& state, bool checkMoved, PassProgress& progress);

// ApplyStatusRules with its error mapping: a code that is not a number fails with 30021
// " Unknown Error." (no result word), an empty reply works. The status line shows
// "File Verified." at the end whatever happened. Called once the wiring has pumped and closed
// the link's socket.
std::optional<StatusFailure> EvaluateReply(SitepatrolState& state, bool checkMoved, PassProgress& progress);

} // namespace linkverifier
