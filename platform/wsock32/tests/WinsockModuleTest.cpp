// The socket module through its exported entry points, as the component calls them, against
// servers on 127.0.0.1.

#include "platform/msgwindow/MessageWindow.h"
#include "platform/wsock32/DllLoader.h"
#include "platform/wsock32/Winsock.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace platform::winsock;

// Distinct message ids for the two kinds of traffic: eventsOf keeps only kNotify messages, so
// socket events are not mixed with lookup replies.
constexpr unsigned kNotify = 2135;
constexpr unsigned kReply = 2138;

// Each slot is filled by resolveAll from the loaded module, so every call in the tests goes
// through the export table instead of a link-time binding.
struct Api {
    bind_fn bind = nullptr;
    closesocket_fn closesocket = nullptr;
    connect_fn connect = nullptr;
    ioctlsocket_fn ioctlsocket = nullptr;
    getpeername_fn getpeername = nullptr;
    htons_fn htons = nullptr;
    inet_addr_fn inet_addr = nullptr;
    inet_ntoa_fn inet_ntoa = nullptr;
    listen_fn listen = nullptr;
    ntohs_fn ntohs = nullptr;
    recv_fn recv = nullptr;
    send_fn send = nullptr;
    socket_fn socket = nullptr;
    WSAStartup_fn WSAStartup = nullptr;
    WSACleanup_fn WSACleanup = nullptr;
    WSAGetLastError_fn WSAGetLastError = nullptr;
    WSAIsBlocking_fn WSAIsBlocking = nullptr;
    WSACancelBlockingCall_fn WSACancelBlockingCall = nullptr;
    WSAAsyncGetServByName_fn WSAAsyncGetServByName = nullptr;
    WSAAsyncGetServByPort_fn WSAAsyncGetServByPort = nullptr;
    WSAAsyncGetHostByName_fn WSAAsyncGetHostByName = nullptr;
    WSAAsyncGetHostByAddr_fn WSAAsyncGetHostByAddr = nullptr;
    WSACancelAsyncRequest_fn WSACancelAsyncRequest = nullptr;
    WSAAsyncSelect_fn WSAAsyncSelect = nullptr;
};

// ASSERT_NE in a void helper returns only from this helper, so a missing export fails the test
// while resolveAll still tries the remaining names.
template <typename Function> void resolveInto(platform::ModuleHandle module, const char* name, Function& slot)
{
    slot = reinterpret_cast<Function>(platform::getProcAddress(module, name));
    ASSERT_NE(slot, nullptr) << name;
}

// low and high are the two 16-bit halves of lParam: event and error for socket notifications, and
// size and error for lookup replies.
struct Message {
    unsigned message;
    platform::WParam wParam;
    int low;
    int high;
};

// The module loaded and started, a message window that records what it gets, and a loopback
// listener for the connection tests.
class WinsockModule : public ::testing::Test {
protected:
    // The exports must be resolved before WSAStartup can be called through api, and startup must
    // succeed before any other call. The window callback appends every message it gets, so tests
    // read m_messages only after pumping.
    void SetUp() override
    {
        m_module = platform::loadLibrary(KIT_WSOCK32_MODULE);
        ASSERT_GT(m_module, 32u);
        resolveAll();
        WSAData data{};
        ASSERT_EQ(api.WSAStartup(0x0101, &data), 0);
        EXPECT_EQ(data.wVersion, 0x0101);
        m_window = platform::createMessageWindow([this](unsigned message, platform::WParam w, platform::LParam l) {
            m_messages.push_back({message, w, static_cast<int>(l & 0xFFFF), static_cast<int>((l >> 16) & 0xFFFF)});
            return 0;
        });
    }

    // WSACleanup is called only if resolveAll got that far; tests that clean up themselves start
    // the module again, so a zero result is still expected here.
    void TearDown() override
    {
        if (m_listener >= 0)
            ::close(m_listener);
        if (api.WSACleanup) {
            EXPECT_EQ(api.WSACleanup(), 0);
        }
        platform::destroyMessageWindow(m_window);
        platform::freeLibrary(m_module);
    }

