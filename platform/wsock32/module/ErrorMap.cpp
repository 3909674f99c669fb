/*
 * Translates system errno values and resolver status codes into the interface's error numbers. It
 * scans two fixed tables of pairs, and the first matching row wins. A value found in neither table
 * gets a fixed fallback.
 */
#include "platform/wsock32/module/ErrorMap.h"

#include "platform/wsock32/Winsock.h"

#include <cerrno>
#include <netdb.h>

namespace wsock32 {

using namespace platform::winsock;

namespace {

// One row of a table: `from` is the system's number, `to` the interface's. Several rows may share
// a `to`: EPERM and EACCES both give WSAEACCES, and EPIPE and ESHUTDOWN both give WSAESHUTDOWN.
struct ErrorPair {
    int from;
    int to;
};

constexpr ErrorPair kErrnoTable[] = {
    {EINTR, WSAEINTR},
    {EBADF, WSAEBADF},
    {EACCES, WSAEACCES},
    {EPERM, WSAEACCES},
    {EFAULT, WSAEFAULT},
    {EINVAL, WSAEINVAL},
    {EMFILE, WSAEMFILE},
    {ENFILE, WSAEMFILE},
    {EAGAIN, WSAEWOULDBLOCK},
    {EINPROGRESS, WSAEINPROGRESS},
    {EALREADY, WSAEALREADY},
    {ENOTSOCK, WSAENOTSOCK},
    {EDESTADDRREQ, WSAEDESTADDRREQ},
    {EMSGSIZE, WSAEMSGSIZE},
    {EPROTOTYPE, WSAEPROTOTYPE},
    {ENOPROTOOPT, WSAENOPROTOOPT},
    {EPROTONOSUPPORT, WSAEPROTONOSUPPORT},
    {ESOCKTNOSUPPORT, WSAESOCKTNOSUPPORT},
    {EOPNOTSUPP, WSAEOPNOTSUPP},
    {EPFNOSUPPORT, WSAEPFNOSUPPORT},
    {EAFNOSUPPORT, WSAEAFNOSUPPORT},
    {EADDRINUSE, WSAEADDRINUSE},
    {EADDRNOTAVAIL, WSAEADDRNOTAVAIL},
    {ENETDOWN, WSAENETDOWN},
    {ENETUNREACH, WSAENETUNREACH},
    {ENETRESET, WSAENETRESET},
    {ECONNABORTED, WSAECONNABORTED},
    {ECONNRESET, WSAECONNRESET},
    {EPIPE, WSAESHUTDOWN},
    {ENOBUFS, WSAENOBUFS},
    {ENOMEM, WSAENOBUFS},
    {EISCONN, WSAEISCONN},
    {ENOTCONN, WSAENOTCONN},
    {ESHUTDOWN, WSAESHUTDOWN},
    {ETOOMANYREFS, WSAETOOMANYREFS},
    {ETIMEDOUT, WSAETIMEDOUT},
    {ECONNREFUSED, WSAECONNREFUSED},
    {ELOOP, WSAELOOP},
    {ENAMETOOLONG, WSAENAMETOOLONG},
    {EHOSTDOWN, WSAEHOSTDOWN},
    {EHOSTUNREACH, WSAEHOSTUNREACH},
    {ENOTEMPTY, WSAENOTEMPTY},
    {EUSERS, WSAEUSERS},
    {EDQUOT, WSAEDQUOT},
    {ESTALE, WSAESTALE},
    {EREMOTE, WSAEREMOTE},
};

// Status codes of getaddrinfo() and getnameinfo(). EAI_SYSTEM is deliberately absent, because it
// means the real cause is in errno; errorFromResolver checks it before this table.
constexpr ErrorPair kResolverTable[] = {
    {EAI_NONAME, WSAHOST_NOT_FOUND}, {EAI_AGAIN, WSATRY_AGAIN},          {EAI_FAIL, WSANO_RECOVERY},
    {EAI_NODATA, WSANO_DATA},        {EAI_ADDRFAMILY, WSANO_DATA},       {EAI_SERVICE, WSANO_DATA},
    {EAI_FAMILY, WSAEAFNOSUPPORT},   {EAI_SOCKTYPE, WSAESOCKTNOSUPPORT}, {EAI_BADFLAGS, WSAEINVAL},
    {EAI_MEMORY, WSAENOBUFS},        {EAI_OVERFLOW, WSAENOBUFS},
};

} // namespace

int errorFromErrno(int errnoValue)
{
    // EWOULDBLOCK equals EAGAIN on Linux, so one row covers both.
    for (const auto& pair : kErrnoTable) {
        if (pair.from == errnoValue)
            return pair.to;
    }
    // Any errno the table lacks becomes WSAEINVAL, so a caller always gets some interface number,
    // never a raw system one.
    return WSAEINVAL;
}

int errorFromResolver(int resolverResult, int errnoValue)
{
    // Zero is the resolver's success and stays zero, so callers may pass any status straight
    // through.
    if (resolverResult == 0)
        return 0;
    if (resolverResult == EAI_SYSTEM)
        return errorFromErrno(errnoValue);
    for (const auto& pair : kResolverTable) {
        if (pair.from == resolverResult)
            return pair.to;
    }
    // A resolver code outside the table is reported as WSANO_RECOVERY rather than as a retryable
    // WSATRY_AGAIN.
    return WSANO_RECOVERY;
}

} // namespace wsock32
