// The runner screen opened from the training grid, with its real page in the web engine and a picture
// played as the camera: the page becomes ready under the HUD and the camera preview, a killed render
// process shows the failure overlay with its reason and Retry builds a fresh page, and leaving the
// screen lets the camera go. Launched with "-GameKeyboardDebug", the keys run the grid's runner.
#include "PortraitVideo.h"
#include "QmlTestHarness.h"
#include "TestData.h"
#include "TestEnvironment.h"
#include "camera/CaptureSession.h"
#include "camera/FileCaptureDevice.h"
#include "camera/VideoCapture.h"
#include "fakes/MonitoringScreenFakes.h"
#include "localization/LocalizationManager.h"
#include "marathon/MarathonRunnerGameViewModel.h"
#include "marathon/MarathonRunnerWebSceneCoordinator.h"
#include "shell/AppNavigationModel.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <signal.h>

namespace {

class MarathonRunnerScreenDisplay : public ::testing::Test
{
public:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }

    // The runner's card of the training grid, opened; returns the screen's model.
    MarathonRunnerGameViewModel *openFromTheGrid()
    {
        auto *content = qobject_cast<QQuickItem *>(harness.load(
            "shell/MainContentView.qml", {{"navigationModel", QVariant::fromValue<QObject *>(&navigation)},
                                          {"monitoringViewModel", QVariant::fromValue(rig.model.get())}},
            {1400, 900}));
        if (!content)
            return nullptr;
        content->setSize({1400, 900});
        harness.settle();
        QMetaObject::invokeMethod(harness.find("detail"), "openTrainingFeature",
                                  Q_ARG(QVariant, QVariant(QVariantMap{{"id", "marathonRunner"}})));
        if (!harness.waitFor([&] { return harness.find("marathonRunnerGameView") != nullptr; }))
            return nullptr;
        return harness.find("marathonRunnerGameView")->property("viewModel").value<MarathonRunnerGameViewModel *>();
    }

    MarathonRunnerWebSceneCoordinator *coordinator()
    {
        QObject *page = harness.property("marathonPageLayer", "item").value<QObject *>();
        return page ? page->property("coordinator").value<MarathonRunnerWebSceneCoordinator *>() : nullptr;
    }

    // The page is ready and the coordinator feeds it the model's run.
    bool isSessionOpen(MarathonRunnerGameViewModel *model)
    {
        MarathonRunnerWebSceneCoordinator *c = coordinator();
        return c && c->bridge() && c->bridge()->state().kind == MarathonSceneBridging::State::Kind::ready
               && model->scenePublisher().sink() == c->sceneSink();
    }

    // Until the page has drawn a few more frames: what it shows now is in the picture.
    bool pageDrawsOn(int frames = 10)
    {
        const auto frameCount = [&]() -> std::optional<std::int64_t> {
            MarathonRunnerWebSceneCoordinator *c = coordinator();
            if (!c || !c->bridge())
                return std::nullopt;
            std::optional<MarathonDiagnosticsSource::DiagnosticsResult> result;
            c->bridge()->diagnostics([&](const MarathonDiagnosticsSource::DiagnosticsResult &r) { result = r; });
            if (!harness.waitFor([&] { return result.has_value(); }, 10000) || !result->diagnostics)
                return std::nullopt;
            return result->diagnostics->frameCount;
        };
        const std::optional<std::int64_t> from = frameCount();
        return from && harness.waitFor([&] { return frameCount().value_or(0) >= *from + frames; });
    }

    AppNavigationModel navigation{AppSection::training};
    MonitoringScreenRig rig;
    QmlTestHarness harness;
};