    void resolveAll()
    {
        resolveInto(m_module, "bind", api.bind);
        resolveInto(m_module, "closesocket", api.closesocket);
        resolveInto(m_module, "connect", api.connect);
        resolveInto(m_module, "ioctlsocket", api.ioctlsocket);
        resolveInto(m_module, "getpeername", api.getpeername);
        resolveInto(m_module, "htons", api.htons);
        resolveInto(m_module, "inet_addr", api.inet_addr);
        resolveInto(m_module, "inet_ntoa", api.inet_ntoa);
        resolveInto(m_module, "listen", api.listen);
        resolveInto(m_module, "ntohs", api.ntohs);
        resolveInto(m_module, "recv", api.recv);
        resolveInto(m_module, "send", api.send);
        resolveInto(m_module, "socket", api.socket);
        resolveInto(m_module, "WSAStartup", api.WSAStartup);
        resolveInto(m_module, "WSACleanup", api.WSACleanup);
        resolveInto(m_module, "WSAGetLastError", api.WSAGetLastError);
        resolveInto(m_module, "WSAIsBlocking", api.WSAIsBlocking);
        resolveInto(m_module, "WSACancelBlockingCall", api.WSACancelBlockingCall);
        resolveInto(m_module, "WSAAsyncGetServByName", api.WSAAsyncGetServByName);
        resolveInto(m_module, "WSAAsyncGetServByPort", api.WSAAsyncGetServByPort);
        resolveInto(m_module, "WSAAsyncGetHostByName", api.WSAAsyncGetHostByName);
        resolveInto(m_module, "WSAAsyncGetHostByAddr", api.WSAAsyncGetHostByAddr);
        resolveInto(m_module, "WSACancelAsyncRequest", api.WSACancelAsyncRequest);
        resolveInto(m_module, "WSAAsyncSelect", api.WSAAsyncSelect);
    }

    // A listening socket of our own (plain POSIX) on a port the system picks.
    std::uint16_t listenOnLoopback()
    {
        // The zeroed address has port 0, so the system picks one; getsockname reads it back and it
        // is returned in host order.
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(m_listener, 4), 0);
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.sin_port);
    }

    // A port on which nothing listens: bound, never listened on, so the connect is refused.
    std::uint16_t refusingPort()
    {
        // The holder keeps the port taken for the whole test, so nothing else can bind it, and
        // since it never listens, a connect to it is refused.
        const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length);
        m_holders.push_back(holder);
        return ntohs(address.sin_port);
    }

    SockAddrIn loopback(std::uint16_t port)
    {
        SockAddrIn address{};
        address.sin_family = kAfInet;
        // The parentheses around api.htons stop the system headers from expanding it if they
        // define htons as a function-like macro; port and address go through the module's own
        // conversions.
        address.sin_port = (api.htons)(port);
        address.sin_addr.s_addr = api.inet_addr("127.0.0.1");
        return address;
    }

    // Handles messages until `count` have come, within a bound.
    void pumpUntil(std::size_t count)
    {
        // At most 100 waits of 50 ms, about five seconds, so a missing message fails the test
        // instead of hanging it.
        for (int round = 0; round < 100 && m_messages.size() < count; ++round) {
            platform::waitForPostedMessage(50);
            platform::dispatchPostedMessages();
        }
    }

    // Handles whatever arrives within a short bound; for checking that nothing more comes.
    void pumpBriefly()
    {
        // Five waits of 20 ms give late messages about 100 ms to show up.
        for (int round = 0; round < 5; ++round) {
            platform::waitForPostedMessage(20);
            platform::dispatchPostedMessages();
        }
    }

    // Event codes for one socket in arrival order; lookup replies and other sockets' notifications
    // are skipped.
    std::vector<long> eventsOf(SOCKET s) const
    {
        std::vector<long> events;
        for (const auto& m : m_messages) {
            if (m.message == kNotify && m.wParam == s)
                events.push_back(m.low);
        }
        return events;
    }

    // Holders close here, after TearDown, so refused ports stay taken until the fixture is gone.
    ~WinsockModule() override
    {
        for (int holder : m_holders)
            ::close(holder);
    }

    Api api;
    platform::ModuleHandle m_module = 0;
    platform::WindowHandle m_window = 0;
    std::vector<Message> m_messages;
    int m_listener = -1;
    std::vector<int> m_holders;
};

