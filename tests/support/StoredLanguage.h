#pragma once
// Writes the language into the settings behind the settings screen's back (without publishing it): the
// next localization lookup reads it.
#include "localization/LocalizationManager.h"
#include "system/StandardSettings.h"

#include <QString>

inline void storeLanguage(const QString &identifier)
{
    auto defaults = openStandardSettings();
    defaults->setValue(LocalizationManager::storageKey, identifier);
    defaults->sync();
    standardSettingsChanged();
}
