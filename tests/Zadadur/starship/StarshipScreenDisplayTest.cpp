// The real Starship screen under Xvfb: our page in the web engine, a face played as the camera through
// the real head tracker. The first acknowledged sync releases the run, the ship flies, a supply left
// alone is a miss; a killed render process shows the failure overlay and Retry resumes on a new page;
// minimising halts the run and restoring resumes it; with the debug keyboard, holding the supply's key
// collects it.
#include "../headgame/HeadGameQmlTestSupport.h"
#include "FileCameraPacing.h"
#include "PortraitVideo.h"
#include "QmlTestHarness.h"
#include "StarshipTestRigs.h"
#include "TestData.h"
#include "TestEnvironment.h"

#include "camera/FileCaptureDevice.h"
#include "headgame/HeadGameControlInterfaces.h"
#include "localization/LocalizationManager.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoSink>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <csignal>

namespace {

using namespace Qt::StringLiterals;

const QByteArray activeWindowHost = R"(
import QtQuick
import Zadadur
Item {
    id: host
    property HeadControlledGameViewModel viewModel
    property bool open: false
    Loader {
        anchors.fill: parent
        active: host.open
        sourceComponent: Component { HeadControlledGameView { viewModel: host.viewModel } }
    }
}
)";

class StarshipScreenDisplay : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!TestData::exists("messi5.jpg"))
            GTEST_FAIL() << TestData::missingMessage("messi5.jpg").toStdString();
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
        const cv::Mat picture = cv::imread(TestData::path("messi5.jpg").toStdString(), cv::IMREAD_COLOR);
        const QString video = writePortraitVideo(dir.filePath("messi.avi"), picture);
        ASSERT_FALSE(video.isEmpty());
        qputenv(FileCaptureDevice::environmentVariable, video.toLocal8Bit());
    }
    void TearDown() override
    {
        harness.reset();
        if (model)
            model->stopSession();
        // Stopping the session stops its camera.
        EXPECT_TRUE(QTest::qWaitFor([] { return !isAnyFileCameraStreaming(); }, 20000));
        model.reset();
        qunsetenv(FileCaptureDevice::environmentVariable);
    }

    void openScreen(QStringList arguments = {})
    {
        HeadControlledGameViewModel::Environment environment = HeadControlledGameViewModel::Environment::standard();
        environment.arguments = arguments;
        model = std::make_unique<HeadControlledGameViewModel>(
            CervicalMonitoringSource::camera, airPods, AirPodsMonitoringStatus::idle, &correction, 42, recorder,
            &restart, &HeadPoseTrackerGameAdapter::makeDefault, environment);
        harness = std::make_unique<QmlTestHarness>();
        ASSERT_TRUE(harness->loadInline(activeWindowHost, {{u"viewModel"_s, QVariant::fromValue(model.get())}},
                                        QSize(1280, 720)));
        // Without a window manager the application stays inactive until its window is activated; the
        // screen opens in an active window, as it does from the onboarding.
        harness->window()->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(harness->window()));
        harness->root()->setProperty("open", true);
        ASSERT_TRUE(harness->waitFor([&] { return harness->find(u"headControlledGameView"_s) != nullptr; }));
    }
    bool running(int timeoutMs = 90000)
    {
        return harness->waitFor([&] { return model->isTracking() && !model->isRendererWaiting(); }, timeoutMs);
    }

    QTemporaryDir dir;
    FakeAirPodsService airPods;
    GameWristRestartController restart{GameWristRestartController::DetectionMode::hands, true};
    HeadGameAirPodsCameraCorrection correction{&airPods};
    StarshipPerformanceRecorder recorder{false, 600, std::nullopt, [] { return 0.0; }};
    std::unique_ptr<HeadControlledGameViewModel> model;
    std::unique_ptr<QmlTestHarness> harness;
};

