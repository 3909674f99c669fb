/*
 * Runs Check Links. startRun clears the last result, collects the links through BeginLinkCheck and
 * CollectLinksToVerify, and seeds the run record. btnCheckLinksClick then walks the list by index
 * until a link ends with something other than LinkEnd::Next. Each link passes through
 * checkAndRecord, checkOnce, VerifyLink and CheckLinkOutcome; checkOneLink catches what they raise
 * and hands it to failLink, and a check that returns counts as a success written by recordSuccess.
 * The counters, m_replyStatus and the kept location are shared by these steps, and every wait
 * pumps events so that handlers and timers move the state. finalCleanUp always closes the run.
 */
#include "linkverifier/logic/runs/LinkRun.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/engine/NetworkEngine.h"
#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/logic/failures/FailureRecords.h"
#include "linkverifier/logic/links/LinkJoins.h"
#include "linkverifier/logic/links/Locations.h"
#include "linkverifier/logic/network/ClientRebuild.h"
#include "linkverifier/logic/network/EngineTimers.h"
#include "linkverifier/logic/network/HttpReplyHeader.h"
#include "linkverifier/logic/network/Requests.h"
#include "linkverifier/logic/network/ServerResolution.h"
#include "linkverifier/logic/network/SocketHandlers.h"
#include "linkverifier/logic/results/ResultPages.h"
#include "linkverifier/logic/runs/ReplyStatusRules.h"
#include "linkverifier/logic/runs/RunSupervisor.h"
#include "linkverifier/logic/runs/RunView.h"
#include "linkverifier/logic/settings/Settings.h"
#include "linkverifier/logic/values/RunningList.h"
#include "linkverifier/logic/views/FetchView.h"
#include "linkverifier/logic/views/PassProgress.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"
#include "socketclient/logic/ESockError.h"
#include "socketclient/logic/TCustomClientSocket.h"

