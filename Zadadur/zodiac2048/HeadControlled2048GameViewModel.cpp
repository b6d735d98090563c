/*
 * Runs a 2048 game steered by head direction, taken either from a camera pose tracker or from
 * earbud observations. Reports are queued to this object's thread, checked against session, source
 * and game state, classified, and passed through the hold controller; a confirmed direction
 * reaches move(), which slides the board and schedules the end of the pause and the new tile.
 * m_gameGeneration cancels tiles of an abandoned game, and m_sourceSwitchGeneration cancels camera
 * hand-overs overtaken by a later switch or stop(). Nearly all changes are announced through the
 * one stateChanged signal, often several times per step.
 */
#include "HeadControlled2048GameViewModel.h"

#include "bluetooth/BluetoothAccess.h"
#include "camera/CameraPreferences.h"
#include "camera/VideoCapture.h"
#include "gamehost/GameCameraList.h"
#include "localization/Localized.h"
#include "monitoring/airpods/AirPodsCervicalMonitoringService.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"
#include "motion/HeadphoneMotionManager.h"
#include "support/ProgramSounds.h"
#include "system/DiagnosticLine.h"
#include "system/PrivacySettingsPane.h"
#include "system/ResourceLocator.h"
#include "system/StandardSettings.h"
#include "threading/MainThread.h"

#include <QMetaEnum>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>

namespace {

// Lookup keys, not finished texts: localized() is applied where each is assigned to the status.
const QString readyText = QStringLiteral("准备就绪，开始合成吧！");
const QString airPodsCalibratedText = QStringLiteral("AirPods 已校准，可以开始操控");

} // namespace

HeadControlled2048GameViewModel::Environment HeadControlled2048GameViewModel::Environment::standard()
{
    Environment environment;
    // bounded() excludes its limit: a bound of 16 yields 0 to 15.
    environment.random = [](std::uint32_t bound) { return QRandomGenerator::system()->bounded(bound); };
    environment.schedule = [](QObject *context, int milliseconds, std::function<void()> action) {
        // The context ties the timer to that object: if it is destroyed first, the action never
        // runs.
        QTimer::singleShot(milliseconds, context, std::move(action));
    };
    environment.settings = [] { return openStandardSettings(); };
    environment.audioPlayerFactory = &makeMediaAudioPlayer;
    environment.resourcesDirectory = ResourceLocator::resourcesDirectory();
    environment.cameras = [] { return getAllVideoDevices(); };
    return environment;
}

// m_board's initializer reads m_environment, so m_environment has to be declared before it;
// members are initialized in declaration order, whatever is written here. The service is held by
// reference and must outlive its use by this object.
HeadControlled2048GameViewModel::HeadControlled2048GameViewModel(
    CervicalMonitoringSource::Value controlSource, HeadGameAirPodsMonitoring &airPodsService,
    AirPodsMonitoringStatus airPodsStatus, HeadGameAirPodsCameraCorrection *cameraCorrection,
    HeadTrackerFactory headTrackerFactory, Environment environment, QObject *parent)
    : QObject(parent), m_environment(std::move(environment)), m_board(m_environment.random),
      m_showCameraPreview(controlSource == CervicalMonitoringSource::camera), m_selectedControlSource(controlSource),
      m_airPodsStatus(airPodsStatus), m_headTrackerFactory(std::move(headTrackerFactory)),
      m_airPodsService(airPodsService)
{
    m_airPodsCameraCorrection =
        HeadGameAirPodsCameraCorrection::givenOrOwn(cameraCorrection, airPodsService, m_ownedCameraCorrection);
    m_trackerPreviewSource = new CameraPreviewSource(this);
    // The tracker is made only when first needed, so the preview cannot be given a session here.
    // It picks one up whenever the signal reports a configured tracker.
    connect(this, &HeadControlled2048GameViewModel::headTrackerSessionChanged, this,
            [this] { m_trackerPreviewSource->setSession(headTrackerSession()); });
    startNewGame();
    loadDirectionSounds();
    startBackgroundMusic();
}

HeadControlled2048GameViewModel::HeadControlled2048GameViewModel(QObject *parent)
    : HeadControlled2048GameViewModel(makeHeadGameAirPodsService(), parent)
{
}

HeadControlled2048GameViewModel::HeadControlled2048GameViewModel(
    std::unique_ptr<AirPodsCervicalMonitoringService> airPodsService, QObject *parent)
    : HeadControlled2048GameViewModel(CervicalMonitoringSource::camera, *airPodsService, AirPodsMonitoringStatus::idle,
                                      nullptr, &HeadPoseTrackerGameAdapter::makeDefault, Environment::standard(),
                                      parent)
{
    // Moving the pointer does not move the service, so the reference bound by the delegated
    // constructor stays valid.
    m_ownedAirPodsService = std::move(airPodsService);
}

