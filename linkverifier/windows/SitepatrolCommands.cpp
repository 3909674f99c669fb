/*
 * Carries out the main window's commands that need dialogs, the progress window or the browser
 * pane: viewing source, lookups, finding in the pane and in the link list, printing, printer
 * setup, saving and clearing. Each one reads the shared page and run state from the part it was
 * built from, and it reports through the cursor and dialog services. The source view builds its
 * listing while events are pumped, moving the progress bar every hundred lines. It hands the
 * listing to the new window only if that window still exists afterwards. Find Next reuses the text
 * that the last find remembered.
 */
#include "linkverifier/windows/SitepatrolCommands.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/commands/PageCommands.h"
#include "linkverifier/logic/commands/Printing.h"
#include "linkverifier/logic/commands/SourceListing.h"
#include "linkverifier/logic/settings/Settings.h"
#include "linkverifier/logic/views/FetchView.h"
#include "linkverifier/windows/TfrmInformation.h"
#include "linkverifier/windows/TfrmLookup.h"
#include "linkverifier/windows/TfrmViewHTML.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/QtPrinter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TimeSource.h"

#include <QItemSelection>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace linkverifier {

namespace {

constexpr const char* kCaption = "Sitepatrol";

// Shows the listing's progress on the progress window's bar, pumping the messages paced by time.
class ListingPass : public PacedPassProgress {
public:
    ListingPass(Services& services, TfrmInformation* information)
        : PacedPassProgress(services.pump, services.clock, nullptr)
        , m_information(information)
    {
    }
    // Only records the count; the total is ignored because viewSource sets the bar's maximum
    // before the pass begins.
    void showProgress(std::size_t done, std::size_t) override { m_done = done; }
    bool keepGoing() override
    {
        // Moves the bar only after at least 100 more lines than last shown, so the bar is not
        // repainted on every line. For example, done 250 after shown 100 moves it to 250, and 300
        // then leaves it there. m_information is a QPointer, so a progress window destroyed during
        // the pumped events reads as null and is skipped.
        if (m_information && m_done - m_shown >= 100) {
            m_information->setBarPosition(static_cast<int>(m_done));
            m_shown = m_done;
        }
        return PacedPassProgress::keepGoing();
    }

private:
    QPointer<TfrmInformation> m_information;
    std::size_t m_done = 0;
    std::size_t m_shown = 0;
};

} // namespace

SitepatrolCommands::SitepatrolCommands(const SitepatrolPart& part, std::function<TfrmInformation*()> information,
                                       std::function<void(std::exception_ptr)> appException,
                                       std::function<void()> resetDisplay, platform::THTMLViewer& htmlView,
                                       QListWidget& lstURLList, QLabel& lblHintURL)
    : SitepatrolPart(part)
    , m_information(std::move(information))
    , m_appException(std::move(appException))
    , m_resetDisplay(std::move(resetDisplay))
    , htmlView(&htmlView)
    , lstURLList(&lstURLList)
    , lblHintURL(&lblHintURL)
    , m_ownTextPrinter(std::make_unique<platform::QtTextPrinter>())
    , m_textPrinter(m_ownTextPrinter.get())
{
}

SitepatrolCommands::~SitepatrolCommands() = default;

// Keeps only a pointer, so the given printer must outlive any later viewSource. The owned Qt
// printer stays alive either way.
void SitepatrolCommands::setTextPrinter(platform::TextPrinter& printer)
{
    m_textPrinter = &printer;
}

void SitepatrolCommands::viewSource()
{
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    // Runs on every exit, including the empty-page return and the return for a window that is
    // gone. It hides the progress window, restores the cursor and clears the hint.
    const platform::ScopeExit finally([this] {
        if (TfrmInformation* information = m_information())
            information->hide();
        m_services.cursor.setCursor(platform::CursorShape::Normal);
        lblHintURL->clear();
    });
    // A page with no lines has nothing to list, so View HTML and View Results are switched off
    // instead.
    if (m_state.Page->PageLines.empty()) {
        m_fetchView.setEnabled(Command::sbViewHTML, false);
        m_fetchView.setEnabled(Command::sbViewResults, false);
        return;
    }
    TfrmInformation* information = m_information();
    if (information) {
        information->setMessage(QStringLiteral("View HTML Source"), QStringLiteral("Loading HTML Source Code"));
        // Clamped to INT32_MAX because the bar takes an int.
        information->setBarMaximum(static_cast<int>(std::min<std::size_t>(m_state.Page->PageLines.size(), INT32_MAX)));
        information->setBarPosition(0);
        information->show();
    }
    lblHintURL->setText(QStringLiteral("View HTML Code"));
    // Parented to the main window, so Qt frees it with that window. The printer callback reads the
    // current printer each time it is asked, not once here.
    auto* source = new TfrmViewHTML(
        m_services, *m_textPrinter, [this] { return currentPrinter(m_state); }, &m_window);
    source->setWindowTitle(QStringLiteral("Sitepatrol - View HTML Code"));
    // The listing pumps events, and the new window may be destroyed meanwhile. The QPointer then
    // reads null and the listing is dropped rather than handed to freed memory.
    QPointer<TfrmViewHTML> alive(source);
    ListingPass pass(m_services, information);
    SourceListing listing = listSource(m_state.Page->PageLines, pass);
    if (!alive)
        return;
    source->setListing(std::move(listing));
    source->show();
}

