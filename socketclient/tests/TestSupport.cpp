/*
 * Provides the shared test harness: a message pump that dispatches posted messages around a
 * one-shot hook, an environment that starts the socket unit on test services and collects reported
 * exceptions, bounded pumping helpers, a one-connection loopback server on its own thread, and a
 * port that refuses connects. The environment has to exist before a test creates components,
 * because its constructor installs the pump, clock and exception handler through SockUnitInit. Its
 * destructor hands the unit empty services again.
 */
#include "TestSupport.h"

#include "platform/msgwindow/MessageWindow.h"
#include "platform/wsock32/DllLoader.h"
#include "socketclient/logic/SockUnit.h"

#include <algorithm>
#include <exception>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

namespace socketclient::testing {

void MessagePump::processEvents()
{
    // Only processEvents counts here, so polls() tells polling loops apart from waiting ones; both
    // kinds count in m_rounds through round().
    ++m_polls;
    round(0);
}

// Example: waitForEvents(1000) waits at most 20 ms, and a negative value becomes 0, which only
// dispatches what is already queued.
void MessagePump::waitForEvents(int maxWaitMs)
{
    // Short, so that a test whose reply never comes still ends its rounds quickly.
    round(std::clamp(maxWaitMs, 0, 20));
}

void MessagePump::round(int maxWaitMs)
{
    ++m_rounds;
    // Taken out before it runs: it may pump again, or set the next hook.
    auto hook = std::move(m_hook);
    // The explicit reset makes the hook run once, and a hook that calls setHook while running
    // keeps its new hook for the next round.
    m_hook = nullptr;
    // In this mode the round neither waits nor dispatches; only the hook runs.
    if (hook && m_hookInstead) {
        hook();
        return;
    }
    if (hook && m_hookFirst)
        hook();
    if (maxWaitMs > 0)
        platform::waitForPostedMessage(maxWaitMs);
    platform::dispatchPostedMessages();
    // By default the hook sees the state after this round's messages were handled.
    if (hook && !m_hookFirst)
        hook();
}

SockEnvironment::SockEnvironment(bool withPump)
{
    // The folder of the KIT_WSOCK32_MODULE path becomes the library folder, so modules loaded by
    // name are looked for there.
    platform::setLibraryFolder(std::filesystem::path(KIT_WSOCK32_MODULE).parent_path().string());
    SockServices services;
    services.pump = withPump ? &pump : nullptr;
    services.timeSource = &time;
    // Records std::exception messages; any other thrown type is recorded as "?". The lambda
    // captures this, which is why the destructor replaces the services.
    services.exceptionHandler = [this](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            reported.push_back(e.what());
        } catch (...) {
            reported.push_back("?");
        }
    };
    SockUnitInit(std::move(services));
}

SockEnvironment::~SockEnvironment()
{
    // Order matters: the exit comes first, then messages posted during it are dispatched, then
    // empty services drop the pointers into this object.
    SockUnitExit();
    platform::dispatchPostedMessages();
    SockUnitInit({});
}

bool pumpUntil(const std::function<bool()>& done, int maxRounds)
{
    // Uses the platform calls directly, so MessagePump's hook never runs here. Each round waits up
    // to 25 ms; done is checked once more after the last round, so a change made by the final
    // dispatch still counts.
    for (int round = 0; round < maxRounds; ++round) {
        if (done())
            return true;
        platform::waitForPostedMessage(25);
        platform::dispatchPostedMessages();
    }
    return done();
}

void pumpBriefly()
{
    // Four rounds, each waiting up to 20 ms for a message.
    for (int round = 0; round < 4; ++round) {
        platform::waitForPostedMessage(20);
        platform::dispatchPostedMessages();
    }
}

std::string messageOf(const std::function<void()>& action)
{
    // Only std::exception is caught; other thrown types pass through to the test.
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no exception";
}

namespace {

sockaddr_in loopbackAddress(std::uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port 0 lets the system choose a port at bind time; boundPort reads it back.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

std::uint16_t boundPort(int socket)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// Waits up to 5 s for `fd` to be readable or the stop signal; false on stop or the bound.
bool readable(int fd, int stop)
{
    // The stop signal wins even when fd is also ready. POLLHUP and POLLERR count as readable so
    // that recv reports the close or error.
    pollfd fds[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
    if (::poll(fds, 2, 5000) <= 0)
        return false;
    return !(fds[1].revents & POLLIN) && (fds[0].revents & (POLLIN | POLLHUP | POLLERR));
}

} // namespace

LoopbackServer::LoopbackServer(ServerBehaviour behaviour, std::string reply)
    : m_behaviour(behaviour)
    , m_reply(std::move(reply))
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopbackAddress(0);
    ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_listener, 4);
    m_port = boundPort(m_listener);
    // Writing to this eventfd makes every pending and later readable() call in serve return false.
    m_stop = ::eventfd(0, EFD_CLOEXEC);
    // The thread starts last, because serve uses the listener, m_stop and the behaviour set above.
    m_thread = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer()
{
    const std::uint64_t one = 1;
    // An eventfd write must be an 8-byte counter. The join comes before the closes so serve never
    // uses a closed descriptor.
    [[maybe_unused]] auto written = ::write(m_stop, &one, sizeof one);
    m_thread.join();
    ::close(m_listener);
    ::close(m_stop);
}

std::string LoopbackServer::received() const
{
    // serve appends under the same mutex on its own thread.
    std::lock_guard lock(m_mutex);
    return m_received;
}

void LoopbackServer::serve()
{
    // Serves exactly one connection. If stop comes first, or no client connects within 5 s,
    // nothing is accepted.
    if (!readable(m_listener, m_stop))
        return;
    const int peer = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0)
        return;
    m_accepted = true;
    switch (m_behaviour) {
    case ServerBehaviour::Answer:
    case ServerBehaviour::Reset: {
        char buffer[512];
        // Reading ends at the first CR LF anywhere in the received text, or on close, error, stop
        // or 5 s of quiet. The reply is sent however reading ended.
        for (;;) {
            if (!readable(peer, m_stop))
                break;
            const ssize_t count = ::recv(peer, buffer, sizeof buffer, 0);
            if (count <= 0)
                break;
            std::lock_guard lock(m_mutex);
            m_received.append(buffer, static_cast<std::size_t>(count));
            if (m_received.find("\r\n") != std::string::npos)
                break;
        }
        std::size_t sent = 0;
        while (sent < m_reply.size()) {
            // MSG_NOSIGNAL turns a send to a closed peer into an error return instead of SIGPIPE.
            // Partial sends are continued from the offset.
            const ssize_t count = ::send(peer, m_reply.data() + sent, m_reply.size() - sent, MSG_NOSIGNAL);
            if (count <= 0)
                break;
            sent += static_cast<std::size_t>(count);
        }
        if (m_behaviour == ServerBehaviour::Reset) {
            // Linger on with a zero timeout makes the close below send a reset instead of a normal
            // shutdown.
            linger reset{1, 0};
            ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        }
        break;
    }
    case ServerBehaviour::Silent:
        // Waits only on the stop signal, for at most 5 s, then closes.
        readable(m_stop, m_stop);
        break;
    case ServerBehaviour::CloseEarly:
        break;
    }
    ::close(peer);
}

RefusingPort::RefusingPort()
{
    // The socket is bound but never put into listening, so connects to the port are refused.
    // Keeping it bound stops another socket from taking the port.
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopbackAddress(0);
    ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    m_port = boundPort(m_socket);
}

RefusingPort::~RefusingPort()
{
    ::close(m_socket);
}

} // namespace socketclient::testing
