#pragma once
// Failures of fetched pages and checked links: the code carried by an exception's message, its
// description, the visited-pages or checked-links entry, and the failure record of the result
// page or a message box. A network that went away stops everything instead. It does not decide
// what failed: the callers hand it the message of what they caught.

#include <functional>
#include <string>
#include <string_view>

namespace platform {
class CursorService;
class DialogService;
class EventPump;
} // namespace platform

namespace linkverifier {

class ListSpiller;
enum class SpillTarget;
struct SitepatrolState;

// The code a failure's message carries as its second word ("ERROR 30002 Could Not Find File.",
// "Error 10060 (Connection timed out) connecting"), or as its first when the second is none
// ("20009 Socket Error."); 0 when it carries no code.
int ErrorCodeFromMessage(std::string_view text);

// The user-facing description of a code; 10053 and 10060 name the link, 30012 adds the mail
// server's reply detail on a line of its own, and 30026 gives the reason a secure connection
// failed, which travels in the reply detail.
std::string ErrorDescription(int code, const std::string& link, const std::string& replyDetail);

// The short page error text of a page-list page for a failure's message.
std::string ReportPageError(std::string_view text);

// Codes that mean the whole network is gone, so the run stops. One host that is down or cannot be
// reached (10064, 10065) fails only its link.
bool isNetworkGone(int code);

// The link information window counts the pages visited and the links verified from 0.
void resetLinkInformationCounts(SitepatrolState& state);

// What the failure record asks of the main window.
struct FailureHooks {
    std::function<void(const std::string&)> setStatusText; // lblStatus
    std::function<void()> StopClient;
    std::function<void()> RecreateClient;
    std::function<void()> ShowConnectionLostPage;
};

class FailureRecorder {
public:
    FailureRecorder(SitepatrolState& state, platform::DialogService& dialogs, platform::CursorService& cursor,
                    platform::EventPump& pump, ListSpiller& spiller, FailureHooks hooks);

    // Records the failure of `link` from the message of what was caught; a message without a
    // code records nothing. `showInBox` is the PageFetchMode of the caller.
    void ReportLinkError(const std::string& message, const std::string& link, bool showInBox);
    void RecordLinkFailure(int code, const std::string& link, bool showInBox);

    // The visit log is changed here alone: `list` names the visited pages or the checked links.
    // A list is spilled when full before its next entry is made; the spill lets the window's
    // events run, so the entry is made after it. The count goes up before the entry goes on, as
    // the window shows the count when it sees the entry.
    void spillWhenFull(SpillTarget list, const std::string& statusText);
    void addVisit(SpillTarget list, std::string entry);

private:
    void networkGone();
    void addRunningEntry(const std::string& description);

    SitepatrolState& m_state;
    platform::DialogService& m_dialogs;
    platform::CursorService& m_cursor;
    platform::EventPump& m_pump;
    ListSpiller& m_spiller;
    FailureHooks m_hooks;
};

} // namespace linkverifier
