#pragma once
// Whether the resources this program was started with are complete enough to run: the vision models
// (checked against their recorded hashes), the string tables and the game pages. Packagers and the
// install test start the program with checkArgument to see an installed copy find its resources
// without opening a window. Main thread, before or without the application object.
#include <QString>
#include <QStringList>

namespace InstallationCheck {

inline const QString checkArgument = QStringLiteral("--check-resources");

// One line per missing or broken resource; empty when everything is in place.
QStringList problems();

} // namespace InstallationCheck
