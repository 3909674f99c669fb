#include "linkverifier/logic/network/Requests.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/logic/links/Locations.h"
#include "linkverifier/logic/network/ReplyCodes.h"
#include "linkverifier/logic/network/ServerResolution.h"
#include "linkverifier/logic/network/SocketHandlers.h"
#include "linkverifier/logic/values/TextModeLines.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"
#include "socketclient/logic/ESockError.h"
#include "socketclient/logic/TStreamSocket.h"
#include "socketclient/logic/tWinsockAPI.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>

namespace linkverifier {

using socketclient::TSockCtrl;
using socketclient::TSocketBase;
using socketclient::TSockInfo;

namespace {

// The read handlers take pieces of at most this many bytes.
constexpr int kPieceSize = 512;
// A read from the socket takes up to one TLS record.
constexpr int kSocketReadSize = 16384;
// A peer's close hands on at most this many chunks still waiting, so a server that never stops
// sending cannot keep the close from finishing.
constexpr int kMaxCloseRounds = 4096;
// The handshake gets the component's time-out, or this when it has none.
constexpr int kDefaultHandshakeSeconds = 60;

void setTimer(platform::Timer* timer, bool enabled)
{
    if (timer)
        timer->setEnabled(enabled);
}

// The timers a news or gopher check leaves off however it ends.
void stopCheckTimers(const RequestTimers& timers)
{
    setTimer(timers.tmrLinkCheck, false);
    setTimer(timers.tmrCancel, false);
    setTimer(timers.tmrBaseRead, false);
}

// A name that can stand in a mail command as it is: letters, digits, dots, hyphens.
bool isPlainHostName(const std::string& name)
{
    if (name.empty() || name.size() > 255)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'
            || c == '_';
    });
}

// The last complete line of a reply held in chunks, and whether the reply ends with a line end.
// It looks only at the reply's end, so a long reply costs no more than its last line.
bool lastCompleteLine(const StringList& chunks, std::string& line)
{
    if (chunks.empty() || chunks.back().empty() || chunks.back().back() != '\n')
        return false;
    std::string tail;
    bool skippedEnd = false;
    for (std::size_t i = chunks.size(); i-- > 0;) {
        const std::string& chunk = chunks[i];
        std::size_t end = chunk.size();
        if (!skippedEnd) {
            --end; // the final LF
            skippedEnd = true;
        }
        const std::size_t lineFeed = end == 0 ? std::string::npos : chunk.rfind('\n', end - 1);
        if (lineFeed != std::string::npos) {
            tail.insert(0, chunk, lineFeed + 1, end - lineFeed - 1);
            break;
        }
        tail.insert(0, chunk, 0, end);
    }
    if (!tail.empty() && tail.back() == '\r')
        tail.pop_back();
    line = tail;
    return true;
}

// "250-first line" continues a mail reply; "250 last line" (or any other line) ends it.
bool isContinuationLine(const std::string& line)
{
    return line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0]))
        && std::isdigit(static_cast<unsigned char>(line[1])) && std::isdigit(static_cast<unsigned char>(line[2]))
        && line[3] == '-';
}

} // namespace

std::string webRequest(const std::string& scheme, const std::string& host, const std::string& port,
                       const std::string& path)
{
    std::string target = path.substr(0, path.find('#'));
    if (target.empty() || target.front() != '/')
        target.insert(0, "/");
    std::string encoded;
    encoded.reserve(target.size());
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : target) {
        if (c <= 0x20 || c >= 0x7F) {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        } else {
            encoded += static_cast<char>(c);
        }
    }
    const int defaultPort = platform::sameText(scheme, "https") ? 443 : 80;
    std::string hostField = host;
    if (isValidPort(port) && std::stoi(port) != defaultPort)
        hostField += ":" + std::to_string(std::stoi(port));
    return "GET " + encoded + " HTTP/1.0\r\nHost: " + hostField + "\r\n\r\n";
}

std::string shortName(const std::string& name)
{
    if (name.size() <= 15)
        return name;
    return name.substr(0, 6) + "..." + name.substr(name.size() - 7);
}

