#pragma once
// The camera the user chose, remembered in the user's settings store under "preferredCameraUniqueID"
// (the camera's unique identifier as text). No stored text means automatic choice. The value stays when
// the camera is unplugged, so the camera comes back into use when it returns. Safe from any thread.
#include <QSettings>
#include <QString>

#include <optional>

struct CameraPreferences
{
    static inline const QString preferredUniqueIDKey = QStringLiteral("preferredCameraUniqueID");

    // The standard settings store.
    static std::optional<QString> preferredUniqueID();
    // Writing none removes the key.
    static void setPreferredUniqueID(const std::optional<QString> &uniqueID);

    static std::optional<QString> preferredUniqueID(QSettings &defaults);
    static void setPreferredUniqueID(const std::optional<QString> &uniqueID, QSettings &defaults);
};
