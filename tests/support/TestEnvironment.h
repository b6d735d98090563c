#pragma once
// Every test process runs with its own empty home: settings, data and cache folders in a temporary
// directory, so no test reads or writes the user's real files.
#include <QString>

namespace TestEnvironment {
// Sets XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME and HOME below a fresh temporary folder.
void isolate();
QString root();
// Removes every stored setting of the standard store.
void clearSettings();
} // namespace TestEnvironment