// One connection as the routines opened it.
struct Requests::Channel {
    TSockCtrl* client = nullptr;
    std::unique_ptr<TlsSession> tls;
    std::string outgoing;
    std::size_t outgoingSent = 0;
    bool countOnSocket = true; // plain text: the bytes are counted as the socket takes them
    int connectError = 0;
    bool peerClosed = false;
};

Requests::Requests(SitepatrolState& state, platform::EventPump& pump, platform::TimeSource& time,
                   platform::CursorService* cursor)
    : m_state(state)
    , m_pump(pump)
    , m_time(time)
    , m_cursor(cursor)
{
}

Requests::~Requests()
{
    // The component may outlive this object: nothing of ours may be called after it is gone.
    if (auto* client = m_state.Client.get()) {
        client->OnInfo = nullptr;
        client->OnRead = nullptr;
        client->OnConnect = nullptr;
        client->OnWrite = nullptr;
        client->OnDisconnect = nullptr;
    }
}

void Requests::setTlsSettings(const TlsSettings& settings)
{
    m_tlsSettings = settings;
    m_tlsContext.reset();
}

int Requests::connectError() const
{
    return m_channel ? m_channel->connectError : 0;
}

bool Requests::peerClosed() const
{
    return m_channel && m_channel->peerClosed;
}

bool Requests::isCurrent(TSockCtrl* sender, TSocketBase* socket) const
{
    return m_channel && sender && sender == m_channel->client && sender == m_state.Client.get() && socket
        && socket == sender->Socket();
}

// --- Connection setups ---

void Requests::open(const std::string& address, const std::string& port)
{
    auto* client = m_state.Client.get();
    if (!client)
        return;
    client->SetAddress(address);
    // Setting a port looks its service up (a waited look-up); the same text again changes nothing.
    if (client->Port() != port || (client->GetPortNumber() == 0 && client->ServiceName().empty()))
        client->SetPort(port);
    if (client->Connected())
        return;
    m_state.beginConnect();
    m_channel = std::make_unique<Channel>();
    m_channel->client = client;
    m_readDeferred = false;
    m_closeDeferred = false;
    client->Open(socketclient::TStreamSocket::Create);
}

void Requests::ConnectHTTP()
{
    std::string port;
    const std::string scheme = platform::upperCase(m_state.Address->Scheme);
    if (!m_state.Address->PortOverride.empty())
        port = m_state.Address->PortOverride;
    else if (socketclient::tWinsockAPI::IsNumeric(m_state.Address->Scheme))
        port = m_state.Address->Scheme;
    else if (scheme == "HTTP" || scheme == "FILE")
        port = ports.http;
    else if (scheme == "HTTPS")
        port = ports.https;
    else
        port = ports.ftp;
    open(m_state.Address->Host, port);
}

void Requests::ConnectGopher()
{
    std::string port = ports.gopher;
    if (!m_state.Address->PortOverride.empty())
        port = m_state.Address->PortOverride;
    else if (socketclient::tWinsockAPI::IsNumeric(m_state.Address->Scheme))
        port = m_state.Address->Scheme;
    open(m_state.Address->Host, port);
}

void Requests::ConnectNews()
{
    // A link that names its server is checked there; any other on the default news server of
    // the preferences, as the window holds it now.
    const bool namedServer = !m_state.Address->Host.empty();
    const std::string server = namedServer ? m_state.Address->Host : m_state.Prefs.NewsServer;
    if (server.empty() || server.size() > 255 || breaksRequestLine(server))
        raiseError(failures::kNoNewsServer);
    if (auto* client = m_state.Client.get())
        client->SetProtocol("tcp");
    open(server, namedServer && !m_state.Address->PortOverride.empty() ? m_state.Address->PortOverride : ports.news);
}

void Requests::ConnectMail()
{
    open(m_state.Address->MailHost, ports.mail);
}

void Requests::CloseBaseSocket()
{
    auto* client = m_state.Client.get();
    if (!client || !client->Connected())
        return;
    const platform::ScopeExit closing([this] { m_state.endOwnClose(); });
    m_state.beginOwnClose();
    client->Close();
}

