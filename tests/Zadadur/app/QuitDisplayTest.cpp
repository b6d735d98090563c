// The program ends cleanly however soon it quits: every screen of the training catalogue opened (so its
// sounds, cameras, pages and workers start) and the program ended at once; and the application quit
// with Ctrl+Q right after Starship, Zodiac 2048, Ski, the runner and Kung Fu were opened one after
// another, Kung Fu's first level playing its video, with the monitoring session saved. The second runs the application in a child process of this program, so
// the test sees the process end: a crash or a hang in the teardown fails it.
#include "QmlTestHarness.h"
#include "TestData.h"
#include "TestEnvironment.h"
#include "PortraitVideo.h"
#include "app/AppDelegate.h"
#include "camera/CameraPreferences.h"
#include "camera/FileCaptureDevice.h"
#include "followalong/FollowAlongLevelPickerModel.h"
#include "monitoring/CervicalMonitoringViewModel.h"
#include "monitoring/MonitoringScreenViewModel.h"
#include "shell/AppFeature.h"
#include "shell/AppNavigationModel.h"
#include "shell/ShellCatalogue.h"
#include "starship/HeadControlledGameViewModel.h"
#include "statistics/CervicalDataStore.h"
#include "statistics/CervicalSessionRepository.h"
#include "zodiac2048/HeadControlled2048GameViewModel.h"

#include <QDateTime>
#include <QPointer>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr char childVariable[] = "ZADADUR_QUIT_TEST_CHILD";
// The child's data folder, given by the parent, which reads the saved session there after the child ended.
constexpr char childDataVariable[] = "ZADADUR_QUIT_TEST_DATA";

// A portrait video played as the camera, stepping through its frames.
QString playPortraitAsCamera(const QTemporaryDir &folder)
{
    if (!TestData::exists("astronaut.png"))
        return {};
    const cv::Mat portrait = cv::imread(TestData::path("astronaut.png").toStdString(), cv::IMREAD_COLOR);
    const QString video = writePortraitVideo(folder.filePath("portrait.avi"), portrait);
    qputenv(FileCaptureDevice::environmentVariable, video.toLocal8Bit());
    qputenv(FileCaptureDevice::pacingEnvironmentVariable, "stepping");
    return video;
}

// Run many times in a row (ctest --repeat until-fail:30): each run must end cleanly.
TEST(QuitDisplay, EveryScreenOfTheCatalogueOpensAndTheProgramEndsAtOnce)
{
    QTemporaryDir folder;
    ASSERT_FALSE(playPortraitAsCamera(folder).isEmpty()) << TestData::missingMessage("astronaut.png").toStdString();
    QmlTestHarness harness;
    auto *host = qobject_cast<QQuickItem *>(harness.loadInline("import QtQuick\nItem {}\n", {}, {1280, 800}));
    ASSERT_NE(host, nullptr);
    ShellCatalogue catalogue(&harness.engine());
    std::vector<QPointer<QQuickItem>> screens;
    for (const AppFeature &feature : AppFeature::trainingFeatures()) {
        auto *screen = qobject_cast<QQuickItem *>(catalogue.createScreen(feature.id));
        ASSERT_NE(screen, nullptr) << feature.id.toStdString();
        screen->setParentItem(host);
        screen->setSize({1280, 800});
        screens.emplace_back(screen);
    }
    // The head games load their sounds when a game starts: start both games too.
    HeadControlledGameViewModel starship;
    HeadControlled2048GameViewModel zodiac;
    // A few turns of the event loop: the screens appear and start what they start; then the end.
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    // As a stack of the main window does with the screens it held (the engine stays until they are gone).
    for (const QPointer<QQuickItem> &screen : screens) {
        if (screen)
            screen->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One step of the child's script: when `ready` holds, `act` runs and the next step waits.
struct Step
{
    std::function<bool()> ready;
    std::function<void()> act;
};

QQuickItem *visibleBelow(QQuickItem *item, const QString &name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name && item->width() > 0)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = visibleBelow(child, name))
            return found;
    }
    return nullptr;
}

