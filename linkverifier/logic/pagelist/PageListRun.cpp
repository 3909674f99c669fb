/*
 * Runs the page-list run. btnCheckPageListClick copies the link list into m_pages, then takes each
 * page through clearForPage, announcePage, fetchAndWait and concludePage, sending exceptions to
 * pageNotRead or failedPage, and then calls finish. m_entries holds one result entry per started
 * page, at the page's index: it is pushed in its no-errors form and replaced by writePage.
 * m_totals gathers the counts of every page for the information page. finish runs after the loop
 * however it ended, undoes what start set and reports the first result file that could not be
 * written.
 */
#include "linkverifier/logic/pagelist/PageListRun.h"

#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/logic/failures/FailureRecords.h"
#include "linkverifier/logic/failures/FileProblems.h"
#include "linkverifier/logic/fetch/PageIntake.h"
#include "linkverifier/logic/network/AppExceptionRules.h"
#include "linkverifier/logic/network/EngineTimers.h"
#include "linkverifier/logic/network/SocketHandlers.h"
#include "linkverifier/logic/pagelist/PageStatus.h"
#include "linkverifier/logic/results/ResultPages.h"
#include "linkverifier/logic/runs/LinkRun.h"
#include "linkverifier/logic/views/FetchView.h"
#include "linkverifier/logic/views/PassProgress.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"

#include <algorithm>
#include <stdexcept>

