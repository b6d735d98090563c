// The application as a user starts it, with a video of a real portrait played as the camera: monitoring
// is started from the floating panel, the panel and the main window show a posture, and quitting leaves
// the running session in the database.
#include "QmlTestHarness.h"
#include "TestData.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "statistics/CervicalDataStore.h"
#include "monitoring/CervicalMonitoringViewModel.h"
#include "statistics/CervicalSessionRepository.h"
#include "statistics/CervicalStatisticsRecords.h"
#include "monitoring/MonitoringScreenViewModel.h"
#include "app/AppDelegate.h"
#include "shell/AppNavigationModel.h"
#include "floatingpanel/DynamicIslandManager.h"
#include "floatingpanel/DynamicIslandPanel.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "FileCameraPacing.h"
#include "PortraitVideo.h"

using namespace Qt::StringLiterals;

namespace {

// Looks an item up by objectName and gives its centre in scene coordinates, which are what a mouse
// event sent to the window takes. A missing item yields (-1, -1), a point outside the window, so
// the click hits nothing and the check after it fails instead of a null pointer being used.
QPoint centreOf(QQuickWindow *window, const QString &name)
{
    auto *item = window->contentItem()->findChild<QQuickItem *>(name);
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint() : QPoint(-1, -1);
}

// Looked for in the item tree: rows are made by repeaters, the stack by a loader.
QQuickItem *visibleBelow(QQuickItem *item, const QString &name)
{
    // Qt's isVisible is false for each descendant of a hidden item too, so giving up the whole
    // subtree here loses no match.
    if (!item->isVisible())
        return nullptr;
    // An item with no width has not been laid out yet and has no centre worth clicking. It does
    // not count as found, but its children are still searched.
    if (item->objectName() == name && item->width() > 0)
        return item;
    // The search goes depth first in childItems order, so among several rows of the same name the
    // first one in that order is returned.
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = visibleBelow(child, name))
            return found;
    }
    return nullptr;
}

// Needs an item that exists and is already laid out: the click goes to wherever its centre is at
// this moment, so callers wait for moving content to settle first.
void clickCentre(QQuickWindow *window, QQuickItem *item)
{
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
}

