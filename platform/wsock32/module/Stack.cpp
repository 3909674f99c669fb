/*
 * Implements the socket calls over POSIX sockets. A process-wide Stack, guarded by one mutex, maps
 * interface handles to descriptors and per-socket notification state, and records asynchronous
 * look-up requests. The first WSAStartup starts a reactor thread that polls the armed descriptors
 * plus an eventfd, and posts FD_* messages to the window chosen with WSAAsyncSelect. Calls that
 * change what should be watched write the eventfd, so the poll set is rebuilt. Each look-up runs
 * on its own thread, copies its entry into the caller's buffer and posts a reply, unless the
 * request was cancelled or cleaned up first.
 */
#include "platform/wsock32/module/Stack.h"

#include "platform/msgwindow/MessageWindow.h"
#include "platform/wsock32/module/ErrorMap.h"
#include "platform/wsock32/module/HostEntries.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gnu/lib-names.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace wsock32 {

using namespace platform::winsock;

namespace {

// The C library's own calls whose names the module exports too. They are looked up in the C
// library explicitly, so no call here can land on the module's own export of the same name.
struct LibcCalls {
    decltype(&::socket) socket = nullptr;
    decltype(&::connect) connect = nullptr;
    decltype(&::bind) bind = nullptr;
    decltype(&::listen) listen = nullptr;
    decltype(&::send) send = nullptr;
    decltype(&::recv) recv = nullptr;
    decltype(&::getpeername) getpeername = nullptr;

    // WSAStartup refuses with WSASYSNOTREADY unless all seven calls were found.
    bool complete() const { return socket && connect && bind && listen && send && recv && getpeername; }
};

template <typename Function> void resolve(void* library, const char* name, Function& slot)
{
    // dlsym gives nullptr for a name the library lacks, which leaves the slot empty and makes
    // complete() false.
    slot = reinterpret_cast<Function>(dlsym(library, name));
}

const LibcCalls& libc()
{
    // A function-local static, initialised once even when several threads arrive together.
    // Whatever was found, complete or not, is kept for the life of the process.
    static const LibcCalls calls = [] {
        LibcCalls found;
        // RTLD_NOLOAD only returns a handle for a library already mapped, so nothing new is
        // loaded. If it fails, every slot stays nullptr.
        void* library = dlopen(LIBC_SO, RTLD_NOW | RTLD_NOLOAD);
        if (!library)
            return found;
        resolve(library, "socket", found.socket);
        resolve(library, "connect", found.connect);
        resolve(library, "bind", found.bind);
        resolve(library, "listen", found.listen);
        resolve(library, "send", found.send);
        resolve(library, "recv", found.recv);
        resolve(library, "getpeername", found.getpeername);
        return found;
    }();
    return calls;
}

// Per thread, as the interface's last error is. It is written only on failure, so a successful
// call leaves an earlier value in place.
thread_local int t_lastError = 0;

// Returns SOCKET_ERROR so callers can write `return fail(...)`. wsSocket ignores the result and
// returns INVALID_SOCKET instead.
int fail(int error)
{
    t_lastError = error;
    return SOCKET_ERROR;
}

// Event or byte count in the low 16 bits, error in the high. For example, FD_CLOSE (0x20) with
// WSAECONNRESET (10054 = 0x2746) gives 0x27460020.
platform::LParam makeReply(int low, int high)
{
    return static_cast<platform::LParam>((static_cast<std::uint32_t>(high & 0xFFFF) << 16)
                                         | static_cast<std::uint32_t>(low & 0xFFFF));
}

// Failed follows a connect that did not succeed. wsConnect accepts Idle and Failed alike, so a
// failed socket may try to connect again.
enum class SocketState { Idle, Connecting, Connected, Failed, Listening };

struct SocketEntry {
    // Owned by the entry; it is closed by closesocket, or by the last WSACleanup, after the entry
    // is removed.
    int fd = -1;
    bool nonBlocking = false;
    HWND window = 0;
    unsigned message = 0;
    // Selected with WSAAsyncSelect. While `window` is 0 or `events` is 0, pollMask leaves the
    // socket out of the poll set.
    long events = 0;
    SocketState state = SocketState::Idle;
    // FD_READ and FD_ACCEPT are posted once and armed again only by the call that consumes
    // them; FD_WRITE once after the connect and again after a send that would have blocked.
    bool readArmed = true;
    bool writeArmed = false;
    bool acceptArmed = true;
    // FD_CLOSE is posted at most once. Afterwards pollMask stops watching the socket for reading.
    bool closePosted = false;
    // An error the notification thread took from the socket while looking at it (a reset); the
    // next send or receive reports it, as the system would have.
    int pendingErrno = 0;
};

// Where a look-up's reply goes. Its presence in Stack::requests is what lets the look-up thread
// write and post at all.
struct Request {
    HWND window = 0;
    unsigned message = 0;
    char* buffer = nullptr;
    int bufferLength = 0;
};

// The state of the whole module. Never destroyed: a look-up thread may finish after the last
// clean-up, and the module is never unmapped (it is linked with -z nodelete).
struct Stack {
    std::mutex mutex;
    // Counts WSAStartup calls not yet matched by WSACleanup. The reactor and wakeFd exist while it
    // is above 0.
    int startCount = 0;
    std::map<SOCKET, SocketEntry> sockets;
    // Only grows in steps of 4 from 0x100, so the first socket gets 0x104 and the next 0x108.
    SOCKET lastSocket = 0x100;
    std::map<HANDLE, Request> requests;
    // The first request gets 1, so 0 always means "did not start".
    HANDLE lastRequest = 0;
    int wakeFd = -1;
    std::thread reactor;
    // Set by the last WSACleanup. The reactor checks it each time it rebuilds its poll set.
    bool stopReactor = false;
    // The threads of the look-ups, kept so that they are joined rather than left running: a thread
    // still alive while the process ends races its own exit.
    struct LookupThread {
        std::thread thread;
        bool finished = false;
    };
    // A std::list, so the LookupThread pointer a thread holds stays valid while other entries are
    // added and erased.
    std::list<LookupThread> lookups;
    std::condition_variable lookupFinished;
};

Stack& stack()
{
    // Allocated once and never deleted, so threads that outlive the last clean-up, or run during
    // process exit, still find valid state.
    static Stack* state = new Stack;
    return *state;
}

void wakeReactor(Stack& s)
{
    // Adds 1 to the eventfd counter, which ends the reactor's poll so it rebuilds the poll set.
    // The descriptor is non-blocking, and it is -1 while the module is not started.
    if (s.wakeFd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] auto written = ::write(s.wakeFd, &one, sizeof one);
    }
}

