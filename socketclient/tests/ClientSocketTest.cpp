// The client socket component: properties, connections and their events, the time-outs, the
// notifications held back during waits, and freeing a component from inside its own events.

#include "TestSupport.h"

#include "platform/msgwindow/MessageWindow.h"
#include "socketclient/logic/ESockError.h"
#include "socketclient/logic/SockUnit.h"
#include "socketclient/logic/TClientSocket.h"
#include "socketclient/logic/TStreamSocket.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace socketclient;
using socketclient::testing::LoopbackServer;
using socketclient::testing::messageOf;
using socketclient::testing::pumpBriefly;
using socketclient::testing::pumpUntil;
using socketclient::testing::RefusingPort;
using socketclient::testing::ServerBehaviour;
using socketclient::testing::SockEnvironment;

// Property rules without any connection: the defaults, then SetAddress, SetPort, SetProtocol and
// SetTimeOut, each read back through its getters.
TEST(ClientSocket, ReadsAddressPortAndProtocolByTheirRules)
{
    SockEnvironment environment;
    auto client = TClientSocket::New();
    EXPECT_EQ(client->Protocol(), "tcp");
    EXPECT_EQ(client->GetIPAddress(), "0.0.0.0");
    EXPECT_EQ(client->Options, (TAsyncOptions{TAsyncOptionsType::csoRead, TAsyncOptionsType::csoWrite}));

    // A dotted address fills GetIPAddress and clears the host name; any other text becomes the
    // host name and clears the address.
    client->SetAddress("10.0.0.1");
    EXPECT_EQ(client->GetIPAddress(), "10.0.0.1");
    EXPECT_EQ(client->GetHostName(), "");
    client->SetAddress("localhost");
    EXPECT_EQ(client->GetIPAddress(), "");
    EXPECT_EQ(client->GetHostName(), "localhost");

    struct PortCase {
        const char* text;
        std::uint16_t number;
        const char* service;
    };
    // Each port text is kept as given. A number becomes the port plus the service found for it,
    // and a name becomes the service plus its port. "-1" is not numeric (IsNumeric treats -1 as a
    // failed parse), so it is looked up as a service, none is found and the port is 0. 65561 does
    // not fit 16 bits; its low 16 bits are 25, which the expectation pairs with smtp.
    const PortCase ports[] = {
        {"80", 80, "http"}, {"smtp", 25, "smtp"}, {"no-such-service", 0, "no-such-service"},
        {"-1", 0, "-1"},    {"61000", 61000, ""}, {"65561", 25, "smtp"},
    };
    for (const auto& c : ports) {
        SCOPED_TRACE(c.text);
        client->SetPort(c.text);
        EXPECT_EQ(client->Port(), c.text);
        EXPECT_EQ(client->GetPortNumber(), c.number);
        EXPECT_EQ(client->ServiceName(), c.service);
    }

    struct ProtocolCase {
        const char* text;
        const char* name;
        int number;
    };
    // A protocol number yields its name ("6" gives "TCP", an unknown 99 gives ""), and a name
    // yields its number (an unknown "xyz" gives -1).
    const ProtocolCase protocols[] = {
        {"6", "TCP", 6}, {"udp", "udp", 17}, {"99", "", 99}, {"xyz", "xyz", -1}, {"tcp", "tcp", 6},
    };
    for (const auto& c : protocols) {
        SCOPED_TRACE(c.text);
        client->SetProtocol(c.text);
        EXPECT_EQ(client->ProtocolName(), c.name);
        EXPECT_EQ(client->ProtocolNumber(), c.number);
    }

    // A negative time-out is stored as 0.
    client->SetTimeOut(-5);
    EXPECT_EQ(client->TimeOut(), 0);
    client->SetTimeOut(20);
    EXPECT_EQ(client->TimeOut(), 20);
}

// A component that logs its events as short words: "info 1", "connect 0", "read 512", ...
struct EventLog {
    std::vector<std::string> lines;
    std::string data;

