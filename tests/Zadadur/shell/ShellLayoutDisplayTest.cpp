// The training grid and the settings in the main window at its default and at its minimum size, the
// sidebar at every display size, and the About window, in every language of the picker: no text leaves
// its card or the window, is cut, broken inside a word or laid over another; right to left, each is the
// mirror image of itself left to right.
#include "LayoutCheck.h"
#include "MainWindowTesting.h"
#include "MirrorCheck.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "shell/ShellSettings.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

class ShellLayout : public testing::Test
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        ShellSettings::shared().reload();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }
    void TearDown() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }

    static void expectFitsInEveryLanguage(QmlTestHarness &harness, const QString &screen,
                                          const LayoutCheckOptions &options = {})
    {
        for (const AppLanguage language : pickerLanguages()) {
            chooseLanguage(language);
            ASSERT_TRUE(harness.waitForRendered());
            expectLayoutFits(harness.window(), screen, options);
        }
    }
};

TEST_F(ShellLayout, TheTrainingGridAndTheSettingsFitAtTheDefaultAndTheMinimumSize)
{
    AppNavigationModel navigation;
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    ASSERT_NE(loadMainWindow(harness, navigation, rig, {1920, 1080}), nullptr);
    // The sections' own screens; the sidebar beside them is not theirs.
    LayoutCheckOptions sectionOnly;
    sectionOnly.skip = {QStringLiteral("sidebar")};
    for (const QSize size : {QSize(1920, 1080), QSize(1120, 700)}) {
        harness.window()->resize(size);
        ASSERT_TRUE(harness.waitFor([&] { return harness.window()->size() == size; }));
        for (const QString &section : {QStringLiteral("training"), QStringLiteral("settings")}) {
            navigation.setSelectedSectionRawValue(section);
            expectFitsInEveryLanguage(harness, section, sectionOnly);
            expectMirrorImage(harness.window(), section, {.skip = sectionOnly.skip});
            // Pictures for a look, kept next to the test binary (layout-<section>-<language>-<width>.png).
            for (const AppLanguage language : {AppLanguage::french, AppLanguage::german, AppLanguage::russian, AppLanguage::arabic}) {
                chooseLanguage(language);
                ASSERT_TRUE(harness.waitForRendered());
                harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/layout-%1-%2-%3.png")
                                        .arg(section, language.id())
                                        .arg(size.width()));
            }
        }
    }
}

TEST_F(ShellLayout, TheSidebarFitsAtEveryDisplaySizeWithEveryEarbudsLine)
{
    AppNavigationModel navigation;
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    ASSERT_NE(loadMainWindow(harness, navigation, rig, {1920, 1080}), nullptr);
    // The longest title is the selected one.
    navigation.setSelectedSectionRawValue(QStringLiteral("healthMonitoring"));
    LayoutCheckOptions sidebarOnly;
    sidebarOnly.skip = {QStringLiteral("detail")};
    // The earbuds' lines of every Bluetooth state; connected twice, before and after their data comes.
    const struct {
        AirPodsBluetoothConnectionState state;
        AirPodsMonitoringStatus status;
    } earbuds[] = {{AirPodsBluetoothConnectionState::authorizationNotDetermined, AirPodsMonitoringStatus::idle},
                   {AirPodsBluetoothConnectionState::authorizationDenied, AirPodsMonitoringStatus::idle},
                   {AirPodsBluetoothConnectionState::authorizationRestricted, AirPodsMonitoringStatus::idle},
                   {AirPodsBluetoothConnectionState::disconnected, AirPodsMonitoringStatus::idle},
                   {AirPodsBluetoothConnectionState::connected, AirPodsMonitoringStatus::idle},
                   {AirPodsBluetoothConnectionState::connected, AirPodsMonitoringStatus::calibrationRequired}};
    QQuickWindow *window = harness.window();
    for (const AppDisplayMode mode : AppDisplayMode::allCases()) {
        ShellSettings::shared().setDisplayMode(mode);
        for (const QSize size : {QSize(1920, 1080), QSize(1120, 700)}) {
            window->resize(size);
            ASSERT_TRUE(harness.waitFor([&] { return window->size() == size; }));
            const QString screen = QStringLiteral("sidebar (%1, %2)").arg(mode.rawValue()).arg(size.width());
            expectMirrorImage(window, screen, {.skip = sidebarOnly.skip});
            for (const AppLanguage language : pickerLanguages()) {
                chooseLanguage(language);
                for (const auto &line : earbuds) {
                    rig.fakeAirPods().reportStatus(line.status);
                    rig.model->requestAirPodsStartAvailability();
                    rig.fakeAirPods().answer(line.state);
                    ASSERT_TRUE(harness.waitForRendered());
                    expectLayoutFits(window, screen, sidebarOnly);
                }
                // The list is as tall as its rows: where the window is low the whole sidebar scrolls
                // rather than the list cutting rows off.
                auto *list = qobject_cast<QQuickItem *>(harness.find(QStringLiteral("sidebarList")));
                ASSERT_NE(list, nullptr);
                for (const QString &section : {QStringLiteral("healthMonitoring"), QStringLiteral("training"),
                                               QStringLiteral("statistics"), QStringLiteral("settings")}) {
                    auto *row = qobject_cast<QQuickItem *>(harness.find(QStringLiteral("sidebarRow_") + section));
                    ASSERT_NE(row, nullptr);
                    const QRectF inList = row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height()));
                    EXPECT_GE(inList.top(), 0) << screen.toStdString() << ' ' << language.id().toStdString() << ' ' << section.toStdString();
                    EXPECT_LE(inList.bottom(), list->height() + 0.5)
                        << screen.toStdString() << ' ' << language.id().toStdString() << ' ' << section.toStdString();
                }
            }
            // Pictures for a look, kept next to the test binary (layout-sidebar-de-<mode>-<width>.png).
            chooseLanguage(AppLanguage::german);
            ASSERT_TRUE(harness.waitForRendered());
            harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/layout-sidebar-de-%1-%2.png").arg(mode.rawValue()).arg(size.width()));
        }
    }
    ShellSettings::shared().setDisplayMode(AppDisplayMode::automatic);
}

TEST_F(ShellLayout, TheAboutWindowFits)
{
    QmlTestHarness harness;
    ASSERT_NE(harness.load(QStringLiteral("shell/AboutWindow.qml"), {}, {400, 400}), nullptr);
    expectFitsInEveryLanguage(harness, QStringLiteral("About"));
    expectMirrorImage(harness.window(), QStringLiteral("About"));
}

} // namespace
