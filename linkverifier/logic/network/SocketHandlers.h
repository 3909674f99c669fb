#pragma once
// The client component's event handlers for the page fetch and for the link checks, as the
// request routines assign them per protocol: an info handler per kind (the status text and
// ConnectionState), the connect handlers (the link-information panel) and the read handlers
// (where each piece of the reply goes). The page read hands the page's body, without the reply's
// header block, to the page intake through `onPageLines`, which keeps it in PageLines; what
// becomes of the page once it is in is FetchCommands's business, told through `onPageReadEnded`.
//
// They own the reply (LinkReply): the read handlers fill it, and every other change to it is
// asked of them through the operations below.

#include "linkverifier/logic/network/HttpReplyHeader.h"
#include "linkverifier/logic/values/Connection.h"
#include "linkverifier/logic/values/StringList.h"
#include "linkverifier/logic/views/PassProgress.h"
#include "socketclient/logic/TSockCtrl.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {
class CursorService;
class EventPump;
class TimeSource;
} // namespace platform

namespace linkverifier {

class FetchView;
class Requests;
struct EngineTimers;
struct RequestHandlers;
struct SitepatrolState;

// Which info handler a text belongs to.
enum class InfoKind { Page, WebLink, News, Gopher, Ftp, Mail };

// The status text an info handler shows for a code; nothing when the code leaves the text as it
// is (listening, an unknown code, or a time-out the program forced on a page fetch).
std::optional<std::string> infoText(InfoKind kind, socketclient::TSockInfo code, const SitepatrolState& state);

// The ConnectionState an info code moves to; nothing for listening and unknown codes.
std::optional<Connection> connectionStateOf(socketclient::TSockInfo code);

class SocketHandlers {
public:
    // A page read stops taking data once this much has come, or 10 time-outs after its request,
    // as if the page had ended there: an endless server can neither fill memory nor keep the
    // read going for ever.
    static constexpr std::int64_t kMaxPageBytes = 16 * 1024 * 1024;
    static constexpr int kMaxPageReadTimeOuts = 10;

    SocketHandlers(SitepatrolState& state, FetchView& view, Requests& requests, EngineTimers& timers,
                   platform::EventPump& pump, platform::CursorService& cursor, platform::TimeSource& clock);

    // Fills the request routines' handler slots with these handlers.
    void install(RequestHandlers& handlers);

    // A page fetch is about to send its request; `timeOutSeconds` bounds the whole read.
    void armPageRead(int timeOutSeconds);
    // The page read is over: what the header filter still held goes to PageLines.
    void finishPageRead();
    // The fetch failed: the connection's close is no longer the page's end.
    void disarmPageRead() { m_pageRead.armed = false; }
    bool pageReadArmed() const { return m_pageRead.armed; }
    bool pageRequestSent() const { return m_pageRead.requestSent; }
    // Bytes of the page's body kept so far, the header block not counted.
    std::int64_t pageBytesKept() const { return m_pageRead.bodyBytes; }
    // The status line of the page read last ("HTTP/1.1 404 Not Found"), which the page-list run
    // judges the page by; empty when its reply had none.
    const std::string& pageStatusLine() const;
    // The connection of a page read ended, after its request went out.
    std::function<void()> onPageReadEnded;
    // The page's body lines as they come; the taker empties `lines`.
    std::function<void(StringList& lines)> onPageLines;

    // A web link's reply: the connection a check opens (its socket created) starts a new reply,
    // and only that connection's bytes are read into it; at the end of the check, what the
    // header filter still holds goes to ReplyLines and its Content-Type to ReplyContentType, and
    // nothing more of that connection is kept.
    // The reply is read whole, so that its verdict never depends on how much of it had come
    // when the check ended: to the server's close, the first "</HTML>" or "</BODY>" (wherever
    // the pieces were cut, and nothing after it is kept), or kMaxPageBytes. A 2xx reply that
    // names a type other than HTML is whole once its header is: nothing of its body is judged,
    // so nothing of it is kept. CheckDone is set when the reply is whole.
    void finishLinkReply();

    // --- What the other units ask of the reply, which these handlers fill ---

    // The reply's chunks dropped: before a request, after a verdict, when a run ends.
    static void emptyReply(SitepatrolState& state);
    // A link's check begins: no chunks and no Content-Type yet.
    static void startLinkReply(SitepatrolState& state);
    // A check whose connection is its answer (gopher, FTP) gives the reply code its rules read.
    static void keepReplyCode(SitepatrolState& state, const char* code);
    // The chunks re-cut into lines for the verdict.
    static void takeRecutReply(SitepatrolState& state, StringList lines);
    static void titleReply(SitepatrolState& state, std::string title);
    static void detailReply(SitepatrolState& state, std::string detail);
    // The next read counts its bytes from 0.
    static void startByteCount(SitepatrolState& state);
    // A prepared page counts its characters as the bytes read.
    static void countPreparedPage(SitepatrolState& state, std::int64_t characters);

