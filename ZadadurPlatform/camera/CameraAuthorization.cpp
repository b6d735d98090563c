#include "camera/CameraAuthorization.h"

#include "threading/MainThread.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace CameraAuthorization {

CameraAuthorizationStatus status(const QString &deviceFolder)
{
    const QDir folder(deviceFolder);
    const QStringList nodes = folder.entryList({QStringLiteral("video*")}, QDir::System | QDir::Files, QDir::Name);
    bool refused = false;
    for (const QString &node : nodes) {
        const QByteArray path = QFile::encodeName(folder.filePath(node));
        if (::access(path.constData(), R_OK | W_OK) == 0)
            return CameraAuthorizationStatus::authorized;
        if (errno == EACCES || errno == EPERM)
            refused = true;
    }
    return refused ? CameraAuthorizationStatus::denied : CameraAuthorizationStatus::authorized;
}

void requestAccess(std::function<void(bool granted)> completion)
{
    if (!completion)
        return;
    const bool granted = status() == CameraAuthorizationStatus::authorized;
    postToMainThread([completion = std::move(completion), granted] { completion(granted); });
}

} // namespace CameraAuthorization
