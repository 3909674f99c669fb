#pragma once
// The link verification run: the links of the page in the link list (the selected ones, else
// all) checked strictly one after the other, each on a new client component, each outcome judged
// by the reply status rules and recorded as a success or a failure, and the result page written
// and shown at the end. Every wait blocks in the event pump, so the socket events, the timers and
// the stop and pause buttons work while it runs. A web link that gained its closing "/" from the
// folder rule (a last segment without ".") and is not found there is asked once more as written,
// since a file may well have no extension; the second answer decides.
//
// It does not deal with the time limits, the stop or the pause (RunSupervisor), nor with how a
// reply is read (the socket handlers) or judged (the status rules).
//
// It owns the run's record (RunRecord): the other units change it only through the operations
// below.

#include "linkverifier/logic/values/Protocol.h"
#include "linkverifier/logic/values/RunRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class CursorService;
class EventPump;
class TimeSource;
} // namespace platform

namespace linkverifier {

class EInvalidLocation;
class FailureRecorder;
class NetworkEngine;
class FetchView;
class RunView;
class ResultPages;
class RunSupervisor;
struct EngineTimers;
struct SitepatrolState;

// What the status panel shows for a working link of a kind: "File OK", "News OK", ...
std::string successWord(Protocol kind);

// The mail server's answer as the last line of a success record shows it: the first "<" becomes
// two blanks and a double quote, the first ">" a double quote.
std::string mailDetailForRecord(const std::string& detail);

class LinkRun {
public:
    struct Collaborators {
        SitepatrolState& state;
        FetchView& view;
        RunView& runView;
        NetworkEngine& engine;
        RunSupervisor& supervisor;
        EngineTimers& timers;
        FailureRecorder& failures;
        ResultPages& pages;
        platform::EventPump& pump;
        platform::CursorService& cursor;
        platform::TimeSource& clock;
    };

    explicit LinkRun(Collaborators collaborators);

    // The whole run, from Check Links. Every failure is recorded here; none escapes.
    void btnCheckLinksClick();
    // Check Links as the user gives it: refused while a page-list run goes, as that run checks
    // each page's links itself.
    void checkLinksCommand();

    void BeginLinkCheck();
    void CollectLinksToVerify();
    // Resets the state of one check and gives the `index`-th link, completed.
    std::string PrepareLinkForCheck(std::size_t index);
    // Resolves the link by its kind, starts its request and waits until the check is over.
    void VerifyLink(const std::string& link);
    // True: the link works; false: the check was stopped. Raises the failure otherwise.
    bool CheckLinkOutcome();
    // The run's time-out handler of the client.
    void LinkTimeOut();

    // --- What the other units ask of the run's record ---

    // A page of the page-list run begins: no counts and no times yet.
    static void resetRunRecord(SitepatrolState& state);
    // The page-list run's own times of a page: its fetch began, its links were done.
    static void noteRunStarted(SitepatrolState& state, std::string time);
    static void noteRunFinished(SitepatrolState& state, std::string time);
    // Moved links the status rules of a link or of a page found.
    static void addMovedLinks(SitepatrolState& state, std::int32_t count);
    // A quick verification counts its moved links afresh.
    static void forgetMovedLinks(SitepatrolState& state);

private:
    enum class LinkEnd { Next, EndLoop, EndRun };

    void startRun();
    LinkEnd checkOneLink(std::size_t index, std::size_t count);
    LinkEnd checkAndRecord(std::size_t index, std::size_t count);
    // One check of `link`, from its request to its outcome; a failure is raised.
    LinkEnd checkOnce(const std::string& link);
    // The list entry `entry` as written, when the link `checked` is that web link with only the
    // "/" added that the folder rule gives a last segment without a ".".
    std::optional<std::string> linkAsWritten(const std::string& entry, const std::string& checked) const;
    // The failure says the server has no such file: 30002, or a 4xx status line.
    bool isNotFound(const EInvalidLocation& failure) const;
    void prepareSecondCheck();
    void setCheckTimeOut();
    void recordSuccess(const std::string& link, const std::string& startTime, const std::string& finishTime);
    void failLink(const std::string& message, bool cancelWhenForced);
    LinkEnd afterLink();
    void showResultPage();
    void finalCleanUp();
    void waitForCheck();
    void evaluateReply();
    int timeOutSeconds() const;
    RunRecord::Fields& record();

    Collaborators m_collaborators;
    SitepatrolState& m_state;
    FetchView& m_view;
    std::string m_keptLocation;
    std::string m_shortPage;
    std::size_t m_successes = 0;
    std::size_t m_failures = 0; // links whose check ended in a failure
    // The links the link list held when the run collected its links.
    std::size_t m_listedLinks = 0;
    std::string m_finishTime;
    // The status code of the last web reply judged, when it had a status line.
    std::optional<int> m_replyStatus;
};

} // namespace linkverifier
