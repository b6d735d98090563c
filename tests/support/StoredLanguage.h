#pragma once
// Stores the language as the settings screen does: the next localization lookup reads it.
#include "localization/LocalizationManager.h"
#include "system/StandardSettings.h"

#include <QString>

inline void storeLanguage(const QString &identifier)
{
    auto defaults = openStandardSettings();
    defaults->setValue(LocalizationManager::storageKey, identifier);
    defaults->sync();
}
