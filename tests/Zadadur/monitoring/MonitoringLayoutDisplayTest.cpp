// The health-monitoring section in the main window, in every language of the picker, at the default size,
// at the window's minimum size and at the largest display size: the source choice, the screen with a
// camera chosen, a running session with time in every posture, the earbuds chosen, and their calibration,
// with the sidebar beside it. No text leaves its card or the window, is cut, broken inside a word or laid over
// another; right to left, each is the mirror image of itself left to right.
#include "../shell/MainWindowTesting.h"
#include "LayoutCheck.h"
#include "MirrorCheck.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "shell/ShellSettings.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace {

using Posture = CervicalPostureState;

struct Size {
    QSize window;
    AppDisplayMode mode;
    const char *name;
};

class MonitoringLayout : public testing::Test
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        ShellSettings::shared().reload();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
        ASSERT_NE(loadMainWindow(harness, navigation, rig, {1920, 1080}), nullptr);
        navigation.setSelectedSectionRawValue(QStringLiteral("healthMonitoring"));
        ASSERT_TRUE(harness.waitForRendered());
    }
    void TearDown() override
    {
        ShellSettings::shared().setDisplayMode(AppDisplayMode::automatic);
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    // The window at each size in every language; `prepare` runs after each language is chosen, `each`
    // adds the state's own checks.
    void expectFitsEverywhere(const QString &state, const std::function<void(AppLanguage)> &each = {},
                              const std::function<void()> &prepare = {})
    {
        const Size sizes[] = {{{1920, 1080}, AppDisplayMode::automatic, "Large 1x"},
                              {{1120, 700}, AppDisplayMode::automatic, "Large 1x"},
                              {{1920, 1080}, AppDisplayMode::television, "Largest 2x"}};
        QQuickWindow *window = harness.window();
        for (const Size &size : sizes) {
            ShellSettings::shared().setDisplayMode(size.mode);
            window->resize(size.window);
            ASSERT_TRUE(harness.waitFor([&] { return window->size() == size.window; }));
            for (const AppLanguage language : pickerLanguages()) {
                chooseLanguage(language);
                if (prepare)
                    prepare();
                ASSERT_TRUE(harness.waitForRendered()) << state.toStdString() << ", " << size.name << ", " << language.id().toStdString();
                expectLayoutFits(window, QStringLiteral("monitoring %1 (%2)").arg(state, QLatin1String(size.name)));
                if (each)
                    each(language);
            }
            expectMirrorImage(window, QStringLiteral("monitoring %1 (%2)").arg(state, QLatin1String(size.name)), {}, prepare);
        }
    }

    AppNavigationModel navigation;
    MonitoringScreenRig rig;
    QmlTestHarness harness;
};

