/*
 * Runs a loopback HTTP server. The constructor opens the listener and starts the acceptor thread.
 * The acceptor polls the listener and the stop descriptor and starts one thread per connection.
 * Each of those reads the request head, records it under the mutex, and runs the script for its
 * path or sends a 404 page. The destructor signals stop, joins the acceptor and then every
 * connection thread, and closes the listener. The free functions build scripts as lambdas over a
 * Peer.
 */
#include "WebServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace linkverifier::testing {

namespace {

// Each connection's receive and send time-out; the acceptor's poll waits four times this long.
constexpr int kBoundMs = 5000;
// Bounds what a script that sends for ever can send when nobody stops it.
constexpr std::size_t kMostEndlessBytes = 256u * 1024 * 1024;

std::string requestPath(const std::string& head)
{
    // Takes the second space-separated word: "GET /page.htm HTTP/1.0" gives "/page.htm". No space
    // gives "", and no second space gives the rest of the head. A query string stays part of the
    // path, so a script's key must match it exactly.
    const std::size_t start = head.find(' ');
    if (start == std::string::npos)
        return {};
    const std::size_t end = head.find(' ', start + 1);
    return head.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

} // namespace

WebServer::WebServer(std::map<std::string, Script> scripts)
    : m_scripts(std::move(scripts))
{
    const LoopbackListener listening = listenOnLoopback();
    m_listener = listening.listener;
    m_stop = listening.stop;
    m_port = listening.port;
    // Started last, so the listener, stop descriptor and port are set before serve reads them.
    m_acceptor = std::thread([this] { serve(); });
}

WebServer::~WebServer()
{
    // Stop is signalled before the joins. Each Peer also watches m_stop, so scripts that are
    // waiting end too.
    signalStop({m_listener, m_stop, m_port});
    // The acceptor is joined first, so m_threads stops growing before it is walked.
    m_acceptor.join();
    for (auto& thread : m_threads)
        thread.join();
    closeListener({m_listener, m_stop, m_port});
}

std::string WebServer::location(const std::string& path) const
{
    return "http://127.0.0.1:" + portText() + path;
}

std::vector<std::string> WebServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<std::string> WebServer::requestLines() const
{
    std::vector<std::string> lines;
    for (const auto& head : requests())
        lines.push_back(head.substr(0, head.find("\r\n")));
    return lines;
}

void WebServer::serve()
{
    for (;;) {
        pollfd fds[2] = {{m_listener, POLLIN, 0}, {m_stop, POLLIN, 0}};
        // A time-out or a failed poll just polls again; only the stop descriptor ends the loop.
        if (::poll(fds, 2, 4 * kBoundMs) <= 0)
            continue;
        // Stop is checked before accept, so a connection still pending at stop is not served.
        if (fds[1].revents & POLLIN)
            return;
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        ++m_connections;
        // Only the acceptor touches m_threads until the destructor has joined it, so no lock is
        // taken.
        m_threads.emplace_back([this, fd] { serveOne(fd); });
    }
}

void WebServer::serveOne(int fd)
{
    // Bounds every blocking read and write on this connection to kBoundMs.
    timeval bound{kBoundMs / 1000, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
    Peer peer(fd, nullptr, m_stop);
    // When no complete head arrives, nothing is recorded and nothing is sent.
    if (peer.readUntil("\r\n\r\n")) {
        const std::string head = peer.received();
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(head);
        }
        const auto script = m_scripts.find(requestPath(head));
        if (script != m_scripts.end())
            script->second(peer);
        else
            peer.send(httpReply("<HTML><BODY>Not here</BODY></HTML>", "404 Not Found"));
    }
    // Lingering on with a zero time makes close send a reset instead of a normal close.
    if (peer.wantsReset()) {
        linger reset{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    ::close(fd);
}

Script sendAndClose(const std::string& reply)
{
    return [reply](Peer& peer) { peer.send(reply); };
}

Script sendPieces(const std::vector<std::string>& pieces, int pauseMs)
{
    return [pieces, pauseMs](Peer& peer) {
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            // No pause comes before the first piece. A failed pause drops the remaining pieces.
            if (index > 0 && !peer.pause(pauseMs))
                return;
            peer.send(pieces[index]);
        }
    };
}

Script sendAndKeepOpen(const std::string& reply)
{
    return [reply](Peer& peer) {
        peer.send(reply);
        peer.waitForClientClose();
    };
}

Script sayNothing()
{
    return [](Peer& peer) { peer.waitForClientClose(); };
}

Script drip(const std::string& head, const std::string& text, int intervalMs)
{
    return [head, text, intervalMs](Peer& peer) {
        peer.send(head);
        for (char c : text) {
            // Ends as soon as a pause fails or the client no longer takes bytes.
            if (!peer.pause(intervalMs) || !peer.sendWhileOpen(std::string(1, c)))
                return;
        }
    };
}

Script sendForEver(const std::string& head)
{
    return [head](Peer& peer) {
        peer.send(head);
        // 4090 bytes of text plus seven bytes of tags make a 4097-byte block.
        const std::string block = "<P>" + std::string(4090, 'x') + "</P>";
        // Ends when the client stops reading or at the bound. With 4097-byte blocks, that is at
        // most 65521 blocks, because the count stops once `sent` reaches 268435456.
        for (std::size_t sent = 0; sent < kMostEndlessBytes && peer.sendWhileOpen(block); sent += block.size()) { }
    };
}

Script sendAndReset(const std::string& reply)
{
    return [reply](Peer& peer) {
        peer.send(reply);
        peer.reset();
    };
}

std::string httpReply(const std::string& body, const std::string& status)
{
    // No Content-Length is sent, so the body ends only when the connection closes.
    return "HTTP/1.0 " + status + "\r\nServer: loopback\r\nContent-Type: text/html\r\n\r\n" + body;
}

} // namespace linkverifier::testing