namespace linkverifier {

namespace {

// What the run pumps after a failure it did not expect, so that what caused it can settle.
constexpr int kSettleRoundsAfterUnknownFailure = 25;

// The status rules' texts go to the window's labels; a stop or the program's end ends their pass.
class RunPass : public PacedPassProgress {
public:
    // The keep-going test reads the state through the captured reference each time it is asked, so
    // a stop or the program's end during the rules ends the pass. The state must outlive the pass,
    // as it does where evaluateReply makes one on its stack.
    RunPass(platform::EventPump& pump, const platform::TimeSource& clock, SitepatrolState& state, FetchView& view)
        : PacedPassProgress(pump, clock, [&state] { return state.Aborted() || state.ApplicationTerminating(); })
        , m_view(view)
    {
    }
    void showStatus(const std::string& text) override { m_view.setText(Label::lblStatus, text); }
    void showResultWord(const std::string& text) override { m_view.setText(Label::lblBytesRead, text); }

private:
    FetchView& m_view;
};

} // namespace

// The web kinds share "File OK", and FTP and Gopher share "Site OK". Protocol::File and any kind
// not listed fall to "Link OK", unlike LocalFile's "Disk File OK".
std::string successWord(Protocol kind)
{
    switch (kind) {
    case Protocol::Http:
    case Protocol::Https:
        return "File OK";
    case Protocol::News:
        return "News OK";
    case Protocol::Ftp:
    case Protocol::Gopher:
        return "Site OK";
    case Protocol::MailTo:
        return "Mail OK";
    case Protocol::LocalFile:
        return "Disk File OK";
    default:
        return "Link OK";
    }
}

// Only the first "<" and the first ">" change, and the ">" is sought after the "<" is replaced,
// which adds no ">". Example: 250 <x> becomes 250, then three blanks (its own and the two added),
// then x in double quotes. Text with neither sign comes back unchanged.
std::string mailDetailForRecord(const std::string& detail)
{
    std::string text = detail;
    if (const auto open = text.find('<'); open != std::string::npos)
        text.replace(open, 1, "  \"");
    if (const auto close = text.find('>'); close != std::string::npos)
        text.replace(close, 1, "\"");
    return text;
}

// m_state and m_view bind the same objects as the collaborators; they are shorter names for the
// members used most.
LinkRun::LinkRun(Collaborators collaborators)
    : m_collaborators(collaborators)
    , m_state(collaborators.state)
    , m_view(collaborators.view)
{
}

// Writes to the run record go through these fields, while reads go through m_state.Run's arrow
// operator.
RunRecord::Fields& LinkRun::record()
{
    return m_state.Run.m_fields;
}

void LinkRun::resetRunRecord(SitepatrolState& state)
{
    state.Run.reset();
}

void LinkRun::noteRunStarted(SitepatrolState& state, std::string time)
{
    state.Run.m_fields.RunStartedText = std::move(time);
}

void LinkRun::noteRunFinished(SitepatrolState& state, std::string time)
{
    state.Run.m_fields.RunFinishedText = std::move(time);
}

// Adds to the total rather than setting it; startRun zeroes the total at each run's start, and
// forgetMovedLinks zeroes it on request.
void LinkRun::addMovedLinks(SitepatrolState& state, std::int32_t count)
{
    state.Run.m_fields.MovedLinksCount += count;
}

void LinkRun::forgetMovedLinks(SitepatrolState& state)
{
    state.Run.m_fields.MovedLinksCount = 0;
}

// The call is qualified because the member of the same name hides the free function that turns the
// preference into seconds.
int LinkRun::timeOutSeconds() const
{
    return linkverifier::timeOutSeconds(m_state.Prefs.TimeOut);
}

void LinkRun::btnCheckLinksClick()
{
    try {
        startRun();
        const std::size_t count = m_state.Run->LinksToVerify.size();
        LinkEnd end = LinkEnd::Next;
        // The count is taken once, before the loop. If a handler shortens the list meanwhile,
        // checkAndRecord and PrepareLinkForCheck notice and end the loop themselves.
        for (std::size_t index = 0; index < count && end == LinkEnd::Next; ++index)
            end = checkOneLink(index, count);
        // The counts are of the links checked: all of them in a run that went to its end, those
        // done before a stop, so that valid and invalid links add up to the links checked.
        record().LinksCheckedCount = static_cast<std::int32_t>(m_successes + m_failures);
        // This replaces the listed count that startRun put here. Example: with 12 links listed, 3
        // selected, 2 working and 1 failing, startRun records 12 valid and 3 checked, and here
        // they become 2 valid of 3 checked.
        record().ValidLinksCount = static_cast<std::int32_t>(m_successes);
        // LinkEnd::EndLoop, from a cancelled outcome or a shortened list, still shows the result
        // page; only EndRun, a stop or the program's end skip it.
        if (end != LinkEnd::EndRun && !m_state.Aborted() && !m_state.ApplicationTerminating())
            showResultPage();
        // An aborted run ends with its connection stopped, whatever the handlers set since.
        if (m_state.Aborted())
            m_state.abort();
    } catch (...) {
        // What escapes the result page's steps ends the run through its clean-up.
    }
    // Runs on both paths, so the buttons, cursor and client are restored whether the page was
    // shown or its steps threw.
    finalCleanUp();
}

void LinkRun::checkLinksCommand()
{
    if (m_state.PageListRun())
        return;
    btnCheckLinksClick();
}

void LinkRun::startRun()
{
    // The last run's result is cleared first, so a run that ends early shows nothing left from the
    // one before.
    if (m_state.HTMLResult)
        m_state.HTMLResult->Clear();
    m_collaborators.supervisor.startRun();
    record().MovedLinksCount = 0;
    record().LinksFoundCount = 0;

    m_view.setEnabled(Command::sbStop, true);
    // The page fetch's client is stopped and its events are handled before beginRequest marks the
    // run's request as started.
    m_collaborators.engine.fetch.StopClient();
    m_collaborators.pump.processEvents();
    m_collaborators.pump.processEvents();
    m_state.beginRequest();

    for (Command command : {Command::btnPageList, Command::sbViewHTML, Command::sbClear})
        m_view.setEnabled(command, false);
    m_view.clearViewer();
    m_state.beginVerifying();
    m_view.setEnabled(Command::sbOpenFile, false);

    // Each link overwrites the location field, so the field's text is kept for the result page's
    // writer and for finalCleanUp to restore. A blank field records "?" as the page the links were
    // found in.
    m_keptLocation = m_view.locationText();
    record().FoundInPage = platform::trim(m_keptLocation).empty() ? "?" : m_keptLocation;
    // The short name feeds failLink's "Error in" label.
    m_shortPage = shortDocumentName(m_state.Run->FoundInPage);

    m_view.setLight(Light::Gray);
    m_state.endPause();
    m_view.setEnabled(Command::btnPause, true);
    m_view.setEnabled(Command::btnCheckLinks, false);
    m_view.setEnabled(Command::btnCheckPageList, false);
    m_state.leavePageFetch();
    SocketHandlers& handlers = m_collaborators.engine.handlers;
    // From here on, the socket's reads go to the handlers' CheckClientRead; the lambda holds the
    // engine's handlers by reference.
    m_collaborators.engine.requests.setReadHandler(
        [&handlers](auto* sender, auto* socket) { handlers.CheckClientRead(sender, socket); });
    m_collaborators.pump.processEvents();

    // Closing an open connection may throw; if it does, a new client is made in place of the old
    // one.
    try {
        if (m_state.Client && m_state.Client->Connected())
            m_state.Client->Close();
    } catch (...) {
        makeClient(m_state);
    }

    // BeginLinkCheck gives the client the fetch's time-out handler, so the run's own handler must
    // be set after it, or the client would keep the fetch's handler.
    BeginLinkCheck();

    if (m_state.Client)
        m_state.Client->OnTimeOut = [this](auto*, auto*) { LinkTimeOut(); };
    m_view.setGaugeMaximum(m_state.Run->LinksToVerify.size());
    m_view.setGaugePosition(0);
    // These values hold only while the run goes. RunFinishedText stays "?" until showResultPage
    // writes the time, and the valid and checked counts hold the listed count and the list's size
    // until btnCheckLinksClick replaces them. LinksFoundCount reads back the valid count just
    // written, so it keeps the listed count.
    record().RunStartedText = m_collaborators.pages.timeOfDay();
    record().RunFinishedText = "?";
    record().ValidLinksCount = static_cast<std::int32_t>(m_listedLinks);
    record().LinksCheckedCount = static_cast<std::int32_t>(m_state.Run->LinksToVerify.size());
    record().LinksFoundCount = m_state.Run->ValidLinksCount;
    m_successes = 0;
    m_failures = 0;
}

void LinkRun::BeginLinkCheck()
{
    record().LinksToVerify.clear();
    m_view.clearViewer();
    m_view.loadViewer(m_state.Run->LinksToVerify);
    m_state.beginLinkCheck();
    CollectLinksToVerify();
    m_view.setEnabled(Command::btnLocation, false);
    // The requests switch to the link-check handlers for info and read, with the shared connect
    // handler.
    const RequestHandlers& slots = m_collaborators.engine.requests.handlers;
    m_collaborators.engine.requests.assignHandlers(slots.LinkClientInfo, slots.LinkClientRead, slots.ClientConnect);
    if (m_state.Client) {
        FetchCommands& fetch = m_collaborators.engine.fetch;
        m_state.Client->OnTimeOut = [&fetch](auto*, auto*) { fetch.ClientTimeOut(); };
    }
}

void LinkRun::CollectLinksToVerify()
{
    record().LinksToVerify.clear();
    // A page-list run checks every link the list holds. Otherwise the selected links are taken, or
    // all listed ones when none is selected, with events pumped around the reading.
    if (m_state.PageListRun()) {
        record().LinksToVerify = m_view.linkList();
        m_listedLinks = m_state.Run->LinksToVerify.size();
        return;
    }
    m_collaborators.pump.processEvents();
    // The run counts the links listed itself, as the result page's valid links start from them.
    StringList listed = m_view.linkList();
    m_listedLinks = listed.size();
    record().LinksToVerify = m_collaborators.runView.selectedLinks();
    if (m_state.Run->LinksToVerify.empty())
        record().LinksToVerify = std::move(listed);
    m_collaborators.pump.processEvents();
}

std::string LinkRun::PrepareLinkForCheck(std::size_t index)
{
    SocketHandlers::startLinkReply(m_state);
    m_state.prepareLinkCheck();
    m_collaborators.timers.tmrBaseRead->setEnabled(false);
    // The list is looked at again here: a handler may have changed it during the last wait.
    if (index >= m_state.Run->LinksToVerify.size())
        return {};
    std::string link = CompleteLocation(m_state, m_state.Run->LinksToVerify[index]);
    if (link.find("://") == std::string::npos && platform::upperCase(link).find("NEWS:") == std::string::npos)
        link = JoinToSiteRoot(m_state, link);
    return link;
}

void LinkRun::VerifyLink(const std::string& link)
{
    // Runs on every way out, including the local-file return and a raised failure: events are
    // pumped, the link timer is stopped and a forced time-out is cleared before the next link.
    const platform::ScopeExit final([this] {
        m_collaborators.pump.processEvents();
        m_collaborators.timers.tmrLinkCheck->setEnabled(false);
        m_state.clearForcedTimeOut();
        m_collaborators.pump.processEvents();
    });

    switch (ParseLocation(m_state, link)) {
    case Protocol::Http:
    case Protocol::Https:
        ResolveServer(m_state, link);
        break;
    case Protocol::News:
        ResolveNewsServer(m_state, link);
        break;
    case Protocol::Ftp:
        ResolveFtpServer(m_state, link);
        break;
    case Protocol::Gopher:
        ResolveGopherServer(m_state, link);
        break;
    case Protocol::MailTo:
        ResolveMailServer(m_state, link);
        break;
    case Protocol::File:
        ResolveFileServer(m_state, link);
        break;
    case Protocol::LocalFile:
        // A local file is checked on disk only; it starts no request and has no reply to wait for.
        if (!namesExistingFile(m_state, link))
            raiseError(failures::kNoFile);
        m_state.linkChecked();
        return;
    default:
        raiseError(failures::kNoLocation);
    }
    // The request starts only after a resolver has been run for the link's kind.
    m_collaborators.engine.requests.StartRequest();
    waitForCheck();
    m_collaborators.pump.processEvents();
    // Bytes still waiting on a connected socket are read off before finishLinkReply takes what the
    // header block held.
    try {
        if (m_state.ConnectionState() == Connection::Connected && m_state.Client && m_state.Client->Socket()
            && m_state.Client->Socket()->BytesWaiting() > 0)
            m_state.Client->Socket()->DrainReads();
    } catch (...) {
        // The reply keeps what came; what a failing drain leaves unread goes with this link's
        // client, and the next link gets a new one.
    }
    // What the reply's header block still held belongs to the reply now.
    m_collaborators.engine.handlers.finishLinkReply();
}

void LinkRun::waitForCheck()
{
    // Blocks in slices of kWaitSliceMs; only what runs in the pump, such as the socket handlers
    // and the timers, can end the wait.
    while (!m_state.linkWaitOver())
        m_collaborators.pump.waitForEvents(kWaitSliceMs);
}

bool LinkRun::CheckLinkOutcome()
{
    // The reply is emptied on every exit, after the outcome is judged, so a raised failure still
    // empties it and the next link starts with no reply left.
    const platform::ScopeExit emptyReply([this] { SocketHandlers::emptyReply(m_state); });

    switch (linkOutcomeStep(m_state)) {
    // Cancel returns false, which checkOnce turns into LinkEnd::EndLoop. CutShort throws the
    // time-out message as a socket error, which checkOneLink catches with its cancel-when-forced
    // handling.
    case OutcomeStep::Cancel:
        m_collaborators.supervisor.CancelVerification();
        return false;
    case OutcomeStep::TimeOutRules:
        m_collaborators.supervisor.RaiseLinkTimeOut();
        return true;
    case OutcomeStep::FileVerified:
        m_view.setText(Label::lblStatus, "File Verified.");
        return true;
    case OutcomeStep::JudgeReply:
        evaluateReply();
        return true;
    case OutcomeStep::Works:
        return true;
    case OutcomeStep::CutShort:
        throw socketclient::ESockError(errorMessage(failures::kTimedOut));
    }
    // Reached only for a value outside the listed steps.
    return true;
}

void LinkRun::evaluateReply()
{
    // The socket is closed and the client's connection ended before the reply is read, so the
    // reply is judged on what had come by then.
    m_collaborators.supervisor.CloseLinkSocket();
    try {
        m_collaborators.pump.processEvents();
        m_collaborators.pump.processEvents();
        if (m_state.Client && m_state.Client->Connected())
            m_state.Client->Close();
    } catch (...) {
        // The reply is judged as it came; a connection that will not close goes with this link's
        // client, and the next link gets a new one.
    }
    m_collaborators.pump.processEvents();
    m_collaborators.engine.handlers.finishLinkReply();
    // The status code comes from the first reply line. A reply without lines keeps the reset value
    // that checkOnce gave it, so isNotFound then goes by the failure's code alone.
    if (!m_state.Reply->ReplyLines.empty())
        m_replyStatus = httpStatusCode(m_state.Reply->ReplyLines.front());
    RunPass pass(m_collaborators.pump, m_collaborators.clock, m_state, m_view);
    // The run records a failed link from the failure its check ends with, as it does every other.
    if (const std::optional<StatusFailure> failure = EvaluateReply(m_state, m_state.Options.Moved, pass))
        raiseError(failure->failure);
}

void LinkRun::LinkTimeOut()
{
    m_state.timeOut();
}

// A socket error may be a forced time-out, so failLink may cancel the run on it; an invalid
// location never does. Any other failure is recorded as an unknown error unless the program is
// ending, and the pump then runs a fixed number of rounds. Every failure leaves the end at
// LinkEnd::Next, so afterLink decides whether the run goes on.
LinkRun::LinkEnd LinkRun::checkOneLink(std::size_t index, std::size_t count)
{
    LinkEnd end = LinkEnd::Next;
    try {
        end = checkAndRecord(index, count);
    } catch (const socketclient::ESockError& error) {
        failLink(error.what(), true);
    } catch (const EInvalidLocation& error) {
        failLink(error.what(), false);
    } catch (...) {
        if (!m_state.ApplicationTerminating()) {
            failLink(errorMessage(failures::kUnknownError), false);
            for (int round = 0; round < kSettleRoundsAfterUnknownFailure; ++round)
                m_collaborators.pump.processEvents();
        }
    }
    if (end != LinkEnd::Next)
        return end;
    return afterLink();
}

LinkRun::LinkEnd LinkRun::checkAndRecord(std::size_t index, std::size_t count)
{
    forgetPort(m_state);
    m_view.setEnabled(Command::sbClear, false);
    // Checked before a new client is made, so a program that is ending makes no more clients.
    if (m_state.ApplicationTerminating())
        return LinkEnd::EndRun;

    RecreateClient(m_state, m_collaborators.timers, m_collaborators.pump);
    m_state.beginRequest();
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    m_view.setEnabled(Command::btnLocation, false);
    m_collaborators.timers.stopAll();
    m_collaborators.pump.processEvents();
    Requests::connectionIdle(m_state);
    m_state.forgetLinkProtocol();
    m_collaborators.pump.processEvents();

    // The list is looked at again after the pumps above, which may have let a handler shorten it;
    // a shortened list ends the loop, not the run.
    if (index >= m_state.Run->LinksToVerify.size())
        return LinkEnd::EndLoop;
    const std::string entry = m_state.Run->LinksToVerify[index];
    m_view.setLocationText(entry);
    m_view.setText(Label::lblHintURL, entry);
    SocketHandlers::titleReply(m_state, "No Title");
    setCheckTimeOut();
    // Example: the third of 12 links, at index 2, sets the gauge to 3 and the label to "Verifying
    // 3 of 12".
    m_view.setGaugePosition(index + 1);
    m_view.setText(Label::lblDocLoc, "Verifying " + std::to_string(index + 1) + " of " + std::to_string(count));

    m_state.resetConnection();
    std::string link = PrepareLinkForCheck(index);
    // The start time is taken before the check and the finish time by checkOnce after it; both go
    // to the success record.
    const std::string startTime = m_collaborators.pages.timeOfDay();
    LinkEnd end = LinkEnd::Next;
    try {
        end = checkOnce(link);
    } catch (const EInvalidLocation& failure) {
        // A file named without an extension gained its "/" as a folder would; a server that has
        // no such folder is asked once more for the name as it was written, which decides.
        const std::optional<std::string> written = linkAsWritten(entry, link);
        // The second check runs only for a web link whose "/" came from the folder rule and whose
        // failure is a not-found; any other failure goes on to checkOneLink unchanged.
        if (!written || !isNotFound(failure))
            throw;
        link = *written;
        prepareSecondCheck();
        end = checkOnce(link);
    }
    if (end != LinkEnd::Next)
        return end;
    // The success is counted before the program's end is tested, so a link that worked still
    // counts when its record is not written.
    ++m_successes;
    if (m_state.ApplicationTerminating())
        return LinkEnd::EndRun;
    recordSuccess(link, startTime, m_finishTime);
    return LinkEnd::Next;
}

LinkRun::LinkEnd LinkRun::checkOnce(const std::string& link)
{
    // m_replyStatus is reset for each check, so a link's second check never judges by the first
    // check's status.
    PageIntake::aimAt(m_state, link);
    m_replyStatus.reset();
    m_collaborators.timers.armWatchdog();
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);

