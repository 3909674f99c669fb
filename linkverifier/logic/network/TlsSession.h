#pragma once
// The client side of one secure (TLS) connection, over memory buffers: the bytes the server
// sends are handed in, the bytes for the server are taken out, and plain text goes in and out
// on the other side. It checks the server's certificate chain against the trusted authorities
// and the certificate's name against the host (or address) the link names, and speaks TLS 1.2 or
// later. It does no socket work itself: the request channel moves its bytes.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct ssl_st;
struct ssl_ctx_st;
struct bio_st;

namespace linkverifier {

struct OpenSsl;

struct TlsSettings {
    // A PEM file of the authorities to trust. Empty: the system's own (SSL_CERT_FILE and
    // SSL_CERT_DIR are honoured).
    std::string caFile;
};

// The settings made ready once and shared by the sessions that use them.
class TlsContext {
public:
    explicit TlsContext(const TlsSettings& settings);
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;

    const TlsSettings& settings() const { return m_settings; }
    // Empty when the context could be made; otherwise why not.
    const std::string& error() const { return m_error; }
    ssl_ctx_st* handle() const { return m_context; }
    // The library's functions; set once the context could be made.
    const OpenSsl* functions() const { return m_functions; }

private:
    TlsSettings m_settings;
    const OpenSsl* m_functions = nullptr;
    ssl_ctx_st* m_context = nullptr;
    std::string m_error;
};

class TlsSession {
public:
    enum class Step { InProgress, Done, Failed };

    // `host` is the name (or dotted address) the certificate must be issued for; a name also
    // goes to the server as the requested server name.
    TlsSession(const TlsContext& context, const std::string& host);
    ~TlsSession();
    TlsSession(const TlsSession&) = delete;
    TlsSession& operator=(const TlsSession&) = delete;

    // Bytes that came from the server.
    void receiveFromPeer(std::string_view bytes);
    // The bytes waiting to go to the server, taken away.
    std::string takeForPeer();

    // Runs the handshake as far as the bytes so far allow.
    Step handshake();
    Step step() const { return m_step; }
    // The server closed the connection: a handshake still under way fails.
    void peerClosed();

    // Decrypted text into `buffer`: the count, 0 when none is waiting.
    std::size_t readPlain(char* buffer, std::size_t size);
    // True once the server has ended the secure session or it broke; nothing more will come.
    bool finished() const { return m_finished; }
    // Encrypts `text` for the server; false once the session has failed or finished.
    bool writePlain(std::string_view text);

    // Why the session failed, in words ("certificate has expired").
    const std::string& failure() const { return m_failure; }

private:
    void fail(const std::string& reason);
    std::string reasonOfLastError();

    const OpenSsl* m_functions = nullptr;
    ssl_st* m_ssl = nullptr;
    bio_st* m_toServer = nullptr;   // what the session writes for the server
    bio_st* m_fromServer = nullptr; // what the server sent, for the session to read
    Step m_step = Step::InProgress;
    bool m_finished = false;
    std::string m_failure;
};

} // namespace linkverifier
