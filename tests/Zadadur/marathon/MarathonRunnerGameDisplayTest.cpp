// The runner model on its real collaborators: a video played as the camera through the real body
// detector (a person, then the empty scene), with the camera handed to the wrist restart at game over
// and taken back by a restart (the file-backed camera, like a webcam, serves one session at a time),
// and a recording of earbuds replayed through the real earbuds service.
#include "PortraitVideo.h"
#include "TestData.h"
#include "TestEnvironment.h"
#include "camera/FileCaptureDevice.h"
#include "camera/VideoCapture.h"
#include "fakes/ScriptedCamera.h"
#include "localization/LocalizationManager.h"
#include "marathon/MarathonRunnerGameViewModel.h"
#include "motion/HeadphoneMotionManager.h"
#include "motion/HeadphoneMotionRecording.h"
#include "motion/ReplayHeadphoneMotionManager.h"
#include "system/MediaClock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <numbers>

namespace {

class AlwaysAuthorized final : public MarathonCameraAuthorizationProviding
{
public:
    CameraAuthorizationStatus authorizationStatus() const override { return CameraAuthorizationStatus::authorized; }
    void requestAccess(std::function<void(bool)> completion) override { completion(true); }
};

MarathonRunnerGameViewModel::Dependencies standardWithoutMusic(MarathonPerformanceRecorder &recorder)
{
    MarathonRunnerGameViewModel::Dependencies d = MarathonRunnerGameViewModel::Dependencies::standard();
    d.cameraAuthorization = std::make_shared<AlwaysAuthorized>();
    d.wristAuthorization = [] { return CameraAuthorizationStatus::authorized; };
    d.makeMusicPlayer = [] { return nullptr; };
    d.recorder = &recorder;
    return d;
}

TEST(MarathonRunnerGameDisplay, APersonLeavingThePicturePausesTheRun)
{
    if (!TestData::exists("messi5.jpg"))
        GTEST_FAIL() << TestData::missingMessage("messi5.jpg").toStdString();
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    QTemporaryDir dir;
    const cv::Mat person = letterboxed(cv::imread(TestData::path("messi5.jpg").toStdString(), cv::IMREAD_COLOR));
    const cv::Mat emptyScene(person.size(), CV_8UC3, cv::Scalar(40, 40, 40));
    // Four seconds of the person, then a long empty scene (the camera plays its video in a loop).
    const QString video = writeSceneVideo(dir.filePath("runner.avi"), {{person, 60}, {emptyScene, 600}}, 15);
    ASSERT_FALSE(video.isEmpty());
    qputenv(FileCaptureDevice::environmentVariable, video.toLocal8Bit());
    // Every picture analysed, however loaded the machine.
    qputenv(FileCaptureDevice::pacingEnvironmentVariable, "stepping");

    MarathonPerformanceRecorder recorder(true, 600, 0, [] { return currentMediaTime(); });
    MarathonRunnerGameViewModel::Dependencies d = standardWithoutMusic(recorder);
    const std::shared_ptr<VideoCapture> capture = d.videoCapture;
    capture->setPreferredCameraDevice(FileCaptureDevice::fromEnvironment());
    auto model = std::make_unique<MarathonRunnerGameViewModel>(std::move(d));
    model->prepareForControlChoice();
    model->chooseControlSource(CervicalMonitoringSource(CervicalMonitoringSource::camera));
    EXPECT_TRUE(capture->isEnabled());

    QStringList detections;
    ASSERT_TRUE(waitUntil([&] {
        if (detections.isEmpty() || detections.last() != model->detectionStatus())
            detections << model->detectionStatus();
        return model->bodyPreviewFrame().has_value();
    }, 60000)) << detections.join(" | ").toStdString();
    ASSERT_TRUE(waitUntil([&] {
        if (detections.last() != model->detectionStatus())
            detections << model->detectionStatus();
        return model->statusMessage() == "画面恢复后继续";
    }, 60000)) << detections.join(" | ").toStdString() << " / " << model->statusMessage().toStdString();
    EXPECT_TRUE(detections.contains("自然站立校准中...")) << detections.join(" | ").toStdString();
    EXPECT_EQ(model->detectionStatus(), "未检测到人体姿态");
    EXPECT_EQ(model->engine().snapshot().phase, MarathonRunPhase::pausedForTrackingLoss);
    EXPECT_GT(recorder.count(MarathonPerformanceEvent::poseNoPose), 0);

    // Game over: the restart gets the camera once the game's capture has stopped, and runs it itself.
    // Its overlay starts it as soon as it is enabled.
    bool restarted = false;
    GameWristRestartController *restart = model->wristRestart();
    QObject::connect(restart, &GameWristRestartController::isEnabledChanged, restart, [&restarted, restart] {
        if (restart->isEnabled())
            restart->start([&restarted] { restarted = true; });
    });
    model->handleGameOver();
    EXPECT_FALSE(capture->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return model->wristRestart()->isEnabled(); }));
    ASSERT_TRUE(waitUntil([&] { return model->wristRestart()->latestFrame().has_value(); }, 60000))
        << model->wristRestart()->cameraError().value_or("no frame").toStdString();
    EXPECT_FALSE(model->wristRestart()->cameraError());

    // A restart takes the camera back only after the restart's camera has closed.
    model->restartRun();
    EXPECT_FALSE(model->wristRestart()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return model->bodyPreviewFrame().has_value(); }, 60000))
        << model->detectionStatus().toStdString();
    EXPECT_FALSE(model->detectionStatus().startsWith("相机异常")) << model->detectionStatus().toStdString();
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

