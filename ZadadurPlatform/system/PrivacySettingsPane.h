#pragma once
// Opens the desktop's settings at the page that governs a privacy permission, named by the anchor the
// application uses ("Privacy_Camera", "Privacy_Motion", "Privacy_Bluetooth"). Best effort: a desktop
// whose settings application is not known, or an anchor it has no page for, opens nothing and reports
// no error. The program and its arguments are fixed per anchor; nothing from outside reaches them.
// Main thread.
#include <QString>
#include <QStringList>

#include <optional>

namespace PrivacySettingsPane {

inline const QString cameraAnchor = QStringLiteral("Privacy_Camera");
inline const QString motionAnchor = QStringLiteral("Privacy_Motion");
inline const QString bluetoothAnchor = QStringLiteral("Privacy_Bluetooth");

struct Command
{
    QString program;
    QStringList arguments;
};

// The command for an anchor on a desktop (the value of XDG_CURRENT_DESKTOP); none when there is none.
std::optional<Command> command(const QString &anchor, const QString &currentDesktop);

// Starts the command for this desktop, detached; false when nothing was started.
bool open(const QString &anchor);

} // namespace PrivacySettingsPane