// wsBind is listed too: the module's internal names must not be exported.
TEST_F(WinsockModule, ExportsOnlyItsOwnEntryPoints)
{
    // The C library has these; the module does not, and the loader must not hand them out.
    for (const char* name : {"accept", "close", "getsockname", "shutdown", "wsBind"})
        EXPECT_EQ(platform::getProcAddress(m_module, name), nullptr) << name;
}

// The first WSACleanup undoes the fixture's startup; after that, calls fail with WSANOTINITIALISED
// and a second cleanup fails. With no blocking call in progress, WSACancelBlockingCall fails with
// WSAEINVAL.
TEST_F(WinsockModule, RefusesCallsBeforeStartUpAndOldVersions)
{
    EXPECT_EQ(api.WSACleanup(), 0);
    EXPECT_EQ(api.socket(kAfInet, kSockStream, 0), INVALID_SOCKET);
    EXPECT_EQ(api.WSAGetLastError(), WSANOTINITIALISED);
    EXPECT_EQ(api.WSACleanup(), SOCKET_ERROR);
    WSAData data{};
    EXPECT_EQ(api.WSAStartup(0x0001, &data), WSAVERNOTSUPPORTED);
    EXPECT_EQ(api.WSAStartup(0x0101, &data), 0);
    EXPECT_EQ(api.WSAIsBlocking(), 0);
    EXPECT_EQ(api.WSACancelBlockingCall(), SOCKET_ERROR);
    EXPECT_EQ(api.WSAGetLastError(), WSAEINVAL);
}

TEST_F(WinsockModule, ReadsAndWritesDottedAddresses)
{
    struct AddressCase {
        const char* text;
        std::uint32_t expected; // network order as it lies in memory, read as bytes a.b.c.d
    };
    // Builds the value whose memory holds a, b, c, d in that order, so the expectations are in
    // network order on any host.
    auto bytes = [](unsigned a, unsigned b, unsigned c, unsigned d) {
        const unsigned char raw[4] = {static_cast<unsigned char>(a), static_cast<unsigned char>(b),
                                      static_cast<unsigned char>(c), static_cast<unsigned char>(d)};
        std::uint32_t value;
        std::memcpy(&value, raw, 4);
        return value;
    };
    const AddressCase cases[] = {
        {"10.1.2.3", bytes(10, 1, 2, 3)}, {"127.0.0.1", bytes(127, 0, 0, 1)}, {"0.0.0.0", 0},
        {"10.258", bytes(10, 0, 1, 2)},   {"0x7f.1", bytes(127, 0, 0, 1)},    {"012.0.0.1", bytes(10, 0, 0, 1)},
        {"255.255.255.255", kInAddrNone}, {"256.1.1.1", kInAddrNone},         {"1.2.3.4.5", kInAddrNone},
        {"localhost", kInAddrNone},       {"10.1.2.3 ", kInAddrNone},         {"", kInAddrNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(api.inet_addr(c.text), c.expected);
    }
    EXPECT_EQ(api.inet_addr(nullptr), kInAddrNone);
    EXPECT_STREQ(api.inet_ntoa(InAddr{bytes(192, 0, 2, 17)}), "192.0.2.17");
    // A round trip alone would pass for an identity function; checking that the first stored byte
    // is 0x12 proves the high byte comes first.
    EXPECT_EQ((api.ntohs)((api.htons)(0x1234)), 0x1234);
    const std::uint16_t network = (api.htons)(0x1234);
    unsigned char first;
    std::memcpy(&first, &network, 1);
    EXPECT_EQ(first, 0x12);
}

// After WAAsyncSelect, connect returns WSAEWOULDBLOCK and the refusal comes later as one
// FD_CONNECT with WSAECONNREFUSED in the high half. Nothing is delivered before the pump, and no
// FD_WRITE or FD_CLOSE follows.
TEST_F(WinsockModule, RefusedConnectArrivesAsConnectNotification)
{
    const SOCKET s = api.socket(kAfInet, kSockStream, 0);
    ASSERT_NE(s, INVALID_SOCKET);
    ASSERT_EQ(api.WSAAsyncSelect(s, m_window, kNotify, FD_READ | FD_WRITE | FD_CONNECT | FD_CLOSE), 0);
    const SockAddrIn address = loopback(refusingPort());
    EXPECT_EQ(api.connect(s, &address, sizeof address), SOCKET_ERROR);
    EXPECT_EQ(api.WSAGetLastError(), WSAEWOULDBLOCK);
    EXPECT_TRUE(m_messages.empty());
    pumpUntil(1);
    pumpBriefly();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].low, FD_CONNECT);
    EXPECT_EQ(m_messages[0].high, WSAECONNREFUSED);
    EXPECT_EQ(api.closesocket(s), 0);
}

