// HeadControlledGameViewModel: construction, the session's lifecycle and the run loop. The control inputs,
// the control choice and what the page shows live in HeadControlledGameViewModel*.cpp.
#include "HeadControlledGameViewModel.h"

#include "starship/HeadControlledGameViewModelParts.h"

#include "bluetooth/BluetoothAccess.h"
#include "engineadapters/EngineAdapters.h"
#include "monitoring/airpods/AirPodsCervicalMonitoringService.h"
#include "motion/HeadphoneMotionManager.h"
#include "localization/Localized.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"
#include "system/MediaClock.h"
#include "system/SoundEffects.h"
#include "system/SoundFiles.h"
#include "support/ProgramSounds.h"
#include "threading/MainThread.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cmath>

using namespace HeadControlledGameParts;

namespace {

// A repeating Qt timer that calls one stored step. The step is replaced at each start, and a
// timeout without a step does nothing.
class PreciseStepTimer final : public HeadGameStepTimer
{
public:
    PreciseStepTimer()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(HeadControlledGameViewModel::stepIntervalMilliseconds);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_step)
                m_step();
        });
    }
    void start(std::function<void()> step) override
    {
        m_step = std::move(step);
        m_timer.start();
    }
    void stop() override
    {
        m_timer.stop();
        m_step = nullptr;
    }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_step;
};

// Plays the game's two cues from effects loaded once at construction. A sound file that is not
// found leaves its slot null, and that cue then stays silent.
class SoundEffectCues final : public HeadGameCuePlaying
{
public:
    SoundEffectCues()
    {
        load(Cue::directionFeedback, ProgramSounds::headGameDirectionTick);
        load(Cue::collision, ProgramSounds::headGameCollision);
    }
    void play(Cue cue) override
    {
        // The cue's integer value is the slot index, so a further cue needs a larger array as well
        // as its own load call.
        if (SoundEffect *effect = m_effects[int(cue)].get())
            effect->play();
    }
    void stopAll() override
    {
        for (const auto &effect : m_effects) {
            if (effect)
                effect->stop();
        }
    }

private:
    void load(Cue cue, const QString &name)
    {
        if (const std::optional<QString> path = SoundFiles::find(name))
            m_effects[int(cue)] = SoundEffect::fromFile(*path);
    }

    std::unique_ptr<SoundEffect> m_effects[2];
};

StarshipScenePayload::CameraMode payloadCameraMode(HeadControlledCameraMode mode)
{
    switch (mode) {
    case HeadControlledCameraMode::thirdPerson: return StarshipScenePayload::CameraMode::thirdPerson;
    case HeadControlledCameraMode::cockpit: return StarshipScenePayload::CameraMode::cockpit;
    case HeadControlledCameraMode::free: break;
    }
    // Free leaves the switch by break and is returned here, so a value outside the enumeration
    // also gives the free camera.
    return StarshipScenePayload::CameraMode::free;
}

} // namespace

HeadControlledGameViewModel::Environment HeadControlledGameViewModel::Environment::standard()
{
    Environment environment;
    environment.mediaClock = [] { return currentMediaTime(); };
    environment.stepTimer = std::make_shared<PreciseStepTimer>();
    environment.cues = std::make_shared<SoundEffectCues>();
    environment.arguments = QCoreApplication::arguments();
    environment.cameras = [] { return getAllVideoDevices(); };
    return environment;
}

