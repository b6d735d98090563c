#pragma once
// Finds the program's read-only resources ("the bundle"): the folder named by ZADADUR_RESOURCES_DIR,
// else the folder "resources" next to the running program (the build tree), else share/zadadur of
// the prefix the program is installed in. Safe from any thread and before the
// application object exists.
#include <QString>

namespace ResourceLocator {

QString resourcesDirectory();
// Absolute path of a file or folder below the resources folder; it may not exist.
QString resourcePath(const QString &relativePath);

} // namespace ResourceLocator