// A zero destination address fails at once with WSAEADDRNOTAVAIL and posts no FD_CONNECT; a length
// of 8, shorter than the structure, fails with WSAEFAULT.
TEST_F(WinsockModule, RefusesTheAnyAddressAtOnce)
{
    const SOCKET s = api.socket(kAfInet, kSockStream, 0);
    ASSERT_EQ(api.WSAAsyncSelect(s, m_window, kNotify, FD_CONNECT), 0);
    SockAddrIn address = loopback(listenOnLoopback());
    address.sin_addr.s_addr = 0;
    EXPECT_EQ(api.connect(s, &address, sizeof address), SOCKET_ERROR);
    EXPECT_EQ(api.WSAGetLastError(), WSAEADDRNOTAVAIL);
    pumpBriefly();
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(api.connect(s, &address, 8), SOCKET_ERROR);
    EXPECT_EQ(api.WSAGetLastError(), WSAEFAULT);
    api.closesocket(s);
}

TEST_F(WinsockModule, NotifiesByTheSelectRulesAndNothingAfterClose)
{
    const std::uint16_t port = listenOnLoopback();
    const SOCKET s = api.socket(kAfInet, kSockStream, 0);
    ASSERT_EQ(api.WSAAsyncSelect(s, m_window, kNotify, FD_READ | FD_WRITE | FD_CONNECT | FD_CLOSE), 0);
    const SockAddrIn address = loopback(port);
    const int result = api.connect(s, &address, sizeof address);
    // A loopback connect may finish at once, so either outcome is accepted.
    EXPECT_TRUE(result == 0 || api.WSAGetLastError() == WSAEWOULDBLOCK);
    pumpUntil(2);
    EXPECT_EQ(eventsOf(s), (std::vector<long>{FD_CONNECT, FD_WRITE}));
    // FD_CONNECT comes first and carries error 0 for a connect that succeeded.
    EXPECT_EQ(m_messages[0].high, 0);

    const int peer = ::accept(m_listener, nullptr, nullptr);
    ASSERT_GE(peer, 0);
    ASSERT_EQ(::send(peer, "hello", 5, 0), 5);
    // Waiting for the first FD_READ makes the second send arrive while that notification is still
    // unanswered, so no second FD_READ may come.
    pumpUntil(3);
    ASSERT_EQ(::send(peer, "world", 5, 0), 5);
    // FD_READ is not posted again before a receive.
    pumpBriefly();
    EXPECT_EQ(eventsOf(s), (std::vector<long>{FD_CONNECT, FD_WRITE, FD_READ}));

    std::uint32_t waiting = 0;
    // Both sends are queued together: 5 + 5 = 10 bytes.
    EXPECT_EQ(api.ioctlsocket(s, kFionRead, &waiting), 0);
    EXPECT_EQ(waiting, 10u);
    char buffer[4];
    // Reading 4 of the 10 bytes leaves 6, so FD_READ is posted again for the rest.
    EXPECT_EQ(api.recv(s, buffer, 4, 0), 4);
    pumpUntil(4);
    EXPECT_EQ(eventsOf(s).back(), FD_READ);
    char rest[16];
    EXPECT_EQ(api.recv(s, rest, sizeof rest, 0), 6);
    // Once the queue is drained, recv does not wait; it fails with WSAEWOULDBLOCK.
    EXPECT_EQ(api.recv(s, rest, sizeof rest, 0), SOCKET_ERROR);
    EXPECT_EQ(api.WSAGetLastError(), WSAEWOULDBLOCK);

    SockAddrIn peerName{};
    int peerLength = sizeof peerName;
    EXPECT_EQ(api.getpeername(s, &peerName, &peerLength), 0);
    EXPECT_EQ((api.ntohs)(peerName.sin_port), port);
    EXPECT_STREQ(api.inet_ntoa(peerName.sin_addr), "127.0.0.1");

    ::close(peer);
    // The peer's orderly close must give exactly one more event, FD_CLOSE; recv then returns 0 for
    // end of stream without posting another.
    const std::size_t before = eventsOf(s).size();
    pumpUntil(m_messages.size() + 1);
    pumpBriefly();
    auto events = eventsOf(s);
    ASSERT_EQ(events.size(), before + 1);
    EXPECT_EQ(events.back(), FD_CLOSE);
    EXPECT_EQ(api.recv(s, rest, sizeof rest, 0), 0);
    pumpBriefly();
    EXPECT_EQ(eventsOf(s).size(), before + 1) << "FD_CLOSE comes once";

    // A closed handle stays invalid: closing it again fails with WSAENOTSOCK.
    EXPECT_EQ(api.closesocket(s), 0);
    EXPECT_EQ(api.closesocket(s), SOCKET_ERROR);
    EXPECT_EQ(api.WSAGetLastError(), WSAENOTSOCK);
}

