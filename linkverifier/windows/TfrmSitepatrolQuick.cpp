// The main window's quick verifications: one web page, e-mail address, news group, FTP site or
// gopher site typed into an input box, checked by the link run as the only entry of the link
// list, whose result page names it "Quick Verification".

#include "linkverifier/windows/TfrmSitepatrol.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/runs/QuickVerification.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/QtText.h"
#include "socketclient/logic/TCustomClientSocket.h"

namespace linkverifier {

void TfrmSitepatrol::mnuwebSiteClick()
{
    quickVerification(QuickKind::WebPage);
}

void TfrmSitepatrol::mnuEMailClick()
{
    quickVerification(QuickKind::EMail);
}

void TfrmSitepatrol::mnuNewsGroupClick()
{
    quickVerification(QuickKind::NewsGroup);
}

void TfrmSitepatrol::mnuFTPSiteClick()
{
    quickVerification(QuickKind::FtpSite);
}

void TfrmSitepatrol::mnuGopherSiteClick()
{
    quickVerification(QuickKind::GopherSite);
}

void TfrmSitepatrol::quickVerification(QuickKind kind)
{
    const QuickCheck& check = quickCheck(kind);
    const auto answer = m_services.dialogs.input({check.inputCaption, check.prompt, ""});
    if (!answer)
        return;
    const std::string location = quickLocation(check, *answer);

    // However the check ends (its last link, Stop, a failure, the program's end), the location
    // box is emptied and the next command may start.
    const platform::ScopeExit always([this] {
        m_fetchView->setLocationText("");
        m_state.endVerifying();
    });

    sbStopClick();
    m_state.BytesRead = 0;
    m_state.ImageLinkCount = 0;
    m_state.PageSize = 0;
    m_state.MovedLinksCount = 0;
    m_services.pump.processEvents();
    m_state.beginQuickVerification();

    m_fetchView->setLocationText(kQuickVerification);
    m_services.pump.processEvents();
    m_fetchView->setLinkList({location});
    m_fetchView->setEnabled(Command::sbFind, true);
    m_fetchView->setEnabled(Command::mnuEditUnselect, true);

    btnCheckLinksClick();
    try {
        if (m_state.Client && m_state.Client->Connected())
            m_state.Client->Close();
    } catch (...) {
        // The next check makes a client of its own.
    }
}

} // namespace linkverifier
