/*
 * The code leads a player from choosing a control source through calibration and a tutorial to the
 * launch of a head game. Camera poses and earbuds observations are reduced to a head direction and
 * meet in handleDirection(), which advances the tutorial and, once that is complete, times the
 * forward gaze that starts the game. The setup stage and the selected source decide which reports
 * count, so reports from the source not in use do not move the tutorial. resetForAppear() prepares
 * a visit to the screen, launchGame() records what the game is to receive, and tearDown() uses
 * that record to decide what keeps running.
 */
#include "HeadGameOnboardingViewModel.h"

#include "bluetooth/BluetoothAccess.h"
#include "localization/Localized.h"
#include "monitoring/airpods/AirPodsCervicalMonitoringService.h"
#include "motion/HeadphoneMotionManager.h"
#include "system/PrivacySettingsPane.h"
#include "system/ResourceLocator.h"
#include "system/SoundEffects.h"
#include "system/SoundFiles.h"
#include "support/ProgramSounds.h"
#include "system/StandardSettings.h"
#include "headtracking/HeadPoseTracker.h"
#include "threading/MainThread.h"

#include <QFileInfo>
#include <QMetaEnum>
#include <QUrl>

namespace {

// The tick is the game's own direction cue , loaded when it first plays.
std::function<void()> makeTickPlayer()
{
    // std::function needs a copyable callable, while the effect has a single owner. The outer
    // shared pointer solves this: copies of the player share one slot and so one loaded effect.
    auto effect = std::make_shared<std::unique_ptr<SoundEffect>>();
    return [effect] {
        if (!*effect) {
            if (const std::optional<QString> path = SoundFiles::find(ProgramSounds::headGameDirectionTick))
                *effect = SoundEffect::fromFile(*path);
            // A failed load leaves the slot empty, so the next tick tries again and this one stays
            // silent.
            if (!*effect)
                return;
        }
        (*effect)->play();
    };
}

// Yaw is tested before pitch, so a turn wins over a raised head: yaw -40 with pitch -20 gives
// right. With yaw 20 the pitch decides: -10 gives up, -9 gives forward. Down is never returned, so
// a lowered head counts as forward here.
HeadDirection onboardingDirection(float smoothedYaw, float smoothedPitch)
{
    if (smoothedYaw <= -35)
        return HeadDirection::right;
    if (smoothedYaw >= 35)
        return HeadDirection::left;
    if (smoothedPitch <= -10)
        return HeadDirection::up;
    return HeadDirection::forward;
}

// The store is opened and read on each call, so a change made elsewhere is seen without a cached
// copy to refresh.
bool isStoredTutorialCompleted()
{
    return HeadGameTutorialController::isStoredCompleted(*openStandardSettings());
}

void storeTutorialCompleted(bool completed)
{
    HeadGameTutorialController::storeCompleted(*openStandardSettings(), completed);
}

} // namespace

HeadGameOnboardingViewModel::Environment HeadGameOnboardingViewModel::Environment::standard()
{
    Environment environment;
    environment.makeTracker = &HeadPoseTrackerGameAdapter::makeDefault;
    environment.playTick = makeTickPlayer();
    environment.makeAirPodsService = &HeadGameOnboardingViewModel::makeStandardAirPodsService;
    environment.gameTrackerFactory = &HeadPoseTrackerGameAdapter::makeDefault;
    return environment;
}

std::unique_ptr<HeadGameAirPodsMonitoring> HeadGameOnboardingViewModel::makeStandardAirPodsService()
{
    return makeHeadGameAirPodsService();
}

HeadGameOnboardingViewModel::HeadGameOnboardingViewModel(HeadGameAirPodsMonitoring &airPodsService,
                                                         HeadGameAirPodsCameraCorrection *airPodsCameraCorrection,
                                                         Environment environment, Flavor flavor, QObject *parent)
    : QObject(parent), m_detectionStatus(localized(QStringLiteral("等待头部检测..."))),
      m_tutorialInstructionText(localized(QStringLiteral("请按提示完成新手教学。"))),
      m_headControlHintText(localized(flavor.tutorialHint)), m_airPodsService(airPodsService),
      m_tutorialController(flavor.tutorialDirections, tutorialHoldDuration), m_flavor(std::move(flavor)),
      m_environment(std::move(environment))
{
    // A correction passed in stays with the caller. Without one, the model makes its own and keeps
    // it in m_ownedCameraCorrection; the plain pointer serves both cases.
    m_airPodsCameraCorrection =
        HeadGameAirPodsCameraCorrection::givenOrOwn(airPodsCameraCorrection, airPodsService, m_ownedCameraCorrection);
    // A tutorial finished earlier is carried over to the controller before the first step list is
    // built, so the list shows completed steps from the start.
    if (isStoredTutorialCompleted())
        m_tutorialController.markAllCompleted();
    refreshTutorialSteps();
}

