/*
 * Maps a permission anchor and the desktop's name to a settings program with its page, then starts
 * it. command() only decides and touches nothing outside, so it can be checked for any desktop;
 * open() feeds it the real environment and launches the result.
 */
#include "system/PrivacySettingsPane.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace PrivacySettingsPane {

std::optional<Command> command(const QString &anchor, const QString &currentDesktop)
{
    // XDG_CURRENT_DESKTOP is a colon-separated list, e.g. "ubuntu:GNOME".
    const QStringList desktops = currentDesktop.toUpper().split(u':', Qt::SkipEmptyParts);
    // Whole entries are compared in upper case: "ubuntu:GNOME" gives UBUNTU and GNOME and matches.
    // This branch returns in every case, so it wins over KDE when both are listed.
    if (desktops.contains(u"GNOME"_s) || desktops.contains(u"UNITY"_s)) {
        // Panels of GNOME Settings; motion data has no page of its own, so the privacy overview.
        if (anchor == cameraAnchor)
            return Command{u"gnome-control-center"_s, {u"camera"_s}};
        if (anchor == motionAnchor)
            return Command{u"gnome-control-center"_s, {u"privacy"_s}};
        if (anchor == bluetoothAnchor)
            return Command{u"gnome-control-center"_s, {u"bluetooth"_s}};
        return std::nullopt;
    }
    if (desktops.contains(u"KDE"_s)) {
        if (anchor == bluetoothAnchor)
            return Command{u"systemsettings"_s, {u"kcm_bluetooth"_s}};
        return std::nullopt;
    }
    return std::nullopt;
}

bool open(const QString &anchor)
{
    const std::optional<Command> found = command(anchor, qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
    if (!found)
        return false;
    // Looked up in PATH first, so a program that is not installed gives false without a start
    // being tried.
    const QString program = QStandardPaths::findExecutable(found->program);
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, found->arguments);
}

} // namespace PrivacySettingsPane
