// The health-monitoring section in the running application: with a video of a real portrait played as
// the camera, the source choice leads to the live screen, where starting from the side panel shows the
// posture badge and durations that count up; with recorded head motion standing for earbuds, the
// calibration step leads there too.
#include "FileCameraPacing.h"
#include "LayoutCheck.h"
#include "PortraitVideo.h"
#include "QmlTestHarness.h"
#include "TestData.h"
#include "TestEnvironment.h"
#include "app/AppDelegate.h"
#include "localization/LocalizationManager.h"
#include "monitoring/MonitoringScreenViewModel.h"
#include "shell/AppNavigationModel.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

namespace {

// Views made by loaders and scroll views hang in the visual tree, not always among QObject children.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *findItem(QQuickWindow *window, const char *name)
{
    return findItem(window->contentItem(), QString::fromLatin1(name));
}

// Image.Ready
constexpr int imageReady = 1;

bool isShown(QQuickItem *item)
{
    return item && item->isVisible() && item->width() > 0 && item->height() > 0;
}

// Waits for the named item to be on screen and clicks its centre.
::testing::AssertionResult clickWhenShown(QQuickWindow *window, const char *name, int timeoutMs = 20000)
{
    QQuickItem *item = nullptr;
    if (!QTest::qWaitFor([&] { item = findItem(window, name); return isShown(item) && item->isEnabled(); }, timeoutMs))
        return ::testing::AssertionFailure() << name << " never came on screen enabled";
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    return ::testing::AssertionSuccess();
}

TEST(MonitoringScreenDisplay, StartingFromTheSidePanelShowsTheBadgeAndCountingDurations)
{
    if (!TestData::exists("astronaut.png"))
        GTEST_FAIL() << TestData::missingMessage("astronaut.png").toStdString();
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    QTemporaryDir dir;
    const cv::Mat portrait = cv::imread(TestData::path("astronaut.png").toStdString(), cv::IMREAD_COLOR);
    const QString video = writePortraitVideo(dir.filePath("portrait.avi"), portrait);
    ASSERT_FALSE(video.isEmpty());
    qputenv("ZADADUR_CAMERA_FILE", video.toLocal8Bit());
    // Every picture reaches the monitoring however loaded the machine is.
    const SteppingFileCamera stepping;

    QmlTestHarness harness;
    AppDelegate delegate;
    harness.watch(delegate.engine());
    delegate.finishLaunching({"zadadur"});
    MonitoringScreenViewModel *model = delegate.monitoringViewModel();
    QQuickWindow *window = delegate.mainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 20000));

    // The section opens at the source choice; the camera card leads to the live screen (access is granted).
    ASSERT_TRUE(QTest::qWaitFor([&] { return isShown(findItem(window, "setupSourceChoice")); }, 20000));
    window->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/monitoring-source-choice.png"));
    ASSERT_TRUE(clickWhenShown(window, "setupCameraCard"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return isShown(findItem(window, "setupMonitoringView")); }, 10000));
    EXPECT_FALSE(isShown(findItem(window, "postureBadge")));

    ASSERT_TRUE(clickWhenShown(window, "monitoringToggle")) << "the file camera is listed and allowed";
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->isMonitoring(); }, 10000)) << model->postureHint().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return isShown(findItem(window, "postureBadge")); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->currentPostureState() != CervicalPostureState::noHeadDetected; }, 30000))
        << "no face found in the portrait";

    QQuickItem *total = findItem(window, "metricsTotal");
    ASSERT_NE(total, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return total->property("text").toString() != QStringLiteral("0:00"); }, 30000))
        << "the session's total never counted";
    const QString first = total->property("text").toString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return total->property("text").toString() != first; }, 30000))
        << "the total stopped at " << first.toStdString();
    window->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/monitoring-screen.png"));

    ASSERT_TRUE(clickWhenShown(window, "monitoringToggle"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->isMonitoring(); }, 10000));

    // Leaving the idle section and coming back starts at the choice again.
    delegate.navigationModel()->setSelectedSectionRawValue(QStringLiteral("training"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !findItem(window, "setupMonitoringView"); }, 10000));
    delegate.navigationModel()->setSelectedSectionRawValue(QStringLiteral("healthMonitoring"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return isShown(findItem(window, "setupSourceChoice")); }, 10000));
    EXPECT_FALSE(findItem(window, "setupMonitoringView"));
    qunsetenv("ZADADUR_CAMERA_FILE");
}

TEST(MonitoringScreenDisplay, EarbudsCalibrationLeadsToTheLiveScreen)
{
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    qunsetenv("ZADADUR_CAMERA_FILE");
    qputenv("ZADADUR_HEADPHONE_MOTION_FILE", QByteArray(TEST_SOURCE_DIR "/../../ZadadurPlatform/motion/data/nod-and-turn.motion"));

    QmlTestHarness harness;
    AppDelegate delegate;
    harness.watch(delegate.engine());
    delegate.finishLaunching({"zadadur"});
    MonitoringScreenViewModel *model = delegate.monitoringViewModel();
    QQuickWindow *window = delegate.mainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 20000));

    ASSERT_TRUE(clickWhenShown(window, "setupAirPodsCard"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return isShown(findItem(window, "setupCalibration")); }, 10000));
    // As first shown, before any language change lays its texts out again, the header's title keeps
    // its room beside the connection state.
    ASSERT_TRUE(harness.waitForRendered(window));
    expectLayoutFits(window, QStringLiteral("earbuds calibration as first shown"));
    ASSERT_TRUE(clickWhenShown(window, "calibrateButton", 20000))
        << "the button never enabled: " << model->airPodsStatusText().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return isShown(findItem(window, "setupMonitoringView")); }, 10000))
        << model->airPodsStatusText().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return isShown(findItem(window, "postureBadge")); }, 10000));
    // The posture picture has cross-faded to its image.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QQuickItem *picture = findItem(window, "monitoringPicture");
        QQuickItem *image = picture ? findItem(picture, QStringLiteral("postureImage")) : nullptr;
        return image && image->opacity() == 1.0 && image->property("status").toInt() == imageReady;
    }, 10000));
    window->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/monitoring-earbuds.png"));

    bool stopped = false;
    model->stopMonitoring([&] { stopped = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return stopped; }, 10000));
    qunsetenv("ZADADUR_HEADPHONE_MOTION_FILE");
}

} // namespace
