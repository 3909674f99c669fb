#pragma once
// The one way the socket component reaches Windows Sockets: the library module, loaded by name
// on first use, with each entry point resolved on its first call.

#include "platform/wsock32/DllLoader.h"
#include "platform/wsock32/Winsock.h"

#include <cstdint>
#include <optional>
#include <string>

namespace socketclient {

using platform::winsock::HANDLE;
using platform::winsock::HWND;
using platform::winsock::SOCKET;

// Loading fails with the general exception (std::runtime_error), not with ESockError: "Unable
// to load Library "WSOCK32.DLL" Error 0" or "Unable to locate function in DLL". A failed load or
// look-up is tried again on the next call.
class tWinsockAPI {
public:
    tWinsockAPI() = default;
    ~tWinsockAPI();
    tWinsockAPI(const tWinsockAPI&) = delete;
    tWinsockAPI& operator=(const tWinsockAPI&) = delete;

    std::string GetDLLName() const;
    // "mysock" is stored as "mysock.DLL"; a name equal but for case changes nothing; "" brings
    // back the default "WSOCK32.DLL". Raises ESockError once the library is loaded.
    void SetDLLName(const std::string& Name);
    void* GetProc(const std::string& FunctionName);

    platform::ModuleHandle LibraryHandle() const { return m_libraryHandle; }
    bool Started() const { return m_started; }

    int bind(SOCKET s, const platform::winsock::SockAddrIn* name, int namelen);
    int closesocket(SOCKET s);
    int connect(SOCKET s, const platform::winsock::SockAddrIn* name, int namelen);
    int ioctlsocket(SOCKET s, std::uint32_t cmd, std::uint32_t* argp);
    int getpeername(SOCKET s, platform::winsock::SockAddrIn* name, int* namelen);
    std::uint16_t htons(std::uint16_t hostshort);
    std::uint32_t inet_addr(const char* cp);
    char* inet_ntoa(platform::winsock::InAddr in);
    int listen(SOCKET s, int backlog);
    std::uint16_t ntohs(std::uint16_t netshort);
    int recv(SOCKET s, char* buf, int len, int flags);
    int send(SOCKET s, const char* buf, int len, int flags);
    SOCKET socket(int af, int type, int protocol);
    int WSAStartup(std::uint16_t wVersionRequested, platform::winsock::WSAData* lpWSAData);
    int WSACleanup();
    int WSAGetLastError();
    bool WSAIsBlocking();
    int WSACancelBlockingCall();
    HANDLE WSAAsyncGetServByName(HWND hWnd, unsigned wMsg, const char* name, const char* proto, char* buf, int buflen);
    HANDLE WSAAsyncGetServByPort(HWND hWnd, unsigned wMsg, int port, const char* proto, char* buf, int buflen);
    HANDLE WSAAsyncGetHostByName(HWND hWnd, unsigned wMsg, const char* name, char* buf, int buflen);
    HANDLE WSAAsyncGetHostByAddr(HWND hWnd, unsigned wMsg, const char* addr, int len, int type, char* buf, int buflen);
    int WSACancelAsyncRequest(HANDLE hAsyncTaskHandle);
    int WSAAsyncSelect(SOCKET s, HWND hWnd, unsigned wMsg, long lEvent);

    // True when inet_addr of the text's first 101 characters is not INADDR_NONE, so
    // "255.255.255.255" counts as a host name.
    bool IsDottedAddress(const std::string& Text);
    // True when the whole text is an integer other than -1.
    static bool IsNumeric(const std::string& Text);

private:
    template <typename Function> Function entry(Function& slot, const char* name)
    {
        if (!slot)
            slot = reinterpret_cast<Function>(GetProc(name));
        return slot;
    }

    platform::ModuleHandle m_libraryHandle = 0;
    std::optional<std::string> m_dllName;
    bool m_started = false;

    struct Slots {
        platform::winsock::bind_fn bind = nullptr;
        platform::winsock::closesocket_fn closesocket = nullptr;
        platform::winsock::connect_fn connect = nullptr;
        platform::winsock::ioctlsocket_fn ioctlsocket = nullptr;
        platform::winsock::getpeername_fn getpeername = nullptr;
        platform::winsock::htons_fn htons = nullptr;
        platform::winsock::inet_addr_fn inet_addr = nullptr;
        platform::winsock::inet_ntoa_fn inet_ntoa = nullptr;
        platform::winsock::listen_fn listen = nullptr;
        platform::winsock::ntohs_fn ntohs = nullptr;
        platform::winsock::recv_fn recv = nullptr;
        platform::winsock::send_fn send = nullptr;
        platform::winsock::socket_fn socket = nullptr;
        platform::winsock::WSAStartup_fn WSAStartup = nullptr;
        platform::winsock::WSACleanup_fn WSACleanup = nullptr;
        platform::winsock::WSAGetLastError_fn WSAGetLastError = nullptr;
        platform::winsock::WSAIsBlocking_fn WSAIsBlocking = nullptr;
        platform::winsock::WSACancelBlockingCall_fn WSACancelBlockingCall = nullptr;
        platform::winsock::WSAAsyncGetServByName_fn WSAAsyncGetServByName = nullptr;
        platform::winsock::WSAAsyncGetServByPort_fn WSAAsyncGetServByPort = nullptr;
        platform::winsock::WSAAsyncGetHostByName_fn WSAAsyncGetHostByName = nullptr;
        platform::winsock::WSAAsyncGetHostByAddr_fn WSAAsyncGetHostByAddr = nullptr;
        platform::winsock::WSACancelAsyncRequest_fn WSACancelAsyncRequest = nullptr;
        platform::winsock::WSAAsyncSelect_fn WSAAsyncSelect = nullptr;
    } m_slots;
};

// The message words of the notifications, as the interface's macros of the same names.
std::uint32_t WSAMakeAsyncReply(std::uint16_t BufLen, std::uint16_t Error);
std::uint16_t WSAGetAsyncBuflen(std::intptr_t lParam);
std::uint16_t WSAGetAsyncError(std::intptr_t lParam);
std::uint16_t WSAGetSelectEvent(std::intptr_t lParam);
std::uint16_t WSAGetSelectError(std::intptr_t lParam);

} // namespace socketclient
