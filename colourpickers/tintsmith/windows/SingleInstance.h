#pragma once
// One running copy per user: a lock file claims the program, a local socket beside it lets a
// later start ask the running copy to come forward.

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

namespace tintsmith {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    // `folder` is the per-user program folder; the lock and the socket live in it.
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Claims the program for this process and starts listening for later starts. False when
    // another copy holds the claim. A folder that cannot hold the lock lets the program run
    // alone rather than not at all.
    bool claim();
    // Asks the running copy to come forward; false when it could not be reached.
    bool activateRunning();

signals:
    void activationRequested();

private:
    void readRequest();

    QString m_socketPath;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace tintsmith
