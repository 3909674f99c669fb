/*
 * Drives one non-blocking TCP socket through the platform: Connect and Listen create the handle,
 * resolve the address, register the owner's window for select notifications and start the call,
 * while Send, Receive and Close act on the handle afterwards. Each operation holds the owner's
 * BusyScope and reports its step to the owner as a TSockInfo code. An ESockError from the connect,
 * bind, listen, send or recv step leads to Close before it is rethrown, which gives back the
 * handle, stops the owner's time-out and posts kSocketClosed to the owner's window.
 */
#include "socketclient/logic/TStreamSocket.h"

#include "platform/msgwindow/MessageWindow.h"
#include "platform/runtime/ScopeExit.h"
#include "socketclient/logic/ESockError.h"
#include "socketclient/logic/SockUnit.h"
#include "socketclient/logic/TSockCtrl.h"

namespace socketclient {

using namespace platform::winsock;

TStreamSocket::TStreamSocket(TSockCtrl& AOwner)
    : TSocketBase(AOwner)
{
}

std::unique_ptr<TSocketBase> TStreamSocket::Create(TSockCtrl& AOwner)
{
    return std::make_unique<TStreamSocket>(AOwner);
}

void TStreamSocket::Connect(const std::string& HostName, std::string& IPAddress, const std::string& ServiceName,
                            std::uint16_t Port, TAsyncOptions Options)
{
    TSockCtrl::BusyScope busy(m_owner);
    if (!WinsockStarted())
        RaiseSockError(WSANOTINITIALISED, 0);
    if (m_connected)
        RaiseSockError(WSAEISCONN, 0);
    tWinsockAPI& api = WinsockAPI();
    const SOCKET handle = api.socket(kAfInet, kSockStream, 0);
    // INVALID_SOCKET is turned into SOCKET_ERROR so that a failed creation takes CheckResult's
    // raising path.
    CheckResult(handle == INVALID_SOCKET ? SOCKET_ERROR : 0, 0, 20009);
    m_socketHandle = handle;
    // siSocketCreated is reported before the address is resolved, so a missing address still
    // produces info 1 first.
    m_owner.DoInfo(this, TSockInfo::siSocketCreated);
    ResolveAddress(HostName, IPAddress, ServiceName, Port);
    PrepareSocket();
    // Selection is set up before connect so that FD_CONNECT, FD_CLOSE and the chosen events reach
    // the owner's window, and so that connect returns at once instead of blocking.
    api.WSAAsyncSelect(m_socketHandle, m_owner.Handle(), kSelectNotification,
                       AsyncOptionsToEvents(Options) | FD_CONNECT | FD_CLOSE);
    try {
        m_owner.StartTimeOut();
        m_owner.DoInfo(this, TSockInfo::siConnecting);
        // WSAEWOULDBLOCK is the normal answer of a non-blocking connect and yields 0; completion
        // arrives later as FD_CONNECT.
        CheckResult(api.connect(m_socketHandle, &m_sockAddr, sizeof m_sockAddr), WSAEWOULDBLOCK, 20008);
    } catch (const ESockError&) {
        // Only a socket error closes the handle; any other exception just stops the time-out and
        // leaves the handle open.
        m_owner.StopTimeOut();
        if (m_socketHandle != INVALID_SOCKET)
            Close();
        throw;
    } catch (...) {
        m_owner.StopTimeOut();
        throw;
    }
}

void TStreamSocket::Listen(const std::string& HostName, std::string& IPAddress, const std::string& ServiceName,
                           std::uint16_t Port, int Backlog)
{
    TSockCtrl::BusyScope busy(m_owner);
    if (!WinsockStarted())
        RaiseSockError(WSANOTINITIALISED, 0);
    tWinsockAPI& api = WinsockAPI();
    const SOCKET handle = api.socket(kAfInet, kSockStream, 0);
    CheckResult(handle == INVALID_SOCKET ? SOCKET_ERROR : 0, 0, 20009);
    m_socketHandle = handle;
    ResolveAddress(HostName, IPAddress, ServiceName, Port);
    PrepareSocket();
    try {
        CheckResult(api.bind(m_socketHandle, &m_sockAddr, sizeof m_sockAddr), 0, 20007);
        // Unlike Connect, Listen reports no siSocketCreated and asks only for FD_ACCEPT and
        // FD_CLOSE.
        api.WSAAsyncSelect(m_socketHandle, m_owner.Handle(), kSelectNotification, FD_ACCEPT | FD_CLOSE);
        CheckResult(api.listen(m_socketHandle, Backlog), 0, 20013);
        m_owner.DoInfo(this, TSockInfo::siListening);
    } catch (const ESockError&) {
        if (m_socketHandle != INVALID_SOCKET)
            Close();
        throw;
    }
}

int TStreamSocket::Send(const void* Buffer, int Length)
{
    TSockCtrl::BusyScope busy(m_owner);
    // siSending is reported even when nothing can be sent; an unopened or unconnected socket then
    // returns 0 instead of raising.
    m_owner.DoInfo(this, TSockInfo::siSending);
    if (m_socketHandle == INVALID_SOCKET || !m_connected)
        return 0;
    try {
        // A would-block send yields 0; otherwise the count taken may be less than Length.
        return CheckResult(WinsockAPI().send(m_socketHandle, static_cast<const char*>(Buffer), Length, 0),
                           WSAEWOULDBLOCK, 20015);
    } catch (const ESockError&) {
        Close();
        throw;
    }
}

int TStreamSocket::Receive(void* Buffer, int Length)
{
    TSockCtrl::BusyScope busy(m_owner);
    m_owner.DoInfo(this, TSockInfo::siReceiving);
    // Unlike Send, Receive raises when the socket is unopened or unconnected.
    if (m_socketHandle == INVALID_SOCKET || !m_connected)
        RaiseSockText(20018);
    try {
        return CheckResult(WinsockAPI().recv(m_socketHandle, static_cast<char*>(Buffer), Length, 0), WSAEWOULDBLOCK,
                           20014);
    } catch (const ESockError&) {
        Close();
        throw;
    }
}

void TStreamSocket::Close()
{
    TSockCtrl::BusyScope busy(m_owner);
    // A handler that closes again from inside this close's drain finds it already under way.
    if (m_closing || !WinsockStarted() || m_socketHandle == INVALID_SOCKET)
        return;
    m_closing = true;
    // The ScopeExit clears m_closing even when DrainReads throws, so a later Close is not ignored.
    const platform::ScopeExit resetClosing([this] { m_closing = false; });
    // The drain runs while m_connected is still true, so handlers that check Connected() still
    // read what waits.
    DrainReads();
    m_connected = false;
    WinsockAPI().closesocket(m_socketHandle);
    m_owner.StopTimeOut();
    // siClosed is reported while m_socketHandle still holds the closed handle; it is cleared only
    // afterwards.
    m_owner.DoInfo(this, TSockInfo::siClosed);
    m_socketHandle = INVALID_SOCKET;
    // The owner's window gets kSocketClosed with this socket in lParam, handled after the current
    // message.
    platform::postMessage(m_owner.Handle(), kSocketClosed, 0, reinterpret_cast<platform::LParam>(this));
}

} // namespace socketclient
