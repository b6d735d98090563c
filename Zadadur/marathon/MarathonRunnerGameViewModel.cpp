/*
 * Joins the run engine to its inputs, the camera and AirPods services, the music and the page for
 * one screen. beginRun resets the engine, starts the chosen control and raises the session token;
 * while tracking, a timer calls tick, which feeds held inputs and speed to the engine, advances it
 * and publishes a snapshot. commitAction queues a single action whose id leaves with the next
 * publishSceneSnapshot. A lost control goes through suspendTracking and returns through
 * resumeTracking, while handleGameOver and stopSession end the loop. The session, readiness,
 * pause, tracking and game-over flags are shared by all these steps and decide which of them may
 * act.
 */
#include "marathon/MarathonRunnerGameViewModel.h"

#include "marathon/MarathonRunnerGameViewModelParts.h"

#include "bluetooth/BluetoothAccess.h"
#include "camera/VideoCapture.h"
#include "gamehost/GameRestartCameraInput.h"
#include "localization/Localized.h"
#include "monitoring/CervicalMonitoringService.h"
#include "monitoring/airpods/AirPodsCervicalMonitoringService.h"
#include "monitoring/airpods/AirPodsHeadPoseClassifier.h"
#include "motion/HeadphoneMotionManager.h"
#include "system/MediaClock.h"
#include "support/ProgramSounds.h"
#include "system/PrivacySettingsPane.h"
#include "threading/MainThread.h"


#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using namespace MarathonRunnerParts;

namespace {

// Both are keys for localized(), not display text. The constructor and resetRun use the same pair,
// so a restarted run shows the texts a new model does.
const QString waitingForPoseKey = QStringLiteral("等待人体姿态...");
const QString standReadyKey = QStringLiteral("自然站立准备");

// Adapts the camera chain to the interface the model starts and stops, so an injected
// MarathonVideoProcessing can take its place. It shares ownership of the chain.
class ChainProcessing final : public MarathonVideoProcessing
{
public:
    explicit ChainProcessing(std::shared_ptr<VideoProcessingChain> chain) : m_chain(std::move(chain)) {}
    void startProcessing() override { m_chain->startProcessing(); }
    void stopProcessing() override { m_chain->stopProcessing(); }

private:
    std::shared_ptr<VideoProcessingChain> m_chain;
};

} // namespace

CameraAuthorizationStatus SystemMarathonCameraAuthorizationProvider::authorizationStatus() const
{
    return CameraAuthorization::status();
}

void SystemMarathonCameraAuthorizationProvider::requestAccess(std::function<void(bool granted)> completion)
{
    CameraAuthorization::requestAccess(std::move(completion));
}

// ---- Construction ----

MarathonRunnerGameViewModel::Dependencies MarathonRunnerGameViewModel::Dependencies::standard()
{
    Dependencies d;
    // The pose chain and the head yaw calibration below are built on this one capture object,
    // which is why handleGameOver stops whichever of them is in use before the wrist restart gets
    // the camera.
    d.videoCapture = VideoCapture::create(modelFrameRate, false);
    MarathonPerformanceRecorder &recorder = MarathonPerformanceRecorder::shared();
    d.videoProcessingChain = VideoProcessingChain::create(d.videoCapture, recorder.makeLatencyTracker());
    // Passed as a factory rather than an instance, so building these dependencies creates no
    // headphone motion manager.
    d.airPodsServiceFactory = defaultAirPodsServiceFactory;
    d.airPodsCameraCalibrationService = std::make_shared<CervicalMonitoringService>(d.videoCapture, cameraYawFrameRate);
    d.cameraAuthorization = std::make_shared<SystemMarathonCameraAuthorizationProvider>();
    d.availableCamerasProvider = [] { return getAllVideoDevices(); };
    d.launchArguments = QCoreApplication::arguments();
    d.openPrivacySettings = [](const QString &anchor) { PrivacySettingsPane::open(anchor); };
    d.mediaClock = [] { return currentMediaTime(); };
    d.makeMusicPlayer = [] {
        return makeGameBackgroundMusic(ProgramSounds::runnerMusic, musicVolume,
                                       QStringLiteral("[MarathonRunner] Failed to load Run.mp3 background music: "));
    };
    d.recorder = &recorder;
    return d;
}

