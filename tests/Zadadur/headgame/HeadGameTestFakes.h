#pragma once
// Stand-ins for the head games' controls: a tracker the test drives, a step timer it fires by hand and
// cues that only count (the earbuds and camera-yaw services are the monitoring screen's).
#include "headgame/HeadGameOnboardingViewModel.h"
#include "starship/HeadControlledGameViewModel.h"

#include "camera/CaptureSession.h"
#include "fakes/MonitoringScreenFakes.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <vector>

class FakeHeadTracker final : public HeadGamePoseTracking
{
public:
    void setDelegate(HeadGamePoseTrackingDelegate *newDelegate) override { delegate = newDelegate; }
    void setBodyPreviewEnabled(bool enabled) override { bodyPreview = enabled; }
    CameraAuthorizationStatus authorizationStatus() const override { return authorization; }
    std::shared_ptr<CaptureSession> session() const override { return captureSession; }
    void startTracking() override
    {
        ++starts;
        captureSession->startRunning();
    }
    void stopTracking(std::function<void()> onStopped) override
    {
        ++stops;
        captureSession->stopRunning();
        if (onStopped)
            pendingStops.push_back(std::move(onStopped));
    }
    void requestAuthorization() override { ++authorizationRequests; }
    void setPreferredCameraDevice(const CaptureDevicePointer &device) override { preferred.push_back(device); }
    // The camera queue carries out the stops.
    void finishStops()
    {
        auto stops = std::move(pendingStops);
        pendingStops.clear();
        for (auto &stop : stops)
            stop();
    }

    HeadGamePoseTrackingDelegate *delegate = nullptr;
    bool bodyPreview = false;
    CameraAuthorizationStatus authorization = CameraAuthorizationStatus::authorized;
    std::shared_ptr<CaptureSession> captureSession = std::make_shared<CaptureSession>();
    int starts = 0;
    int stops = 0;
    int authorizationRequests = 0;
    std::vector<CaptureDevicePointer> preferred;
    std::vector<std::function<void()>> pendingStops;
};

class ManualStepTimer final : public HeadGameStepTimer
{
public:
    void start(std::function<void()> newStep) override { step = std::move(newStep); }
    void stop() override { step = nullptr; }
    bool isActive() const override { return bool(step); }
    void fire()
    {
        if (step)
            step();
    }
    std::function<void()> step;
};

class CountingCues final : public HeadGameCuePlaying
{
public:
    void play(Cue cue) override { played.push_back(cue); }
    void stopAll() override { ++stops; }
    std::vector<Cue> played;
    int stops = 0;
};

#include "fakes/GameRestartFakes.h"

// A correction over the earbuds whose camera is the fake camera-yaw service, with the camera allowed.
inline std::unique_ptr<HeadGameAirPodsCameraCorrection> makeFakeCorrection(FakeAirPodsService &airPods,
                                                                           std::shared_ptr<FakeCameraService> yawService)
{
    HeadGameAirPodsCameraCorrection::Environment environment;
    environment.authorizationStatus = [] { return CameraAuthorizationStatus::authorized; };
    environment.requestAccess = [](std::function<void(bool)>) {};
    environment.cameraFactory = [yawService] {
        return HeadGameAirPodsCameraCorrection::CameraInput{nullptr, yawService, yawService};
    };
    environment.cameras = [] { return QList<CameraDeviceInfo>{}; };
    return std::make_unique<HeadGameAirPodsCameraCorrection>(&airPods, environment);
}


// A game model over these fakes and the monitoring screen's: a clock the test sets, a step timer it
// fires, a fake tracker (made when the model asks), earbuds, camera-yaw service and restart input.
struct HeadGameModelRig
{
    std::unique_ptr<HeadControlledGameViewModel> makeModel(CervicalMonitoringSource::Value source,
                                                           QStringList arguments = {},
                                                           AirPodsMonitoringStatus status = AirPodsMonitoringStatus::idle)
    {
        HeadControlledGameViewModel::Environment environment;
        environment.mediaClock = [this] { return now; };
        environment.stepTimer = timer;
        environment.cues = cues;
        environment.arguments = arguments;
        environment.cameras = [this] { return cameraList; };
        environment.runSeed = 7;
        correction = makeFakeCorrection(airPods, yawService);
        restart = std::make_unique<GameWristRestartController>(
            GameWristRestartController::DetectionMode::hands, true, [this] { return restartInput; },
            [] { return CameraAuthorizationStatus::authorized; }, [this] { return now; });
        return std::make_unique<HeadControlledGameViewModel>(
            source, airPods, status, correction.get(), 42, recorder, restart.get(),
            [this] {
                auto made = std::make_unique<FakeHeadTracker>();
                made->authorization = trackerAuthorization;
                tracker = made.get();
                return made;
            },
            environment);
    }

