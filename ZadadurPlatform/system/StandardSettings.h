#pragma once
// The user's settings store ("user defaults"): organisation and application "Zadadur". Usable before
// the application object exists; tests redirect it with QSettings::setPath.
#include <QSettings>
#include <memory>

std::unique_ptr<QSettings> openStandardSettings();

// Values read once from the store and kept (the text lookups' language) are read again after a change:
// whoever writes such a value, clears the store or points it elsewhere calls standardSettingsChanged()
// once the write is synced. A keeper takes the revision before it reads the store, and reads again
// when the revision has moved.
void standardSettingsChanged();
quint64 standardSettingsRevision();
