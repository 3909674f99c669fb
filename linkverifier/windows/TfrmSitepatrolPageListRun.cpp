// The main window's Check Page List, from its button, the Internet menu and the link list's popup:
// the page-list run over the window's view, with the go button's fetch and the verification run
// of Check Links as its steps.

#include "linkverifier/windows/TfrmSitepatrol.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/engine/NetworkEngine.h"
#include "linkverifier/logic/pagelist/PageListRun.h"
#include "linkverifier/logic/runs/LinkRun.h"
#include "linkverifier/windows/SitepatrolFetchView.h"

namespace linkverifier {

namespace {

class WindowSteps : public PageListSteps {
public:
    explicit WindowSteps(TfrmSitepatrol& form)
        : m_form(form)
    {
    }

    void fetchPage() override { m_form.btnLocationClick(); }
    // The run's own call; the user's Check Links is refused while the page list runs.
    void checkLinks() override { m_form.linkRun().btnCheckLinksClick(); }
    void RecreateClient() override { m_form.RecreateClient(); }
    void StopClient() override { m_form.StopClient(); }
    std::string pageStatusLine() const override
    {
        // A file from the disk has no status line; the one the fetch kept is an earlier web page's.
        if (m_form.state().LinkProtocol() == Protocol::LocalFile)
            return {};
        return m_form.networkEngine().handlers.pageStatusLine();
    }

private:
    TfrmSitepatrol& m_form;
};

} // namespace

void TfrmSitepatrol::btnCheckPageListClick()
{
    // A command that comes while a run is going (a stale menu, a second click) starts none inside it.
    if (m_state.VerifyRunning() || m_state.PageListRun())
        return;
    WindowSteps steps(*this);
    PageListRun run({m_state, *m_fetchView, steps, m_timers, m_resultPages, m_failures, m_fileProblems,
                     m_services.pump, m_services.cursor, m_services.clock});
    run.btnCheckPageListClick();
}

} // namespace linkverifier
