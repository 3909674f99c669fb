// The stream socket's steps and the error templates of its platform calls, each reached through
// its own path.

#include "TestSupport.h"

#include "socketclient/logic/ESockError.h"
#include "socketclient/logic/SockUnit.h"
#include "socketclient/logic/TClientSocket.h"
#include "socketclient/logic/TStreamSocket.h"

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace socketclient;
using socketclient::testing::LoopbackServer;
using socketclient::testing::messageOf;
using socketclient::testing::pumpUntil;
using socketclient::testing::RefusingPort;
using socketclient::testing::ServerBehaviour;
using socketclient::testing::SockEnvironment;

// Opens a connection to the server and waits for it; OnInfo records the codes.
void connectTo(TClientSocket& client, std::uint16_t port)
{
    // ASSERT_TRUE in a void helper returns only from the helper. A caller therefore carries on
    // after a failed connect unless it checks.
    client.SetAddress("127.0.0.1");
    client.SetPort(std::to_string(port));
    client.Open(TStreamSocket::Create);
    ASSERT_TRUE(pumpUntil([&] { return client.Connected(); }));
}

TEST(StreamSocket, RefusesTheAnyAddressAtOnceAndClosesFirst)
{
    SockEnvironment environment;
    RefusingPort refusing;
    auto client = TClientSocket::New();
    std::vector<int> codes;
    client->OnInfo = [&codes](TSockCtrl*, TSockInfo code, TSocketBase*) { codes.push_back(static_cast<int>(code)); };
    client->SetAddress("0.0.0.0");
    client->SetPort(std::to_string(refusing.port()));
    EXPECT_EQ(messageOf([&] { client->Open(TStreamSocket::Create); }),
              "Error 10049 (Can't assign requested address) connecting");
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(client->Socket()->LastError(), 10049);
    // After the failure the handle is invalid and the client is not left waiting in the timeout
    // list.
    EXPECT_EQ(client->Socket()->SocketHandle(), platform::winsock::INVALID_SOCKET);
    EXPECT_FALSE(client->InTimeOutList());
}

TEST(StreamSocket, AServiceThatResolvesOverridesThePortGiven)
{
    SockEnvironment environment;
    auto client = TClientSocket::New();
    TStreamSocket socket(*client);
    std::string address = "127.0.0.1";
    // Port 1234 is given, but the service name http resolves, and its port 80 wins. ntohs turns
    // the network-order port back so it can be compared.
    socket.Connect("", address, "http", 1234, {});
    EXPECT_EQ(WinsockAPI().ntohs(socket.SockAddr().sin_port), 80);
    socket.Close();
}

