#pragma once
// The values every part of the link verifier shares: one connection at a time, the run counters,
// the flags that guard the re-entrant waits, and the lists of the page and the run.
//
// The values that steer the connection and the runs (ConnectionState, LinkProtocol, SmtpStep,
// PanelUnderMouse and the flags) are read through getters of their own names and change only
// through the named transitions below, so that this file lists every way they change.
//
// The data of the page, the reply, the run and the program stand in parts, each changed by one
// unit, its owner, and read by the others (state.Page->PageLines): its type says which unit owns
// it and who asks that unit for a change. The engine objects sit in slots that only their makers
// fill. The few plain fields left have one writer each, named beside them.

#include <cstdint>
#include <string>

#include "linkverifier/logic/values/ClientSlot.h"
#include "linkverifier/logic/values/Connection.h"
#include "linkverifier/logic/values/KeptResults.h"
#include "linkverifier/logic/values/LinkAddress.h"
#include "linkverifier/logic/values/LinkReply.h"
#include "linkverifier/logic/values/ListedPages.h"
#include "linkverifier/logic/values/MailStep.h"
#include "linkverifier/logic/values/NetworkCounters.h"
#include "linkverifier/logic/values/Preferences.h"
#include "linkverifier/logic/values/ProgramSetUp.h"
#include "linkverifier/logic/values/Protocol.h"
#include "linkverifier/logic/values/ResultCollectorSlot.h"
#include "linkverifier/logic/values/RunRecord.h"
#include "linkverifier/logic/values/ShownPage.h"
#include "linkverifier/logic/values/VisitLog.h"
#include "platform/ui/DialogService.h"

namespace linkverifier {

// A wait blocks in the event loop at most this long before it looks at its values again; every
// change it waits for comes with an event, so this only bounds a missed one.
inline constexpr int kWaitSliceMs = 250;

// Which panel the mouse was last over, for the panel popup.
enum class Panel : std::uint8_t { Tool, Status, Information, None };

struct SitepatrolState {
    explicit SitepatrolState(ProgramSetUp::Fields setUp = {});
    ~SitepatrolState();
    SitepatrolState(const SitepatrolState&) = delete;
    SitepatrolState& operator=(const SitepatrolState&) = delete;

    // The design size, the program folder, the help file and how the program was started.
    ProgramSetUp SetUp;
    // The location being resolved and the pieces its connection needs.
    LinkAddress Address;
    // The page being fetched and shown: its lines, location, document, base and figures.
    ShownPage Page;
    // The pages already in the page-list file.
    ListedPages Listed;
    // The reply of the link being checked: its chunks, size, Content-Type, title and detail.
    LinkReply Reply;
    // The run's links, their page, its times and counts.
    RunRecord Run;
    // The last result page and result list, for the View menu.
    KeptResults Results;
    // The pages visited and the links checked since the start, and their counts.
    VisitLog Visits;
    // What the network window shows; counted by the request routines alone.
    NetworkCounters Network;

    // The one client component for page fetches and link checks; rebuilt to reset a connection.
    // Every part reads it through here and keeps no copy.
    ClientSlot Client;
    // The result collector; missing only between a failure and the exception handler's repair.
    ResultCollectorSlot HTMLResult;

    // The last location fetched other than by following a link; set by the fetch commands.
    std::string MainIndex;
    // The link under the mouse in the browser pane; set by the browser pane's links.
    std::string HotSpotLink;
    // The text last searched for; set by the page commands.
    std::string FindText;
    // What the preferences window holds, and the Options menu's ticks that the engine reads; set
    // by the settings, from the values the windows read.
    Preferences Prefs;
    OptionTicks Options;
    // Where printing goes, as the print set-up left it; set by the printing commands.
    platform::PrintSetup Printer;

    // --- The connection, as the waits and the handlers read it ---

    // Where the one connection is in its life (see Connection).
    Connection ConnectionState() const { return m_connectionState; }
    // What the location parser found the current location to be.
    Protocol LinkProtocol() const { return m_linkProtocol; }
    // The step of a mail check (see MailStep).
    MailStep SmtpStep() const { return m_smtpStep; }
    // True when a wait on the connection is over: the request ended, timed out or was stopped.
    bool connectionWaitOver() const;
    // True when the wait for a checked link's reply is over: its connection's wait is over, the
    // check has its reply, or the run or the program is ending.
    bool linkWaitOver() const;

