// Which settings page each privacy anchor opens on the known desktops, and nothing elsewhere.
#include "system/PrivacySettingsPane.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PrivacySettingsPane, CommandsByDesktopAndAnchor)
{
    // An empty command means the pair of desktop and anchor must give nothing to run.
    struct Case {
        QString desktop;
        QString anchor;
        std::optional<QStringList> command; // program, then arguments
    };
    // GNOME is matched in either case and inside a colon-separated list such as ubuntu:GNOME. The
    // motion anchor leads to the general privacy page there, while KDE has a command for Bluetooth
    // but none for the camera. An unrecognised anchor gives no command even on GNOME.
    const std::vector<Case> cases = {
        {u"GNOME"_s, PrivacySettingsPane::cameraAnchor, QStringList{u"gnome-control-center"_s, u"camera"_s}},
        {u"ubuntu:GNOME"_s, PrivacySettingsPane::bluetoothAnchor, QStringList{u"gnome-control-center"_s, u"bluetooth"_s}},
        {u"gnome"_s, PrivacySettingsPane::motionAnchor, QStringList{u"gnome-control-center"_s, u"privacy"_s}},
        {u"KDE"_s, PrivacySettingsPane::bluetoothAnchor, QStringList{u"systemsettings"_s, u"kcm_bluetooth"_s}},
        {u"KDE"_s, PrivacySettingsPane::cameraAnchor, std::nullopt},
        {u"XFCE"_s, PrivacySettingsPane::cameraAnchor, std::nullopt},
        {QString(), PrivacySettingsPane::bluetoothAnchor, std::nullopt},
        {u"GNOME"_s, u"Privacy_Microphone; rm -rf ~"_s, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.desktop + u" "_s + c.anchor).toStdString());
        const std::optional<PrivacySettingsPane::Command> command = PrivacySettingsPane::command(c.anchor, c.desktop);
        // This has to be an ASSERT: a mismatch must end the test before *c.command can dereference
        // an empty optional.
        ASSERT_EQ(command.has_value(), c.command.has_value());
        if (command) {
            EXPECT_EQ(QStringList{command->program} + command->arguments, *c.command);
        }
    }
}

TEST(PrivacySettingsPane, OpensNothingWithoutAKnownDesktop)
{
    // The table above gives no command for XFCE or an empty desktop name, so open must report
    // false in both states.
    qputenv("XDG_CURRENT_DESKTOP", "XFCE");
    EXPECT_FALSE(PrivacySettingsPane::open(PrivacySettingsPane::cameraAnchor));
    qunsetenv("XDG_CURRENT_DESKTOP");
    EXPECT_FALSE(PrivacySettingsPane::open(PrivacySettingsPane::bluetoothAnchor));
}
