/*
 * Runs the ski game's screen: it picks camera, AirPods or debug keyboard as the control source,
 * starts and stops the matching inputs, and tells the page when to start, pause or resume. A
 * chosen source opens a session through startNewSession(), resumeControl() starts its input, and
 * activateControls() lets the run proceed once control is ready. Loss of tracking and user pauses
 * go back through pauseForControl(). Generation counters make queued work from an earlier state
 * harmless, and results from other threads are posted to the main thread before they touch the
 * model.
 */
#include "ski/SkiGameViewModel.h"

#include "ski/SkiGameViewModelParts.h"

#include "bluetooth/BluetoothAccess.h"
#include "camera/VideoCapture.h"
#include "gamehost/GameCameraList.h"
#include "localization/Localized.h"
#include "monitoring/CervicalMonitoringService.h"
#include "monitoring/airpods/AirPodsCervicalMonitoringService.h"
#include "monitoring/airpods/AirPodsHeadPoseClassifier.h"
#include "motion/HeadphoneMotionManager.h"
#include "system/MediaClock.h"
#include "system/PrivacySettingsPane.h"
#include "support/ProgramSounds.h"
#include "threading/MainThread.h"
#include "support/AssignIfChanged.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QUuid>

using namespace SkiGameParts;

namespace {

const QString keyboardDebugKey = QStringLiteral("Keyboard debug · Camera off");

} // namespace

SkiCrashRestartTarget::SkiCrashRestartTarget(SkiGameViewModel *model) : GameRestartWebTarget(model), m_model(model) {}

// Asks the model for the restart target's rectangle and passes the answer on through the main
// thread. The weak pointer is tested again when the posted call runs, so the completion is not
// called once this object is gone.
void SkiCrashRestartTarget::probe(Completion completion)
{
    const QPointer<SkiCrashRestartTarget> weakSelf(this);
    const auto answer = [weakSelf, completion](std::optional<QRectF> rect) {
        postToMainThread(weakSelf.data(), [weakSelf, completion, rect] {
            if (weakSelf)
                completion(rect);
        });
    };
    // Without a model the answer is still delivered, as no rectangle, and by the same posted
    // route, so the caller sees one order of events in both cases.
    if (m_model)
        m_model->crashRestartTarget(answer);
    else
        answer(std::nullopt);
}

