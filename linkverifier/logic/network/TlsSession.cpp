/*
 * TlsContext loads the OpenSSL functions once and makes a client context that demands a verified
 * peer at TLS 1.2 or later and reads the trusted authorities. Each TlsSession then makes its own
 * connection object from that context, over two memory buffers. Bytes from the socket go in
 * through receiveFromPeer and the library's output comes out through takeForPeer, so the caller
 * moves bytes both ways between calls to handshake until it reports Done or Failed. Only after
 * Done do readPlain and writePlain move text. A failure's reason comes from the verify result or
 * the library's error queue, which is cleared around each call so an old error is not blamed for a
 * new one.
 */
#include "linkverifier/logic/network/TlsSession.h"

#include "linkverifier/logic/network/OpenSsl.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>

#include <algorithm>
#include <climits>

namespace linkverifier {

namespace {

// True for a numeric IPv4 or IPv6 address, which is then checked against the certificate's IP
// entries instead of being sent as a server name; the 16-byte buffer holds either form and its
// contents are not used.
bool isAddressLiteral(const std::string& host)
{
    unsigned char address[16];
    return ::inet_pton(AF_INET, host.c_str(), address) == 1 || ::inet_pton(AF_INET6, host.c_str(), address) == 1;
}

// The largest count handed to the library in one call, so every cast of a count to int stays in
// range; longer input is fed in slices of this size.
constexpr std::size_t kMaxPiece = INT_MAX / 2;

} // namespace

TlsContext::TlsContext(const TlsSettings& settings)
    : m_settings(settings)
{
    // When the library could not be loaded, the context keeps its reason and no handle, and every
    // session made from it fails at once with that reason.
    const OpenSslLoad& library = openSsl();
    if (!library.functions) {
        m_error = library.problem;
        return;
    }
    const OpenSsl& ssl = *library.functions;
    m_context = ssl.SSL_CTX_new(ssl.TLS_client_method());
    if (!m_context) {
        m_error = "the secure connection could not be set up";
        return;
    }
    // Set only after the context exists, so the destructor frees only a made context and sessions
    // get usable functions.
    m_functions = &ssl;
    // SSL_CTX_set_min_proto_version, which the header gives as a macro.
    ssl.SSL_CTX_ctrl(m_context, SSL_CTRL_SET_MIN_PROTO_VERSION, TLS1_2_VERSION, nullptr);
    // Peer verification with no callback: a chain or name that fails the check ends the handshake,
    // and the reason is read later through SSL_get_verify_result.
    ssl.SSL_CTX_set_verify(m_context, SSL_VERIFY_PEER, nullptr);
    // An empty caFile uses the library's default locations; a given file is read instead of them.
    const int loaded = settings.caFile.empty()
        ? ssl.SSL_CTX_set_default_verify_paths(m_context)
        : ssl.SSL_CTX_load_verify_locations(m_context, settings.caFile.c_str(), nullptr);
    // A failed read leaves the handle made but sets an error, so sessions refuse to start while
    // the destructor still frees the handle.
    if (loaded != 1)
        m_error = "the trusted certificates could not be read";
    // Drops errors queued during setup so they are not reported later as the cause of a session's
    // failure.
    ssl.ERR_clear_error();
}

TlsContext::~TlsContext()
{
    if (m_functions)
        m_functions->SSL_CTX_free(m_context);
}

TlsSession::TlsSession(const TlsContext& context, const std::string& host)
{
    // A context with an error fails the session at once; m_functions stays null, so the buffers
    // stay null and the step is Failed, and every other method returns without calling the
    // library.
    if (!context.error().empty()) {
        fail(context.error());
        return;
    }
    // Without a name there is nothing to check the certificate against, so the session refuses to
    // start.
    if (host.empty()) {
        fail("no host name to check the certificate against");
        return;
    }
    m_functions = context.functions();
    const OpenSsl& ssl = *m_functions;
    m_ssl = ssl.SSL_new(context.handle());
    m_fromServer = ssl.BIO_new(ssl.BIO_s_mem());
    m_toServer = ssl.BIO_new(ssl.BIO_s_mem());
    if (!m_ssl || !m_fromServer || !m_toServer) {
        // Whichever buffers were made are freed here; if SSL_new did succeed, m_functions is
        // already set and the destructor frees m_ssl.
        ssl.BIO_free(m_fromServer);
        ssl.BIO_free(m_toServer);
        m_fromServer = m_toServer = nullptr;
        fail("the secure connection could not be set up");
        return;
    }
    // An empty buffer means "nothing yet", not the end of the connection (BIO_set_mem_eof_return).
    ssl.BIO_ctrl(m_fromServer, BIO_C_SET_BUF_MEM_EOF_RETURN, -1, nullptr);
    // From here the session owns both buffers: SSL_free releases them, so they must not be freed
    // separately.
    ssl.SSL_set_bio(m_ssl, m_fromServer, m_toServer);
    // Client role, so the first handshake call writes the opening handshake message into
    // m_toServer.
    ssl.SSL_set_connect_state(m_ssl);
    X509_VERIFY_PARAM* check = ssl.SSL_get0_param(m_ssl);
    // An address gets an IP check and no server name, since the server-name extension carries host
    // names only; a name is both sent and required to match the certificate.
    if (isAddressLiteral(host)) {
        ssl.X509_VERIFY_PARAM_set1_ip_asc(check, host.c_str());
    } else {
        // SSL_set_tlsext_host_name.
        ssl.SSL_ctrl(m_ssl, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name, const_cast<char*>(host.c_str()));
        // A wildcard must cover a whole label: "*.example.com" can match, a partial label such as
        // "w*.example.com" cannot.
        ssl.X509_VERIFY_PARAM_set_hostflags(check, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        ssl.X509_VERIFY_PARAM_set1_host(check, host.c_str(), host.size());
    }
    ssl.ERR_clear_error();
}

TlsSession::~TlsSession()
{
    // The session owns both buffers.
    if (m_functions)
        m_functions->SSL_free(m_ssl);
}

void TlsSession::fail(const std::string& reason)
{
    m_step = Step::Failed;
    m_finished = true;
    m_failure = reason;
}

// Picks the most specific reason: a failed certificate check first, then the newest queued library
// error, then a generic break-off; a library error with no text reads as its reason number, e.g.
// "error 134".
std::string TlsSession::reasonOfLastError()
{
    std::string reason;
    const long verify = m_functions->SSL_get_verify_result(m_ssl);
    if (verify != X509_V_OK) {
        reason = m_functions->X509_verify_cert_error_string(verify);
    } else if (const unsigned long error = m_functions->ERR_peek_last_error()) {
        const char* text = m_functions->ERR_reason_error_string(error);
        reason = text ? text : "error " + std::to_string(ERR_GET_REASON(error));
    } else {
        reason = "the server broke off the secure connection";
    }
    // Cleared so the next call starts with an empty queue.
    m_functions->ERR_clear_error();
    return reason;
}

void TlsSession::receiveFromPeer(std::string_view bytes)
{
    if (!m_fromServer)
        return;
    // BIO_write may take fewer bytes than offered; the loop writes the rest, and a failed write
    // stops it with the remainder dropped.
    while (!bytes.empty()) {
        const std::size_t piece = std::min(bytes.size(), kMaxPiece);
        const int written = m_functions->BIO_write(m_fromServer, bytes.data(), static_cast<int>(piece));
        if (written <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string TlsSession::takeForPeer()
{
    std::string bytes;
    if (!m_toServer)
        return bytes;
    // All pending bytes are taken in one read; the string is sized first and then cut to the count
    // actually read, so a failed read gives an empty string.
    const std::size_t waiting = m_functions->BIO_ctrl_pending(m_toServer);
    bytes.resize(waiting);
    const int read =
        waiting ? m_functions->BIO_read(m_toServer, bytes.data(), static_cast<int>(std::min(waiting, kMaxPiece))) : 0;
    bytes.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    return bytes;
}

TlsSession::Step TlsSession::handshake()
{
    // Done and Failed are final: a further call returns the same step without touching the
    // library.
    if (m_step != Step::InProgress)
        return m_step;
    // Cleared first so the reason read after a failure belongs to this call.
    m_functions->ERR_clear_error();
    const int result = m_functions->SSL_do_handshake(m_ssl);
    if (result == 1) {
        m_step = Step::Done;
        return m_step;
    }
    const int error = m_functions->SSL_get_error(m_ssl, result);
    // The handshake waits for more server bytes or for its output to be taken; the caller moves
    // bytes both ways and calls again.
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
        return m_step;
    fail(reasonOfLastError());
    return m_step;
}

void TlsSession::peerClosed()
{
    // Only a handshake in progress becomes a failure; a close after Done just marks the session
    // finished and keeps any earlier failure text.
    if (m_step == Step::InProgress)
        fail("the server closed the connection during the handshake");
    m_finished = true;
}

std::size_t TlsSession::readPlain(char* buffer, std::size_t size)
{
    // Nothing is read before Done; a zero return means no text now, and finished() tells that
    // apart from the end.
    if (m_step != Step::Done || size == 0)
        return 0;
    m_functions->ERR_clear_error();
    const int result = m_functions->SSL_read(m_ssl, buffer, static_cast<int>(std::min(size, kMaxPiece)));
    if (result > 0)
        return static_cast<std::size_t>(result);
    const int error = m_functions->SSL_get_error(m_ssl, result);
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
        return 0;
    // A clean close from the server (ZERO_RETURN) ends the session with no failure text; any other
    // error records a reason.
    if (error != SSL_ERROR_ZERO_RETURN)
        m_failure = reasonOfLastError();
    m_finished = true;
    return 0;
}

bool TlsSession::writePlain(std::string_view text)
{
    // Refused before Done and once finished, whether the server closed or an earlier call broke.
    if (m_step != Step::Done || m_finished)
        return false;
    while (!text.empty()) {
        m_functions->ERR_clear_error();
        const std::size_t piece = std::min(text.size(), kMaxPiece);
        const int written = m_functions->SSL_write(m_ssl, text.data(), static_cast<int>(piece));
        // Any non-positive result ends the session with a recorded reason, and the rest of the
        // text is not sent.
        if (written <= 0) {
            m_failure = reasonOfLastError();
            m_finished = true;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace linkverifier
