/*
 * Plays a scripted mail server for tests. accept takes one client at a time and sends the
 * greeting. read cuts the client's bytes into CR LF lines, writes each to the transcript and hands
 * it to command. command picks a reply by verb from the script, then from the usual replies, and
 * otherwise gives a 502. say writes a reply and logs each of its lines, and m_inMessage marks the
 * message between a 354 and the lone dot.
 */
#include "platform/smtp/testing/ScriptedSmtpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace platform {

namespace {

const std::map<std::string, std::string> kUsualReplies = {
    {"EHLO", "250-test.invalid\r\n250 8BITMIME\r\n"},
    {"HELO", "250 test.invalid\r\n"},
    {"MAIL", "250 sender ok\r\n"},
    {"RCPT", "250 recipient ok\r\n"},
    {"DATA", "354 end with a dot\r\n"},
    {".", "250 queued\r\n"},
    {"QUIT", "221 bye\r\n"},
};

// Takes the text before the first blank or colon and puts it in capitals, so "mail FROM:<a>" gives
// "MAIL".
std::string verbOf(const std::string& line)
{
    std::string verb = line.substr(0, line.find_first_of(" :"));
    for (char& c : verb)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return verb;
}

} // namespace

ScriptedSmtpServer::ScriptedSmtpServer(Script script, QObject* parent)
    : QObject(parent)
    , m_script(std::move(script))
    , m_server(new QTcpServer(this))
{
    // Port 0 lets the system pick a free port, and port() reads it back.
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QTcpServer::newConnection, this, &ScriptedSmtpServer::accept);
}

ScriptedSmtpServer::~ScriptedSmtpServer() = default;

quint16 ScriptedSmtpServer::port() const
{
    return m_server->serverPort();
}

std::string ScriptedSmtpServer::address() const
{
    return "127.0.0.1:" + std::to_string(port());
}

void ScriptedSmtpServer::accept()
{
    while (QTcpSocket* client = m_server->nextPendingConnection()) {
        // Every connection counts, including the ones that are refused.
        ++m_connections;
        if (m_client) {
            client->abort();
            client->deleteLater();
            continue;
        }
        m_client = client;
        m_inMessage = false;
        m_pending.clear();
        connect(client, &QTcpSocket::readyRead, this, &ScriptedSmtpServer::read);
        // Bytes still unread at the disconnect are read, so the last commands reach the
        // transcript; a client that is no longer served is ignored.
        connect(client, &QTcpSocket::disconnected, this, [this, client] {
            if (m_client != client)
                return;
            if (client->isReadable())
                read();
            m_client = nullptr;
        });
        say(m_script.greeting);
        if (m_script.closeAfter.empty()) {
            m_client->disconnectFromHost();
            m_client = nullptr;
        }
    }
}

void ScriptedSmtpServer::read()
{
    if (!m_client)
        return;
    m_pending += m_client->readAll().toStdString();
    std::size_t end;
    // command may drop the client, so the loop stops there.
    while (m_client && (end = m_pending.find("\r\n")) != std::string::npos) {
        const std::string line = m_pending.substr(0, end);
        m_pending.erase(0, end + 2);
        m_transcript += "C: " + line + "\r\n";
        command(line);
    }
}

void ScriptedSmtpServer::command(const std::string& line)
{
    if (m_inMessage) {
        if (line != ".") {
            // Message lines get no reply; read has already put them in the transcript.
            if (m_script.closeInMessage) {
                m_client->abort();
                m_client = nullptr;
            }
            return;
        }
        m_inMessage = false;
    }
    const std::string verb = m_inMessage || line == "." ? "." : verbOf(line);
    const std::string reply = replyTo(verb);
    say(reply);
    // Only a 354 starts the message, so a scripted refusal of DATA leaves the lines that follow to
    // be read as commands.
    if (verb == "DATA" && reply.rfind("354", 0) == 0)
        m_inMessage = true;
    if (verb == m_script.closeAfter) {
        m_client->disconnectFromHost();
        m_client = nullptr;
    }
}

std::string ScriptedSmtpServer::replyTo(const std::string& verb) const
{
    if (const auto scripted = m_script.replies.find(verb); scripted != m_script.replies.end())
        return scripted->second;
    if (const auto usual = kUsualReplies.find(verb); usual != kUsualReplies.end())
        return usual->second;
    return "502 unknown command\r\n";
}

void ScriptedSmtpServer::say(const std::string& reply)
{
    if (!m_client || reply.empty())
        return;
    m_client->write(reply.data(), static_cast<qint64>(reply.size()));
    std::size_t start = 0;
    while (start < reply.size()) {
        std::size_t end = reply.find("\r\n", start);
        // A reply without its final CR LF is still logged as a line.
        if (end == std::string::npos) {
            m_transcript += "S: " + reply.substr(start) + "\r\n";
            break;
        }
        m_transcript += "S: " + reply.substr(start, end - start) + "\r\n";
        start = end + 2;
    }
}

} // namespace platform