// Keyboard debugging and the engine are set up from the parameters and constants. The launch
// arguments are read from the environment parameter, so m_launchKeyboardPending has to be declared
// before m_environment, whose initializer moves that parameter away.
HeadControlledGameViewModel::HeadControlledGameViewModel(
    CervicalMonitoringSource::Value controlSource, HeadGameAirPodsMonitoring &airPodsService,
    AirPodsMonitoringStatus airPodsStatus, HeadGameAirPodsCameraCorrection *cameraCorrection,
    std::optional<std::uint64_t> worldSeed, StarshipPerformanceRecorder &performanceRecorder,
    GameWristRestartController *wristRestart, HeadTrackerFactory headTrackerFactory, Environment environment,
    QObject *parent)
    : QObject(parent), m_launchKeyboardPending(environment.arguments.contains(keyboardDebugArgument)),
      m_detectionStatus(localized(QStringLiteral("等待头部检测..."))),
      m_statusMessage(localized(QStringLiteral("等待检测头部"))), m_selectedControlSource(controlSource),
      m_airPodsStatus(airPodsStatus), m_headTrackerFactory(std::move(headTrackerFactory)),
      m_airPodsService(airPodsService), m_engine(makeEngine()), m_performanceRecorder(performanceRecorder),
      m_worldState(worldSeed ? StarshipWorldState(*worldSeed) : StarshipWorldState()),
      m_environment(std::move(environment))
{
    // A controller passed in is only borrowed; without one the view model creates and owns its
    // own. The raw pointer serves both cases.
    if (wristRestart) {
        m_wristRestart = wristRestart;
    } else {
        m_ownedWristRestart = std::make_unique<GameWristRestartController>(
            GameWristRestartController::DetectionMode::hands, true);
        m_wristRestart = m_ownedWristRestart.get();
    }
    m_airPodsCameraCorrection =
        HeadGameAirPodsCameraCorrection::givenOrOwn(cameraCorrection, airPodsService, m_ownedCameraCorrection);
    m_showCameraPreview = controlSource == CervicalMonitoringSource::camera;
    m_trackerPreviewSource = new CameraPreviewSource(this);
    // The preview source follows the tracker: each session change passes on the current session,
    // or null when there is no tracker.
    connect(this, &HeadControlledGameViewModel::headTrackerSessionChanged, this,
            [this] { m_trackerPreviewSource->setSession(m_headTracker ? m_headTracker->session() : nullptr); });
    // Fills the mirrored engine values, so fuel and supply counts are right before the first
    // session starts.
    syncEngineState();
}

HeadControlledGameViewModel::HeadControlledGameViewModel(CervicalMonitoringSource::Value controlSource, QObject *parent)
    : HeadControlledGameViewModel(makeHeadGameAirPodsService(), controlSource, parent)
{
}

HeadControlledGameViewModel::HeadControlledGameViewModel(std::unique_ptr<AirPodsCervicalMonitoringService> airPodsService,
                                                         CervicalMonitoringSource::Value controlSource, QObject *parent)
    : HeadControlledGameViewModel(controlSource, *airPodsService, AirPodsMonitoringStatus::idle, nullptr, std::nullopt,
                                  StarshipPerformanceRecorder::shared(), nullptr, &HeadPoseTrackerGameAdapter::makeDefault,
                                  Environment::standard(), parent)
{
    // The delegated constructor took only a reference to the service, so ownership can move into
    // the member here. The object itself stays at the same address and the reference remains
    // valid.
    m_ownedAirPodsService = std::move(airPodsService);
}

HeadControlledGameViewModel::~HeadControlledGameViewModel()
{
    // The timer is held by shared pointer and may outlive this object, so it is stopped explicitly
    // and not left to its own destruction.
    if (m_environment.stepTimer)
        m_environment.stepTimer->stop();
}

StarshipRunEngine HeadControlledGameViewModel::makeEngine() const
{
    return StarshipRunEngine(StarshipRunEngine::generateSupplies(suppliesPerBatch, 0), initialFuel,
                             fuelDrainPerSecond);
}

// ---- Session lifecycle ----

void HeadControlledGameViewModel::scheduleSessionStart()
{
    // Start and stop share one counter, and only the latest request acts. If a start takes
    // generation 1 and a stop takes 2 before either runs, the start finds 2 instead of 1 and does
    // nothing, and only the stop takes effect.
    const qint64 generation = ++m_lifecycleActionGeneration;
    postToMainThread(this, [this, generation] {
        if (m_lifecycleActionGeneration == generation)
            startSession();
    });
}

void HeadControlledGameViewModel::scheduleSessionStop()
{
    const qint64 generation = ++m_lifecycleActionGeneration;
    postToMainThread(this, [this, generation] {
        if (m_lifecycleActionGeneration == generation)
            stopSession();
    });
}

void HeadControlledGameViewModel::startSession()
{
    // A second start leaves a running session alone; restartGame is the way to begin again within
    // one.
    if (m_isSessionActive)
        return;
    setShowCameraPreview(m_selectedControlSource == CervicalMonitoringSource::camera);
    // The launch argument switches keyboard control on for the first session only. Later starts
    // keep whatever the setting is by then.
    if (m_launchKeyboardPending) {
        m_launchKeyboardPending = false;
        m_isKeyboardDebugEnabled = true;
    }
    m_isSessionActive = true;
    m_isUserPaused = false;
    if (m_selectedControlSource == CervicalMonitoringSource::airPods)
        installAirPodsStatusHandler();
    // Marks the renderer as waiting before the reset and the input preparation. Even if the input
    // becomes ready at once, resumeRunIfReady refuses to run until that wait has ended.
    beginSceneSession();
    resetRun();
    prepareControlInput(m_airPodsStatus != AirPodsMonitoringStatus::active);
    publishScene();
}