// The other constructor receives a reference to the service before ownership is taken in the body.
// Moving the pointer does not move the object, so the reference stays valid. The pointer must not
// be null.
HeadGameOnboardingViewModel::HeadGameOnboardingViewModel(std::unique_ptr<HeadGameAirPodsMonitoring> airPodsService,
                                                         Environment environment, Flavor flavor, QObject *parent)
    : HeadGameOnboardingViewModel(*airPodsService, nullptr, std::move(environment), std::move(flavor), parent)
{
    m_ownedAirPodsService = std::move(airPodsService);
}

HeadGameOnboardingViewModel::~HeadGameOnboardingViewModel()
{
    if (m_tracker)
        m_tracker->setDelegate(nullptr);
    // The service can outlive this object and may already report to a different delegate, which
    // must keep its place.
    if (m_airPodsService.delegate() == this)
        m_airPodsService.setDelegate(nullptr);
    m_airPodsService.onStatusChange = nullptr;
}

// ---- Display values ----

bool HeadGameOnboardingViewModel::isTutorialDone() const
{
    // Either record is enough. restartTutorial() therefore has to clear both the controller and
    // the stored flag, or the tutorial would still count as done.
    return m_tutorialController.isCompleted() || isStoredTutorialCompleted();
}

bool HeadGameOnboardingViewModel::isInputReady() const
{
    // Earbuds have to be active, which means more than connected. For the camera, permission is
    // enough; whether a face is in view does not matter here.
    if (m_selectedControlSource == CervicalMonitoringSource::airPods)
        return m_airPodsStatus == AirPodsMonitoringStatus::active;
    return m_authorizationStatus == CameraAuthorizationStatus::authorized;
}

bool HeadGameOnboardingViewModel::needsCameraPermission() const
{
    return m_selectedControlSource == CervicalMonitoringSource::camera
           && m_authorizationStatus != CameraAuthorizationStatus::authorized;
}

bool HeadGameOnboardingViewModel::canCalibrateAirPods() const
{
    return m_selectedControlSource == CervicalMonitoringSource::airPods
           && m_setupStage == HeadGameSetupStage::calibratingAirPods
           && HeadGameAirPodsStatusActions::allowsCalibration(m_airPodsStatus);
}

std::optional<QString> HeadGameOnboardingViewModel::airPodsPermissionActionTitle() const
{
    return HeadGameAirPodsStatusActions::permissionActionTitle(m_airPodsStatus);
}

QString HeadGameOnboardingViewModel::cameraPermissionMessage() const
{
    switch (m_authorizationStatus) {
    case CameraAuthorizationStatus::denied:
    case CameraAuthorizationStatus::restricted:
        return localized(QStringLiteral("相机权限被拒绝，无法开始教学。请前往设置授予权限。"));
    case CameraAuthorizationStatus::notDetermined: return localized(QStringLiteral("请授权前置摄像头以继续。"));
    case CameraAuthorizationStatus::authorized: return localized(QStringLiteral("已获授权，可开始新手教学。"));
    }
    return localized(QStringLiteral("相机权限状态未知"));
}

HeadDirection HeadGameOnboardingViewModel::currentTutorialDirection() const
{
    if (isTutorialDone())
        return m_flavor.guideWhenDone;
    // When no step is current the first one is used, so the guide has a direction to show.
    return m_tutorialController.direction(m_tutorialController.currentStepIndex().value_or(0));
}

