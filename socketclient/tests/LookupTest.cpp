// Waited and asynchronous host and service look-ups.

#include "TestSupport.h"

#include "socketclient/logic/ESockError.h"
#include "socketclient/logic/SockUnit.h"
#include "socketclient/logic/TClientSocket.h"
#include "socketclient/logic/TStreamSocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace socketclient;
using socketclient::testing::LoopbackServer;
using socketclient::testing::messageOf;
using socketclient::testing::pumpBriefly;
using socketclient::testing::pumpUntil;
using socketclient::testing::ServerBehaviour;
using socketclient::testing::SockEnvironment;

// Turns an address as the look-ups return it into dotted text through the loaded Winsock API, so
// expected values can be written as strings.
std::string dotted(std::uint32_t address)
{
    return WinsockAPI().inet_ntoa(platform::winsock::InAddr{address});
}

TEST(Lookup, WaitedLookUpsAnswerFromTheSystemTables)
{
    SockEnvironment environment;
    auto client = TClientSocket::New();
    EXPECT_EQ(dotted(client->LookupHostAddress("localhost")), "127.0.0.1");
    EXPECT_EQ(client->LookupServicePort("http"), 80);
    // An unknown service gives port 0 and an unknown port gives an empty name, without raising. Of
    // these look-ups, only a host that is not found raises.
    EXPECT_EQ(client->LookupServicePort("no-such-service"), 0);
    EXPECT_EQ(client->LookupServiceName(119), "nntp");
    EXPECT_EQ(client->LookupServiceName(61000), "");
    EXPECT_EQ(messageOf([&] { client->LookupHostAddress("no such host!"); }),
              "Error 11001 (Host not found) finding address for host");
    // Every waited look-up must have left the in-progress count, whether it returned or threw.
    EXPECT_EQ(sockUnit().WaitsInProgress, 0);
}

TEST(Lookup, AWaitedLookUpSleepsInTheEventLoopInsteadOfPolling)
{
    SockEnvironment environment;
    auto client = TClientSocket::New();
    EXPECT_EQ(dotted(client->LookupHostAddress("localhost")), "127.0.0.1");
    EXPECT_EQ(client->LookupServicePort("http"), 80);
    EXPECT_EQ(client->LookupServiceName(61000), "");
    // The round count rises because each waited look-up goes through the event loop. The poll
    // count must stay at zero.
    EXPECT_GT(environment.pump.rounds(), 0);
    EXPECT_EQ(environment.pump.polls(), 0) << "a wait that polls the message loop spins a core";
}

TEST(Lookup, ThePortPropertyAsksForAServiceOnceWhileTheUnitRuns)
{
    SockEnvironment environment;
    auto first = TClientSocket::New();
    // Setting the port by name or number resolves it with a waited look-up, and the unit keeps the
    // answer.
    first->SetPort("119");
    first->SetPort("http");
    // 61000 has no service name, yet its empty answer is kept too, as the second component's
    // unchanged round count shows.
    first->SetPort("61000");
    const int rounds = environment.pump.rounds();
    EXPECT_GT(rounds, 0);

    // A new component (as a run makes for every link) gets the same answers without a wait.
    auto second = TClientSocket::New();
    second->SetPort("119");
    EXPECT_EQ(second->ServiceName(), "nntp");
    second->SetPort("http");
    EXPECT_EQ(second->GetPortNumber(), 80);
    second->SetPort("61000");
    EXPECT_EQ(second->ServiceName(), "");
    // An unchanged round count proves that none of the three settings on the second component
    // waited.
    EXPECT_EQ(environment.pump.rounds(), rounds);

    // The look-ups offered to the user still ask every time.
    EXPECT_EQ(second->LookupServiceName(119), "nntp");
    EXPECT_GT(environment.pump.rounds(), rounds);
}