MarathonAirPodsMonitoring MarathonRunnerGameViewModel::defaultAirPodsServiceFactory()
{
    // Pitch as measured, yaw turned into the camera's geometry.
    AirPodsHeadPoseClassifier classifier(AirPodsHeadPoseAxisMapping(1, -1), earbudsHorizontalThresholdDegrees);
    // One motion manager goes to both the monitoring service and its Bluetooth access object, so
    // the two work from the same source.
    const std::shared_ptr<HeadphoneMotionManager> motion = createHeadphoneMotionManager();
    return MarathonAirPodsMonitoring::from(std::make_shared<AirPodsCervicalMonitoringService>(
        motion, classifier, std::make_shared<SystemBluetoothAccess>(motion)));
}

MarathonRunnerGameViewModel::MarathonRunnerGameViewModel(QObject *parent)
    : MarathonRunnerGameViewModel(Dependencies::standard(), parent)
{
}

// m_engine reads m_dependencies.course, so m_dependencies must stay declared before m_engine in
// the class: members are initialised in declaration order, not in the order of this list.
MarathonRunnerGameViewModel::MarathonRunnerGameViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , GameAirPodsReportReceiver(this, m_loadedAirPodsService)
    , m_dependencies(std::move(dependencies))
    , m_engine(std::nullopt, m_dependencies.course)
    , m_detectionStatus(localized(waitingForPoseKey))
    , m_statusMessage(localized(standReadyKey))
{
    // Calling an empty std::function throws, so a missing clock is replaced before anything asks
    // for the time.
    if (!m_dependencies.mediaClock)
        m_dependencies.mediaClock = [] { return currentMediaTime(); };
    m_wristRestart = new GameWristRestartController(Vision2DDebugProcessingChain::DetectionMode::body, false,
                                                    m_cameraHandOver.rememberingInputs(m_dependencies.wristInputFactory),
                                                    m_dependencies.wristAuthorization, m_dependencies.wristClock, this);

    // An injected timer receives the same settings and connection as an own one. The precise type
    // matters because Qt's default coarse timer may be off by about 5 % of its interval, which
    // would make the steps uneven.
    m_gameTimer = m_dependencies.gameTimer ? m_dependencies.gameTimer : new QTimer(this);
    m_gameTimer->setTimerType(Qt::PreciseTimer);
    m_gameTimer->setInterval(gameTimerIntervalMilliseconds);
    m_gameTimer->setSingleShot(false);
    connect(m_gameTimer, &QTimer::timeout, this, &MarathonRunnerGameViewModel::tick);
    m_actionNeutralTimer = new QTimer(this);
    m_actionNeutralTimer->setSingleShot(true);
    m_actionNeutralTimer->setInterval(actionNeutralDelayMilliseconds);
    connect(m_actionNeutralTimer, &QTimer::timeout, this, &MarathonRunnerGameViewModel::handleActionNeutralTimeout);
    // Read once here and used up by the first prepareForControlChoice that finds no active
    // session.
    m_launchKeyboardPending = m_dependencies.launchArguments.contains(keyboardDebugArgument);

    // hudChanged follows both signals, so a view bound to it alone refreshes after a state change
    // as well as after each published snapshot.
    connect(this, &MarathonRunnerGameViewModel::stateChanged, this, &MarathonRunnerGameViewModel::hudChanged);
    connect(this, &MarathonRunnerGameViewModel::snapshotChanged, this, &MarathonRunnerGameViewModel::hudChanged);

    m_videoCapture = m_dependencies.videoCapture;
    m_previewSource = new CameraPreviewSource(this);
    if (m_videoCapture)
        m_previewSource->setCapture(m_videoCapture);
    m_videoProcessingChain = m_dependencies.videoProcessingChain;
    m_videoProcessing = m_dependencies.videoProcessing;
    // An injected processing object wins; the chain is wrapped only when there is none.
    if (!m_videoProcessing && m_videoProcessingChain)
        m_videoProcessing = std::make_shared<ChainProcessing>(m_videoProcessingChain);
    m_airPodsCameraCalibrationService = m_dependencies.airPodsCameraCalibrationService;
    m_cameraAuthorization = m_dependencies.cameraAuthorization;

    if (m_videoProcessingChain)
        m_videoProcessingChain->setDelegate(this);
    if (m_dependencies.airPodsService)
        adoptAirPodsService(m_dependencies.airPodsService);
    const QPointer<MarathonRunnerGameViewModel> weakSelf(this);
    // The cast gives null both for an absent service and for one that reports no head yaw. The
    // callback keeps only a QPointer and hands each sample to the main thread, where the pointer
    // is tested again because the model may be destroyed between posting and running.
    if (auto *yaw = dynamic_cast<CameraHeadYawProviding *>(m_airPodsCameraCalibrationService.get())) {
        yaw->setOnCameraHeadYaw([weakSelf](const std::optional<CameraHeadYawSample> &sample) {
            postToMainThread(weakSelf.data(), [weakSelf, sample] {
                if (weakSelf)
                    weakSelf->handleCameraHeadYaw(sample);
            });
        });
    }
    if (m_cameraAuthorization)
        m_authorizationStatus = m_cameraAuthorization->authorizationStatus();
    if (m_videoCapture)
        refreshAvailableCameras();
}