// --- The handler table ---

void Requests::assignHandlers(const socketclient::TSockInfoEvent& info, const socketclient::TSocketEvent& read,
                              const socketclient::TSocketEvent& connect)
{
    auto* client = m_state.Client.get();
    if (!client)
        return;
    m_info = info;
    m_read = read;
    client->OnInfo = [this](TSockCtrl* sender, TSockInfo code, TSocketBase* socket) { onInfo(sender, code, socket); };
    client->OnRead = [this](TSockCtrl* sender, TSocketBase* socket) { onRead(sender, socket); };
    client->OnConnect = [this, connect](TSockCtrl* sender, TSocketBase* socket) {
        onConnect(sender, socket);
        // A connection that failed is not shown as made: its error ends the wait instead.
        if (socket && socket->LastError() == 0 && connect)
            connect(sender, socket);
    };
    client->OnWrite = [this](TSockCtrl* sender, TSocketBase* socket) { onWrite(sender, socket); };
    client->OnDisconnect = [this](TSockCtrl* sender, TSocketBase* socket) { onDisconnect(sender, socket); };
}

void Requests::setReadHandler(const socketclient::TSocketEvent& read)
{
    m_read = read;
    auto* client = m_state.Client.get();
    if (client && !client->OnRead)
        client->OnRead = [this](TSockCtrl* sender, TSocketBase* socket) { onRead(sender, socket); };
}

void Requests::StartRequest()
{
    setTimer(timers.tmrCancel, false);
    platform::ScopeExit cancelOff([timer = timers.tmrCancel] { setTimer(timer, false); });
    const bool page = m_state.PageFetchMode();
    switch (m_state.LinkProtocol()) {
    case Protocol::Http:
    case Protocol::Https:
    case Protocol::File:
        if (m_state.LinkProtocol() == Protocol::File && isLocalFileLink(m_state)) {
            checkLocalFileLink();
            return;
        }
        assignHandlers(page ? handlers.ClientInfo : handlers.LinkClientInfo,
                       page ? handlers.ClientRead : handlers.LinkClientRead, handlers.ClientConnect);
        SendGet();
        // A checked link waits for its reply after this returns: the cancel timer that the connect
        // started goes on running, so that a server that never answers times out at half the
        // time-out (the first piece of the reply stops it).
        if (!page && !m_state.connectionWaitOver())
            cancelOff.release();
        return;
    case Protocol::Ftp:
        assignHandlers(handlers.FtpClientInfo, handlers.FtpClientRead, handlers.ClientConnect);
        VerifyFtp();
        return;
    case Protocol::Gopher:
        assignHandlers(handlers.GopherClientInfo, handlers.GopherClientRead, handlers.GopherClientConnect);
        VerifyGopher();
        return;
    case Protocol::News:
        assignHandlers(handlers.NewsClientInfo, handlers.NewsClientRead, handlers.ClientConnect);
        VerifyNewsGroup();
        return;
    case Protocol::MailTo:
        assignHandlers(handlers.MailClientInfo, handlers.MailClientRead, handlers.MailClientConnect);
        VerifyMailUser();
        return;
    case Protocol::LocalFile:
        ReadLocalFile();
        return;
    default:
        return;
    }
}

// --- The channel between the component and the handlers ---

void Requests::onInfo(TSockCtrl* sender, TSockInfo code, TSocketBase* socket)
{
    // The reads and writes of a secure connection's own traffic are not the request's.
    if (m_quietInfo && (code == TSockInfo::siReceiving || code == TSockInfo::siSending))
        return;
    if (auto handler = m_info)
        handler(sender, code, socket);
}

void Requests::onConnect(TSockCtrl* sender, TSocketBase* socket)
{
    if (!isCurrent(sender, socket) || socket->LastError() == 0)
        return;
    m_channel->connectError = socket->LastError();
    m_state.connectFailed();
}

