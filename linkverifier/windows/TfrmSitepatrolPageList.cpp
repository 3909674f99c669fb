// The main window's page-list commands: open the page list, add a web page or a local file to
// it, delete pages from it, and move its pages into the list of pages to be checked. Each
// command reads "pagelist.htm" into a list of its own, so the page shown stays as it is.

#include "linkverifier/windows/TfrmSitepatrol.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/fetch/BaseLink.h"
#include "linkverifier/logic/pagelist/PageListCommands.h"
#include "linkverifier/logic/pagelist/PageListFile.h"
#include "linkverifier/logic/pagelist/WebPageCheck.h"
#include "linkverifier/windows/FormHelpers.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "linkverifier/windows/TfrmDelete.h"
#include "linkverifier/windows/TfrmOpenList.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/QtText.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace linkverifier {

namespace {

constexpr const char* kCaption = "Sitepatrol";
constexpr const char* kOpenFilter = "HTML File (*.htm),(*.html)|*.htm;*.html|All Files (*.*)|*.*";
constexpr const char* kAddFilter = "HTML File (*.htm),(*.html)|*.htm;*.html";

// The link option a page-list command found checked, run again when the command ends however it
// ends, so the menu and the preferences agree afterwards.
class LinkOptionKept {
public:
    explicit LinkOptionKept(TfrmSitepatrol& window)
        : m_window(window)
        , m_choice(window.state().Options.Links)
    {
    }
    ~LinkOptionKept()
    {
        try {
            if (m_choice == LinkChoice::Remote)
                m_window.mnuOptionsRemoteClick();
            else if (m_choice == LinkChoice::Local)
                m_window.mnuOptionsLocalClick();
            else
                m_window.mnuOptionsAllClick();
        } catch (...) {
            // The ticks stay as they are; nothing else depends on them here.
        }
    }
    LinkOptionKept(const LinkOptionKept&) = delete;
    LinkOptionKept& operator=(const LinkOptionKept&) = delete;

private:
    TfrmSitepatrol& m_window;
    LinkChoice m_choice;
};

} // namespace

bool TfrmSitepatrol::clientConnected() const
{
    return m_state.Client && m_state.Client->Connected();
}

std::filesystem::path TfrmSitepatrol::pageListFile() const
{
    return m_state.ProgramFolder / kPageListFileName;
}

bool TfrmSitepatrol::makePageListWhenMissing()
{
    const std::filesystem::path file = pageListFile();
    std::error_code error;
    if (std::filesystem::exists(file, error) || error)
        return true;
    const platform::WriteResult written = CreatePageListFile(file, m_state.MakerAddress);
    if (!written)
        m_services.dialogs.error(kCaption, pageListWriteProblem(file, written.error));
    return written.ok;
}

std::optional<StringList> TfrmSitepatrol::readPageListEntries(const std::filesystem::path& file)
{
    PageListRead read = readPageList(file);
    if (!read.ok) {
        m_services.dialogs.error(kCaption, pageListReadProblem(file, read.error));
        return std::nullopt;
    }
    return std::move(read.entries);
}

bool TfrmSitepatrol::addPageToPageList(const std::string& page)
{
    const std::optional<StringList> entries = readPageListEntries(pageListFile());
    if (!entries)
        return false;
    m_state.PageListPages = collectedPages(*entries);
    m_fetchView->setEnabled(Command::sbStop, true);
    m_state.beginRequest();
    if (m_state.ApplicationTerminating())
        return false;
    const platform::WriteResult written =
        AddToPageListFile(pageListFile(), m_state.MakerAddress, page, m_state.PageListPages);
    if (!written) {
        m_services.dialogs.error(kCaption, pageListWriteProblem(pageListFile(), written.error));
        return false;
    }
    if (!lstPageList->isHidden() && !panPageList->isHidden())
        showPageList(pageListFile());
    return true;
}

bool TfrmSitepatrol::showPageList(const std::filesystem::path& file)
{
    lstPageList->clear();
    const std::optional<StringList> entries = readPageListEntries(file);
    if (!entries)
        return false;
    const StringList pages = listedPages(*entries);
    lstPageList->addItems(toQStringList(pages));
    lblDocLoc->setText(pages.empty() ? QStringLiteral("Empty Page List")
                                     : QString::number(pages.size()) + QStringLiteral(" sites in Page List"));
    return true;
}

void TfrmSitepatrol::endPageListWriter()
{
    m_state.endPageListModes();
    if (!clientConnected()) {
        m_fetchView->setEnabled(Command::sbStop, false);
        m_state.ignoreLateEvents();
    }
    lblBytesRead->clear();
    lblOfBytes->clear();
    lblOfBytes->hide();
}

void TfrmSitepatrol::mnuInternetPageListClick()
{
    {
        LinkOptionKept kept(*this);
        if (!isPageListOpenRefused(m_state))
            openPageList();
    }
    endPageListLoad();
}

void TfrmSitepatrol::endPageListLoad()
{
    m_fetchView->setEnabled(Command::btnPageList, true);
    m_state.endPageListLoad();
    lblBytesRead->clear();
    lblOfBytes->clear();
    lblOfBytes->hide();
    m_fetchView->setEnabled(Command::btnLocation, false);
    m_services.cursor.setCursor(platform::CursorShape::Normal);
}