// Called with the lock held, so nothing is posted for a socket after closesocket has returned.
void notify(SOCKET handle, const SocketEntry& entry, long event, int error)
{
    // wParam carries the socket handle. Nothing is posted unless this event was selected and a
    // window is set.
    if ((entry.events & event) && entry.window)
        platform::postMessage(entry.window, entry.message, handle, makeReply(static_cast<int>(event), error));
}

short pollMask(const SocketEntry& entry)
{
    // Returning 0 leaves the socket out of poll entirely. Idle and Failed sockets are never
    // watched.
    if (!entry.window || entry.events == 0)
        return 0;
    switch (entry.state) {
    case SocketState::Connecting:
        // A pending connect is finished, whether it succeeded or failed, once the socket becomes
        // writable.
        return POLLOUT;
    case SocketState::Connected: {
        short mask = 0;
        if (entry.readArmed && !entry.closePosted && (entry.events & (FD_READ | FD_CLOSE)))
            mask |= POLLIN | POLLRDHUP;
        if (entry.writeArmed && (entry.events & FD_WRITE))
            mask |= POLLOUT;
        return mask;
    }
    case SocketState::Listening:
        return (entry.acceptArmed && (entry.events & FD_ACCEPT)) ? POLLIN : 0;
    default:
        return 0;
    }
}

void connected(SOCKET handle, SocketEntry& entry)
{
    // FD_CONNECT goes out before FD_WRITE. FD_WRITE is posted here directly, so writeArmed is
    // cleared rather than waiting for POLLOUT. readArmed is set so that data already waiting
    // produces FD_READ.
    entry.state = SocketState::Connected;
    entry.readArmed = true;
    notify(handle, entry, FD_CONNECT, 0);
    entry.writeArmed = false;
    notify(handle, entry, FD_WRITE, 0);
}

