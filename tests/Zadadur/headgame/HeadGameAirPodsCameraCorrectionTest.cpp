// The camera correction's state machine with a fake permission, earbuds service and camera service.
#include "HeadGameTestFakes.h"
#include "PostedEvents.h"

#include "camera/VideoCapture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The correction asks its environment for permission, cameras and services through callbacks that
// read this fixture's members at the moment of the call. Tests use this to change the permission
// between switching on and starting. The correction is a local variable of each test, so it is
// gone before the members it refers to.
class CorrectionTest : public ::testing::Test
{
protected:
    // The corrector is only pointed to, not owned, and may be null, which one of the tests uses.
    std::unique_ptr<HeadGameAirPodsCameraCorrection> makeCorrection(AirPodsYawCorrectionControlling *corrector)
    {
        HeadGameAirPodsCameraCorrection::Environment environment;
        environment.authorizationStatus = [this] { return authorization; };
        environment.requestAccess = [this](std::function<void(bool)> completion) {
            ++requests;
            // The answer is kept and not given, so a test chooses when it arrives and what has
            // happened in the meantime.
            pendingAnswer = std::move(completion);
        };
        environment.cameraFactory = [this] {
            ++inputsMade;
            // Without a capture the correction does not look for a camera, so the empty camera
            // list does no harm here. The same fake stands in for both services.
            return HeadGameAirPodsCameraCorrection::CameraInput{nullptr, service, service};
        };
        environment.cameras = [this] { return cameras; };
        return std::make_unique<HeadGameAirPodsCameraCorrection>(corrector, environment);
    }

    CameraAuthorizationStatus authorization = CameraAuthorizationStatus::authorized;
    int requests = 0;
    int inputsMade = 0;
    std::function<void(bool)> pendingAnswer;
    QList<CameraDeviceInfo> cameras;
    std::shared_ptr<FakeCameraService> service = std::make_shared<FakeCameraService>();
    FakeAirPodsService airPods;
};

// A session begins with activate and ends with shutdown; stop only pauses it. The switch is
// ignored before the session, is remembered while paused, and takes effect with the next activate.
TEST_F(CorrectionTest, TheSwitchWorksOnlyInASessionAndStartsOnActivation)
{
    const auto correction = makeCorrection(&airPods);
    correction->toggle();
    EXPECT_FALSE(correction->isEnabled());
    EXPECT_FALSE(correction->errorMessage());

    correction->activate();
    correction->stop(); // paused: available, not active
    correction->toggle();
    EXPECT_TRUE(correction->isEnabled());
    EXPECT_TRUE(correction->showPreview());
    EXPECT_FALSE(correction->isRunning());
    correction->activate();
    EXPECT_TRUE(correction->isRunning());
    EXPECT_EQ(service->starts, 1);
    // The corrector is told once, when the correction really starts, and not already when the
    // switch is turned on during the pause.
    EXPECT_EQ(airPods.correctionSwitches, std::vector<bool>{true});

    // Switching off keeps the session's flags.
    correction->toggle();
    EXPECT_FALSE(correction->isEnabled());
    EXPECT_FALSE(correction->isRunning());
    EXPECT_TRUE(correction->isSessionAvailable());
    EXPECT_EQ(airPods.correctionSwitches, (std::vector<bool>{true, false}));
    correction->shutdown();
    EXPECT_FALSE(correction->isSessionAvailable());
}

TEST_F(CorrectionTest, APermissionAnswerAfterSwitchingOffIsIgnored)
{
    authorization = CameraAuthorizationStatus::notDetermined;
    const auto correction = makeCorrection(&airPods);
    correction->activate();
    correction->toggle();
    EXPECT_TRUE(correction->isRequestingPermission());
    EXPECT_EQ(requests, 1);
    correction->toggle();
    EXPECT_FALSE(correction->isRequestingPermission());
    // The permission is now granted and the answer is positive, so only the switch having been
    // turned off in between can keep the correction from starting.
    authorization = CameraAuthorizationStatus::authorized;
    pendingAnswer(true);
    // Answers are handled through posted events, so nothing can be checked before the queue has
    // run.
    drainPosted();
    EXPECT_FALSE(correction->isEnabled());
    EXPECT_FALSE(correction->isRunning());

    // A refusal that does count shows the access text with the settings button.
    authorization = CameraAuthorizationStatus::notDetermined;
    correction->toggle();
    // This is the answer to the second request, which replaced the first one in `pendingAnswer`.
    pendingAnswer(false);
    drainPosted();
    EXPECT_EQ(correction->errorMessage(), HeadGameAirPodsCameraCorrection::accessDeniedMessage);
    EXPECT_TRUE(correction->canOpenCameraSettings());
}