    // With receive false no OnRead is set, so waiting bytes stay unread.
    void attach(TCustomClientSocket& client, bool receive)
    {
        client.OnInfo = [this](TSockCtrl*, TSockInfo code, TSocketBase*) {
            lines.push_back("info " + std::to_string(static_cast<int>(code)));
        };
        client.OnConnect = [this](TSockCtrl*, TSocketBase* socket) {
            lines.push_back("connect " + std::to_string(socket->LastError()));
        };
        client.OnDisconnect = [this](TSockCtrl*, TSocketBase*) { lines.push_back("disconnect"); };
        client.OnWrite = [this](TSockCtrl*, TSocketBase*) { lines.push_back("write"); };
        if (receive) {
            client.OnRead = [this](TSockCtrl* sender, TSocketBase* socket) {
                // After a close this handler reads nothing, which also ends a drain because the
                // waiting count does not shrink.
                if (!sender->Connected())
                    return;
                char buffer[512];
                // Receive reports info 5 before reading, so each "read" line follows an "info 5".
                const int count = socket->Receive(buffer, sizeof buffer);
                data.append(buffer, static_cast<std::size_t>(count));
                lines.push_back("read " + std::to_string(count));
            };
        }
    }
};

TEST(ClientSocket, ConnectsSendsReadsInPiecesAndClosesWithEveryInfoCodeInOrder)
{
    SockEnvironment environment;
    std::string reply;
    // 1300 bytes of numbered lines, which 512-byte reads take as 512, 512 and 1300 - 1024 = 276.
    for (int i = 0; reply.size() < 1300; ++i)
        reply += "line " + std::to_string(i) + "\r\n";
    reply.resize(1300);
    LoopbackServer server(ServerBehaviour::Answer, reply);
    auto client = TClientSocket::New();
    EventLog log;
    log.attach(*client, true);
    client->SetAddress("127.0.0.1");
    client->SetPort(std::to_string(server.port()));
    client->Open(TStreamSocket::Create);
    // FD_WRITE follows FD_CONNECT as a notification of its own; wait for both before sending.
    ASSERT_TRUE(pumpUntil([&] { return client->Connected() && !log.lines.empty() && log.lines.back() == "write"; }));
    const std::string request = "GET /\r\n";
    // The request is 7 bytes; Send logs info 6 before sending.
    EXPECT_EQ(client->Socket()->Send(request.data(), static_cast<int>(request.size())), 7);
    ASSERT_TRUE(pumpUntil([&] { return log.data.size() == reply.size(); }));
    // The result is not checked; the test goes on to Close either way.
    pumpUntil([&] { return !log.lines.empty() && log.lines.back() == "disconnect"; });
    client->Close();
    EXPECT_EQ(log.data, reply);
    EXPECT_EQ(server.received(), request);
    // The numbers are TSockInfo values: 1 created, 2 connecting, 3 connected, 6 sending, 5
    // receiving and 7 closed, with a single 7 at the end.
    const std::vector<std::string> expected = {
        "info 1",   "info 2", "info 3",   "connect 0", "write",    "info 6",     "info 5",
        "read 512", "info 5", "read 512", "info 5",    "read 276", "disconnect", "info 7",
    };
    EXPECT_EQ(log.lines, expected);
    EXPECT_FALSE(client->Connected());
    // The resolved address remains after the close.
    EXPECT_EQ(client->GetIPAddress(), "127.0.0.1");
}

TEST(ClientSocket, ARefusedConnectionReachesOnConnectWithItsError)
{
    SockEnvironment environment;
    RefusingPort refusing;
    auto client = TClientSocket::New();
    EventLog log;
    log.attach(*client, true);
    client->SetAddress("127.0.0.1");
    client->SetPort(std::to_string(refusing.port()));
    client->Open(TStreamSocket::Create);
    // Open reports created and connecting at once; the refusal arrives later as FD_CONNECT
    // carrying error 10061, which OnConnect reads through LastError.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"info 1", "info 2"}));
    ASSERT_TRUE(pumpUntil([&] { return log.lines.size() == 3; }));
    EXPECT_EQ(log.lines.back(), "connect 10061");
    EXPECT_FALSE(client->Connected());

    // The socket object is there but not connected.
    log.lines.clear();
    // Send on an unconnected socket returns 0 while Receive raises, yet both report their info
    // code, as the log below shows.
    EXPECT_EQ(client->Socket()->Send("x", 1), 0);
    EXPECT_EQ(messageOf([&] {
                  char buffer[4];
                  client->Socket()->Receive(buffer, 4);
              }),
              "Socket not open");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"info 6", "info 5"}));
    // Closing the component also raises once no connection is open.
    EXPECT_EQ(messageOf([&] { client->Close(); }), "Socket not open");
}

