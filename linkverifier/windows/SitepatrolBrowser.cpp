/*
 * Handles the browser pane's events and two of the main window's commands. The constructor hooks
 * the viewer's hover, click and processing callbacks to this object's handlers. The hover and
 * click handlers ask the logic what to show or follow, and any link followed or list entry gone to
 * is fetched through the FetchCommands. Open File in Browser turns the location box into a file,
 * asks the user for a program and starts that program with the file.
 */
#include "linkverifier/windows/SitepatrolBrowser.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/fetch/FetchCommands.h"
#include "linkverifier/logic/links/BrowserLinks.h"
#include "linkverifier/logic/views/FetchView.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/QtText.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace linkverifier {

namespace {

// Title of every error dialog this file raises.
constexpr const char* kCaption = "Sitepatrol";

platform::FileDialogRequest browserRequest()
{
    platform::FileDialogRequest request;
    request.title = "Open file with browser";
    // Programs on this system carry no ".exe"; the second filter shows them.
    request.filter = "Executable (*.exe)|*.exe|All Files (*.*)|*.*";
    request.filterIndex = 2;
    request.mustExist = true;
    return request;
}

// The first selected entry of a list, none when nothing is selected.
std::optional<std::string> firstSelected(const QListWidget* list)
{
    // Rows are scanned from the top, so when several are selected the one with the lowest row
    // number is returned.
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            return platform::fromQString(list->item(row)->text());
    }
    return std::nullopt;
}

} // namespace

SitepatrolBrowser::SitepatrolBrowser(const SitepatrolPart& part, FetchCommands& fetch,
                                     std::function<void(const std::function<void()>&)> guarded,
                                     platform::THTMLViewer& htmlView, QLineEdit& edURL, QLabel& lblStatus,
                                     QLabel& lblHintURL)
    : SitepatrolPart(part)
    , m_fetch(fetch)
    , m_guarded(std::move(guarded))
    , htmlView(&htmlView)
    , edURL(&edURL)
    , lblStatus(&lblStatus)
    , lblHintURL(&lblHintURL)
{
    // The lambdas capture this, so the viewer's callbacks are valid only while this object lives;
    // copying is deleted, so no copy can end up with callbacks pointing at the original.
    htmlView.OnHotSpotCovered = [this](const std::string& source) { htmlViewHotSpotCovered(source); };
    htmlView.OnHotSpotClick = [this](const std::string& source, bool& handled) {
        // Only the click runs inside m_guarded. `handled` is captured by reference, so what the
        // handler writes reaches the viewer's own variable.
        m_guarded([&] { htmlViewHotSpotClick(source, handled); });
    };
    htmlView.OnProcessing = [this](bool on) { htmlViewProcessing(on); };
}

void SitepatrolBrowser::htmlViewHotSpotCovered(const std::string& source)
{
    // When the logic gives no hint, the label keeps whatever it showed before.
    const auto hint = coverHotSpot(m_state, source);
    if (!hint)
        return;
    lblHintURL->setText(platform::toQString(*hint));
    // Pumps events so the label repaints before control goes back to the viewer.
    m_services.pump.processEvents();
}

void SitepatrolBrowser::htmlViewHotSpotClick(const std::string& source, bool& handled)
{
    const HotSpotClick click = clickHotSpot(m_state, source);
    // Written before any fetch starts, so the viewer gets its answer even when following the link
    // takes a while.
    handled = click.handled;
    if (click.follow)
        m_fetch.followLink(*click.follow);
}

void SitepatrolBrowser::htmlViewProcessing(bool on)
{
    // Until the first fetch has finished, the pane's processing changes nothing on the window.
    if (m_state.FirstFetchPending())
        return;
    // A page with lines is being laid out; its fetch says when it is done.
    if (on && !m_state.Page->PageLines.empty())
        lblStatus->setText(QStringLiteral("Preparing HTML Document"));
    // View HTML, Back To Top and Clear are switched on only while the pane shows and no
    // verification runs; otherwise their states stay as they were.
    if (m_fetchView.isViewerVisible() && !m_state.VerifyRunning()) {
        for (const Command command : {Command::sbViewHTML, Command::btnBackToTop, Command::sbClear})
            m_fetchView.setEnabled(command, true);
    }
}

void SitepatrolBrowser::goToEntryOf(QListWidget* list)
{
    // An empty list, or one with nothing selected, leaves the fetch untouched.
    if (list->count() == 0)
        return;
    const auto entry = firstSelected(list);
    if (!entry)
        return;
    m_fetch.goTo(*entry);
}

void SitepatrolBrowser::openInBrowser()
{
    // The location text is trimmed before the logic maps it to a file; `missing` carries the
    // message to show when there is no file.
    const BrowserFile target = browserFileFor(m_state, platform::trim(platform::fromQString(edURL->text())));
    if (target.missing) {
        m_services.dialogs.error(kCaption, *target.missing);
        return;
    }
    // A cancelled file dialog yields no program and nothing is started; only a failed start is
    // reported.
    const auto browser = m_services.dialogs.openFile(browserRequest());
    if (browser && !m_services.launcher.startProgram(browser->fileName, {target.file}))
        m_services.dialogs.error(kCaption, "Could not open Browser.");
}

} // namespace linkverifier
