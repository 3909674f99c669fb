/*
 * Implements the named transitions that are the only writers of the shared state's connection,
 * protocol, mail-step, panel and flag values. Each one is a plain assignment to one or a few
 * private members, and none checks the current values first, so callers must call them in the
 * order a run needs. The two predicates derive a wait's end from those values. linkWaitOver builds
 * on connectionWaitOver, so anything that ends a connection wait also ends a link wait. No
 * transition touches the owned parts such as Page or Reply.
 */
#include "linkverifier/logic/SitepatrolState.h"

namespace linkverifier {

SitepatrolState::SitepatrolState(ProgramSetUp::Fields setUp)
    : SetUp(std::move(setUp))
{
}
SitepatrolState::~SitepatrolState() = default;

// Only Disconnected, TimedOut and Stopped end the wait. Contacting, ChoosingFile and any other
// Connection value keep it going.
bool SitepatrolState::connectionWaitOver() const
{
    return m_connectionState == Connection::Disconnected || m_connectionState == Connection::TimedOut
        || m_connectionState == Connection::Stopped;
}

bool SitepatrolState::linkWaitOver() const
{
    // Aborted alone ends this wait even while the connection still reads Contacting. After
    // beginTermination it stays true, because nothing clears m_applicationTerminating.
    return connectionWaitOver() || m_checkDone || m_aborted || m_applicationTerminating;
}

// --- Start-up and the program's end ---

void SitepatrolState::beginStartUp()
{
    // Stays set until leaveStartUp clears it. resetForStart does not touch it, so the two start-up
    // calls may come in either order.
    m_firstFetchPending = true;
}

void SitepatrolState::resetForStart()
{
    // The link protocol, mail step, followed link, FTP and gopher flags, page-list modes,
    // page-read flag, first-fetch flag and termination flag are all left as they are.
    m_panelUnderMouse = Panel::None;
    m_verifyRunning = false;
    m_forcedTimeOut = false;
    m_aborted = false;
    m_closingSocket = false;
    m_checkDone = false;
    m_newsGreetingSeen = false;
    m_newsReplySeen = false;
    m_mailReplySeen = false;
    m_pageListRun = false;
    m_connectPending = false;
    m_pauseRequested = false;
    m_stopped = false;
    m_pageFetchMode = true;
    m_connectionState = Connection::Contacting;
}

void SitepatrolState::beginTermination()
{
    m_applicationTerminating = true;
}

// --- The connection ---

void SitepatrolState::abort()
{
    // Setting both values makes connectionWaitOver and linkWaitOver true at once.
    m_aborted = true;
    m_connectionState = Connection::Stopped;
}

void SitepatrolState::ignoreLateEvents()
{
    // Unlike abort, the connection state is kept, so only linkWaitOver ends; a wait on
    // connectionWaitOver goes on.
    m_aborted = true;
}

void SitepatrolState::beginRequest()
{
    // Only the abort flag is cleared. The connection state must be reset separately, by
    // resetConnection or beginConnect.
    m_aborted = false;
}

void SitepatrolState::resetConnection()
{
    m_connectionState = Connection::Contacting;
}

void SitepatrolState::connectionReported(Connection next)
{
    // Stored exactly as reported, with no check of the current value, so a report replaces even
    // Stopped.
    m_connectionState = next;
}

void SitepatrolState::timeOut()
{
    m_connectionState = Connection::TimedOut;
}

void SitepatrolState::endRequest()
{
    m_connectionState = Connection::Disconnected;
}

void SitepatrolState::beginConnect()
{
    m_connectionState = Connection::Contacting;
    m_connectPending = true;
}

void SitepatrolState::connectSettled()
{
    m_connectPending = false;
}

void SitepatrolState::connectFailed()
{
    m_connectPending = false;
    // A connect given up by abort or a stop keeps the state those left. For example, Stopped after
    // abort stays Stopped instead of turning Disconnected.
    if (!m_aborted && !m_stopped)
        m_connectionState = Connection::Disconnected;
}

void SitepatrolState::resetAfterStop()
{
    m_connectPending = false;
    m_connectionState = Connection::Contacting;
}

void SitepatrolState::forceTimeOut()
{
    // Only the flag is set; the connection state changes when the component's time-out is
    // reported.
    m_forcedTimeOut = true;
}

void SitepatrolState::clearForcedTimeOut()
{
    m_forcedTimeOut = false;
}

void SitepatrolState::beginOwnClose()
{
    m_closingSocket = true;
}

void SitepatrolState::endOwnClose()
{
    m_closingSocket = false;
}

void SitepatrolState::beginChoosingFile()
{
    m_connectionState = Connection::ChoosingFile;
    m_pageFetchMode = true;
}

void SitepatrolState::linkClassified(Protocol protocol)
{
    m_linkProtocol = protocol;
}

void SitepatrolState::forgetLinkProtocol()
{
    // The field starts as Http, so before the first classification LinkProtocol reads Http, not
    // Unresolvable.
    m_linkProtocol = Protocol::Unresolvable;
}

// --- The check of one link ---

void SitepatrolState::beginLinkCheck()
{
    // Unlike prepareLinkCheck, this also clears the forced time-out and leaves page-fetch mode
    // alone.
    m_checkDone = false;
    m_connectionState = Connection::Contacting;
    m_forcedTimeOut = false;
}

void SitepatrolState::prepareLinkCheck()
{
    m_pageFetchMode = false;
    m_checkDone = false;
    m_connectionState = Connection::Contacting;
}

void SitepatrolState::linkChecked()
{
    m_checkDone = true;
}

void SitepatrolState::beginNewsCheck()
{
    m_checkDone = false;
    m_aborted = false;
    m_newsGreetingSeen = false;
    m_newsReplySeen = false;
}

void SitepatrolState::newsGreetingArrived()
{
    m_newsGreetingSeen = true;
}

void SitepatrolState::awaitNewsReply()
{
    // The greeting flag is set here too, so it holds even if newsGreetingArrived was never called.
    m_newsGreetingSeen = true;
    m_newsReplySeen = false;
}

void SitepatrolState::newsReplyArrived()
{
    m_newsReplySeen = true;
}

void SitepatrolState::endNewsCheck()
{
    // The greeting flag stays set until the next beginNewsCheck.
    m_newsReplySeen = false;
}

void SitepatrolState::beginGopherCheck()
{
    // Unlike the FTP and mail checks, CheckDone is left as it was.
    m_aborted = false;
    m_gopherConnected = false;
    m_connectionState = Connection::Contacting;
}

void SitepatrolState::gopherServerAnswered()
{
    m_gopherConnected = true;
}

void SitepatrolState::beginFtpCheck()
{
    m_checkDone = false;
    m_aborted = false;
    m_ftpConnected = false;
    m_connectionState = Connection::Contacting;
}

void SitepatrolState::ftpServerAnswered()
{
    m_ftpConnected = true;
}

void SitepatrolState::beginMailCheck()
{
    m_aborted = false;
    m_checkDone = false;
    m_smtpStep = MailStep::Greeting;
    m_mailReplySeen = false;
}

void SitepatrolState::beginMailStep(MailStep step)
{
    // Each step clears the reply flag, so a reply counts only for the step that is now out.
    m_smtpStep = step;
    m_mailReplySeen = false;
}

void SitepatrolState::mailReplyArrived()
{
    m_mailReplySeen = true;
}

void SitepatrolState::mailDialogueComplete()
{
    m_smtpStep = MailStep::Complete;
}

// --- Page fetches ---

void SitepatrolState::beginFetch()
{
    // Page-list modes end first. Stopped survives during a page-list run, so a stop still ends
    // that run after its page.
    endPageListModes();
    if (!m_pageListRun)
        m_stopped = false;
}

void SitepatrolState::leaveStartUp()
{
    m_firstFetchPending = false;
}

void SitepatrolState::beginPageFetch()
{
    m_pageFetchMode = true;
    m_hotSpotFollowed = false;
}

void SitepatrolState::endFetch()
{
    m_connectPending = false;
    m_forcedTimeOut = false;
}

void SitepatrolState::enterPageFetchMode()
{
    m_pageFetchMode = true;
}

void SitepatrolState::pageTimedOut()
{
    // Marks the failure as the page's and ends any connection wait through TimedOut.
    m_pageFetchMode = true;
    m_connectionState = Connection::TimedOut;
}

void SitepatrolState::resetDisplay()
{
    m_pauseRequested = false;
    m_hotSpotFollowed = false;
}

void SitepatrolState::followHotSpot()
{
    m_hotSpotFollowed = true;
}

void SitepatrolState::forgetHotSpot()
{
    m_hotSpotFollowed = false;
}

// --- Runs ---

void SitepatrolState::beginVerifying()
{
    m_verifyRunning = true;
}

void SitepatrolState::endVerifying()
{
    m_verifyRunning = false;
}

void SitepatrolState::beginQuickVerification()
{
    // Clears a leftover stop, which would otherwise make the info and connect handlers do nothing.
    m_stopped = false;
    m_verifyRunning = true;
}

void SitepatrolState::leavePageFetch()
{
    m_hotSpotFollowed = false;
    m_pageFetchMode = false;
}

void SitepatrolState::endRun()
{
    m_verifyRunning = false;
    m_connectPending = false;
}

void SitepatrolState::abortRun()
{
    // abort sets the connection to Stopped, so both waits end, and the run flag drops as well.
    abort();
    m_verifyRunning = false;
}

void SitepatrolState::stopVerification()
{
    m_stopped = true;
}

void SitepatrolState::clearStop()
{
    m_stopped = false;
}

void SitepatrolState::cancelVerification()
{
    // Inside a page-list run this stops it. Outside one it clears any earlier stop.
    m_stopped = m_pageListRun;
}

void SitepatrolState::finishStop()
{
    // Setting the abort flag ends any link wait and makes late events of the connection count for
    // nothing.
    m_pageFetchMode = false;
    m_aborted = true;
}

void SitepatrolState::requestPause()
{
    m_pauseRequested = true;
}

void SitepatrolState::endPause()
{
    m_pauseRequested = false;
}

void SitepatrolState::beginPageListRun()
{
    m_pageListRun = true;
}

void SitepatrolState::endPageListRun()
{
    m_pageListRun = false;
}

void SitepatrolState::beginPageRead()
{
    m_pageReadOK = true;
}

void SitepatrolState::pageReadFailed()
{
    m_pageReadOK = false;
}

void SitepatrolState::beginPageListLoad()
{
    m_pageListLoadMode = true;
}

void SitepatrolState::endPageListLoad()
{
    m_pageListLoadMode = false;
}

void SitepatrolState::beginPageListCollect()
{
    m_pageListCollectMode = true;
}

void SitepatrolState::endPageListModes()
{
    // Both modes are cleared together; there is no separate end for collect mode.
    m_pageListLoadMode = false;
    m_pageListCollectMode = false;
}

void SitepatrolState::mouseOverPanel(Panel panel)
{
    m_panelUnderMouse = panel;
}

} // namespace linkverifier