MarathonRunnerGameViewModel::~MarathonRunnerGameViewModel()
{
    // The screen's queued stop may never run once the model is gone: stop here what it would stop.
    m_isSessionActive = false;
    if (m_gameTimer)
        m_gameTimer->stop();
    m_music.stopAndRewind();
    m_wristRestart->disable();
    if (m_videoProcessing)
        m_videoProcessing->stopProcessing();
    if (m_isAirPodsCameraCorrectionRunning && m_airPodsCameraCalibrationService)
        m_airPodsCameraCalibrationService->stop();
    // The service is shared and may live longer than this model, so its callback is taken away.
    if (auto *yaw = dynamic_cast<CameraHeadYawProviding *>(m_airPodsCameraCalibrationService.get()))
        yaw->setOnCameraHeadYaw({});
    if (m_loadedAirPodsService) {
        m_loadedAirPodsService.monitoring->stop();
        m_loadedAirPodsService.status->onStatusChange = nullptr;
        // The delegate is cleared only while it is still this model; another receiver that has
        // taken over the service keeps its reports. The processing chain below follows the same
        // rule.
        if (m_loadedAirPodsService.monitoring->delegate() == this)
            m_loadedAirPodsService.monitoring->setDelegate(nullptr);
    }
    if (m_videoProcessingChain && m_videoProcessingChain->delegate() == this)
        m_videoProcessingChain->setDelegate(nullptr);
    m_cameraHandOver.clear();
}

MarathonPerformanceRecorder &MarathonRunnerGameViewModel::recorder() const
{
    return m_dependencies.recorder ? *m_dependencies.recorder : MarathonPerformanceRecorder::shared();
}

// ---- Scene publishing and actions ----

void MarathonRunnerGameViewModel::publishSceneSnapshot()
{
    // Taking the id out makes it ride on exactly one publication. Snapshots after it carry no id
    // until another action is committed.
    const std::optional<std::int64_t> actionId = std::exchange(m_pendingSceneActionID, std::nullopt);
    m_scenePublisher.submit(m_engine.snapshot(), makeLifecycleState(), actionId);
    emit snapshotChanged();
}

