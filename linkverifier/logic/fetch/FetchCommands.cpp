/*
 * Every fetch goes through btnLocationClick: followLink, btnMainIndexClick, goTo, the Enter key
 * and the open-file command set up the location box and call it. It stops any running connection
 * and clears the window. Then fetch either resolves the web server and starts the request, or
 * finds a local file's base. It returns once the request is out; the page arrives later through
 * the socket handlers, whose end of read comes back to pageReadEnded. Failures caught on the way
 * go through reportFailure to the FailureRecorder, and a ScopeExit clean-up puts the commands and
 * connection flags back afterwards.
 */
#include "linkverifier/logic/fetch/FetchCommands.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/logic/failures/FailureRecords.h"
#include "linkverifier/logic/fetch/BaseLink.h"
#include "linkverifier/logic/fetch/PageIntake.h"
#include "linkverifier/logic/links/Locations.h"
#include "linkverifier/logic/network/ClientRebuild.h"
#include "linkverifier/logic/network/EngineTimers.h"
#include "linkverifier/logic/network/Requests.h"
#include "linkverifier/logic/network/ServerResolution.h"
#include "linkverifier/logic/network/SocketHandlers.h"
#include "linkverifier/logic/settings/Settings.h"
#include "linkverifier/logic/views/FetchView.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"
#include "socketclient/logic/ESockError.h"