TEST(StreamSocket, ACloseIsNotReenteredByItsOwnDrainAndTheDrainEnds)
{
    SockEnvironment environment;
    LoopbackServer server(ServerBehaviour::Answer, "abc");
    auto client = TClientSocket::New();
    int reads = 0;
    client->OnRead = [&reads](TSockCtrl*, TSocketBase*) { ++reads; };
    connectTo(*client, server.port());
    client->Socket()->Send("GET /\r\n", 7);
    ASSERT_TRUE(pumpUntil([&] { return reads > 0; }));
    // Three bytes of the answer sit unread when the close starts.
    ASSERT_EQ(client->Socket()->BytesWaiting(), 3);

    // This handler closes again and never receives: the close must neither recurse nor loop.
    int drained = 0;
    int closes = 0;
    client->OnInfo = [&closes](TSockCtrl*, TSockInfo code, TSocketBase*) { closes += code == TSockInfo::siClosed; };
    // Close drains pending data through OnRead. This handler calls Close again and never receives,
    // so the three bytes stay unread.
    client->OnRead = [&](TSockCtrl* sender, TSocketBase*) {
        ++drained;
        static_cast<TClientSocket*>(sender)->Close();
    };
    client->Close();
    // One drain call shows the unread bytes did not make the drain call OnRead again. One siClosed
    // shows the nested Close reported nothing.
    EXPECT_EQ(drained, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(client->Connected());
}

TEST(StreamSocket, AResetConnectionFailsSendReceiveAndPeerNameWithTheirTemplates)
{
    SockEnvironment environment;
    struct Case {
        const char* name;
        std::function<void(TSocketBase&)> call;
        const char* message;
        std::vector<int> codes;
    };
    // Each case uses a fresh server that resets the connection once the client sends. The codes
    // are those the failing call reports, and the peer-name call reports none.
    const std::vector<Case> cases = {
        {"send", [](TSocketBase& s) { s.Send("x", 1); }, "Error 10054 (Connection reset by peer) sending", {6, 7}},
        {"receive",
         [](TSocketBase& s) {
             char buffer[8];
             s.Receive(buffer, 8);
         },
         "Error 10054 (Connection reset by peer) recieving",
         {5, 7}},
        {"peer name",
         [](TSocketBase& s) {
             std::string name;
             s.GetPeerName(name);
         },
         "Error 10057 (Socket is not connected) calling getpeername",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server(ServerBehaviour::Reset);
        auto client = TClientSocket::New();
        bool disconnected = false;
        client->OnDisconnect = [&disconnected](TSockCtrl*, TSocketBase*) { disconnected = true; };
        connectTo(*client, server.port());
        client->Socket()->Send("x\r\n", 3);
        // Waiting for OnDisconnect makes sure the reset has arrived before the call under test
        // runs.
        ASSERT_TRUE(pumpUntil([&] { return disconnected; }));
        std::vector<int> codes;
        // OnInfo is set only now, so the codes from connecting and disconnecting are left out of
        // the comparison.
        client->OnInfo = [&codes](TSockCtrl*, TSockInfo code, TSocketBase*) {
            codes.push_back(static_cast<int>(code));
        };
        EXPECT_EQ(messageOf([&] { c.call(*client->Socket()); }), c.message);
        EXPECT_EQ(codes, c.codes);
    }
}

TEST(StreamSocket, ListensAndReportsBindingAndBufferFailures)
{
    SockEnvironment environment;
    auto client = TClientSocket::New();
    std::vector<int> codes;
    client->OnInfo = [&codes](TSockCtrl*, TSockInfo code, TSocketBase*) { codes.push_back(static_cast<int>(code)); };
    TStreamSocket listening(*client);
    std::string address = "127.0.0.1";
    // Port 0 lets the system pick a free port, and a successful listen reports only code 4. Asking
    // a listening socket for its waiting bytes raises 10022.
    listening.Listen("", address, "", 0, 2);
    EXPECT_EQ(codes, (std::vector<int>{4}));
    EXPECT_EQ(messageOf([&] { listening.BytesWaiting(); }),
              "Error 10022 (Invalid argument) getting # of bytes in Receive Buffer");

    RefusingPort taken;
    TStreamSocket second(*client);
    codes.clear();
    // Binding to the port that RefusingPort already holds fails with 10048, and the failure
    // reports only the close code 7.
    EXPECT_EQ(messageOf([&] { second.Listen("", address, "", taken.port(), 2); }),
              "Error 10048 (Address already in use) Binding Socket");
    EXPECT_EQ(codes, (std::vector<int>{7}));
}

TEST(StreamSocket, ReportsAListenThatFails)
{
    SockEnvironment environment;
    // The refusing module makes the listen call itself fail with 10055, again reporting only code
    // 7.
    WinsockAPI().SetDLLName(KIT_WSOCK32_REFUSING_LOOKUPS);
    auto client = TClientSocket::New();
    std::vector<int> codes;
    client->OnInfo = [&codes](TSockCtrl*, TSockInfo code, TSocketBase*) { codes.push_back(static_cast<int>(code)); };
    TStreamSocket listening(*client);
    std::string address = "127.0.0.1";
    EXPECT_EQ(messageOf([&] { listening.Listen("", address, "", 0, 2); }),
              "Error 10055 (No buffer space available) listining");
    EXPECT_EQ(codes, (std::vector<int>{7}));
}

// The descriptor the next open would get.
int lowestFreeDescriptor()
{
    // dup returns the lowest free descriptor, and closing it leaves that number free for the next
    // open.
    const int probe = ::dup(0);
    ::close(probe);
    return probe;
}

TEST(StreamSocket, ReportsASocketThatCannotBeMade)
{
    SockEnvironment environment;
    auto client = TClientSocket::New();
    client->SetAddress("127.0.0.1");
    client->SetPort("1");
    // Open once on the full limit first, so that anything the process sets up on its first
    // connection attempt (the sanitizers read their own files) is there before the limit tightens.
    RefusingPort refusing;
    client->SetPort(std::to_string(refusing.port()));
    client->Open(TStreamSocket::Create);
    rlimit saved{};
    getrlimit(RLIMIT_NOFILE, &saved);
    rlimit tight = saved;
    // Descriptors must stay below the soft limit. Setting the limit to the lowest free number
    // therefore leaves no room for a new socket, and creating one fails with 10024.
    tight.rlim_cur = static_cast<rlim_t>(lowestFreeDescriptor());
    setrlimit(RLIMIT_NOFILE, &tight);
    // The error is caught and kept so that the limit is restored before any expectation can end
    // the test.
    std::exception_ptr error;
    try {
        client->Open(TStreamSocket::Create);
    } catch (...) {
        error = std::current_exception();
    }
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(messageOf([&] {
                  if (error)
                      std::rethrow_exception(error);
              }),
              "Error 10024 (Too many open files) creating new socket");
}

TEST(StreamSocket, GivesThePeerNameOfAConnection)
{
    SockEnvironment environment;
    LoopbackServer server(ServerBehaviour::Silent);
    auto client = TClientSocket::New();
    TStreamSocket unconnected(*client);
    std::string name = "old";
    // An unconnected socket clears the string instead of raising.
    unconnected.GetPeerName(name);
    EXPECT_EQ(name, "");
    connectTo(*client, server.port());
    client->Socket()->GetPeerName(name);
    // The peer's address is looked up in reverse, which gives localhost.
    EXPECT_EQ(name, "localhost");
}

} // namespace
