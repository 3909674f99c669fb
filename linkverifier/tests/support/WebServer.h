#pragma once
// A web server for the page-fetch tests on 127.0.0.1 at a port the system picks: every
// connection is served on a thread of its own, by the script of the path its request asks for
// (pieces with pauses, close after the data, keep the connection open, say nothing, drip, send
// for ever, reset). Every wait in it is bounded, and it records the request heads it read.

#include "linkverifier/tests/support/LoopbackServers.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace linkverifier::testing {

class WebServer {
public:
    // `scripts` by request path ("/page.htm"); a path without one gets a 404 page. Each script
    // runs after the request head has been read.
    explicit WebServer(std::map<std::string, Script> scripts);
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    std::uint16_t port() const { return m_port; }
    std::string portText() const { return std::to_string(m_port); }
    // "http://127.0.0.1:<port>" + path.
    std::string location(const std::string& path) const;
    // The request heads read so far, in the order their connections came.
    std::vector<std::string> requests() const;
    // The first line of each of them: "GET /b/x.htm HTTP/1.0".
    std::vector<std::string> requestLines() const;
    int connections() const { return m_connections; }

private:
    void serve();
    void serveOne(int fd);

    std::map<std::string, Script> m_scripts;
    int m_listener = -1;
    int m_stop = -1;
    std::uint16_t m_port = 0;
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::vector<std::thread> m_threads;
    std::thread m_acceptor;
};

// The reply in one send, then the close.
Script sendAndClose(const std::string& reply);
// The pieces one after the other with `pauseMs` between them, then the close.
Script sendPieces(const std::vector<std::string>& pieces, int pauseMs);
// The reply, then the connection stays open until the client closes it.
Script sendAndKeepOpen(const std::string& reply);
// Nothing at all until the client closes.
Script sayNothing();
// `head`, then one byte of `text` every `intervalMs` until the text or the client ends.
Script drip(const std::string& head, const std::string& text, int intervalMs);
// `head`, then page text without an end for as long as the client reads.
Script sendForEver(const std::string& head);
// The reply, then a reset instead of a close.
Script sendAndReset(const std::string& reply);

// An HTTP/1.0 reply with a few header lines before `body`.
std::string httpReply(const std::string& body, const std::string& status = "200 OK");

} // namespace linkverifier::testing
