/*
 * Sends one mail per call by driving an SmtpDialogue over a QTcpSocket. send refuses text with
 * line breaks and a server it cannot parse, then builds the envelope and message. It then connects
 * and runs the event pump until the dialogue has an outcome and the socket is closed, or until the
 * deadline passes. The socket's handlers share the locals by reference: connected creates the
 * dialogue, readyRead feeds it and writes its answers, and finish keeps only the first outcome.
 */
#include "platform/smtp/QtSmtpMail.h"

#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

// The longest single wait; the time-out is checked after each.
constexpr int kLongestWaitMs = 1000;

// "[127.0.0.1]" or "[IPv6:::1]": the client names itself by its address, which is always valid.
std::string addressLiteral(const QHostAddress& address)
{
    // An IPv4 address mapped into IPv6 is named in IPv4 form, without the IPv6 tag.
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        bool isV4 = false;
        const quint32 v4 = address.toIPv4Address(&isV4);
        if (isV4)
            return "[" + QHostAddress(v4).toString().toStdString() + "]";
        return "[IPv6:" + address.toString().toStdString() + "]";
    }
    return "[" + address.toString().toStdString() + "]";
}

MailFailure failureOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return MailFailure::HostNotFound;
    case QAbstractSocket::RemoteHostClosedError:
        return MailFailure::ConnectionClosed;
    default:
        return MailFailure::NoConnection;
    }
}

} // namespace

QtSmtpMail::QtSmtpMail(EventPump& pump, TimeSource& time)
    : m_pump(pump)
    , m_time(time)
{
}

bool QtSmtpMail::holdsUnsafeText() const
{
    if (holdsLineBreak(m_remoteHost))
        return true;
    return std::any_of(m_headers.items().begin(), m_headers.items().end(), [](const MailHeader& header) {
        return holdsLineBreak(header.name) || holdsLineBreak(header.value);
    });
}

MailFailure QtSmtpMail::send(const std::string& text)
{
    if (holdsUnsafeText())
        return MailFailure::UnsafeText;
    const std::optional<MailServer> server = parseMailServer(m_remoteHost);
    if (!server)
        return MailFailure::BadServer;
    // The client name stays empty here because the local address is known only once the socket is
    // connected.
    SmtpDialogue::Envelope envelope{{},
                                    envelopeAddress(m_headers.value("From")),
                                    envelopeAddress(m_headers.value("To")),
                                    buildMessage(m_headers, text, m_time.wallClock())};

    // Everything the socket's handlers touch lives longer than the socket.
    std::optional<SmtpDialogue> dialogue;
    std::optional<MailFailure> outcome;
    // Reads and writes push the deadline on, so the 60 s count from the last progress and not from
    // the start.
    std::int64_t deadline = m_time.nowMs() + kTimeoutMs;
    QTcpSocket socket;
    // The first outcome wins: the disconnect that follows the QUIT of a sent message must not turn
    // None into ConnectionClosed.
    const auto finish = [&](MailFailure failure) {
        if (!outcome)
            outcome = failure;
    };
    QObject::connect(&socket, &QTcpSocket::connected, [&] {
        envelope.clientName = addressLiteral(socket.localAddress());
        dialogue.emplace(std::move(envelope));
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        deadline = m_time.nowMs() + kTimeoutMs;
        const QByteArray bytes = socket.readAll();
        // The bytes are read even when they are ignored, so nothing from before the dialogue or
        // after its outcome stays buffered.
        if (!dialogue || outcome)
            return;
        const std::string reply = dialogue->receive(std::string_view(bytes.constData(), bytes.size()));
        if (!reply.empty())
            socket.write(reply.data(), static_cast<qint64>(reply.size()));
        if (dialogue->isFinished()) {
            finish(dialogue->isSent() ? MailFailure::None : dialogue->failure());
            socket.disconnectFromHost();
        }
    });
    QObject::connect(&socket, &QTcpSocket::bytesWritten, [&] { deadline = m_time.nowMs() + kTimeoutMs; });
    QObject::connect(&socket, &QTcpSocket::errorOccurred,
                     [&](QAbstractSocket::SocketError error) { finish(failureOf(error)); });
    QObject::connect(&socket, &QTcpSocket::disconnected, [&] { finish(MailFailure::ConnectionClosed); });

    socket.connectToHost(QString::fromStdString(server->host), static_cast<quint16>(server->port));
    // Until the dialogue has an outcome and the last command (QUIT) has left.
    while (!outcome || socket.state() != QAbstractSocket::UnconnectedState) {
        const std::int64_t now = m_time.nowMs();
        if (now >= deadline) {
            // When the dialogue has already ended, finish keeps that outcome, so a sent message
            // whose QUIT did not leave in time still gives None.
            finish(MailFailure::TimedOut);
            break;
        }
        // Waits at most a second: with 300 ms left to the deadline it waits 300 ms.
        m_pump.waitForEvents(static_cast<int>(std::min<std::int64_t>(kLongestWaitMs, deadline - now)));
    }
    socket.abort();
    // outcome is always set here, because the loop ends only with one, or after the time-out has
    // set it.
    return *outcome;
}

} // namespace platform
