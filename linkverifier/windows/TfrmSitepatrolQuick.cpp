// The main window's quick verifications: one web page, e-mail address, news group, FTP site or
// gopher site typed into an input box, checked by the link run as the only entry of the link
// list, whose result page names it "Quick Verification".

#include "linkverifier/windows/TfrmSitepatrol.h"

#include "linkverifier/logic/runs/QuickVerification.h"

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
    m_quickVerification->verify(kind);
}

} // namespace linkverifier
