// The socket event handlers: the status texts of every info handler with the connection states
// they move to, and the check read handlers run by the real request routines against loopback
// servers (what each keeps of a reply, the flags it sets, the panel its connect fills).

#include "linkverifier/logic/network/SocketHandlers.h"
#include "linkverifier/logic/links/Locations.h"
#include "linkverifier/logic/network/ServerResolution.h"
#include "linkverifier/tests/support/FetchRig.h"
#include "linkverifier/tests/support/LoopbackServers.h"
#include "linkverifier/tests/support/PartSetUp.h"

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;
using linkverifier::testing::FetchRig;
using socketclient::TSockInfo;
namespace lt = linkverifier::testing;

// The address fields are filled through writable so each expected text can name exact values.
// Page, web-link, gopher and FTP texts use Host and Path, news texts use NewsGroup, and mail texts
// use MailHost and MailUser.
TEST(SocketHandlers, EveryInfoHandlerShowsItsTextsAndMovesTheState)
{
    SitepatrolState state;
    writable(state.Address).Host = "h.example";
    writable(state.Address).Path = "/p.htm";
    writable(state.Address).NewsGroup = "comp.lang";
    writable(state.Address).MailHost = "mx.example";
    writable(state.Address).MailUser = "ann";
    struct Case {
        InfoKind kind;
        TSockInfo code;
        const char* text;
    };
    // Texts are compared character for character, including doubled spaces and where the quotes
    // fall, so any change to a message shows up here. Every kind answers siTimedOut with "Timed
    // Out".
    const Case cases[] = {
        {InfoKind::Page, TSockInfo::siSocketCreated, "Contacting Host  \"h.example\""},
        {InfoKind::Page, TSockInfo::siConnecting, "Connecting To  \"h.example\""},
        {InfoKind::Page, TSockInfo::siConnected, "Connected To  \"h.example\""},
        {InfoKind::Page, TSockInfo::siReceiving, "Reading File  \"/p.htm From h.example\""},
        {InfoKind::Page, TSockInfo::siSending, "Sending Request To  \"h.example\""},
        {InfoKind::Page, TSockInfo::siClosed, "Disconnected From  \"h.example\""},
        {InfoKind::Page, TSockInfo::siTimedOut, "Timed Out"},
        {InfoKind::WebLink, TSockInfo::siSocketCreated, "Contacting Host  \"h.example\""},
        {InfoKind::WebLink, TSockInfo::siConnecting, "Connecting To  \"h.example\""},
        {InfoKind::WebLink, TSockInfo::siConnected, "Connected To  \"h.example\""},
        {InfoKind::WebLink, TSockInfo::siReceiving, "Reading File \"/p.htm\""},
        {InfoKind::WebLink, TSockInfo::siSending, "Looking For \"h.example/p.htm\""},
        {InfoKind::WebLink, TSockInfo::siClosed, "Disconnected From  \"h.example\""},
        {InfoKind::WebLink, TSockInfo::siTimedOut, "Timed Out"},
        {InfoKind::News, TSockInfo::siSocketCreated, "Contacting \"News:comp.lang\""},
        {InfoKind::News, TSockInfo::siConnecting, "Connecting To \"News:comp.lang\""},
        {InfoKind::News, TSockInfo::siConnected, "Connected To \"News:comp.lang\""},
        {InfoKind::News, TSockInfo::siReceiving, "Receiving News Information From \"News:comp.lang\""},
        {InfoKind::News, TSockInfo::siSending, "Verifying News Group: \"comp.lang\""},
        {InfoKind::News, TSockInfo::siClosed, "Disconnected From \"News:comp.lang\""},
        {InfoKind::News, TSockInfo::siTimedOut, "Timed Out"},
        {InfoKind::Gopher, TSockInfo::siSocketCreated, "Contacting Gopher Server: h.example"},
        {InfoKind::Gopher, TSockInfo::siConnecting, "Connecting To Gopher Server: h.example"},
        {InfoKind::Gopher, TSockInfo::siConnected, "Connected To Gopher Server: h.example"},
        {InfoKind::Gopher, TSockInfo::siReceiving, "Verifying Gopher Server: h.example"},
        {InfoKind::Gopher, TSockInfo::siSending, "Requesting Information From Gopher Server: h.example"},
        {InfoKind::Gopher, TSockInfo::siClosed, "Disconnected From Gopher Server: h.example"},
        {InfoKind::Gopher, TSockInfo::siTimedOut, "Timed Out"},
        {InfoKind::Ftp, TSockInfo::siSocketCreated, "Contacting Ftp \"h.example\""},
        {InfoKind::Ftp, TSockInfo::siConnecting, "Connecting Ftp \"h.example\""},
        {InfoKind::Ftp, TSockInfo::siConnected, "Connected Ftp  \"h.example\""},
        {InfoKind::Ftp, TSockInfo::siReceiving, "Verifying Ftp h.example"},
        {InfoKind::Ftp, TSockInfo::siSending, "Sending Request To  \"h.example\""},
        {InfoKind::Ftp, TSockInfo::siClosed, "Disconnected From  \"h.example\""},
        {InfoKind::Ftp, TSockInfo::siTimedOut, "Timed Out"},
        {InfoKind::Mail, TSockInfo::siSocketCreated, "Contacting Mail Server  \"mx.example\""},
        {InfoKind::Mail, TSockInfo::siConnecting, "Connecting To Mail Server \"mx.example\""},
        {InfoKind::Mail, TSockInfo::siConnected, "Connected To  \"mx.example\""},
        {InfoKind::Mail, TSockInfo::siReceiving, "Looking For User ann"},
        {InfoKind::Mail, TSockInfo::siSending, "Sending Request To Mail Server \"mx.example\""},
        {InfoKind::Mail, TSockInfo::siClosed, "Disconnected From  Mail Server \"mx.example\""},
        {InfoKind::Mail, TSockInfo::siTimedOut, "Timed Out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(static_cast<int>(c.code)));
        EXPECT_EQ(infoText(c.kind, c.code, state), std::optional<std::string>(c.text));
    }
    // siListening has no text for the page kind, and below it has no connection state either, so
    // both calls give nullopt.
    EXPECT_EQ(infoText(InfoKind::Page, TSockInfo::siListening, state), std::nullopt);
    state.forceTimeOut(); // a time-out the program forced leaves the page's text alone
    EXPECT_EQ(infoText(InfoKind::Page, TSockInfo::siTimedOut, state), std::nullopt);
    // Only the page kind goes quiet after a forced time-out; a web link's time-out still shows its
    // text.
    EXPECT_EQ(infoText(InfoKind::WebLink, TSockInfo::siTimedOut, state), std::optional<std::string>("Timed Out"));

    // The connection state depends only on the info code, not on the kind of handler.
    const std::pair<TSockInfo, Connection> moves[] = {
        {TSockInfo::siSocketCreated, Connection::Contacting}, {TSockInfo::siConnecting, Connection::Connecting},
        {TSockInfo::siConnected, Connection::Connected},      {TSockInfo::siReceiving, Connection::Reading},
        {TSockInfo::siSending, Connection::Sending},          {TSockInfo::siClosed, Connection::Disconnected},
        {TSockInfo::siTimedOut, Connection::TimedOut},
    };
    for (const auto& [code, next] : moves)
        EXPECT_EQ(connectionStateOf(code), std::optional<Connection>(next));
    EXPECT_EQ(connectionStateOf(TSockInfo::siListening), std::nullopt);
}

TEST(SocketHandlers, InfoHandlersDoNothingForAnAbortedOrStoppedConnection)
{
    FetchRig rig;
    // The state is set to Stopped first, so any handler that moved the connection state would show
    // up in the check after the loop.
    rig.state.connectionReported(Connection::Stopped);
    // The aborted pass marks late events as ignored and clears the stop, so only the abort is in
    // effect. The other pass begins a request and then stops it.
    for (bool aborted : {true, false}) {
        if (aborted) {
            rig.state.ignoreLateEvents();
            rig.state.clearStop();
        } else {
            rig.state.beginRequest();
            rig.state.stopVerification();
        }
        // A null sender and socket are passed, so each handler is expected to return at its abort
        // or stop check before it uses either.
        rig.engine.handlers.ClientInfo(nullptr, TSockInfo::siConnected, nullptr);
        rig.engine.handlers.LinkClientInfo(nullptr, TSockInfo::siReceiving, nullptr);
        rig.engine.handlers.MailClientInfo(nullptr, TSockInfo::siReceiving, nullptr);
    }
    // None of the three handlers moved the state, marked the check done or wrote a status.
    EXPECT_EQ(rig.state.ConnectionState(), Connection::Stopped);
    EXPECT_FALSE(rig.state.CheckDone());
    EXPECT_TRUE(rig.view.history(Label::lblStatus).empty());
}

// A link checked by the request routines with these handlers in their slots, as a run checks it.
void check(FetchRig& rig, const std::string& link, int rounds = 300)
{
    // The state starts in page-fetch mode, so leaving that mode and beginning a request puts it in
    // the shape a link check has during a run.
    rig.state.leavePageFetch();
    rig.state.beginRequest();
    // News and mailto links look up their server through their own routines, and every other
    // protocol the parser returns goes to ResolveServer.
    switch (ParseLocation(rig.state, link)) {
    case Protocol::News:
        ResolveNewsServer(rig.state, link);
        break;
    case Protocol::MailTo:
        ResolveMailServer(rig.state, link);
        break;
    default:
        ResolveServer(rig.state, link);
        break;
    }
    rig.engine.requests.StartRequest();
    // Events are pumped for up to rounds turns until the check is done or the connection reaches
    // Disconnected, TimedOut or Stopped. finishLinkReply then runs, as the run calls it after the
    // wait.
    rig.pumpUntil([&] { return rig.state.CheckDone() || rig.state.connectionWaitOver(); }, rounds);
    rig.engine.handlers.finishLinkReply();
}

TEST(SocketHandlers, AWebLinksReplyKeepsItsStatusLineAndAllItsBytes)
{
    // The reply has a 404 status, a 600-byte header line and a body with a NUL byte in it. Only
    // the status line and the body are expected back, and the NUL survives inside the body entry.
    lt::ScriptedServer server(
        lt::answerRequests("HTTP/1.1 404 Not Found\r\nServer: x\r\nX-Long: " + std::string(600, 'h')
                           + "\r\n\r\n<HTML>missing" + std::string(1, '\0') + "binary"));
    FetchRig rig;
    check(rig, "http://127.0.0.1:" + server.portText() + "/p.htm");
    EXPECT_EQ(rig.state.Reply->ReplyLines,
              (StringList{"HTTP/1.1 404 Not Found", "<HTML>missing" + std::string(1, '\0') + "binary"}));
    EXPECT_TRUE(rig.state.CheckDone());
    const auto statuses = rig.view.history(Label::lblStatus);
    // The status history must contain the web link's "Looking For" text, which is built from the
    // host and path of the checked link.
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Looking For \"127.0.0.1/p.htm\""), statuses.end());
    EXPECT_EQ(rig.view.text(Label::lblProtocol), "http");
    EXPECT_EQ(rig.view.text(Label::lblHintURL), "127.0.0.1");
    EXPECT_EQ(rig.view.light, Light::Gray);
}

