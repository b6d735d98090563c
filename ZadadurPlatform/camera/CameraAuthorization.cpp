/*
 * Derives camera permission from the access rights on the video device nodes. requestAccess takes
 * that status at once but posts the answer to the main thread, and requestAccessFor wraps such a
 * request so that the answer is dropped if its owner is gone.
 */
#include "camera/CameraAuthorization.h"

#include "threading/MainThread.h"

#include <QDir>
#include <QMetaEnum>
#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace CameraAuthorization {

CameraAuthorizationStatus status(const QString &deviceFolder)
{
    const QDir folder(deviceFolder);
    // Device nodes are not regular files, so QDir lists them only with the System filter.
    const QStringList nodes = folder.entryList({QStringLiteral("video*")}, QDir::System | QDir::Files, QDir::Name);
    bool refused = false;
    for (const QString &node : nodes) {
        const QByteArray path = QFile::encodeName(folder.filePath(node));
        if (::access(path.constData(), R_OK | W_OK) == 0)
            return CameraAuthorizationStatus::authorized;
        // errno is read straight after access(). Other errors, such as a node that has just
        // vanished, do not count as a refusal.
        if (errno == EACCES || errno == EPERM)
            refused = true;
    }
    // With no nodes at all nothing was refused, so the result is authorized.
    return refused ? CameraAuthorizationStatus::denied : CameraAuthorizationStatus::authorized;
}

void requestAccess(std::function<void(bool granted)> completion)
{
    if (!completion)
        return;
    const bool granted = status() == CameraAuthorizationStatus::authorized;
    postToMainThread([completion = std::move(completion), granted] { completion(granted); });
}

QString name(CameraAuthorizationStatus status)
{
    // A value outside the enum has no key and gives an empty string.
    return QString::fromLatin1(QMetaEnum::fromType<CameraAuthorizationStatus>().valueToKey(int(status)));
}

void requestAccessFor(QObject *owner, const std::function<void(std::function<void(bool granted)>)> &request,
                      std::function<void(bool granted)> answer)
{
    // The weak pointer is tested inside the posted call, on the main thread, so an owner destroyed
    // while the answer was waiting is noticed.
    request([owner = QPointer<QObject>(owner), answer = std::move(answer)](bool granted) {
        postToMainThread([owner, answer, granted] {
            if (owner)
                answer(granted);
        });
    });
}

} // namespace CameraAuthorization
