// The main window's page-list commands: open the page list, add a web page or a local file to
// it, delete pages from it (the page-list commands do these), and move its pages into the list of
// pages to be checked.

#include "linkverifier/windows/TfrmSitepatrol.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/engine/NetworkEngine.h"
#include "linkverifier/logic/pagelist/PageListCommands.h"
#include "linkverifier/logic/pagelist/PageListFile.h"
#include "linkverifier/windows/FormHelpers.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "linkverifier/windows/TfrmDelete.h"
#include "linkverifier/windows/TfrmOpenList.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/QtText.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>

namespace linkverifier {

namespace {

// Adapts the page-list commands' view requests to the main window: it sets the Options menu's
// link-choice ticks, refreshes the options display, and shows the delete window with the pages
// given.
class SitepatrolPageListView : public PageListView {
public:
    explicit SitepatrolPageListView(TfrmSitepatrol& form)
        : m_form(form)
    {
    }

    // Each item is checked only when the choice equals its own value, so at most one of the three
    // is ticked and the other two are cleared.
    void tickLinkChoice(LinkChoice choice) override
    {
        m_form.mnuOptionsAll->setChecked(choice == LinkChoice::All);
        m_form.mnuOptionsLocal->setChecked(choice == LinkChoice::Local);
        m_form.mnuOptionsRemote->setChecked(choice == LinkChoice::Remote);
    }

    void showOptions() override { m_form.refreshOptions(); }

    // The window lives on the stack, so showForm must finish with it before this returns; an empty
    // note leaves the label's own text.
    void showDeleteWindow(const StringList& pages, const std::string& note) override
    {
        TfrmDelete window(m_form.state(), m_form.services().dialogs, &m_form);
        window.setPages(pages);
        if (!note.empty())
            window.lblURL->setText(platform::toQString(note));
        m_form.services().dialogs.showForm(window);
    }

private:
    TfrmSitepatrol& m_form;
};

} // namespace

// Dereferences m_fetchView and m_networkEngine, so it must run after wireFetch has made them.
void TfrmSitepatrol::wirePageList()
{
    m_pageListView = std::make_unique<SitepatrolPageListView>(*this);
    m_pageListCommands = std::make_unique<PageListCommands>(PageListCommands::Collaborators {
        m_state, *m_fetchView, *m_pageListView, m_networkEngine->fetch, m_timers, m_services.dialogs,
        m_services.cursor, m_services.pump});
}

void TfrmSitepatrol::mnuInternetPageListClick()
{
    m_pageListCommands->mnuInternetPageListClick();
}

void TfrmSitepatrol::mnuInternetAddWebClick()
{
    m_pageListCommands->mnuInternetAddWebClick();
}

void TfrmSitepatrol::mnuInternetAddFileClick()
{
    m_pageListCommands->mnuInternetAddFileClick();
}

void TfrmSitepatrol::mnuInternetDeleteClick()
{
    m_pageListCommands->mnuInternetDeleteClick();
}

// Passes every page-list entry, with the link list's entries, to pagesNotYetListed and appends
// what it returns to the link list. The commands are enabled whenever the page list has any entry,
// even if nothing new was appended.
void TfrmSitepatrol::popPageAddAllClick()
{
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    if (lstPageList->count() > 0) {
        lstURLList->addItems(toQStringList(pagesNotYetListed(listEntries(*lstURLList), listEntries(*lstPageList))));
        enableCheckedPageCommands();
    }
    m_services.cursor.setCursor(platform::CursorShape::Normal);
}

// Unlike Add All, this uses only the selected page-list entries and enables the commands only when
// at least one entry was appended.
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

// Turns on find, Unselect All and Check Page List once the link list holds pages to check.
void TfrmSitepatrol::enableCheckedPageCommands()
{
    m_fetchView->setEnabled(Command::sbFind, true);
    m_fetchView->setEnabled(Command::mnuEditUnselect, true);
    m_fetchView->setEnabled(Command::btnCheckPageList, true);
}

// Does nothing while the link list is empty or the page list or its panel is hidden.
void TfrmSitepatrol::popBackToPageListClick()
{
    if (lstURLList->count() == 0 || lstPageList->isHidden() || panPageList->isHidden())
        return;
    // Rows are walked from last to first so that removing one never shifts rows not yet visited:
    // with rows 1 and 2 selected, row 2 goes first and row 1 keeps its index. takeItem hands the
    // item to the caller, hence the delete.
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
    // The window is parented to this one and gets a copy of the current PageListPages entries.
    auto* window = new TfrmOpenList(this);
    window->setEntries(m_state.PageListPages);
    window->setWindowTitle(QStringLiteral("Sitepatrol - Current Page List"));
    window->show();
}

void TfrmSitepatrol::LoadPageListAtStartUp()
{
    m_pageListCommands->LoadPageListAtStartUp();
}

} // namespace linkverifier