void SitepatrolCommands::openLookup(std::uint8_t mode)
{
    // The menu's state may be stale when the command comes.
    if (m_state.VerifyRunning())
        return;
    try {
        // Freed here once its modal run is over, which is only after every handler it ran
        // (a waited lookup included) has unwound.
        TfrmLookup window(
            m_services, [this](std::exception_ptr error) { m_appException(error); }, &m_window);
        // If setting the mode has already asked the window to close, it is never shown.
        window.SetMode(mode);
        if (!window.closeRequested())
            m_services.dialogs.showForm(window);
    } catch (...) {
        // A lookup window that cannot be made or shown leaves the main window as it was; the
        // failures of its own lookups went to the exception handler.
    }
}

void SitepatrolCommands::findInBrowser()
{
    // The focus and the caret go to the pane's start, so the first find searches from the top.
    htmlView->setFocus();
    htmlView->setPosition(0);
    // A cancelled dialog gives no text and nothing is searched; the dialog opens with the last
    // text remembered.
    if (const auto text = m_services.dialogs.findText({m_state.FindText, 100, 100}))
        dlgFindFind(*text);
}

void SitepatrolCommands::dlgFindFind(const std::string& text)
{
    // An empty text is neither searched nor remembered, so Find Next keeps the previous text.
    if (text.empty())
        return;
    // Remembered before the search, so Find Next repeats it even when this search finds nothing.
    rememberFindText(m_state, text);
    if (!htmlView->findText(text, platform::FindCase::Ignore))
        m_services.dialogs.inform(kCaption, notFoundText(text));
    // Pumps events so the pane repaints at the match before control returns.
    m_services.pump.processEvents();
}

void SitepatrolCommands::findNextInBrowser()
{
    // When the remembered text is empty, dlgFindFind returns at once.
    dlgFindFind(m_state.FindText);
}

void SitepatrolCommands::findInList()
{
    // Unlike the browser find, this dialog starts with an empty text each time.
    if (const auto text = m_services.dialogs.findText({"", 175, 175}))
        dlglstFindFind(*text);
}

void SitepatrolCommands::dlglstFindFind(const std::string& text)
{
    if (text.empty())
        return;
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    // The list's texts are copied out so that entriesHolding can match them without Qt types;
    // holding[i] answers for row i.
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
    // ClearAndSelect replaces the earlier selection, so rows that were selected before and do not
    // match are deselected. With no match the selection is cleared and the user is told.
    if (found)
        lstURLList->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    else
        lstURLList->clearSelection();
    if (!found)
        m_services.dialogs.inform(kCaption, notFoundText(text));
    m_services.cursor.setCursor(platform::CursorShape::Normal);
}

void SitepatrolCommands::printPane()
{
    // Nothing is printed while a verification or a page-list run is going on.
    if (m_state.VerifyRunning() || m_state.PageListRun())
        return;
    const platform::PrintSetup setup = currentPrinter(m_state);
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    const bool printed = htmlView->printPages(1, 9999, setup);
    // The cursor is restored before any message box, whether printing worked or not.
    m_services.cursor.setCursor(platform::CursorShape::Normal);
    // An empty name from pdfFileFor leaves the status line as it was; otherwise the status line
    // reports the file.
    const std::string file = platform::pdfFileFor(setup);
    if (!printed) {
        m_services.dialogs.error(kCaption, printFailureText(file));
        return;
    }
    if (!file.empty())
        m_fetchView.setText(Label::lblStatus, printedText(file));
}

void SitepatrolCommands::setUpPrinter()
{
    platform::PrintSetup setup = currentPrinter(m_state);
    // The setup is stored only when the dialog reports acceptance, so a cancelled dialog keeps the
    // previous printer.
    if (m_services.dialogs.printSetup(setup))
        choosePrinter(m_state, setup);
}

void SitepatrolCommands::savePageAs()
{
    if (!isPageSavable(m_state))
        return;
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    // The save dialog starts in the program folder; cancelling it skips straight to restoring the
    // cursor.
    if (const auto chosen = m_services.dialogs.saveFile(saveAsRequest(m_state.SetUp->ProgramFolder))) {
        const auto question = overwriteQuestionFor(chosen->fileName);
        // When there is no question the file is written straight away; when there is one, only Yes
        // writes and any other answer leaves the file alone.
        const bool overwrite = !question
            || m_services.dialogs.ask(platform::MessageKind::Warning, kCaption, *question) == platform::Answer::Yes;
        if (overwrite) {
            // savePage returns a message on failure and nothing on success.
            if (const auto failure = savePage(chosen->fileName, m_state.Page->PageLines))
                m_services.dialogs.error(kCaption, *failure);
        }
    }
    m_services.cursor.setCursor(platform::CursorShape::Normal);
}

void SitepatrolCommands::clearWindow()
{
    // The window cannot be cleared during a run, so Clear is switched off instead.
    if (m_state.VerifyRunning() || m_state.PageListRun()) {
        m_fetchView.setEnabled(Command::sbClear, false);
        return;
    }
    m_resetDisplay();
    // After the reset, the commands that need a page stay off until a later fetch switches them
    // on.
    for (const Command command : {Command::sbViewResults, Command::sbClear, Command::sbViewHTML})
        m_fetchView.setEnabled(command, false);
}

} // namespace linkverifier