void HeadControlledGameViewModel::stopSession()
{
    // Comes first so that a camera hand-over left from a finished run can no longer arm the wrist
    // restart. The engine and the world keep their last values here; resetRun replaces them at the
    // next start.
    disableWristRestart();
    m_airPodsCameraCorrection->shutdown();
    m_isSessionActive = false;
    m_isUserPaused = false;
    m_isControlInputReady = false;
    m_isTracking = false;
    stopHeadTracker();
    m_airPodsService.stop();
    m_airPodsStatus = AirPodsMonitoringStatus::idle;
    m_isAirPodsCalibrationPresented = false;
    stopGameTimer();
    stopSoundEffects();
    clearUnidentifiedActionCommit();
    m_statusMessage = localized(QStringLiteral("等待检测头部"));
    publishScene();
}

void HeadControlledGameViewModel::restartGame()
{
    disableWristRestart();
    stopGameTimer();
    stopSoundEffects();
    clearUnidentifiedActionCommit();
    // A camera tracker is stopped so that the input preparation below starts from a stopped one.
    // The AirPods service keeps running, and an active status lets resetRun count the input as
    // ready straight away.
    if (m_selectedControlSource == CervicalMonitoringSource::camera)
        stopHeadTracker();
    // Set here without going through startSession, so a restart also works when no session is
    // active.
    m_isSessionActive = true;
    m_isUserPaused = false;
    beginSceneSession();
    resetRun();
    prepareControlInput(false);
    publishScene();
}

void HeadControlledGameViewModel::togglePause()
{
    if (!m_isSessionActive || m_isGameOver)
        return;
    // A key held at the moment of the toggle must not steer once the run goes on.
    m_keyboardHeld.clear();
    // Tracking decides the direction of the toggle. A moving run is paused; in every other case,
    // including a run still waiting for its input, the call is an attempt to go on.
    if (m_isTracking) {
        m_isUserPaused = true;
        m_airPodsCameraCorrection->stop();
        suspendRun();
        if (m_selectedControlSource == CervicalMonitoringSource::camera)
            stopHeadTracker();
        m_statusMessage = localized(QStringLiteral("已暂停"));
        emit stateChanged();
        return;
    }
    m_isUserPaused = false;
    if (m_isKeyboardDebugEnabled) {
        // The keyboard has no device to wait for, so its input is ready at once.
        m_isControlInputReady = true;
        resumeRunIfReady();
    } else if (m_selectedControlSource == CervicalMonitoringSource::camera) {
        startCameraTracking();
    } else {
        activateAirPodsCameraCorrection();
        // An active connection resumes directly. Otherwise the calibration is presented with the
        // status text, and the run stays halted.
        if (m_airPodsStatus == AirPodsMonitoringStatus::active && !m_isAirPodsCalibrationPresented) {
            resumeRunIfReady();
        } else {
            m_isAirPodsCalibrationPresented = true;
            m_statusMessage = m_airPodsStatus.userMessage();
        }
    }
    emit stateChanged();
}

void HeadControlledGameViewModel::cycleCameraMode()
{
    switch (m_cameraMode) {
    case HeadControlledCameraMode::thirdPerson: m_cameraMode = HeadControlledCameraMode::cockpit; break;
    case HeadControlledCameraMode::cockpit: m_cameraMode = HeadControlledCameraMode::free; break;
    case HeadControlledCameraMode::free: m_cameraMode = HeadControlledCameraMode::thirdPerson; break;
    }
    m_statusMessage = cameraModeStatusLine(m_cameraMode);
    publishScene();
}

QString HeadControlledGameViewModel::cameraModeStatusLine(HeadControlledCameraMode mode)
{
    switch (mode) {
    // Third person has no view name in its status line; the text tells the player that the game
    // goes on.
    case HeadControlledCameraMode::thirdPerson: return localized(QStringLiteral("继续游戏"));
    case HeadControlledCameraMode::cockpit: return localized(QStringLiteral("驾驶舱视角"));
    case HeadControlledCameraMode::free: break;
    }
    return localized(QStringLiteral("自由视图"));
}

// Passes the choice on to a tracker that already exists. Hiding the preview also drops the last
// frame, so an old picture cannot reappear when it is shown again.
void HeadControlledGameViewModel::setShowCameraPreview(bool show)
{
    m_showCameraPreview = show;
    if (m_headTracker)
        m_headTracker->setBodyPreviewEnabled(show);
    if (!show)
        m_bodyPreviewFrame.reset();
    emit stateChanged();
}

void HeadControlledGameViewModel::setWebRendererFailureReason(std::optional<QString> reason)
{
    m_webRendererFailureReason = std::move(reason);
    emit stateChanged();
}

