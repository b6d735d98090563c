// The health-monitoring section in the main window, in every language of the picker, at every display
// size at the default and at the smallest window: the source choice, the screen with a camera chosen, a
// running session with time in every posture (shown afresh in each language, as when the user comes back
// to it from the settings), the earbuds chosen, and their calibration, with the sidebar beside it, each
// scrolled through to its end (sideways too, where the window is narrower than the columns) and with its
// pickers opened. No text leaves its card or the window, is cut, broken inside a word or laid over
// another; where the columns scroll sideways, a scroll bar says so; right to left, each is the mirror
// image of itself left to right.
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

// How much of a state is walked at each size and language: every popup opened too (at the default window;
// the popups over this section are the shell's, opened at every size over the settings too), or only its
// scrolling views paged through (the popups being the same as in a state walked in full).
enum class Walk { everyState, scrolledPages };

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

    // The window at the display size, at the default and at the smallest window, in every language;
    // `prepare` runs after each language is chosen, `each` adds the state's own checks. "Larger · 1.5×"
    // at the default window only: at the smallest, "Largest · 2×" has less room still. Where the smallest
    // window is walked too, the default one is checked as shown: the smallest pages through the same
    // columns, narrower and lower.
    void expectFitsEverywhere(const QString &state, Walk walk, const std::function<void(AppLanguage)> &each = {},
                              const std::function<void()> &prepare = {})
    {
        QQuickWindow *window = harness.window();
        // The menu bar is the shell's, its menus opened over the settings (ShellLayoutDisplayTest).
        LayoutCheckOptions options;
        options.skip = {QStringLiteral("applicationMenu"), QStringLiteral("fileMenu"), QStringLiteral("editMenu"),
                        QStringLiteral("viewMenu"), QStringLiteral("windowMenu")};
        // The camera list shows the devices' names, of any length, on one line each.
        options.mayElide = {QStringLiteral("cameraRowName")};
        for (const MainWindowLayoutSize &size : mainWindowLayoutSizes()) {
            const bool smallest = size.window.width() < 1920;
            if (size.mode != mode || (smallest && mode == AppDisplayMode::large))
                continue;
            ASSERT_TRUE(showAtLayoutSize(harness, size));
            const QString screen = QStringLiteral("monitoring %1 (%2)").arg(state, size.name());
            for (const AppLanguage language : pickerLanguages()) {
                chooseLanguage(language);
                if (prepare)
                    prepare();
                SCOPED_TRACE(screen.toStdString() + ' ' + language.id().toStdString());
                // Off the display picker, which the popup walk clicked: at another size or direction it
                // can come under the pointer and open its tool tip over the screen.
                parkPointer(window);
                ASSERT_TRUE(harness.waitForRendered());
                const LayoutStateVisit picture = [&](const QString &shown) {
                    saveLayoutPicture(window, QStringLiteral("monitoring"), state + ' ' + shown, size);
                };
                if (walk == Walk::everyState && !smallest)
                    expectEveryStateFits(window, screen, options, picture);
                else if (smallest || mode == AppDisplayMode::large)
                    expectScrolledPagesFit(window, screen, options, picture);
                else if (expectLayoutFits(window, screen, options))
                    picture(QStringLiteral("as shown"));
                expectScrollingShows();
                for (const QString &column : {QStringLiteral("monitoringSideScroll"), QStringLiteral("setupScroll"),
                                              QStringLiteral("calibrationScroll")})
                    expectScrollBarShownAtRest(harness, column);
                if (each)
                    each(language);
            }
            // The mirror check lays the English texts out; 1.5× lies between the two sizes it is run at.
            // Its popups (the camera menu, the display picker's list) where the walk opens them.
            if (mode != AppDisplayMode::large)
                expectMirrorImage(window, screen, {.skip = options.skip, .openPopups = walk == Walk::everyState && !smallest},
                                  prepare);
        }
    }

    // Whether an item of that name shows: a view left before may still await deletion.
    bool shown(const QString &name) { return !harness.visibleItems(name).isEmpty(); }

    // Where the columns are wider than the screen, a scroll bar shows that they scroll sideways; where
    // they fit, none is drawn.
    void expectScrollingShows()
    {
        auto *frame = qobject_cast<QQuickItem *>(harness.find(QStringLiteral("monitoringFrame")));
        if (!frame || !frame->isVisible())
            return;
        auto *bar = qobject_cast<QQuickItem *>(harness.find(QStringLiteral("monitoringFrameScrollBar")));
        ASSERT_NE(bar, nullptr);
        const bool scrolls = frame->property("contentWidth").toReal() > frame->width() + 0.5;
        const bool shown = bar->isVisible() && bar->opacity() > 0 && bar->height() > 0 && bar->width() > 0;
        EXPECT_EQ(shown, scrolls) << "window " << harness.window()->width() << " wide";
    }

    // Every state of the section at one display size: the popups (the sidebar's display picker) are the
    // same in each, so they are opened with a camera chosen only.
    void expectEveryStateFitsAt(AppDisplayMode displayMode)
    {
        mode = displayMode;
        ASSERT_TRUE(harness.find(QStringLiteral("setupSourceChoice")));
        expectFitsEverywhere(QStringLiteral("source choice"), Walk::scrolledPages);

        rig.model->chooseSource(CervicalMonitoringSource::camera);
        ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("setupMonitoringView")); }));
        if (rig.capture)
            rig.capture->drain();
        // The camera's name lines up with the other texts of its column, at the reading side.
        expectFitsEverywhere(QStringLiteral("camera chosen"), Walk::everyState, [&](AppLanguage language) {
            const int alignment =
                harness.property(QStringLiteral("monitoringSourceLine"), "effectiveHorizontalAlignment").toInt();
            EXPECT_EQ(alignment, language == AppLanguage::arabic ? Qt::AlignRight : Qt::AlignLeft);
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
        const auto checkRunning = [&](AppLanguage) {
            // Every bar shows its share.
            const QList<QQuickItem *> bars = harness.visibleItems(QStringLiteral("metricBarFill"));
            EXPECT_EQ(bars.size(), 5);
            for (QQuickItem *bar : bars)
                EXPECT_GT(bar->width(), 4);
            // The posture names are written alike: none in capitals where the script has them.
            // Beside its bar a name keeps one line: one that would wrap into a narrow column of small lines
            // ("Mäßig / geneigter / Nacken") stands above its bar instead.
            for (QQuickItem *item : harness.visibleItems(QStringLiteral("metricTitle"))) {
                const QString title = item->property("text").toString();
                if (title.toUpper() != title.toLower()) {
                    EXPECT_NE(title.toStdString(), title.toUpper().toStdString());
                }
                if (!item->parentItem()->property("titleAbove").toBool())
                    EXPECT_EQ(item->property("lineCount").toInt(), 1) << title.toStdString();
            }
        };
        // In each language the running screen is shown afresh, as when the user chooses the language in the
        // settings and comes back: the live column and its badge are laid out for the first time in it.
        const auto showAfresh = [&] {
            navigation.setSelectedSectionRawValue(QStringLiteral("settings"));
            ASSERT_TRUE(harness.waitFor([&] { return shown(QStringLiteral("settingsView")) && !shown(QStringLiteral("setupMonitoringView")); }));
            navigation.setSelectedSectionRawValue(QStringLiteral("healthMonitoring"));
            ASSERT_TRUE(harness.waitFor([&] { return shown(QStringLiteral("postureBadge")); }));
            keepReporting();
        };
        expectFitsEverywhere(QStringLiteral("running"), Walk::scrolledPages, checkRunning, showAfresh);

        rig.model->stopMonitoring();
        rig.capture->drain();
        rig.model->switchSource(CervicalMonitoringSource::airPods);
        rig.fakeAirPods().answer(AirPodsBluetoothConnectionState::connected);
        ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("setupMonitoringView")); }));
        expectFitsEverywhere(QStringLiteral("earbuds chosen"), Walk::scrolledPages);

        rig.model->returnToSourceChoice();
        rig.model->chooseSource(CervicalMonitoringSource::airPods);
        rig.fakeAirPods().answer(AirPodsBluetoothConnectionState::connected);
        ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("setupCalibration")); }));
        // The earbuds report data: ready to calibrate.
        rig.fakeAirPods().reportStatus(AirPodsMonitoringStatus::calibrationRequired);
        ASSERT_TRUE(harness.waitFor([&] { return harness.property(QStringLiteral("calibrateButton"), "enabled").toBool(); }));
        expectFitsEverywhere(QStringLiteral("earbuds calibration"), Walk::scrolledPages);
    }

    AppNavigationModel navigation;
    MonitoringScreenRig rig;
    QmlTestHarness harness;
    AppDisplayMode mode = AppDisplayMode::automatic;
};

TEST_F(MonitoringLayout, EveryStateFitsAtLarge1x)
{
    expectEveryStateFitsAt(AppDisplayMode::automatic);
}

TEST_F(MonitoringLayout, EveryStateFitsAtLarger1_5x)
{
    expectEveryStateFitsAt(AppDisplayMode::large);
}

TEST_F(MonitoringLayout, EveryStateFitsAtLargest2x)
{
    expectEveryStateFitsAt(AppDisplayMode::television);
}

} // namespace
