#pragma once
// Servers for the link verifier's tests, on 127.0.0.1 at ports the system picks: each serves its
// connections one after the other on a thread of its own and runs a script for each, plain or
// inside TLS. Every wait in them is bounded, and they record what every connection sent.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct ssl_st SSL;

namespace linkverifier::testing {

class Certificates;

// One accepted connection as a script sees it.
class Peer {
public:
    Peer(int fd, SSL* ssl, int stopFd);

    // Reads until `terminator` has come (true), or the peer closes, or 5 s pass (false).
    bool readUntil(const std::string& terminator);
    // Reads until `count` lines ending in CR LF have come in all (false as readUntil).
    bool readLines(std::size_t count);
    void send(const std::string& bytes);
    // Blocks until the server is stopped (a server that never answers).
    void waitForStop();
    // Blocks until the client closes the connection, or the server is stopped.
    void waitForClientClose();
    // Sends what it can; false once the client has gone or the server is stopped.
    bool sendWhileOpen(const std::string& bytes);
    // Waits `milliseconds`, or less when the server is stopped first; false when it was.
    bool pause(int milliseconds);
    // Ends the connection with a reset instead of a close.
    void reset();
    bool wantsReset() const { return m_reset; }
    const std::string& received() const { return m_received; }
    // Reads what has come (waiting up to 5 s); false when the peer closed or nothing came.
    bool readMore();
    // The server name the client asked for in its TLS hello, "" when none.
    std::string serverName() const;

private:
    friend class ScriptedServer;
    int m_fd;
    SSL* m_ssl;
    int m_stopFd;
    std::string m_received;
    bool m_reset = false;
};

using Script = std::function<void(Peer&)>;

// A listening socket on 127.0.0.1 at a port the system picks, with the event that tells its
// server to stop.
struct LoopbackListener {
    int listener = -1;
    int stop = -1;
    std::uint16_t port = 0;
};
LoopbackListener listenOnLoopback();
// Tells the server to stop; its threads are joined by the caller, then closeListener frees both.
void signalStop(const LoopbackListener& listener);
void closeListener(const LoopbackListener& listener);

// Which certificate a TLS server shows (see Certificates).
enum class ServerCertificate { Trusted, WrongName, Expired, SelfSigned };

class ScriptedServer {
public:
    explicit ScriptedServer(Script script);
    // A TLS server: the handshake comes first, then the script runs inside it. A failed
    // handshake ends that connection.
    ScriptedServer(Script script, const Certificates& certificates, ServerCertificate certificate);
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    std::uint16_t port() const { return m_port; }
    std::string portText() const { return std::to_string(m_port); }
    // What each connection sent, in the order they came; waits (bounded) until `count`
    // connections have ended.
    std::vector<std::string> received(std::size_t count = 1) const;
    // The server names the TLS clients asked for, one per connection.
    std::vector<std::string> serverNames() const;
    int connections() const { return m_connections; }

private:
    void start();
    void serve();
    void serveOne(int fd);

    Script m_script;
    void* m_tlsContext = nullptr;
    int m_listener = -1;
    int m_stop = -1;
    std::uint16_t m_port = 0;
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_ended;
    std::vector<std::string> m_received;
    std::vector<std::string> m_serverNames;
    std::thread m_thread;
};

// A web server that answers every request with `reply` after reading its header block.
Script answerRequests(const std::string& reply);
// A mail or news server: sends the greeting, then for each line it reads sends the next reply.
Script dialogue(const std::string& greeting, const std::vector<std::string>& replies);
// Accepts and says nothing until the server stops.
Script staySilent();
// Accepts and closes at once.
Script closeAtOnce();

} // namespace linkverifier::testing