QString HeadGameOnboardingViewModel::tutorialTitle(HeadDirection direction)
{
    switch (direction) {
    case HeadDirection::forward: return localized(QStringLiteral("Look Forward"));
    case HeadDirection::left: return localized(QStringLiteral("Look Left"));
    case HeadDirection::right: return localized(QStringLiteral("Look Right"));
    case HeadDirection::up: return localized(QStringLiteral("抬头"), QStringLiteral("instruction"));
    case HeadDirection::down: return localized(QStringLiteral("Look Down"));
    case HeadDirection::unknown: break;
    }
    return localized(QStringLiteral("Hold"));
}

QUrl HeadGameOnboardingViewModel::loadBundleImage(const QString &resourceName, const QString &fileExtension,
                                                  const QString &subdirectory)
{
    const QString fileName = resourceName + QLatin1Char('.') + fileExtension;
    // The more specific place is tried first. With name "a", extension "png" and subdirectory
    // "img", the order is "img/a.png", then "a.png". The first existing file wins; if there is
    // none, the URL is empty.
    QStringList candidates;
    if (!subdirectory.isEmpty())
        candidates.append(subdirectory + QLatin1Char('/') + fileName);
    candidates.append(fileName);
    for (const QString &candidate : candidates) {
        const QString path = ResourceLocator::resourcePath(candidate);
        if (QFileInfo(path).isFile())
            return QUrl::fromLocalFile(path);
    }
    return {};
}

// ---- Stages ----

void HeadGameOnboardingViewModel::setDetectionStatus(const QString &text)
{
    m_detectionStatus = text;
    emit stateChanged();
}

// Both channels are claimed together: observations and errors come through the delegate, statuses
// through the callback. This is repeated on each appearance and each choice of the earbuds, as the
// service has room for only one listener on each channel.
void HeadGameOnboardingViewModel::installAirPodsStatusHandler()
{
    m_airPodsService.setDelegate(this);
    m_airPodsService.onStatusChange = HeadGameAirPodsStatusActions::mainThreadStatusHandler(
        this, [this](AirPodsMonitoringStatus status) { handleAirPodsStatus(status); });
}

void HeadGameOnboardingViewModel::resetForAppear()
{
    m_airPodsCameraCorrection->shutdown();
    m_isLaunchingGame = false;
    // The source is set back to camera before the service is stopped. A status reported by that
    // stop is then merely recorded by handleAirPodsStatus() and cannot move the stage away from
    // the choice.
    m_selectedControlSource = CervicalMonitoringSource::camera;
    m_setupStage = HeadGameSetupStage::choosingControlSource;
    m_airPodsStatus = AirPodsMonitoringStatus::idle;
    stopTracker();
    installAirPodsStatusHandler();
    m_airPodsService.stop();
    // Permission is treated as undecided until startCameraTrackingIfNeeded() asks the tracker or a
    // report arrives. Tutorial progress is not touched by this reset.
    m_authorizationStatus = CameraAuthorizationStatus::notDetermined;
    m_headControlHintText = localized(m_flavor.tutorialHint);
    m_detectionStatus = localized(QStringLiteral("等待头部检测..."));
    emit stateChanged();
}

void HeadGameOnboardingViewModel::selectControlSourceValue(int source)
{
    // The number is checked before the cast, so a value that names neither source is ignored.
    if (source == CervicalMonitoringSource::camera || source == CervicalMonitoringSource::airPods)
        selectControlSource(CervicalMonitoringSource::Value(source));
}

void HeadGameOnboardingViewModel::selectControlSource(CervicalMonitoringSource::Value source)
{
    // A choice counts only while the screen offers it. A second press finds the stage already
    // changed and has no effect.
    if (m_setupStage != HeadGameSetupStage::choosingControlSource)
        return;
    m_selectedControlSource = source;
    m_isLaunchingGame = false;
    if (source == CervicalMonitoringSource::camera) {
        m_setupStage = HeadGameSetupStage::onboarding;
        emit stateChanged();
        // With the tutorial done there is nothing to practise, so the launch follows at once.
        // Otherwise the camera waits for startCameraTrackingIfNeeded(), which needs the onboarding
        // stage set above.
        if (isTutorialDone())
            launchGame();
        return;
    }
    stopTracker();
    m_airPodsCameraCorrection->activate();
    // Status, stage and handler are all in place before start(). A status reported on the main
    // thread is handled inside that call, and assignments made after it would overwrite the
    // result.
    m_airPodsStatus = AirPodsMonitoringStatus::idle;
    m_setupStage = HeadGameSetupStage::calibratingAirPods;
    installAirPodsStatusHandler();
    emit stateChanged();
    m_airPodsService.start();
}