// The application as main() runs it, driven by a script; it reports when it was asked to quit and how
// many sessions the database holds once the event loop has ended.
TEST(QuitDisplay, ChildApplication)
{
    if (!qEnvironmentVariableIsSet(childVariable))
        GTEST_SKIP() << "run by QuitDisplay.CtrlQRightAfterFiveGamesOpenedEndsTheProgramWithTheSessionSaved";
    QTemporaryDir folder;
    ASSERT_FALSE(playPortraitAsCamera(folder).isEmpty());
    qputenv("XDG_DATA_HOME", qgetenv(childDataVariable));
    std::optional<AppDelegate> delegateHolder(std::in_place);
    AppDelegate &delegate = *delegateHolder;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    delegate.finishLaunching({"zadadur"});
    MonitoringScreenViewModel *monitoring = delegate.monitoringViewModel();
    QObject *stack = nullptr;
    const auto depth = [&] { return stack ? stack->property("depth").toInt() : 0; };
    const auto settled = [&] { return stack && !stack->property("busy").toBool(); };
    // A click on the game's card of the training section, scrolled into view first.
    const auto open = [&](const QString &id) {
        return Step {[&] { return settled() && depth() == 1; },
                     [&, id] {
                         QQuickItem *content = delegate.mainWindow()->contentItem();
                         QQuickItem *cell = visibleBelow(content, u"featureCell_"_s + id);
                         auto *scroll = qobject_cast<QQuickItem *>(visibleBelow(content, u"sectionScroll"_s));
                         ASSERT_NE(cell, nullptr) << id.toStdString();
                         ASSERT_NE(scroll, nullptr);
                         auto *scrolled = scroll->property("contentItem").value<QQuickItem *>();
                         const qreal bottom = scroll->property("contentHeight").toReal() - scroll->height();
                         scroll->setProperty("contentY", std::clamp(cell->mapToItem(scrolled, QPointF()).y(), 0.0,
                                                                    std::max(bottom, 0.0)));
                         const QPointF centre = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2));
                         QTest::mouseClick(delegate.mainWindow(), Qt::LeftButton, {}, centre.toPoint());
                     }};
    };
    const auto back = Step {[&] { return settled() && depth() == 2; },
                            [&] {
                                // What each screen's back button does.
                                auto *screen = stack->property("currentItem").value<QQuickItem *>();
                                QMetaObject::invokeMethod(screen, "dismiss");
                            }};
    std::vector<Step> script = {
        {[&] { return delegate.mainWindow() != nullptr; },
         [&] {
             delegate.revealMainWindow();
             delegate.mainWindow()->requestActivate();
         }},
        // Started as soon as the camera is chosen (asking while it is not only says what is missing).
        {[&] {
             if (!monitoring->isMonitoring())
                 monitoring->toggleMonitoring();
             return monitoring->isMonitoring();
         },
         [] {}},
        {[&] { return monitoring->sharedViewModel().currentStats().totalDuration() >= 1.0; },
         [&] {
             delegate.navigationModel()->setProperty("selectedSection", u"training"_s);
             stack = visibleBelow(delegate.mainWindow()->contentItem(), u"detailStack"_s);
         }},
        open(u"headGame"_s), back, open(u"zodiac2048"_s), back, open(u"skiGame"_s), back, open(u"marathonRunner"_s),
        back,
        // The training section lists the head-motion games only: Kung Fu is opened the way a card opens
        // its game.
        {[&] { return settled() && depth() == 1; },
         [&] {
             // The game's player clip becomes the camera, so that its level calibrates and plays its video.
             const QString clip = QStringLiteral(FOLLOW_ALONG_TEST_DATA "/kungFu_player.mp4");
             qputenv(FileCaptureDevice::environmentVariable, clip.toLocal8Bit());
             CameraPreferences::setPreferredUniqueID(u"file:"_s + clip);
             const QVariantMap feature {{u"id"_s, u"kungFu"_s}};
             QMetaObject::invokeMethod(qobject_cast<QQuickItem *>(stack)->parentItem(), "openTrainingFeature",
                                       Q_ARG(QVariant, feature));
         }},
        // Its first level, calibrated and playing its reference video.
        {[&] { return settled() && depth() == 2 && visibleBelow(stack->property("currentItem").value<QQuickItem *>(),
                                                                u"builtInLevelTile"_s); },
         [&] {
             QQuickItem *tile = visibleBelow(stack->property("currentItem").value<QQuickItem *>(), u"builtInLevelTile"_s);
             const QPointF centre = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2));
             QTest::mouseClick(delegate.mainWindow(), Qt::LeftButton, {}, centre.toPoint());
         }},
        {[&] {
             auto *screen = stack->property("currentItem").value<QQuickItem *>();
             auto *picker = screen ? screen->property("viewModel").value<FollowAlongLevelPickerModel *>() : nullptr;
             FollowAlongGameViewModel *game = picker ? picker->gameModel() : nullptr;
             QObject *player = game ? game->playerObject() : nullptr;
             return player && player->property("position").toLongLong() > 0;
         },
         [] {}},
        // The shortcut goes to the active window.
        {[&] {
             if (!delegate.mainWindow()->isActive())
                 delegate.mainWindow()->requestActivate();
             return settled() && depth() == 2 && delegate.mainWindow()->isActive();
         },
         [&] {
             std::printf("quit asked at %lld\n", QDateTime::currentMSecsSinceEpoch());
             std::fflush(stdout);
             QTest::keyClick(delegate.mainWindow(), Qt::Key_Q, Qt::ControlModifier);
             // Only so that a shortcut that does nothing fails here rather than at the parent's bound.
             QTimer::singleShot(std::chrono::minutes(1), [] {
                 std::printf("Ctrl+Q did not quit\n");
                 QCoreApplication::exit(1);
             });
         }},
    };
    std::size_t next = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (next < script.size() && script[next].ready())
            script[next++].act();
    });
    driver.start(50);
    // The parent bounds the whole run; the loop ends only through the quit.
    const int status = QCoreApplication::exec();
    std::printf("event loop ended at %lld\n", QDateTime::currentMSecsSinceEpoch());
    driver.stop();
    ASSERT_EQ(status, 0) << "Ctrl+Q did not quit";
    ASSERT_EQ(next, script.size()) << "ended before the quit";
    // As main() ends: the delegate first, then the application object.
    delegateHolder.reset();
    std::printf("delegate ended at %lld\n", QDateTime::currentMSecsSinceEpoch());
    std::fflush(stdout);
}

