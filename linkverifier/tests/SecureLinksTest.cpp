// Secure links: the web request over TLS on the component's stream socket, checked against an
// authority of the test's own, and every way a handshake can fail.

#include "linkverifier/logic/network/OpenSsl.h"
#include "linkverifier/logic/network/TlsSession.h"
#include "linkverifier/tests/support/LoopbackServers.h"
#include "linkverifier/tests/support/RequestRig.h"
#include "linkverifier/tests/support/TestCertificates.h"

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;
using linkverifier::testing::answerRequests;
using linkverifier::testing::Certificates;
using linkverifier::testing::joined;
using linkverifier::testing::Peer;
using linkverifier::testing::RequestRig;
using linkverifier::testing::ScriptedServer;
using linkverifier::testing::ServerCertificate;
using socketclient::testing::messageOf;

// Pumps events, waiting 20 per round, until the connection reports Disconnected; the cap of 200
// rounds ends the loop if the connection never closes, so a hung link fails the expectations
// instead of stalling the test.
void pumpUntilClosed(RequestRig& rig)
{
    for (int round = 0; round < 200 && rig.state.ConnectionState() != Connection::Disconnected; ++round)
        rig.pump.waitForEvents(20);
}

TEST(SecureLinks, TheRequestGoesInsideTheSessionAndTheReplyComesOutInPieces)
{
    Certificates certificates;
    // 3000 filler characters plus the 6 of "<HTML>" and the 7 of "</HTML>" make the 3013 that the
    // Content-Length header states.
    const std::string body = "<HTML>" + std::string(3000, 's') + "</HTML>";
    ScriptedServer server(answerRequests("HTTP/1.1 200 OK\r\nContent-Length: 3013\r\n\r\n" + body), certificates,
                          ServerCertificate::Trusted);
    // The same server answers a name and then an address, each through a fresh rig, so the
    // requests and hellos it records come in that order.
    for (const char* host : {"localhost", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        RequestRig rig;
        // Only the test's own authority file is trusted, so the handshake succeeds only because
        // the server's certificate chains to it.
        rig.requests.setTlsSettings({certificates.caFile()});
        rig.check(std::string("https://") + host + ":" + server.portText() + "/secure/page.htm");
        pumpUntilClosed(rig);
        EXPECT_EQ(joined(rig.state.Reply->ReplyLines), "HTTP/1.1 200 OK\r\nContent-Length: 3013\r\n\r\n" + body);
        // The reply is 41 header bytes plus the 3013-byte body, 3054 in all; with no piece over
        // 512 bytes that takes at least 6 pieces, which the next expectation checks.
        for (const auto& piece : rig.state.Reply->ReplyLines)
            EXPECT_LE(piece.size(), 512u);
        EXPECT_GE(rig.state.Reply->ReplyLines.size(), 6u);
        EXPECT_EQ(rig.state.Reply->ReplyDetail, "");
    }
    // The Host header carries the explicit port each time, and the request line says HTTP/1.0 even
    // though the server answers HTTP/1.1.
    const auto received = server.received(2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0],
              "GET /secure/page.htm HTTP/1.0\r\n"
              "Host: localhost:"
                  + server.portText()
                  + "\r\n"
                    "\r\n");
    EXPECT_EQ(received[1],
              "GET /secure/page.htm HTTP/1.0\r\n"
              "Host: 127.0.0.1:"
                  + server.portText()
                  + "\r\n"
                    "\r\n");
    // The name goes to the server in the hello; an address does not.
    EXPECT_EQ(server.serverNames(), (std::vector<std::string>{"localhost", ""}));
}

// The link names no port, so it comes from the rig's port table; the plain entry is set to "1" so
// that taking the wrong entry would not reach the server.
TEST(SecureLinks, WithoutAPortTheSecurePortOfTheTableIsUsed)
{
    Certificates certificates;
    ScriptedServer server(answerRequests("HTTP/1.0 200 OK\r\n\r\nsecure"), certificates, ServerCertificate::Trusted);
    RequestRig rig;
    rig.requests.setTlsSettings({certificates.caFile()});
    rig.requests.ports.http = "1";
    rig.requests.ports.https = server.portText();
    rig.check("https://localhost/");
    pumpUntilClosed(rig);
    EXPECT_EQ(joined(rig.state.Reply->ReplyLines), "HTTP/1.0 200 OK\r\n\r\nsecure");
    // With no port in the link, none appears in the Host header either.
    EXPECT_EQ(server.received().at(0), "GET / HTTP/1.0\r\nHost: localhost\r\n\r\n");
}

