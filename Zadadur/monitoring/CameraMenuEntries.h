#pragma once
// Cameras as the camera picker (CameraSelectorMenu) reads them: {id, name, isExternal} maps, and an
// empty map for no selected camera. Pure functions.
#include "camera/CameraDeviceInfo.h"

#include <QList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

QVariantList cameraMenuEntries(const QList<CameraDeviceInfo> &cameras);
QVariantMap cameraMenuEntry(const std::optional<CameraDeviceInfo> &camera);