void Requests::onRead(TSockCtrl* sender, TSocketBase* socket)
{
    if (!isCurrent(sender, socket) || !socket->Connected()) {
        // Not a connection of ours (or no longer open): the handler's own tests decide.
        if (auto handler = m_read)
            handler(sender, socket);
        return;
    }
    if (m_delivering) {
        m_readDeferred = true;
        return;
    }
    readChunk(sender, socket);
    afterDelivery(sender, socket);
}

void Requests::afterDelivery(TSockCtrl* sender, TSocketBase* socket)
{
    for (int round = 0; round < kMaxCloseRounds && m_readDeferred; ++round) {
        m_readDeferred = false;
        if (!isCurrent(sender, socket) || !socket->Connected())
            break;
        readChunk(sender, socket);
    }
    m_readDeferred = false;
    if (m_closeDeferred) {
        m_closeDeferred = false;
        onDisconnect(sender, socket);
    }
}

int Requests::readChunk(TSockCtrl* sender, TSocketBase* socket)
{
    TlsSession* tls = m_channel->tls.get();
    // One read takes what has come (up to one TLS record); the handlers get it in pieces, each
    // reported as a read of its own, as the component reports each receive.
    char buffer[kSocketReadSize];
    int count = 0;
    try {
        const platform::ScopeExit quiet([this, old = m_quietInfo] { m_quietInfo = old; });
        m_quietInfo = true;
        count = socket->Receive(buffer, kSocketReadSize);
    } catch (const socketclient::ESockError&) {
        // The socket closed itself on the error; its close has reached the handlers.
        return 0;
    }
    if (count <= 0)
        return 0;
    const std::string_view bytes(buffer, static_cast<std::size_t>(count));
    if (!tls) {
        deliverPieces(sender, socket, std::string(bytes));
        return count;
    }
    tls->receiveFromPeer(bytes);
    if (tls->step() == TlsSession::Step::InProgress) {
        tls->handshake();
        flush();
        return count;
    }
    std::string plain;
    char piece[kPieceSize];
    while (const std::size_t got = tls->readPlain(piece, sizeof piece))
        plain.append(piece, got);
    deliverPieces(sender, socket, plain);
    if (isCurrent(sender, socket) && m_channel->tls.get() == tls) {
        flush();
        if (tls->finished())
            closeAfterPeer(sender, socket);
    }
    return count;
}

void Requests::deliverPieces(TSockCtrl* sender, TSocketBase* socket, const std::string& text)
{
    const platform::ScopeExit delivering([this, old = m_delivering] { m_delivering = old; });
    m_delivering = true;
    // A handler may close the connection or replace the component between pieces.
    for (std::size_t at = 0; at < text.size() && isCurrent(sender, socket) && socket->Connected(); at += kPieceSize)
        deliver(sender, socket, text.substr(at, kPieceSize));
}

void Requests::deliver(TSockCtrl* sender, TSocketBase* socket, const std::string& text)
{
    if (text.empty())
        return;
    if (auto info = m_info)
        info(sender, TSockInfo::siReceiving, socket);
    m_piece = text;
    m_pieceSocket = socket;
    if (auto handler = m_read)
        handler(sender, socket);
    m_piece.clear();
    m_pieceSocket = nullptr;
}

void Requests::countReceived(std::int64_t bytes)
{
    m_state.Network.addReceived(bytes);
    m_state.Network.setActivity(NetworkCounters::kReading);
}

void Requests::connectionIdle(SitepatrolState& state)
{
    state.Network.setActivity(NetworkCounters::kIdle);
}

int Requests::receive(TSocketBase* socket, char* buffer, int size)
{
    if (!socket || size <= 0)
        return 0;
    if (socket == m_pieceSocket) {
        const int count = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(size), m_piece.size()));
        std::memcpy(buffer, m_piece.data(), static_cast<std::size_t>(count));
        m_piece.clear();
        m_pieceSocket = nullptr;
        return count;
    }
    // Never hand the handlers a secure connection's raw bytes.
    if (m_channel && m_channel->tls && m_state.Client && socket == m_state.Client->Socket())
        return 0;
    return socket->Receive(buffer, size);
}