HeadControlled2048GameViewModel::~HeadControlled2048GameViewModel()
{
    // The correction refers to the service: it goes first.
    m_ownedCameraCorrection.reset();
}

// ---- Board and rules ----

void HeadControlled2048GameViewModel::startNewGame()
{
    // Raised before dealing, so a tile still scheduled for the previous board is dropped by
    // finishDelayedMove() and does not land on the new one.
    ++m_gameGeneration;
    m_board.deal();
    // Read from the settings at each deal; 0 when nothing has been stored.
    m_bestScore = m_environment.settings()->value(bestScoreKey, 0).toInt();
    emit stateChanged();
}

void HeadControlled2048GameViewModel::restartGame()
{
    m_isGameOver = false;
    // Cleared before startNewGame(), which emits stateChanged and would otherwise show the new
    // board with the old score.
    m_currentScore = 0;
    startNewGame();
    m_statusMessage = localized(readyText);
    m_headTrackingMessage.reset();
    m_isVictory = false;
    m_shouldClearStatusOnNextPose = false;
    m_directionHoldController.reset(HeadDirection::forward);
    // A victory or a lost game stopped the correction, so a running earbud session has to activate
    // it again.
    if (m_isSessionActive && m_selectedControlSource == CervicalMonitoringSource::airPods)
        activateCameraCorrection();
    emit stateChanged();
}

void HeadControlled2048GameViewModel::spawnRandomTile()
{
    m_board.spawnRandomTile();
    emit stateChanged();
}

// Makes one move at most per pause; a direction confirmed while m_canMove is false is lost, not
// queued. Whether the game has ended is not checked here but by handleHeadPose() and
// handleAirPodsObservation() before they pass a direction on.
void HeadControlled2048GameViewModel::move(HeadDirection direction)
{
    if (!m_canMove)
        return;
    bool changed = false;
    switch (direction) {
    case HeadDirection::left: changed = slideLeft(); break;
    case HeadDirection::right: changed = slideRight(); break;
    case HeadDirection::up: changed = slideUp(); break;
    case HeadDirection::down: changed = slideDown(); break;
    case HeadDirection::forward:
    // Neither is a move: looking straight ahead leaves the board alone and starts no pause.
    case HeadDirection::unknown: return;
    }
    // A slide against the edge that shifts nothing costs nothing: no sound, no pause and no new
    // tile.
    if (!changed)
        return;
    playDirectionSound(direction);
    m_canMove = false;
    // Not tied to the game: a restart does not touch the pause, so this must always end it.
    m_environment.schedule(this, movePauseMilliseconds, [self = QPointer(this)] {
        if (self)
            self->m_canMove = true;
    });
    // The tile, unlike the pause, belongs to this game, so it carries the generation. If a move is
    // made in generation 3 and the player restarts before the delay ends, finishDelayedMove(3)
    // finds 4 and returns.
    const qint64 generation = m_gameGeneration;
    m_environment.schedule(this, newTileDelayMilliseconds, [self = QPointer(this), generation] {
        if (self)
            self->finishDelayedMove(generation);
    });
}

void HeadControlled2048GameViewModel::finishDelayedMove(qint64 gameGeneration)
{
    if (gameGeneration != m_gameGeneration)
        return;
    spawnRandomTile();
    // Checked only after the new tile is placed, because that tile may fill the last gap and so
    // decide the game.
    if (hasNoMovesLeft()) {
        m_isGameOver = true;
        stopCameraCorrection();
        emit stateChanged();
    }
}

bool HeadControlled2048GameViewModel::slideLeft()
{
    return slide(Zodiac2048Board::Direction::left);
}

bool HeadControlled2048GameViewModel::slideRight()
{
    return slide(Zodiac2048Board::Direction::right);
}

bool HeadControlled2048GameViewModel::slideUp()
{
    return slide(Zodiac2048Board::Direction::up);
}

bool HeadControlled2048GameViewModel::slideDown()
{
    return slide(Zodiac2048Board::Direction::down);
}

// Applies one slide and books its result. Each merged value is added to the score, so merges of 4
// and 8 bring 12 points. The return value tells move() whether the board changed at all.
bool HeadControlled2048GameViewModel::slide(Zodiac2048Board::Direction direction)
{
    const Zodiac2048Board::SlideResult result = m_board.slide(direction);
    for (const int merged : result.merges) {
        m_currentScore += merged;
        // Reaching the target sets the flag that makes the pose and observation handlers ignore
        // further input until restartGame() clears it.
        if (merged >= Zodiac2048Board::victoryValue) {
            m_isVictory = true;
            stopCameraCorrection();
        }
    }
    updateBestScore();
    emit stateChanged();
    return result.changed;
}

bool HeadControlled2048GameViewModel::hasNoMovesLeft() const
{
    return m_board.hasNoMovesLeft();
}

