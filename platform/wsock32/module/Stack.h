#pragma once
// The socket module's own implementation of each exported call, over POSIX sockets. The exports
// forward here one to one; this header names no POSIX type, so the file that defines the
// exports, whose names clash with the C library's, never sees the C library's declarations.

#include "platform/wsock32/Winsock.h"

namespace wsock32 {

using namespace platform::winsock;

int wsBind(SOCKET s, const SockAddrIn* name, int namelen);
int wsCloseSocket(SOCKET s);
int wsConnect(SOCKET s, const SockAddrIn* name, int namelen);
int wsIoctlSocket(SOCKET s, std::uint32_t cmd, std::uint32_t* argp);
int wsGetPeerName(SOCKET s, SockAddrIn* name, int* namelen);
std::uint16_t wsHtons(std::uint16_t value);
std::uint32_t wsInetAddr(const char* text);
char* wsInetNtoa(InAddr address);
int wsListen(SOCKET s, int backlog);
int wsRecv(SOCKET s, char* buf, int len, int flags);
int wsSend(SOCKET s, const char* buf, int len, int flags);
SOCKET wsSocket(int af, int type, int protocol);
int wsStartup(std::uint16_t versionRequested, WSAData* data);
int wsCleanup();
int wsGetLastError();
int wsIsBlocking();
int wsCancelBlockingCall();
HANDLE wsAsyncGetServByName(HWND window, unsigned message, const char* name, const char* proto, char* buf,
                            int buflen);
HANDLE wsAsyncGetServByPort(HWND window, unsigned message, int port, const char* proto, char* buf, int buflen);
HANDLE wsAsyncGetHostByName(HWND window, unsigned message, const char* name, char* buf, int buflen);
HANDLE wsAsyncGetHostByAddr(HWND window, unsigned message, const char* addr, int len, int type, char* buf,
                            int buflen);
int wsCancelAsyncRequest(HANDLE request);
int wsAsyncSelect(SOCKET s, HWND window, unsigned message, long events);

} // namespace wsock32
