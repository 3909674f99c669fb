/*
 * Implements what every socket of the component shares: the option set and its mapping to select
 * events, address resolution through the owner's look-ups, the check that turns a failed platform
 * call into an ESockError, the waited reverse look-up of the peer name, and the drain of unread
 * bytes before a close. Platform calls go through WinsockAPI(), and most results pass through
 * CheckResult, which leaves m_lastError for the owner's handlers to read. DrainReads calls back
 * into the owner's OnRead through DoRead, so a handler may call Receive on this same socket while
 * the drain loops.
 */
#include "socketclient/logic/TSocketBase.h"

#include "socketclient/logic/AsyncInfo.h"
#include "socketclient/logic/ESockError.h"
#include "socketclient/logic/SockUnit.h"
#include "socketclient/logic/TSockCtrl.h"

#include <climits>

namespace socketclient {

using namespace platform::winsock;

namespace {

// A drain hands at most this many pieces to OnRead, so a handler that receives nothing (or a
// peer that never stops sending) cannot keep a close from finishing.
constexpr int kMaxDrainRounds = 4096;
} // namespace

// Each option sets the bit at its enumerator's position, so {csoRead, csoWrite} gives 3; a
// repeated option only sets the same bit again.
TAsyncOptions::TAsyncOptions(std::initializer_list<TAsyncOptionsType> options)
{
    for (auto option : options)
        m_bits |= 1u << static_cast<int>(option);
}

long AsyncOptionsToEvents(TAsyncOptions Options)
{
    long events = 0;
    if (Options.contains(TAsyncOptionsType::csoRead))
        events |= FD_READ;
    if (Options.contains(TAsyncOptionsType::csoWrite))
        events |= FD_WRITE;
    if (Options.contains(TAsyncOptionsType::csoOOB))
        events |= FD_OOB;
    return events;
}

TSocketBase::TSocketBase(TSockCtrl& AOwner)
    : m_owner(AOwner)
{
    // Only the family is fixed here; ResolveAddress fills in the address and port before each bind
    // or connect.
    m_sockAddr.sin_family = kAfInet;
}

TSocketBase::~TSocketBase()
{
    // A socket that never got a handle, or whose Close already reset it, needs no platform call.
    if (m_socketHandle == INVALID_SOCKET)
        return;
    try {
        WinsockAPI().closesocket(m_socketHandle);
    } catch (...) {
        // A destructor must not throw; the handle is given up either way.
    }
}

int TSocketBase::CheckResult(int Value, int ToleratedError, int TemplateId)
{
    if (Value == SOCKET_ERROR) {
        m_lastError = WinsockAPI().WSAGetLastError();
        // The tolerated error returns 0 but leaves m_lastError set, so a caller can tell a
        // would-block result from a real zero.
        if (m_lastError == ToleratedError)
            return 0;
        RaiseSockError(m_lastError, TemplateId);
    }
    // A success clears any error left by an earlier call.
    m_lastError = 0;
    return Value;
}

void TSocketBase::ResolveAddress(const std::string& HostName, std::string& IPAddress, const std::string& ServiceName,
                                 std::uint16_t& Port)
{
    tWinsockAPI& api = WinsockAPI();
    std::uint32_t address;
    // A host name wins over an IP address and overwrites IPAddress with the dotted form of the
    // address the owner looked up; otherwise the given dotted text is parsed.
    if (!HostName.empty()) {
        address = m_owner.LookupHostAddress(HostName);
        IPAddress = api.inet_ntoa(InAddr{address});
    } else if (!IPAddress.empty()) {
        if (IPAddress.size() > kDottedAddressLength)
            RaiseSockError(WSAENAMETOOLONG, 20008);
        address = IPAddress == "0.0.0.0" ? 0 : api.inet_addr(IPAddress.c_str());
    } else {
        RaiseSockText(20017);
    }
    // A service name replaces Port with the owner's look-up; either way the port is stored in
    // network byte order.
    if (!ServiceName.empty())
        Port = m_owner.PortOfService(ServiceName);
    m_sockAddr.sin_addr.s_addr = address;
    m_sockAddr.sin_port = api.htons(Port);
}

void TSocketBase::GetPeerName(std::string& Name)
{
    TSockCtrl::BusyScope busy(m_owner);
    Name.clear();
    if (!m_connected)
        return;
    tWinsockAPI& api = WinsockAPI();
    SockAddrIn peer{};
    int length = sizeof peer;
    // The peer's address replaces m_sockAddr, so SockAddr() reports the peer from then on.
    CheckResult(api.getpeername(m_socketHandle, &peer, &length), 0, 20010);
    m_sockAddr = peer;
    auto buffer = std::make_unique<ReplyBuffer>();
    TSockCtrl::TimeOutScope timeOut(m_owner);
    const std::uint32_t address = m_sockAddr.sin_addr.s_addr;
    const HANDLE handle = m_owner.CheckAsyncHandle(api.WSAAsyncGetHostByAddr(m_owner.Handle(), kWaitedLookupReply,
                                                                             reinterpret_cast<const char*>(&address), 4,
                                                                             kAfInet, buffer->bytes, MAXGETHOSTSTRUCT),
                                                   20002);
    const TSockCtrl::RequestScope request(m_owner, handle);
    // The request handle stays scoped while the owner waits; a non-zero error leaves Name empty.
    const std::uint16_t error = m_owner.WaitForReply(handle);
    if (error == 0)
        Name = hostNameOf(*buffer);
}

std::uint16_t TSocketBase::BytesWaiting()
{
    std::uint32_t count = 0;
    CheckResult(WinsockAPI().ioctlsocket(m_socketHandle, kFionRead, &count), 0, 20012);
    // Only the low 16 bits survive, so 70000 waiting bytes report as 4464.
    return static_cast<std::uint16_t>(count & 0xFFFF);
}

void TSocketBase::DrainReads()
{
    if (!m_owner.OnRead)
        return;
    // UINT_MAX lets the first round through whenever anything waits. A handler that reads 512 of
    // 1300 bytes leaves 788, which is smaller, so the loop goes on; one that reads nothing leaves
    // 1300 again and stops it.
    unsigned previous = UINT_MAX;
    // The handler is checked again each round, and the loop also stops once the owner has been
    // asked to free itself.
    for (int round = 0; round < kMaxDrainRounds && m_owner.OnRead && !m_owner.freeRequested(); ++round) {
        const unsigned waiting = BytesWaiting();
        // Nothing waiting, or the handler took nothing from what waited last time.
        if (waiting == 0 || waiting >= previous)
            break;
        previous = waiting;
        m_owner.DoRead(this);
    }
}

} // namespace socketclient