TEST(ShellEndToEnd, MonitoringStartedFromThePanelShowsAPostureAndQuittingKeepsTheSession)
{
    // A missing picture fails the test rather than skipping it, and GTEST_FAIL leaves the test at
    // once.
    if (!TestData::exists("astronaut.png"))
        GTEST_FAIL() << TestData::missingMessage("astronaut.png").toStdString();
    // Settings and language are put in a known state before the delegate exists, so nothing read
    // during launch comes from an earlier test.
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    QTemporaryDir dir;
    const cv::Mat portrait = cv::imread(TestData::path("astronaut.png").toStdString(), cv::IMREAD_COLOR);
    const QString video = writePortraitVideo(dir.filePath("portrait.avi"), portrait);
    ASSERT_FALSE(video.isEmpty());
    qputenv("ZADADUR_CAMERA_FILE", video.toLocal8Bit());
    // Every picture reaches the monitoring however loaded the machine is.
    const SteppingFileCamera stepping;

    // Any QML warning of the application's engine fails the test.
    QmlTestHarness harness;
    // Declared after the harness and therefore destroyed before it, so the harness outlives the
    // engine it watches.
    AppDelegate delegate;
    // Watching starts before finishLaunching, so warnings raised while the launch loads its QML
    // are caught as well.
    harness.watch(delegate.engine());
    delegate.finishLaunching({"zadadur"});
    MonitoringScreenViewModel *model = delegate.monitoringViewModel();
    DynamicIslandManager &manager = delegate.islandManager();
    DynamicIslandPanel *panel = manager.panel();
    ASSERT_NE(panel, nullptr);
    // Being exposed is not enough: the panel fades in, and the test goes on only when the opacity
    // has arrived at exactly 1.0.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isExposed() && panel->opacity() == 1.0; }, 20000));
    // Looks the item up again at each poll, because it may not exist yet or may be replaced while
    // the panel changes shape.
    const auto visibleItem = [&](const char *name) {
        auto *item = panel->contentItem()->findChild<QQuickItem *>(name);
        return item && item->isVisible() && item->width() > 0;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return visibleItem("islandPill"); }, 20000));

    // The pill opens the card; its play button starts monitoring with the chosen camera.
    QTest::mouseClick(panel, Qt::LeftButton, {}, centreOf(panel, "islandPill"));
    // Checked without waiting: the click changes the manager's state at once, while the panel's
    // geometry follows later.
    ASSERT_TRUE(manager.isExpanded());
    // The button moves while the card grows, so its centre is taken only when the content has
    // reached 364 by 136.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->contentGeometry().size() == QSize(364, 136) && visibleItem("islandToggleButton"); }, 20000));
    QTest::mouseClick(panel, Qt::LeftButton, {}, centreOf(panel, "islandToggleButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->isMonitoring(); }, 10000)) << model->postureHint().toStdString();
    // The main window leaves "Choose How to Monitor" for the running monitoring screen.
    EXPECT_EQ(model->setupStage(), CervicalMonitoringSetupStage::monitoring);
    // Without a main window at this point the check is skipped. The lookup in the item tree proves
    // that the screen is really shown, not just that the model's stage changed.
    if (QQuickWindow *main = delegate.mainWindow())
        EXPECT_TRUE(QTest::qWaitFor([&] { return visibleBelow(main->contentItem(), u"setupMonitoringView"_s); }, 5000));
    // Leaving noHeadDetected takes a face found in the played video, so this wait covers the whole
    // way from camera picture to posture.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->currentPostureState() != CervicalPostureState::noHeadDetected; }, 30000))
        << "no face found in the portrait";
    // The panel receives the posture after the model does. Both are read in the same poll, so a
    // posture that changes meanwhile is not compared with an old one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.presentation().poseState == model->currentPostureState(); }, 2000));
    EXPECT_TRUE(manager.isMonitoring());
    const QString headline = panel->contentItem()->findChild<QQuickItem *>("islandHeadline")->property("text").toString();
    EXPECT_NE(headline, "Zadadur") << "the card speaks of the posture";
    panel->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/end-to-end-panel.png"));
    if (delegate.mainWindow())
        delegate.mainWindow()->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/end-to-end-main-window.png"));

    // Waits until at least one second has been counted, so that the saved session has a duration
    // that can be compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->sharedViewModel().currentStats().totalDuration() >= 1.0; }, 10000));
    // Read before quitting. Monitoring still runs, so the stored duration may be larger than this
    // but not smaller; the 1e-6 in the check below allows for rounding.
    const double counted = model->sharedViewModel().currentStats().totalDuration();
    // Quitting: the session is not stopped, but what it counted is saved at once.
    delegate.applicationWillTerminate();
    EXPECT_TRUE(model->isMonitoring());
    // A repository of the test's own over the shared store reads back what was written, without
    // going through the view models.
    CervicalSessionRepository repository(CervicalDataStore::shared());
    const QList<CervicalSessionSummary> sessions = repository.fetchRecentSessions(10);
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_GE(sessions.first().duration, counted - 1e-6);
    bool stopped = false;
    // Stopping finishes asynchronously, so the callback sets a flag and the event loop runs until
    // it is set.
    model->stopMonitoring([&] { stopped = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return stopped; }, 10000)) << "the capture never finished stopping";

    // The statistics section lists the session; its row opens the session's detail.
    delegate.revealMainWindow();
    QQuickWindow *window = delegate.mainWindow();
    ASSERT_NE(window, nullptr);
    delegate.navigationModel()->setProperty("selectedSection", u"statistics"_s);
    // Searches anew at each call, since the repeater may make its rows again and an item kept from
    // before could be gone.
    const auto firstRow = [&] { return visibleBelow(window->contentItem(), u"statisticsSessionRow"_s); };
    // The result is kept and asserted only after the screenshot, so a failing run still leaves a
    // picture of the section.
    const bool listed = QTest::qWaitFor([&] { return firstRow() != nullptr; }, 10000);
    window->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/end-to-end-statistics.png"));
    ASSERT_TRUE(listed);
    QQuickItem *row = firstRow();
    EXPECT_EQ(row->property("session").value<CervicalSessionDisplayModel>().summary.sessionID,
              sessions.first().sessionID);
    QTest::mouseClick(window, Qt::LeftButton, {}, row->mapToScene({row->width() / 2, row->height() / 2}).toPoint());
    QQuickItem *stack = visibleBelow(window->contentItem(), u"detailStack"_s);
    ASSERT_NE(stack, nullptr);
    // Depth 2 means the section's root with the detail above it. The stack is busy while its
    // transition runs, and the current item is read only after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stack->property("depth").toInt() == 2 && !stack->property("busy").toBool(); }, 5000));
    QObject *detail = stack->property("currentItem").value<QObject *>();
    EXPECT_EQ(detail->property("summary").value<CervicalSessionSummary>().sessionID, sessions.first().sessionID);
    window->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/end-to-end-session-detail.png"));

    // The detail leaves by Escape, by its back button and by another section; each time it is gone and
    // the root of the section shown is there.
    window->requestActivate();
    // Escape is meant for the active window, so the test waits until the focus has arrived before
    // it sends a key.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window; }, 5000));
    // Waits for an idle stack before clicking, so the click does not fall into the transition of
    // the previous step. Returns null when either wait times out, which the callers assert on.
    const auto openDetail = [&]() -> QObject * {
        if (!QTest::qWaitFor([&] { return firstRow() != nullptr && !stack->property("busy").toBool(); }, 10000))
            return nullptr;
        clickCentre(window, firstRow());
        if (!QTest::qWaitFor([&] { return stack->property("depth").toInt() == 2 && !stack->property("busy").toBool(); }, 5000))
            return nullptr;
        return stack->property("currentItem").value<QObject *>();
    };
    // Left means four things at once: only the root on the stack, no transition running, the old
    // screen destroyed and the expected root visible. The QPointer turns null when its object is
    // deleted, so a screen that is merely hidden does not pass.
    const auto leftTo = [&](const QString &root, QPointer<QObject> &shown) {
        return QTest::qWaitFor([&] {
            return stack->property("depth").toInt() == 1 && !stack->property("busy").toBool() && shown.isNull()
                && visibleBelow(window->contentItem(), root);
        }, 5000);
    };
    QPointer<QObject> shown = detail;
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(leftTo(u"statisticsView"_s, shown)) << "Escape";
    shown = openDetail();
    ASSERT_NE(shown, nullptr);
    // Searched inside the opened detail itself, so a back button elsewhere in the window cannot be
    // taken for it.
    clickCentre(window, shown->findChild<QQuickItem *>(u"backButton"_s));
    EXPECT_TRUE(leftTo(u"statisticsView"_s, shown)) << "the back button";
    shown = openDetail();
    ASSERT_NE(shown, nullptr);
    clickCentre(window, visibleBelow(window->contentItem(), u"sidebarRow_training"_s));
    EXPECT_TRUE(leftTo(u"trainingSection"_s, shown)) << "another section";
    window->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/end-to-end-section-after-detail.png"));

    // A game's control choice covers its own exit: Escape, the choice's back button and another
    // section leave it, and each time the screen is torn down.
    const auto openSki = [&]() -> QObject * {
        // Captured by reference: each poll stores what it found, and the click uses the card from
        // the last, successful poll.
        QQuickItem *card = nullptr;
        const bool listed = QTest::qWaitFor([&] {
            card = visibleBelow(window->contentItem(), u"featureCard_skiGame"_s);
            return card && !stack->property("busy").toBool();
        }, 10000);
        if (!listed)
            return nullptr;
        clickCentre(window, card);
        // The stack being at depth 2 does not show that the control choice is there, so its back
        // button must be visible too.
        const bool choosing = QTest::qWaitFor([&] {
            return stack->property("depth").toInt() == 2 && !stack->property("busy").toBool()
                && visibleBelow(window->contentItem(), u"setupBackButton"_s);
        }, 20000);
        return choosing ? stack->property("currentItem").value<QObject *>() : nullptr;
    };
    shown = openSki();
    ASSERT_NE(shown, nullptr);
    window->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/end-to-end-ski-choice.png"));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(leftTo(u"trainingSection"_s, shown)) << "Escape on the game";
    shown = openSki();
    ASSERT_NE(shown, nullptr);
    clickCentre(window, visibleBelow(window->contentItem(), u"setupBackButton"_s));
    EXPECT_TRUE(leftTo(u"trainingSection"_s, shown)) << "the choice's back button";
    shown = openSki();
    ASSERT_NE(shown, nullptr);
    // Goes back to the section the test visited first, so leaving the game is checked through the
    // sidebar in the other direction as well.
    clickCentre(window, visibleBelow(window->contentItem(), u"sidebarRow_statistics"_s));
    EXPECT_TRUE(leftTo(u"statisticsView"_s, shown)) << "another section during the game";
}

} // namespace
