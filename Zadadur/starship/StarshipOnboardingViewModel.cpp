/*
 * Adds Starship's tutorial, camera menu and launch to the shared head-game onboarding. The chosen
 * camera goes to the tracker, and to the earbuds correction's capture when there is one. A launch
 * runs once: launch() notes the source and status, tears the onboarding down, and the teardown's
 * callback builds the game through makeGame() and publishes it. The game borrows its earbuds
 * service from this model, so the model has to outlive it.
 */
#include "StarshipOnboardingViewModel.h"

#include "camera/CameraPreferences.h"
#include "gamehost/GameCameraList.h"
#include "headtracking/HeadPoseTracker.h"
#include "localization/Localized.h"

StarshipOnboardingViewModel::Environment StarshipOnboardingViewModel::Environment::standard()
{
    Environment environment;
    // Assigns only the base part of the environment; the three members that Starship adds are
    // filled in below.
    static_cast<HeadGameOnboardingViewModel::Environment &>(environment) = HeadGameOnboardingViewModel::Environment::standard();
    environment.cameras = [] { return getAllVideoDevices(); };
    // Stored as a function, not a result, so each game gets an environment made at its own launch.
    environment.gameEnvironment = &HeadControlledGameViewModel::Environment::standard;
    environment.performanceRecorder = []() -> StarshipPerformanceRecorder & { return StarshipPerformanceRecorder::shared(); };
    return environment;
}

HeadGameOnboardingViewModel::Flavor StarshipOnboardingViewModel::starshipFlavor()
{
    return {{HeadDirection::left, HeadDirection::right, HeadDirection::up},
            HeadDirection::forward,
            QStringLiteral("完成教学后，平视保持 1 秒即可开始"),
            QStringLiteral("平视并保持 1 秒也可开始"),
            QStringLiteral("检测到平视保持，正在启动..."),
            QStringLiteral("校准完成，准备开始")};
}

// The environment is used twice. The base class is initialised first and gets it unmoved; only
// then is it moved into the member. Moving it in the base call would leave the member empty.
StarshipOnboardingViewModel::StarshipOnboardingViewModel(HeadGameAirPodsMonitoring &airPodsService,
                                                         HeadGameAirPodsCameraCorrection *airPodsCameraCorrection,
                                                         Environment environment, QObject *parent)
    : HeadGameOnboardingViewModel(airPodsService, airPodsCameraCorrection, environment, starshipFlavor(), parent),
      m_starshipEnvironment(std::move(environment))
{
}

// Goes through the private constructor, which hands ownership of the new earbuds service to the
// base class.
StarshipOnboardingViewModel::StarshipOnboardingViewModel(QObject *parent)
    : StarshipOnboardingViewModel(makeStandardAirPodsService(), Environment::standard(), parent)
{
}

StarshipOnboardingViewModel::StarshipOnboardingViewModel(std::unique_ptr<HeadGameAirPodsMonitoring> airPodsService,
                                                         Environment environment, QObject *parent)
    : HeadGameOnboardingViewModel(std::move(airPodsService), environment, starshipFlavor(), parent),
      m_starshipEnvironment(std::move(environment))
{
}

// The game holds the services of the onboarding: it goes first, before the base lets them go.
StarshipOnboardingViewModel::~StarshipOnboardingViewModel() = default;

QString StarshipOnboardingViewModel::introductionText()
{
    return localized(QStringLiteral(
        "这是一款基于运动理念设计的颈部训练模块，在轻度颈部运动的同时完成专注和策略练习：\n\n"
        "• 原理：通过头部转动来驾驶星舰穿越障碍物，引导颈椎进行屈伸、旋转等多方向的主动活动，激活颈部深层稳定肌群。\n"
        "• 可能获益：有助于缓解长期低头、久坐办公或学习相关的颈肩酸胀、疲劳与不适感。\n"
        "• 适用人群：久坐办公人群、长期伏案学习者、经常低头看手机的用户等。\n\n"
        "本应用为运动辅助工具，非医疗器械，不提供医疗诊断或治疗。如有颈部不适、伤病史或健康疑虑，请咨询专业医师。"));
}

void StarshipOnboardingViewModel::applySelectedCameraToTracker()
{
    // The tracker takes the camera only while the onboarding really uses it: in the onboarding
    // stage, with the camera source and permission, and before the tutorial is done or a launch is
    // under way. There may also be no tracker yet.
    if (setupStage() != HeadGameSetupStage::onboarding || selectedControlSource() != CervicalMonitoringSource::camera
        || authorizationStatus() != CameraAuthorizationStatus::authorized || isTutorialDone() || isLaunchingGame()
        || !tracker())
        return;
    tracker()->setPreferredCameraDevice(m_selectedCamera ? m_selectedCamera->device : nullptr);
}