// Three separate reasons to fail, each with its own text: no corrector, no camera, no permission.
// The button for the camera settings is offered for the missing permission but not for the missing
// camera.
TEST_F(CorrectionTest, StartingFailuresTurnTheSwitchOffWithTheirTexts)
{
    {
        const auto correction = makeCorrection(nullptr);
        correction->activate();
        correction->toggle();
        EXPECT_EQ(correction->errorMessage(), HeadGameAirPodsCameraCorrection::noCorrectorMessage);
    }
    {
        // No camera: only a correction with a capture looks for one.
        auto capture = VideoCapture::create(30, false);
        HeadGameAirPodsCameraCorrection::Environment environment;
        environment.authorizationStatus = [] { return CameraAuthorizationStatus::authorized; };
        environment.requestAccess = [](std::function<void(bool)>) {};
        environment.cameraFactory = [&] { return HeadGameAirPodsCameraCorrection::CameraInput{capture, service, service}; };
        environment.cameras = [] { return QList<CameraDeviceInfo>{}; };
        HeadGameAirPodsCameraCorrection withCapture(&airPods, environment);
        withCapture.activate();
        withCapture.toggle();
        EXPECT_FALSE(withCapture.isEnabled());
        EXPECT_FALSE(withCapture.isRunning());
        EXPECT_EQ(withCapture.errorMessage(), HeadGameAirPodsCameraCorrection::noCameraMessage);
        EXPECT_FALSE(withCapture.canOpenCameraSettings());
    }
    {
        // Access revoked between the switch and the start.
        const auto correction = makeCorrection(&airPods);
        correction->toggle(); // no session yet: nothing
        correction->activate();
        correction->stop();
        // Permission is still granted here, so the switch goes on although nothing runs yet. The
        // following activate asks again, finds it denied and turns the switch off.
        correction->toggle();
        ASSERT_TRUE(correction->isEnabled());
        authorization = CameraAuthorizationStatus::denied;
        correction->activate();
        EXPECT_FALSE(correction->isEnabled());
        EXPECT_EQ(correction->errorMessage(), HeadGameAirPodsCameraCorrection::accessDeniedMessage);
        EXPECT_TRUE(correction->canOpenCameraSettings());
    }
}

TEST_F(CorrectionTest, StaleYawReportsAreDropped)
{
    const auto correction = makeCorrection(&airPods);
    correction->activate();
    correction->toggle();
    ASSERT_TRUE(correction->isRunning());
    // A copy of the first run's callback, since stop empties the one in the service. It allows a
    // report to be sent from a run that is over.
    const auto firstRun = service->onCameraHeadYaw();
    firstRun(CameraHeadYawSample(0.1, QDateTime::currentDateTime()));
    firstRun(std::nullopt);
    drainPosted();
    // A report without a yaw is passed on too, so the corrector learns that the head is no longer
    // measured.
    EXPECT_EQ(airPods.yaws, (std::vector<std::optional<double>>{0.1, std::nullopt}));

    // Queued before a stop: dropped when it arrives.
    firstRun(CameraHeadYawSample(0.2, QDateTime::currentDateTime()));
    correction->stop();
    EXPECT_FALSE(service->onCameraHeadYaw());
    correction->activate();
    // By now a new run is active. This report and the queued 0.2 both belong to the earlier run,
    // so draining the queue leaves the two yaws from before.
    firstRun(CameraHeadYawSample(0.3, QDateTime::currentDateTime()));
    drainPosted();
    EXPECT_EQ(airPods.yaws.size(), 2u);
    service->sendYaw(CameraHeadYawSample(0.4, QDateTime::currentDateTime()));
    drainPosted();
    EXPECT_EQ(airPods.yaws.back(), std::optional(0.4));
    // Two activations, one input: it is kept over a pause and used again.
    EXPECT_EQ(inputsMade, 1);

    // A stop while not running only bumps the generation.
    correction->stop();
    // The first stop ended the run and told the corrector. The second must not send another
    // switch-off, so the count stays the same.
    const std::size_t switches = airPods.correctionSwitches.size();
    correction->stop();
    EXPECT_EQ(airPods.correctionSwitches.size(), switches);
}

} // namespace