void HeadControlledGameViewModel::setWebCameraPose(std::optional<StarshipWebDiagnosticsPoller::CameraPose> pose)
{
    m_webCameraPose = std::move(pose);
    emit stateChanged();
}

void HeadControlledGameViewModel::incrementWebRendererInstanceToken()
{
    ++m_webRendererInstanceToken;
    emit stateChanged();
}

// ---- Run loop ----

void HeadControlledGameViewModel::startGameTimer()
{
    // A running timer keeps its step and its rhythm, so callers may ask for a start at any time.
    if (m_environment.stepTimer->isActive())
        return;
    // The step holds a guarded pointer because the shared timer may outlive the view model.
    m_environment.stepTimer->start([self = QPointer(this)] {
        if (self)
            self->tick();
    });
}

void HeadControlledGameViewModel::stopGameTimer()
{
    m_environment.stepTimer->stop();
}

void HeadControlledGameViewModel::holdEngine()
{
    // Only a running engine is put into its tracking-loss pause, so a finished run keeps its
    // phase. resumeRunIfReady is the counterpart that brings the engine back.
    if (m_engine.phase() == StarshipRunEngine::Phase::running) {
        m_engine.handleTrackingLost();
        syncEngineState();
    }
}

// One timer step: keyboard input first, then the elapsed time as simulation steps, then the
// tracking check and one scene for the whole tick. A direction committed from the keyboard
// therefore already steers the steps of the same tick.
void HeadControlledGameViewModel::tick()
{
    if (!m_isTracking || !m_hostSuspensionReasons.empty() || m_isGameOver)
        return;
    if (m_performanceRecorder.isEnabled())
        m_performanceRecorder.record(StarshipPerformanceRecorder::Event::nativeTick);
    const double now = m_environment.mediaClock();
    if (m_isKeyboardDebugEnabled) {
        // With several keys held the order is left, right, up, down: left and up together give
        // left. No key gives forward, and this too reaches the engine on every tick.
        HeadDirection direction = HeadDirection::forward;
        if (m_keyboardHeld.contains(GameDebugKey::left))
            direction = HeadDirection::left;
        else if (m_keyboardHeld.contains(GameDebugKey::right))
            direction = HeadDirection::right;
        else if (m_keyboardHeld.contains(GameDebugKey::up))
            direction = HeadDirection::up;
        else if (m_keyboardHeld.contains(GameDebugKey::down))
            direction = HeadDirection::down;
        m_currentDirection = direction;
        applyDirection(direction, now);
    }
    const double delta = now - m_lastUpdateTime;
    m_lastUpdateTime = now;
    // A stall runs as steps the world can take without overshooting.
    const int steps = delta > maxStepSeconds ? int(std::ceil(delta / maxStepSeconds - 1e-9)) : 1;
    for (int step = 0; step < steps; ++step) {
        runStep(delta / steps, now);
        // A step can end the run, and finishRun has then already published the last scene. The
        // remaining steps of this tick must not move a finished world.
        if (m_isGameOver || !m_isTracking)
            return;
    }
    checkTrackingLoss(now);
    publishScene();
}

void HeadControlledGameViewModel::runStep(double delta, double)
{
    m_distanceTraveled += simulatedSpeedMPS * delta;
    m_currentSpeed = simulatedSpeedMPS;
    // The engine goes before the world. If this tick ends the run, the step returns without moving
    // the world, and a supply that would have been reached in the same step no longer counts.
    m_engine.tick(delta);
    syncEngineState();
    if (m_engine.phase() == StarshipRunEngine::Phase::gameOver) {
        finishRun(m_engine.gameOverReason() == StarshipRunEngine::GameOverReason::hazardCollision
                      ? localized(QStringLiteral("撞上陨石"))
                      : localized(QStringLiteral("燃料耗尽")));
        return;
    }
    m_worldState.tick(delta);
    syncSupplyTarget();
    processWorldEvents();
}