// Single entry for an action from any source: it queues the action in the engine, gives it an id
// for latency measurement and shows it in the HUD. The caller's timestamp is kept as the time of
// the last action, while the recorder gets the clock's present time, so latency counts from the
// commit and not from the input.
void MarathonRunnerGameViewModel::commitAction(MarathonRunnerAction action, ActionSource source, double timestamp)
{
    // Input is dropped, not saved for later, when there is no session, the control is not ready,
    // the user has paused or the run is over.
    if (!m_isSessionActive || m_controlReadiness != Readiness::ready || m_isUserPaused || m_isGameOver)
        return;
    // An accepted action is enough to start the loop, so it need not wait for another tracking
    // signal.
    if (!m_isTracking)
        beginTracking();
    m_engine.enqueue(action);
    // resetRun leaves this counter alone, so a late acknowledgement from an earlier run cannot
    // carry the id of an action in the new one.
    const std::int64_t id = ++m_lastSceneActionID;
    // Only the newest id rides on the next publication: an overtaken one can never be acknowledged.
    if (m_pendingSceneActionID)
        recorder().forgetActionCommit(*m_pendingSceneActionID);
    recorder().markActionCommit(id, now());
    m_pendingSceneActionID = id;
    publish(m_currentDirection, directionOf(action));
    m_lastCommittedAction = action;
    m_lastActionTimestamp = timestamp;
    const QString name = actionName(action);
    switch (source) {
    case ActionSource::bodyPose:
        setStatusMessage(localizedFormat(QStringLiteral("动作锁定：%@"), name));
        break;
    case ActionSource::airPods:
        setStatusMessage(localizedFormat(QStringLiteral("AirPods 动作：%@"), name));
        break;
    case ActionSource::automation:
        setStatusMessage(localizedFormat(QStringLiteral("自动化动作：%@"), name));
        setDetectionStatus(localizedFormat(QStringLiteral("自动化输入：%@"), name));
        break;
    }
    // Handles a run that is over at this point at once instead of leaving it to the next tick.
    if (m_engine.snapshot().phase == Phase::gameOver)
        handleGameOver();
}

// Notes that a held turn has been taken, so applyHeldActions does not give it again while the same
// turn stays held. Automation and pose have separate notes because each can hold a turn of its
// own.
void MarathonRunnerGameViewModel::markTurnConsumed(MarathonRunnerAction action, ActionSource source)
{
    if (!isTurn(action))
        return;
    // Lanes take a turn at once; a classic junction only once the engine has queued it.
    if (m_engine.course() == MarathonCourse::classic && m_engine.snapshot().queuedTurn != action)
        return;
    if (source == ActionSource::automation)
        m_consumedAutomationTurnAction = action;
    else
        m_consumedPoseTurnAction = action;
}

// Drops what the pose input holds and leaves automation's holds in place.
void MarathonRunnerGameViewModel::releasePoseHolds()
{
    m_heldPoseTurnAction.reset();
    m_isPoseCrouchHeld = false;
    m_consumedPoseTurnAction.reset();
    // The engine has one crouch flag for both sources, so it is released only if automation is not
    // holding crouch too.
    if (m_heldAutomationAction != Action::crouch)
        m_engine.setHeld(Action::crouch, false);
}

// Unlike releasePoseHolds this drops both sources, so crouch can be released without a check.
void MarathonRunnerGameViewModel::clearHeldInputs()
{
    m_heldAutomationAction.reset();
    m_heldPoseTurnAction.reset();
    m_consumedAutomationTurnAction.reset();
    m_consumedPoseTurnAction.reset();
    m_isPoseCrouchHeld = false;
    m_engine.setHeld(Action::crouch, false);
}

// Runs in each tick before the engine advances. A turn acts once per hold: with lanes, a held left
// turn is passed on and noted in the first tick, and the next tick finds held equal to consumed
// and skips it. On the classic course the note is missing until the engine has queued the turn, so
// it is offered again each tick until then.
void MarathonRunnerGameViewModel::applyHeldActions()
{
    if (m_heldAutomationAction && isTurn(*m_heldAutomationAction)
        && m_heldAutomationAction != m_consumedAutomationTurnAction) {
        m_engine.setHeld(*m_heldAutomationAction, true);
        markTurnConsumed(*m_heldAutomationAction, ActionSource::automation);
    }
    if (m_heldPoseTurnAction && isTurn(*m_heldPoseTurnAction) && m_heldPoseTurnAction != m_consumedPoseTurnAction) {
        m_engine.setHeld(*m_heldPoseTurnAction, true);
        markTurnConsumed(*m_heldPoseTurnAction, ActionSource::bodyPose);
    }
    // Crouch is a level, not an event: it is written on every tick, true while either source holds
    // it and false as soon as neither does.
    m_engine.setHeld(Action::crouch, m_heldAutomationAction == Action::crouch || m_isPoseCrouchHeld);
}

// ---- Game loop ----