void HeadControlled2048GameViewModel::updateBestScore()
{
    // A tie writes nothing: with a best of 100, a score of 100 leaves the settings alone, and 104
    // is stored at once rather than at the end of the game.
    if (m_bestScore >= m_currentScore)
        return;
    m_bestScore = m_currentScore;
    m_environment.settings()->setValue(bestScoreKey, m_bestScore);
    emit stateChanged();
}

QVariantList HeadControlled2048GameViewModel::tilesList() const
{
    QVariantList rows;
    for (const auto &row : m_board.tiles()) {
        QVariantList values;
        for (const int value : row)
            values.append(value);
        // The explicit QVariant keeps the row nested. Appending the list itself would pick QList's
        // joining overload and give one flat list of numbers instead of rows.
        rows.append(QVariant(values));
    }
    return rows;
}

void HeadControlled2048GameViewModel::setTilesForTesting(const Zodiac2048Board::Tiles &tiles)
{
    m_board.setTiles(tiles);
    emit stateChanged();
}

void HeadControlled2048GameViewModel::stopCameraCorrection()
{
    m_airPodsCameraCorrection->stop();
}

void HeadControlled2048GameViewModel::activateCameraCorrection()
{
    m_airPodsCameraCorrection->activate();
}

// ---- Session ----

void HeadControlled2048GameViewModel::start()
{
    if (m_isSessionActive)
        return;
    setShowCameraPreview(m_selectedControlSource == CervicalMonitoringSource::camera);
    m_isSessionActive = true;
    m_directionHoldController.reset(HeadDirection::forward);
    if (m_selectedControlSource == CervicalMonitoringSource::airPods) {
        // The same order as on a switch to the earbuds: the handlers are in place before the
        // service starts, so its first status already finds a receiver.
        activateCameraCorrection();
        installAirPodsHandlers();
        // stop() and a switch within a session both put the status back to idle, so an active one
        // here was handed to the constructor. Such a service is taken as running and is not
        // started again.
        if (m_airPodsStatus == AirPodsMonitoringStatus::active) {
            m_isAirPodsCalibrationPresented = false;
            m_statusMessage = localized(airPodsCalibratedText);
        } else {
            m_isAirPodsCalibrationPresented = true;
            m_statusMessage = m_airPodsStatus.userMessage();
            m_airPodsService.start();
        }
    } else {
        startCameraTrackingIfReady();
    }
    updateBackgroundMusicPlayback();
    emit stateChanged();
}

// Ends the session but keeps the board, the score and the tracker object for a later start().
void HeadControlled2048GameViewModel::stop()
{
    // Raised first, so a hand-over still waiting for a camera to be released finds itself outdated
    // and opens nothing.
    ++m_sourceSwitchGeneration;
    m_airPodsCameraCorrection->shutdown();
    m_isSessionActive = false;
    if (m_headTracker)
        m_headTracker->stopTracking();
    m_bodyPreviewFrame.reset();
    m_airPodsService.stop();
    m_airPodsStatus = AirPodsMonitoringStatus::idle;
    m_isAirPodsCalibrationPresented = false;
    m_directionHoldController.reset(HeadDirection::forward);
    if (m_backgroundMusicPlayer)
        m_backgroundMusicPlayer->pause();
    emit stateChanged();
}

// Changes the input and, within a session, hands the webcam from the tracker to the correction or
// back. Direction, tracking message and hold are reset first, so nothing of the old source carries
// over to the new one.
void HeadControlled2048GameViewModel::selectControlSource(CervicalMonitoringSource::Value source)
{
    if (source == m_selectedControlSource)
        return;
    m_airPodsCameraCorrection->shutdown();
    m_selectedControlSource = source;
    m_currentDirection = HeadDirection::unknown;
    m_headTrackingMessage.reset();
    setShowCameraPreview(source == CervicalMonitoringSource::camera);
    m_directionHoldController.reset(HeadDirection::forward);
    const qint64 handOver = ++m_sourceSwitchGeneration;
    // Without a session only the choice is recorded; start() opens whatever is selected by then.
    if (!m_isSessionActive) {
        emit stateChanged();
        return;
    }
    // One webcam streams to one session at a time: the new user opens it once the old one let go.
    auto stillCurrent = [this, handOver, source] {
        return m_sourceSwitchGeneration == handOver && m_isSessionActive && m_selectedControlSource == source;
    };
    if (source == CervicalMonitoringSource::camera) {
        m_airPodsService.stop();
        m_airPodsStatus = AirPodsMonitoringStatus::idle;
        m_isAirPodsCalibrationPresented = false;
        // The correction was shut down above, but its camera work may still be finishing, so the
        // tracker starts only after those operations.
        m_airPodsCameraCorrection->performAfterPendingSessionOperations([self = QPointer(this), stillCurrent] {
            if (self && stillCurrent())
                self->startCameraTrackingIfReady();
        });
    } else {
        m_bodyPreviewFrame.reset();
        auto activate = [self = QPointer(this), stillCurrent] {
            if (self && stillCurrent())
                self->activateCameraCorrection();
        };
        // Activation is passed along as the step to run once tracking has stopped. With no tracker
        // made yet there is no camera to wait for, and the correction can be activated directly.
        if (m_headTracker)
            m_headTracker->stopTracking(activate);
        else
            activateCameraCorrection();
        m_airPodsStatus = AirPodsMonitoringStatus::idle;
        // While the calibration is presented, handleAirPodsObservation() ignores observations, so
        // no move happens before the service reports active.
        m_isAirPodsCalibrationPresented = true;
        m_statusMessage = localized(QStringLiteral("请连接并校准 AirPods"));
        installAirPodsHandlers();
        m_airPodsService.start();
    }
    emit stateChanged();
}