void Requests::onWrite(TSockCtrl* sender, TSocketBase* socket)
{
    if (!isCurrent(sender, socket))
        return;
    try {
        flush();
    } catch (const socketclient::ESockError&) {
        // The socket closed itself on the error; the waits end by its close.
    }
}

void Requests::onDisconnect(TSockCtrl* sender, TSocketBase* socket)
{
    if (!isCurrent(sender, socket))
        return;
    if (m_delivering) {
        m_closeDeferred = true;
        return;
    }
    if (m_channel->tls && m_channel->tls->step() == TlsSession::Step::InProgress) {
        m_channel->tls->peerClosed();
        return;
    }
    // What the server sent before it closed is still read, then the client is closed. The reads
    // go on until one brings nothing: the count of waiting bytes is cut to 16 bits and may read
    // 0 while more waits.
    try {
        for (int round = 0; round < kMaxCloseRounds && isCurrent(sender, socket) && socket->Connected(); ++round) {
            const int count = readChunk(sender, socket);
            m_readDeferred = false; // this loop reads on by itself
            if (count <= 0)
                break;
        }
    } catch (const socketclient::ESockError&) {
    }
    m_closeDeferred = false;
    closeAfterPeer(sender, socket);
}

void Requests::closeAfterPeer(TSockCtrl* sender, TSocketBase* socket)
{
    if (!isCurrent(sender, socket) || !socket->Connected())
        return;
    m_channel->peerClosed = true;
    try {
        CloseBaseSocket();
    } catch (const socketclient::ESockError&) {
    }
}

void Requests::send(const std::string& request)
{
    if (!m_channel)
        return;
    m_state.Network.setActivity(NetworkCounters::kSending);
    if (TlsSession* tls = m_channel->tls.get()) {
        if (!tls->writePlain(request))
            return;
        m_state.Network.addSent(static_cast<std::int64_t>(request.size()));
        if (auto info = m_info; info && m_state.Client)
            info(m_state.Client.get(), TSockInfo::siSending, m_state.Client->Socket());
        flush();
        return;
    }
    m_channel->outgoing += request;
    flush();
}

void Requests::flush()
{
    if (!m_channel || !m_state.Client || m_channel->client != m_state.Client.get())
        return;
    Channel& channel = *m_channel;
    TSocketBase* socket = m_state.Client->Socket();
    if (!socket)
        return;
    if (channel.tls)
        channel.outgoing += channel.tls->takeForPeer();
    const platform::ScopeExit quiet([this, old = m_quietInfo] { m_quietInfo = old; });
    m_quietInfo = channel.tls != nullptr;
    while (channel.outgoingSent < channel.outgoing.size() && socket->Connected()) {
        const std::size_t left = channel.outgoing.size() - channel.outgoingSent;
        const int count = socket->Send(channel.outgoing.data() + channel.outgoingSent,
                                       static_cast<int>(std::min<std::size_t>(left, 65536)));
        if (count <= 0)
            break; // it would block: FD_WRITE resumes
        channel.outgoingSent += static_cast<std::size_t>(count);
        if (!channel.tls)
            m_state.Network.addSent(count);
    }
    if (channel.outgoingSent == channel.outgoing.size()) {
        channel.outgoing.clear();
        channel.outgoingSent = 0;
    }
}

// --- Waiting ---

bool Requests::stopped() const
{
    return m_state.Aborted() || m_state.ApplicationTerminating();
}

bool Requests::waitEnded() const
{
    return m_state.Aborted() || m_state.ApplicationTerminating() || m_state.connectionWaitOver() || connectError() != 0;
}

void Requests::pumpUntil(const std::function<bool()>& done)
{
    while (!done() && !waitEnded())
        m_pump.waitForEvents(kWaitSliceMs);
}

void Requests::throwIfConnectFailed() const
{
    if (const int error = connectError())
        socketclient::RaiseSockError(error, 20008);
}

// --- The request routines ---