void HeadGameOnboardingViewModel::handleAirPodsStatus(AirPodsMonitoringStatus status)
{
    m_airPodsStatus = status;
    // The status is still stored, since it affects what the screen shows, but the stage stays as
    // it is: the camera is in use or the game is already on its way.
    if (m_selectedControlSource != CervicalMonitoringSource::airPods || m_isLaunchingGame) {
        emit stateChanged();
        return;
    }
    if (status == AirPodsMonitoringStatus::active) {
        // Returning players skip the tutorial: the first active status launches the game. Others
        // move to the onboarding stage, where observations begin to count.
        if (isTutorialDone()) {
            emit stateChanged();
            launchGame();
            return;
        }
        m_setupStage = HeadGameSetupStage::onboarding;
        m_detectionStatus = localized(QStringLiteral("AirPods 已校准，等待头部动作"));
        m_headControlHintText = localized(m_flavor.tutorialHint);
    } else {
        // A connected stage falls back when the earbuds disconnect or need calibrating again.
        m_setupStage = HeadGameSetupStage::calibratingAirPods;
        m_detectionStatus = status.userMessage();
    }
    emit stateChanged();
}

void HeadGameOnboardingViewModel::calibrateAirPods()
{
    if (canCalibrateAirPods())
        m_airPodsService.calibrateNeutralPose();
}

void HeadGameOnboardingViewModel::openAirPodsPermissionSettings()
{
    HeadGameAirPodsStatusActions::openPermissionSettings(m_airPodsStatus);
}

void HeadGameOnboardingViewModel::openCameraPrivacySettings()
{
    PrivacySettingsPane::open(PrivacySettingsPane::cameraAnchor);
}

void HeadGameOnboardingViewModel::recheckAirPodsPermissions()
{
    if (m_setupStage == HeadGameSetupStage::calibratingAirPods
        && m_selectedControlSource == CervicalMonitoringSource::airPods
        && HeadGameAirPodsStatusActions::isRecheckedOnActivation(m_airPodsStatus))
        m_airPodsService.start();
}

// ---- Camera ----

HeadGamePoseTracking &HeadGameOnboardingViewModel::makeTrackerIfNeeded()
{
    // The tracker is made on first need, so a player who uses only earbuds never causes one to be
    // created here. Once made, it is reused after stops.
    if (!m_tracker) {
        m_tracker = m_environment.makeTracker();
        m_tracker->setDelegate(this);
    }
    return *m_tracker;
}

void HeadGameOnboardingViewModel::stopTracker(std::function<void()> afterStopped)
{
    // The callback runs in either case: after the tracker has stopped, or immediately, inside this
    // call, when there is no tracker. Callers can wait for it without knowing which applies.
    if (m_tracker) {
        m_tracker->stopTracking(std::move(afterStopped));
        return;
    }
    if (afterStopped)
        afterStopped();
}

void HeadGameOnboardingViewModel::startCameraTrackingIfNeeded()
{
    // The camera runs only for a tutorial still to be done. Calling this in another situation is
    // harmless and does not create a tracker.
    if (m_setupStage != HeadGameSetupStage::onboarding || m_selectedControlSource != CervicalMonitoringSource::camera
        || isTutorialDone() || m_isLaunchingGame)
        return;
    HeadGamePoseTracking &tracker = makeTrackerIfNeeded();
    m_authorizationStatus = tracker.authorizationStatus();
    // The chosen camera is handed over before tracking starts, so the start can use it.
    applySelectedCameraToTracker();
    tracker.startTracking();
    emit stateChanged();
}

void HeadGameOnboardingViewModel::requestCameraPermission()
{
    if (m_selectedControlSource == CervicalMonitoringSource::camera)
        makeTrackerIfNeeded().requestAuthorization();
}

// ---- Readings ----