// Real earbuds recorded, played as far as the test says (manual pacing): connected and held straight
// while the player calibrates, then a look up and back.
TEST(MarathonRunnerGameDisplay, ReplayedEarbudsCalibrateAndJumpOnce)
{
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    QTemporaryDir dir;
    const QString path = dir.filePath("runner-head.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        out << "connect 0\n";
        for (int i = 1; i <= 350; ++i) {
            const double t = i * 0.02;
            // The sensor counts a look up positive.
            const double pitch = t >= 5 && t < 6 ? 25 * std::numbers::pi / 180 : 0;
            const HeadphoneQuaternion q = HeadphoneAttitude::fromEulerAngles(pitch, 0, 0).quaternion;
            out << QString("motion %1 %2 %3 %4 %5 0 0 0\n").arg(t).arg(q.x, 0, 'g', 17).arg(q.y, 0, 'g', 17)
                       .arg(q.z, 0, 'g', 17).arg(q.w, 0, 'g', 17);
        }
    }
    qputenv(headphoneMotionFileVariable, path.toLocal8Bit());
    qputenv(headphoneMotionPacingVariable, "manual");
    MarathonPerformanceRecorder recorder(true, 600, 0, [] { return currentMediaTime(); });
    auto model = std::make_unique<MarathonRunnerGameViewModel>(standardWithoutMusic(recorder));
    model->prepareForControlChoice();
    model->chooseControlSource(CervicalMonitoringSource(CervicalMonitoringSource::airPods));
    qunsetenv(headphoneMotionFileVariable);
    qunsetenv(headphoneMotionPacingVariable);
    // The replay the earbuds service made: it listens before the earbuds connect.
    const std::vector<std::shared_ptr<ReplayHeadphoneMotionManager>> replays = createdHeadphoneReplays();
    ASSERT_FALSE(replays.empty());
    ReplayHeadphoneMotionManager &replay = *replays.back();
    ASSERT_TRUE(waitUntil([&] { return replay.isDeviceMotionActive(); }));
    replay.advanceTo(1);
    ASSERT_TRUE(waitUntil([&] {
        return model->airPodsStatus() == AirPodsMonitoringStatus::calibrationRequired && model->canCalibrateAirPods();
    })) << model->detectionStatus().toStdString();
    EXPECT_EQ(model->setupStage(), GameMotionSetupStage::calibratingAirPods);
    EXPECT_FALSE(model->isTracking());

    model->calibrateAirPods();
    // The head stays still until the run tracks it.
    replay.advanceTo(4.98);
    ASSERT_TRUE(waitUntil([&] { return model->isTracking(); })) << model->detectionStatus().toStdString();
    EXPECT_EQ(model->setupStage(), GameMotionSetupStage::playing);
    EXPECT_EQ(model->statusMessage(), "AirPods 已校准");

    replay.advanceTo(7);
    // Until the look up has ended: its jump went in and the head looks straight again.
    ASSERT_TRUE(waitUntil([&] {
        return model->lastSceneActionID() > 0 && model->currentDirection() == HeadDirection::forward;
    })) << model->detectionStatus().toStdString();
    EXPECT_EQ(model->lastCommittedAction(), MarathonRunnerAction::jump);
    EXPECT_EQ(model->lastSceneActionID(), 1);
    EXPECT_EQ(recorder.count(MarathonPerformanceEvent::nativeActionCommit), 1);
    EXPECT_TRUE(waitUntil([&] { return model->engine().snapshot().distanceMeters > 0; })) << "the earbuds run cruises";
}

} // namespace
