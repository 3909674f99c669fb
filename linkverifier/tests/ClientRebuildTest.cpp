/*
 * Tests RecreateClient, which replaces the engine's socket client, and the starting state of the
 * engine timers. A rebuild stops all timers, marks the run aborted, and leaves a client with no
 * handlers and no address. It must not shut down the socket library or lose its known services
 * between rebuilds.
 */
#include "linkverifier/logic/network/ClientRebuild.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/FailureRecords.h"
#include "linkverifier/logic/network/EngineTimers.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "socketclient/logic/ESockError.h"
#include "socketclient/logic/SockUnit.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;

TEST(ClientRebuild, MakesANewClientWithoutHandlersAndLeavesTheConnectionStopped)
{
    linkverifier::testing::SocketUnit sockets;
    SitepatrolState state;
    EngineTimers timers(sockets.clock);
    writable(state.Client) = socketclient::TCustomClientSocket::New();
    state.Client->OnRead = [](auto*, auto*) {};
    state.Client->SetAddress("old.example");
    // All four timers run beforehand, to show that the rebuild turns each one off.
    for (auto* timer :
         {timers.tmrBaseRead.get(), timers.tmrLinkCheck.get(), timers.tmrCancel.get(), timers.tmrDeath.get()})
        timer->setEnabled(true);
    state.connectionReported(Connection::Reading);

    RecreateClient(state, timers, sockets.pump);

    ASSERT_TRUE(state.Client);
    EXPECT_EQ(state.Client->Address(), "");
    EXPECT_FALSE(state.Client->OnRead);
    EXPECT_TRUE(state.Aborted());
    EXPECT_EQ(state.ConnectionState(), Connection::Stopped);
    EXPECT_EQ(sockets.clock.enabledTimerCount(), 0);
    // The event pump runs at least four times during the rebuild.
    EXPECT_GE(sockets.pump.count(), 4);
    writable(state.Client).reset();
}

TEST(ClientRebuild, KeepsWindowsSocketsStartedAndItsServiceAnswersAcrossTheRebuild)
{
    linkverifier::testing::SocketUnit sockets;
    SitepatrolState state;
    EngineTimers timers(sockets.clock);
    writable(state.Client) = socketclient::TCustomClientSocket::New();
    auto& known = socketclient::sockUnit().KnownServices.nameOfPort;
    known["tcp/8080"] = "http-alt";

    // Three rebuilds in a row check that the shared socket state survives repeated replacement,
    // with exactly one component counted at the end.
    for (int rebuild = 0; rebuild < 3; ++rebuild)
        RecreateClient(state, timers, sockets.pump);

    ASSERT_TRUE(state.Client);
    EXPECT_TRUE(socketclient::WinsockStarted());
    EXPECT_EQ(socketclient::sockUnit().ComponentCount, 1);
    EXPECT_EQ(known.count("tcp/8080"), 1u);
    writable(state.Client).reset();
    // Releasing the last client is what stops the library here.
    EXPECT_FALSE(socketclient::WinsockStarted());
}

TEST(ClientRebuild, AClientThatCannotBeMadeRaisesTheSocketErrorOfCode20009)
{
    // The socket unit is set up so that making a client fails.
    linkverifier::testing::SocketUnit sockets(false);
    SitepatrolState state;
    EngineTimers timers(sockets.clock);
    std::string message;
    try {
        RecreateClient(state, timers, sockets.pump);
    } catch (const socketclient::ESockError& error) {
        message = error.what();
    }
    EXPECT_EQ(message, "20009 Socket Error.");
    // The error code can be read back from the message text by its leading number.
    EXPECT_EQ(ErrorCodeFromMessage(message), 20009);
    // The old client is gone and no new one replaces it, yet the state is still marked aborted.
    EXPECT_FALSE(state.Client);
    EXPECT_TRUE(state.Aborted());
}

TEST(EngineTimers, StartStoppedWithTheirDesignedIntervals)
{
    platform::ManualTimeSource clock;
    EngineTimers timers(clock);
    EXPECT_EQ(timers.tmrBaseRead->interval(), 20000);
    EXPECT_EQ(timers.tmrLinkCheck->interval(), 12500);
    EXPECT_EQ(timers.tmrDeath->interval(), 90000);
    EXPECT_EQ(clock.enabledTimerCount(), 0);
}

} // namespace