    void ClientInfo(socketclient::TSockCtrl* sender, socketclient::TSockInfo code, socketclient::TSocketBase* socket);
    void LinkClientInfo(socketclient::TSockCtrl* sender, socketclient::TSockInfo code,
                        socketclient::TSocketBase* socket);
    void NewsClientInfo(socketclient::TSockCtrl* sender, socketclient::TSockInfo code,
                        socketclient::TSocketBase* socket);
    void GopherClientInfo(socketclient::TSockCtrl* sender, socketclient::TSockInfo code,
                          socketclient::TSocketBase* socket);
    void FtpClientInfo(socketclient::TSockCtrl* sender, socketclient::TSockInfo code,
                       socketclient::TSocketBase* socket);
    void MailClientInfo(socketclient::TSockCtrl* sender, socketclient::TSockInfo code,
                        socketclient::TSocketBase* socket);

    void ClientConnect(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    void GopherClientConnect(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    void MailClientConnect(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);

    void ClientRead(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    void LinkClientRead(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    void FtpClientRead(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    void GopherClientRead(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    void MailClientRead(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    void NewsClientRead(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    // Take the pieces and keep nothing: the first while a run starts or the program ends, the
    // second after the stop button.
    void CheckClientRead(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    void DiscardClientRead(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);

private:
    struct PageRead {
        bool armed = false;
        bool requestSent = false;
        std::int64_t received = 0;
        std::int64_t bodyBytes = 0;
        std::int64_t startedMs = 0;
        std::int64_t limitMs = 0;
        std::optional<HttpHeaderFilter> header;
    };

    void info(InfoKind kind, socketclient::TSockInfo code);
    void pageInfo(socketclient::TSockInfo code);
    void fillLinkPanel(socketclient::TSockCtrl* sender, const std::optional<std::string>& protocolText,
                       const std::string& hint);
    // What one check read handler does within the frame they all share.
    struct CheckRead {
        bool restsWatchdog = false; // tmrDeath is off while the piece is handled
        bool busyCursor = false;
        bool endingSwitchesHandler = true; // while the program ends, CheckClientRead takes the reads
        bool whenConnected = false;        // receivePiece's: nothing unless the client is connected
        // What becomes of the piece; none: it is only taken off the socket.
        void (SocketHandlers::*keep)(socketclient::TSocketBase* socket, const std::string& piece) = nullptr;
    };
    // The frame every check read shares: the watchdog's rest and the cursor, the may-go-on check,
    // the piece, the handler's own keep step; a piece that fails to be read is lost.
    void checkRead(socketclient::TSocketBase* socket, const CheckRead& read);
    // The guard every read begins with: false when the read is to do nothing more, because the
    // connection's wait is over or the run was given up, or because the program is ending (and
    // then, when `endingSwitchesHandler`, CheckClientRead takes the reads from here on).
    bool readMayGoOn(bool endingSwitchesHandler);
    // False for a late event of an earlier connection.
    bool isClientSocket(socketclient::TSocketBase* socket) const;
    void keepLinkRead(socketclient::TSocketBase* socket, const std::string& piece);
    void keepFtpRead(socketclient::TSocketBase* socket, const std::string& piece);
    void keepGopherRead(socketclient::TSocketBase* socket, const std::string& piece);
    void keepMailRead(socketclient::TSocketBase* socket, const std::string& piece);
    void keepNewsRead(socketclient::TSocketBase* socket, const std::string& piece);
    // The piece's text before its first NUL, as one reply line, when there is any.
    void keepTextLine(const std::string& piece);
    // The piece of the read event: at most 512 bytes, 0 when `whenConnected` and not connected.
    std::string receivePiece(socketclient::TSocketBase* socket, bool whenConnected);
    void showBytesRead();
    bool pageReadMustEnd() const;
    void keepPagePiece(const std::string& piece);
    // Counts the body lines the header filter gave and hands them on.
    void handOnPageLines();
    void closeClient();
    void pumpPaced();

    SitepatrolState& m_state;
    FetchView& m_view;
    Requests& m_requests;
    EngineTimers& m_timers;
    platform::EventPump& m_pump;
    platform::CursorService& m_cursor;
    platform::TimeSource& m_clock;
    PacedPassProgress m_pacedPump;
    PageRead m_pageRead;
    // What the header filter gives of one piece of the page, on its way to the page intake; it
    // keeps its room from piece to piece.
    StringList m_pageLines;
    std::string m_pageStatusLine; // of the finished page read
    struct LinkRead {
        socketclient::TSocketBase* socket = nullptr; // of the connection the check opened
        std::optional<HttpHeaderFilter> header;      // until the reply is finished
        std::string tail;                            // the last bytes read, for an end marker cut between two pieces
        std::int64_t received = 0;
        bool begun = false; // a piece of it came
        bool whole = false;
    };
    void beginLinkReply(socketclient::TSocketBase* socket);
    void keepLinkPiece(std::string_view piece);
    void linkReplyWhole();

    LinkRead m_linkRead;
};

} // namespace linkverifier
