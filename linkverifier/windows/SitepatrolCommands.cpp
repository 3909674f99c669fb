// The main window's own commands: the source view, about, the lookups, find, print, save,
// panels, navigation in the pane and help. The menus that reach them are SitepatrolMenus.cpp's.

#include "linkverifier/windows/TfrmSitepatrol.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/commands/PageCommands.h"
#include "linkverifier/logic/commands/Printing.h"
#include "linkverifier/logic/commands/SourceListing.h"
#include "linkverifier/logic/settings/Settings.h"
#include "linkverifier/windows/FormHelpers.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "linkverifier/windows/TAboutBox.h"
#include "linkverifier/windows/TfrmInformation.h"
#include "linkverifier/windows/TfrmLookup.h"
#include "linkverifier/windows/TfrmViewHTML.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/QtPrinter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TimeSource.h"

#include <QEvent>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

#include <filesystem>

namespace linkverifier {

namespace {

constexpr const char* kCaption = "Sitepatrol";

// Shows the listing's progress on the progress window's bar, pumping the messages paced by time.
class ListingPass : public PacedPassProgress {
public:
    ListingPass(Services& services, QProgressBar* bar)
        : PacedPassProgress(services.pump, services.clock, nullptr)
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
        return PacedPassProgress::keepGoing();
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
    m_ownTextPrinter = std::make_unique<platform::QtTextPrinter>();
    textPrinter = m_ownTextPrinter.get();