void HeadControlled2048GameViewModel::installAirPodsHandlers()
{
    m_airPodsService.setDelegate(this);
    m_airPodsService.onStatusChange = HeadGameAirPodsStatusActions::mainThreadStatusHandler(
        this, [this](AirPodsMonitoringStatus status) { handleAirPodsStatus(status); });
}

// ---- Camera ----

HeadGamePoseTracking &HeadControlled2048GameViewModel::ensureHeadTracker()
{
    return headTrackerMadeOnce(m_headTracker, m_headTrackerFactory, this, m_showCameraPreview);
}

std::shared_ptr<CaptureSession> HeadControlled2048GameViewModel::headTrackerSession() const
{
    return m_headTracker ? m_headTracker->session() : nullptr;
}

// Starts tracking if permission allows, or asks for it. It may be called freely: outside a camera
// session, or after the game has ended, it returns before creating a tracker.
void HeadControlled2048GameViewModel::startCameraTrackingIfReady()
{
    if (!m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::camera || m_isGameOver
        || m_isVictory)
        return;
    HeadGamePoseTracking &tracker = ensureHeadTracker();
    // Refreshes m_isAuthorized and m_authorizationStatus, on which the branches below depend.
    handleCameraAuthorization(tracker.authorizationStatus());
    if (m_isAuthorized) {
        // The list is filled before tracking starts, so the tracker already knows its preferred
        // device.
        if (m_availableCameras.isEmpty())
            refreshAvailableCameras();
        tracker.startTracking();
        // Has to follow handleCameraAuthorization(), which empties the status message when access
        // is granted.
        m_statusMessage = localized(readyText);
    } else if (m_authorizationStatus == CameraAuthorizationStatus::notDetermined) {
        // The answer comes back as an authorization report, and handleAuthorizationReport() then
        // calls this method again. A denied or restricted status takes neither branch and leaves
        // its message standing.
        tracker.requestAuthorization();
    }
    emit stateChanged();
}

void HeadControlled2048GameViewModel::handleCameraAuthorization(CameraAuthorizationStatus status)
{
    m_authorizationStatus = status;
    m_isAuthorized = status == CameraAuthorizationStatus::authorized;
    // The permission is recorded whichever source is in use, but its texts must not overwrite the
    // earbuds' status message.
    if (m_selectedControlSource == CervicalMonitoringSource::camera) {
        switch (status) {
        case CameraAuthorizationStatus::notDetermined:
            m_statusMessage = localized(QStringLiteral("等待相机权限..."));
            // The waiting text has no further use once a pose arrives, so handleHeadPose() removes
            // it. The denied text is not marked this way.
            m_shouldClearStatusOnNextPose = true;
            break;
        case CameraAuthorizationStatus::restricted:
        case CameraAuthorizationStatus::denied:
            m_statusMessage = localized(QStringLiteral("请在桌面环境的设置中允许访问摄像头"));
            m_shouldClearStatusOnNextPose = false;
            break;
        case CameraAuthorizationStatus::authorized:
            m_statusMessage.reset();
            m_shouldClearStatusOnNextPose = false;
            break;
        }
    }
    emit stateChanged();
}

void HeadControlled2048GameViewModel::refreshAvailableCameras()
{
    HeadGamePoseTracking &tracker = ensureHeadTracker();
    m_availableCameras = m_environment.cameras();
    emit stateChanged();
    // Matched by id only: a camera that is still connected stays selected and the tracker is not
    // told again. If it has gone, another is chosen, or a null device is set when the list is
    // empty.
    if (m_selectedCamera && gameCameraWithId(m_availableCameras, m_selectedCamera->id))
        return;
    m_selectedCamera = resolvePreferredOrBestCamera(m_availableCameras);
    tracker.setPreferredCameraDevice(m_selectedCamera ? m_selectedCamera->device : nullptr);
    emit stateChanged();
}