TEST_F(WinsockModule, SendToAResetPeerFailsWithoutASignal)
{
    const std::uint16_t port = listenOnLoopback();
    const SOCKET s = api.socket(kAfInet, kSockStream, 0);
    ASSERT_EQ(api.WSAAsyncSelect(s, m_window, kNotify, FD_CONNECT | FD_CLOSE), 0);
    const SockAddrIn address = loopback(port);
    api.connect(s, &address, sizeof address);
    pumpUntil(1);
    const int peer = ::accept(m_listener, nullptr, nullptr);
    // Linger on with timeout zero makes the close reset the connection, so FD_CLOSE carries
    // WSAECONNRESET.
    linger reset{1, 0};
    ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(peer);
    pumpUntil(2);
    ASSERT_EQ(eventsOf(s), (std::vector<long>{FD_CONNECT, FD_CLOSE}));
    EXPECT_EQ(m_messages[1].high, WSAECONNRESET);
    // The process would end here with SIGPIPE if a send could raise it.
    int result = 0;
    // The first send after the reset may still be accepted locally, so up to three tries are made
    // until one fails.
    for (int attempt = 0; attempt < 3 && result != SOCKET_ERROR; ++attempt)
        result = api.send(s, "x", 1, 0);
    EXPECT_EQ(result, SOCKET_ERROR);
    api.closesocket(s);
}

