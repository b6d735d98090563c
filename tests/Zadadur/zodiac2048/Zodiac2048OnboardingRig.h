#pragma once
// A zodiac 2048 onboarding model over the head-game onboarding's fakes, whose games run on fake
// trackers (the last one made is gameTracker), players that only record and a settings file of their own.
#include "../headgame/HeadGameTestFakes.h"
#include "Zodiac2048TestFakes.h"

#include "zodiac2048/HeadGame2048OnboardingViewModel.h"

#include <QTemporaryDir>

struct Zodiac2048OnboardingRig : HeadGameOnboardingRig
{
    std::unique_ptr<HeadGame2048OnboardingViewModel> makeZodiacModel()
    {
        correction = makeFakeCorrection(airPods, yawService, [this] { return correctionCameraAccess; });
        HeadGameOnboardingViewModel::Environment environment = onboardingEnvironment();
        environment.gameTrackerFactory = [this] {
            auto made = std::make_unique<FakeHeadTracker>();
            gameTracker = made.get();
            return made;
        };
        auto model = std::make_unique<HeadGame2048OnboardingViewModel>(airPods, correction.get(), environment, [this] {
            HeadControlled2048GameViewModel::Environment game;
            game.random = [](std::uint32_t) { return std::uint32_t(0); };
            game.schedule = [](QObject *, int, std::function<void()>) {};
            game.settings = [this] {
                return std::make_unique<QSettings>(folder.filePath("game.ini"), QSettings::IniFormat);
            };
            game.audioPlayerFactory = players.factory();
            game.resourcesDirectory = folder.path();
            game.cameras = [] { return QList<CameraDeviceInfo>{}; };
            return game;
        });
        model->onStartGame = [this] { ++startRequests; };
        model->resetForAppear();
        return model;
    }

    QTemporaryDir folder;
    RecordingAudioPlayers players;
    FakeHeadTracker *gameTracker = nullptr;
    // What the earbuds' camera correction is told of the camera's access.
    CameraAuthorizationStatus correctionCameraAccess = CameraAuthorizationStatus::authorized;
};
