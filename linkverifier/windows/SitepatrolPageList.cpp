/*
 * Implements the main window's page-list view and the moves between the page list and the link
 * list. Option ticks and refreshes are passed on to the menus and the shared callback. Pages added
 * to the link list, all or only the selected ones, are first filtered by pagesNotYetListed against
 * the entries already there. Adding switches on the find, unselect and check-page-list commands
 * through the fetch view.
 */
#include "linkverifier/windows/SitepatrolPageList.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/pagelist/PageListFile.h"
#include "linkverifier/logic/views/FetchView.h"
#include "linkverifier/windows/FormHelpers.h"
#include "linkverifier/windows/SitepatrolMenus.h"
#include "linkverifier/windows/TfrmDelete.h"
#include "linkverifier/windows/TfrmOpenList.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/QtText.h"

#include <QListWidget>

namespace linkverifier {

SitepatrolPageList::SitepatrolPageList(const SitepatrolPart& part, SitepatrolMenus& menus,
                                       std::function<void()> refreshOptions, QListWidget& lstURLList,
                                       QListWidget& lstPageList, QWidget& panPageList)
    : SitepatrolPart(part)
    , m_menus(menus)
    , m_refreshOptions(std::move(refreshOptions))
    , lstURLList(&lstURLList)
    , lstPageList(&lstPageList)
    , panPageList(&panPageList)
{
}

void SitepatrolPageList::tickLinkChoice(LinkChoice choice)
{
    m_menus.tickLinkChoice(choice);
}

void SitepatrolPageList::showOptions()
{
    m_refreshOptions();
}

void SitepatrolPageList::showDeleteWindow(const StringList& pages, const std::string& note)
{
    // The delete window lives on this stack frame, so it is gone once showForm returns.
    TfrmDelete window(m_state, m_services.dialogs, &m_window);
    window.setPages(pages);
    // An empty note leaves the window's note as the window itself sets it.
    if (!note.empty())
        window.setNote(platform::toQString(note));
    m_services.dialogs.showForm(window);
}

void SitepatrolPageList::addAllToBeChecked()
{
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    // With pages listed, the commands are switched on even when every page was already in the link
    // list.
    if (lstPageList->count() > 0) {
        lstURLList->addItems(toQStringList(pagesNotYetListed(listEntries(*lstURLList), listEntries(*lstPageList))));
        enableCheckedPageCommands();
    }
    m_services.cursor.setCursor(platform::CursorShape::Normal);
}

void SitepatrolPageList::addSelectedToBeChecked()
{
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    const StringList added =
        pagesNotYetListed(listEntries(*lstURLList), listEntries(*lstPageList, ListEntries::Selected));
    // Unlike adding all, the commands are switched on only when at least one page was actually
    // added.
    if (!added.empty()) {
        lstURLList->addItems(toQStringList(added));
        enableCheckedPageCommands();
    }
    m_services.cursor.setCursor(platform::CursorShape::Normal);
}

void SitepatrolPageList::enableCheckedPageCommands()
{
    m_fetchView.setEnabled(Command::sbFind, true);
    m_fetchView.setEnabled(Command::mnuEditUnselect, true);
    m_fetchView.setEnabled(Command::btnCheckPageList, true);
}

void SitepatrolPageList::removeFromBeingChecked()
{
    // Nothing is removed while the link list is empty or the page list or its panel is hidden.
    if (lstURLList->count() == 0 || lstPageList->isHidden() || panPageList->isHidden())
        return;
    // Rows run from last to first because takeItem shifts the later rows up, and a forward loop
    // would skip the entry after each removed one. takeItem hands the item to the caller, hence
    // the delete.
    for (int row = lstURLList->count() - 1; row >= 0; --row) {
        if (lstURLList->item(row)->isSelected())
            delete lstURLList->takeItem(row);
    }
}

void SitepatrolPageList::showCurrentPageList()
{
    // The window is parented to the main window, which deletes it with itself.
    auto* window = new TfrmOpenList(&m_window);
    window->setEntries(m_state.Listed->PageListPages);
    window->setWindowTitle(QStringLiteral("Sitepatrol - Current Page List"));
    window->show();
}

} // namespace linkverifier
