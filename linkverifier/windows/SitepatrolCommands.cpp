// The main window's own commands: the source view, about, the lookups, find, print, save,
// panels, navigation in the pane, help, and the menus' enabling.

#include "linkverifier/windows/TfrmSitepatrol.h"

#include "linkverifier/logic/Printing.h"
#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/SourceListing.h"
#include "linkverifier/windows/FormHelpers.h"
#include "linkverifier/windows/TAboutBox.h"
#include "linkverifier/windows/TfrmInformation.h"
#include "linkverifier/windows/TfrmLookup.h"
#include "linkverifier/windows/TfrmViewHTML.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/QtPrinter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TimeSource.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QToolButton>

namespace linkverifier {

namespace {

QAction* commandItem(QMenu* menu, const char* name, const QString& caption, QAction* before = nullptr)
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(QString::fromLatin1(name));
    menu->insertAction(before, action);
    return action;
}

// Shows the listing's progress on the progress window's bar, pumping the messages paced by time.
class ListingPass : public PacedPassControl {
public:
    ListingPass(Services& services, QProgressBar* bar)
        : PacedPassControl(services.pump, services.clock, nullptr)
        , m_bar(bar)
    {
    }
    void showProgress(std::size_t done, std::size_t) override { m_done = done; }
    bool keepGoing() override
    {
        if (m_bar && m_done - m_shown >= 100) {
            m_bar->setValue(static_cast<int>(m_done));
            m_shown = m_done;
        }
        return PacedPassControl::keepGoing();
    }

private:
    QProgressBar* m_bar;
    std::size_t m_done = 0;
    std::size_t m_shown = 0;
};

} // namespace

void TfrmSitepatrol::setAboutBox(TAboutBox* window)
{
    m_about = window;
}

void TfrmSitepatrol::buildCommands()
{
    runModal = [](QDialog& dialog) { return dialog.exec(); };
    m_ownTextPrinter = std::make_unique<platform::QtTextPrinter>();
    textPrinter = m_ownTextPrinter.get();

    mnuViewHTML = commandItem(mnuFile, "mnuViewHTML", QStringLiteral("&View HTML"), mnuExit);
    mnuFile->insertSeparator(mnuExit);
    bind(mnuViewHTML, &TfrmSitepatrol::mnuViewHTMLClick);
    bind(sbViewHTML, &TfrmSitepatrol::mnuViewHTMLClick);

    mnuLookup = new QMenu(QStringLiteral("Look&up"), this);
    mnuLookup->setObjectName(QStringLiteral("mnuLookup"));
    menuBar()->insertMenu(mnuOptions->menuAction(), mnuLookup);
    mnuLookupByAddress = commandItem(mnuLookup, "mnuLookupByAddress", QStringLiteral("&Host By Address"));
    mnuLookupByName = commandItem(mnuLookup, "mnuLookupByName", QStringLiteral("&Address By Host"));
    mnuLookupByService = commandItem(mnuLookup, "mnuLookupByService", QStringLiteral("&Port By Service"));
    mnuLookupByPort = commandItem(mnuLookup, "mnuLookupByPort", QStringLiteral("&Service By Port"));
    bind(mnuLookupByAddress, &TfrmSitepatrol::mnuLookupByAddressClick);
    bind(mnuLookupByName, &TfrmSitepatrol::mnuLookupByNameClick);
    bind(mnuLookupByService, &TfrmSitepatrol::mnuLookupByServiceClick);
    bind(mnuLookupByPort, &TfrmSitepatrol::mnuLookupByPortClick);
    connect(mnuLookup, &QMenu::aboutToShow, this, [this] { guarded([this] { mnuLookupClick(); }); });

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpContents = commandItem(mnuHelp, "mnuHelpContents", QStringLiteral("&Contents"));
    mnuSearchHelp = commandItem(mnuHelp, "mnuSearchHelp", QStringLiteral("&Search for Help on..."));
    mnuHelp->addSeparator();
    mnuAbout = commandItem(mnuHelp, "mnuAbout", QStringLiteral("&About..."));
    bind(mnuAbout, &TfrmSitepatrol::mnuAboutClick);

    popBrowser = new QMenu(this);
    popBrowser->setObjectName(QStringLiteral("popBrowser"));
    popViewHTML = commandItem(popBrowser, "popViewHTML", QStringLiteral("&View HTML Code"));
    bind(popViewHTML, &TfrmSitepatrol::mnuViewHTMLClick);
    htmlView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(htmlView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popBrowser->popup(htmlView->mapToGlobal(at)); });
}

void TfrmSitepatrol::mnuViewHTMLClick()
{
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    struct Finally {
        TfrmSitepatrol& window;
        ~Finally()
        {
            if (window.m_information)
                window.m_information->hide();
            window.m_services.cursor.setCursor(platform::CursorShape::Normal);
            window.lblHintURL->clear();
        }
    } finally {*this};
    if (m_state.PageLines.empty()) {
        sbViewHTML->setEnabled(false);
        sbViewResults->setEnabled(false);
        return;
    }
    QProgressBar* bar = nullptr;
    if (m_information) {
        m_information->lblInformation->setText(QStringLiteral("Loading HTML Source Code"));
        m_information->setWindowTitle(QStringLiteral("View HTML Source"));
        bar = m_information->pbStatus;
        bar->setRange(0, static_cast<int>(std::min<std::size_t>(m_state.PageLines.size(), INT32_MAX)));
        bar->setValue(0);
        m_information->show();
    }
    lblHintURL->setText(QStringLiteral("View HTML Code"));
    auto* source = new TfrmViewHTML(m_services, *textPrinter, [this] { return currentPrinter(m_state); }, this);
    source->setWindowTitle(QStringLiteral("Sitepatrol - View HTML Code"));
    QPointer<TfrmViewHTML> alive(source);
    ListingPass pass(m_services, bar);
    SourceListing listing = listSource(m_state.PageLines, pass);
    if (!alive)
        return;
    source->setListing(std::move(listing));
    source->show();
}

void TfrmSitepatrol::mnuAboutClick()
{
    if (!m_about)
        return;
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void TfrmSitepatrol::mnuLookupClick()
{
    for (QAction* item : {mnuLookupByAddress, mnuLookupByName, mnuLookupByService, mnuLookupByPort})
        item->setEnabled(!m_state.VerifyRunning);
}

void TfrmSitepatrol::mnuLookupByAddressClick()
{
    openLookup(lookup::HostByAddress);
}

void TfrmSitepatrol::mnuLookupByNameClick()
{
    openLookup(lookup::AddressByHost);
}

void TfrmSitepatrol::mnuLookupByServiceClick()
{
    openLookup(lookup::PortByService);
}

void TfrmSitepatrol::mnuLookupByPortClick()
{
    openLookup(lookup::ServiceByPort);
}

void TfrmSitepatrol::openLookup(std::uint8_t mode)
{
    // The menu's state may be stale when the command comes.
    if (m_state.VerifyRunning)
        return;
    try {
        // Freed here once its modal run is over, which is only after every handler it ran
        // (a waited lookup included) has unwound.
        TfrmLookup window(m_services, [this](std::exception_ptr error) { AppException(error); }, this);
        window.SetMode(mode);
        if (!window.closeRequested())
            runModal(window);
    } catch (...) {
    }
}

} // namespace linkverifier