void handleReady(SOCKET handle, SocketEntry& entry, short revents)
{
    if (entry.state == SocketState::Connecting) {
        int error = 0;
        socklen_t length = sizeof error;
        // The outcome of a finished non-blocking connect is read from SO_ERROR. If getsockopt
        // itself fails, its errno stands in as the error.
        if (::getsockopt(entry.fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
            error = errno;
        if (error == 0) {
            connected(handle, entry);
        } else {
            entry.state = SocketState::Failed;
            notify(handle, entry, FD_CONNECT, errorFromErrno(error));
        }
        return;
    }
    if (entry.state == SocketState::Listening) {
        if (revents & POLLIN) {
            entry.acceptArmed = false;
            notify(handle, entry, FD_ACCEPT, 0);
        }
        return;
    }
    if (entry.state != SocketState::Connected)
        return;
    if (entry.readArmed && !entry.closePosted && (revents & (POLLIN | POLLRDHUP | POLLHUP | POLLERR))) {
        char peek;
        // Peeks one byte without consuming it: a positive count means data (FD_READ), 0 an orderly
        // shutdown (FD_CLOSE), and an error a reset (FD_CLOSE with that error). Uses the C
        // library's recv, not the module's export.
        const ssize_t waiting = libc().recv(entry.fd, &peek, 1, MSG_PEEK | MSG_DONTWAIT);
        if (waiting > 0) {
            entry.readArmed = false;
            notify(handle, entry, FD_READ, 0);
        } else if (waiting == 0) {
            entry.closePosted = true;
            notify(handle, entry, FD_CLOSE, 0);
        } else if (errno != EAGAIN && errno != EINTR) {
            entry.closePosted = true;
            // Saved so the next send or receive reports the reset, since this peek has already
            // taken it from the socket.
            entry.pendingErrno = errno;
            notify(handle, entry, FD_CLOSE, errorFromErrno(errno));
        }
    }
    if (entry.writeArmed && (revents & (POLLOUT | POLLERR | POLLHUP))) {
        entry.writeArmed = false;
        notify(handle, entry, FD_WRITE, 0);
    }
}

// Each round builds the poll set under the lock, polls without the lock and with no time-out, then
// handles ready descriptors under the lock again. Slot 0 is always wakeFd; its INVALID_SOCKET
// entry in `handles` keeps the two vectors' indices aligned.
[[maybe_unused]] void reactorLoop()
{
    Stack& s = stack();
    std::vector<pollfd> fds;
    std::vector<SOCKET> handles;
    for (;;) {
        fds.clear();
        handles.clear();
        {
            std::lock_guard lock(s.mutex);
            if (s.stopReactor)
                return;
            fds.push_back({s.wakeFd, POLLIN, 0});
            handles.push_back(INVALID_SOCKET);
            for (const auto& [handle, entry] : s.sockets) {
                if (const short mask = pollMask(entry)) {
                    fds.push_back({entry.fd, mask, 0});
                    handles.push_back(handle);
                }
            }
        }
        // A failed poll, such as one interrupted by a signal, starts a new round with a freshly
        // built set.
        if (::poll(fds.data(), fds.size(), -1) < 0)
            continue;
        if (fds[0].revents) {
            std::uint64_t count;
            // Reading resets the eventfd counter to 0, so later wakes trigger POLLIN again.
            [[maybe_unused]] auto read = ::read(s.wakeFd, &count, sizeof count);
        }
        std::lock_guard lock(s.mutex);
        for (std::size_t i = 1; i < fds.size(); ++i) {
            if (!fds[i].revents)
                continue;
            // Looked up again: the socket may have been closed while poll() waited, and its
            // descriptor number given to a new one.
            auto found = s.sockets.find(handles[i]);
            // A socket closed and replaced during poll fails one of these checks. Either its
            // handle is gone or its entry has another descriptor, so the stale revents are
            // dropped.
            if (found != s.sockets.end() && found->second.fd == fds[i].fd)
                handleReady(found->first, found->second, fds[i].revents);
        }
    }
}

// Finds a socket of a started module; on failure sets the error and gives nullptr.
SocketEntry* findSocket(Stack& s, SOCKET handle)
{
    // Before WSAStartup, or after the last WSACleanup, every socket call reports WSANOTINITIALISED
    // rather than WSAENOTSOCK.
    if (s.startCount == 0) {
        t_lastError = WSANOTINITIALISED;
        return nullptr;
    }
    auto found = s.sockets.find(handle);
    if (found == s.sockets.end()) {
        t_lastError = WSAENOTSOCK;
        return nullptr;
    }
    return &found->second;
}

std::optional<sockaddr_in> toSystemAddress(const SockAddrIn* name, int namelen, int& error)
{
    // The address must be at least the interface's 16 bytes and must be an AF_INET one. Port and
    // address are already in network order and are copied unchanged.
    if (!name || namelen < static_cast<int>(sizeof(SockAddrIn))) {
        error = WSAEFAULT;
        return std::nullopt;
    }
    if (name->sin_family != kAfInet) {
        error = WSAEAFNOSUPPORT;
        return std::nullopt;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = name->sin_port;
    address.sin_addr.s_addr = name->sin_addr.s_addr;
    return address;
}

bool setNonBlocking(int fd, bool on)
{
    // Changes only O_NONBLOCK and keeps the other status flags.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0)
        return false;
    return ::fcntl(fd, F_SETFL, on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK)) == 0;
}

bool isConnectOutcome(int errnoValue)
{
    // Errors that are the result of the connection attempt itself, as opposed to bad arguments or
    // state. wsConnect reports these through FD_CONNECT on a non-blocking socket.
    switch (errnoValue) {
    case ECONNREFUSED:
    case ETIMEDOUT:
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ECONNRESET:
    case ECONNABORTED:
        return true;
    default:
        return false;
    }
}

// What a look-up thread hands back: the entry as it goes into the caller's buffer, or an error.
struct LookupResult {
    // 0 on success, with `bytes` holding the entry. When the buffer is too small, `error` is
    // WSAENOBUFS and `needed` holds the size required.
    int error = 0;
    std::vector<char> bytes;
    int needed = 0;
};

// Called with the lock held. A finished thread has left the lock for good, so joining it here
// cannot wait on us.
void joinFinishedLookups(Stack& s)
{
    for (auto it = s.lookups.begin(); it != s.lookups.end();) {
        if (!it->finished) {
            ++it;
            continue;
        }
        // Threads detached by WSACleanup are not joinable; their finished entries are simply
        // erased.
        if (it->thread.joinable())
            it->thread.join();
        it = s.lookups.erase(it);
    }
}

using LookupWork = LookupResult (*)(const std::string& first, const std::string& second, int number, char* destination,
                                    int length);

// `first`, `second` and `number` mean whatever `work` takes them to mean: names, a protocol, a
// flag or a packed port. The request is registered before its thread exists, so a cancel or
// clean-up in between drops it and the thread then writes nothing.
HANDLE startLookup(HWND window, unsigned message, char* buf, int buflen, LookupWork work, std::string first,
                   std::string second, int number)
{
    Stack& s = stack();
    HANDLE handle;
    {
        std::lock_guard lock(s.mutex);
        if (s.startCount == 0) {
            t_lastError = WSANOTINITIALISED;
            return 0;
        }
        if (!buf || buflen <= 0) {
            t_lastError = WSAEFAULT;
            return 0;
        }
#ifdef WSOCK32_REFUSING_LOOKUPS
        // A variant of the module that cannot start a look-up (nor listen), for the callers' tests.
        t_lastError = WSAENOBUFS;
        return 0;
#endif
        // Registered under the first lock, then the lock is released before the thread is made.
        // The map entry alone makes the handle cancellable.
        handle = ++s.lastRequest;
        s.requests[handle] = Request{window, message, buf, buflen};
    }
    // Both list growth (std::bad_alloc) and thread creation (std::system_error) throw
    // std::exception. Either way the request is withdrawn and the caller gets 0 with WSAENOBUFS.
    try {
        std::lock_guard lock(s.mutex);
        joinFinishedLookups(s);
        auto& entry = s.lookups.emplace_back();
        Stack::LookupThread* self = &entry;
        try {
            entry.thread = std::thread([self, handle, work, first = std::move(first), second = std::move(second),
                                        number, buf, buflen] {
#ifdef WSOCK32_SLOW_LOOKUPS
                // A variant whose resolver takes its time, for the tests of the callers' waits.
                std::this_thread::sleep_for(std::chrono::milliseconds(WSOCK32_SLOW_LOOKUPS));
#endif
                // The resolver runs without the lock, so a slow look-up blocks no other call.
                const LookupResult result = work(first, second, number, buf, buflen);
                Stack& s = stack();
                std::lock_guard lock(s.mutex);
                // Marked finished before the request is checked. A clean-up waiting on
                // lookupFinished therefore sees it even when the request was dropped.
                self->finished = true;
                s.lookupFinished.notify_all();
                // A cancelled request, or one of a module that has been cleaned up, is gone from the
                // list: then nothing is written and nothing is posted.
                auto found = s.requests.find(handle);
                if (found == s.requests.end())
                    return;
                const Request request = found->second;
                // Erased under the lock, so from here on WSACancelAsyncRequest finds nothing and
                // reports WSAEALREADY.
                s.requests.erase(found);
                // On error the caller's buffer is left untouched.
                if (result.error == 0)
                    std::memcpy(request.buffer, result.bytes.data(), result.bytes.size());
                // The low word is the entry's length on success. On failure it is `needed`, which
                // is non-zero only when the buffer was too small.
                platform::postMessage(
                    request.window, request.message, handle,
                    makeReply(result.error == 0 ? static_cast<int>(result.bytes.size()) : result.needed, result.error));
            });
        } catch (...) {
            s.lookups.pop_back();
            throw;
        }
    } catch (const std::exception&) {
        std::lock_guard lock(s.mutex);
        s.requests.erase(handle);
        t_lastError = WSAENOBUFS;
        return 0;
    }
    return handle;
}

LookupResult fromEntry(std::optional<std::vector<char>> bytes, int needed)
{
    LookupResult result;
    // The builder gave nothing because the buffer is too small.
    if (!bytes) {
        result.error = WSAENOBUFS;
        result.needed = needed;
        return result;
    }
    result.bytes = std::move(*bytes);
    return result;
}

LookupResult hostByName(const std::string& name, const std::string&, int, char* destination, int length)
{
    // A name that cannot be a host name is refused as not found without asking the resolver.
    if (!isPlausibleHostName(name))
        return {WSAHOST_NOT_FOUND, {}, 0};
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // SOCK_STREAM limits the results to one per address instead of one per socket type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_CANONNAME;
    addrinfo* list = nullptr;
    const int status = ::getaddrinfo(name.c_str(), nullptr, &hints, &list);
    if (status != 0)
        return {errorFromResolver(status, errno), {}, 0};
    std::vector<std::uint32_t> addresses;
    // The canonical name comes from the first result when the resolver gives one; otherwise the
    // name as asked is used.
    std::string official = (list && list->ai_canonname) ? list->ai_canonname : name;
    for (addrinfo* item = list; item; item = item->ai_next) {
        if (item->ai_family != AF_INET || !item->ai_addr)
            continue;
        const std::uint32_t address = reinterpret_cast<const sockaddr_in*>(item->ai_addr)->sin_addr.s_addr;
        // Addresses stay in network order. Duplicates are dropped and at most 16 are kept.
        if (std::find(addresses.begin(), addresses.end(), address) == addresses.end() && addresses.size() < 16)
            addresses.push_back(address);
    }
    ::freeaddrinfo(list);
    if (addresses.empty())
        return {WSANO_DATA, {}, 0};
    int needed = 0;
    auto bytes = buildHostEntry(official, addresses, destination, length, needed);
    return fromEntry(std::move(bytes), needed);
}

LookupResult hostByAddress(const std::string& address, const std::string&, int, char* destination, int length)
{
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    // `address` holds exactly four raw bytes in network order, as wsAsyncGetHostByAddr copied
    // them.
    std::memcpy(&socketAddress.sin_addr.s_addr, address.data(), 4);
    char name[NI_MAXHOST];
    // NI_NAMEREQD makes an address without a name fail instead of coming back as its own numeric
    // text.
    const int status = ::getnameinfo(reinterpret_cast<const sockaddr*>(&socketAddress), sizeof socketAddress, name,
                                     sizeof name, nullptr, 0, NI_NAMEREQD);
    if (status != 0)
        return {errorFromResolver(status, errno), {}, 0};
    std::uint32_t value;
    std::memcpy(&value, address.data(), 4);
    int needed = 0;
    // The entry carries the resolved name and the queried address.
    auto bytes = buildHostEntry(name, {value}, destination, length, needed);
    return fromEntry(std::move(bytes), needed);
}

LookupResult serviceEntry(const servent* entry, char* destination, int length)
{
    // No entry found means WSANO_DATA.
    if (!entry)
        return {WSANO_DATA, {}, 0};
    int needed = 0;
    // servent's port is already in network order. A missing name or protocol becomes an empty
    // string.
    auto bytes = buildServiceEntry(entry->s_name ? entry->s_name : "", static_cast<short>(entry->s_port),
                                   entry->s_proto ? entry->s_proto : "", destination, length, needed);
    return fromEntry(std::move(bytes), needed);
}

LookupResult serviceByName(const std::string& name, const std::string& proto, int hasProto, char* destination,
                           int length)
{
    servent entry{};
    servent* found = nullptr;
    // Storage for the strings the reentrant call returns. When the call fails, `found` stays
    // nullptr and serviceEntry reports WSANO_DATA.
    char scratch[4096];
    ::getservbyname_r(name.c_str(), hasProto ? proto.c_str() : nullptr, &entry, scratch, sizeof scratch, &found);
    return serviceEntry(found, destination, length);
}

LookupResult serviceByPort(const std::string& proto, const std::string&, int portAndFlag, char* destination, int length)
{
    // The port (network order) in the low 16 bits, whether a protocol was given in bit 16.
    const bool hasProto = (portAndFlag >> 16) & 1;
    servent entry{};
    servent* found = nullptr;
    char scratch[4096];
    ::getservbyport_r(portAndFlag & 0xFFFF, hasProto ? proto.c_str() : nullptr, &entry, scratch, sizeof scratch,
                      &found);
    return serviceEntry(found, destination, length);
}

} // namespace

int wsBind(SOCKET s, const SockAddrIn* name, int namelen)
{
    Stack& st = stack();
    int fd;
    {
        std::lock_guard lock(st.mutex);
        SocketEntry* entry = findSocket(st, s);
        if (!entry)
            return SOCKET_ERROR;
        // Only the descriptor is taken under the lock. The system call runs without it.
        fd = entry->fd;
    }
    int error = 0;
    const auto address = toSystemAddress(name, namelen, error);
    if (!address)
        return fail(error);
    if (libc().bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return fail(errorFromErrno(errno));
    return 0;
}

int wsCloseSocket(SOCKET s)
{
    Stack& st = stack();
    int fd;
    {
        std::lock_guard lock(st.mutex);
        SocketEntry* entry = findSocket(st, s);
        if (!entry)
            return SOCKET_ERROR;
        fd = entry->fd;
        // Removing the entry and waking the reactor under the lock stops further notifications.
        // The descriptor is closed only after the lock is released.
        st.sockets.erase(s);
        wakeReactor(st);
    }
    ::close(fd);
    return 0;
}

int wsConnect(SOCKET s, const SockAddrIn* name, int namelen)
{
    Stack& st = stack();
    int fd;
    bool nonBlocking;
    {
        std::lock_guard lock(st.mutex);
        SocketEntry* entry = findSocket(st, s);
        if (!entry)
            return SOCKET_ERROR;
        // Idle and Failed sockets may connect, so a failed socket can try again.
        switch (entry->state) {
        case SocketState::Connected:
            return fail(WSAEISCONN);
        case SocketState::Connecting:
            return fail(WSAEALREADY);
        case SocketState::Listening:
            return fail(WSAEINVAL);
        default:
            break;
        }
        fd = entry->fd;
        nonBlocking = entry->nonBlocking;
    }
    int error = 0;
    const auto address = toSystemAddress(name, namelen, error);
    if (!address)
        return fail(error);
    // Linux would take 0.0.0.0 for this host; the interface refuses it.
    if (address->sin_addr.s_addr == 0)
        return fail(WSAEADDRNOTAVAIL);
    const int result = libc().connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
    // Saved before taking the lock, which may change errno.
    const int connectErrno = errno;
    std::lock_guard lock(st.mutex);
    auto found = st.sockets.find(s);
    // The socket may have been closed while connect() ran without the lock.
    if (found == st.sockets.end())
        return fail(WSAENOTSOCK);
    SocketEntry& entry = found->second;
    if (result == 0) {
        // An immediate success posts FD_CONNECT and FD_WRITE right away. The wake lets the reactor
        // start watching the socket for reading.
        connected(s, entry);
        wakeReactor(st);
        return 0;
    }
    if (nonBlocking && connectErrno == EINPROGRESS) {
        // The reactor now watches for POLLOUT and finishes the connect in handleReady.
        entry.state = SocketState::Connecting;
        wakeReactor(st);
        return fail(WSAEWOULDBLOCK);
    }
    // The outcome of a connect on a non-blocking socket always arrives as FD_CONNECT, even when
    // the system knew it at once (a refusal on this host, for one).
    if (nonBlocking && isConnectOutcome(connectErrno)) {
        entry.state = SocketState::Failed;
        notify(s, entry, FD_CONNECT, errorFromErrno(connectErrno));
        return fail(WSAEWOULDBLOCK);
    }
    // Only a blocking connect reaches here with EINPROGRESS, which is reported as WSAEINPROGRESS.
    // The state is left as it was.
    if (connectErrno == EINPROGRESS)
        return fail(WSAEINPROGRESS);
    return fail(errorFromErrno(connectErrno));
}

int wsIoctlSocket(SOCKET s, std::uint32_t cmd, std::uint32_t* argp)
{
    Stack& st = stack();
    std::lock_guard lock(st.mutex);
    SocketEntry* entry = findSocket(st, s);
    if (!entry)
        return SOCKET_ERROR;
    if (!argp)
        return fail(WSAEFAULT);
    if (cmd == kFionRead) {
        int waiting = 0;
        // Bytes waiting to be read; a negative count cannot come from the system here.
        if (::ioctl(entry->fd, FIONREAD, &waiting) != 0)
            return fail(errorFromErrno(errno));
        *argp = static_cast<std::uint32_t>(waiting);
        return 0;
    }
    if (cmd == kFionBio) {
        const bool on = *argp != 0;
        // A socket that reports by messages stays non-blocking.
        if (!on && entry->events != 0)
            return fail(WSAEINVAL);
        if (!setNonBlocking(entry->fd, on))
            return fail(errorFromErrno(errno));
        entry->nonBlocking = on;
        return 0;
    }
    return fail(WSAEINVAL);
}

int wsGetPeerName(SOCKET s, SockAddrIn* name, int* namelen)
{
    Stack& st = stack();
    int fd;
    {
        std::lock_guard lock(st.mutex);
        SocketEntry* entry = findSocket(st, s);
        if (!entry)
            return SOCKET_ERROR;
        fd = entry->fd;
    }
    // Checked only after the socket, so a bad handle reports WSAENOTSOCK before a bad buffer
    // reports WSAEFAULT.
    if (!name || !namelen || *namelen < static_cast<int>(sizeof(SockAddrIn)))
        return fail(WSAEFAULT);
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    if (libc().getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0)
        return fail(errorFromErrno(errno));
    SockAddrIn result{};
    result.sin_family = kAfInet;
    result.sin_port = peer.sin_port;
    result.sin_addr.s_addr = peer.sin_addr.s_addr;
    std::memcpy(name, &result, sizeof result);
    *namelen = sizeof result;
    return 0;
}

std::uint16_t wsHtons(std::uint16_t value)
{
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::uint16_t>((value >> 8) | (value << 8));
    return value;
}

std::uint32_t wsInetAddr(const char* text)
{
    if (!text)
        return kInAddrNone;
    const auto parsed = parseDottedAddress(text);
    if (!parsed)
        return kInAddrNone;
    const std::uint32_t host = *parsed;
    // Network order: the first part in the first byte in memory.
    const unsigned char bytes[4] = {static_cast<unsigned char>(host >> 24), static_cast<unsigned char>(host >> 16),
                                    static_cast<unsigned char>(host >> 8), static_cast<unsigned char>(host)};
    std::uint32_t value;
    std::memcpy(&value, bytes, 4);
    return value;
}

char* wsInetNtoa(InAddr address)
{
    thread_local char text[16];
    unsigned char bytes[4];
    // The bytes are already in network order, so the first byte in memory prints first.
    std::memcpy(bytes, &address.s_addr, 4);
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
    return text;
}

int wsListen(SOCKET s, int backlog)
{
    Stack& st = stack();
    std::lock_guard lock(st.mutex);
    SocketEntry* entry = findSocket(st, s);
    if (!entry)
        return SOCKET_ERROR;
    if (entry->state == SocketState::Connected || entry->state == SocketState::Connecting)
        return fail(WSAEISCONN);
#ifdef WSOCK32_REFUSING_LOOKUPS
    // The same variant cannot listen either.
    return fail(WSAENOBUFS);
#endif
    if (libc().listen(entry->fd, backlog) != 0)
        return fail(errorFromErrno(errno));
    // Listening makes pollMask watch for pending connections, and acceptArmed lets the first one
    // post FD_ACCEPT.
    entry->state = SocketState::Listening;
    entry->acceptArmed = true;
    wakeReactor(st);
    return 0;
}

// What a send or receive needs of a connected socket, taken under the lock. A reset the
// notification thread saw is reported now, once; a receive that reports it arms FD_READ again.
namespace {

struct Connection {
    int fd = -1;
    bool nonBlocking = false;
};

std::optional<Connection> connectedSocket(Stack& st, SOCKET s, bool receiving)
{
    std::lock_guard lock(st.mutex);
    SocketEntry* entry = findSocket(st, s);
    if (!entry)
        return std::nullopt;
    if (entry->state != SocketState::Connected) {
        fail(WSAENOTCONN);
        return std::nullopt;
    }
    // The stored reset is reported once and cleared. A receive also re-arms FD_READ, as every
    // receive does.
    if (const int pending = std::exchange(entry->pendingErrno, 0)) {
        if (receiving)
            entry->readArmed = true;
        fail(errorFromErrno(pending));
        return std::nullopt;
    }
    return Connection{entry->fd, entry->nonBlocking};
}

// Arms one notification of a socket again, if it is still there.
void rearm(Stack& st, SOCKET s, bool SocketEntry::*armed)
{
    std::lock_guard lock(st.mutex);
    auto found = st.sockets.find(s);
    if (found != st.sockets.end()) {
        found->second.*armed = true;
        wakeReactor(st);
    }
}

} // namespace

int wsRecv(SOCKET s, char* buf, int len, int flags)
{
    Stack& st = stack();
    const auto connection = connectedSocket(st, s, true);
    if (!connection)
        return SOCKET_ERROR;
    if (len < 0 || (!buf && len > 0))
        return fail(WSAEFAULT);
    // Only MSG_OOB and MSG_PEEK are accepted for receiving.
    if (flags & ~(kMsgOob | kMsgPeek))
        return fail(WSAEOPNOTSUPP);
    int systemFlags = (connection->nonBlocking ? MSG_DONTWAIT : 0);
    if (flags & kMsgOob)
        systemFlags |= MSG_OOB;
    if (flags & kMsgPeek)
        systemFlags |= MSG_PEEK;
    const ssize_t result = libc().recv(connection->fd, buf, static_cast<std::size_t>(len), systemFlags);
    // Saved before rearm, which takes the lock.
    const int recvErrno = errno;
    // Every receive arms FD_READ again.
    rearm(st, s, &SocketEntry::readArmed);
    if (result < 0)
        return fail(errorFromErrno(recvErrno));
    return static_cast<int>(result);
}

int wsSend(SOCKET s, const char* buf, int len, int flags)
{
    Stack& st = stack();
    const auto connection = connectedSocket(st, s, false);
    if (!connection)
        return SOCKET_ERROR;
    if (len < 0 || (!buf && len > 0))
        return fail(WSAEFAULT);
    // Only MSG_OOB and MSG_DONTROUTE are accepted for sending.
    if (flags & ~(kMsgOob | kMsgDontRoute))
        return fail(WSAEOPNOTSUPP);
    // Never SIGPIPE: a send to a peer that has gone is an error like any other.
    int systemFlags = MSG_NOSIGNAL | (connection->nonBlocking ? MSG_DONTWAIT : 0);
    if (flags & kMsgOob)
        systemFlags |= MSG_OOB;
    if (flags & kMsgDontRoute)
        systemFlags |= MSG_DONTROUTE;
    const ssize_t result = libc().send(connection->fd, buf, static_cast<std::size_t>(len), systemFlags);
    // A successful send does not re-arm FD_WRITE; only a send that would have blocked does.
    if (result >= 0)
        return static_cast<int>(result);
    const int sendErrno = errno;
    if (sendErrno == EAGAIN)
        rearm(st, s, &SocketEntry::writeArmed);
    return fail(errorFromErrno(sendErrno));
}

SOCKET wsSocket(int af, int type, int protocol)
{
    Stack& st = stack();
    {
        std::lock_guard lock(st.mutex);
        // Checked here and again after socket() below, because the lock is released while the
        // descriptor is created.
        if (st.startCount == 0) {
            fail(WSANOTINITIALISED);
            return INVALID_SOCKET;
        }
    }
    if (af != kAfInet) {
        fail(WSAEAFNOSUPPORT);
        return INVALID_SOCKET;
    }
    if (type != kSockStream && type != kSockDgram) {
        fail(WSAESOCKTNOSUPPORT);
        return INVALID_SOCKET;
    }
    const int expected = type == kSockStream ? kIpProtoTcp : kIpProtoUdp;
    // 0 or the protocol matching the type (6 for streams, 17 for datagrams). It is passed through
    // as given, since the numbers match the system's.
    if (protocol != 0 && protocol != expected) {
        fail(WSAEPROTONOSUPPORT);
        return INVALID_SOCKET;
    }
    const int fd = libc().socket(AF_INET, (type == kSockStream ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, protocol);
    if (fd < 0) {
        fail(errorFromErrno(errno));
        return INVALID_SOCKET;
    }
    std::lock_guard lock(st.mutex);
    // A WSACleanup that ran while socket() was working leaves the module stopped. The new
    // descriptor is then closed rather than registered.
    if (st.startCount == 0) {
        ::close(fd);
        fail(WSANOTINITIALISED);
        return INVALID_SOCKET;
    }
    // Handles only grow, so a handle is never given to a second socket.
    st.lastSocket += 4;
    SocketEntry entry;
    entry.fd = fd;
    st.sockets.emplace(st.lastSocket, entry);
    return st.lastSocket;
}

int wsStartup(std::uint16_t versionRequested, WSAData* data)
{
#ifdef WSOCK32_FAILING_STARTUP
    // A variant of the module whose start-up always fails, for the callers' tests.
    (void)versionRequested;
    (void)data;
    return WSASYSNOTREADY;
#else
    if (!data)
        return WSAEFAULT;
    // Low byte major, high byte minor: 0x0101 is 1.1 and accepted, 0x0001 is 1.0 and refused.
    // 0x0002 (2.0) is accepted but still reported as 1.1.
    const int major = versionRequested & 0xFF;
    const int minor = versionRequested >> 8;
    if (major < 1 || (major == 1 && minor < 1))
        return WSAVERNOTSUPPORTED;
    if (!libc().complete())
        return WSASYSNOTREADY;
    std::memset(data, 0, sizeof *data);
    data->wVersion = 0x0101;
    data->wHighVersion = 0x0101;
    std::snprintf(data->szDescription, sizeof data->szDescription, "Windows Sockets 1.1 over POSIX sockets");
    std::snprintf(data->szSystemStatus, sizeof data->szSystemStatus, "Running");
    data->iMaxSockets = 1024;
    data->iMaxUdpDg = 65467;
    Stack& st = stack();
    std::lock_guard lock(st.mutex);
    // Only the first start creates the eventfd and the reactor; later calls just count.
    if (st.startCount == 0) {
        st.wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (st.wakeFd < 0)
            return WSASYSNOTREADY;
        // Cleared because the previous last WSACleanup left it true.
        st.stopReactor = false;
        try {
            st.reactor = std::thread(reactorLoop);
        } catch (const std::exception&) {
            ::close(st.wakeFd);
            st.wakeFd = -1;
            return WSASYSNOTREADY;
        }
    }
    ++st.startCount;
    return 0;
#endif
}

// Only the last WSACleanup does work. Under the lock it drops every socket and request, stops the
// reactor and takes its thread. The reactor is joined outside the lock, since it needs the lock to
// exit, and only then are the descriptors closed, once nothing polls them. Look-ups get up to 2
// seconds; unfinished ones are detached, but their list entries stay so their `self` pointers
// remain valid.
int wsCleanup()
{
    Stack& st = stack();
    std::vector<int> descriptors;
    std::thread reactor;
    {
        std::lock_guard lock(st.mutex);
        if (st.startCount == 0)
            return fail(WSANOTINITIALISED);
        if (--st.startCount > 0)
            return 0;
        for (const auto& [handle, entry] : st.sockets)
            descriptors.push_back(entry.fd);
        st.sockets.clear();
        // Pending look-ups are dropped: their threads find nothing to write to when they finish.
        st.requests.clear();
        st.stopReactor = true;
        wakeReactor(st);
        reactor = std::move(st.reactor);
    }
    if (reactor.joinable())
        reactor.join();
    for (int fd : descriptors)
        ::close(fd);
    // condition_variable needs a unique_lock to release it while waiting.
    std::unique_lock lock(st.mutex);
    // Look-ups still running finish within the resolver's own time-outs; a slow one is not waited
    // for long, and is left to end by itself.
    st.lookupFinished.wait_for(lock, std::chrono::seconds(2), [&st] {
        return std::all_of(st.lookups.begin(), st.lookups.end(), [](const auto& lookup) { return lookup.finished; });
    });
    joinFinishedLookups(st);
    for (auto& lookup : st.lookups) {
        if (lookup.thread.joinable())
            lookup.thread.detach();
    }
    // startCount is checked again because the lock was released while joining. A WSAStartup in
    // that window leaves the descriptor open.
    if (st.startCount == 0 && st.wakeFd >= 0) {
        ::close(st.wakeFd);
        st.wakeFd = -1;
    }
    return 0;
}

int wsGetLastError()
{
    return t_lastError;
}

int wsIsBlocking()
{
    // No call here blocks in a message loop of its own.
    return 0;
}

int wsCancelBlockingCall()
{
    Stack& st = stack();
    std::lock_guard lock(st.mutex);
    if (st.startCount == 0)
        return fail(WSANOTINITIALISED);
    // A started module still fails, since no blocking call exists to cancel.
    return fail(WSAEINVAL);
}

HANDLE wsAsyncGetServByName(HWND window, unsigned message, const char* name, const char* proto, char* buf, int buflen)
{
    if (!name) {
        t_lastError = WSAEFAULT;
        return 0;
    }
    // With no protocol, flag 0 makes the resolver take any protocol (nullptr).
    return startLookup(window, message, buf, buflen, serviceByName, name, proto ? proto : "", proto ? 1 : 0);
}

HANDLE wsAsyncGetServByPort(HWND window, unsigned message, int port, const char* proto, char* buf, int buflen)
{
    return startLookup(window, message, buf, buflen, serviceByPort, proto ? proto : "", {},
                       (port & 0xFFFF) | (proto ? 0x10000 : 0));
}

HANDLE wsAsyncGetHostByName(HWND window, unsigned message, const char* name, char* buf, int buflen)
{
    if (!name) {
        t_lastError = WSAEFAULT;
        return 0;
    }
    return startLookup(window, message, buf, buflen, hostByName, name, {}, 0);
}

HANDLE wsAsyncGetHostByAddr(HWND window, unsigned message, const char* addr, int len, int type, char* buf, int buflen)
{
    if (!addr || len != 4) {
        t_lastError = WSAEFAULT;
        return 0;
    }
    if (type != kAfInet) {
        t_lastError = WSAEAFNOSUPPORT;
        return 0;
    }
    // std::string(addr, 4) copies exactly four bytes, zero bytes included.
    return startLookup(window, message, buf, buflen, hostByAddress, std::string(addr, 4), {}, 0);
}

int wsCancelAsyncRequest(HANDLE request)
{
    Stack& st = stack();
    std::lock_guard lock(st.mutex);
    if (st.startCount == 0)
        return fail(WSANOTINITIALISED);
    // Succeeds only while the request waits in the map. A handle already replied to or cancelled
    // gets WSAEALREADY; 0, or a handle never issued, gets WSAEINVAL.
    if (st.requests.erase(request) == 1)
        return 0;
    return fail(request != 0 && request <= st.lastRequest ? WSAEALREADY : WSAEINVAL);
}

int wsAsyncSelect(SOCKET s, HWND window, unsigned message, long events)
{
    Stack& st = stack();
    std::lock_guard lock(st.mutex);
    SocketEntry* entry = findSocket(st, s);
    if (!entry)
        return SOCKET_ERROR;
    // Message-driven sockets are always made non-blocking. Passing 0 events stops notifications
    // but leaves the socket non-blocking.
    if (!setNonBlocking(entry->fd, true))
        return fail(errorFromErrno(errno));
    entry->nonBlocking = true;
    entry->window = window;
    entry->message = message;
    entry->events = events;
    // A connected socket reports what already holds: data waiting, room to write.
    if (entry->state == SocketState::Connected) {
        // Re-arming reading and writing makes the reactor report conditions that already hold,
        // such as data waiting or room to write.
        entry->readArmed = true;
        entry->writeArmed = true;
    }
    if (entry->state == SocketState::Listening)
        entry->acceptArmed = true;
    wakeReactor(st);
    return 0;
}

} // namespace wsock32
