#pragma once
// The page-list run (Check Page List): every page in the list of pages to be checked is fetched,
// judged by its own text, has its links checked, and gets a result page of its own; at the end
// the page-list information page with the totals leads the list of result entries. The run is
// silent (PageListRun is set) and always ends idle: a page that fails is recorded and the next
// one follows, a stop still writes the current page's file, and a result file that cannot be
// written is reported once after the run.
//
// It does not fetch or check anything itself: the steps below do, as the main window's go
// button and Check Links do.

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/results/ResultPages.h"

#include <cstdint>
#include <string>

namespace platform {
class CursorService;
class EventPump;
class TimeSource;
} // namespace platform

namespace linkverifier {

class FailureRecorder;
class FetchView;
class FileProblems;
struct EngineTimers;

// The engine's commands the run drives.
class PageListSteps {
public:
    virtual ~PageListSteps() = default;
    // Fetches and prepares the page in the location box and fills the link list with its links;
    // reports its own failures. It may return before the page is in.
    virtual void fetchPage() = 0;
    // Checks every link of the link list into the result collector (Check Links).
    virtual void checkLinks() = 0;
    virtual void RecreateClient() = 0;
    virtual void StopClient() = 0;
    // The status line of the page just read ("HTTP/1.0 404 Not Found"); empty when none.
    virtual std::string pageStatusLine() const = 0;
};

class PageListRun {
public:
    struct Collaborators {
        SitepatrolState& state;
        FetchView& view;
        PageListSteps& steps;
        EngineTimers& timers;
        ResultPages& pages;
        FailureRecorder& failures;
        FileProblems& problems;
        platform::EventPump& pump;
        platform::CursorService& cursor;
        platform::TimeSource& clock;
    };

    // Rounds of message processing after a failed page, each returning at once.
    static constexpr int kSettleRounds = 50;
    // A page above this many bytes gets extra rounds before its links are checked.
    static constexpr std::int64_t kLargePage = 200000;
    static constexpr int kLargePageRounds = 15;

    explicit PageListRun(Collaborators collaborators);

    // The whole run over the entries of the link list; nothing when it is empty.
    void btnCheckPageListClick();

private:
    enum class PageEnd { Next, EndRun };

    void start();
    PageEnd runPage(std::size_t index);
    // Each page begins with an empty record, reply and client; false when the run is to end.
    bool clearForPage();
    void announcePage(int number, const std::string& page);
    bool fetchAndWait(const std::string& page);
    void pageNotRead(const std::string& message, const std::string& page);
    // The page's verdict, its links checked, its counts and its file; false when the program ends.
    bool concludePage(std::size_t index, const std::string& page);
    void judgeAndCheck(const std::string& page, bool& statusFailure, bool& pageFailed);
    // The page's part of the run's totals; true when the page has errors.
    bool countPage(const std::string& page, bool pageRead, bool statusFailure, bool pageFailed);
    void writePage(std::size_t index, const std::string& page, bool hasErrors);
    void failedPage(std::size_t index, const std::string& page);
    void finish();
    void showProgressCaption(std::size_t index, const std::string& page);
    void stopTimers();
    void settle();
    void rememberWriteProblem(const std::filesystem::path& file, const platform::WriteResult& written);

    Collaborators m_collaborators;
    SitepatrolState& m_state;
    FetchView& m_view;
    // The run's own copy of the pages, so nothing a handler does to the lists changes the run.
    StringList m_pages;
    std::size_t m_index = 0; // the page in work
    StringList m_entries;
    StringList m_informationLines;
    PageInfoTotals m_totals;
    std::filesystem::path m_unwritten;
    std::string m_unwrittenReason;
};

} // namespace linkverifier
