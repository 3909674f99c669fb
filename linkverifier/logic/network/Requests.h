#pragma once
// Connections and requests per protocol: the connection setups for web, gopher, news and mail,
// the handler table that StartRequest assigns to the client component per protocol, and the
// request routines (a web GET, the news GROUP request, the mail HELO/VRFY/QUIT dialogue, a bare
// connection for FTP and gopher, a local file read).
//
// Between the component and the window's handlers sits the request channel: it reads what has
// come itself and hands it on in pieces of at most 512 bytes, so that on a secure link (TLS
// over the component's stream socket) the handlers get plain text as on any other; it sends a
// request whole, resuming on FD_WRITE; a failed connect ends every wait at once with its error;
// and a server's close delivers what is still waiting, then closes the client as the program
// itself would. It neither cuts headers nor judges replies: the read handlers and the status
// rules do.
//
// Every wait blocks in the event pump until the next event, then tests its value; a handler may
// replace the client component meanwhile, so nothing is held across a wait but this object.
//
// The network counters are counted here alone: what is sent here, what the read handlers
// received, and the connection gone idle when a fetch or a check is over.

#include "linkverifier/logic/network/RequestHandlers.h"
#include "linkverifier/logic/network/TlsSession.h"
#include "linkverifier/logic/values/MailStep.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class CursorService;
class EventPump;
class TimeSource;
} // namespace platform

namespace linkverifier {

struct SitepatrolState;

// A local file larger than this is refused instead of read.
constexpr std::uint64_t kMaxLocalFileSize = 64ull * 1024 * 1024;

// The web request: "GET " + path + " HTTP/1.0", then "Host: " + host (with ":" + port unless it
// is the scheme's default) and an empty line. An empty path asks for "/", the anchor is never
// sent, and blanks and bytes outside printable ASCII in the path are percent-encoded.
std::string webRequest(const std::string& scheme, const std::string& host, const std::string& port,
                       const std::string& path);

// A host or file name for a label: longer than 15 characters, its first 6, "..." and its last 7.
std::string shortName(const std::string& name);

class Requests {
public:
    Requests(SitepatrolState& state, platform::EventPump& pump, platform::TimeSource& time,
             platform::CursorService* cursor = nullptr);
    ~Requests();
    Requests(const Requests&) = delete;
    Requests& operator=(const Requests&) = delete;

    RequestHandlers handlers;
    RequestTimers timers;
    ServicePorts ports;
    // The authorities secure links are checked against.
    void setTlsSettings(const TlsSettings& settings);

    void ConnectHTTP();
    void ConnectGopher();
    void ConnectNews();
    void ConnectMail();
    void CloseBaseSocket();

    // Assigns the handlers of LinkProtocol and runs its request; returns when the routine does.
    void StartRequest();
    // Puts the channel between the client component and these handlers, as StartRequest does
    // for a protocol; the component's time-out handler is the caller's.
    void assignHandlers(const socketclient::TSockInfoEvent& info, const socketclient::TSocketEvent& read,
                        const socketclient::TSocketEvent& connect);
    // Hands the pieces to another read handler from now on (the one that keeps nothing, say).
    void setReadHandler(const socketclient::TSocketEvent& read);
    void SendGet();
    void VerifyNewsGroup();
    void VerifyGopher();
    void VerifyFtp();
    void VerifyMailUser();
    void ReadLocalFile();

    // For a read handler: the piece its read event stands for (at most `size` bytes; 0 once it
    // is taken). A handler called on a socket the routines did not set up gets what the socket
    // gives, as the component's own Receive would.
    int receive(socketclient::TSocketBase* socket, char* buffer, int size);
    // A read handler received `bytes`: they count, and the connection is reading.
    void countReceived(std::int64_t bytes);
    // A fetch or a check is over: the network window shows the connection idle.
    static void connectionIdle(SitepatrolState& state);

    // The error of the connect that failed on the current connection, 0 when none did.
    int connectError() const;
    // The server ended the current connection (rather than this program or one of its timers):
    // what it sent before is all there is of the reply.
    bool peerClosed() const;

private:
    struct Channel;

    void open(const std::string& address, const std::string& port);
    bool isCurrent(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket) const;

    void onInfo(socketclient::TSockCtrl* sender, socketclient::TSockInfo code, socketclient::TSocketBase* socket);
    void onConnect(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    void onRead(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    void onWrite(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    void onDisconnect(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    // Reads one chunk from the socket and hands its reply text to the read handler; gives the
    // count of bytes the socket gave.
    int readChunk(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    void deliverPieces(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket, const std::string& text);
    void deliver(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket, const std::string& text);
    void closeAfterPeer(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    // Hands on, in order, what came while a handler was busy with an earlier piece.
    void afterDelivery(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);

    void send(const std::string& request);
    void flush();
    // Blocks in the event pump until `done`, the end of the connection, a stop, a failed connect
    // or the program's end.
    void pumpUntil(const std::function<bool()>& done);
    bool waitEnded() const;
    // A stop or the program's end: the routine gives up at once.
    bool stopped() const;
    void throwIfConnectFailed() const;
    // False when the connection ended or was stopped first; raises 30026 when the handshake fails.
    bool secureHandshake();
    bool mailReplyIn() const;
    bool mailReplyGood() const;
    // The mail server's reply to the step is whole and fits it, and the check was not stopped:
    // the dialogue goes on.
    bool mailAnswered() const;
    void mailExchange(MailStep step, const std::string& request);
    std::string heloName();
    void checkLocalFileLink();

    SitepatrolState& m_state;
    platform::EventPump& m_pump;
    platform::TimeSource& m_time;
    platform::CursorService* m_cursor;
    socketclient::TSockInfoEvent m_info;
    socketclient::TSocketEvent m_read;
    std::unique_ptr<Channel> m_channel;
    TlsSettings m_tlsSettings;
    std::unique_ptr<TlsContext> m_tlsContext;
    bool m_quietInfo = false;
    bool m_handshakeExpired = false;
    std::string m_piece;
    socketclient::TSocketBase* m_pieceSocket = nullptr;
    // A handler that pumps messages while it holds a piece must not be overtaken by the next
    // piece, nor have its piece replaced: reads and the peer's close that arrive meanwhile wait
    // until it returns.
    bool m_delivering = false;
    bool m_readDeferred = false;
    bool m_closeDeferred = false;
};

} // namespace linkverifier