TEST(ClientSocket, RefusesASecondOpenAndAnAddressOfNothing)
{
    SockEnvironment environment;
    LoopbackServer server(ServerBehaviour::Silent);
    auto client = TClientSocket::New();
    EventLog log;
    log.attach(*client, false);
    // Close before any Open raises.
    EXPECT_EQ(messageOf([&] { client->Close(); }), "Socket not open");

    client->SetAddress("");
    client->SetPort("1");
    // The handle is created and info 1 reported before resolution finds no address, so the log
    // holds only "info 1".
    EXPECT_EQ(messageOf([&] { client->Open(TStreamSocket::Create); }), "No address specified");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"info 1"}));

    client->SetAddress("127.0.0.1");
    client->SetPort(std::to_string(server.port()));
    client->Open(TStreamSocket::Create);
    ASSERT_TRUE(pumpUntil([&] { return client->Connected(); }));
    // A second Open on a connected component raises and leaves the connection in place.
    EXPECT_EQ(messageOf([&] { client->Open(TStreamSocket::Create); }), "Socket Already opened");
    EXPECT_TRUE(client->Connected());
}

TEST(ClientSocket, CountsTimeOutsDownOnTheSharedTimer)
{
    SockEnvironment environment;
    auto first = TClientSocket::New();
    auto second = TClientSocket::New();
    std::vector<std::string> log;
    for (auto* client : {first.get(), second.get()}) {
        const std::string name = client == first.get() ? "first" : "second";
        client->OnInfo = [&log, name](TSockCtrl*, TSockInfo code, TSocketBase*) {
            log.push_back(name + " info " + std::to_string(static_cast<int>(code)));
        };
        client->OnTimeOut = [&log, name](TSockCtrl*, TSocketBase*) { log.push_back(name + " timeout"); };
    }

    // No handler, no time-out.
    auto third = TClientSocket::New();
    // Without OnTimeOut the component never enters the time-out list.
    third->SetTimeOut(5);
    third->StartTimeOut();
    EXPECT_FALSE(third->InTimeOutList());

    first->SetTimeOut(3);
    second->SetTimeOut(2);
    first->StartTimeOut();
    // Both run out at the 3 s mark, although second was started 1.5 s later with 2 s, so counts
    // fall on whole ticks of the shared timer and not by elapsed time.
    environment.time.advance(1500);
    second->StartTimeOut();
    EXPECT_EQ(sockUnit().TimeOutCount, 2);
    environment.time.advance(1000);
    EXPECT_TRUE(log.empty());
    environment.time.advance(500);
    // Oldest first on the same tick; info 8 comes before OnTimeOut.
    EXPECT_EQ(log, (std::vector<std::string>{"first info 8", "first timeout", "second info 8", "second timeout"}));
    EXPECT_TRUE(first->TimeOutFired());
    // Once the list is empty, the shared timer is switched off.
    EXPECT_EQ(environment.time.enabledTimerCount(), 0);

    log.clear();
    first->StartTimeOut();
    second->StartTimeOut();
    // Stopping one time-out leaves the timer running for the other.
    first->StopTimeOut();
    EXPECT_EQ(environment.time.enabledTimerCount(), 1);
    environment.time.advance(2000);
    EXPECT_EQ(log, (std::vector<std::string>{"second info 8", "second timeout"}));
    EXPECT_EQ(environment.time.enabledTimerCount(), 0);

    // Forced from outside: OnTimeOut before info 8.
    log.clear();
    // TimedOut called directly runs OnTimeOut first, the reverse of the timer's order.
    first->TimedOut();
    EXPECT_EQ(log, (std::vector<std::string>{"first timeout", "first info 8"}));
}

