/*
 * Turns failure codes into texts and files each failure of a link or page. ErrorCodeFromMessage
 * takes the code out of a rejection message, and ErrorDescription and ReportPageError look it up
 * in the two tables. FailureRecorder records the failure in the shared state: a running-list
 * entry, then either an error box or an entry in the HTML result. For a lost network it rebuilds
 * the client through its hooks instead. The recorder does nothing once the application is
 * terminating.
 */
#include "linkverifier/logic/failures/FailureRecords.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/values/RunningList.h"
#include "linkverifier/logic/values/THTMLResult.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"

#include <algorithm>
#include <iterator>

namespace linkverifier {

namespace {

constexpr const char* kCaption = "Sitepatrol";

struct Description {
    int code;
    const char* text;
};

// The descriptions that are one fixed text; 10053, 10060 and 30012 are built around the link or
// the reply detail.
constexpr Description kDescriptions[] = {
    {10004, "Interrupted system call."},
    {10009, "Bad file number."},
    {10013, "Permission Denied."},
    {10014, "Bad Address"},
    {10024, "Too many open files."},
    {10036, "The blocking call is in progress."},
    {10037, "Operation now in progress."},
    {10038, "Socket operation on nonsocket."},
    {10040, "Message was too long to send."},
    {10049, "Can not assign requested address."},
    {10050, "Network has gone down."},
    {10051, "Unable to reach Host."},
    {10052, "Connection was disconnected.  Must be reset."},
    {10054, "Connection was reset by remote host."},
    {10055, "No buffer space is available."},
    {10058, "The connection has been shut down."},
    {10061, "Connection was forcefully refused."},
    {10062, "Too Many Winsock Calls in progress."},
    {10064, "Host Down.  Cancelled."},
    {10065, "Network can not be reached"},
    {10067, "Too many processes."},
    {10092, "The available version of Winsock does not support this function."},
    {11001, "Could not find DNS entry for this server."},
    {11002, "No Information returned.  Try Again Later."},
    {11003, "Fatal Error.  Shut Down Is Recommended."},
    {11004, "This is a valid server but no verification was returned from server."},
    {20000,
     "An Unknown Error During Process.  All Verification Should Be Restarted.\r\n"
     "It Is Recommended That You Restart Sitepatrol."},
    {20009, "Sitepatrol Could Not Create A New Socket For Verification."},
    {20014, "Connection Was Reset By Peer While Receiving Informatioin."},
    {20015, "Connection Was Reset By Peer While Sending Information."},
    {30001, "Could not resolve this location."},
    {30002, "Could not find this file."},
    {30003, "Access Forbidden."},
    {30004, "No Such NewsGroup Was Found."},
    {30005, "Service has been discontinued."},
    {30006, "No article was found by that name."},
    {30007, "Server was unavailable."},
    {30008, "Need Account To Login To Server."},
    {30009, "Gopher server returned an error."},
    {30010, "No data was received from server."},
    {30011, "Page was redirected to another page."},
    {30013, "Mail Server Was Unavailable."},
    {30014, "Mail Server Was To Busy To Verify User."},
    {30015, "Unable To Verify User On Mail Server."},
    {30016, "Unknown Mail Error Occurred."},
    {30017, "Unable To Complete Verification.  Unknown Error."},
    {30018, "Document May Have Moved To A New Location."},
    {30019, "Could Not Find User On System."},
    {30020, "Could Not Verify File.  No Base Link."},
    {30021, "Unknown Error Occurred.  No Description Available."},
    {30022, "Authorization Needed To Access This Page."},
    {30023, "Server was to busy to grant file access."},
    {30024, "No response from server.  \r\nServer may be down.  Try again later."},
    {30025, "Server Error.  The server returned an uknown error."},
};

// The page-worded texts ReportPageError uses; a code missing here gets the general text even when
// kDescriptions has it.
constexpr Description kPageErrors[] = {
    {30002, "Could Not Find File For Verification."},     {30003, "Access Was Forbidden."},
    {30011, "This Page Was Redirected To Another Page."}, {30018, "Document May Have Moved To A New Location."},
    {30022, "Need Authorization To Access This Page."},   {30023, "Server Was To Busy Grant File Access."},
    {30025, "Server Returned An Unknow Error."},
};

// A linear search that gives the first text for the code, or nullptr when the code is absent.
const char* textOf(const Description* begin, const Description* end, int code)
{
    const auto found = std::find_if(begin, end, [code](const Description& d) { return d.code == code; });
    return found == end ? nullptr : found->text;
}

int codeOf(std::string_view word)
{
    // A word strToInt gives no value for becomes 0, which the callers treat as no code.
    return platform::strToInt(word).value_or(0);
}

// The first word of a text: its characters up to the first blank.
std::string_view firstWord(std::string_view text)
{
    // With no blank, find gives npos and substr keeps the whole text.
    return text.substr(0, text.find(' '));
}

} // namespace

int ErrorCodeFromMessage(std::string_view text)
{
    // Past the first word (at least one character goes), past the blanks after it (at least one
    // goes), then the characters up to the next blank.
    std::string_view rest = text;
    do {
        // Removing nothing from an empty view keeps a message with no blank, or an empty one, from
        // running past its end.
        rest.remove_prefix(rest.empty() ? 0 : 1);
    } while (!rest.empty() && rest.front() != ' ');
    do {
        rest.remove_prefix(rest.empty() ? 0 : 1);
    } while (!rest.empty() && rest.front() == ' ');
    // "ERROR 30001 Could not resolve this location." leaves "30001 Could ...", giving 30001.
    // "20009 Socket Error." leaves "Socket Error.", whose first word gives 0, so the whole text's
    // first word gives 20009.
    if (const int code = codeOf(firstWord(rest)); code != 0)
        return code;
    // The socket rebuild's own form puts the code first: "20009 Socket Error.".
    return codeOf(firstWord(text));
}

std::string ErrorDescription(int code, const std::string& link, const std::string& replyDetail)
{
    // These codes are worded around the link or the reply detail, so they are tested before the
    // table; 30026 has no table entry.
    if (code == 10053 || code == 10060)
        return "Timed Out Verifying-Connecting To " + link + ".\r\nServer May Be Down.";
    if (code == 30012)
        return "Not A Local User.  Forward Address Was Provided. \r\n" + replyDetail;
    if (code == 30026)
        return "Secure connection failed: " + replyDetail + ".";
    if (const char* text = textOf(std::begin(kDescriptions), std::end(kDescriptions), code))
        return text;
    // A code found nowhere names itself, for example "Unknown error occured. (ERROR 99)".
    return "Unknown error occured. (ERROR " + std::to_string(code) + ")";
}

std::string ReportPageError(std::string_view text)
{
    // A message with no readable code gives 0, which no table row holds, so it gets the general
    // text.
    const char* found = textOf(std::begin(kPageErrors), std::end(kPageErrors), ErrorCodeFromMessage(text));
    return found ? found : "Unknown Error Occurred With This Page.";
}

bool isNetworkGone(int code)
{
    return code == 10050 || code == 10051;
}

// Only the two counters go to zero; the visited and checked lists keep their entries.
void resetLinkInformationCounts(SitepatrolState& state)
{
    state.Visits.m_fields.PagesVisited = 0;
    state.Visits.m_fields.LinksVerified = 0;
}

// Holds references only, so the state, dialogs, cursor, pump and spiller must outlive the
// recorder; the hooks are moved in.
FailureRecorder::FailureRecorder(SitepatrolState& state, platform::DialogService& dialogs,
                                 platform::CursorService& cursor, platform::EventPump& pump, ListSpiller& spiller,
                                 FailureHooks hooks)
    : m_state(state)
    , m_dialogs(dialogs)
    , m_cursor(cursor)
    , m_pump(pump)
    , m_spiller(spiller)
    , m_hooks(std::move(hooks))
{
}

void FailureRecorder::ReportLinkError(const std::string& message, const std::string& link, bool showInBox)
{
    if (m_state.ApplicationTerminating())
        return;
    // The page read is marked failed even when the message holds no code and nothing is recorded.
    m_state.pageReadFailed();
    if (const int code = ErrorCodeFromMessage(message); code != 0)
        RecordLinkFailure(code, link, showInBox);
}

void FailureRecorder::RecordLinkFailure(int code, const std::string& link, bool showInBox)
{
    // Checked here as well, so a direct call also does nothing during termination.
    if (m_state.ApplicationTerminating())
        return;
    try {
        const std::string description = ErrorDescription(code, link, m_state.Reply->ReplyDetail);
        // A lost network is not filed: the description is built but dropped, and the client is
        // rebuilt instead.
        if (isNetworkGone(code)) {
            networkGone();
            return;
        }
        addRunningEntry(description);
        // A failure shown in a box is not added to the HTML result; during a page-list run the box
        // is skipped and the result, when there is one, gets the record.
        if (showInBox && !m_state.PageListRun()) {
            m_dialogs.error(kCaption, description);
        } else if (m_state.HTMLResult) {
            const LinkReply& reply = m_state.Reply;
            m_state.HTMLResult->AddFailureRecord(
                {link, m_state.LinkProtocol(), reply->ReplyTitle, description, code, reply->ReplyDetail});
        }
        if (m_state.PageFetchMode())
            m_cursor.setCursor(platform::CursorShape::Normal);
    } catch (...) {
        // A failure while filing a failure must not end the run; what was done stays done.
    }
}

void FailureRecorder::networkGone()
{
    // The state is aborted twice, with events pumped after each abort, before any client hook
    // runs.
    for (int i = 0; i < 2; ++i) {
        m_state.abort();
        m_pump.processEvents();
    }
    // Each hook runs only when set, and events are pumped after each step, so stopping, recreating
    // and the lost-connection page follow in that order with queued events handled between them.
    if (m_hooks.StopClient)
        m_hooks.StopClient();
    m_pump.processEvents();
    if (m_hooks.RecreateClient)
        m_hooks.RecreateClient();
    m_pump.processEvents();
    if (m_hooks.ShowConnectionLostPage)
        m_hooks.ShowConnectionLostPage();
    m_pump.processEvents();
}

void FailureRecorder::addRunningEntry(const std::string& description)
{
    if (m_state.PageFetchMode()) {
        spillWhenFull(SpillTarget::VisitedPages, kSavingLinksChecked);
        // A failed page counts as visited with size 0 and no links; an entry already in the list
        // is not added again.
        std::string entry = m_state.Page->CurrentLocation + "- File Size 0- 0 Links Found";
        if (m_state.Visits->VisitedPages.containsText(entry))
            return;
        addVisit(SpillTarget::VisitedPages, std::move(entry));
        return;
    }
    spillWhenFull(SpillTarget::CheckedLinks, kSavingLinksChecked);
    // Entry form: the location, "-  Found In " and the page that held the link, then "-  " and the
    // description.
    addVisit(SpillTarget::CheckedLinks,
             m_state.Page->CurrentLocation + "-  Found In " + m_state.Run->FoundInPage + "-  " + description);
}

void FailureRecorder::spillWhenFull(SpillTarget list, const std::string& statusText)
{
    VisitLogFields& log = m_state.Visits.m_fields;
    // The list handed over is chosen from the target, so the spill works on the list it names.
    m_spiller.spillWhenFull(list == SpillTarget::VisitedPages ? log.VisitedPages : log.CheckedLinks, list, statusText);
}

void FailureRecorder::addVisit(SpillTarget list, std::string entry)
{
    VisitLogFields& log = m_state.Visits.m_fields;
    const bool pages = list == SpillTarget::VisitedPages;
    // The matching counter rises by one for each entry added: PagesVisited for VisitedPages,
    // LinksVerified for CheckedLinks.
    ++(pages ? log.PagesVisited : log.LinksVerified);
    (pages ? log.VisitedPages : log.CheckedLinks).add(std::move(entry));
}

} // namespace linkverifier