    // Read, info and connect handlers and every wait return at once.
    bool Aborted() const { return m_aborted; }
    // Info and connect handlers do nothing.
    bool Stopped() const { return m_stopped; }
    // A time-out the program forced on a pending connect: the page's info handler keeps its text.
    bool ForcedTimeOut() const { return m_forcedTimeOut; }
    // The page-fetch handlers are at work, and a failure is the page's.
    bool PageFetchMode() const { return m_pageFetchMode; }
    // The check of a link has its reply (or needs none): its wait ends.
    bool CheckDone() const { return m_checkDone; }
    // The program closes the socket itself: the page read keeps nothing meanwhile.
    bool ClosingSocket() const { return m_closingSocket; }
    // A connection is being opened and has not answered: a stop ends it by forcing a time-out.
    bool ConnectPending() const { return m_connectPending; }
    bool NewsGreetingSeen() const { return m_newsGreetingSeen; }
    bool NewsReplySeen() const { return m_newsReplySeen; }
    bool MailReplySeen() const { return m_mailReplySeen; }
    bool FtpConnected() const { return m_ftpConnected; }
    bool GopherConnected() const { return m_gopherConnected; }

    // --- The runs and the windows ---

    bool VerifyRunning() const { return m_verifyRunning; }
    bool PageListRun() const { return m_pageListRun; }
    // The page of the page-list run was read.
    bool PageReadOK() const { return m_pageReadOK; }
    bool PauseRequested() const { return m_pauseRequested; }
    // The link search fills the page list box (load) or collects PageListPages (collect).
    bool PageListLoadMode() const { return m_pageListLoadMode; }
    bool PageListCollectMode() const { return m_pageListCollectMode; }
    // The last fetch other than Back To Main followed a link clicked in the browser pane.
    bool HotSpotFollowed() const { return m_hotSpotFollowed; }
    // No page has been fetched yet: the browser pane's processing events do nothing.
    bool FirstFetchPending() const { return m_firstFetchPending; }
    // The main window has closed: waits and handlers return at once.
    bool ApplicationTerminating() const { return m_applicationTerminating; }
    Panel PanelUnderMouse() const { return m_panelUnderMouse; }

    // --- Every way they change: start-up and the program's end ---

    // The first step of the main window's start: no fetch has happened yet.
    void beginStartUp();
    // The main window's start-up values: every flag clear but PageFetchMode, the connection
    // contacting, no panel under the mouse.
    void resetForStart();
    // The program ends; nothing clears it again.
    void beginTermination();

    // --- The connection ---

    // Aborted and ConnectionState 8: late events of the connection are ignored, every wait ends.
    void abort();
    // Aborted only: the events of the connection are ignored; ConnectionState stays.
    void ignoreLateEvents();
    // Aborted cleared: the events of the connection that starts now count.
    void beginRequest();
    // ConnectionState 0, where a new connection starts from.
    void resetConnection();
    // The ConnectionState the socket's info event moved to.
    void connectionReported(Connection next);
    // ConnectionState 6.
    void timeOut();
    // ConnectionState 3: the request is over (closed, read from disk, or failed).
    void endRequest();
    // A connection is being opened: ConnectionState 0 and a connect pending.
    void beginConnect();
    // No connect is pending any more: made, given up or over with the fetch or the run.
    void connectSettled();
    // The connect failed: none is pending, and the request is over unless it was given up.
    void connectFailed();
    // The stop routine is through: nothing pending, ConnectionState 0.
    void resetAfterStop();
    // The program forces the component's time-out on a pending connect; cleared at the start and
    // end of a page fetch and of each link check.
    void forceTimeOut();
    void clearForcedTimeOut();
    // Around a close the program makes itself.
    void beginOwnClose();
    void endOwnClose();
    // The open-file dialog is up: ConnectionState 10, and the file is a page to fetch.
    void beginChoosingFile();
    void linkClassified(Protocol protocol);
    // LinkProtocol 8 until the next parse names one.
    void forgetLinkProtocol();