// The time from one "<what> at <ms>" line of the child's output to another, or -1.
qint64 between(const QString &output, const QString &from, const QString &to)
{
    const auto at = [&](const QString &what) -> qint64 {
        const qsizetype index = output.indexOf(what + u" at "_s);
        return index < 0 ? -1 : output.mid(index + what.size() + 4).section(u'\n', 0, 0).toLongLong();
    };
    const qint64 start = at(from);
    const qint64 end = at(to);
    return start < 0 || end < 0 ? -1 : end - start;
}

TEST(QuitDisplay, CtrlQRightAfterFiveGamesOpenedEndsTheProgramWithTheSessionSaved)
{
    if (!TestData::exists("astronaut.png"))
        GTEST_FAIL() << TestData::missingMessage("astronaut.png").toStdString();
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({u"--gtest_filter=QuitDisplay.ChildApplication"_s});
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), u"1"_s);
    environment.insert(QString::fromLatin1(childDataVariable), data.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start();
    ASSERT_TRUE(child.waitForStarted(30000));
    // A generous bound for the whole run on a loaded machine; the exit itself is measured, not bounded.
    const bool finished = child.waitForFinished(300000);
    const qint64 endedAt = QDateTime::currentMSecsSinceEpoch();
    QString output = QString::fromLocal8Bit(child.readAll());
    if (!finished) {
        child.kill();
        child.waitForFinished(10000);
    }
    ASSERT_TRUE(finished) << "the application never ended:\n" << output.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(u"[  PASSED  ] 1 test"_s)) << output.toStdString();

    // The session the child ran is in its database, as the next start would read it.
    CervicalSessionRepository repository(std::make_shared<CervicalDataStore>(
        CervicalDataStore::StoreType::sqlite, data.filePath(u"Zadadur/"_s + CervicalDataStore::fileName)));
    const QList<CervicalSessionSummary> sessions = repository.fetchRecentSessions(10);
    ASSERT_EQ(sessions.size(), 1) << output.toStdString();
    EXPECT_GT(sessions.first().duration, 0) << output.toStdString();

    // Observed, not asserted: a loaded machine may take longer.
    output += u"process ended at %1\n"_s.arg(endedAt);
    std::printf("the application ended %lld ms after Ctrl+Q (event loop %lld ms, delegate %lld ms, the rest %lld ms)\n",
                between(output, u"quit asked"_s, u"process ended"_s), between(output, u"quit asked"_s, u"event loop ended"_s),
                between(output, u"event loop ended"_s, u"delegate ended"_s),
                between(output, u"delegate ended"_s, u"process ended"_s));
}

} // namespace