void MarathonRunnerGameViewModel::tick()
{
    if (!m_isTracking || m_isGameOver)
        return;
    const double time = now();
    recorder().mark(MarathonPerformanceEvent::engineTick, time);
    // A stalled main thread must not make the runner leap; a clock that steps back gives no step.
    double dt = time - m_lastUpdateTime;
    // The finite check must come first, because std::clamp lets NaN through. If the clock steps
    // back 0.2 s the step is 0, and the earlier time is still stored below, so the next tick
    // measures from there.
    dt = std::isfinite(dt) ? std::clamp(dt, 0.0, maxTickSeconds) : 0.0;
    m_lastUpdateTime = time;
    applyHeldActions();
    // Keyboard debugging outranks the chosen control. AirPods give no stride, so the runner keeps
    // a fixed cruising speed. With the camera, this branch only stops the runner when poses have
    // been missing for too long; a timestamp of 0 means no pose has come in this run, and the
    // timeout does not apply yet.
    if (m_isKeyboardDebugEnabled) {
        stepKeyboardSpeed(dt);
    } else if (m_selectedControlSource == Source::airPods) {
        m_engine.setRunningSpeed(airPodsCruisingSpeed, false);
    } else if (m_lastPoseTimestamp > 0 && time - m_lastPoseTimestamp > locomotionTimeout) {
        m_locomotionEstimator.reset();
        m_engine.stopLocomotion();
    }
    m_engine.tick(dt);
    if (m_engine.snapshot().phase == Phase::gameOver) {
        // handleGameOver publishes the final snapshot itself, so the tick ends here without a
        // tracking check or a second publication.
        handleGameOver();
        return;
    }
    // Checked before publishing, so a change of tracking state is already in the snapshot this
    // tick sends.
    checkTrackingLoss(time);
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::startGameTimer()
{
    // Starting an active QTimer again would restart its interval, and repeated calls could keep
    // delaying the tick.
    if (m_gameTimer && !m_gameTimer->isActive())
        m_gameTimer->start();
}

void MarathonRunnerGameViewModel::stopGameTimer()
{
    if (m_gameTimer)
        m_gameTimer->stop();
}

void MarathonRunnerGameViewModel::beginTracking()
{
    publish(m_isTracking, true);
    // Restarts the time base, so the time spent suspended or paused is not counted into the first
    // step.
    m_lastUpdateTime = now();
    startGameTimer();
    m_music.prepare(m_dependencies.makeMusicPlayer);
    m_music.play();
    // Only an empty or "paused" message is replaced; a more specific one already shown stays.
    if (m_statusMessage.isEmpty() || m_statusMessage == localized(QStringLiteral("已暂停")))
        setStatusMessage(localized(startRunningKey));
}

// Stops the loop without ending the run, leaving the reason in the readiness for the page to show.
// resumeTracking is its counterpart.
void MarathonRunnerGameViewModel::suspendTracking(GameControlReadiness readiness)
{
    releasePoseHolds();
    publish(m_currentDirection, HeadDirection(HeadDirection::unknown));
    // Only a running engine is paused, so a run that is over or already paused keeps its phase.
    if (m_engine.snapshot().phase == Phase::running)
        m_engine.pauseForTrackingLoss();
    publish(m_controlReadiness, readiness);
    publish(m_isTracking, false);
    stopGameTimer();
    m_music.pause();
    // With the timer stopped no tick will send the new state, so it is published here.
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::resumeTracking()
{
    // A control that comes back does not override the user's own pause, a finished run or a
    // stopped session.
    if (!m_isSessionActive || m_isUserPaused || m_isGameOver)
        return;
    // Readiness is set before tracking starts because commitAction refuses input until it is
    // ready.
    publish(m_controlReadiness, Readiness::ready);
    if (m_engine.snapshot().phase == Phase::pausedForTrackingLoss)
        m_engine.resumeAfterTrackingLoss();
    beginTracking();
    publishSceneSnapshot();
}

// The estimator and the engine's speed are reset together; otherwise the engine would keep the
// last speed with nothing left to justify it. The AirPods classifier is not included, so resetRun
// and switchControlSource reset it themselves.
void MarathonRunnerGameViewModel::resetInputClassifiers()
{
    m_locomotionEstimator.reset();
    m_engine.stopLocomotion();
    m_bodyPoseClassifier.reset();
    m_bodyPoseActionCooldown.reset();
}

// Resets the run only: session and pause flags, timers and devices are left to the callers. It
// announces the new snapshot to the HUD but submits nothing to the page; beginRun does that once
// the session token has gone up.
void MarathonRunnerGameViewModel::resetRun()
{
    // The same seed and course: every run replays the same layout.
    m_engine = MarathonRunEngine(m_engine.seed(), m_engine.course());
    publish(m_isRescuePresentationComplete, false);
    publish(m_isGameOver, false);
    publish(m_currentDirection, HeadDirection(HeadDirection::forward));
    setDetectionStatus(localized(waitingForPoseKey));
    setStatusMessage(localized(standReadyKey));
    resetInputClassifiers();
    m_airPodsActionClassifier.reset();
    m_lastCommittedAction.reset();
    m_lastActionTimestamp = 0;
    // Zero stands for "no pose yet", which keeps tick from applying the locomotion timeout before
    // the first pose.
    m_lastPoseTimestamp = 0;
    clearHeldInputs();
    m_lastUpdateTime = now();
    emit snapshotChanged();
}

// ---- Session ----

void MarathonRunnerGameViewModel::scheduleControlChoicePreparation()
{
    scheduleLifecycleAction(&MarathonRunnerGameViewModel::prepareForControlChoice);
}

void MarathonRunnerGameViewModel::scheduleSessionStop()
{
    scheduleLifecycleAction(&MarathonRunnerGameViewModel::stopSession);
}

// Appear and disappear of one turn: only the later runs.
void MarathonRunnerGameViewModel::scheduleLifecycleAction(void (MarathonRunnerGameViewModel::*action)())
{
    // If appearing takes generation 5 and disappearing 6 before either posted call runs, the first
    // finds 6 and does nothing, and only the stop is carried out.
    const std::int64_t generation = ++m_lifecycleActionGeneration;
    const QPointer<MarathonRunnerGameViewModel> weakSelf(this);
    postToMainThread(this, [weakSelf, generation, action] {
        if (weakSelf && weakSelf->m_lifecycleActionGeneration == generation)
            (weakSelf.data()->*action)();
    });
}

void MarathonRunnerGameViewModel::prepareForControlChoice()
{
    // A screen that appears again during a session must not throw the player back to the choice.
    if (m_isSessionActive)
        return;
    if (m_launchKeyboardPending) {
        // Cleared before the start, so the launch argument works once and a later visit offers the
        // normal choice.
        m_launchKeyboardPending = false;
        startKeyboardDebug();
        return;
    }
    stopAirPodsCameraCorrection();
    publish(m_selectedControlSource, CervicalMonitoringSource(Source::camera));
    publish(m_setupStage, Stage::choosingControlSource);
    publish(m_controlReadiness, Readiness::ready);
    publish(m_airPodsStatus, AirPodsMonitoringStatus(Status::idle));
    setDetectionStatus(localized(QStringLiteral("等待选择操控方式")));
    setStatusMessage(localized(QStringLiteral("请选择摄像头或 AirPods")));
}

void MarathonRunnerGameViewModel::chooseControlSource(CervicalMonitoringSource source)
{
    // The stage moves on with the first choice, so a double click or a late one is ignored.
    if (m_setupStage != Stage::choosingControlSource)
        return;
    setShowCameraPreview(source == Source::camera);
    // A choice made during a session keeps the run: another source is switched to, the camera
    // chosen again is resumed, and AirPods chosen again need nothing.
    if (m_isSessionActive) {
        if (source != m_selectedControlSource)
            switchControlSource(source);
        else if (source == Source::camera)
            resumeCameraControl();
        return;
    }
    // Source and stage are set first because startRun reads both.
    publish(m_selectedControlSource, source);
    publish(m_setupStage, source == Source::camera ? Stage::playing : Stage::waitingForAirPods);
    startRun();
}

void MarathonRunnerGameViewModel::chooseControlSource(const QString &rawValue)
{
    // An unknown raw value is ignored and the choice stays open.
    if (const auto source = CervicalMonitoringSource::fromRawValue(rawValue))
        chooseControlSource(*source);
}

void MarathonRunnerGameViewModel::switchControlSource(const QString &rawValue)
{
    if (const auto source = CervicalMonitoringSource::fromRawValue(rawValue))
        switchControlSource(*source);
}

void MarathonRunnerGameViewModel::startRun()
{
    if (m_isKeyboardDebugEnabled) {
        startKeyboardDebug();
        return;
    }
    const bool camera = m_selectedControlSource == Source::camera;
    setShowCameraPreview(camera);
    publish(m_isSessionActive, true);
    publish(m_isUserPaused, false);
    if (m_setupStage == Stage::choosingControlSource)
        publish(m_setupStage, camera ? Stage::playing : Stage::waitingForAirPods);
    // A first start also starts the AirPods service; restartRun passes false here.
    beginRun(true);
}

void MarathonRunnerGameViewModel::restartRun()
{
    // The wrist restart may be using the camera, so it is turned off before the new run asks for
    // it.
    turnOffWristRestart();
    if (m_isKeyboardDebugEnabled) {
        startKeyboardDebug();
        return;
    }
    stopGameTimer();
    m_music.stopAndRewind();
    // A timeout left over from the old run would otherwise fire into the new one.
    m_actionNeutralTimer->stop();
    clearHeldInputs();
    if (m_selectedControlSource == Source::camera)
        stopVideoProcessing();
    publish(m_isSessionActive, true);
    publish(m_isUserPaused, false);
    beginRun(false);
}

// A new run of the session: its controls start and the page gets a session of its own.
void MarathonRunnerGameViewModel::beginRun(bool startingAirPodsService)
{
    // The reset comes first, since it overwrites the status texts and input state that starting a
    // control may set.
    resetRun();
    m_airPodsRequiresValidObservation = false;
    if (m_selectedControlSource == Source::camera) {
        publish(m_controlReadiness, Readiness::ready);
        // Tracking begins before camera access is settled, so the loop and the music do not wait
        // for a permission answer.
        beginTracking();
        startCameraIfAuthorized();
    } else {
        startAirPodsControl(startingAirPodsService);
    }
    // The new token must be in place before the first snapshot of the run. It also tells
    // handleGameOver's delayed callback that its run has been replaced.
    publish(m_sceneSessionToken, m_sceneSessionToken + 1);
    publishSceneSnapshot();
}

// Changes the control in the middle of a run: the engine and its progress stay, and only input
// state is reset. With an active session the run is suspended until the new control delivers.
void MarathonRunnerGameViewModel::switchControlSource(CervicalMonitoringSource source)
{
    turnOffWristRestart();
    // The same source still counts as a change during keyboard debugging, because this is how that
    // mode is left.
    if (source == m_selectedControlSource && !m_isKeyboardDebugEnabled)
        return;
    publish(m_isKeyboardDebugEnabled, false);
    m_keyboardHeld.clear();
    m_locomotionEstimator.reset();
    m_engine.stopLocomotion();
    if (source == Source::camera)
        stopAirPodsCameraCorrection();
    publish(m_selectedControlSource, source);
    publish(m_setupStage, source == Source::camera ? Stage::playing : Stage::waitingForAirPods);
    setShowCameraPreview(source == Source::camera);
    resetInputClassifiers();
    m_airPodsActionClassifier.reset();
    m_airPodsRequiresValidObservation = false;
    releasePoseHolds();
    publish(m_currentDirection, HeadDirection(HeadDirection::unknown));
    // Without a session the choice is only recorded; no device is started.
    if (!m_isSessionActive) {
        publish(m_controlReadiness, Readiness::ready);
        return;
    }
    if (source == Source::airPods) {
        // Pose processing stops before the AirPods yaw correction starts, as the correction needs
        // the camera for itself.
        stopVideoProcessing();
        publish(m_airPodsStatus, AirPodsMonitoringStatus(Status::idle));
        suspendTracking(Readiness::waitingForAirPods);
        airPodsService().monitoring->start();
        startAirPodsCameraCorrection();
        return;
    }
    if (m_loadedAirPodsService)
        m_loadedAirPodsService.monitoring->stop();
    publish(m_airPodsStatus, AirPodsMonitoringStatus(Status::idle));
    suspendTracking(Readiness::waitingForCamera);
    // A paused or finished run does not start the camera. If access has been refused, neither
    // branch runs and the run stays suspended, waiting for the camera.
    if (m_authorizationStatus == CameraAuthorizationStatus::authorized && !m_isUserPaused && !m_isGameOver)
        startCameraProcessing();
    else if (m_authorizationStatus == CameraAuthorizationStatus::notDetermined)
        requestCameraAccess();
}

void MarathonRunnerGameViewModel::stopSession()
{
    turnOffWristRestart();
    // The session flag drops first, so an action or a returning control that arrives during the
    // shutdown is turned away by commitAction or resumeTracking.
    publish(m_isSessionActive, false);
    publish(m_isUserPaused, false);
    publish(m_isTracking, false);
    clearHeldInputs();
    m_actionNeutralTimer->stop();
    stopGameTimer();
    m_music.stopAndRewind();
    stopVideoProcessing();
    stopAirPodsCameraCorrection();
    if (m_loadedAirPodsService)
        m_loadedAirPodsService.monitoring->stop();
    publish(m_airPodsStatus, AirPodsMonitoringStatus(Status::idle));
    m_airPodsRequiresValidObservation = false;
    setStatusMessage(localized(QStringLiteral("已停止")));
    // The timer is stopped, so this tells the page that the session has ended.
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::stopVideoProcessing()
{
    // The raised generation marks a camera start still under way as outdated.
    ++m_cameraStartGeneration;
    if (m_videoProcessing)
        m_videoProcessing->stopProcessing();
    // Clears the last body frame, which would otherwise stay on screen with no new one to replace
    // it.
    setBodyPreviewFrame(std::nullopt);
}

// ---- Game over and the wrist restart ----

void MarathonRunnerGameViewModel::handleGameOver()
{
    // Whether the restart may use the camera is read before the pipeline lets it go.
    const std::shared_ptr<CaptureSession> session = m_videoCapture ? m_videoCapture->captureSession() : nullptr;
    const bool restartEnabled = !m_isKeyboardDebugEnabled && session && session->isRunning();
    // The device is kept now because the selection may have changed by the time the callback below
    // runs.
    const CaptureDevicePointer camera = m_selectedCamera ? m_selectedCamera->device : nullptr;
    // From here tick and commitAction return at once, so nothing moves the finished run while it
    // is taken down.
    publish(m_isGameOver, true);
    publish(m_isTracking, false);
    clearHeldInputs();
    stopGameTimer();
    m_music.stopAndRewind();
    // Only the camera user of the chosen control is stopped: the yaw correction with AirPods, the
    // pose pipeline otherwise. Either way the camera is let go before the restart asks for it.
    if (m_selectedControlSource == Source::airPods) {
        if (m_isAirPodsCameraCorrectionRunning && m_airPodsCameraCalibrationService)
            m_airPodsCameraCalibrationService->stop();
        m_isAirPodsCameraCorrectionRunning = false;
        if (m_loadedAirPodsService.yawCorrection)
            m_loadedAirPodsService.yawCorrection->setCameraYawCorrectionEnabled(false);
        setShowCameraPreview(false);
    } else {
        stopVideoProcessing();
    }
    // A webcam serves one session at a time: the restart opens its camera once the capture has stopped.
    if (m_videoCapture) {
        const QPointer<MarathonRunnerGameViewModel> weakSelf(this);
        // If the run ends under token 3 and the player restarts before the pending operations
        // finish, the token is 4 and the callback leaves the new run's camera alone.
        const qint64 token = m_sceneSessionToken;
        m_videoCapture->performAfterPendingSessionOperations([weakSelf, token, restartEnabled, camera] {
            if (weakSelf && weakSelf->m_isGameOver && weakSelf->m_sceneSessionToken == token)
                weakSelf->m_wristRestart->configure(restartEnabled, camera);
        });
    } else {
        // With no capture there is nothing to wait for, and the wrist restart is configured as
        // off.
        m_wristRestart->configure(false, camera);
    }
    setStatusMessage(gameOverText());
    // The loop has stopped, so the page learns of the game over from this publication.
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::turnOffWristRestart()
{
    // Goes through the hand-over object because that is what wrapped the restart's input factory
    // in the constructor and remembers the inputs it made.
    m_cameraHandOver.disableRestart(*m_wristRestart);
}
