#include "linkverifier/logic/runs/ReplyStatusRules.h"

#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/logic/network/HttpReplyHeader.h"
#include "linkverifier/logic/network/ReplyCodes.h"
#include "linkverifier/logic/network/SocketHandlers.h"
#include "linkverifier/logic/runs/LinkRun.h"
#include "linkverifier/logic/runs/MovedPageDetection.h"
#include "linkverifier/logic/views/PassProgress.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <initializer_list>

namespace linkverifier {

namespace {

constexpr std::int64_t kPhraseRulesBelow = 3000;
constexpr long long kReplyDetailLength = 255;

// In the order they are tested; "SERVER IS TO BUSY" is what the servers of the day wrote.
constexpr PhraseRule kLinkPhraseRules[] = {
    {"FILE NOT FOUND", {}, kNoFile},
    {"DOCUMENT MISSING", {}, kNoFile},
    {"MISSING DOCUMENT", {}, kNoFile},
    {"404 NOT FOUND", "ERROR-(404)", kNoFile},
    {"NOT FOUND", {}, kNoFile},
    {"CANNOT BE FOUND", {}, kNoFile},
    {"REQUESTED URL", {}, kNoFile},
    {"INVALID URL", {}, kNoFile},
    {"BAD URL", {}, kNoFile},
    {"REDIRECTION", {}, kRedirected},
    {"REDIRECTED", {}, kRedirected},
    {"DOESN'T EXISTS ANYMORE", {}, kNoFile},
    {"403 ACCESS FORBIDDEN", {}, kForbidden},
    {"ACCESS FORBIDDEN", {}, kForbidden},
    {"FORBIDDEN", {}, kForbidden},
    {"PERMISSION DENIED", {}, kPermissionDenied},
    {"AUTHORIZATION REQUIRED", {}, kNeedAuthorization},
    {"SERVER IS TO BUSY", {}, kServerBusy},
    {"FATAL ERROR", {}, kFatalError},
    {"SERVER ERROR", {}, kServerError},
    {"BAD FILE REQUEST", {}, kNoFile},
    {"INVALID HTTP REQUEST", {}, kNoFile},
};

bool isOneOf(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool isWithin(int code, int low, int high)
{
    return code >= low && code <= high;
}

bool isWebLink(Protocol protocol)
{
    return protocol == Protocol::Http || protocol == Protocol::Https;
}

// A line of the prepared reply that is a tag: "<" and a tag name, "/" or "!" to its closing ">".
bool isTagLine(const std::string& line)
{
    if (line.size() < 3 || line.front() != '<' || line.back() != '>')
        return false;
    const char next = line[1];
    return (next >= 'A' && next <= 'Z') || next == '/' || next == '!';
}

// The reply re-cut into lines and titled for its verdict; the socket handlers keep both.
void recutReply(SitepatrolState& state, PassProgress& progress)
{
    RecutReply cut = CheckFileInformation(state.Reply->ReplyLines, progress);
    if (cut.lines)
        SocketHandlers::takeRecutReply(state, std::move(*cut.lines));
    SocketHandlers::titleReply(state, std::move(cut.title));
}

bool isMovedPage(SitepatrolState& state, bool checkMoved)
{
    if (!checkMoved || state.Reply->BytesRead >= kMovedLinkReplyBelow)
        return false;
    std::int32_t movedLinks = 0;
    const bool moved = IsMovedPage(state.Reply->ReplyLines, movedLinks);
    LinkRun::addMovedLinks(state, movedLinks);
    return moved;
}

// A reply the server says it found (2xx): an HTML page is judged by the phrases in its title
// alone, since its text may well speak of what is not found or redirected, and by the moved
// tests; anything else (a picture, a PDF, a text file) is what was asked for.
std::optional<StatusFailure> applyFoundRules(SitepatrolState& state, bool checkMoved, PassProgress& progress)
{
    const std::string& type = state.Reply->ReplyContentType;
    if (!type.empty() && !namesHtml(type))
        return std::nullopt;
    recutReply(state, progress);
    progress.showStatus("Reading file.");
    if (type.empty() && std::none_of(state.Reply->ReplyLines.begin(), state.Reply->ReplyLines.end(), isTagLine))
        return std::nullopt;
    if (state.Reply->BytesRead < kPhraseRulesBelow) {
        if (const StatusFailure* failure = matchPhraseRules(kLinkPhraseRules, state.Reply->ReplyTitle))
            return *failure;
    }
    if (isMovedPage(state, checkMoved))
        return kFileMoved;
    return std::nullopt;
}

std::optional<StatusFailure> applyWebRules(SitepatrolState& state, bool checkMoved, PassProgress& progress)
{
    // The status line is read before the reply is re-cut, which may join it to the text after it.
    const std::optional<int> statusCode =
        state.Reply->ReplyLines.empty() ? std::nullopt : httpStatusCode(state.Reply->ReplyLines.front());
    if (isSuccessCode(statusCode))
        return applyFoundRules(state, checkMoved, progress);
    const std::optional<StatusFailure> statusFailure =
        state.Reply->ReplyLines.empty() ? std::nullopt : statusCodeFailure(state.Reply->ReplyLines.front());
    recutReply(state, progress);
    progress.showStatus("Reading file.");
    if (state.Reply->BytesRead < kPhraseRulesBelow) {
        for (const auto& line : state.Reply->ReplyLines) {
            if (const StatusFailure* failure = matchPhraseRules(kLinkPhraseRules, line))
                return *failure;
        }
    }
    if (statusFailure)
        return statusFailure;
    if (isMovedPage(state, checkMoved))
        return kFileMoved;
    return std::nullopt;
}

std::optional<StatusFailure> applyNewsRules(const StringList& replyLines, PassProgress& progress)
{
    const std::string& line = firstReplyLine(replyLines);
    progress.showStatus("Reading News.");
    switch (leadingNumber(line, 3)) {
    case 400:
        return StatusFailure{"Discontinued", 30005, " Service Discontinued."};
    case 411:
        return StatusFailure{"No Group Found", 30004, " No Such Newsgroup Found."};
    case 430:
        return StatusFailure{"No Article", 30006, " No Such Article Found."};
    default:
        return std::nullopt; // 211: the group exists; any other code passes too
    }
}

std::optional<StatusFailure> applyFtpRules(const StringList& replyLines, PassProgress& progress)
{
    const std::string& line = firstReplyLine(replyLines);
    progress.showStatus("Reading Ftp.");
    const int code = leadingNumber(line, 3);
    if (isOneOf(code, {200, 220, 230, 331}))
        return std::nullopt;
    if (code == 332)
        return StatusFailure{"Need Account", 30008, " Need Account to login."};
    return StatusFailure{"Not Available", 30007, " Ftp Server not available."};
}

std::optional<StatusFailure> applyGopherRules(const StringList& replyLines, PassProgress& progress)
{
    progress.showStatus("Reading Gopher.");
    if (leadingNumber(firstReplyLine(replyLines), 1) == 3)
        return StatusFailure{"Gopher Error", 30009, " Gopher returned an error."};
    return std::nullopt;
}

std::optional<StatusFailure> applyMailRules(SitepatrolState& state, PassProgress& progress)
{
    progress.showStatus("Reading Mail Information.");
    const std::string line = platform::trim(firstReplyLine(state.Reply->ReplyLines));
    // What stays for a code the rules do not know, and for a code that is no number at all.
    SocketHandlers::detailReply(state, "X");
    const int code = leadingNumber(line, 3);
    if (isKnownMailCode(code)) {
        // The detail is one line of text: a reply of several lines keeps only its first.
        std::string detail = platform::copy(line, 4, kReplyDetailLength);
        detail.erase(std::min(detail.find_first_of("\r\n"), detail.size()));
        SocketHandlers::detailReply(state, std::move(detail));
    }
    return mailFailure(code);
}

// The rules of the link's kind; a kind without rules works.
std::optional<StatusFailure> rulesOfKind(SitepatrolState& state, bool checkMoved, PassProgress& progress)
{
    switch (state.LinkProtocol()) {
    case Protocol::Http:
    case Protocol::Https:
        return applyWebRules(state, checkMoved, progress);
    case Protocol::News:
        return applyNewsRules(state.Reply->ReplyLines, progress);
    case Protocol::Ftp:
        return applyFtpRules(state.Reply->ReplyLines, progress);
    case Protocol::Gopher:
        return applyGopherRules(state.Reply->ReplyLines, progress);
    case Protocol::MailTo:
        return applyMailRules(state, progress);
    default:
        return std::nullopt;
    }
}

// A reply code that is not a number: the check failed for a reason the rules do not name.
constexpr StatusFailure kUnreadableReply{nullptr, 30021, " Unknown Error."};

} // namespace

const StatusFailure* matchPhraseRules(std::span<const PhraseRule> rules, std::string_view line)
{
    for (const auto& rule : rules) {
        if (line.find(rule.phrase) != std::string_view::npos)
            return &rule.failure;
        if (!rule.otherPhrase.empty() && line.find(rule.otherPhrase) != std::string_view::npos)
            return &rule.failure;
    }
    return nullptr;
}

std::optional<StatusFailure> statusCodeFailure(std::string_view statusLine)
{
    const std::optional<int> code = httpStatusCode(statusLine);
    if (!code)
        return std::nullopt;
    if (isWithin(*code, 400, 499))
        return kNoFile;
    if (isWithin(*code, 500, 599))
        return kServerError;
    return std::nullopt;
}

OutcomeStep linkOutcomeStep(const SitepatrolState& state)
{
    switch (state.ConnectionState()) {
    case Connection::Stopped:
        return OutcomeStep::Cancel;
    case Connection::Disconnected:
    case Connection::TimedOut:
        if (state.Reply->ReplyLines.empty())
            return OutcomeStep::TimeOutRules;
        if (isWebLink(state.LinkProtocol()) && !state.CheckDone())
            return OutcomeStep::CutShort;
        return OutcomeStep::JudgeReply;
    default:
        if (state.CheckDone())
            return state.LinkProtocol() == Protocol::LocalFile ? OutcomeStep::FileVerified : OutcomeStep::JudgeReply;
        return state.Aborted() ? OutcomeStep::Cancel : OutcomeStep::Works;
    }
}

std::optional<StatusFailure> ApplyStatusRules(SitepatrolState& state, bool checkMoved, PassProgress& progress)
{
    const std::optional<StatusFailure> failure = rulesOfKind(state, checkMoved, progress);
    if (failure && failure->resultWord)
        progress.showResultWord(failure->resultWord);
    return failure;
}

std::optional<StatusFailure> EvaluateReply(SitepatrolState& state, bool checkMoved, PassProgress& progress)
{
    const platform::ScopeExit finalStatus([&progress] { progress.showStatus("File Verified."); });
    try {
        return ApplyStatusRules(state, checkMoved, progress);
    } catch (const EConvertError&) {
        return kUnreadableReply;
    } catch (const EListError&) {
        // No reply line to judge: the link works.
        return std::nullopt;
    }
}

} // namespace linkverifier
