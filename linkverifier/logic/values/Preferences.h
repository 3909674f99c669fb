#pragma once
// The user's choices: what the preferences window holds, and the Options menu's ticks that the
// rest of the verifier reads. The settings file and the menu handlers are in Settings.h.

#include <cstdint>
#include <string>
#include <vector>

namespace linkverifier {

// Which links a run verifies; the values are those the preferences keep as the saved choice.
enum class LinkChoice : std::uint8_t { All = 0, Remote = 1, Local = 2 };

// The controls of the preferences window. The verifier reads the news server, the time-out, the
// full-screen choice and the skip entries from here, even when the window was cancelled.
struct Preferences {
    LinkChoice Links = LinkChoice::All; // radAll, radLocal, radRemote
    bool Tool = true;                   // chkTool
    bool LinkInfo = true;               // chkLinkInfo
    bool Status = true;                 // chkStatus
    bool FullScreen = false;            // chkFullScreen
    bool Moved = true;                  // chkMoved
    bool EMail = true;                  // chkEMail
    bool Images = true;                 // chkImages
    bool PageList = false;              // chkPageList
    std::string NewsServer = "news";    // edNewsServer
    std::string TimeOut = "60";         // edTimeOut, whole seconds as typed
    std::vector<std::string> Skip;      // lstSkip
    friend bool operator==(const Preferences&, const Preferences&) = default;
};

// The check marks of the Options menu: the link choice and the e-mail choice for the link
// filters, the image choice for the link search, the moved-page choice for the status rules,
// and the three panels.
struct OptionTicks {
    LinkChoice Links = LinkChoice::All; // mnuOptionsAll, mnuOptionsLocal, mnuOptionsRemote
    bool Images = true;                 // mnuOptionsImages
    bool Email = true;                  // mnuOptionsEmail
    bool Moved = true;                  // mnuOptionsMoved
    bool ShowTool = true;               // mnuOptionsShowTool and panTool
    bool LinkInfo = true;               // mnuOptionsLinkInfo and panInformation
    bool ShowStatus = true;             // mnuOptionsShowStatus and panStatus
    friend bool operator==(const OptionTicks&, const OptionTicks&) = default;
};

} // namespace linkverifier
