/*
 * Runs test servers on the loopback address. listenOnLoopback opens a socket on a port the system
 * picks, with an eventfd as the stop signal. ScriptedServer's thread accepts connections one at a
 * time, does the TLS handshake when it has a context, and hands each connection to its script as a
 * Peer. Each Peer wait polls the stop eventfd beside the socket, so a stop ends it. When a
 * connection ends, the server records under a mutex what the Peer received and the TLS server
 * name, then wakes received(), which waits with a bound.
 */
#include "LoopbackServers.h"

#include "TestCertificates.h"

#include <openssl/ssl.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace linkverifier::testing {

namespace {

// This is the bound for each single wait; serveOne also turns it into whole seconds for socket
// timeouts (5000 gives 5 s).
constexpr int kBoundMs = 5000;

// Waits for `fd` to be readable; false on the stop signal or after the bound.
bool readable(int fd, int stop, int boundMs = kBoundMs)
{
    // A raised stop wins even when data is ready too. POLLHUP and POLLERR count as readable, so
    // the read that follows sees the close or error and returns false.
    pollfd fds[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
    // A timeout (0) and a poll failure (-1) both give false.
    if (::poll(fds, 2, boundMs) <= 0)
        return false;
    return !(fds[1].revents & POLLIN) && (fds[0].revents & (POLLIN | POLLHUP | POLLERR));
}

} // namespace

LoopbackListener listenOnLoopback()
{
    LoopbackListener listening;
    listening.listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // With the port left at 0 the kernel chooses one, and getsockname reads it back in network
    // byte order.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listening.listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listening.listener, 64);
    socklen_t length = sizeof address;
    ::getsockname(listening.listener, reinterpret_cast<sockaddr*>(&address), &length);
    listening.port = ntohs(address.sin_port);
    // One write makes the counter readable for every poller; nothing here reads it back, so the
    // stop stays raised.
    listening.stop = ::eventfd(0, EFD_CLOEXEC);
    return listening;
}

void signalStop(const LoopbackListener& listener)
{
    // An eventfd takes exactly 8 bytes per write.
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(listener.stop, &one, sizeof one);
}

void closeListener(const LoopbackListener& listener)
{
    ::close(listener.listener);
    ::close(listener.stop);
}

Peer::Peer(int fd, SSL* ssl, int stopFd)
    : m_fd(fd)
    , m_ssl(ssl)
    , m_stopFd(stopFd)
{
}

bool Peer::readMore()
{
    // Bytes already decrypted inside SSL do not show on the socket, so polling alone could block
    // while data is waiting; SSL_pending is checked first.
    if (!(m_ssl && SSL_pending(m_ssl) > 0) && !readable(m_fd, m_stopFd))
        return false;
    char buffer[4096];
    const int count =
        m_ssl ? SSL_read(m_ssl, buffer, sizeof buffer) : static_cast<int>(::recv(m_fd, buffer, sizeof buffer, 0));
    if (count <= 0)
        return false;
    m_received.append(buffer, static_cast<std::size_t>(count));
    return true;
}

bool Peer::readUntil(const std::string& terminator)
{
    // The search runs over all that came after each read, so a terminator split across two reads
    // is still found.
    while (m_received.find(terminator) == std::string::npos) {
        if (!readMore())
            return false;
    }
    return true;
}

bool Peer::readLines(std::size_t count)
{
    for (;;) {
        std::size_t lines = 0;
        // This counts every CR LF in all that came. For example, readLines(2) holds once
        // "a\r\nb\r\n" has arrived, whatever the split between reads.
        for (std::size_t at = m_received.find("\r\n"); at != std::string::npos; at = m_received.find("\r\n", at + 2))
            ++lines;
        if (lines >= count)
            return true;
        if (!readMore())
            return false;
    }
}

void Peer::send(const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const int count = m_ssl
            ? SSL_write(m_ssl, bytes.data() + sent, static_cast<int>(bytes.size() - sent))
            : static_cast<int>(::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL));
        // A failed or zero-length write ends sending without telling the caller.
        if (count <= 0)
            return;
        sent += static_cast<std::size_t>(count);
    }
}

std::string Peer::serverName() const
{
    const char* name = m_ssl ? SSL_get_servername(m_ssl, TLSEXT_NAMETYPE_host_name) : nullptr;
    return name ? name : "";
}

void Peer::waitForStop()
{
    // It waits on the stop event alone, for twice the bound (10 s).
    readable(m_stopFd, m_stopFd, 2 * kBoundMs);
}

void Peer::waitForClientClose()
{
    // At most four reads are drained; a client still sending after those is not waited for.
    for (int round = 0; round < 4; ++round) {
        if (!readable(m_fd, m_stopFd))
            return;
        char buffer[4096];
        if (::recv(m_fd, buffer, sizeof buffer, 0) <= 0)
            return;
    }
}

