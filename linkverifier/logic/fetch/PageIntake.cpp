/*
 * Takes a page from its raw lines to a prepared, link-searched and displayed page. PrepareFile
 * disables the timers and most commands, then runs prepareAndShow, and always ends in
 * closePreparation. prepareAndShow re-cuts PageLines through preparePage under a WindowPass,
 * installs the prepared lines, takes a web page's base, calls SearchLinks and then showPage. Long
 * passes pump events, so handlers may change the state between steps; the code checks Aborted
 * again after pumping and reads PageLines by index. The static operations change the page and
 * listed-page fields for other units, some together with the result pages or the verification
 * state.
 */
#include "linkverifier/logic/fetch/PageIntake.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/FailureRecords.h"
#include "linkverifier/logic/fetch/PagePreparation.h"
#include "linkverifier/logic/links/CharacterReferences.h"
#include "linkverifier/logic/links/LinkFilters.h"
#include "linkverifier/logic/links/LinkSearch.h"
#include "linkverifier/logic/links/LinkValues.h"
#include "linkverifier/logic/links/Locations.h"
#include "linkverifier/logic/network/EngineTimers.h"
#include "linkverifier/logic/network/Requests.h"
#include "linkverifier/logic/network/SocketHandlers.h"
#include "linkverifier/logic/results/ResultPages.h"
#include "linkverifier/logic/values/RunningList.h"
#include "linkverifier/logic/views/FetchView.h"
#include "linkverifier/logic/views/PassProgress.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

namespace linkverifier {

namespace {

constexpr const char* kCaption = "Sitepatrol";

// A long pass as the window shows it. Its displays change at every step, but they are brought
// up to date only when the pass pumps (every few milliseconds), so a page of thousands of pieces
// or lines does not cost a label change for each.
class WindowPass : public PacedPassProgress {
public:
    // resultWordOf turns a progress count into the text of lblBytesRead; each user of the pass
    // supplies its own counting.
    WindowPass(FetchView& view, platform::EventPump& pump, const platform::TimeSource& clock,
               std::function<bool()> stopRequested, std::function<std::string(std::size_t)> resultWordOf)
        : PacedPassProgress(pump, clock, std::move(stopRequested))
        , m_view(view)
        , m_resultWordOf(std::move(resultWordOf))
    {
    }
    // Flushing on destruction lets values set after the last pump still reach the window when the
    // pass goes out of scope.
    ~WindowPass() override { flush(); }

    // Status and result word are written at once; hint, document line and progress are held until
    // flush.
    void showStatus(const std::string& text) override { m_view.setText(Label::lblStatus, text); }
    void showResultWord(const std::string& text) override { m_view.setText(Label::lblBytesRead, text); }
    void showHint(const std::string& text) override { m_hint = text; }
    void showDocumentLine(const std::string& text) override { m_documentLine = text; }
    void showProgress(std::size_t done, std::size_t) override { m_done = done; }

