#include "app/SingleInstance.h"

#include <QDebug>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QByteArray reopenMessage = QByteArrayLiteral("reopen\n");

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject *parent) : QObject(parent), m_socketPath(std::move(socketPath))
{
}

SingleInstance::~SingleInstance()
{
    // The socket goes while the lock is still held: a holder after this one may already have made its own.
    delete m_server;
    m_server = nullptr;
    if (m_lockDescriptor >= 0)
        ::close(m_lockDescriptor);
}

SingleInstance::Claim SingleInstance::claim()
{
    if (m_lockDescriptor >= 0)
        return Claim::first;
    // flock, not a file that exists or not: the kernel drops it when the holder ends however it ends,
    // so no stale lock is ever cleared by guesswork. The file itself stays, as removing it would let
    // two starts lock two different files.
    const QByteArray path = QFile::encodeName(m_socketPath + QStringLiteral(".lock"));
    const int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        qWarning().noquote() << "SingleInstance: cannot open the lock" << path << std::strerror(errno);
        return Claim::unavailable;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK)
            return Claim::taken;
        qWarning().noquote() << "SingleInstance: cannot lock" << path << std::strerror(error);
        return Claim::unavailable;
    }
    m_lockDescriptor = descriptor;
    return Claim::first;
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

bool SingleInstance::listen()
{
    if (!isFirst())
        return false;
    if (isListening())
        return true;
    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, any socket there was left by a holder that ended without closing it.
    QLocalServer::removeServer(m_socketPath);
    if (!m_server->listen(m_socketPath)) {
        qWarning().noquote() << "SingleInstance: cannot listen for a second start:" << m_server->errorString();
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (m_connections.size() >= maximumConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_connections.insert(socket);
        QTimer::singleShot(connectionTimeout, socket, [this, socket] { closeConnection(socket); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readCommand(socket, false); });
        // A client may end right after its command, without a line's end.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { readCommand(socket, true); });
        if (socket->bytesAvailable() > 0)
            readCommand(socket, false);
    }
}

void SingleInstance::readCommand(QLocalSocket *socket, bool ended)
{
    if (!m_connections.contains(socket))
        return;
    if (!ended && !socket->canReadLine() && socket->bytesAvailable() < reopenMessage.size())
        return;
    const bool reopen = socket->readAll().startsWith(reopenMessage.trimmed());
    closeConnection(socket);
    if (reopen)
        emit reopenRequested();
}

void SingleInstance::closeConnection(QLocalSocket *socket)
{
    if (!m_connections.remove(socket))
        return;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

bool SingleInstance::sendReopen(const QString &socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(500))
        return false;
    socket.write(reopenMessage);
    socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    return true;
}