// Feeds one head direction to the engine, which decides when it counts as committed. The ship is
// moved only on the change from no commitment to a commitment, not for each reading in the same
// direction.
void HeadControlledGameViewModel::applyDirection(HeadDirection direction, double timestamp)
{
    if (m_isGameOver || m_isRendererWaiting || !m_hostSuspensionReasons.empty() || !m_isTracking)
        return;
    // Copied before the engine handles the direction, so the comparisons below use the supply the
    // player was answering even if the engine's current one changes.
    const std::optional<StarshipSupplyTarget> supplyBefore =
        m_engine.currentSupply() ? std::optional(*m_engine.currentSupply()) : std::nullopt;
    const bool wasCommitted = m_engine.committedDirection().has_value();
    m_engine.handle(toEngineHeadDirection(direction), timestamp);
    const std::optional<EngineHeadDirection> committed = m_engine.committedDirection();
    const bool isNewCommit = !wasCommitted && committed.has_value();
    if (isNewCommit && m_performanceRecorder.isEnabled())
        m_performanceRecorder.recordActionCommitted();
    // One manoeuvre per supply: once its id is remembered, a second commitment for the same supply
    // moves nothing.
    if (supplyBefore && isNewCommit && m_didApplyManeuverForSupplyID != supplyBefore->id) {
        applyManeuver(fromEngine(*committed));
        m_didApplyManeuverForSupplyID = supplyBefore->id;
        m_statusMessage = *committed == supplyBefore->direction
                              ? localized(QStringLiteral("方向锁定，抢到补给就能续航"))
                              : localized(QStringLiteral("方向偏离，错过补给会损失燃料"));
    }
    syncEngineState();
    publishScene();
}

// Moves the target by one lane and stops at the edge of the world. If the lane width were 3 and
// maxX 4, a target at 3 would go right to 4 and not 6, and a following left would bring it to 1.
// Forward and unknown keep the target as it is.
void HeadControlledGameViewModel::applyManeuver(HeadDirection direction)
{
    const StarshipWorldConfiguration &c = m_worldState.configuration();
    switch (direction) {
    case HeadDirection::left: m_playerTargetX = std::max(c.minX, m_playerTargetX - c.laneWidth); break;
    case HeadDirection::right: m_playerTargetX = std::min(c.maxX, m_playerTargetX + c.laneWidth); break;
    case HeadDirection::up: m_playerTargetY = std::min(c.maxY, m_playerTargetY + c.laneWidth); break;
    case HeadDirection::down: m_playerTargetY = std::max(c.minY, m_playerTargetY - c.laneWidth); break;
    case HeadDirection::forward:
    case HeadDirection::unknown: break;
    }
    m_worldState.setPlayerTarget(std::clamp(m_playerTargetX, c.minX, c.maxX),
                                 std::clamp(m_playerTargetY, c.minY, c.maxY));
}

// Copies the engine's values into the members that the page reads and announces the change. It has
// to follow each engine change that should be visible. The conversions to int cut off fractions,
// so a fuel of 49.9 would show as 49.
void HeadControlledGameViewModel::syncEngineState()
{
    const StarshipSupplyTarget *supply = m_engine.currentSupply();
    m_currentSupply = supply ? std::optional(*supply) : std::nullopt;
    m_fuel = int(m_engine.fuel());
    m_combo = int(m_engine.combo());
    m_stability = int(m_engine.stability());
    m_collectedSupplies = int(m_engine.collectedSupplies());
    m_missedSupplies = int(m_engine.missedSupplies());
    m_resolvedSupplies = int(m_engine.resolvedSupplies());
    m_totalSupplies = int(m_engine.supplies().size());
    m_runPhase = m_engine.phase();
    emit stateChanged();
}

// Keeps the world's supply target in step with the engine's current supply.
void HeadControlledGameViewModel::syncSupplyTarget()
{
    const StarshipSupplyTarget *supply = m_engine.currentSupply();
    if (m_engine.phase() == StarshipRunEngine::Phase::running && supply) {
        // This runs in every simulation step, and the id check keeps a supply already on its way
        // from being presented again.
        if (m_activeSupplyTargetID == supply->id)
            return;
        m_worldState.presentSupply(supply->id, supply->kind, supply->direction);
        m_activeSupplyTargetID = supply->id;
        return;
    }
    // Outside the running phase, or with no supply left, the target is removed. Forgetting its id
    // as well lets the same supply be presented again when the engine runs once more.
    if (m_worldState.supply())
        m_worldState.clearSupply();
    m_activeSupplyTargetID.reset();
}

void HeadControlledGameViewModel::processWorldEvents()
{
    // Events are handled in the order in which the world hands them over. A collision ends the run
    // and returns, so later events of the same batch have no effect.
    for (const StarshipWorldEvent &event : m_worldState.takeEvents()) {
        switch (event.type()) {
        case StarshipWorldEvent::Type::supplyPassed:
            // A miss handled earlier in this loop may have ended the run, and supplies after it
            // are then ignored.
            if (!m_isGameOver)
                resolveSupply(event.id(), event.withinCollectRadius().value_or(false), *event.position());
            break;
        case StarshipWorldEvent::Type::hazardCollision:
            if (m_isGameOver)
                break;
            m_engine.hitHazard(event.id());
            syncEngineState();
            m_environment.cues->play(HeadGameCuePlaying::Cue::collision);
            m_statusMessage = localized(QStringLiteral("撞上陨石，航行终止"));
            queueVisualEvent(QStringLiteral("hazardCollision"), *event.position(), true, std::nullopt, std::nullopt);
            finishRun(localized(QStringLiteral("撞上陨石")));
            return;
        default:
            break;
        }
    }
}