TEST(ClientSocket, HoldsNotificationsBackDuringAWaitAndReplaysThemAfterwards)
{
    SockEnvironment environment;
    LoopbackServer server(ServerBehaviour::Silent);
    auto client = TClientSocket::New();
    // The wait runs on a different component, so notifications are held back for every component
    // while any wait runs.
    auto waiter = TClientSocket::New();
    std::vector<std::string> reads;
    client->OnRead = [&reads](TSockCtrl*, TSocketBase* socket) {
        reads.push_back("read " + std::to_string(socket->LastError()));
    };
    client->SetAddress("127.0.0.1");
    client->SetPort(std::to_string(server.port()));
    client->Open(TStreamSocket::Create);
    ASSERT_TRUE(pumpUntil([&] { return client->Connected(); }));
    const auto socket = client->Socket()->SocketHandle();
    // Posts an FD_READ select notification with the given error in the high word, which the
    // handler reads back through LastError.
    auto select = [&](platform::WParam handle, int error) {
        platform::postMessage(client->Handle(), kSelectNotification, handle,
                              static_cast<platform::LParam>(
                                  WSAMakeAsyncReply(platform::winsock::FD_READ, static_cast<std::uint16_t>(error))));
    };

    // The hook runs before each pump round handles its messages, so all three posts land while
    // LookupServicePort waits.
    environment.pump.setHookFirst(true);
    environment.pump.setHook([&] {
        select(socket, 1);
        select(socket + 4000, 2); // no such socket of this component
        select(socket, 3);
    });
    // After the wait the held notifications are replayed; the one for a socket the component does
    // not own is dropped, which leaves errors 1 and 3.
    EXPECT_EQ(waiter->LookupServicePort("http"), 80);
    EXPECT_TRUE(reads.empty()) << "nothing is delivered while the wait runs";
    EXPECT_EQ(sockUnit().WaitsInProgress, 0);
    pumpUntil([&] { return reads.size() == 2; });
    // The extra pumping shows that no third read follows.
    pumpBriefly();
    EXPECT_EQ(reads, (std::vector<std::string>{"read 1", "read 3"}));

    // Held back, then closed before the replay: dropped.
    reads.clear();
    environment.pump.setHook([&] { select(socket, 4); });
    EXPECT_EQ(waiter->LookupServicePort("smtp"), 25);
    // Closing before the replay drops the held notification, since its socket is gone.
    client->Close();
    pumpBriefly();
    EXPECT_TRUE(reads.empty());
}

TEST(ClientSocket, AWaitTakesOnlyItsOwnReplyAndStartsWithAClearedTimeOut)
{
    SockEnvironment environment;
    auto client = TClientSocket::New();
    // A time-out that fired earlier does not end the next wait at once.
    client->TimedOut();
    EXPECT_TRUE(client->TimeOutFired());
    // A wait that begins inside another wait of the same component: each gets its own reply.
    std::string inner;
    environment.pump.setHookFirst(true);
    // The hook runs a wait for port 25 inside the wait for "http", and each returns its own
    // answer.
    environment.pump.setHook([&] { inner = client->LookupServiceName(25); });
    EXPECT_EQ(client->LookupServicePort("http"), 80);
    EXPECT_EQ(inner, "smtp");
    EXPECT_EQ(sockUnit().WaitsInProgress, 0);
}

TEST(ClientSocket, AnExceptionOutOfTheMessageLoopEndsTheWaitAndCancelsItsRequest)
{
    SockEnvironment environment;
    auto client = TClientSocket::New();
    // The round that throws handles no messages, so the reply is still to come when the wait
    // is left.
    environment.pump.setHookInstead(true);
    environment.pump.setHook([] { throw std::runtime_error("event handler failed"); });
    EXPECT_EQ(messageOf([&] { client->LookupServicePort("http"); }), "event handler failed");
    EXPECT_EQ(sockUnit().WaitsInProgress, 0) << "notifications would be held back for good";
    // The request went with its buffer: the platform writes nothing into it later (the
    // sanitizers see such a write) and posts no reply.
    pumpBriefly();
    // A fresh look-up still works and gets its own answer, not the cancelled one.
    EXPECT_EQ(client->LookupServicePort("smtp"), 25);
    EXPECT_EQ(sockUnit().WaitsInProgress, 0);
}

