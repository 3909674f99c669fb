/*
 * Adapts the main window to the RunView interface that the verification run calls. The run reads
 * the texts of the selected links from the link list and asks for the pause window over the main
 * window.
 */
#include "linkverifier/windows/SitepatrolRunView.h"

#include "linkverifier/windows/TfrmPaused.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/QtText.h"

#include <QListWidget>

namespace linkverifier {

SitepatrolRunView::SitepatrolRunView(SitepatrolState& state, Services& services, QWidget& window,
                                     QListWidget& lstURLList)
    : m_state(state)
    , m_services(services)
    , m_window(window)
    , lstURLList(&lstURLList)
{
}

std::vector<std::string> SitepatrolRunView::selectedLinks() const
{
    // Links are collected in row order, one per selected item, each being the item's text
    // converted from QString.
    std::vector<std::string> links;
    const QListWidget& list = *lstURLList;
    for (int row = 0; row < list.count(); ++row) {
        if (const QListWidgetItem* item = list.item(row); item->isSelected())
            links.push_back(platform::fromQString(item->text()));
    }
    return links;
}

void SitepatrolRunView::showPauseWindow()
{
    // The pause form lives on the stack with the main window as its parent, so it is destroyed
    // once the dialog service returns.
    TfrmPaused form(m_state, m_services.clock, &m_window);
    m_services.dialogs.showForm(form);
}

} // namespace linkverifier