bool Requests::secureHandshake()
{
    // The component may have been replaced during the wait for the connection.
    if (!m_state.Client || m_channel->client != m_state.Client.get())
        return false;
    if (!m_tlsContext)
        m_tlsContext = std::make_unique<TlsContext>(m_tlsSettings);
    m_channel->tls = std::make_unique<TlsSession>(*m_tlsContext, m_state.Address->Host);
    TlsSession* tls = m_channel->tls.get();
    m_handshakeExpired = false;
    const int seconds = m_state.Client->TimeOut() > 0 ? m_state.Client->TimeOut() : kDefaultHandshakeSeconds;
    std::unique_ptr<platform::Timer> deadline = m_time.createTimer();
    deadline->setInterval(seconds * 1000);
    deadline->setOnTimer([this] { m_handshakeExpired = true; });
    deadline->setEnabled(true);
    tls->handshake();
    flush();
    const auto current = [this, tls] { return m_channel && m_channel->tls.get() == tls; };
    pumpUntil([&] { return !current() || tls->step() != TlsSession::Step::InProgress || m_handshakeExpired; });
    if (!current() || m_state.Aborted() || m_state.ApplicationTerminating())
        return false;
    if (tls->step() == TlsSession::Step::Done && m_state.ConnectionState() == Connection::Connected)
        return true;
    if (tls->step() == TlsSession::Step::InProgress && !m_handshakeExpired)
        return false; // the connection ended or timed out: the caller reads ConnectionState
    SocketHandlers::detailReply(
        m_state,
        tls->step() == TlsSession::Step::Failed ? tls->failure() : "the server did not complete the handshake in time");
    CloseBaseSocket();
    raiseError(failures::kNoSecureConnection);
}

void Requests::SendGet()
{
    m_state.beginRequest();
    ConnectHTTP();
    pumpUntil([this] { return m_state.ConnectionState() == Connection::Connected; });
    throwIfConnectFailed();
    if (m_state.Aborted() || m_state.ConnectionState() != Connection::Connected || !m_channel)
        return;
    if (m_state.LinkProtocol() == Protocol::Https && !secureHandshake())
        return;
    SocketHandlers::startByteCount(m_state);
    setTimer(timers.tmrLinkCheck, true);
    if (m_state.PageFetchMode())
        setTimer(timers.tmrBaseRead, true);
    const LinkAddress& address = m_state.Address;
    send(webRequest(address->Scheme, address->Host, address->PortOverride, address->Path));
}

void Requests::VerifyNewsGroup()
{
    const platform::ScopeExit final([this] {
        m_state.endNewsCheck();
        stopCheckTimers(timers);
    });
    m_state.beginNewsCheck();
    ConnectNews();
    pumpUntil([this] { return m_state.NewsGreetingSeen(); });
    throwIfConnectFailed();
    if (!m_state.NewsGreetingSeen() || waitEnded())
        return;
    SocketHandlers::emptyReply(m_state);
    setTimer(timers.tmrLinkCheck, false);
    m_state.awaitNewsReply();
    setTimer(timers.tmrLinkCheck, true);
    send("GROUP " + m_state.Address->NewsGroup + "\r\n");
    pumpUntil([this] { return m_state.NewsReplySeen(); });
    setTimer(timers.tmrLinkCheck, false);
    // A reply that came in counts, however the connection ended after it.
    if (!m_state.NewsReplySeen() || stopped())
        return;
    m_state.linkChecked();
}

void Requests::VerifyGopher()
{
    const platform::ScopeExit final([this] { stopCheckTimers(timers); });
    setTimer(timers.tmrLinkCheck, false);
    m_state.beginGopherCheck();
    ConnectGopher();
    pumpUntil([this] { return m_state.GopherConnected(); });
    throwIfConnectFailed();
    if (!m_state.GopherConnected() || stopped())
        return;
    SocketHandlers::keepReplyCode(m_state, "0");
    m_state.linkChecked();
}

void Requests::VerifyFtp()
{
    m_state.beginFtpCheck();
    ConnectHTTP();
    pumpUntil([this] { return m_state.FtpConnected(); });
    throwIfConnectFailed();
    if (!m_state.FtpConnected() || stopped())
        return;
    SocketHandlers::keepReplyCode(m_state, "200");
    m_state.linkChecked();
}

