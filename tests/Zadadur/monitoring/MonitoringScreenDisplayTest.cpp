// The health-monitoring screen in the running application, with a video of a real portrait played as
// the camera: starting from the side panel shows the posture badge and durations that count up.
#include "PortraitVideo.h"
#include "QmlTestHarness.h"
#include "TestData.h"
#include "TestEnvironment.h"
#include "app/AppDelegate.h"
#include "localization/LocalizationManager.h"
#include "monitoring/MonitoringScreenViewModel.h"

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

bool isShown(QQuickItem *item)
{
    return item && item->isVisible() && item->width() > 0 && item->height() > 0;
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

    QmlTestHarness harness;
    AppDelegate delegate;
    harness.watch(delegate.engine());
    delegate.finishLaunching({"zadadur"});
    MonitoringScreenViewModel *model = delegate.monitoringViewModel();
    QQuickWindow *window = delegate.mainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 20000));

    QQuickItem *toggle = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { toggle = findItem(window, "monitoringToggle"); return isShown(toggle); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return toggle->isEnabled(); }, 10000)) << "the file camera is listed and allowed";
    EXPECT_FALSE(isShown(findItem(window, "postureBadge")));

    const QPointF centre = toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->isMonitoring(); }, 10000)) << model->postureHint().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return isShown(findItem(window, "postureBadge")); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->currentPostureState() != CervicalPostureState::noHeadDetected; }, 30000))
        << "no face found in the portrait";

    QQuickItem *total = findItem(window, "metricsTotal");
    ASSERT_NE(total, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return total->property("text").toString() != QStringLiteral("0:00"); }, 10000))
        << "the session's total never counted";
    const QString first = total->property("text").toString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return total->property("text").toString() != first; }, 5000))
        << "the total stopped at " << first.toStdString();
    window->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/monitoring-screen.png"));

    bool stopped = false;
    model->stopMonitoring([&] { stopped = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return stopped; }, 10000)) << "the capture never finished stopping";
}

} // namespace
