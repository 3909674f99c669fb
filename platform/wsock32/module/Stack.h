#pragma once
// The socket module's own implementation of each exported call, over POSIX sockets. The exports
// forward here one to one; this header names no POSIX type, so the file that defines the
// exports, whose names clash with the C library's, never sees the C library's declarations.

#include "platform/wsock32/Winsock.h"

namespace wsock32 {

int wsBind(platform::winsock::SOCKET s, const platform::winsock::SockAddrIn* name, int namelen);
int wsCloseSocket(platform::winsock::SOCKET s);
int wsConnect(platform::winsock::SOCKET s, const platform::winsock::SockAddrIn* name, int namelen);
int wsIoctlSocket(platform::winsock::SOCKET s, std::uint32_t cmd, std::uint32_t* argp);
int wsGetPeerName(platform::winsock::SOCKET s, platform::winsock::SockAddrIn* name, int* namelen);
std::uint16_t wsHtons(std::uint16_t value);
std::uint32_t wsInetAddr(const char* text);
char* wsInetNtoa(platform::winsock::InAddr address);
int wsListen(platform::winsock::SOCKET s, int backlog);
int wsRecv(platform::winsock::SOCKET s, char* buf, int len, int flags);
int wsSend(platform::winsock::SOCKET s, const char* buf, int len, int flags);
platform::winsock::SOCKET wsSocket(int af, int type, int protocol);
int wsStartup(std::uint16_t versionRequested, platform::winsock::WSAData* data);
int wsCleanup();
int wsGetLastError();
int wsIsBlocking();
int wsCancelBlockingCall();
platform::winsock::HANDLE wsAsyncGetServByName(platform::winsock::HWND window, unsigned message, const char* name,
                                               const char* proto, char* buf, int buflen);
platform::winsock::HANDLE wsAsyncGetServByPort(platform::winsock::HWND window, unsigned message, int port,
                                               const char* proto, char* buf, int buflen);
platform::winsock::HANDLE wsAsyncGetHostByName(platform::winsock::HWND window, unsigned message, const char* name,
                                               char* buf, int buflen);
platform::winsock::HANDLE wsAsyncGetHostByAddr(platform::winsock::HWND window, unsigned message, const char* addr,
                                               int len, int type, char* buf, int buflen);
int wsCancelAsyncRequest(platform::winsock::HANDLE request);
int wsAsyncSelect(platform::winsock::SOCKET s, platform::winsock::HWND window, unsigned message, long events);

} // namespace wsock32