bool Peer::sendWhileOpen(const std::string& bytes)
{
    pollfd stop{m_stopFd, POLLIN, 0};
    // With a zero timeout the poll only checks whether a stop is already raised. The write is
    // tried once, and a partial write still returns true.
    if (::poll(&stop, 1, 0) > 0)
        return false;
    const int count = m_ssl ? SSL_write(m_ssl, bytes.data(), static_cast<int>(bytes.size()))
                            : static_cast<int>(::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL));
    return count > 0;
}

bool Peer::pause(int milliseconds)
{
    pollfd stop{m_stopFd, POLLIN, 0};
    // True only when the full time passed without a stop.
    return ::poll(&stop, 1, milliseconds) == 0;
}

void Peer::reset()
{
    m_reset = true;
}

ScriptedServer::ScriptedServer(Script script)
    : m_script(std::move(script))
{
    start();
}

ScriptedServer::ScriptedServer(Script script, const Certificates& certificates, ServerCertificate certificate)
    : m_script(std::move(script))
{
    // Each connection gets its own SSL object from this one context.
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, certificates.certificate(certificate));
    SSL_CTX_use_PrivateKey(context, certificates.key());
    m_tlsContext = context;
    start();
}

void ScriptedServer::start()
{
    const LoopbackListener listening = listenOnLoopback();
    m_listener = listening.listener;
    m_stop = listening.stop;
    m_port = listening.port;
    // The thread starts last, after the listener, stop event and port are set, because serve reads
    // them.
    m_thread = std::thread([this] { serve(); });
}

ScriptedServer::~ScriptedServer()
{
    // The stop comes before the join: serve and the Peer waits return only on the stop or after
    // their bounds, so joining first would block.
    signalStop({m_listener, m_stop, m_port});
    m_thread.join();
    closeListener({m_listener, m_stop, m_port});
    // A plain server passes a null context here, which SSL_CTX_free ignores.
    SSL_CTX_free(static_cast<SSL_CTX*>(m_tlsContext));
}

std::vector<std::string> ScriptedServer::received(std::size_t count) const
{
    std::unique_lock lock(m_mutex);
    // It waits at most 5 s for `count` connections to end, then returns what is recorded, even if
    // that is fewer.
    m_ended.wait_for(lock, std::chrono::milliseconds(kBoundMs), [&] { return m_received.size() >= count; });
    return m_received;
}

std::vector<std::string> ScriptedServer::serverNames() const
{
    std::lock_guard lock(m_mutex);
    return m_serverNames;
}

void ScriptedServer::serve()
{
    for (;;) {
        // A timeout without a stop just loops; only the stop event ends the thread.
        if (!readable(m_listener, m_stop, 4 * kBoundMs)) {
            pollfd stop{m_stop, POLLIN, 0};
            if (::poll(&stop, 1, 0) > 0)
                return;
            continue;
        }
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // The count goes up before serving, so connections() includes a connection still in
        // progress.
        ++m_connections;
        serveOne(fd);
    }
}

void ScriptedServer::serveOne(int fd)
{
    // Timeouts of 5 s on receive and send keep a blocking SSL_accept, read or write from hanging.
    timeval bound{kBoundMs / 1000, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
    SSL* ssl = nullptr;
    bool handshakeOk = true;
    if (m_tlsContext) {
        ssl = SSL_new(static_cast<SSL_CTX*>(m_tlsContext));
        SSL_set_fd(ssl, fd);
        handshakeOk = SSL_accept(ssl) == 1;
    }
    // After a failed handshake the Peer gets no SSL and the script is skipped, but ssl is still
    // freed below.
    Peer peer(fd, handshakeOk ? ssl : nullptr, m_stop);
    if (handshakeOk && m_script)
        m_script(peer);
    const std::string serverName = peer.serverName();
    if (peer.m_reset) {
        // Linger on with a zero time makes close send a reset instead of the normal close.
        linger reset{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    } else if (ssl && handshakeOk) {
        SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    ::close(fd);
    {
        std::lock_guard lock(m_mutex);
        // This is recorded for failed handshakes too, so received() has one entry per accepted
        // connection.
        m_received.push_back(peer.received());
        m_serverNames.push_back(serverName);
    }
    m_ended.notify_all();
}

Script answerRequests(const std::string& reply)
{
    return [reply](Peer& peer) {
        // The reply goes out after the blank line that ends the header block; any body is not
        // read.
        if (peer.readUntil("\r\n\r\n"))
            peer.send(reply);
    };
}

Script dialogue(const std::string& greeting, const std::vector<std::string>& replies)
{
    return [greeting, replies](Peer& peer) {
        peer.send(greeting);
        for (std::size_t i = 0; i < replies.size(); ++i) {
            // It waits for line i+1 in total, so reply i follows the i-th line the client sent.
            if (!peer.readLines(i + 1))
                return;
            peer.send(replies[i]);
        }
    };
}

Script staySilent()
{
    return [](Peer& peer) { peer.waitForStop(); };
}

Script closeAtOnce()
{
    // With an empty script, serveOne closes the connection at once.
    return [](Peer&) {};
}

} // namespace linkverifier::testing
