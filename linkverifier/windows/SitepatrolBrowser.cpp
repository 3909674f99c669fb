// The main window's browser pane commands: the links under the mouse and clicked in the pane,
// the pane's processing, Back To Main, the two Go To commands and Open File in Browser.

#include "linkverifier/windows/TfrmSitepatrol.h"

#include "linkverifier/logic/BrowserLinks.h"
#include "linkverifier/logic/Locations.h"
#include "linkverifier/logic/SitepatrolState.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/QtText.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <filesystem>

namespace linkverifier {

namespace {

constexpr const char* kCaption = "Sitepatrol";

QAction* browserItem(QMenu* menu, const char* name, const QString& caption, QAction* before)
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(QString::fromLatin1(name));
    menu->insertAction(before, action);
    return action;
}

// The first selected entry of a list, none when nothing is selected.
std::optional<std::string> firstSelected(const QListWidget* list)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            return platform::fromQString(list->item(row)->text());
    }
    return std::nullopt;
}

} // namespace

void TfrmSitepatrol::buildBrowserCommands()
{
    htmlView->OnHotSpotCovered = [this](const std::string& source) { htmlViewHotSpotCovered(source); };
    htmlView->OnHotSpotClick = [this](const std::string& source, bool& handled) {
        guarded([&] { htmlViewHotSpotClick(source, handled); });
    };
    htmlView->OnProcessing = [this](bool on) { htmlViewProcessing(on); };

    mnuBrowser = browserItem(mnuFile, "mnuBrowser", QStringLiteral("Open File in &Browser"), mnuExit);
    mnuGoToLinkLocation = browserItem(mnuFile, "mnuGoToLinkLocation", QStringLiteral("&Go To Link List Location"), mnuExit);
    mnuGoToPageLocation = browserItem(mnuFile, "mnuGoToPageLocation", QStringLiteral("Go &To Page List Location"), mnuExit);
    mnuFile->insertSeparator(mnuExit);
    bindRuled(mnuBrowser, &TfrmSitepatrol::mnuBrowserClick);
    bindRuled(mnuGoToLinkLocation, &TfrmSitepatrol::popGoToLocationClick);
    bindRuled(mnuGoToPageLocation, &TfrmSitepatrol::popPageGoToLocationClick);

    mnuMainIndex = browserItem(mnuInternet, "mnuMainIndex", QStringLiteral("&Back To Main Index"), nullptr);
    mnuMainIndex->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    bindRuled(mnuMainIndex, &TfrmSitepatrol::btnMainIndexClick);
    bind(btnMainIndex, &TfrmSitepatrol::btnMainIndexClick);
    popBackToMain = browserItem(popBrowser, "popBackToMain", QStringLiteral("Back To Initial &Location"),
                                popBrowser->actions().value(0));
    bindRuled(popBackToMain, &TfrmSitepatrol::btnMainIndexClick);
    popGoToLocation = browserItem(popListBox, "popGoToLocation", QStringLiteral("&Go To This Location"),
                                  popListBox->actions().value(0));
    bindRuled(popGoToLocation, &TfrmSitepatrol::popGoToLocationClick);
}

void TfrmSitepatrol::htmlViewHotSpotCovered(const std::string& source)
{
    const auto hint = coverHotSpot(m_state, source);
    if (!hint)
        return;
    lblHintURL->setText(platform::toQString(*hint));
    m_services.pump.processEvents();
}

void TfrmSitepatrol::htmlViewHotSpotClick(const std::string& source, bool& handled)
{
    const HotSpotClick click = clickHotSpot(m_state, source);
    handled = click.handled;
    if (!click.follow)
        return;
    m_state.HotSpotFollowed = true;
    sbStop->setEnabled(true);
    edURL->setText(platform::toQString(*click.follow));
    btnMainIndex->setEnabled(false);
    m_state.Stopped = false;
    btnLocationClick();
    btnMainIndex->setEnabled(true);
}

void TfrmSitepatrol::htmlViewProcessing(bool on)
{
    if (m_state.FirstFetchPending)
        return;
    // A page with lines is being laid out; its fetch says when it is done.
    if (on && !m_state.PageLines.empty())
        lblStatus->setText(QStringLiteral("Preparing HTML Document"));
    if (!htmlView->isHidden() && !m_state.VerifyRunning) {
        for (QWidget* control : std::initializer_list<QWidget*> {sbViewHTML, btnBackToTop, sbClear})
            control->setEnabled(true);
    }
}

void TfrmSitepatrol::btnMainIndexClick()
{
    btnMainIndex->setEnabled(false);
    edURL->setText(platform::toQString(m_state.MainIndex));
    m_state.HotSpotFollowed = false;
    btnLocationClick();
}

void TfrmSitepatrol::goToEntryOf(QListWidget* list)
{
    if (list->count() == 0)
        return;
    const auto entry = firstSelected(list);
    if (!entry)
        return;
    ResetDisplay();
    edURL->setText(platform::toQString(*entry));
    m_state.Stopped = false;
    btnLocation->setEnabled(true);
    btnLocationClick();
}

void TfrmSitepatrol::popGoToLocationClick()
{
    goToEntryOf(lstURLList);
}

void TfrmSitepatrol::mnuBrowserClick()
{
    const std::string location = platform::trim(platform::fromQString(edURL->text()));
    std::string file = location;
    m_state.QuietParse = true;
    const std::uint8_t code = ParseLocation(m_state, location);
    m_state.QuietParse = false;
    if (code == protocol::LocalFile) {
        file = existingFilePath(m_state, location);
    } else if (code == protocol::Unresolvable) {
        const std::filesystem::path inFolder = m_state.ProgramFolder / ExtractLastSegment(location);
        std::error_code error;
        if (!std::filesystem::is_regular_file(inFolder, error)) {
            m_services.dialogs.error(kCaption, "Could not find file \"" + location + "\".");
            return;
        }
        file = inFolder.string();
    }
    platform::FileDialogRequest request;
    request.title = "Open file with browser";
    // Programs on this system carry no ".exe"; the second filter shows them.
    request.filter = "Executable (*.exe)|*.exe|All Files (*.*)|*.*";
    request.filterIndex = 2;
    request.mustExist = true;
    const auto browser = m_services.dialogs.openFile(request);
    if (!browser)
        return;
    if (!m_services.launcher.startProgram(browser->fileName, {file}))
        m_services.dialogs.error(kCaption, "Could not open Browser.");
}

} // namespace linkverifier