// Each certificate fault must surface as the same user message, with the verification reason kept
// apart in the reply detail.
TEST(SecureLinks, ACertificateThatFailsItsCheckFailsTheLink)
{
    Certificates certificates;
    struct Case {
        const char* name;
        ServerCertificate certificate;
        const char* host;
        bool ownAuthority;
        const char* reason;
    };
    // Four cases trust the test's authority and vary the certificate; the last keeps a good
    // certificate but sets no authority file, so the chain is checked without the test's authority
    // and its issuer is unknown.
    const Case cases[] = {
        {"wrong name", ServerCertificate::WrongName, "localhost", true, "hostname mismatch"},
        {"wrong address", ServerCertificate::WrongName, "127.0.0.1", true, "IP address mismatch"},
        {"expired", ServerCertificate::Expired, "localhost", true, "certificate has expired"},
        {"self-signed", ServerCertificate::SelfSigned, "localhost", true, "self-signed certificate"},
        {"unknown authority", ServerCertificate::Trusted, "localhost", false, "unable to get local issuer certificate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServer server(answerRequests("HTTP/1.0 200 OK\r\n\r\nnever"), certificates, c.certificate);
        RequestRig rig;
        if (c.ownAuthority)
            rig.requests.setTlsSettings({certificates.caFile()});
        const std::string link = std::string("https://") + c.host + ":" + server.portText() + "/";
        // messageOf runs the check and gives back the message it reports.
        EXPECT_EQ(messageOf([&] { rig.check(link); }), "ERROR 30026 Secure Connection Failed.");
        EXPECT_EQ(rig.state.Reply->ReplyDetail, c.reason);
        EXPECT_TRUE(rig.state.Reply->ReplyLines.empty());
        // The client socket must be closed after the failed handshake.
        EXPECT_FALSE(rig.state.Client->Connected());
        // Fewer than 300 pump rounds means a refused certificate ends the attempt promptly rather
        // than by waiting out a time-out.
        EXPECT_LT(rig.pump.rounds(), 300);
    }
}

// The first three peers end the handshake from the server side, so the client must notice without
// any clock; the silent peer can only be ended by the handshake deadline.
TEST(SecureLinks, ServersThatBreakTheHandshakeEndItAtOnceOrByTheClock)
{
    struct Case {
        const char* name;
        linkverifier::testing::Script script;
        bool needsClock;
    };
    const Case cases[] = {
        {"plain text answer",
         [](Peer& peer) {
             peer.readMore();
             peer.send("HTTP/1.0 400 Bad Request\r\n\r\n<HTML>plain</HTML>");
         },
         false},
        {"closes early", [](Peer& peer) { peer.readMore(); }, false},
        {"resets",
         [](Peer& peer) {
             peer.readMore();
             peer.reset();
         },
         false},
        {"stays silent", [](Peer& peer) { peer.waitForStop(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServer server(c.script);
        RequestRig rig;
        // In the silent case each pump round moves the rig's clock on by 1000, so the handshake
        // deadline passes after a bounded number of rounds without real waiting.
        rig.pump.eachRound = [&] {
            if (c.needsClock)
                rig.environment.time.advance(1000);
        };
        EXPECT_EQ(messageOf([&] { rig.check("https://127.0.0.1:" + server.portText() + "/"); }),
                  "ERROR 30026 Secure Connection Failed.");
        // Every cause must leave some reason; only the clock case has a fixed wording.
        EXPECT_FALSE(rig.state.Reply->ReplyDetail.empty());
        if (c.needsClock)
            EXPECT_EQ(rig.state.Reply->ReplyDetail, "the server did not complete the handshake in time");
        else
            EXPECT_LT(rig.pump.rounds(), 300);
        EXPECT_TRUE(rig.state.Reply->ReplyLines.empty());
    }
}

// A session reports Failed from its first step when the authority file cannot be read or the host
// is empty, and such a session refuses plain data.
TEST(TlsSession, RefusesToStartWithoutAHostOrAuthorities)
{
    TlsContext missing({"/no/such/authorities.pem"});
    TlsSession withoutAuthorities(missing, "localhost");
    EXPECT_EQ(withoutAuthorities.step(), TlsSession::Step::Failed);
    EXPECT_EQ(withoutAuthorities.failure(), "the trusted certificates could not be read");
    // An empty settings list names no authority file.
    TlsContext system({});
    TlsSession withoutHost(system, "");
    EXPECT_EQ(withoutHost.step(), TlsSession::Step::Failed);
    EXPECT_FALSE(withoutHost.writePlain("GET"));
}

TEST(OpenSsl, ALibraryThatCannotServeIsSaidAndNoFunctionIsTaken)
{
    // A library that cannot be opened gives no function table and a problem that begins with a
    // fixed phrase and goes on with the loader's own reason.
    const OpenSslLoad absent = loadOpenSsl("libno-such-tls.so.9");
    EXPECT_FALSE(absent.functions);
    // rfind from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(absent.problem.rfind("the secure connection library could not be loaded (", 0), 0) << absent.problem;
    // The C library opens but lacks TLS_client_method, so it is refused by that missing symbol.
    const OpenSslLoad other = loadOpenSsl("libc.so.6");
    EXPECT_FALSE(other.functions);
    EXPECT_EQ(other.problem, "the secure connection library lacks TLS_client_method");
    // Equal addresses show that a second call to openSsl returns the same object rather than
    // loading again.
    const OpenSslLoad& built = openSsl();
    ASSERT_TRUE(built.functions) << built.problem;
    EXPECT_EQ(&openSsl(), &built);
}

} // namespace