// Selects and remembers a camera, then passes it to whichever object is using the webcam: the
// correction's capture in earbud mode, the tracker in camera mode.
void HeadControlled2048GameViewModel::selectCamera(const CameraDeviceInfo &camera)
{
    m_selectedCamera = camera;
    CameraPreferences::setPreferredUniqueID(camera.id);
    if (m_selectedControlSource == CervicalMonitoringSource::airPods) {
        const std::optional<HeadGameAirPodsCameraCorrection::CameraInput> &input =
            m_airPodsCameraCorrection->cameraInput();
        // The correction may have no input or capture at this point; the choice is then still
        // stored in the preferences.
        if (input && input->capture)
            input->capture->setPreferredCameraDevice(camera.device);
        // The old camera's yaw says nothing about the new one.
        if (auto *corrector = dynamic_cast<AirPodsYawCorrectionControlling *>(&m_airPodsService))
            corrector->updateCameraYaw(std::nullopt);
    } else {
        ensureHeadTracker().setPreferredCameraDevice(camera.device);
    }
    emit stateChanged();
}

void HeadControlled2048GameViewModel::requestCameraAccess()
{
    if (m_selectedControlSource == CervicalMonitoringSource::camera)
        ensureHeadTracker().requestAuthorization();
}

void HeadControlled2048GameViewModel::openCameraPrivacySettings()
{
    PrivacySettingsPane::open(PrivacySettingsPane::cameraAnchor);
}

void HeadControlled2048GameViewModel::setShowCameraPreview(bool show)
{
    const bool changed = show != m_showCameraPreview;
    m_showCameraPreview = show;
    // Applied even when the value is unchanged, so the tracker and the stored frame are brought
    // into line with the flag each time.
    applyBodyPreviewSetting();
    if (changed)
        emit stateChanged();
}

void HeadControlled2048GameViewModel::applyBodyPreviewSetting()
{
    if (m_headTracker)
        m_headTracker->setBodyPreviewEnabled(m_showCameraPreview);
    // Drops the last frame, so that turning the preview on again does not show an outdated body.
    if (!m_showCameraPreview)
        m_bodyPreviewFrame.reset();
}

// Turns a tracker pose into a possible move. The checks are made here, on delivery, because a pose
// may have been queued before the session was stopped, the source changed or the game ended.
void HeadControlled2048GameViewModel::handleHeadPose(const HeadPoseTrackerPose &pose)
{
    if (!m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::camera || m_isGameOver
        || m_isVictory)
        return;
    if (m_shouldClearStatusOnNextPose) {
        m_statusMessage.reset();
        m_shouldClearStatusOnNextPose = false;
    }
    m_headTrackingMessage.reset();
    const HeadDirection direction = classifyHeadDirection(pose.smoothedYaw, pose.smoothedPitch);
    m_currentDirection = direction;
    emit stateChanged();
    applyHeldDirection(direction, pose.timestamp);
}

// The shared last step of both inputs. The controller gets each direction with its time and
// returns a value only when it confirms one, so a single glance need not cause a move.
void HeadControlled2048GameViewModel::applyHeldDirection(HeadDirection direction, double timestamp)
{
    if (const std::optional<HeadDirection> confirmed = m_directionHoldController.update(direction, timestamp))
        move(*confirmed);
}

// Only the display changes: the direction becomes unknown and a message appears, while the hold
// controller is not informed. The next pose clears the message again.
void HeadControlled2048GameViewModel::handleFaceLost()
{
    if (!m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::camera)
        return;
    m_currentDirection = HeadDirection::unknown;
    m_headTrackingMessage = localized(QStringLiteral("未检测到头部"));
    emit stateChanged();
}

// The status is recorded even outside a session, so the permission display is right at the next
// start. Tracking begins only if a camera game is still being played when the answer arrives.
void HeadControlled2048GameViewModel::handleAuthorizationReport(CameraAuthorizationStatus status)
{
    handleCameraAuthorization(status);
    if (status == CameraAuthorizationStatus::authorized && m_isSessionActive
        && m_selectedControlSource == CervicalMonitoringSource::camera && !m_isGameOver && !m_isVictory) {
        refreshAvailableCameras();
        startCameraTrackingIfReady();
    }
}

void HeadControlled2048GameViewModel::handleTrackerError(const QString &message)
{
    if (!m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::camera)
        return;
    m_statusMessage = message;
    printDiagnosticLine(QStringLiteral("Head tracker error: ") + message);
    emit stateChanged();
}

// A frame that comes in after the preview was hidden, the source changed or the game ended also
// clears the stored one, so no frozen picture remains.
void HeadControlled2048GameViewModel::handleBodyFrame(const std::optional<Vision2DDebugFrame> &frame)
{
    if (m_isSessionActive && m_selectedControlSource == CervicalMonitoringSource::camera && m_showCameraPreview
        && !m_isGameOver && !m_isVictory)
        m_bodyPreviewFrame = frame;
    else
        m_bodyPreviewFrame.reset();
    emit stateChanged();
}