namespace linkverifier {

namespace {

constexpr const char* kProduct = "Sitepatrol";
// Added to the information lines by finish when the run was stopped.
constexpr const char* kCancelledLine = "<H2>**Verification Was Cancelled**</H2>";

// The page status shows its result word in lblBytesRead; the run is never stopped inside it.
class StatusPass : public PassProgress {
public:
    explicit StatusPass(FetchView& view)
        : m_view(view)
    {
    }
    bool keepGoing() override { return true; }
    void showStatus(const std::string& text) override { m_view.setText(Label::lblStatus, text); }
    void showResultWord(const std::string& text) override { m_view.setText(Label::lblBytesRead, text); }

private:
    FetchView& m_view;
};

} // namespace

// Collaborators holds references, so m_state and m_view are the same objects as
// collaborators.state and collaborators.view.
PageListRun::PageListRun(Collaborators collaborators)
    : m_collaborators(collaborators)
    , m_state(collaborators.state)
    , m_view(collaborators.view)
{
}

void PageListRun::btnCheckPageListClick()
{
    // With an empty list, start is never reached, so no command is disabled and no state is
    // touched.
    if (m_view.linkListCount() == 0)
        return;
    start();
    // Breaking on EndRun skips the remaining pages, which get no entries, but finish still runs
    // and writes the information page.
    for (std::size_t index = 0; index < m_pages.size(); ++index) {
        if (runPage(index) == PageEnd::EndRun)
            break;
    }
    finish();
}

void PageListRun::start()
{
    // A stop left from an earlier run would otherwise end this run at its first page.
    m_state.clearStop();
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    m_informationLines.clear();
    m_totals = PageInfoTotals{};
    m_unwritten.clear();
    m_unwrittenReason.clear();
    m_state.beginRequest();
    m_state.resetConnection();
    m_view.clearViewer();
    m_view.loadViewer(m_informationLines);
    m_state.beginVerifying();
    for (Command command :
         {Command::btnPageList, Command::sbViewHTML, Command::sbClear, Command::sbOpenFile, Command::btnCheckPageList})
        m_view.setEnabled(command, false);
    m_view.setLocationReadOnly(true);
    m_entries.clear();
    m_state.beginPageListRun();
    m_view.setPageList({});
    m_view.setPageListShown(false);
    // Taken after the page list is emptied and hidden; the link list was already found non-empty.
    m_pages = m_view.linkList();
    PageIntake::keepListedPages(m_state, m_pages);
    m_totals.startText = m_collaborators.pages.dateAndTime();
}

void PageListRun::showProgressCaption(std::size_t index, const std::string& page)
{
    // For index 0 of 3 pages this reads "<product> Checking Page - 1 of 3  [page]", counting from
    // 1.
    m_view.setCaption(std::string(kProduct) + " Checking Page - " + std::to_string(index + 1) + " of "
                      + std::to_string(m_pages.size()) + "  [" + page + "]");
}

void PageListRun::stopTimers()
{
    // Called between pages, on failures and in finish, so none of the four timers fires into the
    // next page's work or after the run.
    for (auto* timer : {m_collaborators.timers.tmrCancel.get(), m_collaborators.timers.tmrLinkCheck.get(),
                        m_collaborators.timers.tmrDeath.get(), m_collaborators.timers.tmrBaseRead.get()})
        timer->setEnabled(false);
}

void PageListRun::settle()
{
    // Ends early once the program is terminating, so no events are pumped during shutdown.
    for (int round = 0; round < kSettleRounds && !m_state.ApplicationTerminating(); ++round)
        m_collaborators.pump.processEvents();
}

PageListRun::PageEnd PageListRun::runPage(std::size_t index)
{
    // showProgressCaption in fetchAndWait and judgeAndCheck reads m_index, so it must be set
    // before any of them runs.
    m_index = index;
    const std::string page = m_pages[index];
    const int number = static_cast<int>(index) + 1;
    // Returning here happens before announcePage pushes an entry; because the loop then breaks,
    // entry k still belongs to page k.
    if (!clearForPage())
        return PageEnd::EndRun;
    announcePage(number, page);

    // A failed fetch does not end the page: after pageNotRead, control falls through to
    // concludePage, so the page is still counted and gets its file. Only a false return (program
    // terminating) ends the run here.
    try {
        if (!fetchAndWait(page))
            return PageEnd::EndRun;
    } catch (const EInvalidLocation& failure) {
        pageNotRead(failure.what(), page);
    } catch (...) {
        pageNotRead(errorMessage(failures::kUnnamed), page);
    }

    // Any exception while concluding, such as countPage finding no result collector, makes the
    // page a failed page with errors.
    try {
        if (!concludePage(index, page))
            return PageEnd::EndRun;
    } catch (...) {
        failedPage(index, page);
    }
    // After a stop, the current page has already had its file written; only then does the run end.
    return m_state.Stopped() ? PageEnd::EndRun : PageEnd::Next;
}

bool PageListRun::clearForPage()
{
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    LinkRun::resetRunRecord(m_state);
    PageIntake::forgetImageLinks(m_state);
    SocketHandlers::startByteCount(m_state);
    // The collector may be absent; failedPage makes one when it is needed.
    if (m_state.HTMLResult)
        m_state.HTMLResult->Clear();
    m_collaborators.steps.RecreateClient();
    SocketHandlers::titleReply(m_state, {});
    SocketHandlers::emptyReply(m_state);
    // Checked before pumping events, so no handler runs once the program is terminating.
    if (m_state.ApplicationTerminating())
        return false;
    m_collaborators.pump.processEvents();
    return !m_state.Stopped() && !m_state.ApplicationTerminating();
}

void PageListRun::announcePage(int number, const std::string& page)
{
    m_state.beginVerifying();
    m_state.beginPageRead();
    m_view.setText(Label::lblDocLoc, "Checking Page " + std::to_string(number));
    m_view.setLocationText(page);
    m_view.setText(Label::lblHintURL, "Checking " + page);
    showProgressCaption(m_index, page);
    m_state.resetConnection();
    m_view.setEnabled(Command::sbStop, true);
    // Pushed in its no-errors form so that failedPage and writePage can replace it at
    // m_entries[index]; its position equals number - 1 because the pages are pushed in order.
    m_entries.push_back(pageResultEntry(m_state.SetUp->ProgramFolder, number, page, false));
}

bool PageListRun::concludePage(std::size_t index, const std::string& page)
{
    if (m_state.ApplicationTerminating())
        return false;
    // A stop, or a connection given up under the run, while the page was read: the page's
    // file is still written, cancelled, and the run ends after it.
    if (m_state.PageReadOK()
        && (m_state.Aborted() || m_state.ConnectionState() == Connection::Stopped || m_state.Stopped()))
        m_state.stopVerification();
    // Taken before the links are checked: a failed link clears PageReadOK too, and the page
    // was read all the same.
    const bool pageRead = m_state.PageReadOK();
    // Both stay false when the page is stopped, because judgeAndCheck is skipped.
    bool pageFailed = false;
    bool statusFailure = false;
    if (!m_state.Stopped())
        judgeAndCheck(page, statusFailure, pageFailed);
    const bool hasErrors = countPage(page, pageRead, statusFailure, pageFailed);
    m_state.beginVerifying();
    // Cleared only after judgeAndCheck has counted and checked the link list's entries.
    m_view.clearLinkList();
    m_view.setEnabled(Command::sbFind, false);
    m_view.setEnabled(Command::mnuEditUnselect, false);
    LinkRun::noteRunFinished(m_state, m_collaborators.pages.timeOfDay());
    // Added before writePage so the note is part of this page's result file.
    if (m_state.Stopped())
        m_collaborators.pages.AddCancelledNote();
    // A stopped page's entry takes the "has errors" form even when nothing failed.
    writePage(index, page, hasErrors || m_state.Stopped());
    m_collaborators.pump.processEvents();
    stopTimers();
    return true;
}

bool PageListRun::countPage(const std::string& page, bool pageRead, bool statusFailure, bool pageFailed)
{
    // Thrown into runPage's handler, which sends the page to failedPage; that makes a collector.
    if (!m_state.HTMLResult)
        throw std::runtime_error("no result collector");
    const THTMLResult& result = *m_state.HTMLResult;
    if (!pageRead) {
        ++m_totals.locationErrors;
        m_collaborators.pages.AddPageNotRead(page);
    }
    // A page counted as not read is one location error, whatever else it lacks.
    if (result.FailedLines.empty() && result.SuccessLines.empty() && !m_state.Stopped()) {
        // Each page adds at most one location error here: one not read was counted above, and a
        // page with a status failure was counted in judgeAndCheck. For example, a page read with a
        // good status and no link lines gets +1 here with its "no links checked" note.
        if (pageRead && !pageFailed)
            ++m_totals.locationErrors;
        m_collaborators.pages.AddNoLinksChecked(page);
        m_collaborators.pump.processEvents();
    }
    // A page that was only not read has errors here only if its collector holds failed lines.
    const bool hasErrors = !result.FailedLines.empty() || statusFailure;
    if (hasErrors)
        ++m_totals.locationsWithErrors;
    return hasErrors;
}

bool PageListRun::fetchAndWait(const std::string& page)
{
    LinkRun::noteRunStarted(m_state, m_collaborators.pages.timeOfDay());
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    // fetchPage may return before the page has arrived, so the wait below follows.
    m_collaborators.steps.fetchPage();
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    // Page preparation shows the page's title in the caption; the run's progress comes back.
    showProgressCaption(m_index, page);

    const int watchdog = m_collaborators.timers.armWatchdog();
    const std::int64_t started = m_collaborators.clock.nowMs();
    const auto readOver = [this] {
        return m_state.connectionWaitOver() || m_state.Aborted() || m_state.Stopped() || !m_state.PageReadOK()
            || m_state.ApplicationTerminating();
    };
    // Each wait is capped by the time the watchdog has left: with 200 ms left, no wait is longer
    // than 200 ms, even when kWaitSliceMs is larger.
    while (!readOver()) {
        const std::int64_t waited = m_collaborators.clock.nowMs() - started;
        if (waited >= watchdog) {
            // The watchdog's own time: the page has had all it gets.
            m_state.timeOut();
            break;
        }
        m_collaborators.pump.waitForEvents(static_cast<int>(std::min<std::int64_t>(watchdog - waited, kWaitSliceMs)));
    }
    // Turned off whatever ended the wait, so it cannot fire into the next page.
    m_collaborators.timers.tmrDeath->setEnabled(false);
    if (m_state.ApplicationTerminating())
        return false;
    m_collaborators.pump.processEvents();

    // Added whether or not the read succeeded.
    m_totals.totalFileSize += m_state.Reply->BytesRead;
    if (m_state.Reply->BytesRead > kLargePage) {
        for (int round = 0; round < kLargePageRounds; ++round)
            m_collaborators.pump.processEvents();
    }
    // Reached only for a read that counts as good but brought no lines. raiseError is called
    // inside runPage's try, so whatever it raises is reported through pageNotRead.
    if (m_state.Page->PageLines.empty() && m_state.PageReadOK() && !m_state.Stopped()) {
        m_view.setText(Label::lblBytesRead, "No Data Read");
        raiseError(failures::kNoDataReceived);
    }
    return true;
}

void PageListRun::pageNotRead(const std::string& message, const std::string& page)
{
    // Marking the read as failed makes concludePage count the page as not read and skip judging
    // it; settle then lets the events still queued from the page run before the next page.
    stopTimers();
    m_state.pageReadFailed();
    m_state.beginRequest();
    m_state.resetConnection();
    m_collaborators.failures.ReportLinkError(message, page, m_state.PageFetchMode());
    settle();
}

void PageListRun::judgeAndCheck(const std::string& page, bool& statusFailure, bool& pageFailed)
{
    if (!m_state.PageReadOK())
        return;
    // Counted from the link list before checkLinks, which works through that list.
    m_totals.linksFound += static_cast<std::int64_t>(m_view.linkListCount());
    StatusPass pass(m_view);
    std::optional<std::string> failure;
    {
        // The status rules upper-case the page's lines as they judge them; the page is gone after.
        StringList pageLines = PageIntake::takePageLines(m_state);
        std::int32_t movedLinks = 0;
        failure = DeterminePageStatus(pageLines, m_collaborators.steps.pageStatusLine(), m_state.PageFetchMode(),
                                      m_state.Reply->BytesRead, movedLinks, pass);
        LinkRun::addMovedLinks(m_state, movedLinks);
    }
    statusFailure = failure.has_value();
    // The message is made before the links are checked, but it is appended to the page's results
    // only after checkLinks.
    const std::string pageError = failure ? ReportPageError(*failure) : std::string();
    showProgressCaption(m_index, page);
    m_collaborators.steps.checkLinks();
    if (statusFailure) {
        m_collaborators.pages.AppendPageError(pageError);
        ++m_totals.locationErrors;
        pageFailed = true;
    }
    m_totals.validLinks += m_state.Run->ValidLinksCount;
    // Of the links checked: a stop leaves the rest unchecked, and empties the link list too.
    m_totals.invalidLinks += m_state.Run->LinksCheckedCount - m_state.Run->ValidLinksCount;
    m_totals.imageLinks += m_state.Page->ImageLinkCount;
    m_totals.movedLinks += m_state.Run->MovedLinksCount;
    m_collaborators.pump.processEvents();
}

void PageListRun::writePage(std::size_t index, const std::string& page, bool hasErrors)
{
    const int number = static_cast<int>(index) + 1;
    // Replaces the form pushed in announcePage with the page's final verdict.
    m_entries[index] = pageResultEntry(m_state.SetUp->ProgramFolder, number, page, hasErrors);
    m_collaborators.pages.WriteResultPage(page);
    // Page index 2 is saved as "result3.htm"; a failure is kept by rememberWriteProblem.
    rememberWriteProblem(m_collaborators.pages.resultFile("result" + std::to_string(number) + ".htm"),
                         m_collaborators.pages.SavePageResult(number));
}

void PageListRun::failedPage(std::size_t index, const std::string& page)
{
    // After a stop the client is left as it is; otherwise late events are ignored, and the client
    // is stopped and rebuilt with settle rounds between, so that nothing from the failed page
    // reaches the next one.
    if (!m_state.Stopped()) {
        m_state.ignoreLateEvents();
        stopTimers();
        m_collaborators.steps.StopClient();
        settle();
        m_collaborators.steps.RecreateClient();
        settle();
        m_state.beginRequest();
    }
    LinkRun::noteRunFinished(m_state, m_collaborators.pages.timeOfDay());
    ++m_totals.locationErrors;
    try {
        // countPage throws when the collector is missing, so one is made before the failed page is
        // recorded.
        if (!m_state.HTMLResult)
            makeResultCollector(m_state);
        m_collaborators.pages.StartFailedPage(page);
        if (m_state.Stopped())
            m_collaborators.pages.AddCancelledNote();
        m_collaborators.failures.ReportLinkError(errorMessage(failures::kUnnamed), page, m_state.PageFetchMode());
        writePage(index, page, true);
    } catch (...) {
        // The entry keeps its "has ERRORS" form; the page's file could not be made.
        m_entries[index] = pageResultEntry(m_state.SetUp->ProgramFolder, static_cast<int>(index) + 1, page, true);
    }
    m_collaborators.pump.processEvents();
}

void PageListRun::finish()
{
    m_collaborators.cursor.setCursor(platform::CursorShape::Normal);
    m_view.setGaugePosition(0);
    stopTimers();
    // When the program is terminating, only the run's state ends: no information page is written
    // and the view is not restored.
    if (!m_state.ApplicationTerminating()) {
        m_collaborators.steps.RecreateClient();
        m_view.setText(Label::lblBytesRead, "");
        m_view.setText(Label::lblDocLoc, "");
        m_totals.finishText = m_collaborators.pages.dateAndTime();
        if (m_state.Stopped())
            m_informationLines.push_back(kCancelledLine);
        rememberWriteProblem(m_collaborators.pages.resultFile("PageInfo.htm"),
                             m_collaborators.pages.WritePageInfo(m_entries, m_informationLines, m_totals));
        // Inserted first, so the information page leads the list and each page's entry follows.
        m_entries.insert(m_entries.begin(), m_collaborators.pages.resultFile("PageInfo.htm").string());
        m_view.setEnabled(Command::sbViewResults, true);
        m_view.setEnabled(Command::sbOpenFile, true);
        m_view.setLinkList(m_entries);
        ResultPages::keepResultList(m_state, m_entries);
        m_view.setEnabled(Command::sbFind, true);
        m_view.setEnabled(Command::mnuEditUnselect, true);
        m_collaborators.timers.tmrDeath->setEnabled(false);
        m_view.setCaption(kProduct);
        m_state.endVerifying();
        m_view.setLocationReadOnly(false);
        m_view.setEnabled(Command::sbStop, false);
        m_state.endPageListRun();
        m_view.setLocationText("");
        m_view.setEnabled(Command::btnLocation, false);
        m_view.setText(Label::lblStatus, m_state.Stopped() ? "Verification Was Cancelled" : "Done Verifying Page List");
        m_view.setLight(Light::Gray);
        m_collaborators.pump.processEvents();
        // Reported once, after the run, with only the first file that failed.
        if (!m_unwritten.empty())
            m_collaborators.problems.cannotWrite(m_unwritten, m_unwrittenReason);
    } else {
        m_view.setCaption(kProduct);
        m_state.endVerifying();
        m_state.endPageListRun();
    }
    m_entries.clear();
    m_informationLines.clear();
    // Stop is cleared last, after finish has used it for the cancelled line and the status text.
    m_state.clearStop();
}

void PageListRun::rememberWriteProblem(const std::filesystem::path& file, const platform::WriteResult& written)
{
    // Keeps only the first failure: if result2.htm and then PageInfo.htm cannot be written, only
    // result2.htm is reported.
    if (written || !m_unwritten.empty())
        return;
    m_unwritten = file;
    m_unwrittenReason = written.error;
}

} // namespace linkverifier
