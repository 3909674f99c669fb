// A whole exchange through TClientSocket on Qt's event loop and timers, as the link verifier
// runs it: connect, send, read the reply in 512-byte pieces through the events, close.

#include "TestSupport.h"

#include "platform/msgwindow/QtMessageDispatch.h"
#include "platform/ui/QtEventPump.h"
#include "platform/ui/QtTimeSource.h"
#include "platform/wsock32/DllLoader.h"
#include "socketclient/logic/SockUnit.h"
#include "socketclient/logic/TClientSocket.h"
#include "socketclient/logic/TStreamSocket.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

namespace {

using namespace socketclient;
using socketclient::testing::LoopbackServer;
using socketclient::testing::ServerBehaviour;

// Runs Qt's event loop until `done` holds or 5 s have passed, sleeping between events.
bool runUntil(const std::function<bool()>& done)
{
    // A fresh pump is made for each call. Each round waits up to 100 ms for events, so done is
    // checked again at least every 100 ms without spinning.
    platform::QtEventPump pump;
    QElapsedTimer bound;
    bound.start();
    while (!done() && bound.elapsed() < 5000)
        pump.waitForEvents(100);
    // done is checked once more so that a condition that became true in the last round is still
    // reported after the 5 s bound.
    return done();
}

// CPU time this thread has used, in milliseconds.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds are combined into milliseconds. For example, 1 s and 500000 ns give
    // 1000.5.
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

TEST(QtClientSocket, AWaitedLookUpOfASlowResolverSleepsInsteadOfSpinning)
{
    platform::QtMessageDispatch dispatch;
    platform::QtEventPump pump;
    platform::QtTimeSource time;
    // Library loading is pointed at the folder holding the test Winsock module, so the module
    // named by SetDLLName is found beside it.
    platform::setLibraryFolder(std::filesystem::path(KIT_WSOCK32_MODULE).parent_path().string());
    // The unit is given the Qt pump and time source, so its waits run on Qt's event loop.
    SockUnitInit({&pump, &time, {}, {}});
    // Every look-up of this module takes 0.4 s.
    WinsockAPI().SetDLLName(KIT_WSOCK32_SLOW_LOOKUPS);
    {
        auto client = TClientSocket::New();
        QElapsedTimer wall;
        wall.start();
        const double cpuBefore = threadCpuMs();
        EXPECT_EQ(client->LookupServicePort("http"), 80);
        const double cpuUsed = threadCpuMs() - cpuBefore;
        // At least 350 ms of wall time shows the 0.4 s look-up was really waited for. Under 100 ms
        // of CPU shows the thread slept meanwhile.
        EXPECT_GE(wall.elapsed(), 350);
        // A wait that polled would have used most of the 0.4 s.
        EXPECT_LT(cpuUsed, 100.0);
    }
    // The unit is shut down only after the block, so the client is destroyed first.
    SockUnitExit();
}

TEST(QtClientSocket, FetchesAReplyInPiecesWithEveryInfoCodeInOrder)
{
    platform::QtMessageDispatch dispatch;
    platform::QtEventPump pump;
    platform::QtTimeSource time;
    platform::setLibraryFolder(std::filesystem::path(KIT_WSOCK32_MODULE).parent_path().string());
    SockUnitInit({&pump, &time, {}, {}});

    // 12 + 1000 + 16 = 1028 bytes. Reads of 512 bytes therefore give two full pieces and a last
    // piece of 4.
    const std::string reply = "<HTML><BODY>" + std::string(1000, 'x') + "</BODY></HTML>\r\n";
    LoopbackServer server(ServerBehaviour::Answer, reply);
    {
        auto client = TClientSocket::New();
        std::vector<int> codes;
        std::vector<int> pieces;
        std::string page;
        bool connected = false;
        client->OnInfo = [&codes](TSockCtrl*, TSockInfo code, TSocketBase*) {
            codes.push_back(static_cast<int>(code));
        };
        client->OnConnect = [&connected](TSockCtrl*, TSocketBase* socket) { connected = socket->LastError() == 0; };
        client->OnRead = [&](TSockCtrl* sender, TSocketBase* socket) {
            // Read events that arrive once the client is no longer connected are ignored.
            if (!sender->Connected())
                return;
            char buffer[512];
            const int count = socket->Receive(buffer, sizeof buffer);
            pieces.push_back(count);
            page.append(buffer, static_cast<std::size_t>(count));
        };
        client->SetTimeOut(60);
        // A timeout fails the test at once instead of letting the wait run on to its bound.
        client->OnTimeOut = [](TSockCtrl*, TSocketBase*) { FAIL() << "timed out"; };
        client->SetAddress("localhost");
        client->SetPort(std::to_string(server.port()));
        client->Open(TStreamSocket::Create);
        // Open resolves localhost before the connection completes, so the dotted address is
        // already known here.
        EXPECT_EQ(client->GetIPAddress(), "127.0.0.1");
        ASSERT_TRUE(runUntil([&] { return connected; }));
        client->Socket()->Send("GET /\r\n", 7);
        ASSERT_TRUE(runUntil([&] { return page.size() == reply.size(); }));
        client->Close();
        EXPECT_EQ(page, reply);
        EXPECT_EQ(pieces, (std::vector<int>{512, 512, static_cast<int>(reply.size()) - 1024}));
        // Opening and connecting give 1, 2 and 3, and the send gives 6. Each of the three received
        // pieces gives one 5, and the close gives 7.
        EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 6, 5, 5, 5, 7}));
        EXPECT_EQ(server.received(), "GET /\r\n");
    }
    SockUnitExit();
}

} // namespace