// 64 KiB chunks are sent until the socket buffers fill and a send fails with WSAEWOULDBLOCK; no
// FD_WRITE may come while they stay full. Only after the peer drains them is a second FD_WRITE
// posted.
TEST_F(WinsockModule, PostsFdWriteAgainOnlyAfterASendThatWouldBlock)
{
    const std::uint16_t port = listenOnLoopback();
    const SOCKET s = api.socket(kAfInet, kSockStream, 0);
    ASSERT_EQ(api.WSAAsyncSelect(s, m_window, kNotify, FD_WRITE | FD_CONNECT), 0);
    const SockAddrIn address = loopback(port);
    api.connect(s, &address, sizeof address);
    pumpUntil(2);
    ASSERT_EQ(eventsOf(s), (std::vector<long>{FD_CONNECT, FD_WRITE}));
    const int peer = ::accept(m_listener, nullptr, nullptr);
    std::vector<char> chunk(65536, 'x');
    int result = 0;
    for (int attempt = 0; attempt < 10000 && result != SOCKET_ERROR; ++attempt)
        result = api.send(s, chunk.data(), static_cast<int>(chunk.size()), 0);
    ASSERT_EQ(result, SOCKET_ERROR);
    ASSERT_EQ(api.WSAGetLastError(), WSAEWOULDBLOCK);
    pumpBriefly();
    EXPECT_EQ(eventsOf(s).size(), 2u) << "no FD_WRITE while the buffer is full";
    for (int round = 0; round < 10000; ++round) {
        // MSG_DONTWAIT keeps the drain from waiting on an empty queue; the loop ends at the first
        // empty or failed read.
        if (::recv(peer, chunk.data(), chunk.size(), MSG_DONTWAIT) <= 0)
            break;
    }
    pumpUntil(3);
    EXPECT_EQ(eventsOf(s), (std::vector<long>{FD_CONNECT, FD_WRITE, FD_WRITE}));
    ::close(peer);
    api.closesocket(s);
}

// A second socket may get the same POSIX descriptor as the first, but the handle given out must
// differ. An unsupported address family is refused with WSAEAFNOSUPPORT.
TEST_F(WinsockModule, NeverReusesASocketHandle)
{
    const SOCKET first = api.socket(kAfInet, kSockStream, 0);
    api.closesocket(first);
    const SOCKET second = api.socket(kAfInet, kSockStream, 0);
    EXPECT_NE(first, second);
    api.closesocket(second);
    EXPECT_EQ(api.socket(7, kSockStream, 0), INVALID_SOCKET);
    EXPECT_EQ(api.WSAGetLastError(), WSAEAFNOSUPPORT);
}

// A reply buffer with room for any entry, aligned for the pointers inside.
struct alignas(16) ReplyBuffer {
    char bytes[MAXGETHOSTSTRUCT];
};

// Six lookups run at once, each with its own buffer. Replies may come in any order, so each is
// matched to its request by the handle in wParam. A missing service gives WSANO_DATA and an
// unresolvable host gives WSAHOST_NOT_FOUND.
TEST_F(WinsockModule, LooksUpHostsAndServicesFromTheSystemTables)
{
    ReplyBuffer host{}, reverse{}, service{}, port{}, missing{}, unlikely{};
    const HANDLE byName = api.WSAAsyncGetHostByName(m_window, kReply, "localhost", host.bytes, sizeof host.bytes);
    const std::uint32_t loopbackAddress = api.inet_addr("127.0.0.1");
    const HANDLE byAddress =
        api.WSAAsyncGetHostByAddr(m_window, kReply, reinterpret_cast<const char*>(&loopbackAddress), 4, kAfInet,
                                  reverse.bytes, sizeof reverse.bytes);
    const HANDLE byService =
        api.WSAAsyncGetServByName(m_window, kReply, "http", "tcp", service.bytes, sizeof service.bytes);
    const HANDLE byPort =
        api.WSAAsyncGetServByPort(m_window, kReply, (api.htons)(25), "tcp", port.bytes, sizeof port.bytes);
    const HANDLE noService =
        api.WSAAsyncGetServByName(m_window, kReply, "no-such-service", "tcp", missing.bytes, sizeof missing.bytes);
    const HANDLE badName =
        api.WSAAsyncGetHostByName(m_window, kReply, "no such host!", unlikely.bytes, sizeof unlikely.bytes);
    for (HANDLE h : {byName, byAddress, byService, byPort, noService, badName})
        EXPECT_NE(h, 0u);
    pumpUntil(6);
    ASSERT_EQ(m_messages.size(), 6u);
    auto errorOf = [this](HANDLE h) {
        for (const auto& m : m_messages) {
            if (m.wParam == h)
                return m.high;
        }
        return -1;
    };
    EXPECT_EQ(errorOf(byName), 0);
    EXPECT_EQ(errorOf(byAddress), 0);
    EXPECT_EQ(errorOf(byService), 0);
    EXPECT_EQ(errorOf(byPort), 0);
    EXPECT_EQ(errorOf(noService), WSANO_DATA);
    EXPECT_EQ(errorOf(badName), WSAHOST_NOT_FOUND);

    HostEnt entry;
    // The entry lies at the front of the buffer and is copied out with memcpy, not read through a
    // cast; the first h_addr_list entry must hold the loopback address in network order.
    std::memcpy(&entry, host.bytes, sizeof entry);
    EXPECT_STREQ(entry.h_name, "localhost");
    char* first;
    std::memcpy(&first, entry.h_addr_list, sizeof first);
    std::uint32_t address;
    std::memcpy(&address, first, 4);
    EXPECT_EQ(address, loopbackAddress);
    std::memcpy(&entry, reverse.bytes, sizeof entry);
    EXPECT_STREQ(entry.h_name, "localhost");
    ServEnt serviceEntry;
    std::memcpy(&serviceEntry, service.bytes, sizeof serviceEntry);
    // s_port is in network order, so it is converted back before comparing with 80.
    EXPECT_EQ((api.ntohs)(static_cast<std::uint16_t>(serviceEntry.s_port)), 80);
    EXPECT_STREQ(serviceEntry.s_proto, "tcp");
    std::memcpy(&serviceEntry, port.bytes, sizeof serviceEntry);
    EXPECT_STREQ(serviceEntry.s_name, "smtp");
}

