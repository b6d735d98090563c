#include "marathon/MarathonRunnerGameViewModel.h"

#include "bluetooth/BluetoothAccess.h"
#include "camera/CameraPreferences.h"
#include "camera/VideoCapture.h"
#include "engineadapters/EngineAdapters.h"
#include "gamehost/GameCameraList.h"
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
#include <QMetaEnum>

#include <algorithm>
#include <cmath>

namespace {

using Readiness = GameControlReadiness;
using Stage = GameMotionSetupStage;
using Status = AirPodsMonitoringStatus;
using Source = CervicalMonitoringSource;
using Action = MarathonRunnerAction;
using Phase = MarathonRunPhase;

const QString waitingForPoseKey = QStringLiteral("等待人体姿态...");
const QString standReadyKey = QStringLiteral("自然站立准备");
const QString startRunningKey = QStringLiteral("开始跑酷");
const QString calibratingStatusKey = QStringLiteral("自然站立校准中");
const QString calibratingDetectionKey = QStringLiteral("自然站立校准中...");
const QString noPoseKey = QStringLiteral("未检测到人体姿态");
const QString resumeWhenVisibleKey = QStringLiteral("画面恢复后继续");
const QString resumeWhenPostureKey = QStringLiteral("姿态恢复后继续");
const QString waitingForValidAirPodsKey = QStringLiteral("等待有效 AirPods 头部姿态");
const QString keyboardDetectionKey = QStringLiteral("键盘调试 · 摄像头未启用");
const QString keyboardStatusKey = QStringLiteral("按住 W 跑步，按住 Shift 加速巡览");

// Seconds between the Unix epoch and the reference date the earbuds classifier's times count from.
constexpr double referenceDateOffset = 978307200;

class ChainProcessing final : public MarathonVideoProcessing
{
public:
    explicit ChainProcessing(std::shared_ptr<VideoProcessingChain> chain) : m_chain(std::move(chain)) {}
    void startProcessing() override { m_chain->startProcessing(); }
    void stopProcessing() override { m_chain->stopProcessing(); }

private:
    std::shared_ptr<VideoProcessingChain> m_chain;
};

HeadDirection directionOf(Action action)
{
    switch (action) {
    case Action::turnLeft:
        return HeadDirection::left;
    case Action::turnRight:
        return HeadDirection::right;
    case Action::jump:
        return HeadDirection::up;
    case Action::crouch:
        return HeadDirection::down;
    }
    return HeadDirection::unknown;
}

} // namespace

CameraAuthorizationStatus SystemMarathonCameraAuthorizationProvider::authorizationStatus() const
{
    return CameraAuthorization::status();
}

void SystemMarathonCameraAuthorizationProvider::requestAccess(std::function<void(bool granted)> completion)
{
    CameraAuthorization::requestAccess(std::move(completion));
}

// MARK: - Construction

MarathonRunnerGameViewModel::Dependencies MarathonRunnerGameViewModel::Dependencies::standard()
{
    Dependencies d;
    d.videoCapture = VideoCapture::create(modelFrameRate, false);
    MarathonPerformanceRecorder &recorder = MarathonPerformanceRecorder::shared();
    d.videoProcessingChain = VideoProcessingChain::create(d.videoCapture, recorder.makeLatencyTracker());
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
    const std::shared_ptr<HeadphoneMotionManager> motion = createHeadphoneMotionManager();
    return MarathonAirPodsMonitoring::from(std::make_shared<AirPodsCervicalMonitoringService>(
        motion, classifier, std::make_shared<SystemBluetoothAccess>(motion)));
}

MarathonRunnerGameViewModel::MarathonRunnerGameViewModel(QObject *parent)
    : MarathonRunnerGameViewModel(Dependencies::standard(), parent)
{
}