SkiGameViewModel::Dependencies SkiGameViewModel::Dependencies::standard()
{
    Dependencies d;
    d.videoCapture = VideoCapture::create(modelFrameRate, false);
    d.makeProcessingChain = [](const std::shared_ptr<VideoCapture> &capture) {
        return Vision2DDebugProcessingChain::create(capture, Vision2DDebugProcessingChain::DetectionMode::body);
    };
    d.makeCameraYawService = [](const std::shared_ptr<VideoCapture> &capture) {
        return std::make_shared<CervicalMonitoringService>(capture, cameraYawFrameRate);
    };
    d.airPodsServiceFactory = [] {
        // Pitch as measured, yaw turned into the camera's geometry.
        AirPodsHeadPoseClassifier classifier(AirPodsHeadPoseAxisMapping(1, -1), earbudsHorizontalThresholdDegrees);
        // The service and its Bluetooth access object are given the same motion manager, so both
        // refer to one headphone connection.
        const std::shared_ptr<HeadphoneMotionManager> motion = createHeadphoneMotionManager();
        return GameAirPodsMonitoring::from(std::make_shared<AirPodsCervicalMonitoringService>(
            motion, classifier, std::make_shared<SystemBluetoothAccess>(motion)));
    };
    d.availableCamerasProvider = [] { return getAllVideoDevices(); };
    d.authorizationStatusProvider = [] { return CameraAuthorization::status(); };
    d.requestAccessHandler = [](std::function<void(bool)> completion) {
        CameraAuthorization::requestAccess(std::move(completion));
    };
    d.openPrivacySettings = [](const QString &anchor) { PrivacySettingsPane::open(anchor); };
    d.mediaClock = [] { return currentMediaTime(); };
    d.randomSeed = [] { return QRandomGenerator::system()->generate(); };
    d.makeSessionId = [] { return QStringLiteral("ski-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); };
    d.makeMusicPlayer = [] {
        return makeGameBackgroundMusic(ProgramSounds::skiMusic, musicVolume,
                                       QStringLiteral("[SkiGame] Failed to load ski.mp3 background music: "),
                                       QStringLiteral("[SkiGame] Missing ski.mp3 background music"));
    };
    d.launchArguments = QCoreApplication::arguments();
    return d;
}

SkiGameViewModel::SkiGameViewModel(QObject *parent) : SkiGameViewModel(Dependencies::standard(), parent) {}

SkiGameViewModel::SkiGameViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , GameAirPodsReportReceiver(this, m_loadedAirPodsService)
    , m_dependencies(std::move(dependencies))
    , m_detectionStatus(localized(QStringLiteral("Waiting for control selection")))
{
    // Only remembered here; the first handleScreenAppear() acts on it and clears it.
    m_launchKeyboardPending = m_dependencies.launchArguments.contains(keyboardDebugArgument);
    m_wristRestart = new GameWristRestartController(Vision2DDebugProcessingChain::DetectionMode::body, false,
                                                    m_cameraHandOver.rememberingInputs(m_dependencies.wristInputFactory),
                                                    m_dependencies.wristAuthorization, m_dependencies.wristClock, this);
    m_crashRestartWebTarget = new SkiCrashRestartTarget(this);

    m_videoCapture = m_dependencies.videoCapture;
    m_previewSource = new CameraPreviewSource(this);
    if (m_videoCapture)
        m_previewSource->setCapture(m_videoCapture);
    // The body chain, the yaw service and the preview are all given the one capture object, so
    // stopping or handing over the camera concerns all three.
    m_chain = m_dependencies.makeProcessingChain(m_videoCapture);
    m_cameraYawService = m_dependencies.makeCameraYawService(m_videoCapture);
    m_watchdogTimer = m_dependencies.watchdogTimer ? m_dependencies.watchdogTimer : new QTimer(this);
    m_watchdogTimer->setInterval(watchdogIntervalMilliseconds);
    m_watchdogTimer->setSingleShot(false);
    connect(m_watchdogTimer, &QTimer::timeout, this, [this] {
        // A tick queued before the watchdog stopped does nothing.
        if (m_watchdogRunning)
            checkTracking();
    });

    m_chain->setDelegate(this);
    const QPointer<SkiGameViewModel> weakSelf(this);
    if (m_dependencies.airPodsService)
        adoptAirPodsService(m_dependencies.airPodsService);
    if (auto *yaw = dynamic_cast<CameraHeadYawProviding *>(m_cameraYawService.get())) {
        // The sample is copied into a posted call so that the model's state is changed on the main
        // thread only. The weak pointer covers a model destroyed while the call was waiting.
        yaw->setOnCameraHeadYaw([weakSelf](const std::optional<CameraHeadYawSample> &sample) {
            postToMainThread(weakSelf.data(), [weakSelf, sample] {
                if (weakSelf)
                    weakSelf->handleCameraHeadYaw(sample);
            });
        });
    }
    // The permission is only read here; asking the user waits until resumeControl() needs the
    // camera.
    m_authorizationStatus = m_dependencies.authorizationStatusProvider();
    refreshCameras();
}

SkiGameViewModel::~SkiGameViewModel()
{
    // The screen is gone: a deferred disappear may never run, so stop here what it stops.
    m_isSessionActive = false;
    m_music.stopAndRewind();
    stopControlInputs();
    // Detached only while this object is still the delegate, so a delegate set later by someone
    // else stays in place.
    if (m_chain->delegate() == this)
        m_chain->setDelegate(nullptr);
    if (auto *yaw = dynamic_cast<CameraHeadYawProviding *>(m_cameraYawService.get()))
        yaw->setOnCameraHeadYaw({});
    if (m_loadedAirPodsService) {
        m_loadedAirPodsService.status->onStatusChange = nullptr;
        if (m_loadedAirPodsService.monitoring->delegate() == this)
            m_loadedAirPodsService.monitoring->setDelegate(nullptr);
    }
    m_cameraHandOver.clear();
}

// ---- Published values ----

QVariant SkiGameViewModel::body2DFrameVariant() const
{
    return m_body2DFrame ? QVariant::fromValue(*m_body2DFrame) : QVariant();
}

// True from the choice of the camera until activateControls() first sets m_wantsStarted. A later
// pause does not bring it back, but a restart does, since that clears the flag.
bool SkiGameViewModel::isAwaitingCameraCalibration() const
{
    return !m_isKeyboardDebugEnabled && m_selectedControlSource == Source::camera && m_setupStage == Stage::playing
        && !m_wantsStarted;
}

bool SkiGameViewModel::needsCameraPermission() const
{
    return !m_isKeyboardDebugEnabled && m_setupStage == Stage::playing && m_selectedControlSource == Source::camera
        && m_authorizationStatus != CameraAuthorizationStatus::authorized && !m_isGameOver;
}

// An active status is accepted too, so the user can calibrate again in the middle of a run.
bool SkiGameViewModel::canCalibrateAirPods() const
{
    return m_isSessionActive && m_selectedControlSource == Source::airPods && !m_isGameOver
        && (m_airPodsStatus == Status::connected || m_airPodsStatus == Status::calibrationRequired
            || m_airPodsStatus == Status::active);
}

QString SkiGameViewModel::airPodsStatusKey(AirPodsMonitoringStatus status)
{
    switch (status) {
    case Status::idle:
        return QStringLiteral("AirPods monitoring has not started");
    case Status::unavailable:
        return QStringLiteral("This device or headset does not support head tracking");
    case Status::bluetoothAuthorizationNotDetermined:
        return QStringLiteral("Bluetooth access is required");
    case Status::bluetoothAuthorizationDenied:
        return QStringLiteral("Bluetooth access was denied. Enable it in your desktop's settings.");
    case Status::bluetoothAuthorizationRestricted:
        return QStringLiteral("Bluetooth access is restricted by the system");
    case Status::authorizationNotDetermined:
        return QStringLiteral("Motion data access is required");
    case Status::authorizationDenied:
        return QStringLiteral("Motion access was denied. Enable it in your desktop's settings.");
    case Status::authorizationRestricted:
        return QStringLiteral("Motion access is restricted by the system");
    case Status::waitingForCompatibleHeadphones:
        return QStringLiteral("Connect AirPods that support dynamic head tracking");
    case Status::connected:
        return QStringLiteral("AirPods connected. Look straight ahead to calibrate.");
    case Status::calibrationRequired:
        return QStringLiteral("Look straight ahead, then select Calibrate AirPods");
    case Status::active:
        return QStringLiteral("AirPods head tracking is active");
    case Status::disconnected:
        return QStringLiteral("AirPods disconnected");
    }
    return {};
}

QString SkiGameViewModel::airPodsStatusText() const
{
    return localized(airPodsStatusKey(m_airPodsStatus));
}

QString SkiGameViewModel::authorizationStatusName() const
{
    return CameraAuthorization::name(m_authorizationStatus);
}

QString SkiGameViewModel::airPodsPermissionActionTitle() const
{
    // Only statuses that a settings page can resolve have an anchor; for the others the title is
    // empty.
    const std::optional<QString> anchor = m_airPodsStatus.permissionSettingsAnchor();
    if (!anchor)
        return {};
    return *anchor == PrivacySettingsPane::bluetoothAnchor ? QStringLiteral("Open Bluetooth Settings")
                                                            : QStringLiteral("Open Privacy Settings");
}

QVariantList SkiGameViewModel::availableCameraList() const
{
    return gameCameraList(m_availableCameras);
}

QVariantMap SkiGameViewModel::selectedCameraMap() const
{
    return gameCameraMap(m_selectedCamera);
}

QString SkiGameViewModel::cameraPermissionText() const
{
    switch (m_authorizationStatus) {
    case CameraAuthorizationStatus::authorized:
        return localized(QStringLiteral("Camera access granted"));
    case CameraAuthorizationStatus::notDetermined:
        return localized(
            QStringLiteral("Allow camera access to detect body rotation and full-body movements on this computer."));
    case CameraAuthorizationStatus::denied:
    case CameraAuthorizationStatus::restricted:
        return localized(QStringLiteral("Camera access is unavailable. Enable it in your desktop's settings, or check "
                                        "the access rights of the camera device."));
    }
    return localized(QStringLiteral("Unknown camera permission status"));
}

QString SkiGameViewModel::postureTextKey(CervicalPostureState state)
{
    using Case = CervicalPostureState::Case;
    using Direction = CervicalPostureState::StraightDirection;
    switch (state.kind()) {
    case Case::lookingStraight:
        // A straight look without a direction reads as centered.
        switch (state.direction().value_or(Direction::center)) {
        case Direction::left:
            return QStringLiteral("level, facing left");
        case Direction::center:
            return QStringLiteral("level and centered");
        case Direction::right:
            return QStringLiteral("level, facing right");
        }
        break;
    case Case::noHeadDetected:
        return QStringLiteral("head not detected");
    case Case::lookingUpLeft:
        return QStringLiteral("looking up and left");
    case Case::lookingUpRight:
        return QStringLiteral("looking up and right");
    case Case::lookingDownLessTenPercent:
        return QStringLiteral("slight downward tilt");
    case Case::lookingDownSlightly:
        return QStringLiteral("moderate downward tilt");
    case Case::cervicalSpineEmergency:
        return QStringLiteral("steep downward tilt");
    }
    return {};
}

// ---- Lifecycle ----

void SkiGameViewModel::scheduleLifecycleAction(LifecycleAction action)
{
    // Each request makes the earlier ones stale. If appear takes generation 1 and disappear takes
    // 2 before either runs, the first finds the counter at 2 and returns, so only the disappear is
    // carried out.
    const int generation = ++m_lifecycleGeneration;
    const QPointer<SkiGameViewModel> weakSelf(this);
    postToMainThread(this, [weakSelf, generation, action] {
        if (!weakSelf || weakSelf->m_lifecycleGeneration != generation)
            return;
        if (action == LifecycleAction::appear)
            weakSelf->handleScreenAppear();
        else
            weakSelf->handleScreenDisappear();
    });
}

void SkiGameViewModel::handleScreenAppear()
{
    // A repeated appear during a running session must not send the user back to the chooser.
    if (m_isSessionActive)
        return;
    if (m_launchKeyboardPending) {
        // Cleared before the toggle, so the launch argument works once and later appearances show
        // the chooser.
        m_launchKeyboardPending = false;
        toggleKeyboardDebug();
        return;
    }
    publish(m_setupStage, Stage::choosingControlSource);
    publish(m_selectedControlSource, CervicalMonitoringSource(Source::camera));
    setDetectionStatus(QStringLiteral("Choose Camera or AirPods"));
}

// Ends the session and stops its inputs but leaves the setup stage as it is; the next
// handleScreenAppear() sets it back to the chooser because m_isSessionActive is now false.
void SkiGameViewModel::handleScreenDisappear()
{
    publish(m_isSessionActive, false);
    publish(m_wantsStarted, false);
    m_music.stopAndRewind();
    releaseAllHeldActions();
    stopControlInputs();
    m_sessionId.reset();
    m_sceneBridge = nullptr;
}

// Stops the inputs of both sources whichever is selected, so callers need not know what was
// running. Readiness, stage and pause flags are left alone; callers that need them changed do so
// themselves.
void SkiGameViewModel::stopControlInputs()
{
    m_cameraHandOver.disableRestart(*m_wristRestart);
    stopTrackingWatchdog();
    stopBodyChain();
    if (m_cameraYawService)
        m_cameraYawService->stop();
    if (m_loadedAirPodsService) {
        m_loadedAirPodsService.monitoring->stop();
        if (m_loadedAirPodsService.yawCorrection)
            m_loadedAirPodsService.yawCorrection->setCameraYawCorrectionEnabled(false);
    }
}

void SkiGameViewModel::stopBodyChain()
{
    // Raising the generation first cancels a start that still waits for the camera: the callback
    // queued by startCameraControl() compares its own number and does nothing.
    ++m_activeVisionGeneration;
    m_chain->stopProcessing();
    setBody2DFrame(std::nullopt);
}

// ---- Sessions and readiness ----

void SkiGameViewModel::startNewSession()
{
    publish(m_isSessionActive, true);
    m_isIncidentActive = false;
    m_sessionId = m_dependencies.makeSessionId();
    m_sessionSeed = m_dependencies.randomSeed();
    publish(m_wantsStarted, false);
    // The page session is reset: it holds nothing.
    m_heldActions.clear();
    m_continuousSteering = 0;
    // Zero means no pose has been seen yet, which keeps checkTracking() from reporting a loss
    // before tracking has begun.
    m_lastPoseTimestamp = 0;
    m_airPodsNeedsObservation = false;
    synchronizePageSession();
}

// Pauses the run without ending the session or stopping the watchdog. The changed readiness keeps
// checkTracking() quiet, so one loss of tracking causes one pause rather than one at each tick.
void SkiGameViewModel::pauseForControl(GameControlReadiness readiness, const QString &reason)
{
    publish(m_controlReadiness, readiness);
    m_airPodsActionClassifier.reset();
    releaseAllHeldActions();
    sendPaused(true, reason);
    m_music.pause();
}

// The common end of each route to playing. It may be called repeatedly: the page is started only
// on the first call of a run, and later calls just lift the pause and resume the music.
void SkiGameViewModel::activateControls()
{
    // A pause by the user or a finished run outranks a control source that has just become ready.
    if (m_isUserPaused || m_isGameOver)
        return;
    publish(m_controlReadiness, Readiness::ready);
    publish(m_setupStage, Stage::playing);
    if (!m_wantsStarted) {
        // The flag is set even when no scene bridge is attached; start() is called here only if
        // there is one.
        publish(m_wantsStarted, true);
        if (m_sceneBridge)
            m_sceneBridge->start();
    }
    sendPaused(false);
    m_music.prepare(m_dependencies.makeMusicPlayer);
    m_music.play();
    startTrackingWatchdog();
}

// Starts whichever input is selected and decides whether the run can go on at once. The keyboard
// and already active AirPods activate immediately; the camera goes through its permission and
// calibration first, and other AirPods states leave the page paused.
void SkiGameViewModel::resumeControl()
{
    if (!m_isSessionActive || m_isGameOver || m_isUserPaused)
        return;
    if (m_isKeyboardDebugEnabled) {
        setDetectionStatus(keyboardDebugKey);
        activateControls();
        return;
    }
    if (m_selectedControlSource == Source::camera) {
        // The camera is about to serve body detection, so yaw correction and the AirPods service
        // are stopped before it starts.
        disableCameraCorrection();
        if (m_loadedAirPodsService)
            m_loadedAirPodsService.monitoring->stop();
        publish(m_controlReadiness, Readiness::waitingForCamera);
        publish(m_setupStage, Stage::playing);
        switch (m_authorizationStatus) {
        case CameraAuthorizationStatus::authorized:
            startCameraControl();
            break;
        case CameraAuthorizationStatus::notDetermined:
            requestVideoAccess();
            break;
        // Nothing is started without permission: readiness stays at waitingForCamera and
        // needsCameraPermission() reports true while the run is not over.
        case CameraAuthorizationStatus::denied:
        case CameraAuthorizationStatus::restricted:
            break;
        }
        return;
    }
    stopBodyChain();
    publish(m_controlReadiness, Readiness::waitingForAirPods);
    // AirPods that are already active need no new calibration, so the stage goes straight to
    // playing.
    if (m_airPodsStatus == Status::active) {
        publish(m_setupStage, Stage::playing);
        setDetectionStatus(airPodsCalibratedKey);
        airPodsService().monitoring->start();
        if (m_isAirPodsCameraCorrectionEnabled)
            startCameraCorrection();
        activateControls();
        return;
    }
    // Connected headphones can be calibrated right away; in other states the screen waits for them
    // to appear. Monitoring is started in both cases, since it is what brings the next status.
    publish(m_setupStage, m_airPodsStatus == Status::connected || m_airPodsStatus == Status::calibrationRequired
                              ? Stage::calibratingAirPods
                              : Stage::waitingForAirPods);
    sendPaused(true, QStringLiteral("waitingForAirPods"));
    airPodsService().monitoring->start();
    if (m_isAirPodsCameraCorrectionEnabled)
        startCameraCorrection();
}

void SkiGameViewModel::startCameraControl()
{
    // The conditions are checked again here because the method must not rely on its caller:
    // permission, source or pause may differ from when the start was requested.
    if (m_isKeyboardDebugEnabled || m_selectedControlSource != Source::camera
        || m_authorizationStatus != CameraAuthorizationStatus::authorized || !m_isSessionActive || m_isUserPaused
        || m_isGameOver)
        return;
    // A new classifier discards the old calibration, so each camera start begins with calibration
    // again.
    m_bodyPoseClassifier = SkiBody2DActionClassifier();
    m_lastPoseTimestamp = 0;
    const int64_t generation = ++m_activeVisionGeneration;
    publish(m_controlReadiness, Readiness::waitingForCamera);
    setDetectionStatus(calibrateCameraKey);
    setBody2DFrame(std::nullopt);
    // The preview is switched on by the first camera start only; later starts leave the setting as
    // they find it.
    if (!m_cameraPreviewPreferenceInitialized) {
        m_cameraPreviewPreferenceInitialized = true;
        publish(m_showCameraPreview, true);
    }
    // The camera may become free only later. If this start took generation 5 and a stop has raised
    // the counter to 6 by then, the callback does not start the chain.
    m_cameraHandOver.whenCameraFree([this, generation] {
        if (generation == m_activeVisionGeneration)
            m_chain->startProcessing(generation);
    });
    startTrackingWatchdog();
}

// ---- Control source and keyboard debug ----

void SkiGameViewModel::chooseControlSource(CervicalMonitoringSource source)
{
    // Choosing is valid from the chooser only; during a session the source is changed by
    // switchControlSource().
    if (m_setupStage != Stage::choosingControlSource)
        return;
    publish(m_selectedControlSource, source);
    publish(m_setupStage, source == Source::camera ? Stage::playing : Stage::waitingForAirPods);
    startNewSession();
    resumeControl();
}

void SkiGameViewModel::chooseControlSource(const QString &rawValue)
{
    if (const auto source = CervicalMonitoringSource::fromRawValue(rawValue))
        chooseControlSource(*source);
}

// Changes the input in the middle of a run. No new session is made, so the id, seed and
// m_wantsStarted stay and activation continues the same run. While the user has paused,
// resumeControl() returns early and the new input waits for the pause to end.
void SkiGameViewModel::switchControlSource(CervicalMonitoringSource source)
{
    // Without a session there is nothing to resume: the switch would leave the chooser for a dead end.
    if (m_isGameOver || !m_isSessionActive || (source == m_selectedControlSource && !m_isKeyboardDebugEnabled))
        return;
    // Must come before resumeControl(), which would otherwise take its keyboard branch. Keyboard
    // debug selects the camera as source, which is why the check above lets the same source
    // through while it is on.
    publish(m_isKeyboardDebugEnabled, false);
    m_music.pause();
    releaseAllHeldActions();
    sendPaused(true, QStringLiteral("switchingControlSource"));
    // The old inputs are stopped before the source changes, so they do not go on running beside
    // the new one.
    stopControlInputs();
    publish(m_selectedControlSource, source);
    if (source == Source::airPods) {
        publish(m_showCameraPreview, false);
        publish(m_setupStage, Stage::waitingForAirPods);
    } else {
        publish(m_setupStage, Stage::playing);
    }
    publish(m_currentDirection, HeadDirection(HeadDirection::unknown));
    m_bodyPoseClassifier = SkiBody2DActionClassifier();
    m_airPodsActionClassifier.reset();
    resumeControl();
}

void SkiGameViewModel::switchControlSource(const QString &rawValue)
{
    if (const auto source = CervicalMonitoringSource::fromRawValue(rawValue))
        switchControlSource(*source);
}

// Entering keyboard debug replaces the current run with a new session that needs no calibration or
// permission. Leaving it does not return to the old run: the session ends and the chooser is
// shown.
void SkiGameViewModel::toggleKeyboardDebug()
{
    if (!m_isKeyboardDebugEnabled) {
        stopControlInputs();
        releaseAllHeldActions();
        publish(m_isKeyboardDebugEnabled, true);
        publish(m_selectedControlSource, CervicalMonitoringSource(Source::camera));
        publish(m_showCameraPreview, false);
        // Both flags must be cleared before activateControls(), which returns without starting
        // anything while either is set.
        publish(m_isGameOver, false);
        publish(m_isUserPaused, false);
        publish(m_setupStage, Stage::playing);
        publish(m_controlReadiness, Readiness::ready);
        startNewSession();
        activateControls();
        setDetectionStatus(keyboardDebugKey);
        return;
    }
    m_music.pause();
    releaseAllHeldActions();
    stopControlInputs();
    publish(m_isKeyboardDebugEnabled, false);
    sendPaused(true, QStringLiteral("choosingControls"));
    publish(m_isSessionActive, false);
    publish(m_setupStage, Stage::choosingControlSource);
}

// ---- Pause, restart, renderer retry ----

void SkiGameViewModel::togglePause()
{
    // After a finished run the pause control serves as restart; without a session it has no
    // effect.
    if (!m_isSessionActive || m_isGameOver) {
        if (m_isGameOver)
            restartRun();
        return;
    }
    if (m_isUserPaused) {
        // Cleared first, because resumeControl() refuses to run while the flag is set.
        publish(m_isUserPaused, false);
        resumeControl();
        return;
    }
    publish(m_isUserPaused, true);
    const bool camera = m_selectedControlSource == Source::camera;
    pauseForControl(camera ? Readiness::waitingForCamera : Readiness::waitingForAirPods, QStringLiteral("userPaused"));
    // Only the camera chain is stopped; AirPods monitoring keeps running through the pause. The
    // raised generation also drops a camera start that is still waiting.
    if (camera) {
        ++m_activeVisionGeneration;
        m_chain->stopProcessing();
    }
    setDetectionStatus(QStringLiteral("Paused"));
}

// Clears what ended or paused the old run, then opens a new session and resumes the selected
// source. The flags must be reset before resumeControl(), which returns early on a finished or
// paused run.
void SkiGameViewModel::restartRun()
{
    if (!m_isSessionActive)
        return;
    m_cameraHandOver.disableRestart(*m_wristRestart);
    m_music.stopAndRewind();
    releaseAllHeldActions();
    stopTrackingWatchdog();
    publish(m_isGameOver, false);
    m_isIncidentActive = false;
    publish(m_isUserPaused, false);
    publish(m_wantsStarted, false);
    m_bodyPoseClassifier = SkiBody2DActionClassifier();
    m_airPodsActionClassifier.reset();
    startNewSession();
    resumeControl();
}

// The old bridge is dropped and the token raised, so the next renderer instance has a different
// number. This happens even without a session, where restartRun() does nothing.
void SkiGameViewModel::retryRenderer()
{
    publish(m_webRendererFailureReason, std::optional<QString>());
    m_sceneBridge = nullptr;
    publish(m_webRendererInstanceToken, m_webRendererInstanceToken + 1);
    restartRun();
}

// ---- Watchdog and music ----

void SkiGameViewModel::startTrackingWatchdog()
{
    // Safe to call on each activation, as a running watchdog is not restarted. Keyboard debug has
    // no tracking to lose.
    if (m_isKeyboardDebugEnabled || m_watchdogRunning)
        return;
    m_watchdogRunning = true;
    m_watchdogTimer->start();
}

void SkiGameViewModel::stopTrackingWatchdog()
{
    m_watchdogRunning = false;
    if (m_watchdogTimer)
        m_watchdogTimer->stop();
}

void SkiGameViewModel::checkTracking()
{
    // Only a camera run that was ready and has seen at least one pose can lose tracking; a crash
    // in progress and the AirPods source are left out.
    if (m_isIncidentActive || m_isKeyboardDebugEnabled || m_selectedControlSource == Source::airPods
        || m_controlReadiness != Readiness::ready || !(m_lastPoseTimestamp > 0))
        return;
    if (m_dependencies.mediaClock() - m_lastPoseTimestamp > trackingLossSeconds) {
        pauseForControl(Readiness::waitingForCamera, QStringLiteral("trackingLost"));
        setDetectionStatus(QStringLiteral("No body pose detected. The game will resume when tracking returns."));
    }
}

// ---- Debug keyboard ----

void SkiGameViewModel::handleKeyboard(const GameKeyboardFrame &frame)
{
    if (!m_isKeyboardDebugEnabled)
        return;
    // Released before the pause checks, so a key held when focus goes away cannot stay pressed in
    // the game.
    if (frame.lostFocus)
        releaseAllHeldActions();
    // Commands are applied before the state flags are tested, so that pausing and restarting
    // remain reachable while the run is paused or over.
    if (frame.applyCommands(!m_isUserPaused && !m_isGameOver, [this] { togglePause(); }, [this] { restartRun(); })
        || m_isUserPaused || m_isGameOver || m_isIncidentActive)
        return;
    // Built anew from the held keys in each frame, so a key let go is simply absent from the set.
    // Left and right together put both actions in it.
    std::set<HeldAction> wanted;
    if (frame.held.contains(GameDebugKey::left))
        wanted.insert(HeldAction::steerLeft);
    if (frame.held.contains(GameDebugKey::right))
        wanted.insert(HeldAction::steerRight);
    if (frame.held.contains(GameDebugKey::down))
        wanted.insert(HeldAction::tuck);
    applyHeldActions(wanted);
    // Jump follows the key pressed in this frame rather than the held keys, so holding it adds
    // nothing to the held actions.
    if (frame.pressed == GameDebugKey::jump || frame.pressed == GameDebugKey::up)
        sendJump();
}

// ---- Publishing ----

void SkiGameViewModel::setDetectionStatus(const QString &key)
{
    // The text is translated when it is set, so m_detectionStatus holds display text and cannot be
    // compared with a key.
    publish(m_detectionStatus, localized(key));
}

void SkiGameViewModel::setBody2DFrame(std::optional<Vision2DDebugFrame> frame)
{
    // An equal frame, including none after none, raises no signal, so repeated stops do not make
    // the view redraw.
    if (assignIfChanged(m_body2DFrame, std::move(frame)))
        emit body2DFrameChanged();
}
