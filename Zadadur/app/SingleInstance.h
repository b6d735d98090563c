#pragma once
// One running instance per socket path. A start first takes the lock file beside the socket; the one
// that holds it is the first and alone ever removes or creates the socket, so a start that loses the
// race can neither run beside it nor take its socket away. Later starts send their one command over the
// socket and end. Each connection carries one command and is closed after it or after a second, and
// only a few are kept open at once (others are closed at once): idle clients cannot use up the
// process's file descriptors. Main thread only.
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>

class QLocalServer;
class QLocalSocket;

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        first,       // this object holds the lock
        taken,       // another instance holds it
        unavailable, // no lock could be made here: nothing tells whether another instance runs
    };

    static constexpr qsizetype maximumConnections = 8;
    static constexpr std::chrono::milliseconds connectionTimeout{1000};

    // The lock file is `socketPath` with ".lock" added.
    explicit SingleInstance(QString socketPath, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock unless another instance holds it; atomic, and "first" again once held.
    Claim claim();
    bool isFirst() const { return m_lockDescriptor >= 0; }
    // Only the lock holder listens, replacing a socket that an ended holder left behind.
    bool listen();
    bool isListening() const;
    qsizetype openConnectionCount() const { return m_connections.size(); }
    QString socketPath() const { return m_socketPath; }

    // Asks the instance listening at `socketPath` to show its main window; false when none answers.
    static bool sendReopen(const QString &socketPath);

signals:
    void reopenRequested();

private:
    void acceptConnections();
    // Reads the one command once it is whole, or what there is when the client has `ended`, then closes.
    void readCommand(QLocalSocket *socket, bool ended);
    void closeConnection(QLocalSocket *socket);

    QString m_socketPath;
    int m_lockDescriptor = -1;
    QLocalServer *m_server = nullptr;
    QSet<QLocalSocket *> m_connections;
};
