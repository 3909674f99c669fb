/*
 * Reaches Windows Sockets through a library loaded at run time. Each wrapper asks entry for its
 * function pointer; entry resolves it through GetProc on the first call and caches it in its slot.
 * GetProc loads the library by name first when no module is loaded. The library name can be
 * changed only before that load. WSAStartup records whether start-up succeeded, and the free
 * functions split a notification's lParam into its two 16-bit words.
 */
#include "socketclient/logic/tWinsockAPI.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"
#include "socketclient/logic/ESockError.h"

#include <stdexcept>

namespace socketclient {

namespace {

constexpr const char* kDefaultName = "WSOCK32.DLL";

// Only a dot after the last '/' counts, so "lib.d/mysock" has no extension and "mysock.dll" has
// one.
bool hasExtension(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

} // namespace

tWinsockAPI::~tWinsockAPI()
{
    // Only a handle above 32 is a loaded module; smaller values are what a failed load leaves.
    if (m_libraryHandle > 32)
        platform::freeLibrary(m_libraryHandle);
    m_libraryHandle = 0;
}

std::string tWinsockAPI::GetDLLName() const
{
    return m_dllName.value_or("");
}

void tWinsockAPI::SetDLLName(const std::string& Name)
{
    // Once loadLibrary has run and left a non-zero handle, the name can no longer change.
    if (m_libraryHandle != 0)
        RaiseSockText(20022);
    if (m_dllName) {
        // The comparison ignores case, so "wsock32.dll" against a stored "WSOCK32.DLL" keeps the
        // stored name.
        if (platform::sameText(*m_dllName, Name))
            return;
        m_dllName.reset();
    }
    // An empty name leaves m_dllName unset, so the next load falls back to kDefaultName.
    if (Name.empty())
        return;
    m_dllName = hasExtension(Name) ? Name : Name + ".DLL";
}

void* tWinsockAPI::GetProc(const std::string& FunctionName)
{
    // A handle below 32 means nothing is loaded yet or the last load failed, so each call tries
    // the load again.
    if (m_libraryHandle < 32) {
        if (!m_dllName)
            SetDLLName(kDefaultName);
        m_libraryHandle = platform::loadLibrary(*m_dllName);
        if (m_libraryHandle < 32) {
            // The message carries the value loadLibrary returned.
            throw std::runtime_error("Unable to load Library \"" + *m_dllName + "\" Error "
                                     + std::to_string(m_libraryHandle));
        }
    }
    void* address = platform::getProcAddress(m_libraryHandle, FunctionName);
    // The slot stays null on failure, so the next call of the same wrapper looks the name up
    // again.
    if (!address)
        throw std::runtime_error("Unable to locate function in DLL");
    return address;
}

int tWinsockAPI::bind(SOCKET s, const platform::winsock::SockAddrIn* name, int namelen)
{
    // Every wrapper has this form: the first call resolves and caches the pointer, and later calls
    // jump straight through it.
    return entry(m_slots.bind, "bind")(s, name, namelen);
}

int tWinsockAPI::closesocket(SOCKET s)
{
    return entry(m_slots.closesocket, "closesocket")(s);
}

int tWinsockAPI::connect(SOCKET s, const platform::winsock::SockAddrIn* name, int namelen)
{
    return entry(m_slots.connect, "connect")(s, name, namelen);
}

int tWinsockAPI::ioctlsocket(SOCKET s, std::uint32_t cmd, std::uint32_t* argp)
{
    return entry(m_slots.ioctlsocket, "ioctlsocket")(s, cmd, argp);
}

int tWinsockAPI::getpeername(SOCKET s, platform::winsock::SockAddrIn* name, int* namelen)
{
    return entry(m_slots.getpeername, "getpeername")(s, name, namelen);
}

std::uint16_t tWinsockAPI::htons(std::uint16_t hostshort)
{
    return entry(m_slots.htons, "htons")(hostshort);
}

std::uint32_t tWinsockAPI::inet_addr(const char* cp)
{
    return entry(m_slots.inet_addr, "inet_addr")(cp);
}

char* tWinsockAPI::inet_ntoa(platform::winsock::InAddr in)
{
    return entry(m_slots.inet_ntoa, "inet_ntoa")(in);
}

int tWinsockAPI::listen(SOCKET s, int backlog)
{
    return entry(m_slots.listen, "listen")(s, backlog);
}

std::uint16_t tWinsockAPI::ntohs(std::uint16_t netshort)
{
    return entry(m_slots.ntohs, "ntohs")(netshort);
}

int tWinsockAPI::recv(SOCKET s, char* buf, int len, int flags)
{
    return entry(m_slots.recv, "recv")(s, buf, len, flags);
}

int tWinsockAPI::send(SOCKET s, const char* buf, int len, int flags)
{
    return entry(m_slots.send, "send")(s, buf, len, flags);
}

SOCKET tWinsockAPI::socket(int af, int type, int protocol)
{
    return entry(m_slots.socket, "socket")(af, type, protocol);
}

int tWinsockAPI::WSAStartup(std::uint16_t wVersionRequested, platform::winsock::WSAData* lpWSAData)
{
    const int result = entry(m_slots.WSAStartup, "WSAStartup")(wVersionRequested, lpWSAData);
    // Each call overwrites m_started, so a failed later start-up reports not started.
    m_started = result == 0;
    return result;
}

int tWinsockAPI::WSACleanup()
{
    return entry(m_slots.WSACleanup, "WSACleanup")();
}

int tWinsockAPI::WSAGetLastError()
{
    return entry(m_slots.WSAGetLastError, "WSAGetLastError")();
}

bool tWinsockAPI::WSAIsBlocking()
{
    return entry(m_slots.WSAIsBlocking, "WSAIsBlocking")() != 0;
}

int tWinsockAPI::WSACancelBlockingCall()
{
    return entry(m_slots.WSACancelBlockingCall, "WSACancelBlockingCall")();
}

HANDLE tWinsockAPI::WSAAsyncGetServByName(HWND hWnd, unsigned wMsg, const char* name, const char* proto, char* buf,
                                          int buflen)
{
    return entry(m_slots.WSAAsyncGetServByName, "WSAAsyncGetServByName")(hWnd, wMsg, name, proto, buf, buflen);
}

HANDLE tWinsockAPI::WSAAsyncGetServByPort(HWND hWnd, unsigned wMsg, int port, const char* proto, char* buf, int buflen)
{
    return entry(m_slots.WSAAsyncGetServByPort, "WSAAsyncGetServByPort")(hWnd, wMsg, port, proto, buf, buflen);
}

HANDLE tWinsockAPI::WSAAsyncGetHostByName(HWND hWnd, unsigned wMsg, const char* name, char* buf, int buflen)
{
    return entry(m_slots.WSAAsyncGetHostByName, "WSAAsyncGetHostByName")(hWnd, wMsg, name, buf, buflen);
}

HANDLE tWinsockAPI::WSAAsyncGetHostByAddr(HWND hWnd, unsigned wMsg, const char* addr, int len, int type, char* buf,
                                          int buflen)
{
    return entry(m_slots.WSAAsyncGetHostByAddr, "WSAAsyncGetHostByAddr")(hWnd, wMsg, addr, len, type, buf, buflen);
}

int tWinsockAPI::WSACancelAsyncRequest(HANDLE hAsyncTaskHandle)
{
    return entry(m_slots.WSACancelAsyncRequest, "WSACancelAsyncRequest")(hAsyncTaskHandle);
}

int tWinsockAPI::WSAAsyncSelect(SOCKET s, HWND hWnd, unsigned wMsg, long lEvent)
{
    return entry(m_slots.WSAAsyncSelect, "WSAAsyncSelect")(s, hWnd, wMsg, lEvent);
}

bool tWinsockAPI::IsDottedAddress(const std::string& Text)
{
    return inet_addr(Text.substr(0, 101).c_str()) != platform::winsock::kInAddrNone;
}

bool tWinsockAPI::IsNumeric(const std::string& Text)
{
    // -1 is both the fallback and a valid parse, so "-1" counts as not numeric, just like "http".
    return platform::strToIntDef(Text, -1) != -1;
}

std::uint32_t WSAMakeAsyncReply(std::uint16_t BufLen, std::uint16_t Error)
{
    // Error goes in the high word and BufLen in the low word: BufLen 8 with Error 3 gives
    // 0x00030008.
    return (static_cast<std::uint32_t>(Error) << 16) | BufLen;
}

std::uint16_t WSAGetAsyncBuflen(std::intptr_t lParam)
{
    return static_cast<std::uint16_t>(lParam & 0xFFFF);
}

std::uint16_t WSAGetAsyncError(std::intptr_t lParam)
{
    // Bits 16 to 31 of lParam, whatever the width of intptr_t.
    return static_cast<std::uint16_t>((lParam >> 16) & 0xFFFF);
}

std::uint16_t WSAGetSelectEvent(std::intptr_t lParam)
{
    // A select notification uses the same layout: the event is in the low word and the error in
    // the high word.
    return WSAGetAsyncBuflen(lParam);
}

std::uint16_t WSAGetSelectError(std::intptr_t lParam)
{
    return WSAGetAsyncError(lParam);
}

} // namespace socketclient
