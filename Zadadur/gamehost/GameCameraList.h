#pragma once
// The cameras of a game's camera menu as QML reads them: maps {id, name, isExternal}. Names come from
// the devices and are shown as they are; no camera is an empty map.
#include "camera/CameraDeviceInfo.h"

#include <QVariantList>
#include <QVariantMap>

#include <optional>

inline QVariantMap gameCameraMap(const std::optional<CameraDeviceInfo> &camera)
{
    if (!camera)
        return {};
    return {{QStringLiteral("id"), camera->id}, {QStringLiteral("name"), camera->name},
            {QStringLiteral("isExternal"), camera->isExternal}};
}

// The camera of the list with this id; none when the list has none.
inline std::optional<CameraDeviceInfo> gameCameraWithId(const QList<CameraDeviceInfo> &cameras, const QString &id)
{
    for (const CameraDeviceInfo &camera : cameras)
        if (camera.id == id)
            return camera;
    return std::nullopt;
}

// Makes the camera of the list with this id the choice and hands it to the capture, when there is one;
// false, with nothing changed, when the list has no such camera.
template<class CapturePointer>
bool chooseGameCamera(const QList<CameraDeviceInfo> &cameras, const QString &id,
                      std::optional<CameraDeviceInfo> &selected, const CapturePointer &capture)
{
    std::optional<CameraDeviceInfo> camera = gameCameraWithId(cameras, id);
    if (!camera)
        return false;
    selected = std::move(camera);
    if (capture)
        capture->setPreferredCameraDevice(selected->device);
    return true;
}

inline QVariantList gameCameraList(const QList<CameraDeviceInfo> &cameras)
{
    QVariantList list;
    for (const CameraDeviceInfo &camera : cameras)
        list << gameCameraMap(camera);
    return list;
}