// With 16 bytes, too few for the entry, the reply carries WSAENOBUFS and the size the entry needs
// in its low half; the buffer stays untouched.
TEST_F(WinsockModule, ReportsTheSizeAnEntryNeedsWhenTheBufferIsShort)
{
    ReplyBuffer small{};
    const HANDLE h = api.WSAAsyncGetHostByName(m_window, kReply, "localhost", small.bytes, 16);
    pumpUntil(1);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].wParam, h);
    EXPECT_EQ(m_messages[0].high, WSAENOBUFS);
    EXPECT_GT(m_messages[0].low, 16);
    EXPECT_EQ(small.bytes[0], 0);
}

// Both buffers are filled with 0x5A so any write by the module shows. After a successful cancel,
// nothing may be posted or written for the first request; if the lookup had already finished,
// cancel fails with WSAEALREADY. WSACleanup drops the second request.
TEST_F(WinsockModule, ACancelledOrCleanedUpLookUpWritesAndPostsNothing)
{
    ReplyBuffer cancelled{}, dropped{};
    std::memset(cancelled.bytes, 0x5A, sizeof cancelled.bytes);
    std::memset(dropped.bytes, 0x5A, sizeof dropped.bytes);
    const HANDLE first =
        api.WSAAsyncGetHostByName(m_window, kReply, "localhost", cancelled.bytes, sizeof cancelled.bytes);
    const int cancel = api.WSACancelAsyncRequest(first);
    const HANDLE second = api.WSAAsyncGetHostByName(m_window, kReply, "localhost", dropped.bytes, sizeof dropped.bytes);
    EXPECT_EQ(api.WSACleanup(), 0);
    pumpBriefly();
    if (cancel == 0) {
        for (const auto& m : m_messages)
            EXPECT_NE(m.wParam, first);
        EXPECT_EQ(cancelled.bytes[0], 0x5A);
    } else {
        // The thread had finished before the cancel: the request had completed.
        EXPECT_EQ(api.WSAGetLastError(), WSAEALREADY);
    }
    (void)second;
    // Whatever the second request had done before the clean-up, nothing is posted for it later.
    const std::size_t settled = m_messages.size();
    pumpBriefly();
    EXPECT_EQ(m_messages.size(), settled);
    WSAData data{};
    // After a restart, handle 0 names no request, so cancelling it fails with WSAEINVAL.
    ASSERT_EQ(api.WSAStartup(0x0101, &data), 0);
    EXPECT_EQ(api.WSACancelAsyncRequest(0), SOCKET_ERROR);
    EXPECT_EQ(api.WSAGetLastError(), WSAEINVAL);
}

} // namespace