TEST_F(StarshipScreenDisplay, APageRunFliesSurvivesAKilledRendererAndHaltsWhileMinimised)
{
    openScreen();
    EXPECT_TRUE(model->isRendererWaiting()) << "held until the page acknowledges a sync";
    ASSERT_TRUE(running()) << model->statusMessage().toStdString();

    const double start = model->distanceTraveled();
    // A loaded machine draws the page slowly and the run waits for it: the wait is generous.
    EXPECT_TRUE(harness->waitFor([&] { return model->distanceTraveled() > start + 1000; }, 60000));

    // The face looks ahead, so the first supply (to the left) passes unclaimed.
    const int fuelBefore = model->fuel();
    ASSERT_TRUE(harness->waitFor([&] { return model->missedSupplies() >= 1 || model->isGameOver(); }, 60000))
        << model->statusMessage().toStdString() << " / " << model->detectionStatus().toStdString();
    EXPECT_EQ(model->collectedSupplies(), 0);
    EXPECT_LE(model->fuel(), fuelBefore - int(HeadControlledGameViewModel::supplyMissFuelPenalty));

    // Scene, status bar and the camera preview in one picture, once the preview shows the camera's picture:
    // its loader is there (and visible) before the preview is, and a loaded machine draws the first picture late.
    ASSERT_TRUE(harness->waitFor([&] {
        const QVideoSink *sink = model->trackerPreviewSource()->videoSink();
        return harness->property(u"starshipCameraPreview"_s, "item").value<QObject *>() != nullptr && sink
               && sink->videoFrame().isValid();
    }, 20000));
    const QImage picture = harness->grab();
    int lit = 0;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            lit += qGray(picture.pixel(x, y)) > 40;
    EXPECT_GT(lit, picture.width() * picture.height() / 16 / 20) << "more than a black frame";
    EXPECT_TRUE(isItemShown(*harness, u"starshipStatusBar"_s));
    picture.save(dir.filePath("starship-screen.png"));

    // The render process dies: the failure overlay, then Retry on a new page.
    const qint64 pid = harness->find(u"starshipWebSurface"_s)->property("renderProcessPid").toLongLong();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    ASSERT_TRUE(harness->waitFor([&] { return isItemShown(*harness, u"starshipFailureOverlay"_s); }, 30000));
    // The end of the process, or a call it left unanswered, whichever the page host reports first.
    EXPECT_FALSE(model->webRendererFailureText().isEmpty());
    EXPECT_EQ(harness->property(u"failureReason"_s, "text").toString(), u"游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。"_s)
        << "the reason is the log's";
    EXPECT_FALSE(model->isTracking());
    const int token = model->webRendererInstanceToken();
    clickItem(*harness, u"failureRetryButton"_s);
    ASSERT_TRUE(harness->waitFor([&] { return !isItemShown(*harness, u"starshipFailureOverlay"_s); }, 20000));
    EXPECT_EQ(model->webRendererInstanceToken(), token + 1);
    ASSERT_TRUE(running()) << model->statusMessage().toStdString();

    // Minimising halts the run; restoring resumes it.
    harness->window()->showMinimized();
    ASSERT_TRUE(harness->waitFor([&] { return model->areHostWatchdogsSuspended(); }, 10000));
    EXPECT_FALSE(model->isTracking());
    harness->window()->showNormal();
    harness->window()->requestActivate();
    ASSERT_TRUE(harness->waitFor([&] { return !model->areHostWatchdogsSuspended(); }, 10000));
    EXPECT_TRUE(running(30000));
}

TEST_F(StarshipScreenDisplay, WithTheKeyboardHoldingTheSupplysKeyCollectsIt)
{
    openScreen({u"-GameKeyboardDebug"_s});
    ASSERT_TRUE(harness->waitFor([&] { return model->isKeyboardDebugEnabled(); })) << "the launch argument turns it on";
    ASSERT_TRUE(running());
    ASSERT_TRUE(model->currentSupply());
    ASSERT_EQ(model->currentSupply()->direction, EngineHeadDirection::left) << "the first supply lies left";

    // A, by its key position, held until the supply is taken.
    constexpr quint32 codeA = 38;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, codeA, 0, 0);
    QCoreApplication::sendEvent(harness->window(), &press);
    EXPECT_TRUE(harness->waitFor([&] { return model->collectedSupplies() >= 1 || model->missedSupplies() >= 1; }, 60000));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, {}, codeA, 0, 0);
    QCoreApplication::sendEvent(harness->window(), &release);
    EXPECT_EQ(model->collectedSupplies(), 1);
    EXPECT_EQ(model->missedSupplies(), 0);
}

} // namespace
