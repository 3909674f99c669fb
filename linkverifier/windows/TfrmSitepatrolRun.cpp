// The main window's verification run: Check Links from its button, the Internet menu and the link
// list's popup, the stop button, the pause button and the pause window, wired to the run over the
// window's views.

#include "linkverifier/windows/TfrmSitepatrol.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/engine/NetworkEngine.h"
#include "linkverifier/logic/runs/LinkRun.h"
#include "linkverifier/logic/runs/RunSupervisor.h"
#include "linkverifier/logic/runs/RunView.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "linkverifier/windows/TfrmPaused.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/QtText.h"

#include <QListWidget>

namespace linkverifier {

namespace {

// The view the run uses to read the window: the selected rows of lstURLList and the pause window.
// It holds a reference to the form and reads the form's widgets each time.
class SitepatrolRunView : public RunView {
public:
    explicit SitepatrolRunView(TfrmSitepatrol& form)
        : m_form(form)
    {
    }

    // Collects the text of each selected row in row order; the vector is empty when nothing is
    // selected.
    std::vector<std::string> selectedLinks() const override
    {
        std::vector<std::string> links;
        const QListWidget& list = *m_form.lstURLList;
        for (int row = 0; row < list.count(); ++row) {
            if (const QListWidgetItem* item = list.item(row); item->isSelected())
                links.push_back(platform::fromQString(item->text()));
        }
        return links;
    }

    void showPauseWindow() override
    {
        // The pause window is a local object, shown through the dialog service with the form's
        // state and clock and the form as its parent.
        TfrmPaused form(m_form.state(), m_form.services().clock, &m_form);
        m_form.services().dialogs.showForm(form);
    }

private:
    TfrmSitepatrol& m_form;
};

} // namespace

// The order of steps matters: the supervisor takes the run view, the link run takes the
// supervisor, and the quick verification takes both, so each is made after everything it is given.
void TfrmSitepatrol::wireRun()
{
    m_runView = std::make_unique<SitepatrolRunView>(*this);
    m_runSupervisor = std::make_unique<RunSupervisor>(RunSupervisor::Collaborators {
        m_state, *m_fetchView, *m_runView, *m_networkEngine, m_timers, m_resultPages, m_services.pump, m_services.cursor,
        m_services.dialogs});
    m_linkRun = std::make_unique<LinkRun>(LinkRun::Collaborators {
        m_state, *m_fetchView, *m_runView, *m_networkEngine, *m_runSupervisor, m_timers, m_failures, m_spiller,
        m_resultPages, m_services.pump, m_services.cursor, m_services.clock});
    // A cancel from the fetch view goes through the supervisor, so it is set only once the
    // supervisor exists.
    m_fetchView->cancelVerification = [this] { m_runSupervisor->CancelVerification(); };
    m_quickVerification = std::make_unique<QuickVerification>(QuickVerification::Collaborators {
        m_state, *m_fetchView, *m_runSupervisor, *m_linkRun, m_services.dialogs, m_services.pump});
}

void TfrmSitepatrol::btnCheckLinksClick()
{
    m_linkRun->checkLinksCommand();
}

void TfrmSitepatrol::sbStopClick()
{
    m_runSupervisor->sbStopClick();
}

void TfrmSitepatrol::btnPauseClick()
{
    m_runSupervisor->btnPauseClick();
}

} // namespace linkverifier