TEST_F(MarathonRunnerScreenDisplay, FromTheGridThePageRunsFailsRetriesAndLeavingFreesTheCamera)
{
    if (!TestData::exists("messi5.jpg"))
        GTEST_FAIL() << TestData::missingMessage("messi5.jpg").toStdString();
    QTemporaryDir dir;
    const cv::Mat picture = cv::imread(TestData::path("messi5.jpg").toStdString(), cv::IMREAD_COLOR);
    const QString video = writePortraitVideo(dir.filePath("runner.avi"), picture);
    ASSERT_FALSE(video.isEmpty());
    qputenv(FileCaptureDevice::environmentVariable, video.toLocal8Bit());
    // Every picture analysed, however loaded the machine.
    qputenv(FileCaptureDevice::pacingEnvironmentVariable, "stepping");

    MarathonRunnerGameViewModel *model = openFromTheGrid();
    ASSERT_NE(model, nullptr);
    const std::shared_ptr<VideoCapture> capture = model->videoCapture();
    ASSERT_NE(capture, nullptr);

    // The page is ready (the coordinator listens to the model) once a run has a session.
    ASSERT_TRUE(harness.waitFor([&] { return model->setupStageName() == "choosingControlSource"; }));
    model->chooseControlSource(QStringLiteral("camera"));
    if (!model->showCameraPreview())
        model->toggleCameraPreview();
    const auto sessionOpen = [&] { return isSessionOpen(model); };
    ASSERT_TRUE(harness.waitFor(sessionOpen, 60000)) << model->webRendererFailureText().toStdString();
    ASSERT_TRUE(harness.waitFor([&] { return capture->captureSession() && capture->captureSession()->isRunning(); },
                                30000));
    ASSERT_TRUE(harness.waitFor([&] {
        auto *preview = qobject_cast<QQuickItem *>(harness.find("marathonCameraPreview"));
        return preview && preview->isVisible();
    }));
    EXPECT_TRUE(harness.find("marathonHudPanel")->property("visible").toBool());
    // The preview shows an analysed picture and the page its run.
    EXPECT_TRUE(harness.waitFor([&] { return model->bodyPreviewFrame().has_value(); }, 60000));
    EXPECT_TRUE(pageDrawsOn());
    harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/marathon-runner-screen.png"));

    // A killed render process: the failure overlay with its reason; Retry brings a fresh page.
    auto *surface = qobject_cast<QQuickItem *>(harness.find("marathonPageSurface"));
    ASSERT_NE(surface, nullptr);
    const qint64 pid = surface->property("renderProcessPid").toLongLong();
    ASSERT_GT(pid, 0);
    MarathonRunnerWebSceneCoordinator *first = coordinator();
    ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    ASSERT_TRUE(harness.waitFor([&] { return model->hasWebRendererFailure(); }, 30000));
    // The engine reports the lost process as a termination or, when busy, first as a failed load.
    const QString failure = model->webRendererFailureText();
    EXPECT_TRUE(failure == GameWebView::renderProcessTerminatedMessage || failure.startsWith("navigation failed: "))
        << failure.toStdString();
    EXPECT_TRUE(harness.waitFor([&] { return harness.property("marathonFailureOverlay", "visible").toBool(); }));
    EXPECT_EQ(harness.property("failureReason", "text").toString(), "游戏画面没有响应或出现错误。请重试；详细原因已记录到日志。")
        << "the reason is the log's";
    harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/marathon-runner-failure.png"));

    auto *retry = qobject_cast<QQuickItem *>(harness.find("failureRetryButton"));
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                      retry->mapToScene(QPointF(retry->width() / 2, retry->height() / 2)).toPoint());
    ASSERT_TRUE(harness.waitFor([&] { return !model->hasWebRendererFailure(); }));
    model->chooseControlSource(QStringLiteral("camera"));
    ASSERT_TRUE(harness.waitFor([&] { return sessionOpen() && coordinator() != first; }, 60000))
        << model->webRendererFailureText().toStdString();
    EXPECT_FALSE(harness.find("marathonFailureOverlay")->property("visible").toBool());

    // Leaving: the screen goes and the camera with it.
    auto *close = qobject_cast<QQuickItem *>(harness.find("marathonCloseButton"));
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                      close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
    ASSERT_TRUE(harness.waitFor([&] { return harness.property("detailStack", "depth").toInt() == 1; }));
    EXPECT_TRUE(harness.waitFor([&] { return !capture->captureSession() || !capture->captureSession()->isRunning(); },
                                30000));
    qunsetenv(FileCaptureDevice::environmentVariable);
    qunsetenv(FileCaptureDevice::pacingEnvironmentVariable);
}

// Launched with "-GameKeyboardDebug" (AppMarathonKeyboardDisplayTest): the grid's runner starts in keyboard
// mode, without controls, and the keys run it on the page.
TEST_F(MarathonRunnerScreenDisplay, KeyboardDebugRunsFromTheGrid)
{
    if (!QCoreApplication::arguments().contains(MarathonRunnerGameViewModel::keyboardDebugArgument))
        GTEST_SKIP() << "runs as AppMarathonKeyboardDisplayTest, launched with -GameKeyboardDebug";
    MarathonRunnerGameViewModel *model = openFromTheGrid();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(harness.waitFor([&] { return model->isKeyboardDebugEnabled(); }));
    ASSERT_TRUE(harness.waitFor([&] { return isSessionOpen(model); }, 60000))
        << model->webRendererFailureText().toStdString();
    EXPECT_FALSE(harness.find("marathonControlColumn")->property("visible").toBool());
    EXPECT_EQ(harness.property("marathonRunStateTag", "text").toString(), "RUN");

    harness.window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(harness.window(), 20000));
    constexpr quint32 upArrow = 111;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, upArrow, 0, 0, QString());
    QCoreApplication::sendEvent(harness.window(), &press);
    ASSERT_TRUE(harness.waitFor([&] { return model->engine().snapshot().distanceMeters > 3; }, 20000));
    EXPECT_NE(harness.find("marathonDistanceMetric")->property("value").toString(), "0");
    harness.grab().save(QStringLiteral(SCREENSHOT_DIR "/marathon-runner-keyboard.png"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, {}, upArrow, 0, 0, QString());
    QCoreApplication::sendEvent(harness.window(), &release);
}

} // namespace