void StarshipOnboardingViewModel::refreshCameras()
{
    m_availableCameras = m_starshipEnvironment.cameras();
    // The new list is announced even if the selection survives and the method returns below.
    emit stateChanged();
    // A selected camera that is still present is kept. Otherwise, as when it was unplugged, the
    // preferred or best one replaces it, which may be none if the list is empty.
    if (m_selectedCamera && m_availableCameras.contains(*m_selectedCamera))
        return;
    m_selectedCamera = resolvePreferredOrBestCamera(m_availableCameras);
    applySelectedCameraToTracker();
    emit stateChanged();
}

void StarshipOnboardingViewModel::selectCamera(const CameraDeviceInfo &camera)
{
    m_selectedCamera = camera;
    CameraPreferences::setPreferredUniqueID(camera.id);
    const std::optional<HeadGameAirPodsCameraCorrection::CameraInput> &input = airPodsCameraCorrection()->cameraInput();
    // The earbuds correction may have a camera capture of its own, which has to follow the choice
    // as well.
    if (input && input->capture)
        input->capture->setPreferredCameraDevice(camera.device);
    applySelectedCameraToTracker();
    emit stateChanged();
}

void StarshipOnboardingViewModel::selectCameraByID(const QString &cameraID)
{
    // An ID missing from the current list changes nothing.
    if (const std::optional<CameraDeviceInfo> camera = gameCameraWithId(m_availableCameras, cameraID))
        selectCamera(*camera);
}

QVariantList StarshipOnboardingViewModel::availableCameraList() const
{
    return gameCameraList(m_availableCameras);
}

QVariantMap StarshipOnboardingViewModel::selectedCameraMap() const
{
    return gameCameraMap(m_selectedCamera);
}

void StarshipOnboardingViewModel::launch(bool keyboardDebug)
{
    // The first flag covers the time between the request and the end of the teardown, when there
    // is no game yet. It is not reset, so a second call does nothing.
    if (m_isHandingOver || m_launchedGame)
        return;
    m_isHandingOver = true;
    // Source and status are copied before the teardown, which may change them, and the callback
    // captures the copies.
    CervicalMonitoringSource::Value source = selectedControlSource();
    AirPodsMonitoringStatus status = airPodsStatus();
    if (keyboardDebug) {
        // Not a launch of the onboarding: everything it runs stops.
        forgetLaunch();
        source = CervicalMonitoringSource::camera;
        status = AirPodsMonitoringStatus::idle;
    }
    // Cleared before the teardown so that the start callback cannot fire while the onboarding is
    // going away.
    onStartGame = nullptr;
    tearDown([this, source, status, keyboardDebug] {
        m_launchedGame = makeGame(source, status, keyboardDebug);
        emit launchedGameChanged();
    });
}

std::unique_ptr<HeadControlledGameViewModel> StarshipOnboardingViewModel::makeGame(CervicalMonitoringSource::Value source,
                                                                                   AirPodsMonitoringStatus status,
                                                                                   bool keyboardDebug)
{
    const Environment &environment = m_starshipEnvironment;
    std::unique_ptr<HeadControlledGameViewModel> game;
    // This branch lends the game the onboarding's own service, status and correction, so the
    // earbuds state carries over. Keyboard debugging takes the other branch whatever the source.
    if (source == CervicalMonitoringSource::airPods && !keyboardDebug) {
        game = std::make_unique<HeadControlledGameViewModel>(
            CervicalMonitoringSource::airPods, airPodsService(), status, airPodsCameraCorrection(), std::nullopt,
            environment.performanceRecorder(), nullptr, environment.gameTrackerFactory, environment.gameEnvironment());
    } else {
        // The game receives the service by reference, so the member keeps it alive. Another call
        // through this branch replaces the service, so a game made earlier must be gone by then.
        m_launchAirPodsService = environment.makeAirPodsService();
        game = std::make_unique<HeadControlledGameViewModel>(
            CervicalMonitoringSource::camera, *m_launchAirPodsService, AirPodsMonitoringStatus::idle, nullptr,
            std::nullopt, environment.performanceRecorder(), nullptr, environment.gameTrackerFactory,
            environment.gameEnvironment());
    }
    if (keyboardDebug)
        game->setLaunchKeyboardPending(true);
    return game;
}
