#pragma once
// Camera permission. Linux asks no question: access is a matter of the rights on the camera device
// nodes. The status is "authorized" unless cameras exist and none of them can be opened for want of
// rights, which is "denied". Safe from any thread. The status is a Q_ENUM: QML and logs see its names.
#include <QObject>
#include <QString>

#include <functional>

namespace CameraAuthorization {
Q_NAMESPACE

enum class CameraAuthorizationStatus { notDetermined, restricted, denied, authorized };
Q_ENUM_NS(CameraAuthorizationStatus)

} // namespace CameraAuthorization

using CameraAuthorization::CameraAuthorizationStatus;

namespace CameraAuthorization {

// `deviceFolder` holds the video device nodes (video0, video1 …).
CameraAuthorizationStatus status(const QString &deviceFolder = QStringLiteral("/dev"));

// The status's name as QML and logs see it ("notDetermined", "restricted", "denied", "authorized").
QString name(CameraAuthorizationStatus status);

// Answers with whether access is authorized, on the thread of the application object (later, never
// from within the call; none without an application object: see postToMainThread). There is nothing to
// ask the user.
void requestAccess(std::function<void(bool granted)> completion);

// Asks through `request` (requestAccess, or a stand-in) and hands the answer to `answer` on the main
// thread, posted, unless owner (a main-thread object) is gone by then.
void requestAccessFor(QObject *owner, const std::function<void(std::function<void(bool granted)>)> &request,
                      std::function<void(bool granted)> answer);

} // namespace CameraAuthorization