void HeadGameOnboardingViewModel::handleHeadPose(const HeadPoseTrackerPose &pose)
{
    if (m_selectedControlSource != CervicalMonitoringSource::camera)
        return;
    // The direction comes from the smoothed angles, while the text shows the raw ones. The
    // displayed yaw can therefore pass 35 degrees slightly before or after the direction changes.
    handleDirection(cameraDirection(pose),
                    localizedFormat(QStringLiteral("检测到头部 yaw %.1f° pitch %.1f°"), double(pose.rawYaw),
                                    double(pose.rawPitch)),
                    pose.timestamp);
}

void HeadGameOnboardingViewModel::handleAirPodsObservation(const CervicalMonitoringObservation &observation)
{
    if (m_selectedControlSource != CervicalMonitoringSource::airPods || m_setupStage != HeadGameSetupStage::onboarding
        || m_airPodsStatus != AirPodsMonitoringStatus::active || m_isLaunchingGame)
        return;
    const HeadDirection direction = classifyAirPodsHeadDirection(observation.state());
    // An unknown direction is shown but not passed on, so neither the tutorial nor the start
    // gesture receives it as a reading.
    if (direction == HeadDirection::unknown) {
        setDetectionStatus(localized(QStringLiteral("未检测到头部")));
        return;
    }
    handleDirection(direction, localizedFormat(QStringLiteral("AirPods 输入：%@"), observation.state().description()),
                    double(observation.timestamp().toMSecsSinceEpoch()) / 1000.0);
}

void HeadGameOnboardingViewModel::handleDirection(HeadDirection direction, const QString &statusText, double timestamp)
{
    if (m_isLaunchingGame)
        return;
    m_currentDirection = direction;
    m_detectionStatus = statusText;
    if (!m_tutorialController.isCompleted()) {
        // A true result means that the step list has to be rebuilt, and the tick marks it for the
        // player. Otherwise only the texts are brought up to date.
        if (m_tutorialController.handle(direction, timestamp)) {
            if (m_environment.playTick)
                m_environment.playTick();
            refreshTutorialSteps();
        } else {
            updateTutorialTexts();
        }
    }
    emit stateChanged();
    // Completion is tested again because this very reading may have finished the tutorial. If it
    // did and the head faces forward, the same reading also begins the start gesture.
    if (m_tutorialController.isCompleted())
        handleStartGesture(direction, timestamp);
}

HeadDirection HeadGameOnboardingViewModel::cameraDirection(const HeadPoseTrackerPose &pose) const
{
    return onboardingDirection(pose.smoothedYaw, pose.smoothedPitch);
}

void HeadGameOnboardingViewModel::resetStartGesture()
{
    m_forwardHoldStart.reset();
}

void HeadGameOnboardingViewModel::setHeadControlHintText(const QString &text)
{
    m_headControlHintText = text;
    emit stateChanged();
}

void HeadGameOnboardingViewModel::handleStartGesture(HeadDirection direction, double timestamp)
{
    if (!isInputReady() || !isTutorialDone())
        return;
    // Looking away discards the time held so far; the next forward reading starts again from zero.
    if (direction != HeadDirection::forward) {
        m_forwardHoldStart.reset();
        return;
    }
    if (!m_forwardHoldStart)
        m_forwardHoldStart = timestamp;
    // For a first forward reading at 10.0 s, one at 10.5 s gives 0.5 and the hint shows 50%.
    // Multiplying by 100 is a percentage only for a hold of one second, so the formula and the
    // text both have to change if forwardHoldDuration does.
    const double elapsed = timestamp - *m_forwardHoldStart;
    if (elapsed < forwardHoldDuration) {
        m_headControlHintText = localizedFormat(QStringLiteral("保持平视 1 秒开始 (%d%%)"), int(elapsed * 100));
        emit stateChanged();
        return;
    }
    // Cleared before launching so that a later visit does not inherit an old start time and launch
    // on its first forward reading.
    m_forwardHoldStart.reset();
    launchGame();
}

// ---- Tutorial ----

void HeadGameOnboardingViewModel::refreshTutorialSteps()
{
    std::vector<HeadGameTutorialStep> steps;
    // The list is a copy of the controller's state, with the index as the step's id. It has to be
    // rebuilt after the controller changes, or the screen keeps showing old states.
    for (int index = 0; index < m_tutorialController.stepsCount(); ++index)
        steps.push_back({index, m_tutorialController.direction(index), m_tutorialController.state(index)});
    m_isTutorialComplete = m_tutorialController.isCompleted();
    m_tutorialSteps = std::move(steps);
    updateTutorialTexts();
    emit stateChanged();
}