void HeadControlledGameViewModel::resolveSupply(const EngineUuid &id, bool withinCollectRadius,
                                                const StarshipWorldPoint &position)
{
    const StarshipSupplyTarget *current = m_engine.currentSupply();
    // An event for a supply that is no longer the current one is ignored, so one supply cannot be
    // resolved twice.
    if (!current || current->id != id)
        return;
    // Collecting or missing can move the engine on to the next supply, so the values used for the
    // messages are copied first.
    const StarshipSupplyTarget supply = *current;
    const QString kind = QString::fromLatin1(rawValue(supply.kind));
    // Outside the radius the engine is not asked to collect. If it is asked and refuses, the
    // supply falls through to the miss below and costs fuel like any other.
    if (withinCollectRadius && m_engine.collectCurrentSupply()) {
        queueVisualEvent(QStringLiteral("supplyCollected"), position, true, kind, m_engine.lastScoreDelta());
        syncEngineState();
        m_statusMessage = localizedFormat(QStringLiteral("采集%@，燃料 %d%%"), kindName(supply.kind),
                                          qint64(m_engine.fuel()));
        m_environment.cues->play(HeadGameCuePlaying::Cue::directionFeedback);
        syncSupplyTarget();
        publishScene();
        return;
    }
    m_engine.missCurrentSupply(supplyMissFuelPenalty);
    queueVisualEvent(QStringLiteral("supplyMissed"), position, true, kind, std::nullopt);
    syncEngineState();
    m_environment.cues->play(HeadGameCuePlaying::Cue::collision);
    m_statusMessage = localizedFormat(QStringLiteral("错过补给，燃料剩余 %d%%"), qint64(m_engine.fuel()));
    // The penalty itself can use up the fuel, in which case the run ends here instead of at the
    // next engine tick.
    if (m_engine.phase() == StarshipRunEngine::Phase::gameOver) {
        finishRun(m_engine.gameOverReason() == StarshipRunEngine::GameOverReason::hazardCollision
                      ? localized(QStringLiteral("撞上陨石"))
                      : localized(QStringLiteral("燃料耗尽")));
        return;
    }
    syncSupplyTarget();
    publishScene();
}

void HeadControlledGameViewModel::queueVisualEvent(const QString &type, const StarshipWorldPoint &position,
                                                   bool relative, std::optional<QString> kind,
                                                   std::optional<std::int64_t> scoreDelta)
{
    StarshipScenePayload::VisualEvent event;
    event.id = ++m_visualEventSequence;
    event.type = type;
    event.x = position.x;
    event.y = position.y;
    // Relative events carry their distance from the player along z: an event at 120 with the
    // player at 100 is sent as 20. For the others z is 0, while x and y are passed on unchanged in
    // both cases.
    event.z = relative ? position.z - m_worldState.playerPosition().z : 0;
    event.kind = std::move(kind);
    event.scoreDelta = scoreDelta;
    m_pendingVisualEvents.push_back(std::move(event));
}

// Ends the run once, whichever of the fuel, a missed supply or a collision gets here first. It
// stops the game's cameras, prepares the hand-over to the wrist restart and publishes the final
// scene.
void HeadControlledGameViewModel::finishRun(const QString &reason)
{
    if (m_isGameOver)
        return;
    // Has to be read before the cameras are stopped below, because it decides whether the wrist
    // restart may use one.
    bool cameraRunning = false;
    if (m_selectedControlSource == CervicalMonitoringSource::camera) {
        const std::shared_ptr<CaptureSession> session = m_headTracker ? m_headTracker->session() : nullptr;
        cameraRunning = session && session->isRunning();
    } else {
        cameraRunning = m_airPodsCameraCorrection->isCaptureSessionRunning();
    }
    const bool enableRestart = cameraRunning && !m_isKeyboardDebugEnabled;
    const CaptureDevicePointer camera = m_selectedCamera ? m_selectedCamera->device : nullptr;
    m_airPodsCameraCorrection->stop();
    m_isGameOver = true;
    m_isTracking = false;
    m_gameOverReason = reason;
    // The restart opens its own camera: it is armed only once the game's camera has really stopped.
    const qint64 handOver = ++m_wristHandOverGeneration;
    // Two signals must arrive before the hand-over: one from the camera correction and one from
    // the head tracker. The first takes the count from 2 to 1 and returns; the second reaches 0
    // and configures the restart, unless a newer generation has made this hand-over stale.
    auto pending = std::make_shared<int>(2);
    auto handOverStep = [self = QPointer(this), handOver, pending, camera, enableRestart] {
        if (--*pending > 0 || !self || self->m_wristHandOverGeneration != handOver)
            return;
        self->m_wristRestart->configure(enableRestart, camera);
    };
    m_airPodsCameraCorrection->performAfterPendingSessionOperations(handOverStep);
    if (m_headTracker) {
        m_headTracker->stopTracking(handOverStep);
        m_bodyPreviewFrame.reset();
    } else {
        m_bodyPreviewFrame.reset();
        // Without a tracker, a posted call supplies the second signal; otherwise the count would
        // stay at 1 and the restart would never be configured.
        postToMainThread(this, handOverStep);
    }
    m_cameraMode = HeadControlledCameraMode::thirdPerson;
    stopGameTimer();
    // Queued before publishing, so the event and the game-over state leave in the same submission.
    queueVisualEvent(QStringLiteral("gameOver"), m_worldState.playerPosition(), false, std::nullopt, std::nullopt);
    publishScene();
}