    // A missing client fails the link as a socket error, before any request.
    if (!m_state.Client)
        throw socketclient::ESockError(kNoClientError);
    VerifyLink(link);

    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    m_view.setEnabled(Command::btnLocation, false);
    m_collaborators.timers.tmrDeath->setEnabled(false);
    m_finishTime = m_collaborators.pages.timeOfDay();
    Requests::connectionIdle(m_state);
    m_collaborators.timers.tmrLinkCheck->setEnabled(false);

    // A stop ends the run before the outcome is judged, so the stopped link counts as neither a
    // success nor a failure.
    if (m_state.Aborted()) {
        m_state.abort();
        return LinkEnd::EndRun;
    }
    if (!CheckLinkOutcome())
        return LinkEnd::EndLoop;
    return LinkEnd::Next;
}

std::optional<std::string> LinkRun::linkAsWritten(const std::string& entry, const std::string& checked) const
{
    if (m_state.LinkProtocol() != Protocol::Http && m_state.LinkProtocol() != Protocol::Https)
        return std::nullopt;
    std::string written = platform::trim(entry);
    if (written.empty() || written.back() == '/' || checked != written + "/")
        return std::nullopt;
    return written;
}

bool LinkRun::isNotFound(const EInvalidLocation& failure) const
{
    // Example: a 404 status line counts as not found and a 500 does not; with no status line, only
    // the failure's code decides.
    return failure.code() == failures::kNoFile.code
        || (m_replyStatus && *m_replyStatus >= 400 && *m_replyStatus <= 499);
}

