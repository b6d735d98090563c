/*
 * Reads and writes one key of a settings store; the overloads without a store open the standard
 * one for each call and pass it on.
 */
#include "camera/CameraPreferences.h"

#include "system/StandardSettings.h"

std::optional<QString> CameraPreferences::preferredUniqueID()
{
    // The opened store is a temporary that lives until the end of this full expression, so it
    // outlasts the call.
    return preferredUniqueID(*openStandardSettings());
}

void CameraPreferences::setPreferredUniqueID(const std::optional<QString> &uniqueID)
{
    setPreferredUniqueID(uniqueID, *openStandardSettings());
}

std::optional<QString> CameraPreferences::preferredUniqueID(QSettings &defaults)
{
    const QVariant value = defaults.value(preferredUniqueIDKey);
    // Only text counts; a value of another kind is treated as absent.
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

void CameraPreferences::setPreferredUniqueID(const std::optional<QString> &uniqueID, QSettings &defaults)
{
    if (uniqueID)
        defaults.setValue(preferredUniqueIDKey, *uniqueID);
    else
        defaults.remove(preferredUniqueIDKey);
    // Writes the change out now instead of leaving it to a later automatic sync.
    defaults.sync();
}
