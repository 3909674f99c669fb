// The entry points of the socket module, under the interface's own names. Only these are
// exported (see wsock32.map); the work is done in Stack.cpp.

#include "platform/wsock32/module/Stack.h"

using namespace platform::winsock;

extern "C" {

int bind(SOCKET s, const SockAddrIn* name, int namelen)
{
    return wsock32::wsBind(s, name, namelen);
}

int closesocket(SOCKET s)
{
    return wsock32::wsCloseSocket(s);
}

int connect(SOCKET s, const SockAddrIn* name, int namelen)
{
    return wsock32::wsConnect(s, name, namelen);
}

int ioctlsocket(SOCKET s, std::uint32_t cmd, std::uint32_t* argp)
{
    return wsock32::wsIoctlSocket(s, cmd, argp);
}

int getpeername(SOCKET s, SockAddrIn* name, int* namelen)
{
    return wsock32::wsGetPeerName(s, name, namelen);
}

std::uint16_t htons(std::uint16_t hostshort)
{
    return wsock32::wsHtons(hostshort);
}

std::uint32_t inet_addr(const char* cp)
{
    return wsock32::wsInetAddr(cp);
}

char* inet_ntoa(InAddr in)
{
    return wsock32::wsInetNtoa(in);
}

int listen(SOCKET s, int backlog)
{
    return wsock32::wsListen(s, backlog);
}

std::uint16_t ntohs(std::uint16_t netshort)
{
    return wsock32::wsHtons(netshort);
}

int recv(SOCKET s, char* buf, int len, int flags)
{
    return wsock32::wsRecv(s, buf, len, flags);
}

int send(SOCKET s, const char* buf, int len, int flags)
{
    return wsock32::wsSend(s, buf, len, flags);
}

#ifndef WSOCK32_WITHOUT_SOCKET_EXPORT
// A variant of the module leaves this one out, so the loader's report of a missing entry point
// can be tested with a name the C library also defines.
SOCKET socket(int af, int type, int protocol)
{
    return wsock32::wsSocket(af, type, protocol);
}
#endif

int WSAStartup(std::uint16_t wVersionRequested, WSAData* lpWSAData)
{
    return wsock32::wsStartup(wVersionRequested, lpWSAData);
}

int WSACleanup()
{
    return wsock32::wsCleanup();
}

int WSAGetLastError()
{
    return wsock32::wsGetLastError();
}

int WSAIsBlocking()
{
    return wsock32::wsIsBlocking();
}

int WSACancelBlockingCall()
{
    return wsock32::wsCancelBlockingCall();
}

HANDLE WSAAsyncGetServByName(HWND hWnd, unsigned wMsg, const char* name, const char* proto, char* buf, int buflen)
{
    return wsock32::wsAsyncGetServByName(hWnd, wMsg, name, proto, buf, buflen);
}

HANDLE WSAAsyncGetServByPort(HWND hWnd, unsigned wMsg, int port, const char* proto, char* buf, int buflen)
{
    return wsock32::wsAsyncGetServByPort(hWnd, wMsg, port, proto, buf, buflen);
}

HANDLE WSAAsyncGetHostByName(HWND hWnd, unsigned wMsg, const char* name, char* buf, int buflen)
{
    return wsock32::wsAsyncGetHostByName(hWnd, wMsg, name, buf, buflen);
}

HANDLE WSAAsyncGetHostByAddr(HWND hWnd, unsigned wMsg, const char* addr, int len, int type, char* buf, int buflen)
{
    return wsock32::wsAsyncGetHostByAddr(hWnd, wMsg, addr, len, type, buf, buflen);
}

int WSACancelAsyncRequest(HANDLE hAsyncTaskHandle)
{
    return wsock32::wsCancelAsyncRequest(hAsyncTaskHandle);
}

int WSAAsyncSelect(SOCKET s, HWND hWnd, unsigned wMsg, long lEvent)
{
    return wsock32::wsAsyncSelect(s, hWnd, wMsg, lEvent);
}

} // extern "C"