void LinkRun::prepareSecondCheck()
{
    // Gives the second check the same resets as a link's first check, on a new client, without
    // looking at the list or moving the gauge.
    forgetPort(m_state);
    RecreateClient(m_state, m_collaborators.timers, m_collaborators.pump);
    m_state.beginRequest();
    m_collaborators.timers.stopAll();
    m_state.forgetLinkProtocol();
    SocketHandlers::startLinkReply(m_state);
    m_state.prepareLinkCheck();
    SocketHandlers::titleReply(m_state, "No Title");
    setCheckTimeOut();
}

void LinkRun::setCheckTimeOut()
{
    // Called after the client is remade, so the limit lands on the client that will carry the
    // check.
    m_collaborators.timers.setTimeOut(m_state.Client.get(), timeOutSeconds());
}

void LinkRun::recordSuccess(const std::string& link, const std::string& startTime, const std::string& finishTime)
{
    const Protocol kind = m_state.LinkProtocol();
    m_view.setText(Label::lblBytesRead, successWord(kind));
    m_view.setLight(Light::Green);
    const bool mail = kind == Protocol::MailTo;
    // A mail link without a server answer records the link itself as its detail.
    if (mail && m_state.Reply->ReplyDetail.empty())
        SocketHandlers::detailReply(m_state, link);

    std::string entry = link + "-  Found In " + m_state.Run->FoundInPage + "- " + successSentence(kind);
    if (mail)
        entry += "-  " + m_state.Reply->ReplyDetail;
    // The checked-links list is spilled when it is full, before the entry is added.
    m_collaborators.failures.spillWhenFull(SpillTarget::CheckedLinks, kSavingLinksVerified);
    m_collaborators.failures.addVisit(SpillTarget::CheckedLinks, std::move(entry));

    if (m_state.HTMLResult) {
        const LinkReply& reply = m_state.Reply;
        m_state.HTMLResult->AddSuccessRecord({link, kind, reply->ReplyTitle, startTime, finishTime,
                                              mail ? mailDetailForRecord(reply->ReplyDetail) : ""});
    }
    if (mail)
        m_collaborators.pump.processEvents();
}

