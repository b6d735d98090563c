// The Ski model on a real picture played as the camera with the real body detector: the body frames
// and calibration texts of a camera run, the camera handed to the wrist restart at a crash and taken back
// by the restart (the file-backed camera, like a webcam, serves one session at a time), and the camera
// let go when the model goes.
#include "PortraitVideo.h"
#include "TestData.h"
#include "TestEnvironment.h"
#include "camera/FileCaptureDevice.h"
#include "camera/VideoCapture.h"
#include "fakes/ScriptedCamera.h"
#include "localization/LocalizationManager.h"
#include "ski/SkiGameViewModel.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

namespace {

const QStringList calibrationTexts = {
    "Face the camera and stand naturally with arms uncrossed to calibrate…",
    "Stand naturally with arms uncrossed to calibrate 2D controls…",
    "Stand naturally and return your arms to the center",
    "Stand facing the camera with your shoulders and hips visible",
};

TEST(SkiGameCameraDisplay, CameraRunCrashHandOverAndRestartOnARealPicture)
{
    if (!TestData::exists("messi5.jpg"))
        GTEST_FAIL() << TestData::missingMessage("messi5.jpg").toStdString();
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    QTemporaryDir dir;
    const cv::Mat picture = cv::imread(TestData::path("messi5.jpg").toStdString(), cv::IMREAD_COLOR);
    const QString video = writePortraitVideo(dir.filePath("messi.avi"), picture);
    ASSERT_FALSE(video.isEmpty());
    qputenv(FileCaptureDevice::environmentVariable, video.toLocal8Bit());
    // Every picture analysed, however loaded the machine.
    qputenv(FileCaptureDevice::pacingEnvironmentVariable, "stepping");

    SkiGameViewModel::Dependencies d = SkiGameViewModel::Dependencies::standard();
    d.authorizationStatusProvider = [] { return CameraAuthorizationStatus::authorized; };
    d.wristAuthorization = [] { return CameraAuthorizationStatus::authorized; };
    d.makeMusicPlayer = [] { return nullptr; };
    d.launchArguments = {};
    const std::shared_ptr<VideoCapture> capture = d.videoCapture;
    auto model = std::make_unique<SkiGameViewModel>(std::move(d));
    ASSERT_TRUE(model->selectedCamera()) << "the file-backed camera is listed";

    model->scheduleAppear();
    model->chooseControlSource(CervicalMonitoringSource::camera);
    ASSERT_TRUE(waitUntil([&] { return model->body2DFrame() && !model->body2DFrame()->points.empty(); }, 60000))
        << model->detectionStatus().toStdString();
    EXPECT_TRUE(calibrationTexts.contains(model->detectionStatus())) << model->detectionStatus().toStdString();

    // The restart is offered when the capture runs at the crash: let the reconfigurations that the
    // camera's choice queued finish first (a session is rebuilt on each), as they have in a real run.
    bool configured = false;
    capture->performAfterPendingSessionOperations([&configured] { configured = true; });
    ASSERT_TRUE(waitUntil([&] { return configured; }));
    ASSERT_TRUE(capture->captureSession() && capture->captureSession()->isRunning());

    // A crash: the restart is enabled once the game's capture has stopped, then runs its own camera.
    SkiWebGameState crash;
    crash.sessionId = model->sessionId().value_or(QString());
    crash.phase = "Crashed";
    model->handlePageState(crash);
    EXPECT_FALSE(capture->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return model->wristRestart()->isEnabled(); }));
    bool restarted = false;
    model->wristRestart()->start([&] { restarted = true; });
    ASSERT_TRUE(waitUntil([&] { return model->wristRestart()->latestFrame().has_value(); }, 60000))
        << model->wristRestart()->cameraError().value_or("no frame").toStdString();
    EXPECT_FALSE(model->wristRestart()->cameraError());

    // The restart takes the camera back only after the restart's camera has closed.
    model->restartRun();
    EXPECT_FALSE(model->wristRestart()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return model->body2DFrame() && !model->body2DFrame()->points.empty(); }, 60000))
        << model->detectionStatus().toStdString();
    EXPECT_FALSE(model->detectionStatus().startsWith("Camera error")) << model->detectionStatus().toStdString();
    EXPECT_TRUE(capture->isEnabled());
    EXPECT_FALSE(restarted);

    // Leaving releases the camera.
    model.reset();
    EXPECT_FALSE(capture->isEnabled());
    bool stopped = false;
    capture->performAfterPendingSessionOperations([&stopped] { stopped = true; });
    EXPECT_TRUE(waitUntil([&] { return stopped; }));
    EXPECT_FALSE(capture->captureSession() && capture->captureSession()->isRunning());
    qunsetenv(FileCaptureDevice::environmentVariable);
    qunsetenv(FileCaptureDevice::pacingEnvironmentVariable);
}

} // namespace