TEST_F(MonitoringLayout, EveryStateFitsInEveryLanguage)
{
    ASSERT_TRUE(harness.find(QStringLiteral("setupSourceChoice")));
    expectFitsEverywhere(QStringLiteral("source choice"));

    rig.model->chooseSource(CervicalMonitoringSource::camera);
    ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("setupMonitoringView")); }));
    if (rig.capture)
        rig.capture->drain();
    // The camera's name lines up with the other texts of its column, at the reading side.
    expectFitsEverywhere(QStringLiteral("camera chosen"), [&](AppLanguage language) {
        const int alignment = harness.property(QStringLiteral("monitoringSourceLine"), "effectiveHorizontalAlignment").toInt();
        EXPECT_EQ(alignment, language == AppLanguage::arabic ? Qt::AlignRight : Qt::AlignLeft) << language.id().toStdString();
    });

    // Time in every posture, so that every row shows a share, a bar and a duration.
    rig.startCameraMonitoring();
    rig.capture->drain();
    // Reported every second, as the camera service does.
    for (const Posture &posture : {Posture::lookingUpLeft, Posture::lookingStraight(Posture::StraightDirection::center),
                                   Posture::lookingDownLessTenPercent, Posture::lookingDownSlightly,
                                   Posture::cervicalSpineEmergency, Posture::lookingStraight(Posture::StraightDirection::left)}) {
        for (int second = 0; second < 70; ++second) {
            rig.cameraService->report(posture);
            rig.sessionClock->advance(1);
            rig.uptime += 1;
        }
    }
    ASSERT_GE(rig.model->totalDuration(), 360);
    ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("postureBadge"))->property("visible").toBool(); }));
    // The camera goes on reporting, so the screen never says that the camera gives no picture.
    const auto keepReporting = [&] {
        rig.cameraService->report(Posture::lookingStraight(Posture::StraightDirection::center));
        rig.sessionClock->advance(1);
        rig.uptime += 1;
    };
    const auto checkRunning = [&](AppLanguage language) {
        // Every bar shows its share.
        const QList<QQuickItem *> bars = harness.visibleItems(QStringLiteral("metricBarFill"));
        EXPECT_EQ(bars.size(), 5) << language.id().toStdString();
        for (QQuickItem *bar : bars)
            EXPECT_GT(bar->width(), 4) << language.id().toStdString();
        // The posture names are written alike: none in capitals where the script has them.
        for (QQuickItem *item : harness.visibleItems(QStringLiteral("metricTitle"))) {
            const QString title = item->property("text").toString();
            if (title.toUpper() != title.toLower())
                EXPECT_NE(title.toStdString(), title.toUpper().toStdString()) << language.id().toStdString();
        }
    };
    expectFitsEverywhere(QStringLiteral("running"), checkRunning, keepReporting);
    // Pictures for a look, kept next to the test binary (monitoring-<language>[-<size>].png).
    const struct {
        AppLanguage language;
        QSize size;
        AppDisplayMode mode;
        const char *suffix;
    } pictures[] = {{AppLanguage::french, {1920, 1080}, AppDisplayMode::automatic, ""},
                    {AppLanguage::german, {1920, 1080}, AppDisplayMode::automatic, ""},
                    {AppLanguage::russian, {1920, 1080}, AppDisplayMode::automatic, ""},
                    {AppLanguage::english, {1920, 1080}, AppDisplayMode::automatic, ""},
                    {AppLanguage::arabic, {1920, 1080}, AppDisplayMode::automatic, ""},
                    {AppLanguage::german, {1120, 700}, AppDisplayMode::automatic, "-minimum"},
                    {AppLanguage::german, {1920, 1080}, AppDisplayMode::television, "-largest"}};
    for (const auto &picture : pictures) {
        ShellSettings::shared().setDisplayMode(picture.mode);
        harness.window()->resize(picture.size);
        ASSERT_TRUE(harness.waitFor([&] { return harness.window()->size() == picture.size; }));
        chooseLanguage(picture.language);
        keepReporting();
        ASSERT_TRUE(harness.waitForRendered());
        harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/monitoring-%1%2.png").arg(picture.language.id(), QLatin1String(picture.suffix)));
    }

    rig.model->stopMonitoring();
    rig.capture->drain();
    rig.model->switchSource(CervicalMonitoringSource::airPods);
    rig.fakeAirPods().answer(AirPodsBluetoothConnectionState::connected);
    ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("setupMonitoringView")); }));
    expectFitsEverywhere(QStringLiteral("earbuds chosen"));

    rig.model->returnToSourceChoice();
    rig.model->chooseSource(CervicalMonitoringSource::airPods);
    rig.fakeAirPods().answer(AirPodsBluetoothConnectionState::connected);
    ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("setupCalibration")); }));
    // The earbuds report data: ready to calibrate.
    rig.fakeAirPods().reportStatus(AirPodsMonitoringStatus::calibrationRequired);
    ASSERT_TRUE(harness.waitFor([&] { return harness.property(QStringLiteral("calibrateButton"), "enabled").toBool(); }));
    expectFitsEverywhere(QStringLiteral("earbuds calibration"));
}

} // namespace
