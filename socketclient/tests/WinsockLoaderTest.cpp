// The library object, the start-up and clean-up of Windows Sockets and the component count.

#include "TestSupport.h"

#include "socketclient/logic/ESockError.h"
#include "socketclient/logic/SockUnit.h"
#include "socketclient/logic/TClientSocket.h"
#include "socketclient/logic/TStreamSocket.h"
#include "socketclient/logic/tWinsockAPI.h"

#include <gtest/gtest.h>

namespace {

using namespace socketclient;
using socketclient::testing::SockEnvironment;

// Expected rules: a name without an extension gets ".DLL"; "MYSOCK.DLL" is stored as "mysock.DLL";
// other extensions stay as given; an empty name stays empty.
TEST(WinsockLoader, StoresTheLibraryNameByTheNameRules)
{
    tWinsockAPI api;
    EXPECT_EQ(api.GetDLLName(), "");
    api.SetDLLName("mysock");
    EXPECT_EQ(api.GetDLLName(), "mysock.DLL");
    api.SetDLLName("MYSOCK.DLL");
    EXPECT_EQ(api.GetDLLName(), "mysock.DLL");
    api.SetDLLName("");
    EXPECT_EQ(api.GetDLLName(), "");
    api.SetDLLName("other.lib");
    EXPECT_EQ(api.GetDLLName(), "other.lib");
}

TEST(WinsockLoader, ReportsAMissingLibraryAndTriesAgainOnTheNextCall)
{
    SockEnvironment environment;
    tWinsockAPI api;
    api.SetDLLName("nosuchlib");
    // Loading is deferred to the first API call. A failed load leaves the handle 0, so the second
    // call tries again and fails with the same message. ESockError is caught first, so the test
    // fails if the load error has that type.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            api.WSAGetLastError();
            FAIL() << "no exception";
        } catch (const ESockError&) {
            FAIL() << "a load failure is the general exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Unable to load Library \"nosuchlib.DLL\" Error 0");
        }
        EXPECT_EQ(api.LibraryHandle(), 0u);
    }
    // Still not loaded, so the name may change.
    api.SetDLLName("WSOCK32.DLL");
    // This call performs the load under the new name.
    EXPECT_EQ(api.WSAIsBlocking(), false);
    EXPECT_GT(api.LibraryHandle(), 32u);
    try {
        // Once the library is loaded, renaming throws ESockError and the stored name stays as it
        // was.
        api.SetDLLName("other");
        FAIL() << "no exception";
    } catch (const ESockError& error) {
        EXPECT_STREQ(error.what(), "Winsock DLL Already Loaded, Cannot change name");
    }
    EXPECT_EQ(api.GetDLLName(), "WSOCK32.DLL");
}

TEST(WinsockLoader, ReportsAMissingEntryPointEvenWhenTheCLibraryHasOne)
{
    SockEnvironment environment;
    WinsockAPI().SetDLLName(KIT_WSOCK32_WITHOUT_SOCKET);
    auto client = TClientSocket::New();
    client->SetAddress("127.0.0.1");
    client->SetPort("1");
    // Both attempts must throw, showing that the failed lookup is neither cached as success nor
    // replaced by a function of the same name from the C library.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            client->Open(TStreamSocket::Create);
            FAIL() << "no exception";
        } catch (const ESockError&) {
            FAIL() << "a missing entry point is the general exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Unable to locate function in DLL");
        }
    }
}

TEST(WinsockLoader, AFailingStartUpRaisesAndIsTriedAgain)
{
    SockEnvironment environment;
    // A failed start-up leaves the component count at 0 and stores the code in StartupResult, so
    // every New tries the start-up again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        WinsockAPI().SetDLLName(KIT_WSOCK32_FAILING_STARTUP);
        try {
            auto client = TClientSocket::New();
            FAIL() << "no exception";
        } catch (const ESockError& error) {
            EXPECT_STREQ(error.what(), "Error 10091 (Network SubSystem is unavailable) starting up WinSock");
        }
        EXPECT_EQ(sockUnit().ComponentCount, 0);
        EXPECT_EQ(sockUnit().StartupResult, 10091);
    }
}

TEST(WinsockLoader, StartsWithTheFirstComponentAndCleansUpAfterTheLast)
{
    SockEnvironment environment;
    EXPECT_FALSE(WinsockStarted());
    // Windows Sockets starts with the first component, and each component adds one to the count.
    // It stays started until the last one is released. After that the next New starts it again
    // with a new library object.
    auto first = TClientSocket::New();
    auto second = TCustomClientSocket::New();
    EXPECT_TRUE(WinsockStarted());
    EXPECT_EQ(sockUnit().ComponentCount, 2);
    first.reset();
    EXPECT_TRUE(WinsockStarted());
    second.reset();
    EXPECT_EQ(sockUnit().ComponentCount, 0);
    EXPECT_EQ(sockUnit().WinsockAPI, nullptr) << "the library object goes with the last component";
    auto third = TClientSocket::New();
    EXPECT_TRUE(WinsockStarted());
    EXPECT_EQ(sockUnit().ComponentCount, 1);
}

TEST(WinsockLoader, TellsDottedAddressesAndNumbersApart)
{
    SockEnvironment environment;
    struct TextCase {
        const char* text;
        bool dotted;
        bool numeric;
    };
    const TextCase cases[] = {
        {"10.1.2.3", true, false},   {"255.255.255.255", false, false},
        {"localhost", false, false}, {"80", true, true},
        {"-1", false, false},        {"smtp", false, false},
        {" 25", false, true},        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WinsockAPI().IsDottedAddress(c.text), c.dotted);
        EXPECT_EQ(tWinsockAPI::IsNumeric(c.text), c.numeric);
    }
    // The reply packs the buffer length or event into the low 16 bits and the error into the high
    // 16 bits. Example: 0x1234 and 10061 give (10061 << 16) | 0x1234. The buflen and event getters
    // read the same low half.
    EXPECT_EQ(WSAMakeAsyncReply(0x1234, 10061), (10061u << 16) | 0x1234u);
    const std::intptr_t lParam = WSAMakeAsyncReply(32, 11001);
    EXPECT_EQ(WSAGetAsyncBuflen(lParam), 32);
    EXPECT_EQ(WSAGetAsyncError(lParam), 11001);
    EXPECT_EQ(WSAGetSelectEvent(lParam), 32);
    EXPECT_EQ(WSAGetSelectError(lParam), 11001);
}

} // namespace