void LinkRun::failLink(const std::string& message, bool cancelWhenForced)
{
    ++m_failures;
    m_collaborators.timers.tmrDeath->setEnabled(false);
    m_collaborators.timers.tmrLinkCheck->setEnabled(false);
    // A socket failure leaves the light as it was until the code knows whether a forced time-out
    // caused it. If one did, the run is cancelled and the light turns gray; otherwise the light
    // turns red below, as for every other failure.
    if (!cancelWhenForced)
        m_view.setLight(Light::Red);
    m_collaborators.failures.ReportLinkError(message, m_state.Page->CurrentLocation, m_state.PageFetchMode());
    if (cancelWhenForced && m_state.ForcedTimeOut()) {
        m_view.setLight(Light::Gray);
        m_collaborators.supervisor.CancelVerification();
        m_view.setText(Label::lblBytesRead, "Process Cancelled");
        return;
    }
    m_view.setText(Label::lblStatus, m_state.Run->FoundInPage);
    m_view.setText(Label::lblBytesRead, "Error in " + m_shortPage);
    m_view.setLight(Light::Red);
}

LinkRun::LinkEnd LinkRun::afterLink()
{
    if (m_state.ApplicationTerminating())
        return LinkEnd::EndRun;
    // A pause blocks here, between links, waiting in slices until it is lifted or the program
    // ends, so a pause never splits one link's check.
    if (m_state.PauseRequested()) {
        m_collaborators.supervisor.PauseVerification();
        while (m_state.PauseRequested() && !m_state.ApplicationTerminating())
            m_collaborators.pump.waitForEvents(kWaitSliceMs);
    }
    // The reply is emptied and the pause ended after every link, failed ones included, before the
    // stop is looked at.
    SocketHandlers::emptyReply(m_state);
    m_state.endPause();
    m_collaborators.pump.processEvents();
    if (m_state.Aborted()) {
        m_state.abort();
        return LinkEnd::EndRun;
    }
    return LinkEnd::Next;
}