// ---- Earbuds ----

void HeadControlled2048GameViewModel::handleAirPodsStatus(AirPodsMonitoringStatus status)
{
    if (!m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::airPods)
        return;
    m_airPodsStatus = status;
    m_statusMessage = status.userMessage();
    if (status == AirPodsMonitoringStatus::active) {
        m_isAirPodsCalibrationPresented = false;
        m_statusMessage = localized(airPodsCalibratedText);
    } else {
        m_isAirPodsCalibrationPresented = true;
    }
    emit stateChanged();
}

// The earbud counterpart of handleHeadPose(), with two more conditions: the service must be active
// and the calibration display closed. Head movements made while calibrating therefore never move
// tiles.
void HeadControlled2048GameViewModel::handleAirPodsObservation(const CervicalMonitoringObservation &observation)
{
    if (!m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::airPods
        || m_airPodsStatus != AirPodsMonitoringStatus::active || m_isGameOver || m_isVictory
        || m_isAirPodsCalibrationPresented)
        return;
    const HeadDirection direction = classifyAirPodsHeadDirection(observation.state());
    m_currentDirection = direction;
    // An unreadable pose only shows a message and returns, so the hold controller does not see it.
    if (direction == HeadDirection::unknown) {
        m_headTrackingMessage = localized(QStringLiteral("未检测到 AirPods 头部姿态"));
        emit stateChanged();
        return;
    }
    m_headTrackingMessage.reset();
    m_statusMessage = localizedFormat(QStringLiteral("AirPods 输入：%@"), observation.state().description());
    emit stateChanged();
    // The hold controller gets the observation's own time in seconds with its fraction, so 1250 ms
    // becomes 1.25. Queueing delays thus do not lengthen or shorten a hold.
    applyHeldDirection(direction, double(observation.timestamp().toMSecsSinceEpoch()) / 1000.0);
}

void HeadControlled2048GameViewModel::handleAirPodsError(const CervicalMonitoringError &error)
{
    if (!m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::airPods)
        return;
    m_headTrackingMessage = localized(QStringLiteral("AirPods 异常"));
    m_statusMessage = error.localizedDescription();
    emit stateChanged();
}

void HeadControlled2048GameViewModel::calibrateAirPods()
{
    if (canCalibrateAirPods())
        m_airPodsService.calibrateNeutralPose();
}

void HeadControlled2048GameViewModel::openAirPodsPermissionSettings()
{
    HeadGameAirPodsStatusActions::openPermissionSettings(m_airPodsStatus);
}

void HeadControlled2048GameViewModel::selectControlSourceValue(int source)
{
    // The number comes from outside the enum's type, so it is cast only after matching one of the
    // two known sources; other values are ignored.
    if (source == CervicalMonitoringSource::camera || source == CervicalMonitoringSource::airPods)
        selectControlSource(CervicalMonitoringSource::Value(source));
}

// Searches the list as last refreshed; an id that has since left it changes nothing.
void HeadControlled2048GameViewModel::selectCameraByID(const QString &cameraID)
{
    const auto camera = std::find_if(m_availableCameras.cbegin(), m_availableCameras.cend(),
                                     [&](const CameraDeviceInfo &entry) { return entry.id == cameraID; });
    if (camera != m_availableCameras.cend())
        selectCamera(*camera);
}

// Reopens the calibration during play and thereby pauses earbud input, as observations are ignored
// while it shows. It closes when handleAirPodsStatus() next receives an active status.
void HeadControlled2048GameViewModel::presentAirPodsCalibration()
{
    if (!canCalibrateAirPods() || m_isAirPodsCalibrationPresented)
        return;
    m_isAirPodsCalibrationPresented = true;
    emit stateChanged();
}

QVariantList HeadControlled2048GameViewModel::availableCameraList() const
{
    return gameCameraList(m_availableCameras);
}

QVariantMap HeadControlled2048GameViewModel::selectedCameraMap() const
{
    return gameCameraMap(m_selectedCamera);
}

QString HeadControlled2048GameViewModel::authorizationStatusName() const
{
    return CameraAuthorization::name(m_authorizationStatus);
}

QVariant HeadControlled2048GameViewModel::bodyPreviewFrameValue() const
{
    // Without a frame the value is an invalid QVariant, which QML sees as undefined.
    return m_bodyPreviewFrame ? QVariant::fromValue(*m_bodyPreviewFrame) : QVariant();
}

// Starts the service again after the user may have changed a permission, but only for the statuses
// that call for such a recheck; others leave the running service undisturbed.
void HeadControlled2048GameViewModel::recheckAirPodsPermissions()
{
    if (!m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::airPods)
        return;
    if (HeadGameAirPodsStatusActions::isRecheckedOnActivation(m_airPodsStatus))
        m_airPodsService.start();
}

