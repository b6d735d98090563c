// The Starship game model on the real head tracker with a picture played as the camera: the face makes
// the control ready, the released renderer wait starts the run, and once the misses have drained the
// fuel the raise-your-wrist restart takes over the same camera.
#include "FileCameraPacing.h"
#include "PortraitVideo.h"
#include "StarshipTestRigs.h"
#include "TestData.h"
#include "TestEnvironment.h"

#include "camera/FileCaptureDevice.h"
#include "camera/VideoCapture.h"
#include "localization/LocalizationManager.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

namespace {

// Plays the whole path with only the earbuds faked: a still picture becomes a video file, an
// environment variable names it as the camera, and the game model and the wrist restart each open
// that one device in turn. Nothing is ticked by hand; each stage waits on a condition while Qt's
// event loop delivers frames and callbacks. The order carries the test: the variable is set before
// any camera is looked up, the run must end before the restart is enabled, and both users are
// stopped before the variable is cleared.
TEST(StarshipGameDisplay, AFaceOnTheFileCameraPlaysARunAndHandsTheCameraToTheRestart)
{
    if (!TestData::exists("messi5.jpg"))
        GTEST_FAIL() << TestData::missingMessage("messi5.jpg").toStdString();
    TestEnvironment::clearSettings();
    // The end reason is compared with a Simplified Chinese text below, so the language is fixed
    // before the model makes any text.
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    QTemporaryDir dir;
    const cv::Mat picture = cv::imread(TestData::path("messi5.jpg").toStdString(), cv::IMREAD_COLOR);
    const QString video = writePortraitVideo(dir.filePath("messi.avi"), picture);
    ASSERT_FALSE(video.isEmpty());
    qputenv(FileCaptureDevice::environmentVariable, video.toLocal8Bit());
    // Every picture reaches the tracker however loaded the machine is.
    const SteppingFileCamera stepping;
    const CaptureDevicePointer camera = FileCaptureDevice::fromEnvironment();
    ASSERT_TRUE(camera);
    EXPECT_EQ(std::static_pointer_cast<FileCaptureDevice>(camera)->pacing(), FileCaptureDevice::Pacing::stepping);

    FakeAirPodsService airPods;
    // A second owner of the input the controller's factory makes, so the test can reach its
    // capture later. It stays null until the controller calls the factory.
    std::shared_ptr<VisionWristRestartInput> restartInput;
    GameWristRestartController restart(GameWristRestartController::DetectionMode::hands, true, [&] {
        restartInput = std::make_shared<VisionWristRestartInput>(GameWristRestartController::DetectionMode::hands);
        return restartInput;
    });
    HeadGameAirPodsCameraCorrection correction(&airPods);
    StarshipPerformanceRecorder recorder(false, 600, std::nullopt, [] { return 0.0; });
    HeadControlledGameViewModel::Environment environment = HeadControlledGameViewModel::Environment::standard();
    environment.arguments = {};
    HeadControlledGameViewModel model(CervicalMonitoringSource::camera, airPods, AirPodsMonitoringStatus::idle,
                                      &correction, 42, recorder, &restart, &HeadPoseTrackerGameAdapter::makeDefault,
                                      environment);

    model.startSession();
    ASSERT_TRUE(model.selectedCamera());
    EXPECT_EQ(model.selectedCamera()->id, camera->uniqueID());
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.isControlInputReady(); }, 60000)) << model.statusMessage().toStdString();
    EXPECT_FALSE(model.isTracking()) << "held until the page shows the scene";

    model.setRendererWaiting(false);
    model.resumeRunIfReady();
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.isTracking(); }, 10000));

    // Supplies passed unclaimed, one after the other, drain the fuel (a hazard may not end it first).
    while (!model.isGameOver()) {
        // The count is read before the event goes in, so the wait below sees the effect of this
        // one miss.
        const int missed = model.missedSupplies();
        const StarshipWorldPoint at{0, 0, model.worldState().playerPosition().z};
        model.worldStateForTesting().appendEventsForTesting(
            {StarshipWorldEvent::supplyPassed(model.currentSupply()->id, at, 9, false)});
        // The miss that ends the run, or a hazard, may finish the game, so either outcome ends the
        // wait. A timeout leaves the test instead of looping for ever.
        ASSERT_TRUE(QTest::qWaitFor([&] { return model.missedSupplies() > missed || model.isGameOver(); }, 10000));
    }
    EXPECT_EQ(model.gameOverReason(), std::optional(QStringLiteral("燃料耗尽")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return restart.isEnabled(); }, 10000));
    ASSERT_TRUE(restart.camera());
    EXPECT_EQ(restart.camera()->uniqueID(), camera->uniqueID());

    restart.start([] {});
    ASSERT_TRUE(restartInput);
    EXPECT_TRUE(QTest::qWaitFor([&] { return restart.hasLatestFrame(); }, 60000)) << "the restart's camera delivers";

    // Taken before the stop, so the capture stays reachable whatever the restart lets go of.
    const std::shared_ptr<VideoCapture> capture = restartInput->capture();
    restart.stop();
    model.stopSession();
    // Set by a callback queued behind the capture's pending work, so the test does not leave while
    // the camera is still closing. Without a capture it stays false and the check below fails.
    bool settled = false;
    if (capture)
        capture->performAfterPendingSessionOperations([&settled] { settled = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return settled; }, 10000));
    // The variable belongs to the whole process, so later tests would see it too.
    qunsetenv(FileCaptureDevice::environmentVariable);
}

} // namespace
