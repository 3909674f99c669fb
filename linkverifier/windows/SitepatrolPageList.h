#pragma once
// The main window's side of the page list: the page-list commands' view (the Options menu's link
// ticks, the panels shown again, the delete window), the pages moved into the link list to be
// checked and back, and the window of the current page list. Opening, adding and deleting are the
// page-list commands'.

#include "linkverifier/logic/pagelist/PageListCommands.h"
#include "linkverifier/windows/SitepatrolPart.h"

#include <functional>
#include <string>

class QListWidget;

namespace linkverifier {

class SitepatrolMenus;

class SitepatrolPageList : public PageListView, private SitepatrolPart {
public:
    // `refreshOptions` shows the shared choices again on the Options menu, the panels and the
    // preferences window.
    SitepatrolPageList(const SitepatrolPart& part, SitepatrolMenus& menus, std::function<void()> refreshOptions,
                       QListWidget& lstURLList, QListWidget& lstPageList, QWidget& panPageList);
    SitepatrolPageList(const SitepatrolPageList&) = delete;
    SitepatrolPageList& operator=(const SitepatrolPageList&) = delete;

    void tickLinkChoice(LinkChoice choice) override;
    void showOptions() override;
    void showDeleteWindow(const StringList& pages, const std::string& note) override;

    // The page list's pages, all or the selected ones, added to the link list to be checked.
    void addAllToBeChecked();
    void addSelectedToBeChecked();
    // The selected entries of the link list taken off it again.
    void removeFromBeingChecked();
    // The pages of the page list opened last, in a window of their own.
    void showCurrentPageList();

private:
    void enableCheckedPageCommands();

    SitepatrolMenus& m_menus;
    std::function<void()> m_refreshOptions;
    QListWidget* lstURLList;
    QListWidget* lstPageList;
    QWidget* panPageList;
};

} // namespace linkverifier