// ---- Display values ----

bool HeadControlled2048GameViewModel::shouldShowCameraPermission() const
{
    return m_isSessionActive && m_selectedControlSource == CervicalMonitoringSource::camera && !m_isAuthorized
           && !m_isGameOver && !m_isVictory;
}

bool HeadControlled2048GameViewModel::shouldShowAirPodsCalibration() const
{
    return m_isSessionActive && m_selectedControlSource == CervicalMonitoringSource::airPods
           && m_isAirPodsCalibrationPresented && !m_isGameOver && !m_isVictory;
}

bool HeadControlled2048GameViewModel::canCalibrateAirPods() const
{
    return m_isSessionActive && m_selectedControlSource == CervicalMonitoringSource::airPods && !m_isGameOver
           && !m_isVictory && HeadGameAirPodsStatusActions::allowsCalibration(m_airPodsStatus);
}

std::optional<QString> HeadControlled2048GameViewModel::airPodsPermissionActionTitle() const
{
    return HeadGameAirPodsStatusActions::permissionActionTitle(m_airPodsStatus);
}

QString HeadControlled2048GameViewModel::cameraPermissionMessage() const
{
    if (m_authorizationStatus == CameraAuthorizationStatus::restricted
        || m_authorizationStatus == CameraAuthorizationStatus::denied)
        return localized(QStringLiteral("请前往桌面环境的设置开启摄像头权限。"));
    return localized(QStringLiteral("合成十二生肖需要相机权限来捕捉头部动作。"));
}

// ---- Sounds ----

std::unique_ptr<Zodiac2048AudioPlayer> *HeadControlled2048GameViewModel::playerSlot(HeadDirection direction)
{
    switch (direction) {
    case HeadDirection::down: return &m_downDirectionPlayer;
    case HeadDirection::left: return &m_leftDirectionPlayer;
    case HeadDirection::right: return &m_rightDirectionPlayer;
    case HeadDirection::up: return &m_upDirectionPlayer;
    case HeadDirection::forward: return &m_backgroundMusicPlayer;
    case HeadDirection::unknown: break;
    }
    return nullptr;
}

bool HeadControlled2048GameViewModel::hasSound(HeadDirection direction) const
{
    // The cast is needed because playerSlot() hands out a changeable slot; here it is only read.
    auto *slot = const_cast<HeadControlled2048GameViewModel *>(this)->playerSlot(direction);
    return slot && *slot;
}

// Makes a player for a sound and arranges what happens if that player later reports failure. The
// slot must be the one the caller stores the result in, because the failure handler empties it.
std::unique_ptr<Zodiac2048AudioPlayer> HeadControlled2048GameViewModel::loadPlayer(
    const QString &name, int alternative, std::unique_ptr<Zodiac2048AudioPlayer> *slot,
    std::function<void()> afterFailure)
{
    return loadBundleAudioPlayer(m_environment.resourcesDirectory, name, alternative, m_environment.audioPlayerFactory,
                                 [self = QPointer(this), slot, afterFailure = std::move(afterFailure)] {
                                     // The slot lies inside this object, so it may be read only
                                     // after self has been tested. A report that finds the slot
                                     // empty has nothing to remove and does not trigger
                                     // afterFailure.
                                     if (!self || !*slot)
                                         return;
                                     // Destroyed later: the report may come from inside the player.
                                     std::shared_ptr<Zodiac2048AudioPlayer> unusable(slot->release());
                                     // The posted empty step shares ownership and keeps the player
                                     // alive after this handler returns. The slot is already empty
                                     // by then, so afterFailure can fill it with a replacement.
                                     postToMainThread([unusable] {});
                                     if (afterFailure)
                                         afterFailure();
                                 });
}

void HeadControlled2048GameViewModel::loadDirectionSounds()
{
    const std::pair<HeadDirection, QString> sounds[] = {{HeadDirection::down, ProgramSounds::zodiacDown},
                                                        {HeadDirection::left, ProgramSounds::zodiacLeft},
                                                        {HeadDirection::right, ProgramSounds::zodiacRight},
                                                        {HeadDirection::up, ProgramSounds::zodiacUp}};
    // No replacement is tried for these: the empty last argument means a direction whose file
    // fails simply stays silent.
    for (const auto &[direction, name] : sounds) {
        std::unique_ptr<Zodiac2048AudioPlayer> *slot = playerSlot(direction);
        *slot = loadPlayer(name, 0, slot, {});
    }
}

// Loads the music once; later calls find the player and return. With sound enabled it starts
// playing as soon as it is loaded, which is already during construction.
void HeadControlled2048GameViewModel::startBackgroundMusic()
{
    if (m_backgroundMusicPlayer)
        return;
    loadMusic(0);
}

