/*
 * Turns camera records into maps for the picker. The list form calls the single form for each
 * camera, so order and keys match.
 */
#include "monitoring/CameraMenuEntries.h"

using namespace Qt::StringLiterals;

QVariantList cameraMenuEntries(const QList<CameraDeviceInfo> &cameras)
{
    QVariantList list;
    for (const CameraDeviceInfo &camera : cameras)
        list.append(cameraMenuEntry(camera));
    return list;
}

QVariantMap cameraMenuEntry(const std::optional<CameraDeviceInfo> &camera)
{
    if (!camera)
        return {};
    return {{u"id"_s, camera->id}, {u"name"_s, camera->name}, {u"isExternal"_s, camera->isExternal}};
}
