#pragma once
// The result pages of the verifier, line by line: the page of one checked page completed from
// the collector, the saved-as notice of a page too large for the browser pane, the page error
// section, the blocks and per-page files of a page-list run, the page-list information page and
// the connection-lost page. Outside texts are escaped; the fixed texts stay as they are. It does
// not show anything: the main window loads the lines into the browser pane.

#include "linkverifier/logic/values/THTMLResult.h"
#include "platform/runtime/Files.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {
class DateTimeTexts;
class EventPump;
class TimeSource;
} // namespace platform

namespace linkverifier {

struct SitepatrolState;

// The run's totals over all pages of a page-list run, for its information page.
struct PageInfoTotals {
    std::string startText; // date and time the run began
    std::string finishText;
    std::int64_t locationErrors = 0;
    std::int64_t linksFound = 0;
    std::int64_t imageLinks = 0;
    std::int64_t movedLinks = 0;
    std::int64_t validLinks = 0;
    std::int64_t invalidLinks = 0;
    std::int64_t totalFileSize = 0;
    std::int64_t locationsWithErrors = 0;
};

// A result page saved to a file instead of shown: how the write went, and the notice to show.
struct SavedResultPage {
    platform::WriteResult written;
    StringList notice;
};

class ResultPages {
public:
    ResultPages(SitepatrolState& state, platform::EventPump& pump, platform::TimeSource& clock,
                const platform::DateTimeTexts& texts);

    // Completes the result page in the collector's HeaderLines for the page location given and
    // copies it to LastResultPage. Nothing while the program ends or without a collector.
    void WriteResultPage(const std::string& page);
    // The last result page and result list are kept here alone; these keep them for the page
    // intake (a result file viewed) and the page-list run (its list of result files).
    static void keepResultPage(SitepatrolState& state, const StringList& lines);
    static void keepResultList(SitepatrolState& state, const StringList& entries);
    // The page error section, added to HeaderLines.
    void AppendPageError(const std::string& text);
    // The too-large fallback but for the browser pane: saves HeaderLines as
    // "Results/result.htm" and gives the saved-as notice that the page intake shows instead.
    SavedResultPage SaveTooLargeResultPage();
    // The page the page intake shows when the connection was lost during a run.
    StringList connectionLostPage() const;

    // The blocks of a page-list run.
    void AddPageNotRead(const std::string& page);
    void AddNoLinksChecked(const std::string& page);
    // After a fresh Clear, the head of a page that failed with an exception.
    void StartFailedPage(const std::string& page);
    void AddCancelledNote();
    // Saves HeaderLines as "Results/result<n>.htm", the n-th page's file.
    platform::WriteResult SavePageResult(int number);
    // Adds the page-list information page to `lines` and saves them as "Results/PageInfo.htm".
    platform::WriteResult WritePageInfo(const StringList& entries, StringList& lines, const PageInfoTotals& totals);

    // The clock's texts: date and time for the footers, time of day for a run's start and end.
    std::string dateAndTime() const;
    std::string timeOfDay() const;

    std::filesystem::path resultFile(const std::string& name) const;

private:
    std::string footerLine() const;

    SitepatrolState& m_state;
    platform::EventPump& m_pump;
    platform::TimeSource& m_clock;
    const platform::DateTimeTexts& m_texts;
};

// The n-th page's entry of a page-list run: program folder + "Results/result" + n + ".htm  (Page-" +
// page + ")", or with " has ERRORS" before the "(Page-" when the page had an error.
std::string pageResultEntry(const std::filesystem::path& programFolder, int number, const std::string& page,
                            bool hasErrors);
// The file an entry names: its text before the first "has ERRORS", else before the first
// "(Page-", trimmed; an entry with neither is the whole entry, trimmed.
std::string resultEntryFileName(const std::string& entry);

} // namespace linkverifier
