#include "socketclient/logic/TCustomClientSocket.h"

#include "socketclient/logic/ESockError.h"
#include "socketclient/logic/tWinsockAPI.h"

namespace socketclient {

using namespace platform::winsock;

TCustomClientSocket::TCustomClientSocket() = default;

ComponentPtr<TCustomClientSocket> TCustomClientSocket::New()
{
    return ComponentPtr<TCustomClientSocket>(new TCustomClientSocket);
}

void TCustomClientSocket::Open(TSocketClass SocketClass)
{
    BusyScope busy(*this);
    if (Connected())
        RaiseSockText(20020);
    // The old socket object may still be on the stack (Open from one of its events): it goes
    // once nothing of it runs any more.
    if (m_socket)
        m_retired.push_back(std::move(m_socket));
    m_socket = SocketClass(*this);
    m_socket->Connect(GetHostName(), ipAddressField(), ServiceName(), GetPortNumber(), Options);
}

void TCustomClientSocket::clearEvents()
{
    TSockCtrl::clearEvents();
    OnConnect = nullptr;
}

void TCustomClientSocket::SelectEvent(unsigned, platform::WParam wParam, platform::LParam lParam)
{
    TSocketBase* socket = m_socket.get();
    // Notifications of an earlier socket (handles are never reused) are not this socket's.
    if (!socket || wParam != socket->SocketHandle())
        return;
    const std::uint16_t event = WSAGetSelectEvent(lParam);
    socket->m_lastError = WSAGetSelectError(lParam);
    switch (event) {
    case FD_READ:
        DoRead(socket);
        break;
    case FD_WRITE:
        DoWrite(socket);
        break;
    case FD_CONNECT:
        DoConnect(socket);
        break;
    case FD_CLOSE:
        DoDisconnect(socket);
        break;
    default:
        break;
    }
}

void TCustomClientSocket::DoConnect(TSocketBase* Socket)
{
    StopTimeOut();
    if (Socket->LastError() == 0) {
        Socket->m_connected = true;
        DoInfo(Socket, TSockInfo::siConnected);
    }
    if (auto handler = OnConnect)
        handler(this, Socket);
}

void TCustomClientSocket::DoDisconnect(TSocketBase* Socket)
{
    if (Socket && Socket->Connected())
        StopTimeOut();
    TSockCtrl::DoDisconnect(Socket);
}

} // namespace socketclient
