// The application as a user starts it, with a video of a real portrait played as the camera: monitoring
// is started from the floating panel, the panel and the main window show a posture, and quitting leaves
// the running session in the database.
#include "TestData.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "statistics/CervicalDataStore.h"
#include "monitoring/CervicalMonitoringViewModel.h"
#include "statistics/CervicalSessionRepository.h"
#include "monitoring/MonitoringScreenViewModel.h"
#include "app/AppDelegate.h"
#include "floatingpanel/DynamicIslandManager.h"
#include "floatingpanel/DynamicIslandPanel.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "PortraitVideo.h"

namespace {

QPoint centreOf(QQuickWindow *window, const QString &name)
{
    auto *item = window->contentItem()->findChild<QQuickItem *>(name);
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint() : QPoint(-1, -1);
}

TEST(ShellEndToEnd, MonitoringStartedFromThePanelShowsAPostureAndQuittingKeepsTheSession)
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

    AppDelegate delegate;
    delegate.finishLaunching({"zadadur"});
    MonitoringScreenViewModel *model = delegate.monitoringViewModel();
    DynamicIslandManager &manager = DynamicIslandManager::shared();
    DynamicIslandPanel *panel = manager.panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isExposed(); }, 5000));
    QTest::qWait(300);

    // The pill opens the card; its first button starts monitoring with the chosen camera.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(80, 24));
    ASSERT_TRUE(manager.isExpanded());
    QTest::qWait(400);
    QTest::mouseClick(panel, Qt::LeftButton, {}, centreOf(panel, "islandToggleButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->isMonitoring(); }, 10000)) << model->postureHint().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->currentPostureState() != CervicalPostureState::noHeadDetected; }, 30000))
        << "no face found in the portrait";
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.presentation().poseState == model->currentPostureState(); }, 2000));
    EXPECT_TRUE(manager.isMonitoring());
    const QString headline = panel->contentItem()->findChild<QQuickItem *>("islandHeadline")->property("text").toString();
    EXPECT_NE(headline, "Zadadur") << "the card speaks of the posture";
    panel->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/end-to-end-panel.png"));
    if (delegate.mainWindow())
        delegate.mainWindow()->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/end-to-end-main-window.png"));

    QTest::qWait(1500);
    const double counted = model->sharedViewModel().currentStats().totalDuration();
    ASSERT_GT(counted, 0);
    // Quitting: the session is not stopped, but what it counted is saved at once.
    delegate.applicationWillTerminate();
    EXPECT_TRUE(model->isMonitoring());
    CervicalSessionRepository repository(CervicalDataStore::shared());
    const QList<CervicalSessionSummary> sessions = repository.fetchRecentSessions(10);
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_GE(sessions.first().duration, counted - 1e-6);
    model->stopMonitoring();
    QTest::qWait(300);
}

} // namespace