void TfrmSitepatrol::openPageList()
{
    // The file's pages are read with all links; the user's choice comes back afterwards.
    mnuOptionsAll->setChecked(true);
    mnuOptionsLocal->setChecked(false);
    mnuOptionsRemote->setChecked(false);
    m_state.beginRequest();
    platform::FileDialogRequest request;
    request.title = "Open Page List to Verify";
    request.filter = kOpenFilter;
    request.defaultExtension = "htm";
    request.initialFolder = m_state.ProgramFolder.string();
    request.fileName = kPageListFileName;
    makePageListWhenMissing();
    const auto chosen = m_services.dialogs.openFile(request);
    if (!chosen)
        return;
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    m_timers.stopAll();
    m_services.pump.processEvents();
    ResetDisplay();
    RecreateClient();
    m_services.pump.processEvents();
    m_fetchView->setEnabled(Command::btnPageList, false);
    startPageListLoad(m_state);
    showPageList(chosen->fileName);
    const bool empty = lstPageList->count() == 0;
    if (empty)
        ResetDisplay();
    if (const auto status = unshownPageListStatus(m_state, empty)) {
        lblStatus->setText(platform::toQString(*status));
        return;
    }
    panPageList->show();
    lstPageList->show();
    refreshListColumn();
}

void TfrmSitepatrol::mnuInternetAddWebClick()
{
    if (!clientConnected()) {
        LinkOptionKept kept(*this);
        addWebPage();
    }
    endPageListWriter();
}

void TfrmSitepatrol::addWebPage()
{
    m_state.PageListPages.clear();
    if (!makePageListWhenMissing())
        return;
    const auto answer = m_services.dialogs.input({"Add Web Page", "Enter Web Site To Add To Page List.", ""});
    if (!answer || platform::trim(*answer).empty())
        return;
    const std::string page = platform::trim(*answer);
    if (const auto refusal = webPageRefusal(checkWebPage(m_state, page), *answer)) {
        m_services.dialogs.error(kCaption, *refusal);
        return;
    }
    addPageToPageList(page);
}

void TfrmSitepatrol::mnuInternetAddFileClick()
{
    if (!clientConnected()) {
        LinkOptionKept kept(*this);
        try {
            addFilePage();
        } catch (...) {
            m_services.dialogs.error(kCaption, "Error Adding Link To List.");
        }
    }
    endPageListWriter();
}

void TfrmSitepatrol::addFilePage()
{
    m_state.PageListPages.clear();
    if (!makePageListWhenMissing())
        return;
    platform::FileDialogRequest request;
    request.title = "Select A File To  Add To PageList";
    request.filter = kAddFilter;
    request.defaultExtension = "htm";
    request.mustExist = true;
    const auto chosen = m_services.dialogs.openFile(request);
    if (!chosen)
        return;
    const std::string page = platform::trim(chosen->fileName);
    // The base question may write its marker into the file; the shown page keeps its own base.
    if (!std::holds_alternative<ResolvedLocation>(findPageBase(m_state, m_services.dialogs, page)))
        return;
    addPageToPageList(page);
}

void TfrmSitepatrol::mnuInternetDeleteClick()
{
    if (!clientConnected()) {
        LinkOptionKept kept(*this);
        try {
            deletePages();
        } catch (...) {
            m_services.dialogs.error(kCaption, "File Error Opening PageList.");
        }
    }
    endPageListWriter();
    m_services.cursor.setCursor(platform::CursorShape::Normal);
}

void TfrmSitepatrol::deletePages()
{
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    m_state.PageListPages.clear();
    m_services.pump.processEvents();
    if (!makePageListWhenMissing())
        return;
    const std::optional<StringList> entries = readPageListEntries(pageListFile());
    if (!entries)
        return;
    m_state.PageListPages = collectedPages(*entries);
    m_fetchView->setEnabled(Command::sbStop, true);
    m_state.beginRequest();
    if (m_state.ApplicationTerminating())
        return;
    TfrmDelete window(m_state, m_services.dialogs, this);
    window.setPages(m_state.PageListPages);
    if (m_state.PageListPages.empty())
        window.lblURL->setText(QStringLiteral("No Pages In List."));
    m_services.cursor.setCursor(platform::CursorShape::Normal);
    m_services.dialogs.showForm(window);
}

void TfrmSitepatrol::popPageAddAllClick()
{
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    if (lstPageList->count() > 0) {
        lstURLList->addItems(toQStringList(pagesNotYetListed(listEntries(*lstURLList), listEntries(*lstPageList))));
        enableCheckedPageCommands();
    }
    m_services.cursor.setCursor(platform::CursorShape::Normal);
}

void TfrmSitepatrol::popPageAddToListClick()
{
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    const StringList added = pagesNotYetListed(listEntries(*lstURLList), listEntries(*lstPageList, ListEntries::Selected));
    if (!added.empty()) {
        lstURLList->addItems(toQStringList(added));
        enableCheckedPageCommands();
    }
    m_services.cursor.setCursor(platform::CursorShape::Normal);
}

void TfrmSitepatrol::enableCheckedPageCommands()
{
    m_fetchView->setEnabled(Command::sbFind, true);
    m_fetchView->setEnabled(Command::mnuEditUnselect, true);
    m_fetchView->setEnabled(Command::btnCheckPageList, true);
}

void TfrmSitepatrol::popBackToPageListClick()
{
    if (lstURLList->count() == 0 || lstPageList->isHidden() || panPageList->isHidden())
        return;
    for (int row = lstURLList->count() - 1; row >= 0; --row) {
        if (lstURLList->item(row)->isSelected())
            delete lstURLList->takeItem(row);
    }
}

void TfrmSitepatrol::popPageGoToLocationClick()
{
    goToEntryOf(lstPageList);
}

void TfrmSitepatrol::mnuCurrentPageListClick()
{
    auto* window = new TfrmOpenList(this);
    window->setEntries(m_state.PageListPages);
    window->setWindowTitle(QStringLiteral("Sitepatrol - Current Page List"));
    window->show();
}

void TfrmSitepatrol::LoadPageListAtStartUp()
{
    if (!makePageListWhenMissing())
        return;
    showPageList(pageListFile());
}

} // namespace linkverifier
