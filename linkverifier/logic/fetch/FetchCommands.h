#pragma once
// The commands that fetch the page named in the location box: a web page (HTTP, or HTTPS through the TLS
// layer) is requested and read by the socket handlers, a local file is read from disk with its
// base link; both are prepared and shown by the page intake. Also the location box's rules, the
// open-file command, the read timer, the stop of a connection and the display reset.
//
// The request is sent and this returns; the page arrives later through the read handler, and
// the close of the connection (the server's, the end marker's, the read timer's) ends the read.
// A read that brought nothing of the page is the failure 30010 instead of an empty page.

#include <string>

namespace platform {
class CursorService;
class DialogService;
class EventPump;
class TimeSource;
} // namespace platform

namespace linkverifier {

class FailureRecorder;
class FetchView;
class PageIntake;
class Requests;
class SocketHandlers;
struct EngineTimers;
struct SitepatrolState;

// The document name as the error label shows it: longer than 10 characters, its first 7, "..."
// and its last 8.
std::string shortDocumentName(const std::string& name);

// Whether the go button may be pressed for the location box holding `text`.
bool locationButtonEnabled(const SitepatrolState& state, const std::string& text);

class FetchCommands {
public:
    struct Collaborators {
        SitepatrolState& state;
        FetchView& view;
        Requests& requests;
        SocketHandlers& handlers;
        PageIntake& intake;
        EngineTimers& timers;
        FailureRecorder& failures;
        platform::EventPump& pump;
        platform::CursorService& cursor;
        platform::DialogService& dialogs;
        platform::TimeSource& clock;
    };

    explicit FetchCommands(Collaborators collaborators);

    // Fetches the location in the location box. Every failure is reported here, none escapes.
    void btnLocationClick();
    // A link clicked in the browser pane that names a page: fetched as a followed link, which
    // keeps MainIndex, with Back To Main off while it is fetched.
    void followLink(const std::string& link);
    // Back To Main: the page the user last fetched, fetched as the user's own again.
    void btnMainIndexClick();
    // Go To This Location of the link or page list: the display reset and `entry` fetched.
    void goTo(const std::string& entry);
    // A key typed into the location box; `key` becomes 0 when the key is to be swallowed.
    void edURLKeyPress(char& key);
    // Asks for a local HTML file and fetches it.
    void sbOpenFileClick();
    // The read timer: no data for 20 s ends the read with what has come.
    void tmrBaseReadTimer();
    // The cancel timer, half the time-out after a connection was made: the connection counts as
    // timed out, and a page read that has brought nothing by then ends.
    void tmrCancelTimer();
    // The client component's time-out outside a run.
    void ClientTimeOut();
    // Ends the current connection; a failure there rebuilds the client.
    void StopClient();
    // Clears the window for a new fetch.
    void ResetDisplay();

private:
    void fetch(bool followed);
    void fetchLocalFile();
    void pageReadEnded();
    void reportFailure(const std::string& message, bool greyWhenForced);
    int timeOutSeconds() const;

    Collaborators m_collaborators;
    SitepatrolState& m_state;
    FetchView& m_view;
    std::string m_shortDocument;
    bool m_readFailed = false;
};

} // namespace linkverifier