MarathonRunnerGameViewModel::MarathonRunnerGameViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_engine(std::nullopt, m_dependencies.course)
    , m_detectionStatus(localized(waitingForPoseKey))
    , m_statusMessage(localized(standReadyKey))
{
    if (!m_dependencies.mediaClock)
        m_dependencies.mediaClock = [] { return currentMediaTime(); };
    m_wristRestart = new GameWristRestartController(Vision2DDebugProcessingChain::DetectionMode::body, false,
                                                    m_cameraHandOver.rememberingInputs(m_dependencies.wristInputFactory),
                                                    m_dependencies.wristAuthorization, m_dependencies.wristClock, this);

    m_gameTimer = m_dependencies.gameTimer ? m_dependencies.gameTimer : new QTimer(this);
    m_gameTimer->setTimerType(Qt::PreciseTimer);
    m_gameTimer->setInterval(gameTimerIntervalMilliseconds);
    m_gameTimer->setSingleShot(false);
    connect(m_gameTimer, &QTimer::timeout, this, &MarathonRunnerGameViewModel::tick);
    m_actionNeutralTimer = new QTimer(this);
    m_actionNeutralTimer->setSingleShot(true);
    m_actionNeutralTimer->setInterval(actionNeutralDelayMilliseconds);
    connect(m_actionNeutralTimer, &QTimer::timeout, this, &MarathonRunnerGameViewModel::handleActionNeutralTimeout);
    m_launchKeyboardPending = m_dependencies.launchArguments.contains(keyboardDebugArgument);

    connect(this, &MarathonRunnerGameViewModel::stateChanged, this, &MarathonRunnerGameViewModel::hudChanged);
    connect(this, &MarathonRunnerGameViewModel::snapshotChanged, this, &MarathonRunnerGameViewModel::hudChanged);

    m_videoCapture = m_dependencies.videoCapture;
    m_previewSource = new CameraPreviewSource(this);
    if (m_videoCapture)
        m_previewSource->setCapture(m_videoCapture);
    m_videoProcessingChain = m_dependencies.videoProcessingChain;
    m_videoProcessing = m_dependencies.videoProcessing;
    if (!m_videoProcessing && m_videoProcessingChain)
        m_videoProcessing = std::make_shared<ChainProcessing>(m_videoProcessingChain);
    m_airPodsCameraCalibrationService = m_dependencies.airPodsCameraCalibrationService;
    m_cameraAuthorization = m_dependencies.cameraAuthorization;

    if (m_videoProcessingChain)
        m_videoProcessingChain->setDelegate(this);
    if (m_dependencies.airPodsService)
        adoptAirPodsService(m_dependencies.airPodsService);
    const QPointer<MarathonRunnerGameViewModel> weakSelf(this);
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
    if (m_musicPlayer)
        m_musicPlayer->stopAndRewind();
    m_wristRestart->disable();
    if (m_videoProcessing)
        m_videoProcessing->stopProcessing();
    if (m_isAirPodsCameraCorrectionRunning && m_airPodsCameraCalibrationService)
        m_airPodsCameraCalibrationService->stop();
    if (auto *yaw = dynamic_cast<CameraHeadYawProviding *>(m_airPodsCameraCalibrationService.get()))
        yaw->setOnCameraHeadYaw({});
    if (m_loadedAirPodsService) {
        m_loadedAirPodsService.monitoring->stop();
        m_loadedAirPodsService.status->onStatusChange = nullptr;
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

// MARK: - Derived values

QVariant MarathonRunnerGameViewModel::bodyPreviewFrameVariant() const
{
    return m_bodyPreviewFrame ? QVariant::fromValue(*m_bodyPreviewFrame) : QVariant();
}

MarathonRenderLifecycleState MarathonRunnerGameViewModel::makeLifecycleState() const
{
    using L = MarathonRenderLifecycleState;
    return {.isSessionActive = m_isSessionActive,
            .isTracking = m_isTracking,
            .isUserPaused = m_isUserPaused,
            .controlReadiness = L::ControlReadiness(m_controlReadiness),
            .setupStage = L::SetupStage(m_setupStage),
            .selectedControlSource
            = m_selectedControlSource == Source::airPods ? L::ControlSource::airPods : L::ControlSource::camera,
            .isGameOver = m_isGameOver};
}

QString MarathonRunnerGameViewModel::actionName(MarathonRunnerAction action)
{
    switch (action) {
    case Action::turnLeft:
        return localized(QStringLiteral("向左变道"));
    case Action::turnRight:
        return localized(QStringLiteral("向右变道"));
    case Action::jump:
        return localized(QStringLiteral("跳跃"));
    case Action::crouch:
        return localized(QStringLiteral("下蹲"));
    }
    return {};
}

QString MarathonRunnerGameViewModel::gameOverText(const MarathonRunSnapshot &snapshot)
{
    if (!snapshot.gameOverReason) {
        return snapshot.completed ? localized(QStringLiteral("完成深圳马拉松 42.195 km"))
                                  : localized(QStringLiteral("跑酷终止"));
    }
    const MarathonRunGameOverReason &reason = *snapshot.gameOverReason;
    switch (reason.kind()) {
    case MarathonRunGameOverReason::Kind::obstacleCollision:
        return reason.obstacleType() == MarathonObstacleType::overheadBar ? localized(QStringLiteral("撞上横杆"))
                                                                          : localized(QStringLiteral("撞上低栏"));
    case MarathonRunGameOverReason::Kind::wrongTurn:
        return localizedFormat(QStringLiteral("需要%@，当前是%@"), actionName(*reason.expectedTurn()),
                               actionName(*reason.actualTurn()));
    case MarathonRunGameOverReason::Kind::offTrack:
        return localized(QStringLiteral("冲出跑道"));
    }
    return {};
}

QString MarathonRunnerGameViewModel::obstacleCountText() const
{
    return localizedFormat(QStringLiteral("障碍 %@"), QString::number(m_engine.snapshot().clearedObstacles));
}

QString MarathonRunnerGameViewModel::authorizationStatusName() const
{
    return QString::fromLatin1(QMetaEnum::fromType<CameraAuthorizationStatus>().valueToKey(int(m_authorizationStatus)));
}

QString MarathonRunnerGameViewModel::runStateTag(bool isUserPaused, MarathonRunPhase phase)
{
    if (isUserPaused)
        return localized(QStringLiteral("PAUSE"));
    switch (phase) {
    case MarathonRunPhase::running:
        return localized(QStringLiteral("RUN"));
    case MarathonRunPhase::pausedForTrackingLoss:
        return localized(QStringLiteral("PAUSE"));
    case MarathonRunPhase::offTrackFalling:
        return localized(QStringLiteral("FALL"));
    case MarathonRunPhase::gameOver:
        return localized(QStringLiteral("STOP"));
    }
    return {};
}

QString MarathonRunnerGameViewModel::trackCueHint(const MarathonRunSnapshot &snapshot)
{
    if (snapshot.speed < runningTextSpeed)
        return localized(QStringLiteral("原地摆臂、抬膝开始跑步 · 左右倾斜变道"));
    // Turns are announced by the action tile's arrow alone.
    const std::optional<MarathonRunnerAction> cue = upcomingTrackCue(snapshot);
    if (cue == MarathonRunnerAction::jump || cue == MarathonRunnerAction::crouch)
        return localized(QStringLiteral("前方：")) + actionName(*cue);
    return localized(QStringLiteral("保持节奏"));
}

QString MarathonRunnerGameViewModel::upcomingTrackCueName() const
{
    const std::optional<MarathonRunnerAction> cue = upcomingTrackCue();
    if (!cue)
        return {};
    const std::string_view name = rawValue(*cue);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QString MarathonRunnerGameViewModel::directionLabel(HeadDirection direction)
{
    switch (direction) {
    case HeadDirection::forward:
        return localized(QStringLiteral("站立"));
    case HeadDirection::left:
        return localized(QStringLiteral("向左变道"));
    case HeadDirection::right:
        return localized(QStringLiteral("向右变道"));
    case HeadDirection::up:
        return localized(QStringLiteral("跳跃"));
    case HeadDirection::down:
        return localized(QStringLiteral("下蹲"));
    case HeadDirection::unknown:
        break;
    }
    return localized(QStringLiteral("检测中"));
}

QString MarathonRunnerGameViewModel::distanceValueText(double meters)
{
    return QString::asprintf("%.0f", meters);
}

QString MarathonRunnerGameViewModel::speedValueText(double metersPerSecond)
{
    return QString::asprintf("%.1f", metersPerSecond);
}

void MarathonRunnerGameViewModel::switchControlSourceValue(int source)
{
    if (source == CervicalMonitoringSource::camera || source == CervicalMonitoringSource::airPods)
        switchControlSource(CervicalMonitoringSource(CervicalMonitoringSource::Value(source)));
}

QString MarathonRunnerGameViewModel::cameraPermissionText(CameraAuthorizationStatus status)
{
    switch (status) {
    case CameraAuthorizationStatus::notDetermined:
        return localized(QStringLiteral("请授权摄像头以识别全身姿态。"));
    case CameraAuthorizationStatus::restricted:
    case CameraAuthorizationStatus::denied:
        return localized(QStringLiteral("相机权限不可用，请在桌面环境的设置中允许访问。"));
    case CameraAuthorizationStatus::authorized:
        return localized(QStringLiteral("已授权"));
    }
    return localized(QStringLiteral("相机权限状态未知"));
}

bool MarathonRunnerGameViewModel::isCameraInputLive() const
{
    return m_isSessionActive && !m_isKeyboardDebugEnabled && m_selectedControlSource == Source::camera
        && !m_isUserPaused && !m_isGameOver;
}

bool MarathonRunnerGameViewModel::isAirPodsSessionActive() const
{
    return m_isSessionActive && m_selectedControlSource == Source::airPods;
}

// MARK: - Scene publishing and actions

void MarathonRunnerGameViewModel::publishSceneSnapshot()
{
    const std::optional<std::int64_t> actionId = std::exchange(m_pendingSceneActionID, std::nullopt);
    m_scenePublisher.submit(m_engine.snapshot(), makeLifecycleState(), actionId);
    emit snapshotChanged();
}

void MarathonRunnerGameViewModel::commitAction(MarathonRunnerAction action, ActionSource source, double timestamp)
{
    if (!m_isSessionActive || m_controlReadiness != Readiness::ready || m_isUserPaused || m_isGameOver)
        return;
    if (!m_isTracking)
        beginTracking();
    m_engine.enqueue(action);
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
    if (m_engine.snapshot().phase == Phase::gameOver)
        handleGameOver();
}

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

void MarathonRunnerGameViewModel::releasePoseHolds()
{
    m_heldPoseTurnAction.reset();
    m_isPoseCrouchHeld = false;
    m_consumedPoseTurnAction.reset();
    if (m_heldAutomationAction != Action::crouch)
        m_engine.setHeld(Action::crouch, false);
}

void MarathonRunnerGameViewModel::clearHeldInputs()
{
    m_heldAutomationAction.reset();
    m_heldPoseTurnAction.reset();
    m_consumedAutomationTurnAction.reset();
    m_consumedPoseTurnAction.reset();
    m_isPoseCrouchHeld = false;
    m_engine.setHeld(Action::crouch, false);
}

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
    m_engine.setHeld(Action::crouch, m_heldAutomationAction == Action::crouch || m_isPoseCrouchHeld);
}

// MARK: - Game loop

void MarathonRunnerGameViewModel::tick()
{
    if (!m_isTracking || m_isGameOver)
        return;
    const double time = now();
    recorder().mark(MarathonPerformanceEvent::engineTick, time);
    // A stalled main thread must not make the runner leap; a clock that steps back gives no step.
    double dt = time - m_lastUpdateTime;
    dt = std::isfinite(dt) ? std::clamp(dt, 0.0, maxTickSeconds) : 0.0;
    m_lastUpdateTime = time;
    applyHeldActions();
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
        handleGameOver();
        return;
    }
    checkTrackingLoss(time);
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::startGameTimer()
{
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
    m_lastUpdateTime = now();
    startGameTimer();
    prepareBackgroundMusic();
    if (m_musicPlayer)
        m_musicPlayer->play();
    if (m_statusMessage.isEmpty() || m_statusMessage == localized(QStringLiteral("已暂停")))
        setStatusMessage(localized(startRunningKey));
}

void MarathonRunnerGameViewModel::suspendTracking(GameControlReadiness readiness)
{
    releasePoseHolds();
    publish(m_currentDirection, HeadDirection(HeadDirection::unknown));
    if (m_engine.snapshot().phase == Phase::running)
        m_engine.pauseForTrackingLoss();
    publish(m_controlReadiness, readiness);
    publish(m_isTracking, false);
    stopGameTimer();
    pauseMusic();
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::resumeTracking()
{
    if (!m_isSessionActive || m_isUserPaused || m_isGameOver)
        return;
    publish(m_controlReadiness, Readiness::ready);
    if (m_engine.snapshot().phase == Phase::pausedForTrackingLoss)
        m_engine.resumeAfterTrackingLoss();
    beginTracking();
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::resetInputClassifiers()
{
    m_locomotionEstimator.reset();
    m_engine.stopLocomotion();
    m_bodyPoseClassifier.reset();
    m_bodyPoseActionCooldown.reset();
}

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
    m_lastPoseTimestamp = 0;
    clearHeldInputs();
    m_lastUpdateTime = now();
    emit snapshotChanged();
}

// MARK: - Session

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
    const std::int64_t generation = ++m_lifecycleActionGeneration;
    const QPointer<MarathonRunnerGameViewModel> weakSelf(this);
    postToMainThread(this, [weakSelf, generation, action] {
        if (weakSelf && weakSelf->m_lifecycleActionGeneration == generation)
            (weakSelf.data()->*action)();
    });
}

void MarathonRunnerGameViewModel::prepareForControlChoice()
{
    if (m_isSessionActive)
        return;
    if (m_launchKeyboardPending) {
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
    if (m_setupStage != Stage::choosingControlSource)
        return;
    setShowCameraPreview(source == Source::camera);
    if (m_isSessionActive) {
        if (source != m_selectedControlSource)
            switchControlSource(source);
        else if (source == Source::camera)
            resumeCameraControl();
        return;
    }
    publish(m_selectedControlSource, source);
    publish(m_setupStage, source == Source::camera ? Stage::playing : Stage::waitingForAirPods);
    startRun();
}

void MarathonRunnerGameViewModel::chooseControlSource(const QString &rawValue)
{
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
    beginRun(true);
}

void MarathonRunnerGameViewModel::restartRun()
{
    turnOffWristRestart();
    if (m_isKeyboardDebugEnabled) {
        startKeyboardDebug();
        return;
    }
    stopGameTimer();
    stopMusic();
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
    resetRun();
    m_airPodsRequiresValidObservation = false;
    if (m_selectedControlSource == Source::camera) {
        publish(m_controlReadiness, Readiness::ready);
        beginTracking();
        startCameraIfAuthorized();
    } else {
        startAirPodsControl(startingAirPodsService);
    }
    publish(m_sceneSessionToken, m_sceneSessionToken + 1);
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::switchControlSource(CervicalMonitoringSource source)
{
    turnOffWristRestart();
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
    if (!m_isSessionActive) {
        publish(m_controlReadiness, Readiness::ready);
        return;
    }
    if (source == Source::airPods) {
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
    if (m_authorizationStatus == CameraAuthorizationStatus::authorized && !m_isUserPaused && !m_isGameOver)
        startCameraProcessing();
    else if (m_authorizationStatus == CameraAuthorizationStatus::notDetermined)
        requestCameraAccess();
}

void MarathonRunnerGameViewModel::stopSession()
{
    turnOffWristRestart();
    publish(m_isSessionActive, false);
    publish(m_isUserPaused, false);
    publish(m_isTracking, false);
    clearHeldInputs();
    m_actionNeutralTimer->stop();
    stopGameTimer();
    stopMusic();
    stopVideoProcessing();
    stopAirPodsCameraCorrection();
    if (m_loadedAirPodsService)
        m_loadedAirPodsService.monitoring->stop();
    publish(m_airPodsStatus, AirPodsMonitoringStatus(Status::idle));
    m_airPodsRequiresValidObservation = false;
    setStatusMessage(localized(QStringLiteral("已停止")));
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::stopVideoProcessing()
{
    ++m_cameraStartGeneration;
    if (m_videoProcessing)
        m_videoProcessing->stopProcessing();
    setBodyPreviewFrame(std::nullopt);
}

// MARK: - Game over and the wrist restart

void MarathonRunnerGameViewModel::handleGameOver()
{
    // Whether the restart may use the camera is read before the pipeline lets it go.
    const std::shared_ptr<CaptureSession> session = m_videoCapture ? m_videoCapture->captureSession() : nullptr;
    const bool restartEnabled = !m_isKeyboardDebugEnabled && session && session->isRunning();
    const CaptureDevicePointer camera = m_selectedCamera ? m_selectedCamera->device : nullptr;
    publish(m_isGameOver, true);
    publish(m_isTracking, false);
    clearHeldInputs();
    stopGameTimer();
    stopMusic();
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
        const qint64 token = m_sceneSessionToken;
        m_videoCapture->performAfterPendingSessionOperations([weakSelf, token, restartEnabled, camera] {
            if (weakSelf && weakSelf->m_isGameOver && weakSelf->m_sceneSessionToken == token)
                weakSelf->m_wristRestart->configure(restartEnabled, camera);
        });
    } else {
        m_wristRestart->configure(false, camera);
    }
    setStatusMessage(gameOverText());
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::turnOffWristRestart()
{
    m_cameraHandOver.disableRestart(*m_wristRestart);
}

// MARK: - Page

void MarathonRunnerGameViewModel::handlePageInteraction(const QString &event)
{
    if (!m_isSessionActive)
        return;
    if (event == QLatin1String("npcStart")) {
        if (m_isGameOver || m_setupStage != Stage::playing)
            return;
        m_engine.setPresentationHeld(true);
    } else if (event == QLatin1String("npcEnd")) {
        m_engine.setPresentationHeld(false);
    } else if (event == QLatin1String("rescueEnd")) {
        if (!m_isGameOver)
            return;
        publish(m_isRescuePresentationComplete, true);
    } else {
        return;
    }
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::handleWebRendererFailure(const QString &reason)
{
    if (m_webRendererFailureReason)
        return;
    publish(m_webRendererFailureReason, std::optional<QString>(reason));
    stopSession();
}

void MarathonRunnerGameViewModel::retryWebRenderer()
{
    publish(m_webRendererFailureReason, std::optional<QString>());
    publish(m_webRendererInstanceToken, m_webRendererInstanceToken + 1);
    prepareForControlChoice();
}

// MARK: - Music

void MarathonRunnerGameViewModel::prepareBackgroundMusic()
{
    if (!m_musicPlayer && m_dependencies.makeMusicPlayer)
        m_musicPlayer = m_dependencies.makeMusicPlayer();
}

void MarathonRunnerGameViewModel::pauseMusic()
{
    if (m_musicPlayer)
        m_musicPlayer->pause();
}

void MarathonRunnerGameViewModel::stopMusic()
{
    if (m_musicPlayer)
        m_musicPlayer->stopAndRewind();
}

// MARK: - Camera body pose

void MarathonRunnerGameViewModel::videoProcessingChain(VideoProcessingChain &chain, const std::vector<Pose> &didDetect,
                                                       const VideoFrame &in)
{
    const QPointer<MarathonRunnerGameViewModel> weakSelf(this);
    const std::weak_ptr<VideoProcessingChain> weakChain = chain.weak_from_this();
    postToMainThread(this, [weakSelf, weakChain, poses = didDetect, frame = in] {
        const std::shared_ptr<VideoProcessingChain> chain = weakChain.lock();
        if (weakSelf && chain)
            weakSelf->handlePoses(*chain, poses, frame);
    });
}

void MarathonRunnerGameViewModel::videoProcessingChain(VideoProcessingChain &chain,
                                                       const VisionRequestError &didFailWithError)
{
    const QPointer<MarathonRunnerGameViewModel> weakSelf(this);
    const std::weak_ptr<VideoProcessingChain> weakChain = chain.weak_from_this();
    postToMainThread(this, [weakSelf, weakChain, description = QString::fromUtf8(didFailWithError.what())] {
        const std::shared_ptr<VideoProcessingChain> chain = weakChain.lock();
        if (weakSelf && chain)
            weakSelf->handleVideoProcessingError(*chain, description);
    });
}

void MarathonRunnerGameViewModel::handlePoses(VideoProcessingChain &chain, const std::vector<Pose> &poses,
                                              const VideoFrame &frame)
{
    if (&chain != m_videoProcessingChain.get() || !isCameraInputLive())
        return;
    const double time = now();
    const Pose *pose = poses.empty() ? nullptr : &poses.front();
    const bool inputIsMirrored = m_videoCapture ? m_videoCapture->visionInputIsMirrored() : true;
    updateBodyPreview(pose ? std::optional(pose->cameraPreviewFrame(frame, inputIsMirrored)) : std::nullopt);
    recorder().mark(MarathonPerformanceEvent::poseDelegateOutput, now());
    if (!pose) {
        m_locomotionEstimator.reset();
        m_engine.stopLocomotion();
        recorder().mark(MarathonPerformanceEvent::poseNoPose, now());
        applyBodyPoseFrame(m_bodyPoseClassifier.classify(MarathonBodyControlPose(), time), time);
        return;
    }
    const MarathonBodyControlPose body = toMarathonBodyControlPose(*pose, inputIsMirrored, m_isBodyControlMirrored);
    const MarathonBodyPoseActionFrame result = m_bodyPoseClassifier.classify(body, time);
    const double speed = m_locomotionEstimator.update(
        body, result.isJumpMotion ? MarathonBodyAction::jumping : result.bodyAction, time);
    m_engine.setRunningSpeed(speed, false);
    applyBodyPoseFrame(result, time);
}

void MarathonRunnerGameViewModel::updateBodyPreview(std::optional<Vision2DDebugFrame> frame)
{
    setBodyPreviewFrame(isCameraInputLive() && m_showCameraPreview ? std::move(frame) : std::nullopt);
}

void MarathonRunnerGameViewModel::setBodyPreviewFrame(std::optional<Vision2DDebugFrame> frame)
{
    if (!frame && !m_bodyPreviewFrame)
        return;
    m_bodyPreviewFrame = std::move(frame);
    emit bodyPreviewFrameChanged();
}

QString MarathonRunnerGameViewModel::bodyPoseDetectionText(const MarathonBodyPoseActionFrame &frame) const
{
    if (frame.bodyAction == MarathonBodyAction::standing && !frame.jumpTrackingReady)
        return localized(QStringLiteral("请让肩部和髋部完整入镜，站稳片刻以启用跳跃"));
    switch (frame.bodyAction) {
    case MarathonBodyAction::calibrating:
        return localized(calibratingDetectionKey);
    case MarathonBodyAction::noPose:
        return localized(noPoseKey);
    case MarathonBodyAction::standing:
        switch (frame.directionAction) {
        case MarathonDirectionAction::moveLeft:
            return localized(QStringLiteral("体感输入：向左变道"));
        case MarathonDirectionAction::moveRight:
            return localized(QStringLiteral("体感输入：向右变道"));
        case MarathonDirectionAction::keepMiddle:
            return localized(frame.confirmedStanding ? QStringLiteral("站立已确认") : QStringLiteral("站立检测中"));
        }
        break;
    case MarathonBodyAction::jumping:
        return localized(QStringLiteral("体感输入：跳跃"));
    case MarathonBodyAction::squatting:
        return localized(QStringLiteral("体感输入：下蹲"));
    }
    return {};
}

void MarathonRunnerGameViewModel::applyBodyPoseFrame(const MarathonBodyPoseActionFrame &frame, double timestamp)
{
    if (!isCameraInputLive())
        return;
    setDetectionStatus(bodyPoseDetectionText(frame));
    if (frame.bodyAction == MarathonBodyAction::noPose) {
        m_locomotionEstimator.reset();
        m_engine.stopLocomotion();
        publish(m_currentDirection, HeadDirection(HeadDirection::unknown));
        releasePoseHolds();
        return;
    }
    m_lastPoseTimestamp = timestamp;
    if (frame.bodyAction == MarathonBodyAction::calibrating) {
        publish(m_currentDirection, HeadDirection(HeadDirection::unknown));
        releasePoseHolds();
        setStatusMessage(localized(calibratingStatusKey));
        return;
    }
    if (m_controlReadiness == Readiness::waitingForCamera) {
        if (!frame.confirmedStanding) {
            releasePoseHolds();
            setStatusMessage(localized(calibratingStatusKey));
            return;
        }
        resumeTracking();
    } else if (m_engine.snapshot().phase == Phase::pausedForTrackingLoss) {
        m_engine.resumeAfterTrackingLoss();
        setStatusMessage(localized(QStringLiteral("继续跑酷")));
    }

    // At most one action per frame: a triggered one first, then a new crouch, then a new turn.
    bool committed = frame.triggeredAction && handleBodyPoseAction(*frame.triggeredAction, timestamp);

    const bool automationCrouch = m_heldAutomationAction == Action::crouch;
    if (frame.holds(Action::crouch)) {
        if (m_isPoseCrouchHeld) {
            m_engine.setHeld(Action::crouch, true);
        } else if (!committed && handleBodyPoseAction(Action::crouch, timestamp)) {
            m_isPoseCrouchHeld = true;
            m_engine.setHeld(Action::crouch, true);
            committed = true;
        } else {
            m_isPoseCrouchHeld = false;
            m_engine.setHeld(Action::crouch, automationCrouch);
        }
    } else {
        m_isPoseCrouchHeld = false;
        m_engine.setHeld(Action::crouch, automationCrouch);
    }

    std::optional<Action> turn;
    for (Action action : frame.continuousActions) {
        if (isTurn(action)) {
            turn = action;
            break;
        }
    }
    if (!turn) {
        m_heldPoseTurnAction.reset();
        m_consumedPoseTurnAction.reset();
    } else if (turn == m_heldPoseTurnAction) {
        publish(m_currentDirection, directionOf(*turn));
    } else {
        m_consumedPoseTurnAction.reset();
        if (!committed && handleBodyPoseAction(*turn, timestamp)) {
            m_heldPoseTurnAction = turn;
            m_consumedPoseTurnAction = turn;
            publish(m_currentDirection, directionOf(*turn));
        } else {
            m_heldPoseTurnAction.reset();
            m_consumedPoseTurnAction.reset();
        }
    }

    if (m_heldPoseTurnAction) {
        publish(m_currentDirection, directionOf(*m_heldPoseTurnAction));
    } else if (m_isPoseCrouchHeld) {
        publish(m_currentDirection, HeadDirection(HeadDirection::down));
    } else if (frame.bodyAction == MarathonBodyAction::standing) {
        publish(m_currentDirection, HeadDirection(HeadDirection::forward));
        m_lastCommittedAction.reset();
    } else if (frame.bodyAction == MarathonBodyAction::jumping) {
        publish(m_currentDirection, HeadDirection(HeadDirection::up));
    }

    if (frame.confirmedStanding) {
        setStatusMessage(m_engine.snapshot().speed > runningTextSpeed ? localized(QStringLiteral("摆动跑步"))
                                                                      : localized(QStringLiteral("站立，角色已停止")));
    }
}

bool MarathonRunnerGameViewModel::handleBodyPoseAction(MarathonRunnerAction action, double timestamp)
{
    // A jump is never held back here: the classifier spaces jumps itself.
    if (action == Action::jump || m_bodyPoseActionCooldown.accept(timestamp)) {
        commitAction(action, ActionSource::bodyPose, timestamp);
        return true;
    }
    setStatusMessage(localized(QStringLiteral("动作冷却中")));
    return false;
}

void MarathonRunnerGameViewModel::checkTrackingLoss(double now)
{
    if (m_isKeyboardDebugEnabled || m_selectedControlSource != Source::camera || m_controlReadiness != Readiness::ready)
        return;
    if (m_lastPoseTimestamp > 0 && now - m_lastPoseTimestamp > lossTimeout
        && m_engine.snapshot().phase == Phase::running) {
        m_engine.pauseForTrackingLoss();
        publish(m_currentDirection, HeadDirection(HeadDirection::unknown));
        setDetectionStatus(localized(noPoseKey));
        setStatusMessage(localized(resumeWhenVisibleKey));
    }
}

void MarathonRunnerGameViewModel::startCameraProcessing()
{
    if (!isCameraInputLive() || m_authorizationStatus != CameraAuthorizationStatus::authorized)
        return;
    resetInputClassifiers();
    const std::int64_t generation = ++m_cameraStartGeneration;
    m_cameraHandOver.whenCameraFree([this, generation] {
        if (generation == m_cameraStartGeneration && m_videoProcessing)
            m_videoProcessing->startProcessing();
    });
    setDetectionStatus(localized(calibratingDetectionKey));
    setStatusMessage(localized(startRunningKey));
}

void MarathonRunnerGameViewModel::startCameraIfAuthorized()
{
    if (m_authorizationStatus == CameraAuthorizationStatus::authorized) {
        startCameraProcessing();
        return;
    }
    setStatusMessage(localized(QStringLiteral("摄像头尚未就绪")));
    setDetectionStatus(cameraPermissionText(m_authorizationStatus));
    if (m_authorizationStatus == CameraAuthorizationStatus::notDetermined)
        requestCameraAccess();
}

void MarathonRunnerGameViewModel::resumeCameraControl()
{
    publish(m_setupStage, Stage::playing);
    suspendTracking(Readiness::waitingForCamera);
    if (m_authorizationStatus == CameraAuthorizationStatus::authorized && !m_isUserPaused && !m_isGameOver)
        startCameraProcessing();
    else if (m_authorizationStatus == CameraAuthorizationStatus::notDetermined)
        requestCameraAccess();
}

void MarathonRunnerGameViewModel::handleVideoProcessingError(VideoProcessingChain &chain, const QString &description)
{
    if (&chain != m_videoProcessingChain.get() || !m_isSessionActive || m_selectedControlSource != Source::camera)
        return;
    setBodyPreviewFrame(std::nullopt);
    setDetectionStatus(localizedFormat(QStringLiteral("相机异常：%@"), description));
    setStatusMessage(description);
}

void MarathonRunnerGameViewModel::setShowCameraPreview(bool show)
{
    publish(m_showCameraPreview, show);
    if (!show)
        setBodyPreviewFrame(std::nullopt);
}

void MarathonRunnerGameViewModel::toggleCameraPreview()
{
    setShowCameraPreview(!m_showCameraPreview);
}

void MarathonRunnerGameViewModel::toggleBodyControlMirroring()
{
    if (m_selectedControlSource != Source::camera)
        return;
    publish(m_isBodyControlMirrored, !m_isBodyControlMirrored);
    resetInputClassifiers();
    releasePoseHolds();
    publish(m_currentDirection, HeadDirection(HeadDirection::unknown));
    setDetectionStatus(m_isBodyControlMirrored ? localized(QStringLiteral("左右操控已镜像"))
                                               : localized(QStringLiteral("左右操控默认方向")));
    setStatusMessage(localized(calibratingStatusKey));
}

void MarathonRunnerGameViewModel::requestCameraAccess()
{
    if (!m_cameraAuthorization)
        return;
    const QPointer<MarathonRunnerGameViewModel> weakSelf(this);
    m_cameraAuthorization->requestAccess([weakSelf](bool granted) {
        postToMainThread(weakSelf.data(), [weakSelf, granted] {
            if (weakSelf)
                weakSelf->handleCameraAccessResult(granted);
        });
    });
}

void MarathonRunnerGameViewModel::handleCameraAccessResult(bool granted)
{
    publish(m_authorizationStatus, granted ? CameraAuthorizationStatus::authorized : CameraAuthorizationStatus::denied);
    if (granted) {
        if (isCameraInputLive()) {
            refreshAvailableCameras();
            startCameraProcessing();
        }
        else if (isAirPodsSessionActive() && m_airPodsCameraCorrectionRequested)
            enableAirPodsCameraCorrection();
        return;
    }
    if (m_airPodsCameraCorrectionRequested) {
        m_airPodsCameraCorrectionRequested = false;
        setStatusMessage(cameraPermissionText(m_authorizationStatus));
    }
}

// MARK: - Earbuds

MarathonAirPodsMonitoring &MarathonRunnerGameViewModel::airPodsService()
{
    if (!m_loadedAirPodsService && m_dependencies.airPodsServiceFactory)
        adoptAirPodsService(m_dependencies.airPodsServiceFactory());
    return m_loadedAirPodsService;
}

void MarathonRunnerGameViewModel::adoptAirPodsService(const MarathonAirPodsMonitoring &service)
{
    m_loadedAirPodsService = service;
    service.monitoring->setDelegate(this);
    const QPointer<MarathonRunnerGameViewModel> weakSelf(this);
    service.status->onStatusChange = [weakSelf](AirPodsMonitoringStatus status) {
        postToMainThread(weakSelf.data(), [weakSelf, status] {
            if (weakSelf)
                weakSelf->handleAirPodsStatus(status);
        });
    };
}

void MarathonRunnerGameViewModel::cervicalMonitoringService(CervicalMonitoringServicing &service,
                                                            const CervicalMonitoringObservation &observation)
{
    const QPointer<MarathonRunnerGameViewModel> weakSelf(this);
    postToMainThread(this, [weakSelf, service = &service, observation] {
        if (weakSelf && service == weakSelf->m_loadedAirPodsService.monitoring.get())
            weakSelf->handleAirPodsObservation(observation);
    });
}

void MarathonRunnerGameViewModel::cervicalMonitoringService(CervicalMonitoringServicing &service,
                                                            const CervicalMonitoringError &error)
{
    const QPointer<MarathonRunnerGameViewModel> weakSelf(this);
    postToMainThread(this, [weakSelf, service = &service, description = error.localizedDescription()] {
        if (weakSelf && service == weakSelf->m_loadedAirPodsService.monitoring.get())
            weakSelf->handleAirPodsServiceError(description);
    });
}

void MarathonRunnerGameViewModel::startAirPodsControl(bool startingService)
{
    startAirPodsCameraCorrection();
    if (m_airPodsStatus == Status::active && !m_airPodsRequiresValidObservation) {
        publish(m_setupStage, Stage::playing);
        publish(m_controlReadiness, Readiness::ready);
        beginTracking();
        setDetectionStatus(m_airPodsStatus.userMessage());
        return;
    }
    suspendTracking(Readiness::waitingForAirPods);
    publish(m_setupStage, m_airPodsStatus == Status::connected || m_airPodsStatus == Status::calibrationRequired
                              ? Stage::calibratingAirPods
                              : Stage::waitingForAirPods);
    setDetectionStatus(m_airPodsStatus.userMessage());
    if (startingService && airPodsService())
        airPodsService().monitoring->start();
}

void MarathonRunnerGameViewModel::handleAirPodsStatus(AirPodsMonitoringStatus status)
{
    if (!isAirPodsSessionActive())
        return;
    publish(m_airPodsStatus, status);
    switch (status) {
    case Status::disconnected:
        // Stage and readiness stay: the runner cruises until the service reports again.
        m_airPodsActionClassifier.reset();
        m_airPodsRequiresValidObservation = false;
        return;
    case Status::active:
        if (m_airPodsRequiresValidObservation) {
            suspendTracking(Readiness::waitingForAirPods);
            setDetectionStatus(localized(waitingForValidAirPodsKey));
            setStatusMessage(localized(resumeWhenPostureKey));
        } else {
            publish(m_setupStage, Stage::playing);
            setDetectionStatus(status.userMessage());
            setStatusMessage(localized(QStringLiteral("AirPods 已校准")));
            resumeTracking();
        }
        return;
    case Status::connected:
    case Status::calibrationRequired:
        publish(m_setupStage, Stage::calibratingAirPods);
        break;
    default:
        publish(m_setupStage, Stage::waitingForAirPods);
        break;
    }
    setDetectionStatus(status.userMessage());
    suspendTracking(Readiness::waitingForAirPods);
    setStatusMessage(status.userMessage());
}

void MarathonRunnerGameViewModel::handleAirPodsObservation(const CervicalMonitoringObservation &observation)
{
    if (!isAirPodsSessionActive() || m_airPodsStatus != Status::active)
        return;
    const double timestamp = double(observation.timestamp().toMSecsSinceEpoch()) / 1000.0 - referenceDateOffset;
    const MarathonAirPodsActionFrame frame
        = m_airPodsActionClassifier.classify(toEnginePostureState(observation.state()), timestamp);
    if (!frame.isTrackingAvailable) {
        m_airPodsRequiresValidObservation = true;
        suspendTracking(Readiness::waitingForAirPods);
        setDetectionStatus(localized(QStringLiteral("未检测到 AirPods 头部姿态")));
        setStatusMessage(localized(resumeWhenPostureKey));
        return;
    }
    m_airPodsRequiresValidObservation = false;
    // While the player calibrates (or waits for the earbuds) the head moves must not steer; play
    // resumes through the status the calibration reports.
    if (m_setupStage == Stage::calibratingAirPods || m_setupStage == Stage::waitingForAirPods)
        return;
    if (m_controlReadiness == Readiness::waitingForAirPods)
        resumeTracking();
    if (m_controlReadiness != Readiness::ready || m_isUserPaused || m_isGameOver)
        return;
    setDetectionStatus(localizedFormat(QStringLiteral("AirPods 输入：%@"), observation.state().description()));
    if (frame.triggeredAction == Action::jump) {
        releasePoseHolds();
        if (airPodsInputTransitionHandler)
            airPodsInputTransitionHandler(MarathonAirPodsInputTransition::releasedHeldInputs);
        commitAction(Action::jump, ActionSource::airPods, timestamp);
        if (airPodsInputTransitionHandler)
            airPodsInputTransitionHandler(MarathonAirPodsInputTransition::submittedJump);
        publish(m_currentDirection, HeadDirection(HeadDirection::up));
        return;
    }
    applyAirPodsHeldAction(frame.heldAction);
    publish(m_currentDirection, fromEngineHeadDirection(frame.direction));
}

void MarathonRunnerGameViewModel::applyAirPodsHeldAction(std::optional<MarathonRunnerAction> held)
{
    if (held == Action::jump)
        return;
    if (!held) {
        releasePoseHolds();
        return;
    }
    if (held == Action::crouch) {
        if (m_heldPoseTurnAction)
            releasePoseHolds();
        m_isPoseCrouchHeld = true;
        m_engine.setHeld(Action::crouch, true);
        return;
    }
    if (m_heldPoseTurnAction != held) {
        releasePoseHolds();
        m_heldPoseTurnAction = held;
        m_consumedPoseTurnAction.reset();
    }
    if (m_consumedPoseTurnAction != held) {
        m_engine.setHeld(*held, true);
        markTurnConsumed(*held, ActionSource::airPods);
    }
}

void MarathonRunnerGameViewModel::handleAirPodsServiceError(const QString &description)
{
    if (!isAirPodsSessionActive())
        return;
    m_airPodsRequiresValidObservation = true;
    releasePoseHolds();
    suspendTracking(Readiness::waitingForAirPods);
    setDetectionStatus(localizedFormat(QStringLiteral("AirPods 异常：%@"), description));
    setStatusMessage(description);
}

bool MarathonRunnerGameViewModel::canCalibrateAirPods() const
{
    return isAirPodsSessionActive() && !m_isGameOver
        && (m_airPodsStatus == Status::connected || m_airPodsStatus == Status::calibrationRequired
            || m_airPodsStatus == Status::active);
}

void MarathonRunnerGameViewModel::calibrateAirPods()
{
    if (canCalibrateAirPods() && airPodsService())
        airPodsService().calibration->calibrateNeutralPose();
}

void MarathonRunnerGameViewModel::recalibrateAirPods()
{
    if (!canCalibrateAirPods())
        return;
    suspendTracking(Readiness::waitingForAirPods);
    publish(m_setupStage, Stage::calibratingAirPods);
}

std::optional<QString> MarathonRunnerGameViewModel::airPodsPermissionActionTitle() const
{
    switch (m_airPodsStatus) {
    case Status::bluetoothAuthorizationDenied:
    case Status::bluetoothAuthorizationRestricted:
        return localized(QStringLiteral("打开蓝牙设置"));
    case Status::authorizationDenied:
    case Status::authorizationRestricted:
        return localized(QStringLiteral("打开隐私设置"));
    default:
        return std::nullopt;
    }
}

void MarathonRunnerGameViewModel::openAirPodsPrivacySettings()
{
    if (!m_dependencies.openPrivacySettings)
        return;
    switch (m_airPodsStatus) {
    case Status::bluetoothAuthorizationDenied:
    case Status::bluetoothAuthorizationRestricted:
        m_dependencies.openPrivacySettings(PrivacySettingsPane::bluetoothAnchor);
        break;
    case Status::authorizationDenied:
    case Status::authorizationRestricted:
        m_dependencies.openPrivacySettings(PrivacySettingsPane::motionAnchor);
        break;
    default:
        break;
    }
}

void MarathonRunnerGameViewModel::handleApplicationDidBecomeActive()
{
    if (!isAirPodsSessionActive() || !m_loadedAirPodsService)
        return;
    switch (m_airPodsStatus) {
    case Status::bluetoothAuthorizationNotDetermined:
    case Status::bluetoothAuthorizationDenied:
    case Status::bluetoothAuthorizationRestricted:
    case Status::authorizationDenied:
    case Status::authorizationRestricted:
        m_loadedAirPodsService.monitoring->start();
        break;
    default:
        break;
    }
}

// MARK: - Camera-assisted yaw correction

void MarathonRunnerGameViewModel::toggleAirPodsCameraCorrection()
{
    if (m_selectedControlSource != Source::airPods)
        return;
    if (m_isAirPodsCameraCorrectionEnabled || m_airPodsCameraCorrectionRequested) {
        stopAirPodsCameraCorrection();
        setStatusMessage(localized(QStringLiteral("已切换为纯 AirPods 漂移补偿")));
        return;
    }
    m_airPodsCameraCorrectionRequested = true;
    if (m_cameraAuthorization)
        publish(m_authorizationStatus, m_cameraAuthorization->authorizationStatus());
    switch (m_authorizationStatus) {
    case CameraAuthorizationStatus::authorized:
        enableAirPodsCameraCorrection();
        return;
    case CameraAuthorizationStatus::notDetermined:
        requestCameraAccess();
        return;
    case CameraAuthorizationStatus::restricted:
    case CameraAuthorizationStatus::denied:
        m_airPodsCameraCorrectionRequested = false;
        setStatusMessage(cameraPermissionText(m_authorizationStatus));
        return;
    }
    m_airPodsCameraCorrectionRequested = false;
    setStatusMessage(localized(QStringLiteral("相机权限状态未知")));
}

void MarathonRunnerGameViewModel::enableAirPodsCameraCorrection()
{
    if (!dynamic_cast<CameraHeadYawProviding *>(m_airPodsCameraCalibrationService.get()) || !airPodsService()
        || !airPodsService().yawCorrection) {
        m_airPodsCameraCorrectionRequested = false;
        return;
    }
    if (m_videoCapture)
        refreshAvailableCameras();
    if (m_videoCapture && !m_selectedCamera) {
        m_airPodsCameraCorrectionRequested = false;
        setStatusMessage(localized(QStringLiteral("未检测到可用摄像头")));
        return;
    }
    m_airPodsCameraCorrectionRequested = true;
    publish(m_isAirPodsCameraCorrectionEnabled, true);
    setStatusMessage(localized(QStringLiteral("摄像头辅助纠偏已开启")));
    startAirPodsCameraCorrection();
}

void MarathonRunnerGameViewModel::startAirPodsCameraCorrection()
{
    if (!isAirPodsSessionActive() || !m_isAirPodsCameraCorrectionEnabled || m_isAirPodsCameraCorrectionRunning
        || m_isGameOver || !m_airPodsCameraCalibrationService || !airPodsService() || !airPodsService().yawCorrection)
        return;
    if (m_videoCapture)
        m_videoCapture->setPreferredCameraDevice(m_selectedCamera ? m_selectedCamera->device : nullptr);
    m_loadedAirPodsService.yawCorrection->setCameraYawCorrectionEnabled(true);
    m_isAirPodsCameraCorrectionRunning = true;
    setShowCameraPreview(bool(m_videoCapture));
    const std::shared_ptr<CervicalMonitoringServicing> service = m_airPodsCameraCalibrationService;
    m_cameraHandOver.whenCameraFree([service] { service->start(); });
}

void MarathonRunnerGameViewModel::stopAirPodsCameraCorrection()
{
    if (m_isAirPodsCameraCorrectionRunning) {
        m_airPodsCameraCalibrationService->stop();
        m_isAirPodsCameraCorrectionRunning = false;
    }
    if (m_loadedAirPodsService.yawCorrection)
        m_loadedAirPodsService.yawCorrection->setCameraYawCorrectionEnabled(false);
    setShowCameraPreview(false);
    publish(m_isAirPodsCameraCorrectionEnabled, false);
    m_airPodsCameraCorrectionRequested = false;
}

void MarathonRunnerGameViewModel::handleCameraHeadYaw(const std::optional<CameraHeadYawSample> &sample)
{
    if (!isAirPodsSessionActive() || !m_isAirPodsCameraCorrectionEnabled || !m_loadedAirPodsService.yawCorrection)
        return;
    m_loadedAirPodsService.yawCorrection->updateCameraYaw(sample ? std::optional(sample->yawRadians()) : std::nullopt);
}

// MARK: - Camera choice and permission

QVariantList MarathonRunnerGameViewModel::availableCameraList() const
{
    return gameCameraList(m_availableCameras);
}

QVariantMap MarathonRunnerGameViewModel::selectedCameraMap() const
{
    return gameCameraMap(m_selectedCamera);
}

void MarathonRunnerGameViewModel::refreshAvailableCameras()
{
    m_availableCameras = m_dependencies.availableCamerasProvider ? m_dependencies.availableCamerasProvider()
                                                                 : QList<CameraDeviceInfo>();
    emit stateChanged();
    // A camera still connected stays in use, even when another one has become the remembered one.
    if (m_selectedCamera && m_availableCameras.contains(*m_selectedCamera))
        return;
    publish(m_selectedCamera, resolvePreferredOrBestCamera(m_availableCameras));
    if (m_videoCapture)
        m_videoCapture->setPreferredCameraDevice(m_selectedCamera ? m_selectedCamera->device : nullptr);
}

void MarathonRunnerGameViewModel::selectCamera(const CameraDeviceInfo &camera)
{
    publish(m_selectedCamera, std::optional(camera));
    if (m_videoCapture)
        m_videoCapture->setPreferredCameraDevice(camera.device);
    CameraPreferences::setPreferredUniqueID(camera.id);
}

void MarathonRunnerGameViewModel::selectCamera(const QString &cameraId)
{
    for (const CameraDeviceInfo &camera : std::as_const(m_availableCameras)) {
        if (camera.id == cameraId) {
            selectCamera(camera);
            return;
        }
    }
}

bool MarathonRunnerGameViewModel::showsCameraPermissionPrompt() const
{
    return !m_isKeyboardDebugEnabled && m_setupStage == Stage::playing && m_selectedControlSource == Source::camera
        && m_authorizationStatus != CameraAuthorizationStatus::authorized && !m_isGameOver;
}

void MarathonRunnerGameViewModel::openCameraPrivacySettings()
{
    if (m_dependencies.openPrivacySettings)
        m_dependencies.openPrivacySettings(PrivacySettingsPane::cameraAnchor);
}

// MARK: - Debug keyboard

void MarathonRunnerGameViewModel::toggleKeyboardDebug()
{
    if (!m_isKeyboardDebugEnabled) {
        startKeyboardDebug();
        return;
    }
    stopSession();
    publish(m_isKeyboardDebugEnabled, false);
    m_keyboardHeld.clear();
    prepareForControlChoice();
}

void MarathonRunnerGameViewModel::startKeyboardDebug()
{
    turnOffWristRestart();
    stopSession();
    publish(m_isKeyboardDebugEnabled, true);
    publish(m_selectedControlSource, CervicalMonitoringSource(Source::camera));
    setShowCameraPreview(false);
    m_keyboardHeld.clear();
    m_keyboardSpeed = 0;
    publish(m_isSessionActive, true);
    publish(m_isUserPaused, false);
    publish(m_setupStage, Stage::playing);
    resetRun();
    publish(m_controlReadiness, Readiness::ready);
    setDetectionStatus(localized(keyboardDetectionKey));
    setStatusMessage(localized(keyboardStatusKey));
    beginTracking();
    publish(m_sceneSessionToken, m_sceneSessionToken + 1);
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::handleKeyboardFrame(const GameKeyboardFrame &frame)
{
    if (!m_isKeyboardDebugEnabled)
        return;
    m_keyboardHeld = frame.held;
    if (frame.lostFocus) {
        if (!m_isUserPaused && !m_isGameOver)
            togglePause();
        return;
    }
    if (frame.pressed == GameDebugKey::restart) {
        restartRun();
        return;
    }
    if (frame.pressed == GameDebugKey::pause) {
        togglePause();
        return;
    }
    if (m_isUserPaused || m_isGameOver)
        return;
    // Straight to the engine: the keyboard leaves no action id, recorder mark or status text.
    switch (frame.pressed.value_or(GameDebugKey::up)) {
    case GameDebugKey::left:
        m_engine.enqueue(Action::turnLeft);
        break;
    case GameDebugKey::right:
        m_engine.enqueue(Action::turnRight);
        break;
    case GameDebugKey::jump:
        m_engine.enqueue(Action::jump);
        break;
    default:
        break;
    }
    m_engine.setHeld(Action::crouch, m_keyboardHeld.contains(GameDebugKey::down));
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::togglePause()
{
    if (!m_isSessionActive || m_isGameOver)
        return;
    publish(m_isUserPaused, !m_isUserPaused);
    m_keyboardHeld.clear();
    m_keyboardSpeed = 0;
    m_engine.stopLocomotion();
    if (m_isUserPaused) {
        publish(m_isTracking, false);
        stopGameTimer();
        pauseMusic();
    } else {
        beginTracking();
    }
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::stepKeyboardSpeed(double dt)
{
    const bool boost = m_keyboardHeld.contains(GameDebugKey::boost);
    const double target = boost ? keyboardInspectionSpeed
        : m_keyboardHeld.contains(GameDebugKey::up) ? keyboardWalkingSpeed
                                                    : 0;
    const double rate = target > m_keyboardSpeed ? keyboardSpeedUpRate : keyboardSlowDownRate;
    m_keyboardSpeed += (1 - std::exp(-dt * rate)) * (target - m_keyboardSpeed);
    if (target == 0 && m_keyboardSpeed < keyboardStopSpeed)
        m_keyboardSpeed = 0;
    m_engine.setRunningSpeed(m_keyboardSpeed, boost || m_keyboardSpeed > sceneInspectionSpeed);
}

// MARK: - Automation

void MarathonRunnerGameViewModel::performAutomationAction(MarathonRunnerAction action)
{
    if (!m_isSessionActive || m_controlReadiness != Readiness::ready || m_isUserPaused || m_isGameOver)
        return;
    if (m_heldAutomationAction == action)
        return;
    m_heldAutomationAction = action;
    if (isTurn(action))
        m_consumedAutomationTurnAction.reset();
    commitAction(action, ActionSource::automation, now());
    markTurnConsumed(action, ActionSource::automation);
    restartActionNeutralTimer();
}

void MarathonRunnerGameViewModel::releaseAutomationAction(MarathonRunnerAction action)
{
    if (!m_isSessionActive || m_heldAutomationAction != action)
        return;
    m_heldAutomationAction.reset();
    if (m_consumedAutomationTurnAction == action)
        m_consumedAutomationTurnAction.reset();
    if (action == Action::crouch)
        m_engine.setHeld(Action::crouch, m_isPoseCrouchHeld);
    restartActionNeutralTimer();
}

void MarathonRunnerGameViewModel::setAutomationRunningSpeed(double speed)
{
    if (m_dependencies.launchArguments.contains(autoRunArgument))
        m_engine.setRunningSpeed(speed, false);
}

void MarathonRunnerGameViewModel::restartActionNeutralTimer()
{
    // Starting again replaces the pending shot.
    m_actionNeutralTimer->start();
}

void MarathonRunnerGameViewModel::handleActionNeutralTimeout()
{
    if (m_isGameOver || m_heldAutomationAction || m_heldPoseTurnAction || m_isPoseCrouchHeld)
        return;
    publish(m_currentDirection, HeadDirection(HeadDirection::forward));
    if (m_selectedControlSource == Source::camera && m_authorizationStatus != CameraAuthorizationStatus::authorized)
        setDetectionStatus(localized(QStringLiteral("体感模式需要相机权限")));
}

std::optional<MarathonRunnerAction> MarathonRunnerGameViewModel::upcomingTrackCue(const MarathonRunSnapshot &snapshot)
{
    if (snapshot.queuedTurn)
        return snapshot.queuedTurn;
    if (!snapshot.currentSegmentID)
        return std::nullopt;
    const auto segment = std::find_if(snapshot.visibleSegments.begin(), snapshot.visibleSegments.end(),
                                      [&](const MarathonTrackSegment &s) { return s.id == *snapshot.currentSegmentID; });
    if (segment == snapshot.visibleSegments.end())
        return std::nullopt;
    switch (segment->type) {
    case MarathonSegmentType::turnLeft:
        return Action::turnLeft;
    case MarathonSegmentType::turnRight:
        return Action::turnRight;
    case MarathonSegmentType::straight:
    case MarathonSegmentType::bridge:
        break;
    }
    const MarathonObstacle *nearest = nullptr;
    double nearestDistance = 0;
    for (const MarathonObstacle &obstacle : snapshot.visibleObstacles) {
        if (!obstacle.isActive)
            continue;
        const double distance = std::hypot(obstacle.position.x - snapshot.player.position.x,
                                           obstacle.position.z - snapshot.player.position.z);
        if (!nearest || distance < nearestDistance) {
            nearest = &obstacle;
            nearestDistance = distance;
        }
    }
    if (!nearest || nearestDistance >= trackCueDistance)
        return std::nullopt;
    return nearest->type == MarathonObstacleType::lowHurdle ? Action::jump : Action::crouch;
}