void LinkRun::showResultPage()
{
    const std::size_t count = m_state.Run->LinksToVerify.size();
    m_collaborators.timers.tmrLinkCheck->setEnabled(false);
    m_view.setText(Label::lblHintURL, "Done Verifying Document");
    // Example: 9 working links out of a list of 12 show "Found 9 of 12". The count is the list's
    // size, even when a stop ended the run early.
    m_view.setText(Label::lblDocLoc, "Found " + std::to_string(m_successes) + " of " + std::to_string(count));
    PageIntake::emptyPage(m_state);
    // Only a run of its own times its end and writes the result page; a page-list run shows the
    // result's header lines as they stand.
    if (!m_state.PageListRun() && m_state.HTMLResult) {
        record().RunFinishedText = m_collaborators.pages.timeOfDay();
        m_collaborators.pages.WriteResultPage(m_keptLocation);
        m_state.endVerifying();
        if (m_view.loadViewer(m_state.HTMLResult->HeaderLines)) {
            // Too large for the browser pane: saved to a file, and a notice shown instead.
            PageIntake::showTooLargeResultPage(m_state, m_collaborators.pages);
            m_view.clearViewer();
            m_view.loadViewer(m_state.Page->PageLines);
        } else {
            PageIntake::showPage(m_state, m_state.HTMLResult->HeaderLines);
        }
    } else if (m_state.HTMLResult) {
        PageIntake::showPage(m_state, m_state.HTMLResult->HeaderLines);
    }
    m_collaborators.pump.processEvents();
    m_view.setEnabled(Command::btnCheckLinks, true);
}