// Puts run, engine and world back to their start values without starting the timer. The session
// flags, the pause and the camera mode are left to the callers.
void HeadControlledGameViewModel::resetRun()
{
    // Only AirPods that are already active count as ready at this point, and only while the host
    // is not suspended. With the camera source the input starts as not ready.
    m_isControlInputReady = m_selectedControlSource == CervicalMonitoringSource::airPods
                            && m_airPodsStatus == AirPodsMonitoringStatus::active && m_hostSuspensionReasons.empty();
    m_isTracking = false;
    m_isGameOver = false;
    m_distanceTraveled = 0;
    m_currentSpeed = simulatedSpeedMPS;
    // Keeps the time before the reset out of the first step.
    m_lastUpdateTime = m_environment.mediaClock();
    m_lastPoseTimestamp = 0;
    m_currentDirection = HeadDirection::forward;
    m_detectionStatus = localized(QStringLiteral("等待头部检测..."));
    m_statusMessage = localized(QStringLiteral("等待检测头部"));
    m_gameOverReason.reset();
    m_engine = makeEngine();
    syncEngineState();
    m_playerTargetX = 0;
    m_playerTargetY = 0;
    m_worldState.reset(m_environment.runSeed);
    const StarshipWorldConfiguration &c = m_worldState.configuration();
    m_worldState.setPlayerTarget(std::clamp(m_playerTargetX, c.minX, c.maxX),
                                 std::clamp(m_playerTargetY, c.minY, c.maxY));
    // Both ids must be gone before the target is synchronized: a leftover id equal to the new
    // supply's would make syncSupplyTarget return without presenting it to the fresh world.
    m_activeSupplyTargetID.reset();
    m_didApplyManeuverForSupplyID.reset();
    syncSupplyTarget();
}

void HeadControlledGameViewModel::stopSoundEffects()
{
    m_environment.cues->stopAll();
}

// Halts the run but leaves the input readiness and the user's pause untouched; a caller that needs
// those changed sets them itself.
void HeadControlledGameViewModel::suspendRun()
{
    m_isTracking = false;
    stopGameTimer();
    holdEngine();
    publishScene();
}

// The common gate for going on. Callers may try it whenever one condition has changed, since it
// does nothing until the session is active, the input and the renderer are ready, and no pause,
// game over or host suspension stands in the way.
void HeadControlledGameViewModel::resumeRunIfReady()
{
    if (!m_isSessionActive || m_isUserPaused || m_isGameOver || m_isRendererWaiting || !m_isControlInputReady
        || !m_hostSuspensionReasons.empty())
        return;
    if (m_engine.phase() == StarshipRunEngine::Phase::pausedForTrackingLoss) {
        m_engine.handleTrackingRestored();
        syncEngineState();
    }
    m_isTracking = true;
    // Without this the whole pause would count as playing time: after a pause of 10 seconds the
    // first tick would simulate 10 seconds of flight and fuel use.
    m_lastUpdateTime = m_environment.mediaClock();
    startGameTimer();
    publishScene();
}

void HeadControlledGameViewModel::beginSceneSession()
{
    // The new token marks a new scene session, which is what sets this apart from
    // beginRendererWait: that one waits again within the current session.
    ++m_sceneSessionToken;
    m_isRendererWaiting = true;
    stopGameTimer();
    holdEngine();
    publishScene();
}