    double now = 1000;
    // What the game finds when it lists the cameras.
    QList<CameraDeviceInfo> cameraList;
    // The camera permission the tracker finds when the model makes it.
    CameraAuthorizationStatus trackerAuthorization = CameraAuthorizationStatus::authorized;
    std::shared_ptr<ManualStepTimer> timer = std::make_shared<ManualStepTimer>();
    std::shared_ptr<CountingCues> cues = std::make_shared<CountingCues>();
    std::shared_ptr<FakeCameraService> yawService = std::make_shared<FakeCameraService>();
    std::shared_ptr<FakeRestartInput> restartInput = std::make_shared<FakeRestartInput>();
    FakeAirPodsService airPods;
    StarshipPerformanceRecorder recorder{false, 600, std::nullopt, [] { return 0.0; }};
    std::unique_ptr<HeadGameAirPodsCameraCorrection> correction;
    std::unique_ptr<GameWristRestartController> restart;
    FakeHeadTracker *tracker = nullptr;
};

// An onboarding model over fakes: a fake tracker (made when the model asks), a fake earbuds service, a
// correction over a fake camera-yaw service, a tick that only counts, and games made on fakes. The model
// is reset as its screen would on showing it, and counts its start requests.
struct HeadGameOnboardingRig
{
    std::unique_ptr<HeadGameOnboardingViewModel> makeModel()
    {
        correction = makeFakeCorrection(airPods, yawService);
        auto model = std::make_unique<HeadGameOnboardingViewModel>(airPods, correction.get(), onboardingEnvironment());
        model->onStartGame = [this] { ++startRequests; };
        model->resetForAppear();
        return model;
    }

    HeadGameOnboardingViewModel::Environment onboardingEnvironment()
    {
        HeadGameOnboardingViewModel::Environment environment;
        environment.makeTracker = [this] {
            auto made = std::make_unique<FakeHeadTracker>();
            tracker = made.get();
            return made;
        };
        environment.cameras = [] { return QList<CameraDeviceInfo>{}; };
        environment.playTick = [this] { ++ticks; };
        environment.makeAirPodsService = [this] {
            auto made = std::make_unique<FakeAirPodsService>();
            freshAirPods = made.get();
            return made;
        };
        environment.gameTrackerFactory = [] { return std::make_unique<FakeHeadTracker>(); };
        environment.gameEnvironment = [] {
            HeadControlledGameViewModel::Environment game;
            game.mediaClock = [] { return 0.0; };
            game.stepTimer = std::make_shared<ManualStepTimer>();
            game.cues = std::make_shared<CountingCues>();
            game.cameras = [] { return QList<CameraDeviceInfo>{}; };
            return game;
        };
        environment.performanceRecorder = [this]() -> StarshipPerformanceRecorder & { return recorder; };
        return environment;
    }

    // A camera reading of the onboarding tracker, handled as the main thread gets to it.
    void reportPose(float yaw, float pitch, double timestamp)
    {
        HeadPoseTrackerPose pose;
        pose.smoothedYaw = yaw;
        pose.smoothedPitch = pitch;
        pose.timestamp = timestamp;
        tracker->delegate->headGamePoseTrackerDidUpdatePose(pose);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    FakeAirPodsService airPods;
    FakeAirPodsService *freshAirPods = nullptr;
    std::shared_ptr<FakeCameraService> yawService = std::make_shared<FakeCameraService>();
    std::unique_ptr<HeadGameAirPodsCameraCorrection> correction;
    StarshipPerformanceRecorder recorder{false, 600, std::nullopt, [] { return 0.0; }};
    FakeHeadTracker *tracker = nullptr;
    int ticks = 0;
    int startRequests = 0;
};