// If file 0 reports failure, the handler calls this with 1, then 2, and so on. The series ends
// when no player is returned, and the game then goes on without music.
void HeadControlled2048GameViewModel::loadMusic(int alternative)
{
    // A file that turns out unreadable gives way to the music's next file in the lookup's order.
    m_backgroundMusicPlayer = loadPlayer(ProgramSounds::zodiacMusic, alternative, &m_backgroundMusicPlayer,
                                         [this, alternative] { loadMusic(alternative + 1); });
    if (!m_backgroundMusicPlayer)
        return;
    m_backgroundMusicPlayer->setLoopsForever();
    updateBackgroundMusicPlayback();
}

void HeadControlled2048GameViewModel::playDirectionSound(HeadDirection direction)
{
    // Forward has to be excluded, since its slot holds the background music and the code below
    // would restart it. For the four remaining directions playerSlot() is never null, so its
    // result can be used directly.
    if (!m_isSoundEnabled || direction == HeadDirection::forward || direction == HeadDirection::unknown)
        return;
    Zodiac2048AudioPlayer *player = playerSlot(direction)->get();
    if (!player)
        return;
    // Moves can follow faster than a sound ends, so a running one is cut off and starts again from
    // the beginning.
    if (player->isPlaying()) {
        player->stop();
        player->rewind();
    }
    player->play();
}

// Brings the player into line with the sound setting and can be repeated freely, since it acts
// only when the playing state differs. It does not look at the session: stop() pauses the music
// itself and start() resumes it from here.
void HeadControlled2048GameViewModel::updateBackgroundMusicPlayback()
{
    if (!m_backgroundMusicPlayer)
        return;
    if (m_isSoundEnabled) {
        if (!m_backgroundMusicPlayer->isPlaying())
            m_backgroundMusicPlayer->play();
    } else if (m_backgroundMusicPlayer->isPlaying()) {
        m_backgroundMusicPlayer->pause();
    }
}

void HeadControlled2048GameViewModel::setSoundEnabled(bool enabled)
{
    const bool changed = enabled != m_isSoundEnabled;
    m_isSoundEnabled = enabled;
    // Runs even when the setting is unchanged, so music that was paused elsewhere follows the
    // setting again.
    updateBackgroundMusicPlayback();
    if (changed)
        emit stateChanged();
}

// ---- Tracker and service reports ----

void HeadControlled2048GameViewModel::queueOnMainThread(std::function<void()> step)
{
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void HeadControlled2048GameViewModel::headGamePoseTrackerDidUpdatePose(const HeadPoseTrackerPose &pose)
{
    queueOnMainThread([this, pose] { handleHeadPose(pose); });
}

void HeadControlled2048GameViewModel::headGamePoseTrackerDidLoseFace()
{
    queueOnMainThread([this] { handleFaceLost(); });
}

void HeadControlled2048GameViewModel::headGamePoseTrackerDidChangeAuthorization(CameraAuthorizationStatus status)
{
    queueOnMainThread([this, status] { handleAuthorizationReport(status); });
}

void HeadControlled2048GameViewModel::headGamePoseTrackerDidConfigure(const std::shared_ptr<CaptureSession> &)
{
    // The session passed in is not used: the preview asks headTrackerSession() when the signal
    // arrives and so gets the tracker's session at that moment.
    queueOnMainThread([this] { emit headTrackerSessionChanged(); });
}

void HeadControlled2048GameViewModel::headGamePoseTrackerDidFail(const QString &message)
{
    queueOnMainThread([this, message] { handleTrackerError(message); });
}

void HeadControlled2048GameViewModel::headGamePoseTrackerDidUpdateBodyFrame(const std::optional<Vision2DDebugFrame> &frame)
{
    queueOnMainThread([this, frame] { handleBodyFrame(frame); });
}

void HeadControlled2048GameViewModel::cervicalMonitoringService(CervicalMonitoringServicing &service,
                                                                const CervicalMonitoringObservation &observation)
{
    // Kept only as an identity to compare. The step runs later, when the reporting service might
    // be gone, so the pointer must not be dereferenced there.
    const CervicalMonitoringServicing *reporter = &service;
    queueOnMainThread([this, reporter, observation] {
        if (reporter == static_cast<CervicalMonitoringServicing *>(&m_airPodsService))
            handleAirPodsObservation(observation);
    });
}

void HeadControlled2048GameViewModel::cervicalMonitoringService(CervicalMonitoringServicing &service,
                                                                const CervicalMonitoringError &error)
{
    const CervicalMonitoringServicing *reporter = &service;
    queueOnMainThread([this, reporter, error] {
        // Both sides are compared as the same base type, so an error counts only if it came from
        // the service this game uses.
        if (reporter == static_cast<CervicalMonitoringServicing *>(&m_airPodsService))
            handleAirPodsError(error);
    });
}
