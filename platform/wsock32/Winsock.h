#pragma once
// Stands in for the Windows Sockets 1.1 interface: the types, numbers and entry-point types of
// the calls that the socket module "wsock32.dll" exports. The numbers that POSIX headers also
// define as macros carry our own names (kAfInet, kFionRead, ...), so this header can share a
// file with them.

#include "platform/msgwindow/MessageWindow.h"

#include <cstdint>

namespace platform::winsock {

using SOCKET = std::uintptr_t;
constexpr SOCKET INVALID_SOCKET = ~SOCKET(0);
constexpr int SOCKET_ERROR = -1;
using HWND = WindowHandle;
// An asynchronous request's handle; 0 when the request did not start.
using HANDLE = std::uintptr_t;

constexpr std::uint16_t kAfInet = 2;
constexpr int kSockStream = 1;
constexpr int kSockDgram = 2;
constexpr int kIpProtoTcp = 6;
constexpr int kIpProtoUdp = 17;
constexpr std::uint32_t kInAddrAny = 0;
constexpr std::uint32_t kInAddrNone = 0xFFFFFFFF;

constexpr int kMsgOob = 0x1;
constexpr int kMsgPeek = 0x2;
constexpr int kMsgDontRoute = 0x4;

constexpr std::uint32_t kFionRead = 0x4004667F;
constexpr std::uint32_t kFionBio = 0x8004667E;

// Select events; the notification's lParam holds the event in its low word, the error in its high.
constexpr long FD_READ = 0x01;
constexpr long FD_WRITE = 0x02;
constexpr long FD_OOB = 0x04;
constexpr long FD_ACCEPT = 0x08;
constexpr long FD_CONNECT = 0x10;
constexpr long FD_CLOSE = 0x20;

// The room a host or service entry needs at most in a reply buffer.
constexpr int MAXGETHOSTSTRUCT = 1024;

// Error numbers.
constexpr int WSAEINTR = 10004;
constexpr int WSAEBADF = 10009;
constexpr int WSAEACCES = 10013;
constexpr int WSAEFAULT = 10014;
constexpr int WSAEINVAL = 10022;
constexpr int WSAEMFILE = 10024;
constexpr int WSAEWOULDBLOCK = 10035;
constexpr int WSAEINPROGRESS = 10036;
constexpr int WSAEALREADY = 10037;
constexpr int WSAENOTSOCK = 10038;
constexpr int WSAEDESTADDRREQ = 10039;
constexpr int WSAEMSGSIZE = 10040;
constexpr int WSAEPROTOTYPE = 10041;
constexpr int WSAENOPROTOOPT = 10042;
constexpr int WSAEPROTONOSUPPORT = 10043;
constexpr int WSAESOCKTNOSUPPORT = 10044;
constexpr int WSAEOPNOTSUPP = 10045;
constexpr int WSAEPFNOSUPPORT = 10046;
constexpr int WSAEAFNOSUPPORT = 10047;
constexpr int WSAEADDRINUSE = 10048;
constexpr int WSAEADDRNOTAVAIL = 10049;
constexpr int WSAENETDOWN = 10050;
constexpr int WSAENETUNREACH = 10051;
constexpr int WSAENETRESET = 10052;
constexpr int WSAECONNABORTED = 10053;
constexpr int WSAECONNRESET = 10054;
constexpr int WSAENOBUFS = 10055;
constexpr int WSAEISCONN = 10056;
constexpr int WSAENOTCONN = 10057;
constexpr int WSAESHUTDOWN = 10058;
constexpr int WSAETOOMANYREFS = 10059;
constexpr int WSAETIMEDOUT = 10060;
constexpr int WSAECONNREFUSED = 10061;
constexpr int WSAELOOP = 10062;
constexpr int WSAENAMETOOLONG = 10063;
constexpr int WSAEHOSTDOWN = 10064;
constexpr int WSAEHOSTUNREACH = 10065;
constexpr int WSAENOTEMPTY = 10066;
constexpr int WSAEPROCLIM = 10067;
constexpr int WSAEUSERS = 10068;
constexpr int WSAEDQUOT = 10069;
constexpr int WSAESTALE = 10070;
constexpr int WSAEREMOTE = 10071;
constexpr int WSASYSNOTREADY = 10091;
constexpr int WSAVERNOTSUPPORTED = 10092;
constexpr int WSANOTINITIALISED = 10093;
constexpr int WSAEDISCON = 10101;
constexpr int WSAHOST_NOT_FOUND = 11001;
constexpr int WSATRY_AGAIN = 11002;
constexpr int WSANO_RECOVERY = 11003;
constexpr int WSANO_DATA = 11004;

struct InAddr {
    std::uint32_t s_addr; // network order
};

// 16 bytes, as the interface lays it out.
struct SockAddrIn {
    std::uint16_t sin_family;
    std::uint16_t sin_port; // network order
    InAddr sin_addr;
    char sin_zero[8];
};
static_assert(sizeof(SockAddrIn) == 16);

// Host and service entries as the asynchronous look-ups write them into the caller's buffer; every
// pointer points into that buffer.
struct HostEnt {
    char* h_name;
    char** h_aliases;
    short h_addrtype;
    short h_length;
    char** h_addr_list;
};

struct ServEnt {
    char* s_name;
    char** s_aliases;
    short s_port; // network order
    char* s_proto;
};

constexpr int WSADESCRIPTION_LEN = 256;
constexpr int WSASYS_STATUS_LEN = 128;

struct WSAData {
    std::uint16_t wVersion;
    std::uint16_t wHighVersion;
    char szDescription[WSADESCRIPTION_LEN + 1];
    char szSystemStatus[WSASYS_STATUS_LEN + 1];
    unsigned short iMaxSockets;
    unsigned short iMaxUdpDg;
    char* lpVendorInfo;
};

// The entry points, as the module exports them under their own names.
using bind_fn = int (*)(SOCKET s, const SockAddrIn* name, int namelen);
using closesocket_fn = int (*)(SOCKET s);
using connect_fn = int (*)(SOCKET s, const SockAddrIn* name, int namelen);
using ioctlsocket_fn = int (*)(SOCKET s, std::uint32_t cmd, std::uint32_t* argp);
using getpeername_fn = int (*)(SOCKET s, SockAddrIn* name, int* namelen);
using htons_fn = std::uint16_t (*)(std::uint16_t hostshort);
using inet_addr_fn = std::uint32_t (*)(const char* cp);
using inet_ntoa_fn = char* (*)(InAddr in);
using listen_fn = int (*)(SOCKET s, int backlog);
using ntohs_fn = std::uint16_t (*)(std::uint16_t netshort);
using recv_fn = int (*)(SOCKET s, char* buf, int len, int flags);
using send_fn = int (*)(SOCKET s, const char* buf, int len, int flags);
using socket_fn = SOCKET (*)(int af, int type, int protocol);
using WSAStartup_fn = int (*)(std::uint16_t wVersionRequested, WSAData* lpWSAData);
using WSACleanup_fn = int (*)();
using WSAGetLastError_fn = int (*)();
using WSAIsBlocking_fn = int (*)();
using WSACancelBlockingCall_fn = int (*)();
using WSAAsyncGetServByName_fn = HANDLE (*)(HWND hWnd, unsigned wMsg, const char* name, const char* proto, char* buf,
                                            int buflen);
using WSAAsyncGetServByPort_fn = HANDLE (*)(HWND hWnd, unsigned wMsg, int port, const char* proto, char* buf,
                                            int buflen);
using WSAAsyncGetHostByName_fn = HANDLE (*)(HWND hWnd, unsigned wMsg, const char* name, char* buf, int buflen);
using WSAAsyncGetHostByAddr_fn = HANDLE (*)(HWND hWnd, unsigned wMsg, const char* addr, int len, int type, char* buf,
                                            int buflen);
using WSACancelAsyncRequest_fn = int (*)(HANDLE hAsyncTaskHandle);
using WSAAsyncSelect_fn = int (*)(SOCKET s, HWND hWnd, unsigned wMsg, long lEvent);

} // namespace platform::winsock
