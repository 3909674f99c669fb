/*
 * Runs the page-list commands of the main window against the shared verifier state: Open Page List
 * reads a chosen file into the page list, three writers add a web page, add a file or open the
 * delete window, and the start-up path loads the list when the preferences ask. Commands save the
 * user's link choice, tick all links while they read, and give the choice back through a scope
 * guard however they end. The list lives in the program folder; reads and writes go through the
 * page-list file functions, and a read or write problem is shown in an error dialog and ends the
 * command. The free functions hold the checks and state steps that other callers, such as the
 * delete window, share.
 */
#include "linkverifier/logic/pagelist/PageListCommands.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/fetch/BaseLink.h"
#include "linkverifier/logic/fetch/FetchCommands.h"
#include "linkverifier/logic/fetch/PageIntake.h"
#include "linkverifier/logic/network/ClientRebuild.h"
#include "linkverifier/logic/network/EngineTimers.h"
#include "linkverifier/logic/pagelist/PageListFile.h"
#include "linkverifier/logic/pagelist/WebPageCheck.h"
#include "linkverifier/logic/settings/Settings.h"
#include "linkverifier/logic/views/FetchView.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"

#include <algorithm>
#include <system_error>
#include <variant>

namespace linkverifier {

namespace {

constexpr const char* kCaption = "Sitepatrol";
constexpr const char* kOpenFilter = "HTML File (*.htm),(*.html)|*.htm;*.html|All Files (*.*)|*.*";
constexpr const char* kAddFilter = "HTML File (*.htm),(*.html)|*.htm;*.html";

// The list is always this fixed name in the program folder, whatever folder the user last browsed.
std::filesystem::path pageListFileOf(const SitepatrolState& state)
{
    return state.SetUp->ProgramFolder / kPageListFileName;
}

} // namespace

// A running verify or page-list run, or a connection that is connected, connecting, reading or
// sending, refuses the open; any other connection state allows it.
bool isPageListOpenRefused(const SitepatrolState& state)
{
    const Connection connection = state.ConnectionState();
    return state.VerifyRunning() || state.PageListRun() || connection == Connection::Connected
        || connection == Connection::Connecting || connection == Connection::Reading
        || connection == Connection::Sending;
}

// The load mode and request are started, and the connection and base are cleared, so links read
// from the list are not resolved against an earlier page.
void startPageListLoad(SitepatrolState& state)
{
    state.beginPageListLoad();
    state.beginRequest();
    state.resetConnection();
    PageIntake::forgetBase(state);
}

// An empty list reports cancelled when the run was aborted or the connection stopped, and
// otherwise that no links were found; a non-empty list reports cancelled only when stopped, else
// no status, so the list is shown.
std::optional<std::string> unshownPageListStatus(const SitepatrolState& state, bool listEmpty)
{
    if (listEmpty) {
        const bool cancelled = state.Aborted() || state.ConnectionState() == Connection::Stopped;
        return std::string(cancelled ? "Process Cancelled." : "No Links Were Found In The Page List.");
    }
    if (state.Stopped())
        return std::string("Process Cancelled.");
    return std::nullopt;
}

// The file is rewritten whole from the head and `pages`; a failed write is shown to the user and
// returned as false.
bool rewritePageList(const SitepatrolState& state, platform::DialogService& dialogs, const StringList& pages)
{
    const std::filesystem::path file = pageListFileOf(state);
    const platform::WriteResult written = writePageList(file, state.SetUp->MakerAddress, pages);
    if (!written)
        dialogs.error(kCaption, pageListWriteProblem(file, written.error));
    return written.ok;
}

bool deleteFromPageList(SitepatrolState& state, platform::DialogService& dialogs, const std::string& page,
                        const StringList& remaining)
{
    // The file is written first, so a write that fails leaves the kept pages unchanged and the
    // page still listed.
    if (!rewritePageList(state, dialogs, remaining))
        return false;
    PageIntake::dropListedPage(state, page);
    return true;
}

PageListCommands::PageListCommands(Collaborators collaborators)
    : m_collaborators(collaborators)
    , m_state(collaborators.state)
    , m_view(collaborators.view)
{
}

std::filesystem::path PageListCommands::pageListFile() const
{
    return pageListFileOf(m_state);
}

// False when there is no client object as well as when it is not connected.
bool PageListCommands::clientConnected() const
{
    return m_state.Client && m_state.Client->Connected();
}

bool PageListCommands::makePageListWhenMissing()
{
    const std::filesystem::path file = pageListFile();
    std::error_code error;
    // An existing file, or one whose existence cannot be told, counts as present: only a file
    // known to be missing is created, so a failed check never overwrites a list.
    if (std::filesystem::exists(file, error) || error)
        return true;
    // A new file holds only the head lines, which list no pages.
    const platform::WriteResult written = CreatePageListFile(file, m_state.SetUp->MakerAddress);
    if (!written)
        m_collaborators.dialogs.error(kCaption, pageListWriteProblem(file, written.error));
    return written.ok;
}

std::optional<StringList> PageListCommands::readPageListEntries(const std::filesystem::path& file)
{
    PageListRead read = readPageList(file);
    // A read failure is shown to the user and yields nothing, so callers stop before touching the
    // kept pages.
    if (!read.ok) {
        m_collaborators.dialogs.error(kCaption, pageListReadProblem(file, read.error));
        return std::nullopt;
    }
    return std::move(read.entries);
}

void PageListCommands::showPageList(const std::filesystem::path& file)
{
    // Emptied first so a failed read leaves the list empty instead of showing the previous file's
    // pages.
    m_view.setPageList({});
    const std::optional<StringList> entries = readPageListEntries(file);
    if (!entries)
        return;
    const StringList pages = listedPages(*entries);
    m_view.setPageList(pages);
    m_view.setText(Label::lblDocLoc,
                   pages.empty() ? "Empty Page List" : std::to_string(pages.size()) + " sites in Page List");
}

bool PageListCommands::addPageToPageList(const std::string& page)
{
    const std::optional<StringList> entries = readPageListEntries(pageListFile());
    if (!entries)
        return false;
    // The kept pages come from the file, sorted and without exact duplicates, before the new page
    // is appended.
    PageIntake::keepListedPages(m_state, collectedPages(*entries));
    m_view.setEnabled(Command::sbStop, true);
    m_state.beginRequest();
    // When the program is closing by now, nothing is written.
    if (m_state.ApplicationTerminating())
        return false;
    platform::WriteResult written;
    {
        // The pages are handed over for the rewrite and kept again as the file then lists them,
        // or as they were when the rewrite fails, however it fails.
        StringList pages = PageIntake::takeListedPages(m_state);
        // The guard puts the pages back even when the write throws: after a good write
        // AddToPageListFile has replaced them with the written list collected again, after a
        // failed one they are the pages taken.
        const platform::ScopeExit keep([this, &pages] { PageIntake::keepListedPages(m_state, std::move(pages)); });
        written = AddToPageListFile(pageListFile(), m_state.SetUp->MakerAddress, page, pages);
    }
    if (!written) {
        m_collaborators.dialogs.error(kCaption, pageListWriteProblem(pageListFile(), written.error));
        return false;
    }
    // The shown list is refreshed from the file just written only when it is on screen.
    if (m_view.isPageListShown())
        showPageList(pageListFile());
    return true;
}

void PageListCommands::chooseLinks(LinkChoice choice)
{
    linkverifier::chooseLinks(m_state, choice);
    m_collaborators.listView.showOptions();
}

void PageListCommands::giveBack(const KeptLinkChoice& kept)
{
    // This runs from scope guards, often while another exception unwinds, where a second throw
    // escaping would end the program, so nothing may leave it.
    try {
        kept.restore(m_state);
        m_collaborators.listView.showOptions();
    } catch (...) {
        // The ticks stay as they are; nothing else depends on them here.
    }
}

void PageListCommands::mnuInternetPageListClick()
{
    // Starts false, so a refused command or a cancelled dialog ends with the go button as it was.
    bool chosen = false;
    {
        const KeptLinkChoice kept(m_state.Options.Links);
        // The inner block closes first, so the link choice is restored before endPageListLoad
        // runs.
        const platform::ScopeExit restore([this, &kept] { giveBack(kept); });
        if (!isPageListOpenRefused(m_state))
            chosen = openPageList();
    }
    endPageListLoad(chosen ? GoButton::Off : GoButton::AsItWas);
}

bool PageListCommands::openPageList()
{
    // The file's pages are read with all links; the user's choice comes back afterwards.
    m_collaborators.listView.tickLinkChoice(LinkChoice::All);
    m_state.beginRequest();
    platform::FileDialogRequest request;
    request.title = "Open Page List to Verify";
    request.filter = kOpenFilter;
    request.defaultExtension = "htm";
    request.initialFolder = m_state.SetUp->ProgramFolder.string();
    request.fileName = kPageListFileName;
    // Made before the dialog so its default file name can point at an existing list even on first
    // use.
    makePageListWhenMissing();
    const auto chosen = m_collaborators.dialogs.openFile(request);
    if (!chosen)
        return false;
    // Busy cursor, timers stopped and pending events handled before the display is reset and the
    // client is rebuilt for the new list.
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    m_collaborators.timers.stopAll();
    m_collaborators.pump.processEvents();
    m_collaborators.fetch.ResetDisplay();
    RecreateClient(m_state, m_collaborators.timers, m_collaborators.pump);
    m_collaborators.pump.processEvents();
    m_view.setEnabled(Command::btnPageList, false);
    startPageListLoad(m_state);
    showPageList(chosen->fileName);
    // Read from the view after showPageList, so a file that could not be read counts as empty too.
    const bool empty = m_view.pageList().empty();
    if (empty)
        m_collaborators.fetch.ResetDisplay();
    // A status means the list is not marked shown, yet the call still returns true because a file
    // was chosen.
    if (const auto status = unshownPageListStatus(m_state, empty)) {
        m_view.setText(Label::lblStatus, *status);
        return true;
    }
    m_view.setPageListShown(true);
    return true;
}

// Ends both paths of the load: the button comes back, the load mode ends and the byte counters
// clear; Off also disables the location button after a list was read.
void PageListCommands::endPageListLoad(GoButton go)
{
    m_view.setEnabled(Command::btnPageList, true);
    m_state.endPageListLoad();
    m_view.setText(Label::lblBytesRead, "");
    m_view.setText(Label::lblOfBytes, "");
    m_view.setOfBytesVisible(false);
    if (go == GoButton::Off)
        m_view.setEnabled(Command::btnLocation, false);
    m_collaborators.cursor.setCursor(platform::CursorShape::Normal);
}

// The writer runs only while the socket is not connected, and the writer modes end either way.
// With a failure text, any exception is shown as that text; with none it is rethrown, which skips
// endPageListWriter while the guard still restores the link choice.
void PageListCommands::runWriter(void (PageListCommands::*write)(), const char* failure)
{
    if (!clientConnected()) {
        const KeptLinkChoice kept(m_state.Options.Links);
        const platform::ScopeExit restore([this, &kept] { giveBack(kept); });
        try {
            (this->*write)();
        } catch (...) {
            if (!failure)
                throw;
            m_collaborators.dialogs.error(kCaption, failure);
        }
    }
    endPageListWriter();
}

void PageListCommands::mnuInternetAddWebClick()
{
    runWriter(&PageListCommands::addWebPage, nullptr);
}

void PageListCommands::addWebPage()
{
    // The kept pages are dropped first; addPageToPageList reads them again from the file.
    PageIntake::forgetListedPages(m_state);
    if (!makePageListWhenMissing())
        return;
    const auto answer = m_collaborators.dialogs.input({"Add Web Page", "Enter Web Site To Add To Page List.", ""});
    // A cancelled dialog or a blank answer adds nothing; the page is stored trimmed, while a
    // refusal quotes the answer as typed.
    if (!answer || platform::trim(*answer).empty())
        return;
    const std::string page = platform::trim(*answer);
    if (const auto refusal = webPageRefusal(checkWebPage(m_state, page), *answer)) {
        m_collaborators.dialogs.error(kCaption, *refusal);
        return;
    }
    addPageToPageList(page);
}

void PageListCommands::mnuInternetAddFileClick()
{
    runWriter(&PageListCommands::addFilePage, "Error Adding Link To List.");
}

void PageListCommands::addFilePage()
{
    PageIntake::forgetListedPages(m_state);
    if (!makePageListWhenMissing())
        return;
    platform::FileDialogRequest request;
    request.title = "Select A File To  Add To PageList";
    request.filter = kAddFilter;
    request.defaultExtension = "htm";
    request.mustExist = true;
    const auto chosen = m_collaborators.dialogs.openFile(request);
    if (!chosen)
        return;
    const std::string page = platform::trim(chosen->fileName);
    // The base question may write its marker into the file; the shown page keeps its own base.
    if (!std::holds_alternative<ResolvedLocation>(findPageBase(m_state, m_collaborators.dialogs, page)))
        return;
    addPageToPageList(page);
}

void PageListCommands::mnuInternetDeleteClick()
{
    runWriter(&PageListCommands::deletePages, "File Error Opening PageList.");
    // Normal again here as well, since deletePages sets the busy cursor and may return early.
    m_collaborators.cursor.setCursor(platform::CursorShape::Normal);
}

void PageListCommands::deletePages()
{
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    PageIntake::forgetListedPages(m_state);
    m_collaborators.pump.processEvents();
    if (!makePageListWhenMissing())
        return;
    const std::optional<StringList> entries = readPageListEntries(pageListFile());
    if (!entries)
        return;
    PageIntake::keepListedPages(m_state, collectedPages(*entries));
    m_view.setEnabled(Command::sbStop, true);
    m_state.beginRequest();
    if (m_state.ApplicationTerminating())
        return;
    // The delete window gets the pages as collected (sorted, without exact duplicates), with a
    // note when there are none.
    const std::string note = m_state.Listed->PageListPages.empty() ? "No Pages In List." : "";
    m_collaborators.cursor.setCursor(platform::CursorShape::Normal);
    m_collaborators.listView.showDeleteWindow(m_state.Listed->PageListPages, note);
}

void PageListCommands::endPageListWriter()
{
    // Runs after every writer, refused ones too; the stop button is turned off and late events
    // ignored only when no client is connected.
    m_state.endPageListModes();
    if (!clientConnected()) {
        m_view.setEnabled(Command::sbStop, false);
        m_state.ignoreLateEvents();
    }
    m_view.setText(Label::lblBytesRead, "");
    m_view.setText(Label::lblOfBytes, "");
    m_view.setOfBytesVisible(false);
}

void PageListCommands::settingsLoaded(const KeptLinkChoice& saved)
{
    // The time-out goes to the current client, and pending events are handled before the optional
    // load.
    m_collaborators.timers.setTimeOut(m_state.Client.get(), timeOutSeconds(m_state.Prefs.TimeOut));
    m_collaborators.pump.processEvents();
    // Loaded only when the preference is on and the program was not started with parameters.
    if (m_state.Prefs.PageList && !m_state.SetUp->StartedWithParameters)
        loadAtStartUp();
    // The saved choice comes back after the load, which ticked all links, and the load ends with
    // the go button off whether or not it ran.
    giveBack(saved);
    endPageListLoad(GoButton::Off);
}

void PageListCommands::loadAtStartUp()
{
    // Any exception from the load is shown as one error message instead of leaving the start-up.
    try {
        // Read with all links, whatever the choice; the choice comes back afterwards.
        chooseLinks(LinkChoice::All);
        m_view.setEnabled(Command::btnPageList, false);
        m_state.beginPageListLoad();
        m_view.setPageListShown(true);
        LoadPageListAtStartUp();
        if (m_view.pageList().empty()) {
            m_collaborators.fetch.ResetDisplay();
            m_view.setText(Label::lblStatus, "No Links Were Found In The Page List.");
        }
    } catch (...) {
        m_collaborators.dialogs.error(kCaption, "An Error Occurred Opening Pagelist.");
    }
}

void PageListCommands::LoadPageListAtStartUp()
{
    if (!makePageListWhenMissing())
        return;
    showPageList(pageListFile());
}

} // namespace linkverifier
