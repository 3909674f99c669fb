#pragma once
// What happens to a page once it is in PageLines: PrepareFile re-splits it into one tag per line,
// searches its links into the link list, shows it in the browser pane, takes its base location
// and title from the pane and records the visited page; SearchLinks fills the link list, or the
// page list in its two page-list modes, with the labels that go with them. The text rules are
// the page preparation's and the link search's; this wires them to the window.
//
// It owns the page (ShownPage) and the listed pages (ListedPages): every change to them is made
// here, the page reads' pieces handed in and the other units' changes asked for through the
// operations below.

#include "linkverifier/logic/network/ServerResolution.h"
#include "linkverifier/logic/values/StringList.h"
#include "platform/runtime/Files.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class CursorService;
class DialogService;
class EventPump;
class TimeSource;
} // namespace platform

namespace linkverifier {

class FetchView;
class FailureRecorder;
class ResultPages;
struct EngineTimers;
struct LinkOptions;
struct SitepatrolState;

// The link options of the Options menu and the preferences' skip list.
LinkOptions linkOptionsOf(const SitepatrolState& state);

// The resolution of a page's base location taken into the state: the pieces of its server, and
// BaseFolder and SiteRoot. A failure is raised and leaves every field as it was.
void ResolveBaseServer(SitepatrolState& state, const std::string& location);

class PageIntake {
public:
    struct Collaborators {
        SitepatrolState& state;
        FetchView& view;
        EngineTimers& timers;
        FailureRecorder& failures;
        platform::EventPump& pump;
        platform::CursorService& cursor;
        platform::DialogService& dialogs;
        platform::TimeSource& clock;
        std::function<void()> resetDisplay;
    };

    explicit PageIntake(Collaborators collaborators);

    void PrepareFile();
    void SearchLinks();

    // The page read's body lines as they come, appended to PageLines; `lines` is left empty.
    void keepReadLines(StringList& lines);
    // A local file read: its lines become the page.
    void keepLocalPage(StringList lines);

    // --- What the other units ask of the page ---

    // A fetch of `location` begins: it is the document shown, and its base is not known yet.
    static void beginDocument(SitepatrolState& state, const std::string& location);
    // The page about to be fetched or the link about to be checked.
    static void aimAt(SitepatrolState& state, const std::string& location);
    // The base of a page, as a base resolution found it, with the pieces of its server; a
    // failure is raised and leaves every field as it was.
    static void takePageBase(SitepatrolState& state, const Resolution& resolution);
    // The user cancelled the base question of a local file: its links are joined to "/".
    static void baseQuestionCancelled(SitepatrolState& state);
    // No base until the next page names one.
    static void forgetBase(SitepatrolState& state);
    static void emptyPage(SitepatrolState& state);
    // `lines` become the page: a result page, or a notice in its place.
    static void showPage(SitepatrolState& state, StringList lines);
    // The page's lines handed over to be judged and dropped; the page is empty after.
    static StringList takePageLines(SitepatrolState& state);
    // No image links counted until the next search; the second also forgets the page's size.
    static void forgetImageLinks(SitepatrolState& state);
    static void forgetPageFigures(SitepatrolState& state);

    // A result file read for the browser pane: its lines are the page and the last result page,
    // and the verification display ends.
    static void takeResultPage(SitepatrolState& state, const std::string& file, StringList lines);
    // The last result page becomes the page again; the lines to show.
    static const StringList& showPreviousResultPage(SitepatrolState& state);
    // The result page was too large for the browser pane: the reply and the page are emptied,
    // the result page is saved as "Results/result.htm" and the saved-as notice becomes the page.
    static platform::WriteResult showTooLargeResultPage(SitepatrolState& state, ResultPages& pages);
    // The connection was lost during a run: the connection-lost page becomes the page and all
    // verification stops.
    static void showConnectionLostPage(SitepatrolState& state, ResultPages& pages);

    // The listed pages kept, handed over to be rewritten (and kept again), one dropped, or all
    // forgotten.
    static void keepListedPages(SitepatrolState& state, StringList pages);
    static StringList takeListedPages(SitepatrolState& state);
    static void dropListedPage(SitepatrolState& state, const std::string& page);
    static void forgetListedPages(SitepatrolState& state);

private:
    void prepareAndShow();
    void showPage(std::int64_t characterCount);
    // Makes `base` the base of the page's links; one that cannot be resolved leaves them as they were.
    void takeBase(const std::string& base);
    void showDone();
    void closePreparation();
    void recordVisitedPage();
    bool stopRequested() const;
    void setGaugeMaximum(std::size_t maximum);
    void setInformationMaximum(std::size_t maximum);

    Collaborators m_collaborators;
    SitepatrolState& m_state;
    FetchView& m_view;
    std::size_t m_gaugeMaximum = 0;
    std::size_t m_informationMaximum = 0;
};

} // namespace linkverifier
