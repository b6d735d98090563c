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

inline QVariantList gameCameraList(const QList<CameraDeviceInfo> &cameras)
{
    QVariantList list;
    for (const CameraDeviceInfo &camera : cameras)
        list << gameCameraMap(camera);
    return list;
}