void LinkRun::finalCleanUp()
{
    // The port is forgotten and the location button given back even when the program is ending;
    // the other steps are skipped then.
    forgetPort(m_state);
    m_view.setEnabled(Command::btnLocation, true);
    if (m_state.ApplicationTerminating())
        return;
    // A page-list run keeps its client; any other run ends on a new one.
    if (!m_state.PageListRun()) {
        try {
            RecreateClient(m_state, m_collaborators.timers, m_collaborators.pump);
        } catch (...) {
            // A new client was made all the same.
        }
    }
    m_collaborators.timers.tmrDeath->setEnabled(false);
    Requests::connectionIdle(m_state);
    record().FoundInPage.clear();
    m_view.setEnabled(Command::btnPageList, true);
    m_state.endRun();
    m_view.setEnabled(Command::sbOpenFile, true);
    m_collaborators.cursor.setCursor(platform::CursorShape::Normal);
    m_view.setLocationText(m_keptLocation);
    m_view.setLight(Light::Gray);
    m_view.setEnabled(Command::btnPause, false);

    // The client's time-out goes back to the fetch's handler that startRun replaced.
    if (m_state.Client) {
        FetchCommands& fetch = m_collaborators.engine.fetch;
        m_state.Client->OnTimeOut = [&fetch](auto*, auto*) { fetch.ClientTimeOut(); };
    }
    m_view.setText(Label::lblStatus, "Waiting For Index File");
    for (Label label : {Label::lblProtocol, Label::lblHost, Label::lblAddress, Label::lblPort})
        m_view.setText(label, "");
    // During a page-list run, the stop button stays usable for that run.
    if (!m_state.PageListRun())
        m_view.setEnabled(Command::sbStop, false);
    m_state.clearForcedTimeOut();
    // A run that ended stopped lets the events of the next connection count.
    if (m_state.ConnectionState() == Connection::Stopped)
        m_state.beginRequest();
}

} // namespace linkverifier