    const auto popupOn = [this](QWidget* control, QWidget* area, QMenu* popup) {
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(control, &QWidget::customContextMenuRequested, this,
                [area, popup](const QPoint& at) { popup->popup(area->mapToGlobal(at)); });
    };
    popupOn(htmlView, htmlView, popBrowser);
    popupOn(lstURLList, lstURLList->viewport(), popListBox);
    popupOn(lstPageList, lstPageList->viewport(), popPageList);
    for (QWidget* each : {panTool, panStatus, panInformation}) {
        // The panels' frames ask for their popup themselves.
        connect(each, &QWidget::customContextMenuRequested, this,
                [this, each](const QPoint& at) { popWindow->popup(each->mapToGlobal(at)); });
        each->setMouseTracking(true);
        each->installEventFilter(this);
    }
    buildBrowserCommands();
}

void TfrmSitepatrol::mnuViewHTMLClick()
{
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    const platform::ScopeExit finally([this] {
        if (m_information)
            m_information->hide();
        m_services.cursor.setCursor(platform::CursorShape::Normal);
        lblHintURL->clear();
    });
    if (m_state.PageLines.empty()) {
        m_fetchView->setEnabled(Command::sbViewHTML, false);
        m_fetchView->setEnabled(Command::sbViewResults, false);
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
    if (m_state.VerifyRunning())
        return;
    try {
        // Freed here once its modal run is over, which is only after every handler it ran
        // (a waited lookup included) has unwound.
        TfrmLookup window(m_services, [this](std::exception_ptr error) { AppException(error); }, this);
        window.SetMode(mode);
        if (!window.closeRequested())
            m_services.dialogs.showForm(window);
    } catch (...) {
        // A lookup window that cannot be made or shown leaves the main window as it was; the
        // failures of its own lookups went to the exception handler.
    }
}

void TfrmSitepatrol::mnuEditBrowserFindClick()
{
    htmlView->setFocus();
    htmlView->setPosition(0);
    if (const auto text = m_services.dialogs.findText({m_state.FindText, 100, 100}))
        dlgFindFind(*text);
}

void TfrmSitepatrol::dlgFindFind(const std::string& text)
{
    if (text.empty())
        return;
    rememberFindText(m_state, text);
    if (!htmlView->findText(text, platform::FindCase::Ignore))
        m_services.dialogs.inform(kCaption, notFoundText(text));
    m_services.pump.processEvents();
}

void TfrmSitepatrol::mnuBrowserFindNextClick()
{
    dlgFindFind(m_state.FindText);
}

void TfrmSitepatrol::popFindClick()
{
    if (const auto text = m_services.dialogs.findText({"", 175, 175}))
        dlglstFindFind(*text);
}

void TfrmSitepatrol::dlglstFindFind(const std::string& text)
{
    if (text.empty())
        return;
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(lstURLList->count()));
    for (int row = 0; row < lstURLList->count(); ++row)
        entries.push_back(platform::fromQString(lstURLList->item(row)->text()));
    const std::vector<bool> holding = entriesHolding(entries, text);
    // One selection for the whole list: a list of thousands is not redrawn once per entry.
    QItemSelection selection;
    bool found = false;
    for (std::size_t row = 0; row < holding.size(); ++row) {
        if (!holding[row])
            continue;
        const QModelIndex index = lstURLList->model()->index(static_cast<int>(row), 0);
        selection.select(index, index);
        found = true;
    }
    if (found)
        lstURLList->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    else
        lstURLList->clearSelection();
    if (!found)
        m_services.dialogs.inform(kCaption, notFoundText(text));
    m_services.cursor.setCursor(platform::CursorShape::Normal);
}

void TfrmSitepatrol::sbPrintClick()
{
    if (m_state.VerifyRunning() || m_state.PageListRun())
        return;
    const platform::PrintSetup setup = currentPrinter(m_state);
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    const bool printed = htmlView->printPages(1, 9999, setup);
    m_services.cursor.setCursor(platform::CursorShape::Normal);
    const std::string file = platform::pdfFileFor(setup);
    if (!printed) {
        m_services.dialogs.error(kCaption, printFailureText(file));
        return;
    }
    if (!file.empty())
        setStatusText(printedText(file));
}

void TfrmSitepatrol::mnuPrintSetupClick()
{
    platform::PrintSetup setup = currentPrinter(m_state);
    if (m_services.dialogs.printSetup(setup))
        choosePrinter(m_state, setup);
}

void TfrmSitepatrol::sbSaveFileAsClick()
{
    if (!isPageSavable(m_state))
        return;
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    if (const auto chosen = m_services.dialogs.saveFile(saveAsRequest(m_state.ProgramFolder))) {
        const auto question = overwriteQuestionFor(chosen->fileName);
        const bool overwrite = !question
            || m_services.dialogs.ask(platform::MessageKind::Warning, kCaption, *question) == platform::Answer::Yes;
        if (overwrite) {
            if (const auto failure = savePage(chosen->fileName, m_state.PageLines))
                m_services.dialogs.error(kCaption, *failure);
        }
    }
    m_services.cursor.setCursor(platform::CursorShape::Normal);
}

void TfrmSitepatrol::btnBackToTopClick()
{
    htmlView->setFocus();
    htmlView->setPosition(0);
}

void TfrmSitepatrol::popWindowHideClick()
{
    if (hidePanelUnderMouse(m_state))
        refreshOptions();
}

void TfrmSitepatrol::panToolMouseMove()
{
    coverPanel(m_state, Panel::Tool);
}

void TfrmSitepatrol::panStatusMouseMove()
{
    coverPanel(m_state, Panel::Status);
}

void TfrmSitepatrol::panInformationMouseMove()
{
    coverPanel(m_state, Panel::Information);
}

bool TfrmSitepatrol::eventFilter(QObject* watched, QEvent* event)
{
    // The panel popup works on the panel the mouse was last over, which is the one it opens on.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::ContextMenu) {
        if (watched == panTool)
            panToolMouseMove();
        else if (watched == panStatus)
            panStatusMouseMove();
        else if (watched == panInformation)
            panInformationMouseMove();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmSitepatrol::sbClearClick()
{
    if (m_state.VerifyRunning() || m_state.PageListRun()) {
        m_fetchView->setEnabled(Command::sbClear, false);
        return;
    }
    ResetDisplay();
    for (const Command command : {Command::sbViewResults, Command::sbClear, Command::sbViewHTML})
        m_fetchView->setEnabled(command, false);
}

void TfrmSitepatrol::sbHelpClick()
{
    m_services.launcher.showHelp(m_state.HelpFile, "");
}

void TfrmSitepatrol::sbSearchHelpClick()
{
    // The help viewer has no keyword search of its own; it opens the help file.
    m_services.launcher.showHelp(m_state.HelpFile, "");
}

void TfrmSitepatrol::FormResize()
{
    if (QWidget* panel = edURL->parentWidget())
        edURL->setFixedWidth(std::max(80, panel->width() - 115));
}

void TfrmSitepatrol::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

bool TfrmSitepatrol::confirmClose()
{
    // Between two pages of the page list VerifyRunning is clear for a moment; the run is still on.
    if (!m_state.VerifyRunning() && !m_state.PageListRun())
        return true;
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    const platform::Answer answer = m_services.dialogs.ask(
        platform::MessageKind::Warning, kCaption, "Sitepatrol is currently verifying links.  Exit anyway?");
    m_services.cursor.setCursor(platform::CursorShape::Normal);
    return answer == platform::Answer::Yes;
}

void TfrmSitepatrol::pressStop()
{
    // The stop button's own handler, which ends a fetch, a page's preparation or a run as the
    // button does; it runs whether or not the button is enabled.
    sbStopClick();
    m_services.pump.processEvents();
}

} // namespace linkverifier
