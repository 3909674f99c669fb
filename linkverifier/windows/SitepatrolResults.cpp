/*
 * Runs the main window's result commands on the link list and the HTML viewer. These commands open
 * the result page of the first selected entry, go back to the previous result page or entry list,
 * select, invert or remove entries, and delete the result cache. Each command reads the list's
 * entries as strings and lets a logic function pick the files, rows or flags. It then applies that
 * answer to the widgets. Several commands set a busy cursor first and the normal cursor last, with
 * a catch in between so a throwing step still gets the cursor back.
 */
#include "linkverifier/windows/SitepatrolResults.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/fetch/PageIntake.h"
#include "linkverifier/logic/fetch/TextFileRead.h"
#include "linkverifier/logic/results/ResultCache.h"
#include "linkverifier/logic/results/ResultEntries.h"
#include "linkverifier/logic/views/FetchView.h"
#include "linkverifier/windows/FormHelpers.h"
#include "platform/htmlview/EHTMLError.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/QtText.h"

#include <QLabel>
#include <QListWidget>

#include <system_error>

namespace linkverifier {

namespace {

constexpr const char* kCaption = "Sitepatrol";

// This is the test given to resultFileOfEntry. It is true only for a non-empty name that is an
// existing regular file. The error_code overload means a failing status check counts as "not a
// file" instead of throwing.
bool isFile(const std::string& name)
{
    std::error_code error;
    return !name.empty() && std::filesystem::is_regular_file(name, error);
}

} // namespace

SitepatrolResults::SitepatrolResults(const SitepatrolPart& part, std::function<void()> resetDisplay,
                                     QListWidget& lstURLList, platform::THTMLViewer& htmlView, QLabel& lblHintURL)
    : SitepatrolPart(part)
    , m_resetDisplay(std::move(resetDisplay))
    , lstURLList(&lstURLList)
    , htmlView(&htmlView)
    , lblHintURL(&lblHintURL)
{
}

void SitepatrolResults::viewSelectedResult()
{
    // Events are pumped after the cursor change so the busy cursor is drawn before a load that may
    // take a while.
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    m_services.pump.processEvents();
    // An EHTMLError from the viewer is reported as a page too large to show whole, and any other
    // exception as a load failure. Either way the cursor is set back to normal afterwards.
    try {
        loadFirstSelectedResult();
    } catch (const platform::EHTMLError&) {
        m_services.dialogs.error(kCaption, "Display Truncated.  File Too Large.");
    } catch (...) {
        m_services.dialogs.error(kCaption, "Could Not Load File.");
    }
    m_services.cursor.setCursor(platform::CursorShape::Normal);
}

void SitepatrolResults::loadFirstSelectedResult()
{
    // Only the first selected entry is used. With nothing selected, nothing loads and no message
    // appears.
    const std::vector<std::string> selected = listEntries(*lstURLList, ListEntries::Selected);
    if (selected.empty())
        return;
    const std::string file = resultFileOfEntry(selected.front(), isFile);
    LinesRead read = readTextLines(file);
    if (!read.ok) {
        m_services.dialogs.error(kCaption, "Could Not Load File.");
        return;
    }
    // The lines are moved into the state's page first, so the viewer is loaded from what the
    // intake kept, not from `read`.
    PageIntake::takeResultPage(m_state, file, std::move(read.lines));
    htmlView->loadStrings(m_state.Page->PageLines);
}

void SitepatrolResults::viewPreviousResultPage()
{
    // Clearing and pumping events first lets the empty viewer be drawn before the previous page
    // arrives.
    htmlView->clearDocument();
    m_services.pump.processEvents();
    htmlView->loadStrings(PageIntake::showPreviousResultPage(m_state));
}

void SitepatrolResults::viewPreviousResultList()
{
    // Ignored while a verification runs.
    if (m_state.VerifyRunning())
        return;
    try {
        // The window is reset as for a new fetch, then the list and the viewer are emptied.
        // Loading no lines leaves the viewer with an empty document.
        m_resetDisplay();
        lstURLList->clear();
        htmlView->clearDocument();
        htmlView->loadStrings({});
        QStringList entries;
        for (const auto& entry : m_state.Results->LastResultList)
            entries.push_back(platform::toQString(entry));
        // All entries are added in one call. The view-results command is then enabled so a
        // restored entry can be opened.
        lstURLList->addItems(entries);
        m_fetchView.setEnabled(Command::sbViewResults, true);
    } catch (...) {
        // The list shows what it could take.
    }
}

void SitepatrolResults::selectEntries(int kind)
{
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    m_services.pump.processEvents();
    try {
        // selectedByKind gives no value when there is nothing to apply; otherwise it gives one
        // flag per entry. The loop stops at whichever is shorter, the list or the flags, so rows
        // past the last flag keep their selection.
        if (const auto selected = selectedByKind(listEntries(*lstURLList), kind)) {
            for (int row = 0; row < lstURLList->count() && static_cast<std::size_t>(row) < selected->size(); ++row)
                lstURLList->item(row)->setSelected((*selected)[static_cast<std::size_t>(row)]);
        }
    } catch (...) {
        // A selection that fails leaves the list as it was.
    }
    m_services.cursor.setCursor(platform::CursorShape::Normal);
}

void SitepatrolResults::invertSelection()
{
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    // Each row's selection is flipped where it stands. No events are pumped here, unlike the other
    // busy-cursor commands.
    for (int row = 0; row < lstURLList->count(); ++row) {
        QListWidgetItem* item = lstURLList->item(row);
        item->setSelected(!item->isSelected());
    }
    m_services.cursor.setCursor(platform::CursorShape::Normal);
}

void SitepatrolResults::removeResults(RemoveResults which)
{
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    try {
        // Rows are taken out in the order entriesToRemove gives them, each against the list as it
        // is at that moment. Every removal shifts the rows after it up by one. takeItem hands the
        // item over, so it is deleted here.
        for (const std::size_t row : entriesToRemove(listEntries(*lstURLList), which))
            delete lstURLList->takeItem(static_cast<int>(row));
    } catch (...) {
        // The entries removed so far stay removed.
    }
    m_services.cursor.setCursor(platform::CursorShape::Normal);
}

void SitepatrolResults::deleteResultCache()
{
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    // The spill files still named by the visited-page and checked-link lists are gathered so
    // DeleteResultCache can leave them in place.
    std::unordered_set<std::string> listed;
    for (const RunningList* list : {&m_state.Visits->VisitedPages, &m_state.Visits->CheckedLinks})
        listed.insert(list->diskFiles().begin(), list->diskFiles().end());
    // The callbacks show the deletion's progress text in the hint label and pump events between
    // steps. The label is cleared once the deletion returns.
    DeleteResultCache(m_state.SetUp->ProgramFolder, listed,
                      {[this](const std::string& text) { lblHintURL->setText(platform::toQString(text)); },
                       [this] { m_services.pump.processEvents(); }});
    m_services.cursor.setCursor(platform::CursorShape::Normal);
    lblHintURL->clear();
}

} // namespace linkverifier
