#pragma once
// What happens to a page once it is in PageLines: PrepareFile re-splits it into one tag per line,
// searches its links into the link list, shows it in the browser pane, takes its base location
// and title from the pane and records the visited page; SearchLinks fills the link list, or the
// page list in its two page-list modes, with the labels that go with them. The text rules are
// the page preparation's and the link search's; this wires them to the window.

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
class ListSpiller;
struct EngineTimers;
struct LinkOptions;
struct SitepatrolState;

// The link options of the Options menu and the preferences' skip list.
LinkOptions linkOptionsOf(const SitepatrolState& state);

class PageIntake {
public:
    struct Collaborators {
        SitepatrolState& state;
        FetchView& view;
        EngineTimers& timers;
        ListSpiller& spiller;
        platform::EventPump& pump;
        platform::CursorService& cursor;
        platform::DialogService& dialogs;
        platform::TimeSource& clock;
        std::function<void()> resetDisplay;
    };

    explicit PageIntake(Collaborators collaborators);

    void PrepareFile();
    void SearchLinks();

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