    // --- The check of one link ---

    // A run's links are listed: CheckDone clear, ConnectionState 0, no forced time-out.
    void beginLinkCheck();
    // One link is prepared: no page fetch, CheckDone clear, ConnectionState 0.
    void prepareLinkCheck();
    // The reply has begun, or the check needs none: the link's wait ends.
    void linkChecked();
    void beginNewsCheck();
    void newsGreetingArrived();
    // The group is asked for: the greeting is behind, its reply awaited.
    void awaitNewsReply();
    void newsReplyArrived();
    void endNewsCheck();
    void beginGopherCheck();
    void gopherServerAnswered();
    void beginFtpCheck();
    void ftpServerAnswered();
    // The mail check starts with the server's greeting awaited (step 0).
    void beginMailCheck();
    // The request of `step` goes out; its reply is awaited.
    void beginMailStep(MailStep step);
    void mailReplyArrived();
    void mailDialogueComplete();

    // --- Page fetches ---

    // A fetch from the location box begins: no page-list mode, and Stopped cleared unless a
    // page-list run goes on.
    void beginFetch();
    // The first fetch has begun: the browser pane's processing events count from now on.
    void leaveStartUp();
    // The page's own fetch: the page-fetch handlers, and no followed link any more.
    void beginPageFetch();
    // Whatever way the fetch ends: no connect pending, no forced time-out.
    void endFetch();
    void enterPageFetchMode();
    // The client's own time-out outside a run: the page's, ConnectionState 6.
    void pageTimedOut();
    // The display reset: no pause asked for, no followed link.
    void resetDisplay();
    // The fetch that follows is of a link clicked in the browser pane.
    void followHotSpot();
    // Back To Main: the next fetch is not a followed link.
    void forgetHotSpot();

    // --- Runs ---

    void beginVerifying();
    void endVerifying();
    // The quick verification's one-link run: not stopped, running.
    void beginQuickVerification();
    // A link run leaves the page fetch behind, with the link it followed.
    void leavePageFetch();
    // No run goes on and no connect is pending.
    void endRun();
    // The watchdog and the window's close give the run up: aborted, ConnectionState 8, no run.
    void abortRun();
    // All verification stops: the info and connect handlers do nothing, a page-list run ends
    // after its page.
    void stopVerification();
    void clearStop();
    // A cancel of the verification display stops only a page-list run.
    void cancelVerification();
    // The stop button's last step: no page fetch, and the connection's events ignored.
    void finishStop();
    void requestPause();
    void endPause();
    void beginPageListRun();
    void endPageListRun();
    // A page of the page-list run is to be read; its failure clears this again.
    void beginPageRead();
    void pageReadFailed();
    // The link search's page-list modes.
    void beginPageListLoad();
    void endPageListLoad();
    void beginPageListCollect();
    void endPageListModes();
    void mouseOverPanel(Panel panel);

private:
    Connection m_connectionState = Connection::Contacting;
    Protocol m_linkProtocol = Protocol::Http;
    MailStep m_smtpStep = MailStep::Greeting;
    Panel m_panelUnderMouse = Panel::None;

    // Every one is false at start-up but PageFetchMode.
    bool m_stopped = false;
    bool m_aborted = false;
    bool m_forcedTimeOut = false;
    bool m_pageFetchMode = true;
    bool m_checkDone = false;
    bool m_closingSocket = false;
    bool m_hotSpotFollowed = false;
    bool m_newsGreetingSeen = false;
    bool m_newsReplySeen = false;
    bool m_mailReplySeen = false;
    bool m_ftpConnected = false;
    bool m_gopherConnected = false;
    bool m_connectPending = false;
    bool m_pauseRequested = false;
    bool m_pageListLoadMode = false;
    bool m_pageListCollectMode = false;
    bool m_pageListRun = false;
    bool m_pageReadOK = false;
    bool m_verifyRunning = false;
    bool m_firstFetchPending = false;
    bool m_applicationTerminating = false;
};

} // namespace linkverifier