TEST(Lookup, RefusesNamesLongerThanItsBuffersInsteadOfCuttingThem)
{
    SockEnvironment environment;
    auto client = TClientSocket::New();
    // 60 + 5 = 65 characters. The waited host look-up refuses this name with 10063 instead of
    // cutting it, and a 65-character service name fails the same way under its own template.
    const std::string longHost = std::string(60, 'a') + ".host";
    EXPECT_EQ(messageOf([&] { client->LookupHostAddress(longHost); }),
              "Error 10063 (File name too long) finding address for host");
    EXPECT_EQ(messageOf([&] { client->LookupServicePort(std::string(65, 's')); }),
              "Error 10063 (File name too long) calling WSAAsyncGetServByName");
    client->SetAddress(longHost);
    client->SetPort("80");
    // Open resolves the address itself, so it reports the same code and template as the direct
    // host look-up.
    EXPECT_EQ(messageOf([&] { client->Open(TStreamSocket::Create); }),
              "Error 10063 (File name too long) finding address for host");
}

TEST(Lookup, AnAsynchronousHostLookUpTakesNamesOfUpTo255Characters)
{
    SockEnvironment environment;
    auto client = TClientSocket::New();
    struct Completion {
        int error;
        std::string address;
    };
    std::vector<Completion> completions;
    // The record is downcast because host look-ups complete with a tAsyncHostInfo.
    client->OnAsyncComplete = [&completions](TSockCtrl*, tAsyncInfo* info) {
        completions.push_back({info->Error, static_cast<tAsyncHostInfo*>(info)->GetDottedAddress()});
    };
    // 32 characters that the resolver reads as 127.0.0.1 (the last part in octal), so nothing
    // leaves the machine.
    EXPECT_NE(client->AsyncHostByName("127.0.0.000000000000000000000001"), 0u);
    ASSERT_TRUE(pumpUntil([&] { return completions.size() == 1; }));
    EXPECT_EQ(completions[0].error, 0);
    EXPECT_EQ(completions[0].address, "127.0.0.1");

    // 255 characters are asked for (this name is no host name, so the answer is "not found");
    // 256 are refused before anything starts.
    EXPECT_NE(client->AsyncHostByName(std::string(254, 'h') + "!"), 0u);
    ASSERT_TRUE(pumpUntil([&] { return completions.size() == 2; }));
    EXPECT_EQ(completions[1].error, 11001);
    // A refused name returns handle 0 but still completes through OnAsyncComplete on a later pump,
    // carrying 10063. A caller therefore sees every failure the same way.
    EXPECT_EQ(client->AsyncHostByName(std::string(256, 'h')), 0u);
    ASSERT_TRUE(pumpUntil([&] { return completions.size() == 3; }));
    EXPECT_EQ(completions[2].error, 10063);
}

TEST(Lookup, AsynchronousLookUpsCompleteEachWithItsOwnRecord)
{
    SockEnvironment environment;
    auto client = TClientSocket::New();
    struct Completion {
        platform::winsock::HANDLE handle;
        int error;
        std::string name;
        std::string address;
    };
    std::vector<Completion> completions;
    client->OnAsyncComplete = [&completions](TSockCtrl*, tAsyncInfo* info) {
        auto* host = static_cast<tAsyncHostInfo*>(info);
        completions.push_back({info->Handle, info->Error, host->GetHostName(), host->GetDottedAddress()});
    };
    const auto byName = client->AsyncHostByName("localhost");
    const auto byAddress = client->AsyncHostByAddr("127.0.0.1");
    EXPECT_NE(byName, 0u);
    EXPECT_NE(byAddress, byName);
    // Both requests are outstanding together, each with its own record in the client's async list.
    ASSERT_EQ(client->AsyncList()->Count(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return completions.size() == 2; }));
    for (const auto& c : completions) {
        EXPECT_TRUE(c.handle == byName || c.handle == byAddress);
        EXPECT_EQ(c.error, 0);
        EXPECT_EQ(c.name, "localhost");
        EXPECT_EQ(c.address, "127.0.0.1");
    }
    // Each handle is one of the two requested, and the two differ, so each record completed once
    // rather than one record twice.
    EXPECT_NE(completions[0].handle, completions[1].handle);
    EXPECT_EQ(client->AsyncList(), nullptr) << "the list goes with its last record";

    // The any address is refused at once with a raised error, and no record is added to the list.
    EXPECT_EQ(messageOf([&] { client->AsyncHostByAddr("0.0.0.0"); }), "Can't do reverse lookup on address 0.0.0.0");
    EXPECT_EQ(client->AsyncList(), nullptr);

    completions.clear();
    client->AsyncHostByName("no such host!");
    ASSERT_TRUE(pumpUntil([&] { return completions.size() == 1; }));
    EXPECT_EQ(completions[0].error, 11001);
}

