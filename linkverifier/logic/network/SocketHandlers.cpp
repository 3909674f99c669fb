/*
 * Turns the socket component's events into status texts, connection-state reports and kept reply
 * data for the fetch and the link checks. install binds the handler table to these members. Each
 * read takes at most one 512-byte piece through Requests::receive, after pumping events and
 * checking that the socket is still the current client's. The page fetch feeds its pieces to a
 * header reader and hands finished lines to onPageLines until an end marker, a byte or time cap,
 * or the close. A web link check keeps its reply in Reply until the reply is whole; mail, news,
 * FTP and gopher checks keep the text of each piece as a reply line.
 */
#include "linkverifier/logic/network/SocketHandlers.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/network/EngineTimers.h"
#include "linkverifier/logic/network/RequestHandlers.h"
#include "linkverifier/logic/network/Requests.h"
#include "linkverifier/logic/views/FetchView.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"
#include "socketclient/logic/ESockError.h"

#include <cstring>

namespace linkverifier {

using socketclient::TSockCtrl;
using socketclient::TSocketBase;
using socketclient::TSockInfo;

namespace {

// One piece per read, the size the request channel hands on; receivePiece's buffer has one byte
// more.
constexpr int kPieceSize = 512;

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// What follows a status text's words: the part of the address it names, and how.
enum class Subject {
    None,
    Host,               // h.example
    QuotedHost,         // "h.example"
    QuotedHostAndPath,  // "h.example/p.htm"
    QuotedPath,         // "/p.htm"
    QuotedPathFromHost, // "/p.htm From h.example"
    QuotedNewsGroup,    // "comp.lang"
    QuotedNewsName,     // "News:comp.lang"
    QuotedMailHost,     // "mx.example"
    MailUser,           // ann
};

// The text is built from the address fields at the time of the event, so it names whatever the
// last resolution wrote.
std::string subjectText(Subject subject, const SitepatrolState& state)
{
    switch (subject) {
    case Subject::None:
        return {};
    case Subject::Host:
        return state.Address->Host;
    case Subject::QuotedHost:
        return quoted(state.Address->Host);
    case Subject::QuotedHostAndPath:
        return quoted(state.Address->Host + state.Address->Path);
    case Subject::QuotedPath:
        return quoted(state.Address->Path);
    case Subject::QuotedPathFromHost:
        return quoted(state.Address->Path + " From " + state.Address->Host);
    case Subject::QuotedNewsGroup:
        return quoted(state.Address->NewsGroup);
    case Subject::QuotedNewsName:
        return quoted("News:" + state.Address->NewsGroup);
    case Subject::QuotedMailHost:
        return quoted(state.Address->MailHost);
    case Subject::MailUser:
        return state.Address->MailUser;
    }
    // Reached only for a value outside the enumerators; it gives no subject text.
    return {};
}

// infoText takes the first row whose kind and code match, so each pair should appear once.
struct InfoTextRow {
    InfoKind kind;
    TSockInfo code;
    const char* words;
    Subject subject;
};

// The status text of every info handler for every code it shows one for. A code a kind has no
// row for (listening) leaves the text as it is.
constexpr InfoTextRow kInfoTexts[] = {
    {InfoKind::Page, TSockInfo::siSocketCreated, "Contacting Host  ", Subject::QuotedHost},
    {InfoKind::Page, TSockInfo::siConnecting, "Connecting To  ", Subject::QuotedHost},
    {InfoKind::Page, TSockInfo::siConnected, "Connected To  ", Subject::QuotedHost},
    {InfoKind::Page, TSockInfo::siReceiving, "Reading File  ", Subject::QuotedPathFromHost},
    {InfoKind::Page, TSockInfo::siSending, "Sending Request To  ", Subject::QuotedHost},
    {InfoKind::Page, TSockInfo::siClosed, "Disconnected From  ", Subject::QuotedHost},
    {InfoKind::Page, TSockInfo::siTimedOut, "Timed Out", Subject::None},
    {InfoKind::WebLink, TSockInfo::siSocketCreated, "Contacting Host  ", Subject::QuotedHost},
    {InfoKind::WebLink, TSockInfo::siConnecting, "Connecting To  ", Subject::QuotedHost},
    {InfoKind::WebLink, TSockInfo::siConnected, "Connected To  ", Subject::QuotedHost},
    {InfoKind::WebLink, TSockInfo::siReceiving, "Reading File ", Subject::QuotedPath},
    {InfoKind::WebLink, TSockInfo::siSending, "Looking For ", Subject::QuotedHostAndPath},
    {InfoKind::WebLink, TSockInfo::siClosed, "Disconnected From  ", Subject::QuotedHost},
    {InfoKind::WebLink, TSockInfo::siTimedOut, "Timed Out", Subject::None},
    {InfoKind::News, TSockInfo::siSocketCreated, "Contacting ", Subject::QuotedNewsName},
    {InfoKind::News, TSockInfo::siConnecting, "Connecting To ", Subject::QuotedNewsName},
    {InfoKind::News, TSockInfo::siConnected, "Connected To ", Subject::QuotedNewsName},
    {InfoKind::News, TSockInfo::siReceiving, "Receiving News Information From ", Subject::QuotedNewsName},
    {InfoKind::News, TSockInfo::siSending, "Verifying News Group: ", Subject::QuotedNewsGroup},
    {InfoKind::News, TSockInfo::siClosed, "Disconnected From ", Subject::QuotedNewsName},
    {InfoKind::News, TSockInfo::siTimedOut, "Timed Out", Subject::None},
    {InfoKind::Gopher, TSockInfo::siSocketCreated, "Contacting Gopher Server: ", Subject::Host},
    {InfoKind::Gopher, TSockInfo::siConnecting, "Connecting To Gopher Server: ", Subject::Host},
    {InfoKind::Gopher, TSockInfo::siConnected, "Connected To Gopher Server: ", Subject::Host},
    {InfoKind::Gopher, TSockInfo::siReceiving, "Verifying Gopher Server: ", Subject::Host},
    {InfoKind::Gopher, TSockInfo::siSending, "Requesting Information From Gopher Server: ", Subject::Host},
    {InfoKind::Gopher, TSockInfo::siClosed, "Disconnected From Gopher Server: ", Subject::Host},
    {InfoKind::Gopher, TSockInfo::siTimedOut, "Timed Out", Subject::None},
    {InfoKind::Ftp, TSockInfo::siSocketCreated, "Contacting Ftp ", Subject::QuotedHost},
    {InfoKind::Ftp, TSockInfo::siConnecting, "Connecting Ftp ", Subject::QuotedHost},
    {InfoKind::Ftp, TSockInfo::siConnected, "Connected Ftp  ", Subject::QuotedHost},
    {InfoKind::Ftp, TSockInfo::siReceiving, "Verifying Ftp ", Subject::Host},
    {InfoKind::Ftp, TSockInfo::siSending, "Sending Request To  ", Subject::QuotedHost},
    {InfoKind::Ftp, TSockInfo::siClosed, "Disconnected From  ", Subject::QuotedHost},
    {InfoKind::Ftp, TSockInfo::siTimedOut, "Timed Out", Subject::None},
    {InfoKind::Mail, TSockInfo::siSocketCreated, "Contacting Mail Server  ", Subject::QuotedMailHost},
    {InfoKind::Mail, TSockInfo::siConnecting, "Connecting To Mail Server ", Subject::QuotedMailHost},
    {InfoKind::Mail, TSockInfo::siConnected, "Connected To  ", Subject::QuotedMailHost},
    {InfoKind::Mail, TSockInfo::siReceiving, "Looking For User ", Subject::MailUser},
    {InfoKind::Mail, TSockInfo::siSending, "Sending Request To Mail Server ", Subject::QuotedMailHost},
    {InfoKind::Mail, TSockInfo::siClosed, "Disconnected From  Mail Server ", Subject::QuotedMailHost},
    {InfoKind::Mail, TSockInfo::siTimedOut, "Timed Out", Subject::None},
};

// The watchdog rests while a read is handled and runs again after it, unless the program is
// ending; nothing when the read leaves it alone (`rests` false).
auto restWatchdog(const SitepatrolState& state, EngineTimers& timers, bool rests = true)
{
    // The returned guard must be kept in a named local, as the read handlers do with rearm:
    // discarded at once, it would re-enable the watchdog before the read is handled. It captures
    // state and timers by reference, so both must outlive it.
    if (rests)
        timers.tmrDeath->setEnabled(false);
    return platform::ScopeExit([&state, &timers, rests] {
        if (rests && !state.ApplicationTerminating())
            timers.tmrDeath->setEnabled(true);
    });
}

constexpr std::string_view kEndMarkers[] = {"</HTML>", "</BODY>"};
// Both markers are seven characters long, so one size serves the end offset and the length of the
// carried tail.
constexpr std::size_t kEndMarkerSize = 7;

// Where the first end marker of `text` ends, in any letter case; npos when it holds none.
std::size_t endOfFirstMarker(std::string_view text)
{
    // Upper-casing a copy makes the markers match in any letter case. npos is the largest size_t,
    // so min keeps the earliest marker found: "a</body>" finds "</BODY>" at 1 and gives 8.
    const std::string upper = platform::upperCase(text);
    std::size_t first = std::string::npos;
    for (std::string_view marker : kEndMarkers)
        first = std::min(first, upper.find(marker));
    return first == std::string::npos ? first : first + kEndMarkerSize;
}

// The end of the page in a piece, in any letter case: a page ends at the first piece that holds it.
bool holdsEndMarker(const std::string& piece)
{
    return endOfFirstMarker(piece) != std::string::npos;
}

const char* protocolName(Protocol linkProtocol)
{
    // The names are taken in the order of Protocol's values; a value past the table gives nullptr,
    // and ClientConnect then leaves the protocol label as it was.
    static const char* const kNames[] = {"http", "https", "news", "ftp", "gopher", "mail", "file"};
    const auto index = static_cast<std::size_t>(linkProtocol);
    return index < std::size(kNames) ? kNames[index] : nullptr;
}

} // namespace

std::optional<std::string> infoText(InfoKind kind, TSockInfo code, const SitepatrolState& state)
{
    // A time-out the program forced on a page fetch is no news to the user.
    if (kind == InfoKind::Page && code == TSockInfo::siTimedOut && state.ForcedTimeOut())
        return std::nullopt;
    // Without a row for the pair, the caller leaves the status text as it was.
    for (const InfoTextRow& row : kInfoTexts) {
        if (row.kind == kind && row.code == code)
            return row.words + subjectText(row.subject, state);
    }
    return std::nullopt;
}

std::optional<Connection> connectionStateOf(TSockInfo code)
{
    // A code with no connection state gives nullopt, and info() then does nothing at all, not even
    // change the text.
    switch (code) {
    case TSockInfo::siSocketCreated:
        return Connection::Contacting;
    case TSockInfo::siConnecting:
        return Connection::Connecting;
    case TSockInfo::siConnected:
        return Connection::Connected;
    case TSockInfo::siReceiving:
        return Connection::Reading;
    case TSockInfo::siSending:
        return Connection::Sending;
    case TSockInfo::siClosed:
        return Connection::Disconnected;
    case TSockInfo::siTimedOut:
        return Connection::TimedOut;
    default:
        return std::nullopt;
    }
}

SocketHandlers::SocketHandlers(SitepatrolState& state, FetchView& view, Requests& requests, EngineTimers& timers,
                               platform::EventPump& pump, platform::CursorService& cursor, platform::TimeSource& clock)
    : m_state(state)
    , m_view(view)
    , m_requests(requests)
    , m_timers(timers)
    , m_pump(pump)
    , m_cursor(cursor)
    , m_clock(clock)
    , m_pacedPump(pump, clock, {})
{
}

// Each handler captures this, so this object must outlive every use of the table it fills.
void SocketHandlers::install(RequestHandlers& handlers)
{
    handlers.ClientInfo = [this](TSockCtrl* s, TSockInfo c, TSocketBase* k) { ClientInfo(s, c, k); };
    handlers.LinkClientInfo = [this](TSockCtrl* s, TSockInfo c, TSocketBase* k) { LinkClientInfo(s, c, k); };
    handlers.NewsClientInfo = [this](TSockCtrl* s, TSockInfo c, TSocketBase* k) { NewsClientInfo(s, c, k); };
    handlers.GopherClientInfo = [this](TSockCtrl* s, TSockInfo c, TSocketBase* k) { GopherClientInfo(s, c, k); };
    handlers.FtpClientInfo = [this](TSockCtrl* s, TSockInfo c, TSocketBase* k) { FtpClientInfo(s, c, k); };
    handlers.MailClientInfo = [this](TSockCtrl* s, TSockInfo c, TSocketBase* k) { MailClientInfo(s, c, k); };
    handlers.ClientConnect = [this](TSockCtrl* s, TSocketBase* k) { ClientConnect(s, k); };
    handlers.GopherClientConnect = [this](TSockCtrl* s, TSocketBase* k) { GopherClientConnect(s, k); };
    handlers.MailClientConnect = [this](TSockCtrl* s, TSocketBase* k) { MailClientConnect(s, k); };
    handlers.ClientRead = [this](TSockCtrl* s, TSocketBase* k) { ClientRead(s, k); };
    handlers.LinkClientRead = [this](TSockCtrl* s, TSocketBase* k) { LinkClientRead(s, k); };
    handlers.FtpClientRead = [this](TSockCtrl* s, TSocketBase* k) { FtpClientRead(s, k); };
    handlers.GopherClientRead = [this](TSockCtrl* s, TSocketBase* k) { GopherClientRead(s, k); };
    handlers.MailClientRead = [this](TSockCtrl* s, TSocketBase* k) { MailClientRead(s, k); };
    handlers.NewsClientRead = [this](TSockCtrl* s, TSocketBase* k) { NewsClientRead(s, k); };
}

// --- The page read ---

void SocketHandlers::armPageRead(int timeOutSeconds)
{
    // Everything from an earlier read is dropped, including the kept status line.
    m_pageRead = PageRead{};
    m_pageStatusLine.clear();
    m_pageRead.armed = true;
    m_pageRead.startedMs = m_clock.nowMs();
    // The limit is the time-out times kMaxPageReadTimeOuts in milliseconds, so a 30-second
    // time-out allows 30000 ms times that count. A time-out of 0 gives 0, and pageReadMustEnd then
    // drops the time test.
    m_pageRead.limitMs = static_cast<std::int64_t>(timeOutSeconds) * 1000 * kMaxPageReadTimeOuts;
    // The status line stays inside the reader, where pageStatusLine reads it, instead of going out
    // with the page lines.
    m_pageRead.header.emplace(StatusLine::Drop);
}

void SocketHandlers::finishPageRead()
{
    // Once finished, or never armed, there is no reader and a second call does nothing.
    if (!m_pageRead.header)
        return;
    m_pageRead.header->finish(m_pageLines);
    handOnPageLines();
    // The status line is copied out before the reader goes, so pageStatusLine still answers after
    // the read.
    m_pageStatusLine = m_pageRead.header->statusLine();
    m_pageRead.header.reset();
}

const std::string& SocketHandlers::pageStatusLine() const
{
    return m_pageRead.header ? m_pageRead.header->statusLine() : m_pageStatusLine;
}

void SocketHandlers::keepPagePiece(const std::string& piece)
{
    m_pageRead.received += static_cast<std::int64_t>(piece.size());
    // A piece after finishPageRead starts a fresh reader rather than being lost.
    if (!m_pageRead.header)
        m_pageRead.header.emplace(StatusLine::Drop);
    m_pageRead.header->feed(piece, m_pageLines);
    handOnPageLines();
}

void SocketHandlers::handOnPageLines()
{
    // bodyBytes counts the line texts as the reader gave them, before they are handed on.
    for (const std::string& line : m_pageLines)
        m_pageRead.bodyBytes += static_cast<std::int64_t>(line.size());
    if (onPageLines && !m_pageLines.empty())
        onPageLines(m_pageLines);
    // Cleared after each hand-on, so no line reaches onPageLines twice.
    m_pageLines.clear();
}

bool SocketHandlers::pageReadMustEnd() const
{
    // The byte cap counts every piece received, header included.
    if (m_pageRead.received >= kMaxPageBytes)
        return true;
    return m_pageRead.limitMs > 0 && m_clock.nowMs() - m_pageRead.startedMs >= m_pageRead.limitMs;
}

void SocketHandlers::showBytesRead()
{
    m_view.setText(Label::lblBytesRead, std::to_string(m_state.Reply->BytesRead) + " bytes read");
}

void SocketHandlers::closeClient()
{
    try {
        m_requests.CloseBaseSocket();
    } catch (const socketclient::ESockError&) {
        // A close that fails still ends the program's own close in the state, so nothing keeps
        // waiting for it.
        m_state.endOwnClose();
    }
}

void SocketHandlers::pumpPaced()
{
    m_pacedPump.keepGoing();
}

std::string SocketHandlers::receivePiece(TSocketBase* socket, bool whenConnected)
{
    auto* client = m_state.Client.get();
    // A read that needs a connection gives nothing when the client is gone or no longer connected.
    if (whenConnected && (!client || !client->Connected()))
        return {};
    char buffer[kPieceSize + 1];
    std::memset(buffer, 0, sizeof buffer);
    int count = 0;
    try {
        count = m_requests.receive(socket, buffer, kPieceSize);
    } catch (const socketclient::ESockError&) {
        count = 0;
    }
    // A failed or empty read gives an empty piece and adds nothing to the network counters.
    if (count <= 0)
        return {};
    m_requests.countReceived(count);
    // The length comes from count, not from the first zero, so bytes after a NUL stay in the
    // piece.
    return std::string(buffer, static_cast<std::size_t>(count));
}

void SocketHandlers::ClientRead(TSockCtrl*, TSocketBase* socket)
{
    // The watchdog rests for the whole read and is re-armed when rearm leaves scope, even after an
    // exception.
    const auto rearm = restWatchdog(m_state, m_timers);
    try {
        // On the program's end readMayGoOn switches the read handler to CheckClientRead and this
        // read stops here.
        if (!readMayGoOn(true))
            return;
        // The read timer is off while events are pumped and back on once the piece is in, so
        // pumping cannot trip it.
        m_timers.tmrBaseRead->setEnabled(false);
        bool done = false;
        pumpPaced();
        // Pumping may have replaced the client, so the socket is compared only after it.
        if (!isClientSocket(socket))
            return; // a late event of an earlier connection
        // The whole piece counts and stays, bytes after a NUL included.
        const std::string piece = receivePiece(socket, true);
        m_timers.tmrBaseRead->setEnabled(true);
        // While the program closes the socket, a piece is not kept and cannot end the page, though
        // BytesRead still counts it.
        if (!m_state.ClosingSocket()) {
            keepPagePiece(piece);
            done = holdsEndMarker(piece) || pageReadMustEnd();
        }
        m_state.Reply.m_fields.BytesRead += static_cast<std::int64_t>(piece.size());
        showBytesRead();
        if (!done)
            return;
        // Done means an end marker in this piece or a cap reached; the timer is stopped so it
        // cannot fire after the read.
        m_timers.tmrBaseRead->setEnabled(false);
        if (m_state.Client && m_state.Client->Connected()) {
            m_view.setText(Label::lblBytesRead, "Done Reading File.");
            closeClient();
            // The events of the close are pumped here, so its siClosed is handled before the read
            // returns.
            m_pump.processEvents();
        }
    } catch (...) {
        // A read that fails leaves the page to the timers and the close.
    }
}

// --- Info handlers ---

void SocketHandlers::info(InfoKind kind, TSockInfo code)
{
    // The status text is set before the state hears of the change.
    const auto next = connectionStateOf(code);
    if (!next)
        return;
    if (const auto text = infoText(kind, code, m_state))
        m_view.setText(Label::lblStatus, *text);
    m_state.connectionReported(*next);
}

void SocketHandlers::ClientInfo(TSockCtrl*, TSockInfo code, TSocketBase*)
{
    // A stopped or aborted run gets no text, and the cursor is left as it is.
    if (m_state.Aborted() || m_state.Stopped())
        return;
    info(InfoKind::Page, code);
    pageInfo(code);
    m_cursor.setCursor(platform::CursorShape::Normal);
}

void SocketHandlers::pageInfo(TSockInfo code)
{
    switch (code) {
    case TSockInfo::siSending:
        // A send before armPageRead is not the page's request and is ignored.
        if (m_pageRead.armed)
            m_pageRead.requestSent = true;
        return;
    case TSockInfo::siClosed: {
        m_timers.tmrBaseRead->setEnabled(false);
        // The page read counts as ended only when the request went out, so a connection that
        // closed before sending does not run onPageReadEnded.
        const bool ended = m_pageRead.armed && m_pageRead.requestSent;
        // Disarming here means a second close does not call onPageReadEnded again.
        m_pageRead.armed = false;
        if (ended && onPageReadEnded) {
            platform::BusyCursor busy(m_cursor);
            onPageReadEnded();
        }
        return;
    }
    case TSockInfo::siTimedOut:
        closeClient();
        return;
    default:
        return;
    }
}

void SocketHandlers::LinkClientInfo(TSockCtrl*, TSockInfo code, TSocketBase* socket)
{
    // The connection a check opens begins its reply. It is told by its creation, not by a
    // socket at another address: the next link's socket is often made where the last one was.
    if (code == TSockInfo::siSocketCreated)
        beginLinkReply(socket);
    if (m_state.Aborted() || m_state.Stopped())
        return;
    info(InfoKind::WebLink, code);
    // The first piece does not end the check: the reply does (LinkClientRead), or the end of the
    // connection that the server made (its close, or a reset that closed the socket), not one
    // this program or its timers made.
    if (code == TSockInfo::siClosed && (m_requests.peerClosed() || !m_state.ClosingSocket()))
        linkReplyWhole();
}

void SocketHandlers::NewsClientInfo(TSockCtrl*, TSockInfo code, TSocketBase*)
{
    if (m_state.Aborted() || m_state.Stopped())
        return;
    info(InfoKind::News, code);
    if (code == TSockInfo::siClosed)
        m_timers.tmrBaseRead->setEnabled(false);
    else if (code == TSockInfo::siTimedOut)
        closeClient();
}

void SocketHandlers::GopherClientInfo(TSockCtrl*, TSockInfo code, TSocketBase*)
{
    if (m_state.Aborted() || m_state.Stopped())
        return;
    info(InfoKind::Gopher, code);
    if (code == TSockInfo::siClosed)
        m_timers.tmrBaseRead->setEnabled(false);
}

void SocketHandlers::FtpClientInfo(TSockCtrl*, TSockInfo code, TSocketBase*)
{
    if (m_state.Aborted() || m_state.Stopped())
        return;
    info(InfoKind::Ftp, code);
}

void SocketHandlers::MailClientInfo(TSockCtrl*, TSockInfo code, TSocketBase*)
{
    if (m_state.Aborted() || m_state.Stopped())
        return;
    info(InfoKind::Mail, code);
    // The mail check counts as done once its connection reports receiving.
    if (code == TSockInfo::siReceiving)
        m_state.linkChecked();
}

// --- Connect handlers ---

void SocketHandlers::fillLinkPanel(TSockCtrl* sender, const std::optional<std::string>& protocolText,
                                   const std::string& hint)
{
    m_cursor.setCursor(platform::CursorShape::Busy);
    // The cancel timer runs from the connect; the next read turns it off in readMayGoOn.
    m_timers.tmrCancel->setEnabled(true);
    if (protocolText)
        m_view.setText(Label::lblProtocol, *protocolText);
    // Without a sender the current client fills the panel; with neither, only the hint is shown.
    TSockCtrl* client = sender ? sender : m_state.Client.get();
    if (client) {
        const std::string& hostName = client->GetHostName();
        // A long host name is shortened for the label: over 15 characters it becomes its first 6,
        // "..." and its last 7.
        m_view.setText(Label::lblHost, hostName.empty() ? client->Address() : shortName(hostName));
        m_view.setText(Label::lblAddress, client->GetIPAddress());
        const std::uint16_t port = client->GetPortNumber();
        // A port of 0 shows the scheme text instead.
        m_view.setText(Label::lblPort, port != 0 ? std::to_string(port) : m_state.Address->Scheme);
    }
    m_view.setText(Label::lblHintURL, hint);
    m_state.connectSettled();
}

void SocketHandlers::ClientConnect(TSockCtrl* sender, TSocketBase*)
{
    if (m_state.Aborted() || m_state.Stopped())
        return;
    const char* name = protocolName(m_state.LinkProtocol());
    fillLinkPanel(sender, name ? std::optional<std::string>(name) : std::nullopt, m_state.Address->Host);
    m_view.setLight(Light::Gray);
    // Every connect that reaches this handler reports an FTP server answer, whatever the protocol.
    m_state.ftpServerAnswered();
}

void SocketHandlers::GopherClientConnect(TSockCtrl* sender, TSocketBase*)
{
    if (m_state.Aborted() || m_state.Stopped())
        return;
    fillLinkPanel(sender, std::string("gopher"), m_state.Address->Host);
    m_state.gopherServerAnswered();
}

void SocketHandlers::MailClientConnect(TSockCtrl* sender, TSocketBase*)
{
    if (m_state.Aborted() || m_state.Stopped())
        return;
    fillLinkPanel(sender, std::string("mail"), m_state.Address->MailHost);
}

// --- Check read handlers ---

bool SocketHandlers::readMayGoOn(bool endingSwitchesHandler)
{
    // Only the first handler switched per ending run: CheckClientRead passes false, so it drains
    // the socket without switching again.
    if (endingSwitchesHandler && m_state.ApplicationTerminating()) {
        m_requests.setReadHandler([this](TSockCtrl* s, TSocketBase* k) { CheckClientRead(s, k); });
        return false;
    }
    // Data arrived, so the cancel timer stops before events are pumped.
    m_timers.tmrCancel->setEnabled(false);
    pumpPaced();
    // The read goes on unless the run was aborted or its connection wait is already over.
    return !m_state.Aborted() && !m_state.connectionWaitOver();
}

bool SocketHandlers::isClientSocket(TSocketBase* socket) const
{
    // False when there is no client, so every event without one is dropped as late.
    return m_state.Client && socket == m_state.Client->Socket();
}

void SocketHandlers::checkRead(TSocketBase* socket, const CheckRead& read)
{
    // Which fields keep their defaults depends on the CheckRead each handler passes.
    const auto rearm = restWatchdog(m_state, m_timers, read.restsWatchdog);
    try {
        if (read.busyCursor)
            m_cursor.setCursor(platform::CursorShape::Busy);
        // The socket test comes after readMayGoOn, since pumping there may replace the client.
        if (!readMayGoOn(read.endingSwitchesHandler) || !isClientSocket(socket))
            return;
        const std::string piece = receivePiece(socket, read.whenConnected);
        // Without a keep member the piece is only taken off the socket.
        if (read.keep)
            (this->*read.keep)(socket, piece);
    } catch (...) {
        // A piece that cannot be read is lost; the check's timers and the connection's close
        // still end its wait.
    }
}

void SocketHandlers::keepTextLine(const std::string& piece)
{
    // Only the text textBeforeNul gives is kept, and an empty one adds no line.
    if (const std::string_view text = textBeforeNul(piece); !text.empty())
        m_state.Reply.m_fields.ReplyLines.emplace_back(text);
}

void SocketHandlers::LinkClientRead(TSockCtrl*, TSocketBase* socket)
{
    checkRead(
        socket,
        {.restsWatchdog = true, .busyCursor = true, .whenConnected = true, .keep = &SocketHandlers::keepLinkRead});
}

void SocketHandlers::keepLinkRead(TSocketBase* socket, const std::string& piece)
{
    // The bytes as they came, NULs and all: a picture is judged as a picture, not as the text
    // before its first zero byte. What comes on the connection once its reply is whole or
    // finished belongs to that reply and is not kept.
    if (socket == m_linkRead.socket && m_linkRead.header && !m_linkRead.whole && !piece.empty())
        keepLinkPiece(piece);
}

void SocketHandlers::beginLinkReply(TSocketBase* socket)
{
    // The socket recorded here is the one whose pieces keepLinkRead accepts until the next reply.
    m_linkRead = LinkRead{};
    m_linkRead.socket = socket;
    m_linkRead.header.emplace(StatusLine::KeepAsFirstLine);
    m_state.Reply.m_fields.ReplyContentType.clear();
}

void SocketHandlers::keepLinkPiece(std::string_view piece)
{
    LinkRead& read = m_linkRead;
    read.begun = true;
    std::string_view kept = piece;
    bool whole = false;
    // The tail of earlier pieces is searched with this one, so a marker split across two pieces is
    // found.
    const std::string window = read.tail + std::string(piece);
    if (const std::size_t end = endOfFirstMarker(window); end != std::string::npos) {
        // The end lies past the tail, since a whole marker never fits in a six-byte tail. With
        // tail "bc</HT" and piece "ML>rest", the end is 9 and "ML>" is kept.
        kept = piece.substr(0, end - read.tail.size());
        whole = true;
    } else {
        // Up to six bytes are carried, one short of a marker: enough for its start without ever
        // holding a whole one.
        read.tail = window.substr(window.size() - std::min(window.size(), kEndMarkerSize - 1));
    }
    // A reply reaching kMaxPageBytes is cut to the bytes left and counts as whole, so later pieces
    // are dropped.
    if (read.received + static_cast<std::int64_t>(kept.size()) >= kMaxPageBytes) {
        kept = kept.substr(0, static_cast<std::size_t>(kMaxPageBytes - read.received));
        whole = true;
    }
    read.received += static_cast<std::int64_t>(kept.size());
    // Taken before the feed, so the content type is handled once, on the piece that completes the
    // header.
    const bool headerKnown = read.header->headerRead();
    LinkReply::Fields& reply = m_state.Reply.m_fields;
    const std::size_t before = reply.ReplyLines.size();
    read.header->feed(kept, reply.ReplyLines);
    if (!headerKnown && read.header->headerRead()) {
        const std::string& type = read.header->contentType();
        reply.ReplyContentType = type;
        // A successful reply that is not HTML keeps only its status line, and a picture's bytes
        // never become lines.
        if (isSuccessCode(httpStatusCode(read.header->statusLine())) && !type.empty() && !namesHtml(type)) {
            reply.ReplyLines.resize(before + 1); // the status line, which came out first
            whole = true;
        }
    }
    if (whole)
        linkReplyWhole();
}

void SocketHandlers::linkReplyWhole()
{
    // A reply counts as checked only once, and only after a piece came; a close before any data
    // does not call linkChecked.
    if (!m_linkRead.begun || m_linkRead.whole)
        return;
    m_linkRead.whole = true;
    m_linkRead.tail.clear();
    m_state.linkChecked();
}

void SocketHandlers::finishLinkReply()
{
    if (m_linkRead.header) {
        // The lines the reader still holds are flushed into Reply, and the content type is taken
        // from the finished header.
        m_linkRead.header->finish(m_state.Reply.m_fields.ReplyLines);
        m_state.Reply.m_fields.ReplyContentType = m_linkRead.header->contentType();
    }
    // The connection stays this reply's until the next one is opened: what still comes on it
    // while the run closes it (the rest of a picture, say) is no second reply without a header.
    m_linkRead.header.reset();
    m_linkRead.tail.clear();
    // Marked whole without calling linkChecked, so later pieces on the same socket are ignored by
    // keepLinkRead.
    m_linkRead.whole = true;
}

void SocketHandlers::emptyReply(SitepatrolState& state)
{
    // Unlike startLinkReply, this keeps the content type.
    state.Reply.m_fields.ReplyLines.clear();
}

void SocketHandlers::startLinkReply(SitepatrolState& state)
{
    state.Reply.m_fields.ReplyLines.clear();
    state.Reply.m_fields.ReplyContentType.clear();
}

void SocketHandlers::keepReplyCode(SitepatrolState& state, const char* code)
{
    state.Reply.m_fields.ReplyLines.push_back(code);
}

void SocketHandlers::takeRecutReply(SitepatrolState& state, StringList lines)
{
    state.Reply.m_fields.ReplyLines = std::move(lines);
}

void SocketHandlers::titleReply(SitepatrolState& state, std::string title)
{
    state.Reply.m_fields.ReplyTitle = std::move(title);
}

void SocketHandlers::detailReply(SitepatrolState& state, std::string detail)
{
    state.Reply.m_fields.ReplyDetail = std::move(detail);
}

void SocketHandlers::startByteCount(SitepatrolState& state)
{
    state.Reply.m_fields.BytesRead = 0;
}

void SocketHandlers::countPreparedPage(SitepatrolState& state, std::int64_t characters)
{
    // Overwrites the count rather than adding to it.
    state.Reply.m_fields.BytesRead = characters;
}

void SocketHandlers::FtpClientRead(TSockCtrl*, TSocketBase* socket)
{
    checkRead(socket, {.keep = &SocketHandlers::keepFtpRead});
}

void SocketHandlers::keepFtpRead(TSocketBase*, const std::string& piece)
{
    keepTextLine(piece);
    // The answer is reported for every read that gets here, even one that gave no text.
    m_state.ftpServerAnswered();
}

void SocketHandlers::GopherClientRead(TSockCtrl*, TSocketBase* socket)
{
    checkRead(socket, {.keep = &SocketHandlers::keepGopherRead});
}

void SocketHandlers::keepGopherRead(TSocketBase*, const std::string& piece)
{
    keepTextLine(piece);
}

void SocketHandlers::MailClientRead(TSockCtrl*, TSocketBase* socket)
{
    checkRead(socket, {.keep = &SocketHandlers::keepMailRead});
}

void SocketHandlers::keepMailRead(TSocketBase*, const std::string& piece)
{
    // The reply to QUIT is not kept.
    if (m_state.SmtpStep() != MailStep::Quit)
        keepTextLine(piece);
    // Every mail piece reports an arrival, the reply to QUIT included, so the dialogue's wait can
    // end.
    m_state.mailReplyArrived();
}

void SocketHandlers::NewsClientRead(TSockCtrl*, TSocketBase* socket)
{
    checkRead(socket, {.keep = &SocketHandlers::keepNewsRead});
}

void SocketHandlers::keepNewsRead(TSocketBase*, const std::string& piece)
{
    // BytesRead counts the greeting as well as the reply.
    m_state.Reply.m_fields.BytesRead += static_cast<std::int64_t>(piece.size());
    showBytesRead();
    // The greeting is not kept; what comes after it is the reply to the request.
    if (!m_state.NewsGreetingSeen()) {
        // The first piece after NewsGreetingSeen is cleared is taken as the whole greeting,
        // however much it holds.
        m_state.newsGreetingArrived();
        return;
    }
    keepTextLine(piece);
    m_state.newsReplyArrived();
}

void SocketHandlers::CheckClientRead(TSockCtrl*, TSocketBase* socket)
{
    // The piece is only taken off the socket.
    checkRead(socket, {.endingSwitchesHandler = false, .whenConnected = true});
}

void SocketHandlers::DiscardClientRead(TSockCtrl*, TSocketBase* socket)
{
    // No watchdog rest and no socket check: whatever the socket gives is taken and dropped.
    try {
        char buffer[kPieceSize];
        m_requests.receive(socket, buffer, kPieceSize);
    } catch (...) {
        // The piece is thrown away however the read goes.
    }
}

} // namespace linkverifier