    void flush()
    {
        // Each held text is written once and then reset, so a flush with nothing new changes no
        // label.
        if (m_hint) {
            m_view.setText(Label::lblHintURL, *m_hint);
            m_hint.reset();
        }
        if (m_documentLine) {
            m_view.setText(Label::lblDocLoc, *m_documentLine);
            m_documentLine.reset();
        }
        // Progress is written only when it differs from what was last shown, and then moves both
        // gauges and the count label together.
        if (m_done != m_shown) {
            m_shown = m_done;
            m_view.setGaugePosition(m_done);
            m_view.setInformationPosition(m_done);
            m_view.setText(Label::lblBytesRead, m_resultWordOf(m_done));
        }
    }

protected:
    void beforePump() override { flush(); }

private:
    FetchView& m_view;
    std::function<std::string(std::size_t)> m_resultWordOf;
    std::optional<std::string> m_hint;
    std::optional<std::string> m_documentLine;
    std::size_t m_done = 0;
    std::size_t m_shown = 0;
};

std::int64_t characterTotal(const StringList& chunks)
{
    std::int64_t total = 0;
    for (const auto& chunk : chunks)
        total += static_cast<std::int64_t>(chunk.size());
    return total;
}

} // namespace

LinkOptions linkOptionsOf(const SitepatrolState& state)
{
    LinkOptions options;
    // At most one of the three flags is set, since all three come from the single Links choice.
    options.verifyAll = state.Options.Links == LinkChoice::All;
    options.verifyLocal = state.Options.Links == LinkChoice::Local;
    options.verifyRemote = state.Options.Links == LinkChoice::Remote;
    options.includeEmail = state.Options.Email;
    options.skip = SkipList(state.Prefs.Skip);
    return options;
}

void ResolveBaseServer(SitepatrolState& state, const std::string& location)
{
    // takePageBase reads the resolution with std::get, which raises std::bad_variant_access when
    // the resolution is not a ResolvedLocation.
    PageIntake::takePageBase(state, resolvedBaseServer(location));
}

// m_state and m_view bind to references inside m_collaborators, which is declared first and so is
// built before them; reordering the fields would bind them to an unbuilt member.
PageIntake::PageIntake(Collaborators collaborators)
    : m_collaborators(std::move(collaborators))
    , m_state(m_collaborators.state)
    , m_view(m_collaborators.view)
{
}

void PageIntake::setGaugeMaximum(std::size_t maximum)
{
    // The maximum is remembered so that the closing steps can set the gauge to full.
    m_gaugeMaximum = maximum;
    m_view.setGaugeMaximum(maximum);
}

void PageIntake::setInformationMaximum(std::size_t maximum)
{
    m_informationMaximum = maximum;
    m_view.setInformationMaximum(maximum);
}

bool PageIntake::stopRequested() const
{
    // A pass also stops once the Stop command is no longer enabled, not only on abort or shutdown.
    return m_state.Aborted() || !m_view.commands().isEnabled(Command::sbStop) || m_state.ApplicationTerminating();
}

void PageIntake::PrepareFile()
{
    EngineTimers& timers = m_collaborators.timers;
    // All four timers are switched off before the page is cut, so none of them fires during the
    // pumps of the pass.
    for (auto* timer :
         {timers.tmrCancel.get(), timers.tmrLinkCheck.get(), timers.tmrDeath.get(), timers.tmrBaseRead.get()})
        timer->setEnabled(false);
    m_view.setEnabled(Command::btnPageList, false);
    Requests::connectionIdle(m_state);
    m_view.setEnabled(Command::sbStop, true);
    m_view.setEnabled(Command::sbClear, false);
    m_view.setEnabled(Command::sbOpenFile, false);
    m_view.showInformation("Preparing File", "Preparing File For Link Checking");
    m_view.setInformationPosition(0);
    m_view.setLocationReadOnly(true);
    m_view.setEnabled(Command::btnLocation, false);

    // A failure in prepareAndShow is held while closePreparation puts the window back, then raised
    // again. closePreparation swallows its own failures, so it cannot replace this one.
    std::exception_ptr failure;
    try {
        prepareAndShow();
    } catch (...) {
        failure = std::current_exception();
    }
    closePreparation();
    if (failure)
        std::rethrow_exception(failure);
}

void PageIntake::prepareAndShow()
{
    if (m_state.Aborted())
        return;
    m_view.clearLinkList();
    m_view.setEnabled(Command::sbFind, false);
    m_view.setEnabled(Command::mnuEditUnselect, false);
    m_collaborators.pump.processEvents();
    // A client that is still connected leaves the page unprepared; closePreparation still restores
    // the window.
    if (m_state.Client && m_state.Client->Connected())
        return;
    m_collaborators.timers.tmrBaseRead->setEnabled(false);

    const std::int64_t total = characterTotal(m_state.Page->PageLines);
    SocketHandlers::countPreparedPage(m_state, total);
    // PageSize is clamped to int32: a page of 3,000,000,000 characters is stored as 2,147,483,647.
    m_state.Page.m_fields.PageSize =
        static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    m_collaborators.pump.processEvents();
    setGaugeMaximum(m_state.Page->PageLines.size());
    setInformationMaximum(m_state.Page->PageLines.size());
    m_view.setText(Label::lblBytesRead, "0");
    m_view.setText(Label::lblOfBytes, " of " + std::to_string(total) + " bytes");
    m_view.setOfBytesVisible(true);

    PreparedPage page;
    {
        // lblBytesRead counts the characters of the pieces done; the pieces are read by index,
        // since a handler may empty PageLines while the pass pumps.
        std::size_t counted = 0;
        std::int64_t characters = 0;
        WindowPass pass(
            m_view, m_collaborators.pump, m_collaborators.clock, [this] { return stopRequested(); },
            [this, &counted, &characters](std::size_t done) {
                // counted carries over between calls, so each entry is summed only once. The bound
                // is the current size, since a handler may empty PageLines. Example: entries of
                // 100, 50 and 20 characters with done = 3 give 170.
                for (; counted < done && counted < m_state.Page->PageLines.size(); ++counted)
                    characters += static_cast<std::int64_t>(m_state.Page->PageLines[counted].size());
                return std::to_string(characters);
            });
        // The file-line flag is read once and cleared before the pass, because the prepared lines
        // that replace the page are no longer file lines.
        const EntryEnds ends = m_state.Page->PageLinesAreFileLines ? EntryEnds::LineEnd : EntryEnds::None;
        m_state.Page.m_fields.PageLinesAreFileLines = false;
        page = preparePage(m_state.Page->PageLines, pass, ends);
    }
    // Leaving the block destroyed the pass and flushed its held values. A stopped preparation
    // returns without installing the prepared lines.
    if (page.stopped)
        return;
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    m_view.showInformation("Preparing File", "Finishing File Preparation");
    setGaugeMaximum(page.lines.size());
    setInformationMaximum(page.lines.size());
    m_view.setGaugePosition(page.lines.size());
    m_view.setInformationPosition(page.lines.size());

    // The old lines are dropped before the pump; if the pump brings an abort, the prepared lines
    // are dropped too and the page stays empty.
    m_state.Page.m_fields.PageLines.clear();
    m_collaborators.pump.processEvents();
    if (m_state.Aborted()) {
        m_collaborators.resetDisplay();
        return;
    }
    m_state.Page.m_fields.PageLines = std::move(page.lines);
    // An empty prepared page skips the link search and the display, but still reports done.
    if (m_state.Page->PageLines.empty()) {
        m_collaborators.resetDisplay();
        showDone();
        return;
    }
    m_collaborators.pump.processEvents();
    m_collaborators.pump.processEvents();
    // A page from the web resolves its links against the base it names, as a local file does.
    if (pageCameFromWeb(m_state)) {
        // webPageBase looks only at the prepared lines; when it finds no base, nothing changes
        // here.
        if (const auto base = webPageBase(m_state.Page->PageLines))
            takeBase(*base);
    }
    SearchLinks();
    m_collaborators.pump.processEvents();
    if (m_state.Aborted())
        return;
    showPage(total);
    showDone();
}

void PageIntake::showPage(std::int64_t characterCount)
{
    try {
        // In a page-list run the viewer is hidden, and endVerifying runs only when the viewer is
        // visible.
        m_view.setViewerVisible(!m_state.PageListRun());
        if (m_state.VerifyRunning())
            m_view.showInformation("Scanning HTML", "Scanning File For Verification");
        else
            m_view.showInformation("Building HTML", "Preparing HTML File For Display");
        m_collaborators.pump.processEvents();
        if (m_view.isViewerVisible())
            m_state.endVerifying();
        // cutForDisplay is handed the writable page lines, the character total counted before
        // preparation and the image-link count the search left.
        cutForDisplay(m_state.Page.m_fields.PageLines, characterCount, m_state.Page->ImageLinkCount);
        m_collaborators.pump.processEvents();
        // loadViewer returns a message only when it refuses the lines; a page-list run hides the
        // viewer instead of showing an error dialog.
        if (const auto refused = m_view.loadViewer(m_state.Page->PageLines)) {
            if (m_state.PageListRun())
                m_view.setViewerVisible(false);
            else
                m_collaborators.dialogs.error(kCaption, *refused);
        }
        // The base of the page shown steers the later verification of its links. A page from
        // the web had its links searched against it already; only a web location is its base.
        const std::string base = m_view.viewerBaseLocation();
        if (pageCameFromWeb(m_state)) {
            // The viewer's base has its character references decoded and is trimmed, and it is
            // taken only when isWebBase accepts it.
            if (const std::string decoded = platform::trim(decodeCharacterReferences(base)); isWebBase(decoded))
                takeBase(decoded);
        } else if (!base.empty()) {
            // SiteRoot is set before resolving and set again if the resolution raises, so a local
            // page keeps base as its root whatever the failure left.
            m_state.Page.m_fields.SiteRoot = base;
            try {
                ResolveBaseServer(m_state, base);
            } catch (...) {
                m_state.Page.m_fields.SiteRoot = base;
            }
        }
        // Print and Save As are enabled only when every step above got through; any failure skips
        // them and is swallowed.
        m_view.setEnabled(Command::sbPrint, true);
        m_view.setEnabled(Command::sbSaveFileAs, true);
    } catch (...) {
        // Showing the page is not worth more than a page that is not shown.
    }
}

void PageIntake::takeBase(const std::string& base)
{
    // A base that cannot be resolved is none: the page's own folder stays the base.
    const Resolution resolution = resolvedBaseServer(base);
    // Only a ResolvedLocation reaches takePageBase, so its std::get does not raise here.
    if (std::holds_alternative<ResolvedLocation>(resolution))
        takePageBase(m_state, resolution);
}

void PageIntake::showDone()
{
    if (m_state.PageListLoadMode())
        return;
    for (Command command : {Command::btnLocation, Command::btnBackToTop, Command::sbSaveFileAs, Command::sbPrint})
        m_view.setEnabled(command, true);
    m_view.setText(Label::lblStatus, "Done Preparing HTML Document");
    m_view.setCaption(pageCaption(m_view.viewerTitle()));
}

void PageIntake::closePreparation()
{
    try {
        m_view.setGaugePosition(m_gaugeMaximum);
        m_view.setEnabled(Command::sbOpenFile, true);
        if (m_state.PageListRun()) {
            m_view.clearViewer();
            m_collaborators.pump.processEvents();
        }
        m_view.setViewerVisible(true);
        m_view.setEnabled(Command::sbStop, false);
        m_view.hideInformation();
        m_view.setLocationReadOnly(false);
        m_view.setOfBytesVisible(false);
        m_view.setText(Label::lblBytesRead, "");
        // The visited page is recorded in fetch mode even after an abort; only an abort while the
        // application is terminating skips it.
        if (m_state.PageFetchMode() && !(m_state.Aborted() && m_state.ApplicationTerminating()))
            recordVisitedPage();
        m_view.setEnabled(Command::btnPageList, true);
    } catch (...) {
        // The closing steps put the window back as far as they get.
    }
    // The cursor is reset outside the try, so it returns to normal however far the closing steps
    // got.
    m_collaborators.cursor.setCursor(platform::CursorShape::Normal);
}

void PageIntake::recordVisitedPage()
{
    m_collaborators.failures.spillWhenFull(SpillTarget::VisitedPages, kSavingPagesVisited);
    // The record holds the current location, the reply's bytes read and the number of entries in
    // the link list.
    m_collaborators.failures.addVisit(
        SpillTarget::VisitedPages,
        visitedPageRecord(m_state.Page->CurrentLocation, m_state.Reply->BytesRead, m_view.linkListCount()));
    m_collaborators.pump.processEvents();
}

void PageIntake::SearchLinks()
{
    const SearchMode mode = searchMode(m_state);
    // The closing steps run on every return below, early or after the search, and also when the
    // search raises.
    const platform::ScopeExit closing([this] {
        m_view.setGaugePosition(m_gaugeMaximum);
        m_view.setInformationPosition(m_informationMaximum);
        m_collaborators.cursor.setCursor(platform::CursorShape::Normal);
        m_view.setEnabled(Command::btnLocation, !m_state.Aborted() && !m_view.locationText().empty());
        m_view.setLocationReadOnly(false);
        m_view.setText(Label::lblHintURL, "Sitepatrol V1.0");
        m_view.setText(Label::lblStatus, "");
        m_view.setEnabled(Command::sbStop, false);
    });

    m_state.Page.m_fields.ImageLinkCount = 0;
    m_view.setEnabled(Command::sbStop, true);
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    m_view.setLocationReadOnly(true);
    m_view.setEnabled(Command::btnLocation, false);
    m_view.setOfBytesVisible(true);
    m_view.showInformation("Searching", "Searching For Links");
    m_view.setInformationPosition(0);
    m_view.setText(Label::lblDocLoc, "0 link(s) found");
    m_view.setText(Label::lblStatus, "Searching for links");
    // An abort or a connected client returns after the labels are set, and the closing steps then
    // undo them.
    if (m_state.Aborted() || (m_state.Client && m_state.Client->Connected()))
        return;
    const std::size_t lineCount = m_state.Page->PageLines.size();
    m_view.setText(Label::lblOfBytes, " of " + std::to_string(lineCount) + " Lines");
    setGaugeMaximum(lineCount);
    m_view.setGaugePosition(0);
    setInformationMaximum(lineCount);
    m_collaborators.pump.processEvents();

    // The load and normal modes search into a copy of the view's list, which is written back after
    // the pass. The collect mode searches straight into the state's PageListPages and leaves the
    // copy empty.
    StringList shown = mode == SearchMode::PageListLoad ? m_view.pageList()
        : mode == SearchMode::Normal                    ? m_view.linkList()
                                                        : StringList{};
    StringList& list = mode == SearchMode::PageListCollect ? m_state.Listed.m_fields.PageListPages : shown;
    LinkSearchResult result;
    {
        // Here the count label shows the number of lines done, as it is.
        WindowPass pass(
            m_view, m_collaborators.pump, m_collaborators.clock, [this] { return stopRequested(); },
            [](std::size_t done) { return std::to_string(done); });
        result = linkverifier::SearchLinks(m_state, linkOptionsOf(m_state), m_state.Options.Images,
                                           m_state.Page->PageLines, list, pass);
    }
    m_state.Page.m_fields.ImageLinkCount = result.imageLinkCount;
    // The list is written back even when the search was stopped, so the links found so far stay in
    // the view.
    if (mode == SearchMode::PageListLoad)
        m_view.setPageList(shown);
    else if (mode == SearchMode::Normal)
        m_view.setLinkList(shown);
    if (result.stopped)
        return;

    switch (mode) {
    case SearchMode::PageListCollect:
        m_view.setGaugePosition(m_gaugeMaximum);
        m_view.setText(Label::lblDocLoc, "");
        m_collaborators.pump.processEvents();
        return;
    case SearchMode::PageListLoad:
        m_view.setText(Label::lblOfBytes, "");
        m_view.setOfBytesVisible(false);
        m_view.setEnabled(Command::btnCheckPageList, !shown.empty());
        m_view.setGaugePosition(m_gaugeMaximum);
        m_collaborators.pump.processEvents();
        m_view.setText(Label::lblDocLoc, result.label);
        return;
    case SearchMode::Normal:
        m_view.setEnabled(Command::sbFind, true);
        m_view.setEnabled(Command::mnuEditUnselect, true);
        // Check Links and Find are enabled only when the search put at least one entry in the link
        // list.
        m_view.setEnabled(Command::btnCheckLinks, !shown.empty());
        m_view.setEnabled(Command::sbFind, !shown.empty());
        m_view.setText(Label::lblDocLoc, result.label);
        return;
    }
}

void PageIntake::keepReadLines(StringList& lines)
{
    StringList& page = m_state.Page.m_fields.PageLines;
    // Appended lines are no longer whole file lines, so the flag is cleared and prepareAndShow
    // picks EntryEnds::None for them.
    m_state.Page.m_fields.PageLinesAreFileLines = false;
    for (std::string& line : lines)
        page.push_back(std::move(line));
    // The moved-from strings are cleared, so the caller gets an empty list.
    lines.clear();
}

void PageIntake::keepLocalPage(StringList lines)
{
    m_state.Page.m_fields.PageLines = std::move(lines);
    // The flag makes prepareAndShow prepare these entries with EntryEnds::LineEnd.
    m_state.Page.m_fields.PageLinesAreFileLines = true;
}

void PageIntake::beginDocument(SitepatrolState& state, const std::string& location)
{
    ShownPage::Fields& page = state.Page.m_fields;
    // Both are set to a single blank, unlike forgetBase, which empties them.
    page.SiteRoot = " ";
    page.BaseFolder = " ";
    page.CurrentDocument = location;
}

void PageIntake::aimAt(SitepatrolState& state, const std::string& location)
{
    state.Page.m_fields.CurrentLocation = location;
}

void PageIntake::takePageBase(SitepatrolState& state, const Resolution& resolution)
{
    takeLocation(state, resolution);
    const ResolvedLocation& found = std::get<ResolvedLocation>(resolution);
    ShownPage::Fields& page = state.Page.m_fields;
    if (found.siteRoot)
        page.SiteRoot = *found.siteRoot;
    if (found.baseFolder)
        page.BaseFolder = *found.baseFolder;
}

void PageIntake::baseQuestionCancelled(SitepatrolState& state)
{
    ShownPage::Fields& page = state.Page.m_fields;
    page.BaseFolder = " ";
    page.SiteRoot = "/";
}

void PageIntake::forgetBase(SitepatrolState& state)
{
    ShownPage::Fields& page = state.Page.m_fields;
    page.SiteRoot.clear();
    page.BaseFolder.clear();
}

void PageIntake::emptyPage(SitepatrolState& state)
{
    state.Page.m_fields.PageLines.clear();
}

void PageIntake::showPage(SitepatrolState& state, StringList lines)
{
    state.Page.m_fields.PageLines = std::move(lines);
}

StringList PageIntake::takePageLines(SitepatrolState& state)
{
    return std::exchange(state.Page.m_fields.PageLines, {});
}

void PageIntake::forgetImageLinks(SitepatrolState& state)
{
    state.Page.m_fields.ImageLinkCount = 0;
}

void PageIntake::forgetPageFigures(SitepatrolState& state)
{
    forgetImageLinks(state);
    state.Page.m_fields.PageSize = 0;
}

void PageIntake::takeResultPage(SitepatrolState& state, const std::string& file, StringList lines)
{
    ShownPage::Fields& page = state.Page.m_fields;
    page.CurrentDocument = file;
    page.PageLines = std::move(lines);
    // keepResultPage gets the lines after they were moved into the page, so it reads the page's
    // own lines.
    ResultPages::keepResultPage(state, page.PageLines);
    state.endVerifying();
}

const StringList& PageIntake::showPreviousResultPage(SitepatrolState& state)
{
    // The page gets a copy; the reference returned is to the stored result page, not to PageLines.
    state.Page.m_fields.PageLines = state.Results->LastResultPage;
    return state.Results->LastResultPage;
}

platform::WriteResult PageIntake::showTooLargeResultPage(SitepatrolState& state, ResultPages& pages)
{
    // The order is reply, page, save, then the notice as the new page; the save's write result is
    // returned.
    SocketHandlers::emptyReply(state);
    emptyPage(state);
    const SavedResultPage saved = pages.SaveTooLargeResultPage();
    showPage(state, saved.notice);
    return saved.written;
}

void PageIntake::showConnectionLostPage(SitepatrolState& state, ResultPages& pages)
{
    showPage(state, pages.connectionLostPage());
    state.stopVerification();
}

void PageIntake::keepListedPages(SitepatrolState& state, StringList pages)
{
    state.Listed.m_fields.PageListPages = std::move(pages);
}

StringList PageIntake::takeListedPages(SitepatrolState& state)
{
    return std::exchange(state.Listed.m_fields.PageListPages, {});
}

void PageIntake::dropListedPage(SitepatrolState& state, const std::string& page)
{
    StringList& pages = state.Listed.m_fields.PageListPages;
    // Every entry equal to page is removed, duplicates included; a page that is not listed changes
    // nothing.
    pages.erase(std::remove(pages.begin(), pages.end(), page), pages.end());
}

void PageIntake::forgetListedPages(SitepatrolState& state)
{
    state.Listed.m_fields.PageListPages.clear();
}

} // namespace linkverifier