namespace linkverifier {

namespace {

constexpr const char* kOpenFileFilter = "HTML File (*.htm),(*.html)|*.htm;*.html|All Files (*.*)|*.*";

bool isFetched(Protocol kind)
{
    return kind == Protocol::Http || kind == Protocol::Https || kind == Protocol::LocalFile;
}

} // namespace

std::string shortDocumentName(const std::string& name)
{
    // Names of up to 10 characters stay whole; "abcdefghijkl" (12) becomes "abcdefg...efghijkl", 7
    // + 3 + 8 characters.
    if (name.size() <= 10)
        return name;
    return name.substr(0, 7) + "..." + name.substr(name.size() - 8);
}

bool locationButtonEnabled(const SitepatrolState& state, const std::string& text)
{
    return !state.PageListRun() && !state.VerifyRunning() && !text.empty();
}

FetchCommands::FetchCommands(Collaborators collaborators)
    : m_collaborators(collaborators)
    , m_state(collaborators.state)
    , m_view(collaborators.view)
{
    // The handler holds this, so this object must outlive the socket handlers' use of it.
    m_collaborators.handlers.onPageReadEnded = [this] { pageReadEnded(); };
}

int FetchCommands::timeOutSeconds() const
{
    return linkverifier::timeOutSeconds(m_state.Prefs.TimeOut);
}

void FetchCommands::btnLocationClick()
{
    platform::BusyCursor busy(m_collaborators.cursor);
    m_state.beginFetch();
    m_view.setEnabled(Command::btnLocation, false);
    m_collaborators.pump.processEvents();
    m_state.leaveStartUp();

    // The old connection is stopped, and its events get three rounds to run before the connection
    // is marked idle for the new request.
    StopClient();
    for (int round = 0; round < 3; ++round)
        m_collaborators.pump.processEvents();
    Requests::connectionIdle(m_state);
    const std::string location = m_view.locationText();
    if (location.empty())
        return;

    SocketHandlers::emptyReply(m_state);
    m_view.clearViewer();
    m_collaborators.pump.processEvents();
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    // Read before the fetch starts and passed to fetch, which turns Back To Main on for a followed
    // link.
    const bool followed = m_state.HotSpotFollowed();
    m_view.setEnabled(Command::sbStop, true);
    m_state.clearForcedTimeOut();
    PageIntake::beginDocument(m_state, location);
    m_shortDocument = shortDocumentName(location);
    // A followed link leaves MainIndex alone, so Back To Main returns to the page the user asked
    // for.
    if (!m_state.HotSpotFollowed())
        m_state.MainIndex = location;

    // However the fetch ends, the commands and the connection flags are put back.
    const platform::ScopeExit end([this] {
        // The clean-up is declared before the try, so it runs after any catch below: the commands
        // come back after the failure is reported.
        m_collaborators.timers.tmrLinkCheck->setEnabled(false);
        m_collaborators.timers.tmrDeath->setEnabled(false);
        m_view.setEnabled(Command::btnPageList, true);
        m_state.endFetch();
        m_view.setLocationReadOnly(false);
    });
    try {
        m_view.setLight(Light::Gray);
        m_state.beginPageFetch();
        PageIntake::aimAt(m_state, location);
        // The box shows the completed location before its kind is read.
        m_view.setLocationText(CompleteLocation(m_state, location));
        // Other kinds (news, mail, FTP, gopher, file links) have no page to fetch.
        if (!isFetched(ParseLocation(m_state, location)))
            return;
        fetch(followed);
    } catch (const socketclient::ESockError& error) {
        // true: a time-out forced by a stop shows a gray light instead of a red one. An exception
        // of any other type is reported as kUnknownError.
        reportFailure(error.what(), true);
    } catch (const EInvalidLocation& error) {
        reportFailure(error.what(), false);
    } catch (...) {
        reportFailure(errorMessage(failures::kUnknownError), false);
    }
}

void FetchCommands::followLink(const std::string& link)
{
    m_state.followHotSpot();
    m_view.setEnabled(Command::sbStop, true);
    m_view.setLocationText(link);
    m_view.setEnabled(Command::btnMainIndex, false);
    m_state.clearStop();
    btnLocationClick();
    // btnLocationClick returns once the request is sent, so Back To Main comes back on while the
    // page may still be arriving.
    m_view.setEnabled(Command::btnMainIndex, true);
}

void FetchCommands::btnMainIndexClick()
{
    m_view.setEnabled(Command::btnMainIndex, false);
    m_view.setLocationText(m_state.MainIndex);
    m_state.forgetHotSpot();
    btnLocationClick();
}

void FetchCommands::goTo(const std::string& entry)
{
    ResetDisplay();
    m_view.setLocationText(entry);
    m_state.clearStop();
    m_view.setEnabled(Command::btnLocation, true);
    btnLocationClick();
}

void FetchCommands::fetch(bool followed)
{
    // The kind was set by ParseLocation in btnLocationClick; anything that is not a local file
    // here is HTTP or HTTPS.
    const bool web = m_state.LinkProtocol() != Protocol::LocalFile;
    const RequestHandlers& slots = m_collaborators.requests.handlers;
    m_collaborators.requests.assignHandlers(slots.ClientInfo, slots.ClientRead, slots.ClientConnect);
    const int timeOut = timeOutSeconds();
    // Only an existing client gets the time-out handler; setTimeOut is given whatever pointer
    // there is.
    if (auto* client = m_state.Client.get())
        client->OnTimeOut = [this](auto*, auto*) { ClientTimeOut(); };
    m_collaborators.timers.setTimeOut(m_state.Client.get(), timeOut);

    m_state.abort();
    ResetDisplay();
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    m_view.setEnabled(Command::btnPageList, false);
    if (followed)
        m_view.setEnabled(Command::btnMainIndex, true);

    if (web) {
        forgetPort(m_state);
        ResolveBaseServer(m_state, m_view.locationText());
    } else {
        fetchLocalFile();
    }

    m_collaborators.pump.processEvents();
    m_collaborators.timers.armWatchdog();
    // With no client nothing is requested. The page-read timer is armed only for web pages.
    if (m_state.Client) {
        if (web)
            m_collaborators.handlers.armPageRead(timeOut);
        m_collaborators.requests.StartRequest();
    }
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    m_collaborators.timers.tmrLinkCheck->setEnabled(false);
    m_collaborators.timers.tmrDeath->setEnabled(false);
    // A stop or the program's end finishes the fetch quietly, with no failure.
    if (m_state.Aborted() || m_state.ApplicationTerminating())
        return;
    // A secure connection the server ended before the request could go out has no page.
    if (web && !m_collaborators.handlers.pageRequestSent() && m_state.ConnectionState() == Connection::Disconnected)
        raiseError(failures::kNoData);
    m_view.setLight(Light::Green);
    // Thrown as ESockError, so btnLocationClick reports it through its socket branch, gray when
    // the time-out was forced.
    if (m_state.ConnectionState() == Connection::TimedOut)
        throw socketclient::ESockError(errorMessage(failures::kTimedOut));
}

void FetchCommands::fetchLocalFile()
{
    const std::string fileName = existingFilePath(m_state, m_view.locationText());
    // An empty name means no such file: the request ends and the label says so before kNoFile is
    // raised.
    if (fileName.empty()) {
        m_state.endRequest();
        m_view.setText(Label::lblBytesRead, "No File Exists");
        raiseError(failures::kNoFile);
    }
    // The result is not used, so a cancelled or refused base still lets the fetch go on. During a
    // run, "No Base Link" goes on the bytes label.
    FindBaseLink(m_state, m_collaborators.dialogs, fileName,
                 [this](const std::string& text) { m_view.setText(Label::lblBytesRead, text); });
}

void FetchCommands::reportFailure(const std::string& message, bool greyWhenForced)
{
    // The page read and the timers are stopped first, so none of them fires over the reported
    // failure.
    m_collaborators.handlers.disarmPageRead();
    m_collaborators.timers.tmrLinkCheck->setEnabled(false);
    m_collaborators.timers.tmrDeath->setEnabled(false);
    // During a page-list run the stop button stays on, as the run goes on after this page.
    if (!m_state.PageListRun())
        m_view.setEnabled(Command::sbStop, false);
    if (greyWhenForced && m_state.ForcedTimeOut()) {
        m_view.setLight(Light::Gray);
    } else {
        m_view.setLight(Light::Red);
        m_view.setText(Label::lblBytesRead, "Error in " + m_shortDocument);
    }
    m_view.setText(Label::lblStatus, m_state.Page->CurrentLocation);
    // PageFetchMode is the showInBox flag; a message without a code records nothing.
    m_collaborators.failures.ReportLinkError(message, m_state.Page->CurrentLocation, m_state.PageFetchMode());
    m_state.endRequest();
}

void FetchCommands::pageReadEnded()
{
    m_collaborators.handlers.finishPageRead();
    // Any kept byte counts as a page and goes to PrepareFile.
    if (m_collaborators.handlers.pageBytesKept() > 0) {
        m_collaborators.intake.PrepareFile();
        return;
    }
    // Nothing of the page came: a failure, not an empty page shown as done.
    m_readFailed = true;
    PageIntake::emptyPage(m_state);
    reportFailure(errorMessage(failures::kNoData), false);
    // This may run after btnLocationClick has returned and its clean-up has run, so the page list,
    // location box and go button are put back here.
    m_view.setEnabled(Command::btnPageList, true);
    m_view.setLocationReadOnly(false);
    m_view.setEnabled(Command::btnLocation, locationButtonEnabled(m_state, m_view.locationText()));
}

void FetchCommands::edURLKeyPress(char& key)
{
    try {
        // With the go button off the key passes as typed. During a verification it is swallowed,
        // and Enter fetches.
        if (!m_view.commands().isEnabled(Command::btnLocation))
            return;
        if (m_state.VerifyRunning()) {
            key = 0;
            return;
        }
        if (key == '\r')
            btnLocationClick();
    } catch (...) {
        // The fetch reports its own failures; a key that fails otherwise leaves the location box
        // as it was, as if it had not been typed.
    }
}

void FetchCommands::sbOpenFileClick()
{
    // Nothing is opened while a run or verification is going.
    if (m_state.VerifyRunning() || m_state.PageListRun())
        return;
    // Runs on every exit, a cancelled dialog too, unless a verification has started meanwhile.
    const platform::ScopeExit end([this] {
        if (m_state.VerifyRunning())
            return;
        m_state.resetConnection();
        m_collaborators.cursor.setCursor(platform::CursorShape::Normal);
    });
    m_state.beginChoosingFile();
    platform::FileDialogRequest request;
    request.title = "Open HTML File To Verify";
    request.filter = kOpenFileFilter;
    request.initialFolder = m_state.SetUp->ProgramFolder.string();
    request.defaultExtension = "htm";
    request.mustExist = true;
    const auto chosen = m_collaborators.dialogs.openFile(request);
    if (!chosen)
        return;
    // The old base is forgotten so the chosen file gets its own, and late events of the old
    // connection are ignored from here.
    PageIntake::forgetBase(m_state);
    m_state.ignoreLateEvents();
    m_collaborators.pump.processEvents();
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    m_view.setLocationReadOnly(true);
    m_view.CancelVerification();
    ResetDisplay();
    m_collaborators.pump.processEvents();
    m_state.beginRequest();
    m_collaborators.pump.processEvents();
    m_view.setLocationText(chosen->fileName);
    m_view.setEnabled(Command::sbStop, true);
    // Page fetch mode makes the fetch's failures go to a message box (showInBox).
    m_state.enterPageFetchMode();
    btnLocationClick();
}

void FetchCommands::tmrBaseReadTimer()
{
    // The timer is switched off before anything else, so it fires once. With no connected client
    // there is nothing to end.
    m_collaborators.timers.tmrBaseRead->setEnabled(false);
    if (!m_state.Client || !m_state.Client->Connected())
        return;
    // Cleared before the close, which may end the read through pageReadEnded and set it again.
    m_readFailed = false;
    try {
        m_collaborators.requests.CloseBaseSocket();
    } catch (const socketclient::ESockError&) {
        // A failing close only ends the own-close state; the label below is still set.
        m_state.endOwnClose();
    }
    m_collaborators.pump.processEvents();
    // A read that brought nothing keeps its error on the label.
    if (!m_readFailed)
        m_view.setText(Label::lblBytesRead, "Done Reading File.");
}

void FetchCommands::tmrCancelTimer()
{
    // The time-out is recorded every time. The socket is closed only in page fetch mode, with a
    // page read armed and its request sent.
    m_state.timeOut();
    if (!m_state.PageFetchMode() || !m_collaborators.handlers.pageReadArmed()
        || !m_collaborators.handlers.pageRequestSent())
        return;
    m_collaborators.timers.tmrCancel->setEnabled(false);
    try {
        m_collaborators.requests.CloseBaseSocket();
    } catch (const socketclient::ESockError&) {
        m_state.endOwnClose();
    }
}

void FetchCommands::ClientTimeOut()
{
    m_state.pageTimedOut();
}

void FetchCommands::StopClient()
{
    try {
        m_collaborators.timers.tmrBaseRead->setEnabled(false);
        m_collaborators.timers.tmrLinkCheck->setEnabled(false);
        m_collaborators.timers.tmrCancel->setEnabled(false);
        m_state.abort();
        m_collaborators.pump.processEvents();
        // A connected client is closed. One still connecting is flagged as a forced time-out
        // first, so the failure its time-out brings shows gray.
        if (m_state.Client && m_state.Client->Connected()) {
            m_collaborators.requests.CloseBaseSocket();
        } else if (m_state.ConnectPending() && m_state.Client) {
            m_state.forceTimeOut();
            m_state.Client->TimedOut();
        }
        m_collaborators.pump.processEvents();
        m_state.resetAfterStop();
    } catch (...) {
        // Any failure during the stop leaves a rebuilt client in place of the old one.
        m_state.endOwnClose();
        RecreateClient(m_state, m_collaborators.timers, m_collaborators.pump);
    }
}

void FetchCommands::ResetDisplay()
{
    platform::BusyCursor busy(m_collaborators.cursor);
    m_collaborators.pump.processEvents();
    // The timers stop before the window is cleared, so none of them writes into it afterwards.
    m_collaborators.timers.stopAll();
    m_view.hideInformation();
    for (Command command : {Command::sbViewHTML, Command::sbPrint, Command::btnBackToTop, Command::sbSaveFileAs})
        m_view.setEnabled(command, false);
    m_view.setLight(Light::Gray);
    m_view.setOfBytesVisible(false);
    m_view.setText(Label::lblBytesRead, "");
    m_view.setPageList({});
    m_view.setEnabled(Command::sbViewResults, false);
    m_view.setPageListShown(false);
    m_view.setEnabled(Command::btnCheckPageList, false);
    m_view.setEnabled(Command::btnPageList, true);
    m_view.setGaugePosition(0);
    m_view.setEnabled(Command::btnCheckLinks, false);
    m_view.clearLinkList();
    m_view.setEnabled(Command::sbFind, false);
    m_view.setEnabled(Command::mnuEditUnselect, false);
    // The page and server pieces of the state are emptied along with the view.
    PageIntake::emptyPage(m_state);
    m_view.clearViewer();
    m_view.setText(Label::lblDocLoc, "");
    m_view.setText(Label::lblHintURL, "Sitepatrol V1.0");
    forgetServer(m_state);
    m_state.resetDisplay();
    m_view.setText(Label::lblStatus, "Waiting for index file.");
    m_view.setLocationReadOnly(false);
    m_view.setEnabled(Command::btnMainIndex, false);
    m_view.setEnabled(Command::sbClear, false);
    for (Label label : {Label::lblProtocol, Label::lblHost, Label::lblAddress, Label::lblPort})
        m_view.setText(label, "");
    m_collaborators.pump.processEvents();
}

} // namespace linkverifier
