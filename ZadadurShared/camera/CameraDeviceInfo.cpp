/*
 * Builds camera records from the capture devices that discovery finds, and chooses one of them.
 * The constructor derives the display name from the device's localized name and type; the choosing
 * functions differ only in the list and the preferred id they hand to the shared pickCamera
 * template.
 */
#include "camera/CameraDeviceInfo.h"

#include "camera/CameraPreferences.h"
#include "localization/Localized.h"

namespace {

// Binds the template's accessors to the record's fields; without a preferred id the search by id
// is skipped.
std::optional<CameraDeviceInfo> pickCameraInfo(const QList<CameraDeviceInfo> &from, const std::optional<QString> &preferredID)
{
    return pickCamera<CameraDeviceInfo>(
        from, preferredID, [](const CameraDeviceInfo &camera) { return camera.id; },
        [](const CameraDeviceInfo &camera) { return camera.isExternal; },
        [](const CameraDeviceInfo &camera) { return camera.position == CaptureDevicePosition::front; });
}

} // namespace

// The device must not be null: the initializers already dereference it.
CameraDeviceInfo::CameraDeviceInfo(const CaptureDevicePointer &captureDevice)
    : id(captureDevice->uniqueID())
    , name(displayName(captureDevice->localizedName(), captureDevice->deviceType()))
    , isExternal(captureDevice->deviceType() == CaptureDeviceType::externalCamera)
    , device(captureDevice)
{
    switch (captureDevice->position()) {
    case CaptureDevicePosition::front:
    case CaptureDevicePosition::back:
        position = captureDevice->position();
        break;
    // Any other value becomes unspecified, so a record holds one of three positions.
    default:
        position = CaptureDevicePosition::unspecified;
        break;
    }
}

// The order of the tests matters: "FaceTime HD Camera" also contains "Camera", but the first test
// catches it. The type decides only when no text matches.
QString CameraDeviceInfo::displayName(const QString &localizedName, CaptureDeviceType type)
{
    if (localizedName.contains(QLatin1String("FaceTime")))
        return localized(QStringLiteral("FaceTime 摄像头"));
    if (localizedName.contains(QLatin1String("iSight")))
        return localized(QStringLiteral("iSight 摄像头"));
    if (localizedName.contains(QLatin1String("USB")) || localizedName.contains(QLatin1String("Camera")))
        return localizedName;
    switch (type) {
    case CaptureDeviceType::builtInWideAngleCamera:
        return localized(QStringLiteral("内置摄像头"));
    case CaptureDeviceType::externalCamera:
        return localized(QStringLiteral("外置摄像头"));
    }
    // Reached for a type outside the two cases above.
    return localizedName;
}

QList<CameraDeviceInfo> getAllVideoDevices()
{
    QList<CameraDeviceInfo> cameras;
    const auto devices = CaptureDevice::discoverDevices(
        {CaptureDeviceType::builtInWideAngleCamera, CaptureDeviceType::externalCamera});
    for (const CaptureDevicePointer &device : devices)
        cameras.append(CameraDeviceInfo(device));
    return cameras;
}

std::optional<CameraDeviceInfo> getBestAvailableCamera()
{
    // Discovers the devices anew on each call.
    return pickCameraInfo(getAllVideoDevices(), std::nullopt);
}

std::optional<CameraDeviceInfo> resolvePreferredOrBestCamera(const QList<CameraDeviceInfo> &from)
{
    // An empty list gives none, whatever id is remembered.
    return pickCameraInfo(from, CameraPreferences::preferredUniqueID());
}
