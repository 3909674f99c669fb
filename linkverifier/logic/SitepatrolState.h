#pragma once
// The values every part of the link verifier shares: one connection at a time, the run counters,
// the flags that guard the re-entrant waits, and the lists of the page and the run.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "linkverifier/logic/Connection.h"
#include "linkverifier/logic/NetworkCounters.h"
#include "linkverifier/logic/Preferences.h"
#include "linkverifier/logic/Protocol.h"
#include "linkverifier/logic/RunningList.h"
#include "linkverifier/logic/THTMLResult.h"
#include "platform/ui/DialogService.h"
#include "socketclient/logic/TCustomClientSocket.h"

namespace linkverifier {

using StringList = std::vector<std::string>;

// The maker's web address that the footers of the result pages link to.
inline constexpr const char* kMakerAddress = "http://www.farrowgate.example/sitepatrol/";

// Which panel the mouse was last over, for the panel popup.
enum class Panel : std::uint8_t { Tool, Status, Information, None };

struct SitepatrolState {
    SitepatrolState();
    ~SitepatrolState();
    SitepatrolState(const SitepatrolState&) = delete;
    SitepatrolState& operator=(const SitepatrolState&) = delete;

    // Design size, fixed once from the screen width at start-up.
    int DesignWidth = 1024;
    int DesignHeight = 768;

    // The main window's own lists and texts.
    StringList ReplyLines;    // reply chunks of the link being checked
    StringList LinksToVerify; // the links of the current run
    StringList PageListPages; // pages already in the page-list file
    std::string BaseFolder;   // the page's base location cut back to its last "/"
    std::string SiteRoot;     // scheme, "://" and host of the page's base location
    std::string MainIndex;    // the last location fetched other than by following a link
    std::string HotSpotLink;  // the link under the mouse in the browser pane
    std::string Host;
    std::string Path;
    std::string NewsGroup;
    std::string CurrentLink;
    std::string Scheme;
    std::string MailHost;
    std::string MailUser;
    // The one client component for page fetches and link checks; rebuilt to reset a connection.
    // Every part reads it through here and keeps no copy.
    socketclient::ComponentPtr<socketclient::TCustomClientSocket> Client;

    // The page and the results.
    StringList PageLines;
    StringList LastResultPage;
    StringList LastResultList;
    std::string CurrentLocation;
    std::string CurrentDocument;

    // Run counters and texts.
    std::string ReplyDetail;
    std::string ReplyTitle;
    std::string FoundInPage;
    std::string RunStartedText;
    std::string RunFinishedText;
    std::int32_t PagesVisited = 0;
    std::int32_t LinksVerified = 0;
    std::int32_t LinksFoundCount = 0;
    std::int32_t ValidLinksCount = 0;
    std::int32_t LinksCheckedCount = 0;
    std::int32_t MovedLinksCount = 0;
    std::int32_t ImageLinkCount = 0;
    std::int32_t PageSize = 0;

    Connection ConnectionState = Connection::Contacting;
    Protocol LinkProtocol = Protocol::Http;
    std::uint8_t SmtpStep = 0;

    // Flags; every one is false at start-up but PageFetchMode.
    bool Stopped = false;
    bool Aborted = false;
    bool ForcedTimeOut = false;
    bool PageFetchMode = true;
    bool CheckDone = false;
    bool ClosingSocket = false;
    bool HotSpotFollowed = false;
    bool NewsGreetingSeen = false;
    bool NewsReplySeen = false;
    bool MailReplySeen = false;
    bool FtpConnected = false;
    bool GopherConnected = false;
    bool ConnectPending = false;
    bool PauseRequested = false;
    bool PageListLoadMode = false;
    bool PageListCollectMode = false;
    bool PageListRun = false;
    bool PageReadOK = false;
    bool VerifyRunning = false;
    bool FirstFetchPending = false;
    // Set once the main window has closed: waits and handlers return at once.
    bool ApplicationTerminating = false;

    std::string PortOverride; // the port digits of a location written host:port
    std::int64_t BytesRead = 0;
    Panel PanelUnderMouse = Panel::None;
    std::string FindText;

    // What the network window shows; counted by the request routines and read handlers.
    NetworkCounters Network;

    // The result collector; missing only between a failure and the exception handler's repair.
    std::unique_ptr<THTMLResult> HTMLResult;
    // The running lists of the link information window (lstPages, lstLinks) with their spill
    // files (lstPageDisk, lstLinkDisk).
    RunningList VisitedPages;
    RunningList CheckedLinks;
    // What the preferences window holds, and the Options menu's ticks that the engine reads.
    Preferences Prefs;
    OptionTicks Options;
    // The program's own folder ("Results", "List", the settings and the skip list live there).
    std::filesystem::path ProgramFolder;
    std::string HelpFile;
    // Where printing goes, as the print set-up left it.
    platform::PrintSetup Printer;
    std::string MakerAddress = kMakerAddress;
    // The program was started with parameters on its command line.
    bool StartedWithParameters = false;

    // True when a wait on the connection is over: the request ended, timed out or was stopped.
    bool connectionWaitOver() const;
};

} // namespace linkverifier
