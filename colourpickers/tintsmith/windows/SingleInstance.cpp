#include "colourpickers/tintsmith/windows/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace tintsmith {
namespace {

// The one request a later start may send; anything else is ignored.
const QByteArray kActivateRequest = QByteArrayLiteral("activate\n");
constexpr int kConnectWaitMs = 2000;

} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent)
    , m_socketPath(QDir(folder).filePath(QStringLiteral("tintsmith.socket")))
    , m_lock(QDir(folder).filePath(QStringLiteral("tintsmith.lock")))
{
    // The claim lasts as long as the program; only a dead owner makes it stale.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

bool SingleInstance::claim()
{
    if (!m_lock.tryLock(0)) {
        if (m_lock.error() == QLockFile::LockFailedError)
            return false;
        return true;
    }
    // A socket file left by a copy that died is ours to replace now that we hold the lock.
    QLocalServer::removeServer(m_socketPath);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::readRequest);
    m_server->listen(m_socketPath);
    return true;
}

bool SingleInstance::activateRunning()
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(kConnectWaitMs))
        return false;
    socket.write(kActivateRequest);
    const bool sent = socket.waitForBytesWritten(kConnectWaitMs);
    socket.disconnectFromServer();
    return sent;
}

void SingleInstance::readRequest()
{
    while (QLocalSocket* peer = m_server->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        auto answer = [this, peer] {
            if (peer->bytesAvailable() < kActivateRequest.size())
                return;
            if (peer->read(kActivateRequest.size()) == kActivateRequest)
                emit activationRequested();
            peer->disconnectFromServer();
        };
        connect(peer, &QLocalSocket::readyRead, this, answer);
        // The request may have arrived with the connection.
        answer();
    }
}

} // namespace tintsmith