void HeadGameOnboardingViewModel::updateTutorialTexts()
{
    if (m_tutorialController.isCompleted()) {
        m_tutorialInstructionText = localized(QStringLiteral("已完成所有步骤，随时可以开始。"));
        m_headControlHintText = localized(m_flavor.completedHint);
        // Completion is saved as soon as it is noticed, so it survives even if the player leaves
        // before the game starts.
        storeTutorialCompleted(true);
        return;
    }
    const std::optional<int> current = m_tutorialController.currentStepIndex();
    // Steps are counted from zero inside and from one in the text: index 0 of 4 steps reads 1/4.
    const int index = current.value_or(0);
    m_tutorialInstructionText = localizedFormat(QStringLiteral("步骤 %d/%d：请%@并保持 1 秒"), index + 1,
                                                m_tutorialController.stepsCount(),
                                                tutorialTitle(m_tutorialController.direction(index)));
    if (current)
        m_headControlHintText = localized(m_flavor.tutorialHint);
}

void HeadGameOnboardingViewModel::restartTutorial()
{
    // The controller is reset before the steps are refreshed. While it still counted as completed,
    // updateTutorialTexts() would store the finished flag again.
    m_tutorialController.reset();
    // Calibration belongs to the real tracker and is not part of the interface. The cast gives
    // null for any other implementation and also when no tracker exists yet, and the step is then
    // skipped.
    if (auto *adapter = dynamic_cast<HeadPoseTrackerGameAdapter *>(m_tracker.get()))
        adapter->tracker().resetCalibration();
    resetStartGesture();
    storeTutorialCompleted(false);
    m_headControlHintText = localized(m_flavor.tutorialHint);
    refreshTutorialSteps();
}

// ---- Launch ----

void HeadGameOnboardingViewModel::startGame()
{
    // Only with the input ready: the button never shows otherwise, and a launch without input would
    // leave the game without control.
    if (!isInputReady())
        setDetectionStatus(localized(QStringLiteral("请先授予相机权限")));
    else if (isTutorialDone())
        launchGame();
}

void HeadGameOnboardingViewModel::launchGame()
{
    // Several paths can ask for a launch, such as the button, the gesture and an active status;
    // the first one wins. The flag stays set until resetForAppear() or a new source choice clears
    // it.
    if (m_isLaunchingGame)
        return;
    m_isLaunchingGame = true;
    // Source and status are frozen at this moment for tearDown(), because m_airPodsStatus goes on
    // following reports after the launch.
    m_launchSource = m_selectedControlSource;
    m_launchAirPodsStatus = m_airPodsStatus;
    // The correction is paused, not shut down, so the player's switch keeps its position and a
    // later activate() can resume it.
    m_airPodsCameraCorrection->stop();
    m_headControlHintText = localized(m_flavor.launchingHint);
    emit stateChanged();
    if (onStartGame)
        onStartGame();
    emit gameStartRequested();
}

void HeadGameOnboardingViewModel::tearDown(std::function<void()> afterStopped)
{
    // From what the launch recorded: a status that came in since must not stop what the game was given.
    const bool handsOverAirPods = m_isLaunchingGame && m_launchSource == CervicalMonitoringSource::airPods
                                  && m_launchAirPodsStatus == AirPodsMonitoringStatus::active;
    // When active earbuds are handed to the game, the service keeps running and the correction
    // keeps its switch. In every other case, including leaving without a launch, both are ended.
    if (!handsOverAirPods) {
        m_airPodsCameraCorrection->shutdown();
        m_airPodsService.stop();
    }
    // The next camera user waits for both cameras to be released.
    stopTracker([self = QPointer(this), afterStopped = std::move(afterStopped)] {
        // The callback is dropped if this object is gone, so whoever waits for it must keep the
        // object alive until then.
        if (!self || !afterStopped)
            return;
        // The waits are chained: first the tutorial's tracker, then the correction's capture, and
        // only then the caller's action.
        self->m_airPodsCameraCorrection->performAfterPendingSessionOperations([self, afterStopped] {
            if (self)
                afterStopped();
        });
    });
}

