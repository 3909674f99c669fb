#pragma once
// The five quick verifications of one typed location (a web page, an e-mail address, a news
// group, an FTP site, a gopher site): each one's input box, the rule that turns the answer into
// the location to check, and the command that asks for it through the dialog service and has the
// link run check it as the only entry of the link list. How the link is checked is the run's.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DialogService;
class EventPump;
} // namespace platform

namespace linkverifier {

class FetchView;
class LinkRun;
class RunSupervisor;
struct SitepatrolState;

// What the location box shows, and so the result page names, while a quick verification runs.
inline constexpr const char* kQuickVerification = "Quick Verification";

enum class QuickKind { WebPage, EMail, NewsGroup, FtpSite, GopherSite };

struct QuickCheck {
    QuickKind kind;
    const char* inputCaption; // "Web Page Check"
    const char* prompt;       // "Enter a Web Page to Verify."
    // An answer that holds one of these (upper-cased, anywhere) is checked as typed.
    std::vector<std::string_view> keys;
    // Put before the trimmed answer that holds none of the keys.
    const char* prefix;
};

// The five in the order of the menu.
const std::array<QuickCheck, 5>& quickChecks();
const QuickCheck& quickCheck(QuickKind kind);

// The location a quick verification checks for the user's answer: the answer as typed when its
// upper-cased text holds one of the keys, else the prefix and the answer without its outer blanks.
std::string quickLocation(const QuickCheck& check, std::string_view answer);

class QuickVerification {
public:
    struct Collaborators {
        SitepatrolState& state;
        FetchView& view;
        RunSupervisor& supervisor;
        LinkRun& run;
        platform::DialogService& dialogs;
        platform::EventPump& pump;
    };

    explicit QuickVerification(Collaborators collaborators);

    // The menu item of `kind`: asks for the location; unless the user cancels, stops what runs,
    // checks the location as the only link of the link list (the result page names the page
    // "Quick Verification") and closes the socket when it is still connected. However the check
    // ends, the location box is emptied and the next command may start.
    void verify(QuickKind kind);

private:
    Collaborators m_collaborators;
};

} // namespace linkverifier