bool Requests::mailReplyIn() const
{
    if (!m_state.MailReplySeen())
        return false;
    // The reply to QUIT is not kept, so its first piece is enough.
    if (m_state.SmtpStep() == MailStep::Quit)
        return true;
    std::string line;
    return lastCompleteLine(m_state.Reply->ReplyLines, line) && !isContinuationLine(line);
}

bool Requests::mailReplyGood() const
{
    return IsMailReplyOK(m_state.Reply->ReplyLines, m_state.SmtpStep());
}

bool Requests::mailAnswered() const
{
    return mailReplyIn() && !stopped() && mailReplyGood();
}

void Requests::mailExchange(MailStep step, const std::string& request)
{
    m_state.beginMailStep(step);
    setTimer(timers.tmrLinkCheck, true);
    send(request);
    pumpUntil([this] { return mailReplyIn(); });
    setTimer(timers.tmrLinkCheck, false);
}

std::string Requests::heloName()
{
    std::string name;
    if (auto* client = m_state.Client.get(); client && client->Socket())
        client->Socket()->GetPeerName(name);
    // The name comes from the server's own naming; one that could carry more than a name into
    // the command is replaced by the server's address.
    if (isPlainHostName(name))
        return name;
    const std::string address = m_state.Client ? m_state.Client->GetIPAddress() : std::string();
    return "[" + address + "]";
}

void Requests::VerifyMailUser()
{
    m_state.beginMailCheck();
    setTimer(timers.tmrLinkCheck, false);
    SocketHandlers::detailReply(m_state, {});
    SocketHandlers::emptyReply(m_state);
    ConnectMail();
    pumpUntil([this] { return mailReplyIn(); });
    throwIfConnectFailed();
    if (!mailAnswered())
        return;

    SocketHandlers::emptyReply(m_state);
    const std::string name = heloName();
    if (stopped())
        return;
    mailExchange(MailStep::Helo, "HELO " + name + " \r\n");
    if (!mailAnswered())
        return;

    SocketHandlers::emptyReply(m_state);
    mailExchange(MailStep::Vrfy, "VRFY " + m_state.Address->MailUser + "\r\n");
    if (!mailAnswered())
        return;

    mailExchange(MailStep::Quit, "QUIT \r\n");
    m_state.mailDialogueComplete();
}

void Requests::ReadLocalFile()
{
    m_state.beginRequest();
    m_state.resetConnection();
    const std::string name = handlers.LocationText ? handlers.LocationText() : m_state.Page->CurrentDocument;
    const std::string path = existingFilePath(m_state, name);
    std::error_code error;
    const auto size = path.empty() ? 0 : std::filesystem::file_size(path, error);
    if (!error && size > kMaxLocalFileSize)
        raiseError(failures::kFileTooLarge);
    const auto bytes = path.empty() ? std::nullopt : platform::readFile(path);
    if (!bytes)
        raiseError(failures::kNoFile);
    if (handlers.KeepLocalPage)
        handlers.KeepLocalPage(textModeLines(*bytes));
    if (handlers.ShowLinkPanel)
        handlers.ShowLinkPanel({"disk", name.empty() ? "local" : shortName(name), "local", "0"});
    SocketHandlers::startByteCount(m_state);
    {
        std::optional<platform::BusyCursor> busy;
        if (m_cursor)
            busy.emplace(*m_cursor);
        if (handlers.PrepareFile)
            handlers.PrepareFile();
    }
    m_state.endRequest();
}

void Requests::checkLocalFileLink()
{
    std::string path = PercentDecoded(m_state.Address->Path.substr(0, m_state.Address->Path.find_first_of("?#")));
    std::error_code error;
    if (path.empty() || path.find('\0') != std::string::npos || !std::filesystem::is_regular_file(path, error))
        raiseError(failures::kNoFile);
    m_state.linkChecked();
}

} // namespace linkverifier