TEST(Lookup, ACancelledRequestNeverCompletes)
{
    SockEnvironment environment;
    auto client = TClientSocket::New();
    std::vector<platform::winsock::HANDLE> completed;
    client->OnAsyncComplete = [&completed](TSockCtrl*, tAsyncInfo* info) { completed.push_back(info->Handle); };
    // A look-up may finish before the cancel reaches it (more likely on a busy machine): then it
    // completes as usual, and the next one is tried.
    platform::winsock::HANDLE cancelled = 0;
    // A zero result from WSACancelAsyncRequest means the request was really stopped. Up to 50
    // tries are made before the test gives up.
    for (int attempt = 0; attempt < 50 && cancelled == 0; ++attempt) {
        const auto handle = client->AsyncHostByName("localhost");
        if (WinsockAPI().WSACancelAsyncRequest(handle) == 0)
            cancelled = handle;
    }
    ASSERT_NE(cancelled, 0u);
    // pumpBriefly gives any stray completion time to arrive, so a count of zero means the
    // cancelled request never fired.
    pumpBriefly();
    EXPECT_EQ(std::count(completed.begin(), completed.end(), cancelled), 0);
    ASSERT_NE(client->AsyncList(), nullptr);
    EXPECT_NE(client->AsyncList()->FindByHandle(cancelled), nullptr) << "its record stays until the component goes";
}

TEST(Lookup, ALookUpThatCannotStartRaisesItsStartTemplate)
{
    SockEnvironment environment;
    // This module makes each look-up start tried below fail with 10055. Each waited look-up then
    // raises the template of the call that could not start.
    WinsockAPI().SetDLLName(KIT_WSOCK32_REFUSING_LOOKUPS);
    LoopbackServer server(ServerBehaviour::Silent);
    auto client = TClientSocket::New();
    EXPECT_EQ(messageOf([&] { client->LookupHostAddress("localhost"); }),
              "Error 10055 (No buffer space available) calling WSAAsyncGetHostByName");
    EXPECT_EQ(messageOf([&] { client->LookupServicePort("http"); }),
              "Error 10055 (No buffer space available) calling WSAAsyncGetServByName");
    EXPECT_EQ(messageOf([&] { client->LookupServiceName(80); }),
              "Error 10055 (No buffer space available) calling WSAAsyncGetServByPort");
    // The port property swallows it.
    client->SetPort("smtp");
    // No exception is raised. The port simply stays 0.
    EXPECT_EQ(client->GetPortNumber(), 0);

    std::vector<int> errors;
    client->OnAsyncComplete = [&errors](TSockCtrl*, tAsyncInfo* info) { errors.push_back(info->Error); };
    // As with an over-long name, the asynchronous start returns 0, and the failure arrives later
    // as a completion carrying 10055.
    EXPECT_EQ(client->AsyncHostByName("localhost"), 0u);
    ASSERT_TRUE(pumpUntil([&] { return errors.size() == 1; }));
    EXPECT_EQ(errors[0], 10055);

    // A dotted address needs no host look-up, so the connection still succeeds here. Only the
    // peer-name call, which looks the address up in reverse, meets the refusal.
    client->SetAddress("127.0.0.1");
    client->SetPort(std::to_string(server.port()));
    client->Open(TStreamSocket::Create);
    ASSERT_TRUE(pumpUntil([&] { return client->Connected(); }));
    EXPECT_EQ(messageOf([&] {
                  std::string name;
                  client->Socket()->GetPeerName(name);
              }),
              "Error 10055 (No buffer space available) calling WSAAsyncGetHostByAddr");
}

} // namespace