// ---- Tracker and service reports ----

void HeadGameOnboardingViewModel::headGamePoseTrackerDidUpdatePose(const HeadPoseTrackerPose &pose)
{
    // The pose is captured by value, since the reference need not outlive this call. Stage and
    // source are checked when the posted call runs, so a pose from before a change of source is
    // ignored.
    postToMainThread(this, [this, pose] { handleHeadPose(pose); });
}

void HeadGameOnboardingViewModel::headGamePoseTrackerDidLoseFace()
{
    postToMainThread(this, [this] {
        // Tested on delivery: a lost face reported late must not replace the status text of the
        // earbuds.
        if (m_selectedControlSource == CervicalMonitoringSource::camera)
            setDetectionStatus(localized(QStringLiteral("未检测到头部")));
    });
}

void HeadGameOnboardingViewModel::headGamePoseTrackerDidChangeAuthorization(CameraAuthorizationStatus status)
{
    postToMainThread(this, [this, status] {
        m_authorizationStatus = status;
        emit stateChanged();
    });
}

void HeadGameOnboardingViewModel::headGamePoseTrackerDidFail(const QString &message)
{
    postToMainThread(this, [this, message] {
        if (m_selectedControlSource == CervicalMonitoringSource::camera)
            setDetectionStatus(message);
    });
}

void HeadGameOnboardingViewModel::headGamePoseTrackerDidCalibrate()
{
    postToMainThread(this, [this] { setDetectionStatus(localized(m_flavor.calibratedStatus)); });
}

void HeadGameOnboardingViewModel::cervicalMonitoringService(CervicalMonitoringServicing &service,
                                                            const CervicalMonitoringObservation &observation)
{
    // The address is kept only for comparison and is never followed, so it does not matter whether
    // the reporter still exists when the posted call runs. Reports from a service other than this
    // model's own are ignored.
    const CervicalMonitoringServicing *reporter = &service;
    postToMainThread(this, [this, reporter, observation] {
        if (reporter == static_cast<CervicalMonitoringServicing *>(&m_airPodsService))
            handleAirPodsObservation(observation);
    });
}

void HeadGameOnboardingViewModel::cervicalMonitoringService(CervicalMonitoringServicing &service,
                                                            const CervicalMonitoringError &error)
{
    const CervicalMonitoringServicing *reporter = &service;
    postToMainThread(this, [this, reporter, error] {
        if (reporter != static_cast<CervicalMonitoringServicing *>(&m_airPodsService)
            || m_selectedControlSource != CervicalMonitoringSource::airPods)
            return;
        // An error sends the player back to calibration, where observations no longer reach the
        // tutorial. The next active status leads forward again.
        m_setupStage = HeadGameSetupStage::calibratingAirPods;
        setDetectionStatus(error.localizedDescription());
    });
}

// ---- The screen's side ----

QString HeadGameOnboardingViewModel::setupStageName() const
{
    switch (m_setupStage) {
    case HeadGameSetupStage::choosingControlSource: return QStringLiteral("choosingControlSource");
    case HeadGameSetupStage::calibratingAirPods: return QStringLiteral("calibratingAirPods");
    case HeadGameSetupStage::onboarding: break;
    }
    return QStringLiteral("onboarding");
}

QString HeadGameOnboardingViewModel::authorizationStatusName() const
{
    return CameraAuthorization::name(m_authorizationStatus);
}

QVariantList HeadGameOnboardingViewModel::tutorialStepList() const
{
    // The rows are built on each call, so the titles follow the language in use at that time. The
    // screen finds its values under the keys id, title and state.
    QVariantList rows;
    for (const HeadGameTutorialStep &step : m_tutorialSteps) {
        QString state;
        switch (step.state) {
        case HeadGameTutorialStepState::pending: state = QStringLiteral("pending"); break;
        case HeadGameTutorialStepState::active: state = QStringLiteral("active"); break;
        case HeadGameTutorialStepState::completed: state = QStringLiteral("completed"); break;
        }
        rows.append(QVariantMap{{QStringLiteral("id"), step.id},
                                {QStringLiteral("title"), tutorialTitle(step.direction)},
                                {QStringLiteral("state"), state}});
    }
    return rows;
}
