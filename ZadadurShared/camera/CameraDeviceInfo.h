#pragma once
// The cameras of the machine as the user sees them, and the choice of one camera.
//
// CameraDeviceInfo is one camera with its display name (name rules below); two records are equal, and
// hash alike, when their ids are equal. The fixed display names are shown as they stand, never looked up
// in the translations.
//
// Choice policy (pickCamera and its users): the preferred camera when it is listed, else the first
// external camera, else the first camera facing the user, else the first camera, else none.
//
// Everything here keeps no state (besides CameraPreferences) and is safe from any thread.
#include "camera/CaptureDevice.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct CameraDeviceInfo
{
    QString id;
    QString name;
    bool isExternal = false;
    CaptureDevicePosition position = CaptureDevicePosition::unspecified;
    CaptureDevicePointer device;

    CameraDeviceInfo() = default;
    // From the device's unique identifier, localized name, type and position.
    explicit CameraDeviceInfo(const CaptureDevicePointer &device);

    // The display name of a camera by the name rules, tried in order on its localized name (case-
    // sensitive) and type: "FaceTime" → "FaceTime 摄像头"; "iSight" → "iSight 摄像头"; "USB" or "Camera"
    // → the localized name; a built-in camera → "内置摄像头"; an external one → "外置摄像头".
    static QString displayName(const QString &localizedName, CaptureDeviceType type);

    friend bool operator==(const CameraDeviceInfo &a, const CameraDeviceInfo &b) { return a.id == b.id; }
};

inline size_t qHash(const CameraDeviceInfo &camera, size_t seed = 0)
{
    return qHash(camera.id, seed);
}

template<>
struct std::hash<CameraDeviceInfo>
{
    size_t operator()(const CameraDeviceInfo &camera) const noexcept { return qHash(camera.id); }
};

// Every built-in wide-angle camera, then every external camera, in the order discovery finds them.
QList<CameraDeviceInfo> getAllVideoDevices();

// Over getAllVideoDevices(): the first external camera, else the first front camera, else the first.
std::optional<CameraDeviceInfo> getBestAvailableCamera();

// The choice policy over any list, with accessors for an element's identifier, whether it is external
// and whether it faces the user.
template<typename Element>
std::optional<Element> pickCamera(const QList<Element> &from, const std::optional<QString> &preferredID,
                                  const std::function<QString(const Element &)> &id,
                                  const std::function<bool(const Element &)> &isExternal,
                                  const std::function<bool(const Element &)> &isFront)
{
    if (preferredID) {
        for (const Element &element : from) {
            if (id(element) == *preferredID)
                return element;
        }
    }
    for (const Element &element : from) {
        if (isExternal(element))
            return element;
    }
    for (const Element &element : from) {
        if (isFront(element))
            return element;
    }
    if (!from.isEmpty())
        return from.first();
    return std::nullopt;
}

// The choice policy with the remembered camera (CameraPreferences) as the preferred one.
std::optional<CameraDeviceInfo> resolvePreferredOrBestCamera(const QList<CameraDeviceInfo> &from);