TEST(ClientSocket, ATimeOutDuringTheHostLookUpOfOpenRaisesAfterOnTimeOut)
{
    SockEnvironment environment;
    auto client = TClientSocket::New();
    std::vector<std::string> log;
    client->OnInfo = [&log](TSockCtrl*, TSockInfo code, TSocketBase*) {
        log.push_back("info " + std::to_string(static_cast<int>(code)));
    };
    client->OnTimeOut = [&log](TSockCtrl*, TSocketBase*) { log.push_back("timeout"); };
    // A 5 s time-out with a host name makes Open do a waited look-up, and each round advances the
    // clock by 5000 ms instead of handling messages.
    client->SetTimeOut(5);
    client->SetAddress("localhost");
    client->SetPort("1");
    // The clock runs out in a round that handles no messages, so the reply cannot come first.
    environment.pump.setHookInstead(true);
    environment.pump.setHook([&] { environment.time.advance(5000); });
    EXPECT_EQ(messageOf([&] { client->Open(TStreamSocket::Create); }),
              "Error 10060 (Connection timed out) finding address for host");
    // On this path info 8 comes before OnTimeOut, and no info 2 follows because Open raises.
    EXPECT_EQ(log, (std::vector<std::string>{"info 1", "info 8", "timeout"}));
    // The raise also takes the component out of the time-out list.
    EXPECT_FALSE(client->InTimeOutList());
    // The answer that may still come is not taken by anyone.
    pumpBriefly();
}

TEST(ClientSocket, AComponentFreedInsideItsOwnEventOrWaitGoesAfterThem)
{
    SockEnvironment environment;
    LoopbackServer server(ServerBehaviour::CloseEarly);
    auto other = TClientSocket::New();
    auto client = TClientSocket::New();
    client->SetAddress("127.0.0.1");
    client->SetPort(std::to_string(server.port()));
    bool connected = false;
    client->OnConnect = [&](TSockCtrl*, TSocketBase* socket) {
        connected = true;
        client.reset();
        // The socket object and the component still exist until this handler returns.
        EXPECT_EQ(socket->LastError(), 0);
    };
    client->Open(TStreamSocket::Create);
    ASSERT_TRUE(pumpUntil([&] { return connected; }));
    // Freeing from inside OnConnect takes effect after the handler returns, which leaves only
    // "other", so the count is 1.
    EXPECT_EQ(sockUnit().ComponentCount, 1);

    auto waiting = TClientSocket::New();
    // The hook frees "waiting" during the wait; raw keeps the pointer because the unique_ptr is
    // empty by then.
    environment.pump.setHook([&] { waiting.reset(); });
    TClientSocket* raw = waiting.get();
    // A reply that never comes: the wait ends because its component is freed.
    EXPECT_EQ(raw->WaitForReply(12345), 10060);
    EXPECT_EQ(sockUnit().ComponentCount, 1);
    EXPECT_EQ(sockUnit().WaitsInProgress, 0);
}

TEST(ClientSocket, AnExceptionOfAHandlerGoesToTheApplicationAndTheWindowGoesOn)
{
    SockEnvironment environment;
    LoopbackServer server(ServerBehaviour::CloseEarly);
    auto client = TClientSocket::New();
    int disconnects = 0;
    // The exception from OnConnect goes to the application's report, and the window keeps handling
    // notifications, so the early close still reaches OnDisconnect exactly once.
    client->OnConnect = [](TSockCtrl*, TSocketBase*) { throw std::runtime_error("handler failed"); };
    client->OnDisconnect = [&disconnects](TSockCtrl*, TSocketBase*) { ++disconnects; };
    client->SetAddress("127.0.0.1");
    client->SetPort(std::to_string(server.port()));
    client->Open(TStreamSocket::Create);
    ASSERT_TRUE(pumpUntil([&] { return disconnects == 1; }));
    EXPECT_EQ(environment.reported, (std::vector<std::string>{"handler failed"}));
}

TEST(ClientSocket, WhileTheApplicationEndsWaitsEndAndNotificationsAreIgnored)
{
    SockEnvironment environment;
    auto client = TClientSocket::New();
    int reads = 0;
    client->OnRead = [&reads](TSockCtrl*, TSocketBase*) { ++reads; };
    // While the application ends, a wait returns 10060 at once and select notifications reach no
    // handler.
    sockUnit().services.isTerminating = [] { return true; };
    EXPECT_EQ(client->WaitForReply(4242), 10060);
    platform::postMessage(client->Handle(), kSelectNotification, 0, platform::winsock::FD_READ);
    pumpBriefly();
    EXPECT_EQ(reads, 0);
    // The hook is removed so that the code after this runs as a normal application.
    sockUnit().services.isTerminating = nullptr;
}

} // namespace