// The body entries of a reply joined, after its status line: how the pieces fell does not matter.
std::string bodyOf(const StringList& lines)
{
    // The loop starts at 1 to skip the status line at index 0. For example, {"HTTP/1.0 200 OK",
    // "<P>one", " two three"} gives "<P>one two three".
    std::string body;
    for (std::size_t index = 1; index < lines.size(); ++index)
        body += lines[index];
    return body;
}

// The pieces one after the other with a pause between them; then the connection stays open.
lt::Script piecesThenStayOpen(const std::vector<std::string>& pieces)
{
    // The script waits for the blank line that ends the request headers, then sends each piece
    // with a pause of 20 before every piece after the first, and gives up if a pause fails. It
    // then waits for the client to close, so the server itself never ends the reply.
    return [pieces](lt::Peer& peer) {
        if (!peer.readUntil("\r\n\r\n"))
            return;
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            if (index > 0 && !peer.pause(20))
                return;
            peer.send(pieces[index]);
        }
        peer.waitForClientClose();
    };
}

TEST(SocketHandlers, AWebLinksReplyEndsAtTheServersCloseOrItsEndMarkerAndNoSooner)
{
    const std::string html = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n";
    struct EndCase {
        const char* name;
        std::vector<std::string> pieces;
        bool close; // the server closes after the last piece, else it keeps the connection open
        std::string statusLine;
        std::string body;
        std::string contentType;
    };
    // The cases, in order. With a close and no marker, the body is every piece joined. "</BO"
    // followed by "dy>" ends the reply at the marker joined across pieces, so "after" and
    // "</HTML>" are dropped. The lower-case "</html>" ends the reply before the later "</BODY>". A
    // found image/png keeps nothing after its header. A 404 GIF is read to the close. A reply
    // without a header keeps text only up to "</HTML>".
    const EndCase cases[] = {
        {"the close ends a page without a marker",
         {html + "<P>one", " two", " three"},
         true,
         "HTTP/1.0 200 OK",
         "<P>one two three",
         "text/html"},
        {"a marker cut between two pieces",
         {html + "<HTML><BODY>text</BO", "dy>after", "</HTML>"},
         false,
         "HTTP/1.0 200 OK",
         "<HTML><BODY>text</BOdy>",
         "text/html"},
        {"the first marker, in a piece with more",
         {html + "<P>a</P></html><P>b</P></BODY>"},
         false,
         "HTTP/1.0 200 OK",
         "<P>a</P></html>",
         "text/html"},
        {"a found picture ends with its header, nothing of it kept",
         {"HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 9000\r\n\r\n\x89PNG", std::string(4000, 'p')},
         false,
         "HTTP/1.1 200 OK",
         "",
         "image/png"},
        {"a missing picture is read to the close",
         {"HTTP/1.1 404 Not Found\r\nContent-Type: image/gif\r\n\r\nGIF", "89a"},
         true,
         "HTTP/1.1 404 Not Found",
         "GIF89a",
         "image/gif"},
        {"a reply without a header",
         {"<HTML><TITLE>Old</TITLE>", "</HTML> more"},
         false,
         "",
         "<HTML><TITLE>Old</TITLE></HTML>",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With close set, the script sends each piece with a pause after it and then returns,
        // which closes the connection. Otherwise the connection stays open until the client closes
        // it.
        lt::ScriptedServer server(c.close ? lt::Script([pieces = c.pieces](lt::Peer& peer) {
            if (!peer.readUntil("\r\n\r\n"))
                return;
            for (const auto& piece : pieces) {
                peer.send(piece);
                peer.pause(20);
            }
        })
                                          : piecesThenStayOpen(c.pieces));
        FetchRig rig;
        check(rig, "http://127.0.0.1:" + server.portText() + "/p.htm");
        EXPECT_TRUE(rig.state.CheckDone());
        // A marker or a found picture ends the reply while the server still holds the connection.
        EXPECT_EQ(rig.state.Client->Connected(), !c.close);
        // ASSERT rather than EXPECT, because front() below needs at least one entry.
        ASSERT_FALSE(rig.state.Reply->ReplyLines.empty());
        if (!c.statusLine.empty()) {
            EXPECT_EQ(rig.state.Reply->ReplyLines.front(), c.statusLine);
            EXPECT_EQ(bodyOf(rig.state.Reply->ReplyLines), c.body);
        } else {
            // Without a header there is no status line, so the first entry is content and is
            // joined with the rest.
            EXPECT_EQ(rig.state.Reply->ReplyLines.front() + bodyOf(rig.state.Reply->ReplyLines), c.body);
        }
        EXPECT_EQ(rig.state.Reply->ReplyContentType, c.contentType);

        // What the server still sends on the connection belongs to the reply that is over: the
        // run finishes the reply once more after it closes the connection, and nothing changes.
        const StringList lines = rig.state.Reply->ReplyLines;
        // sent counts every byte the server sends, headers included. Pumping until BytesReceived
        // equals it makes sure the trailing bytes arrived before the second finishLinkReply.
        std::int64_t sent = 0;
        for (const auto& piece : c.pieces)
            sent += static_cast<std::int64_t>(piece.size());
        EXPECT_TRUE(rig.pumpUntil([&] { return rig.state.Network.BytesReceived() == sent; }));
        rig.engine.handlers.finishLinkReply();
        EXPECT_EQ(rig.state.Reply->ReplyLines, lines);
        EXPECT_EQ(rig.state.Reply->ReplyContentType, c.contentType);
    }
}

TEST(SocketHandlers, AWebLinksReplyStopsAt16MB)
{
    // Each block is 3 + 4090 + 4 = 4097 bytes. The server keeps sending blocks until 32 MiB have
    // gone or sendWhileOpen reports the connection closed.
    lt::ScriptedServer server([](lt::Peer& peer) {
        if (!peer.readUntil("\r\n\r\n"))
            return;
        peer.send("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n");
        const std::string block = "<P>" + std::string(4090, 'x') + "</P>";
        for (std::size_t sent = 0; sent < 32u * 1024 * 1024 && peer.sendWhileOpen(block); sent += block.size()) { }
    });
    FetchRig rig;
    // 20000 rounds, instead of the default 300, leave room to read up to the limit.
    check(rig, "http://127.0.0.1:" + server.portText() + "/p.htm", 20000);
    EXPECT_TRUE(rig.state.CheckDone());
    // The client is still connected, so the reply ended at the size limit and not at a close.
    EXPECT_TRUE(rig.state.Client->Connected());
    // The header bytes count toward kMaxPageBytes. Here the header is 17 + 25 + 2 = 44 bytes, so
    // the body kept is kMaxPageBytes minus 44.
    const std::size_t header = std::string("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n").size();
    EXPECT_EQ(bodyOf(rig.state.Reply->ReplyLines).size(),
              static_cast<std::size_t>(SocketHandlers::kMaxPageBytes) - header);
}

TEST(SocketHandlers, TheNewsMailGopherAndFtpReadsKeepTheirReplies)
{
    {
        // The greeting is not kept in ReplyLines but is counted in BytesRead. The greeting is 16
        // bytes and the group answer is 21 bytes, which gives the 37 bytes read.
        lt::ScriptedServer news(lt::dialogue("200 news ready\r\n", {"211 3 1 3 comp.lang\r\n"}));
        FetchRig rig;
        rig.state.Prefs.NewsServer = "127.0.0.1";
        rig.engine.requests.ports.news = news.portText();
        check(rig, "news:comp.lang");
        EXPECT_EQ(rig.state.Reply->ReplyLines, (StringList{"211 3 1 3 comp.lang\r\n"})); // not the greeting
        EXPECT_TRUE(rig.state.CheckDone());
        EXPECT_EQ(rig.state.Reply->BytesRead, 37);
        EXPECT_EQ(rig.view.text(Label::lblBytesRead), "37 bytes read");
    }
    {
        // In the mail dialogue only the answer about the user is kept, not the reply to HELLO or
        // to QUIT, and the SMTP step reaches Complete.
        lt::ScriptedServer mail(
            lt::dialogue("220 mx ready\r\n", {"250 hello\r\n", "250 Ann <ann@mx>\r\n", "221 bye\r\n"}));
        FetchRig rig;
        rig.engine.requests.ports.mail = mail.portText();
        check(rig, "mailto:ann@127.0.0.1");
        EXPECT_EQ(rig.state.SmtpStep(), MailStep::Complete);
        EXPECT_EQ(rig.state.Reply->ReplyLines, (StringList{"250 Ann <ann@mx>\r\n"})); // not the reply to QUIT
        EXPECT_EQ(rig.view.text(Label::lblProtocol), "mail");
        EXPECT_EQ(rig.view.text(Label::lblHintURL), "127.0.0.1");
    }
    {
        // The gopher and FTP servers send nothing. Connecting alone is enough for the connected
        // flag and a single reply entry, "0" for gopher and "200" for FTP.
        lt::ScriptedServer gopher(lt::staySilent());
        FetchRig rig;
        check(rig, "gopher://127.0.0.1:" + gopher.portText() + "/");
        EXPECT_TRUE(rig.state.GopherConnected());
        EXPECT_EQ(rig.state.Reply->ReplyLines, (StringList{"0"}));
        EXPECT_EQ(rig.view.text(Label::lblProtocol), "gopher");
    }
    {
        lt::ScriptedServer ftp(lt::staySilent());
        FetchRig rig;
        check(rig, "ftp://127.0.0.1:" + ftp.portText() + "/");
        EXPECT_TRUE(rig.state.FtpConnected());
        EXPECT_EQ(rig.state.Reply->ReplyLines, (StringList{"200"}));
        EXPECT_EQ(rig.view.text(Label::lblProtocol), "ftp");
    }
}

TEST(SocketHandlers, ReadsKeepNothingWhileTheProgramEndsOrAfterTheStop)
{
    for (bool ending : {true, false}) {
        SCOPED_TRACE(ending ? "the program ends" : "the stop button");
        lt::ScriptedServer server(lt::answerRequests("HTTP/1.0 200 OK\r\n\r\n<HTML>" + std::string(2000, 'p')));
        FetchRig rig;
        rig.state.leavePageFetch();
        rig.state.beginRequest();
        ResolveServer(rig.state, "http://127.0.0.1:" + server.portText() + "/");
        rig.state.linkClassified(Protocol::Http);
        rig.engine.requests.StartRequest();
        // One pass begins termination just after the request starts. The other replaces the read
        // handler with DiscardClientRead, the handler used after a stop.
        if (ending)
            rig.state.beginTermination();
        else
            rig.engine.requests.setReadHandler(
                [&](auto* sender, auto* socket) { rig.engine.handlers.DiscardClientRead(sender, socket); });
        // A fixed 20 rounds of waiting, rather than pumping until done, gives the reply time to
        // arrive either way.
        for (int round = 0; round < 20; ++round)
            rig.pump.waitForEvents(20);
        rig.engine.handlers.finishLinkReply();
        EXPECT_TRUE(rig.state.Reply->ReplyLines.empty());
        if (ending) { // the pieces after the first were taken, and dropped
            // Bytes did arrive, so the empty reply comes from dropping them and not from nothing
            // being read.
            EXPECT_GT(rig.state.Network.BytesReceived(), 0);
        }
    }
}

} // namespace
