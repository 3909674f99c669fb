#pragma once
// The five quick verifications of one typed location (a web page, an e-mail address, a news
// group, an FTP site, a gopher site): each one's input box and the rule that turns
// the answer into the location to check. It asks nothing and checks nothing itself: the main
// window asks through the dialog service and runs the link check on the one location.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace linkverifier {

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

} // namespace linkverifier
