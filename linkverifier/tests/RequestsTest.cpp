// Connections and requests per protocol against loopback servers: the bytes each request puts on
// the wire, the handlers each protocol gets, failed connects, the mail and news dialogues, the
// local-file read, and the resolution of locations into the request's pieces.

#include "linkverifier/logic/network/Requests.h"
#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/logic/fetch/PageIntake.h"
#include "linkverifier/logic/network/ServerResolution.h"
#include "linkverifier/tests/support/LoopbackServers.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "linkverifier/tests/support/RequestRig.h"
#include "linkverifier/tests/support/TempFolder.h"
#include "platform/msgwindow/MessageWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <poll.h>

namespace {

using namespace linkverifier;
using linkverifier::testing::answerRequests;
using linkverifier::testing::closeAtOnce;
using linkverifier::testing::dialogue;
using linkverifier::testing::joined;
using linkverifier::testing::Peer;
using linkverifier::testing::RequestRig;
using linkverifier::testing::ScriptedServer;
using linkverifier::testing::TempFolder;
using socketclient::testing::messageOf;
using socketclient::testing::RefusingPort;

// A whole HTTP/1.0 reply, headers and body, that the answering servers send verbatim. The first
// SendGet test compares the joined reply lines to it byte for byte and still expects the check to
// be done, so a 404 status does not stop the reply reaching the reply lines.
const std::string kPage = "HTTP/1.0 404 Not Found\r\n"
                          "Server: test\r\n"
                          "Content-Type: text/html\r\n"
                          "\r\n"
                          "<HTML><TITLE>404 Not Found</TITLE></HTML>\r\n";

// Linear search of the handler calls the rig recorded. Each entry carries its argument, so a call
// counts only when its whole text matches, as with "LinkClientInfo 7".
bool contains(const std::vector<std::string>& calls, const std::string& call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Gives the client time to read what it was sent: the pump runs until `done` or its bound.
void pumpUntil(RequestRig& rig, const std::function<bool()>& done)
{
    // `done` is tested before every wait, so a check that has already finished costs no wait. At
    // most 200 rounds of waitForEvents(20) run, so a server that keeps the connection open still
    // ends the loop, and the test then fails on its expectations instead of hanging.
    for (int round = 0; round < 200 && !done(); ++round)
        rig.pump.waitForEvents(20);
}

// Each row gives scheme, port and path for host h.org, and the exact text webRequest must build
// from them. An empty path or a bare query gets a leading "/", the "#top" anchor is cut, and a
// blank and the bytes 0xE9 and 0x7F become upper-case %XX escapes. Host carries the port only when
// it differs from the scheme's default: 80 for http in either case, 443 for https. So "https" with
// "80" keeps ":80".
TEST(WebRequest, SendsPathHostAndVersion)
{
    struct Case {
        const char* name;
        const char* scheme;
        const char* port;
        const char* path;
        const char* request;
    };
    const Case cases[] = {
        {"mended: empty path", "http", "", "", "GET / HTTP/1.0\r\nHost: h.org\r\n\r\n"},
        {"path", "http", "", "/d/p.htm", "GET /d/p.htm HTTP/1.0\r\nHost: h.org\r\n\r\n"},
        {"mended: anchor not sent", "http", "", "/p.htm#top", "GET /p.htm HTTP/1.0\r\nHost: h.org\r\n\r\n"},
        {"mended: blanks and 8-bit bytes encoded", "http", "", "/a b/\xe9t\x7f.htm",
         "GET /a%20b/%E9t%7F.htm HTTP/1.0\r\nHost: h.org\r\n\r\n"},
        {"mended: query only", "http", "", "?q=1", "GET /?q=1 HTTP/1.0\r\nHost: h.org\r\n\r\n"},
        {"named port", "http", "8080", "/", "GET / HTTP/1.0\r\nHost: h.org:8080\r\n\r\n"},
        {"default port left out", "HTTP", "80", "/", "GET / HTTP/1.0\r\nHost: h.org\r\n\r\n"},
        {"secure default", "https", "443", "/", "GET / HTTP/1.0\r\nHost: h.org\r\n\r\n"},
        {"secure named port", "https", "80", "/", "GET / HTTP/1.0\r\nHost: h.org:80\r\n\r\n"},
    };
    for (const auto& c : cases) {
        // All rows share one EXPECT, so the trace tags a failure with the row's name.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(webRequest(c.scheme, "h.org", c.port, c.path), c.request);
    }
}

// One request through a loopback server, from link to disconnect. The anchor is left off the wire,
// the Host line keeps the server's port because it is not 80, the reply lines join back to kPage,
// and the sent-bytes counter equals the request's length exactly.
TEST(SendGet, SendsTheWholeRequestAndHandsOnTheReply)
{
    RequestRig rig;
    ScriptedServer server(answerRequests(kPage));
    const std::string link = "http://127.0.0.1:" + server.portText() + "/p/page.htm#top";
    rig.check(link);
    // The wait ends on Disconnected, which the client reaches only after reading the server's
    // close, so the whole reply has been handed on before the checks below.
    pumpUntil(rig, [&] { return rig.state.ConnectionState() == Connection::Disconnected; });

    const std::string request = "GET /p/page.htm HTTP/1.0\r\n"
                                "Host: 127.0.0.1:"
        + server.portText()
        + "\r\n"
          "\r\n";
    EXPECT_EQ(server.received(), std::vector<std::string>{request});
    EXPECT_EQ(joined(rig.state.Reply->ReplyLines), kPage);
    // The counter counts only what the client wrote, so the request's own length is the whole
    // expected total.
    EXPECT_EQ(rig.state.Network.BytesSent(), static_cast<std::int64_t>(request.size()));
    EXPECT_TRUE(rig.state.CheckDone());
    // The server's close was read to its end and then closed the client, as the program would.
    EXPECT_EQ(rig.state.ConnectionState(), Connection::Disconnected);
    EXPECT_FALSE(rig.state.Client->Connected());
    // The reply went through the link handler. In page-fetch mode the recorded call is "ClientInfo
    // 6" instead.
    EXPECT_TRUE(contains(rig.calls, "LinkClientInfo 7"));
}

// Worked size: the 17-byte status line, ten filler lines of 44 bytes and thirty of 45 (1790) and
// the 2-byte blank line make 1809 bytes; the body adds 6 + 1500 + 7 = 1513. That totals 3322
// bytes, so pieces of at most 512 bytes must number at least 7, the lower bound checked below.
TEST(SendGet, AReplyReachesThePageHandlerInPiecesOfAtMost512Bytes)
{
    RequestRig rig;
    std::string header = "HTTP/1.1 200 OK\r\n";
    for (int i = 0; i < 40; ++i)
        header += "X-Filler-" + std::to_string(i) + ": " + std::string(30, 'x') + "\r\n";
    const std::string body = "<HTML>" + std::string(1500, 'b') + "</HTML>";
    ScriptedServer server(answerRequests(header + "\r\n" + body));
    // In page-fetch mode the reply goes to Page->PageLines instead of Reply->ReplyLines.
    rig.state.enterPageFetchMode();
    rig.check("http://127.0.0.1:" + server.portText() + "/");
    pumpUntil(rig, [&] { return rig.state.ConnectionState() == Connection::Disconnected; });
    // The pieces joined give back the exact bytes sent, so none was lost, doubled or reordered by
    // the split.
    EXPECT_EQ(joined(rig.state.Page->PageLines), header + "\r\n" + body);
    EXPECT_GE(rig.state.Page->PageLines.size(), 7u);
    for (const auto& chunk : rig.state.Page->PageLines)
        EXPECT_LE(chunk.size(), 512u);
    EXPECT_TRUE(contains(rig.calls, "ClientInfo 6"));
}

// The server streams 60 pieces of 703 or 704 bytes with a 1 ms pause between them. The read
// handler first runs the message pump and only then takes its piece, and that pump can dispatch
// further read events. The joined text must still equal the sent pieces in order, so a nested read
// must neither deliver data ahead of the outer one nor take the outer one's bytes.
TEST(SendGet, AHandlerThatPumpsBeforeTakingItsPieceIsNeitherOvertakenNorRobbed)
{
    RequestRig rig;
    std::vector<std::string> sent;
    // Each piece starts with its index and is filled with one letter, so a lost, doubled or
    // swapped piece changes the joined text.
    for (int i = 0; i < 60; ++i)
        sent.push_back(std::to_string(i) + ":" + std::string(700, static_cast<char>('a' + i % 26)) + ";");
    ScriptedServer server([&sent](Peer& peer) {
        // Nothing is sent until the request's blank line has arrived.
        if (!peer.readUntil("\r\n\r\n"))
            return;
        for (const auto& piece : sent) {
            peer.send(piece);
            ::poll(nullptr, 0, 1);
        }
    });
    std::string kept;
    rig.requests.handlers.ClientRead = [&](auto*, auto* socket) {
        // As the page read does: messages are pumped first, then the piece is taken.
        platform::waitForPostedMessage(1);
        rig.pump.processEvents();
        // One byte larger than the 512 asked for and zero-filled. Only the count that receive
        // returns is appended.
        char buffer[513] = {};
        kept.append(buffer, static_cast<std::size_t>(rig.requests.receive(socket, buffer, 512)));
    };
    rig.state.enterPageFetchMode();
    rig.check("http://127.0.0.1:" + server.portText() + "/");
    pumpUntil(rig, [&] { return rig.state.ConnectionState() == Connection::Disconnected; });
    EXPECT_EQ(kept, joined(sent));
}

// A 300005-byte path makes a request of over 300 KB, so a request cut short by a partial write
// would show as a truncated text.
TEST(SendGet, AVeryLongRequestGoesWhole)
{
    RequestRig rig;
    ScriptedServer server(answerRequests("HTTP/1.0 200 OK\r\n\r\nok"));
    const std::string path = "/" + std::string(300000, 'p') + ".htm";
    rig.check("http://127.0.0.1:" + server.portText() + path);
    pumpUntil(rig, [&] { return rig.state.ConnectionState() == Connection::Disconnected; });
    const auto received = server.received();
    // ASSERT stops the test if the server saw other than one request, before received[0] is read.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1:" + server.portText() + "\r\n\r\n");
}

// The table's http port points at a second server. A location that names a port must reach the
// named server, and one without a port must reach the table's.
TEST(SendGet, ThePortComesFromTheLocationElseFromTheTable)
{
    RequestRig rig;
    ScriptedServer named(answerRequests("HTTP/1.0 200 OK\r\n\r\nnamed"));
    ScriptedServer table(answerRequests("HTTP/1.0 200 OK\r\n\r\ntable"));
    rig.requests.ports.http = table.portText();
    rig.check("http://127.0.0.1:" + named.portText() + "/a.htm");
    pumpUntil(rig, [&] { return rig.state.ConnectionState() == Connection::Disconnected; });
    EXPECT_EQ(named.received().at(0), "GET /a.htm HTTP/1.0\r\nHost: 127.0.0.1:" + named.portText() + "\r\n\r\n");

    // The next location names no port: the callers empty PortOverride before each check.
    forgetPort(rig.state);
    // Emptied so that the second check's reply is compared on its own below.
    writable(rig.state.Reply).ReplyLines.clear();
    rig.check("http://127.0.0.1/b.htm");
    pumpUntil(rig, [&] { return rig.state.ConnectionState() == Connection::Disconnected; });
    // The request reaches the table's port, yet its Host line carries no port because the location
    // named none.
    EXPECT_EQ(table.received().at(0), "GET /b.htm HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(joined(rig.state.Reply->ReplyLines), "HTTP/1.0 200 OK\r\n\r\ntable");
}

// For each scheme, a connect to a refusing port must end the check with the connect's error. The
// check must not count as done, the FTP and gopher flags must stay unset, the reply lines must
// stay empty and no connect handler may be called.
TEST(StartRequest, ARefusedConnectFailsAtOnceWithItsError)
{
    // mended: the wait ends on the failed connect itself, and FTP or gopher never pass for it.
    for (const char* scheme : {"http", "ftp", "gopher"}) {
        SCOPED_TRACE(scheme);
        RequestRig rig;
        RefusingPort refusing;
        const std::string link = std::string(scheme) + "://127.0.0.1:" + std::to_string(refusing.port()) + "/";
        // messageOf returns the text of what rig.check threw, so the whole error text is compared.
        EXPECT_EQ(messageOf([&] { rig.check(link); }), "Error 10061 (Connection refused) connecting");
        // The manual clock stays at zero, so no time-out could have ended the wait.
        EXPECT_EQ(rig.environment.time.nowMs(), 0);
        // Ended by the failed connect, not by the bound of the wait (the clock never moves).
        EXPECT_LT(rig.pump.rounds(), 300);
        EXPECT_FALSE(rig.state.CheckDone() || rig.state.FtpConnected() || rig.state.GopherConnected());
        EXPECT_TRUE(rig.state.Reply->ReplyLines.empty());
        EXPECT_FALSE(contains(rig.calls, "ClientConnect") || contains(rig.calls, "GopherClientConnect"));
        EXPECT_EQ(rig.state.ConnectionState(), Connection::Disconnected);
    }
}

// Unlike the HTTP tests, no pumping follows rig.check: the check has finished by the time it
// returns. For FTP, a server that only greets leaves "200" as the last reply line. For gopher, a
// server that closes at once yields the single reply line "0", and the server received an empty
// text.
TEST(StartRequest, FtpAndGopherPassOnceConnected)
{
    {
        RequestRig rig;
        ScriptedServer ftp(dialogue("220 ftp ready\r\n", {}));
        rig.requests.ports.ftp = ftp.portText(); // mended: an FTP link without a port tries 21
        rig.check("ftp://127.0.0.1/pub/");
        EXPECT_TRUE(rig.state.CheckDone());
        // ASSERT first, since back() on an empty vector is undefined.
        ASSERT_FALSE(rig.state.Reply->ReplyLines.empty());
        EXPECT_EQ(rig.state.Reply->ReplyLines.back(), "200");
        EXPECT_EQ(ftp.received().size(), 1u);
    }
    {
        RequestRig rig;
        ScriptedServer gopher(closeAtOnce());
        // Port 1 in the table would not reach the test server, so the check passes only if the
        // location's port is used.
        rig.requests.ports.gopher = "1"; // mended: the port the location names wins
        rig.check("gopher://127.0.0.1:" + gopher.portText() + "/");
        EXPECT_TRUE(rig.state.CheckDone());
        EXPECT_EQ(rig.state.Reply->ReplyLines, std::vector<std::string>{"0"});
        EXPECT_TRUE(contains(rig.calls, "GopherClientConnect"));
        EXPECT_TRUE(gopher.received().at(0).empty());
    }
}

// One run uses the default news server from the preferences and the table's news port. The other
// uses a location naming server and port, while the preference holds a name under the reserved
// .invalid domain, so only the named server can answer. In both runs the group goes out
// lower-cased ("Comp.Lang.C" in the first becomes "comp.lang.c"). The reply lines keep only the
// group reply, not the greeting, and NewsReplySeen ends false.
TEST(VerifyNewsGroup, AsksForTheGroupOnTheNamedOrDefaultServer)
{
    for (bool named : {false, true}) {
        SCOPED_TRACE(named ? "news://server/group" : "news:group");
        RequestRig rig;
        ScriptedServer news(dialogue("200 news.example ready\r\n", {"211 3 1 3 comp.lang.c\r\n"}));
        std::string link = "news:Comp.Lang.C";
        if (named) {
            rig.state.Prefs.NewsServer = "no-such-server.invalid";
            link = "news://127.0.0.1:" + news.portText() + "/comp.lang.c";
        } else {
            rig.state.Prefs.NewsServer = "127.0.0.1";
            rig.requests.ports.news = news.portText();
        }
        rig.check(link);
        EXPECT_EQ(news.received().at(0), "GROUP comp.lang.c\r\n");
        EXPECT_EQ(rig.state.Reply->ReplyLines, std::vector<std::string>{"211 3 1 3 comp.lang.c\r\n"});
        EXPECT_TRUE(rig.state.CheckDone());
        EXPECT_FALSE(rig.state.NewsReplySeen());
    }
}

// The silent server accepts but sends nothing. The round hook reports a time-out as soon as the
// connection is up, so the check must end without being done and without the news reply handler
// call being recorded.
TEST(VerifyNewsGroup, AServerThatNeverGreetsGetsNothing)
{
    RequestRig rig;
    ScriptedServer news(linkverifier::testing::staySilent());
    rig.state.Prefs.NewsServer = "127.0.0.1";
    rig.requests.ports.news = news.portText();
    // What the time-out handler does when the component's time-out fires.
    rig.pump.eachRound = [&] {
        if (rig.state.ConnectionState() == Connection::Connected)
            rig.state.connectionReported(Connection::TimedOut);
    };
    rig.check("news:comp.lang.c");
    EXPECT_FALSE(rig.state.CheckDone());
    EXPECT_FALSE(contains(rig.calls, "NewsClientInfo 6"));
}

// A mail server that sends each reply in two pieces with a pause between, so that a reply's
// first line arrives on its own.
linkverifier::testing::Script slowMailServer(std::vector<std::pair<std::string, std::string>> replies)
{
    // Reply 0, the greeting, is sent at once. Before each later reply i the script reads i lines
    // from the client, so reply i answers the client's i-th command. If that read fails, the
    // script stops.
    return [replies](Peer& peer) {
        for (std::size_t i = 0; i < replies.size(); ++i) {
            if (i > 0 && !peer.readLines(i))
                return;
            // The first piece goes out, then a 60 ms pause, then the rest, so the client sees the
            // first line of each reply alone.
            peer.send(replies[i].first);
            ::poll(nullptr, 0, 60);
            peer.send(replies[i].second);
        }
    };
}

// The greeting and the hello reply are multi-line ("220-" then "220 "), each split by the slow
// server. The server must receive HELO with a trailing blank, then VRFY with the user part of the
// address, then QUIT, in that order. The reply lines end holding only the VRFY answer.
TEST(VerifyMailUser, GreetsWithThePeersNameAndReadsWholeReplies)
{
    RequestRig rig;
    ScriptedServer mail(slowMailServer({
        {"220-mx.example ESMTP\r\n", "220 ready\r\n"},
        {"250-mx.example hello\r\n", "250 HELP\r\n"},
        {"250 Ann Example <ann@mx.example>\r\n", ""},
        {"221 bye\r\n", ""},
    }));
    rig.requests.ports.mail = mail.portText();
    rig.check("mailto:ann@127.0.0.1");
    EXPECT_EQ(mail.received().at(0),
              "HELO localhost \r\n"
              "VRFY ann\r\n"
              "QUIT \r\n");
    EXPECT_EQ(rig.state.SmtpStep(), MailStep::Complete);
    EXPECT_EQ(joined(rig.state.Reply->ReplyLines), "250 Ann Example <ann@mx.example>\r\n");
}

// A 421 greeting leaves the step at Greeting, with the greeting as the only reply line. The
// client's socket is closed before reading what the server got, which is an empty text.
TEST(VerifyMailUser, AGreetingOtherThan220SendsNothing)
{
    RequestRig rig;
    ScriptedServer mail(dialogue("421 too busy\r\n", {}));
    rig.requests.ports.mail = mail.portText();
    rig.check("mailto:ann@127.0.0.1");
    EXPECT_EQ(rig.state.SmtpStep(), MailStep::Greeting);
    EXPECT_EQ(joined(rig.state.Reply->ReplyLines), "421 too busy\r\n");
    rig.requests.CloseBaseSocket();
    EXPECT_EQ(mail.received().at(0), "");
}

// Each link holds a line break, a NUL, port 0 or 65536, a port that is not a number, no host, an
// over-long host, or a mail or news link missing its user or group. Each must be refused with the
// resolution message before any socket connects or any handler is called. News links get their own
// message.
TEST(Resolution, RefusesLineBreaksAndBadPortsBeforeConnecting)
{
    struct Case {
        const char* name;
        std::string link;
        const char* message;
    };
    const std::string server = "ERROR 30001 Could Not Resolve Server.";
    // The NUL case passes its length, 20, so the string keeps the "b" after the NUL; built from
    // the literal alone it would end at the NUL.
    const Case cases[] = {
        {"CR LF in the path", "http://127.0.0.1/a\r\nX-Injected: 1", server.c_str()},
        {"LF in the host", "http://127.0.0.1\n/", server.c_str()},
        {"NUL in the path", std::string("http://127.0.0.1/a\0b", 20), server.c_str()},
        {"port 0", "http://127.0.0.1:0/", server.c_str()},
        {"port above 65535", "http://127.0.0.1:65536/", server.c_str()},
        {"port not a number", "http://127.0.0.1:8o/", server.c_str()},
        {"no host", "http://", server.c_str()},
        {"only a port", "http://:80/", server.c_str()},
        {"long host", "http://" + std::string(300, 'h') + "/", server.c_str()},
        {"mail CR LF", "mailto:ann\r\nRCPT TO:<x>@127.0.0.1", server.c_str()},
        {"mail without user", "mailto:@", server.c_str()},
        {"news LF", "news:comp.lang\nPOST", "ERROR 30001 Could Not Resolve News Server."},
        {"news without group", "news:", "ERROR 30001 Could Not Resolve News Server."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RequestRig rig;
        EXPECT_EQ(messageOf([&] { rig.check(c.link); }), c.message);
        EXPECT_FALSE(rig.state.Client->Connected());
        EXPECT_TRUE(rig.calls.empty());
    }
}

// ResolveBaseServer fills the path, the site root and the base folder from a location. The site
// root keeps scheme, host and port as written but drops credentials, and the path keeps the query.
// The base folder is the path up to its last "/" before any query, so "/d/q.cgi?x=a/b" gives
// "/d/". "/Dir" is taken as a folder and gives ".../Dir/", while "/d?x=1" gives the root.
TEST(Resolution, BaseFolderAndSiteRoot)
{
    struct Case {
        const char* name;
        const char* location;
        const char* path;
        const char* siteRoot;
        const char* baseFolder;
    };
    const Case cases[] = {
        {"bare host", "http://h.org", "/", "http://h.org", "http://h.org/"},
        {"page", "http://h.org/d/p.htm", "/d/p.htm", "http://h.org", "http://h.org/d/"},
        {"folder", "HTTP://H.org/Dir", "/Dir", "HTTP://H.org", "HTTP://H.org/Dir/"},
        {"mended: port kept", "http://h.org:8080/d/p.htm", "/d/p.htm", "http://h.org:8080", "http://h.org:8080/d/"},
        {"mended: query cut", "http://h.org/d/q.cgi?x=a/b", "/d/q.cgi?x=a/b", "http://h.org", "http://h.org/d/"},
        {"mended: query on a folder", "http://h.org/d?x=1", "/d?x=1", "http://h.org", "http://h.org/"},
        {"mended: credentials left out", "http://u:pw@h.org/d/", "/d/", "http://h.org", "http://h.org/d/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        ResolveBaseServer(state, c.location);
        EXPECT_EQ(state.Address->Path, c.path);
        EXPECT_EQ(state.Page->SiteRoot, c.siteRoot);
        EXPECT_EQ(state.Page->BaseFolder, c.baseFolder);
    }
}

// A file location with an empty host or "localhost" is checked on disk. "%20" is decoded so "a
// page.htm" is found, and the check is done with no handler calls. A missing file ends with the
// not-found message.
TEST(StartRequest, AFileLinkIsCheckedOnDisk)
{
    TempFolder folder;
    const std::string page = folder.write("a page.htm", "x");
    for (const std::string host : {"", "localhost"}) {
        SCOPED_TRACE(host);
        RequestRig rig;
        rig.check("file://" + host + folder.file("a%20page.htm"));
        EXPECT_TRUE(rig.state.CheckDone());
        EXPECT_TRUE(rig.calls.empty());
        EXPECT_EQ(messageOf([&] { rig.check("file://" + host + folder.file("missing.htm")); }),
                  "ERROR 30002 Could Not Find File.");
    }
}

// Lines split at CR LF and at a lone LF, while a lone CR stays inside its line. The file is
// prepared once, while the state is Contacting, and the state ends Disconnected. The panel shows
// "disk", "local" and port "0". Its host is the path's first 6 and last 7 characters around "...",
// as shortName does: a 9-character name stays whole, while the 16-character "sixteen-chars.ht"
// becomes "sixtee...hars.ht".
TEST(ReadLocalFile, LoadsTheLinesAndShowsTheDisk)
{
    TempFolder folder;
    const std::string page = folder.write("pages/index.htm", "<HTML>\r\n<BODY>a\rb</BODY>\n</HTML>");
    RequestRig rig;
    LinkPanel panel;
    int prepared = 0;
    rig.requests.handlers.LocationText = [&] { return page; };
    rig.requests.handlers.ShowLinkPanel = [&](const LinkPanel& shown) { panel = shown; };
    rig.requests.handlers.PrepareFile = [&] {
        ++prepared;
        EXPECT_EQ(rig.state.ConnectionState(), Connection::Contacting);
    };
    // Classifying the link as a local file sends StartRequest to the disk read, which takes its
    // location from the LocationText handler set above.
    rig.state.linkClassified(Protocol::LocalFile);
    rig.requests.StartRequest();
    EXPECT_EQ(rig.state.Page->PageLines, (std::vector<std::string>{"<HTML>", "<BODY>a\rb</BODY>", "</HTML>"}));
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(panel.protocol, "disk");
    EXPECT_EQ(panel.host, page.substr(0, 6) + "..." + page.substr(page.size() - 7));
    EXPECT_EQ(panel.address, "local");
    EXPECT_EQ(panel.port, "0");
    EXPECT_EQ(rig.state.ConnectionState(), Connection::Disconnected);
    EXPECT_EQ(shortName("short.htm"), "short.htm");
    EXPECT_EQ(shortName("sixteen-chars.ht"), "sixtee...hars.ht");
}

// The same rig is used twice. The handler captures `name` by reference, so reassigning it points
// the second StartRequest at the huge file. A missing file and an over-size file each get their
// own message, and no lines are loaded for either.
TEST(ReadLocalFile, RefusesAMissingOrHugeFile)
{
    TempFolder folder;
    const std::string huge = folder.write("huge.htm", "");
    // Makes the file one byte longer than kMaxLocalFileSize without writing its content.
    std::filesystem::resize_file(huge, kMaxLocalFileSize + 1);
    RequestRig rig;
    std::string name = folder.file("missing.htm");
    rig.requests.handlers.LocationText = [&] { return name; };
    rig.state.linkClassified(Protocol::LocalFile);
    EXPECT_EQ(messageOf([&] { rig.requests.StartRequest(); }), "ERROR 30002 Could Not Find File.");
    name = huge;
    EXPECT_EQ(messageOf([&] { rig.requests.StartRequest(); }), "ERROR 30021 File Too Large.");
    EXPECT_TRUE(rig.state.Page->PageLines.empty());
}

} // namespace