void HeadControlledGameViewModel::beginRendererWait()
{
    // A wait already under way has stopped the timer and held the engine, so a repeated call
    // publishes nothing.
    if (m_isRendererWaiting)
        return;
    m_isRendererWaiting = true;
    stopGameTimer();
    holdEngine();
    publishScene();
}

void HeadControlledGameViewModel::suspendHost(StarshipHostSuspensionReason reason)
{
    // Each reason counts once, so suspending twice for the same reason needs only one resume.
    if (!m_hostSuspensionReasons.insert(reason).second)
        return;
    m_areHostWatchdogsSuspended = true;
    // Only the first reason stops the devices and the run. With two reasons active, the second is
    // merely recorded, and lifting one of them leaves everything stopped.
    if (m_hostSuspensionReasons.size() == 1) {
        m_airPodsCameraCorrection->stop();
        m_isControlInputReady = false;
        m_isTracking = false;
        stopGameTimer();
        if (m_selectedControlSource == CervicalMonitoringSource::camera)
            stopHeadTracker();
        holdEngine();
        clearUnidentifiedActionCommit();
    }
    publishScene();
}

void HeadControlledGameViewModel::resumeHost(StarshipHostSuspensionReason reason)
{
    // Goes on only when this call removes the last reason. A reason that was not set changes
    // nothing.
    if (m_hostSuspensionReasons.erase(reason) == 0 || !m_hostSuspensionReasons.empty())
        return;
    m_lastUpdateTime = m_environment.mediaClock();
    m_areHostWatchdogsSuspended = false;
    if (!m_isSessionActive || m_isGameOver) {
        publishScene();
        return;
    }
    // Restarts the camera that suspendHost stopped, but not during the user's own pause, where
    // togglePause starts it later.
    if (!m_isKeyboardDebugEnabled && m_selectedControlSource == CervicalMonitoringSource::camera
        && m_authorizationStatus == CameraAuthorizationStatus::authorized && !m_isUserPaused)
        makeHeadTrackerIfNeeded().startTracking();
    // suspendHost withdrew the readiness, and the keyboard has no device that would report it
    // again.
    if (m_isKeyboardDebugEnabled)
        m_isControlInputReady = true;
    activateAirPodsCameraCorrection();
    resumeRunIfReady();
    publishScene();
}

// Sends the world, the lifecycle and the waiting visual events as one submission, then announces
// the change to the page.
void HeadControlledGameViewModel::publishScene()
{
    StarshipScenePublisher::Submission submission{m_worldState, renderLifecycle(), payloadCameraMode(m_cameraMode),
                                                  std::move(m_pendingVisualEvents)};
    // A container that was moved from has no guaranteed content, so it is cleared explicitly;
    // otherwise an event might be sent twice.
    m_pendingVisualEvents.clear();
    m_scenePublisher.submit(submission);
    emit stateChanged();
}

StarshipRenderLifecycleState HeadControlledGameViewModel::renderLifecycle() const
{
    StarshipRenderLifecycleState state;
    // A suspended host makes the session look inactive to the renderer, while m_isSessionActive
    // itself stays set for the resume.
    state.isSessionActive = m_isSessionActive && m_hostSuspensionReasons.empty();
    state.isTracking = m_isTracking;
    state.isUserPaused = m_isUserPaused;
    state.isGameOver = m_isGameOver;
    state.isRendererWaiting = m_isRendererWaiting;
    using Readiness = StarshipRenderLifecycleState::ControlReadiness;
    if (m_selectedControlSource == CervicalMonitoringSource::airPods)
        state.controlReadiness = m_airPodsStatus == AirPodsMonitoringStatus::active ? Readiness::ready
                                                                                    : Readiness::waitingForAirPods;
    else
        state.controlReadiness = m_authorizationStatus == CameraAuthorizationStatus::authorized
                                         || m_isKeyboardDebugEnabled
                                     ? Readiness::ready
                                     : Readiness::waitingForCamera;
    state.enginePhase = m_engine.phase();
    return state;
}

void HeadControlledGameViewModel::clearUnidentifiedActionCommit()
{
    if (m_performanceRecorder.isEnabled())
        m_performanceRecorder.clearUnidentifiedActionCommit();
}

void HeadControlledGameViewModel::disableWristRestart()
{
    // Raising the generation before disabling makes a hand-over still waiting for the cameras
    // stale, so it cannot switch the restart on again afterwards.
    ++m_wristHandOverGeneration;
    m_wristRestart->disable();
}

void HeadControlledGameViewModel::stopHeadTracker()
{
    if (m_headTracker)
        m_headTracker->stopTracking();
    // Dropped even without a tracker, so no old preview picture outlives the stop.
    m_bodyPreviewFrame.reset();
}
