#include "linkverifier/windows/SitepatrolProgram.h"

#include "linkverifier/logic/commands/ScreenScaling.h"
#include "linkverifier/windows/AnnouncementPacer.h"
#include "linkverifier/windows/PaintPacer.h"
#include "linkverifier/windows/TAboutBox.h"
#include "linkverifier/windows/TfrmInformation.h"
#include "linkverifier/windows/TfrmLinkInformation.h"
#include "linkverifier/windows/TfrmNetwork.h"
#include "linkverifier/windows/TfrmPref.h"
#include "linkverifier/windows/TfrmSitepatrol.h"
#include "linkverifier/windows/TfrmSplash.h"

#include <QCoreApplication>

namespace linkverifier {

// A run changes the status texts many times for every link, the location box and the gauge
// once for each, and a drawing of the window (with the wait for the display server to take it)
// costs more than checking a link. 50 drawings a second keep typing and scrolling smooth.
int paceMs(const SitepatrolState& state)
{
    return state.VerifyRunning() || state.PageListRun() ? kRunPaceMs : kScreenPaceMs;
}

namespace {

// The set-up the state is made with: the design size from the screen width, the help file by its
// bare name until the main window names it in the program folder.
ProgramSetUp::Fields setUpOf(const Services& services, std::filesystem::path programFolder,
                             const std::vector<std::string>& arguments)
{
    const DesignSize design = designSizeFor(services.screen.width);
    ProgramSetUp::Fields setUp;
    setUp.DesignWidth = design.width;
    setUp.DesignHeight = design.height;
    setUp.ProgramFolder = std::move(programFolder);
    setUp.StartedWithParameters = !arguments.empty();
    setUp.HelpFile = "sitepatrol.hlp";
    return setUp;
}

} // namespace

SitepatrolProgram::SitepatrolProgram(Services& services, std::filesystem::path programFolder,
                                     std::vector<std::string> arguments)
    : m_announcements(std::make_unique<AnnouncementPacer>(services.clock, kAnnouncementIntervalMs))
    , m_state(setUpOf(services, std::move(programFolder), arguments))
{
    m_frmSplash = new TfrmSplash(services.clock);
    m_frmSplash->show();
    m_frmSplash->repaint();

    m_frmSitepatrol = std::make_unique<TfrmSitepatrol>(m_state, services, &m_frmSplash);
    new PaintPacer(m_frmSitepatrol.get(), services.clock, [this] { return paceMs(m_state); });
    m_AboutBox = std::make_unique<TAboutBox>(m_state, services);
    m_frmSitepatrol->setAboutBox(m_AboutBox.get());
    m_frmInformation = std::make_unique<TfrmInformation>(m_state, services.screen);
    m_frmSitepatrol->setInformationWindow(m_frmInformation.get());
    m_frmLinkInformation = std::make_unique<TfrmLinkInformation>(m_state, services.screen);
    m_frmSitepatrol->setLinkInformationWindow(m_frmLinkInformation.get());
    m_frmLinkInformation->setMainWindow(m_frmSitepatrol.get());
    m_frmNetwork = std::make_unique<TfrmNetwork>(m_state, services.screen);
    m_frmSitepatrol->setNetworkWindow(m_frmNetwork.get());
    m_frmPref = std::make_unique<TfrmPref>(*m_frmSitepatrol);
}

SitepatrolProgram::~SitepatrolProgram()
{
    end();
    delete m_frmSplash.data();
    m_frmPref.reset();
    m_frmNetwork.reset();
    m_frmLinkInformation.reset();
    m_frmInformation.reset();
    m_AboutBox.reset();
    m_frmSitepatrol.reset();
}

TfrmSplash* SitepatrolProgram::frmSplash()
{
    return m_frmSplash.data();
}

void SitepatrolProgram::showMainWindow()
{
    m_frmSitepatrol->show();
    // The splash stays in front of the main window until it goes.
    if (m_frmSplash)
        m_frmSplash->raise();
}

void SitepatrolProgram::end()
{
    if (m_ended)
        return;
    m_ended = true;
    m_state.beginTermination();
    m_frmPref->FormDestroy();
}

} // namespace linkverifier
