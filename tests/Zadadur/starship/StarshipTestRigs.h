#pragma once
// The Starship models over the head games' fakes: a step timer the test fires by hand, cues that only
// count, the game model's rig and the onboarding's, whose games run on these fakes.
#include "../headgame/HeadGameTestFakes.h"

#include "fakes/GameRestartFakes.h"
#include "starship/HeadControlledGameViewModel.h"
#include "starship/StarshipOnboardingViewModel.h"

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

// A Starship onboarding model over the onboarding fakes, reset as its screen would on showing it, whose
// launched games run on fakes.
struct StarshipOnboardingRig : HeadGameOnboardingRig
{
    std::unique_ptr<StarshipOnboardingViewModel> makeModel()
    {
        correction = makeFakeCorrection(airPods, yawService);
        auto model = std::make_unique<StarshipOnboardingViewModel>(airPods, correction.get(), starshipEnvironment());
        model->onStartGame = [this] { ++startRequests; };
        model->resetForAppear();
        return model;
    }

    StarshipOnboardingViewModel::Environment starshipEnvironment()
    {
        StarshipOnboardingViewModel::Environment environment;
        static_cast<HeadGameOnboardingViewModel::Environment &>(environment) = onboardingEnvironment();
        environment.cameras = [] { return QList<CameraDeviceInfo>{}; };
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

    StarshipPerformanceRecorder recorder{false, 600, std::nullopt, [] { return 0.0; }};
};
