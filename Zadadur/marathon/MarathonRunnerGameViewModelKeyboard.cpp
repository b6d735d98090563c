// MarathonRunnerGameViewModel, debug keyboard and automation: actions from held keys and from the
// automation interface, the pause, and the next track cue.
#include "marathon/MarathonRunnerGameViewModel.h"

#include "marathon/MarathonRunnerGameViewModelParts.h"

#include "localization/Localized.h"

#include <algorithm>
#include <cmath>

using namespace MarathonRunnerParts;

namespace {

const QString keyboardDetectionKey = QStringLiteral("键盘调试 · 摄像头未启用");
const QString keyboardStatusKey = QStringLiteral("按住 W 跑步，按住 Shift 加速巡览");

} // namespace

// ---- Debug keyboard ----

void MarathonRunnerGameViewModel::toggleKeyboardDebug()
{
    // The way out mirrors the way in: the session is stopped first, then the flag falls and the
    // held keys are dropped, and the player is taken back to choosing a control.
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
    // Keyboard play runs under the camera source, so code that asks for camera input must check
    // the debug flag as well, as isCameraInputLive does.
    publish(m_selectedControlSource, CervicalMonitoringSource(Source::camera));
    setShowCameraPreview(false);
    // Keys and speed left from an earlier run would otherwise set the runner moving before the
    // first keyboard frame arrives.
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
    // A raised token is what marks a new run for the page: the scene coordinator ignores a token
    // it has already seen, so without this step the old page session would go on.
    publish(m_sceneSessionToken, m_sceneSessionToken + 1);
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::handleKeyboardFrame(const GameKeyboardFrame &frame)
{
    if (!m_isKeyboardDebugEnabled)
        return;
    // The held set is stored before the checks below, because stepKeyboardSpeed reads it between
    // frames.
    m_keyboardHeld = frame.held;
    // Taken before the commands run, so it describes the run as it was when the frame arrived, not
    // after a pause or restart made by this frame.
    const bool isRunning = !m_isUserPaused && !m_isGameOver;
    // A frame whose command was carried out ends here, and so does one for a run that is paused or
    // over: no turn, jump or crouch from it reaches the engine.
    if (frame.applyCommands(isRunning, [this] { togglePause(); }, [this] { restartRun(); }) || !isRunning)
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
    // A frame without a new press is read as up and lands here. Up and boost act through the held
    // set in stepKeyboardSpeed, down through the crouch hold below.
    default:
        break;
    }
    // Crouch is a state rather than a single event, so it is sent on each running frame; the first
    // one without the down key ends the hold.
    m_engine.setHeld(Action::crouch, m_keyboardHeld.contains(GameDebugKey::down));
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::togglePause()
{
    if (!m_isSessionActive || m_isGameOver)
        return;
    publish(m_isUserPaused, !m_isUserPaused);
    // With no held keys and no speed, a resumed run starts from a standstill until a new keyboard
    // frame reports what is down.
    m_keyboardHeld.clear();
    m_keyboardSpeed = 0;
    m_engine.stopLocomotion();
    if (m_isUserPaused) {
        publish(m_isTracking, false);
        stopGameTimer();
        m_music.pause();
    } else {
        beginTracking();
    }
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::stepKeyboardSpeed(double dt)
{
    const bool boost = m_keyboardHeld.contains(GameDebugKey::boost);
    // Boost wins when both boost and up are held; with neither, the target is a stop.
    const double target = boost ? keyboardInspectionSpeed
        : m_keyboardHeld.contains(GameDebugKey::up) ? keyboardWalkingSpeed
                                                    : 0;
    const double rate = target > m_keyboardSpeed ? keyboardSpeedUpRate : keyboardSlowDownRate;
    // Moves a share of the remaining gap that depends on the elapsed time, so two half steps land
    // where one whole step would. With dt * rate = 1 the share is 1 - 1/e, about 0.63: from 0
    // towards a target of 10 the speed becomes about 6.3.
    m_keyboardSpeed += (1 - std::exp(-dt * rate)) * (target - m_keyboardSpeed);
    // The approach only ever closes part of the gap, so a slow remainder is cut to a real zero.
    if (target == 0 && m_keyboardSpeed < keyboardStopSpeed)
        m_keyboardSpeed = 0;
    // The second argument stays true after boost is released, until the speed has decayed to
    // sceneInspectionSpeed or below.
    m_engine.setRunningSpeed(m_keyboardSpeed, boost || m_keyboardSpeed > sceneInspectionSpeed);
}

// ---- Automation ----

void MarathonRunnerGameViewModel::performAutomationAction(MarathonRunnerAction action)
{
    if (!m_isSessionActive || m_controlReadiness != Readiness::ready || m_isUserPaused || m_isGameOver)
        return;
    // A held action fires once: repeated calls for it do nothing until it is released or another
    // action takes its place.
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
    // Only the action now held can be released. After left and then right, a late release of left
    // changes nothing.
    if (!m_isSessionActive || m_heldAutomationAction != action)
        return;
    m_heldAutomationAction.reset();
    if (m_consumedAutomationTurnAction == action)
        m_consumedAutomationTurnAction.reset();
    // The body pose may still be crouching, so the engine falls back to the pose's state instead
    // of simply standing up.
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
    // The shown direction returns to forward only when neither automation nor the pose holds
    // anything. If something is held, this shot is spent, and releaseAutomationAction starts the
    // timer anew for its own holds.
    if (m_isGameOver || m_heldAutomationAction || m_heldPoseTurnAction || m_isPoseCrouchHeld)
        return;
    publish(m_currentDirection, HeadDirection(HeadDirection::forward));
    if (m_selectedControlSource == Source::camera && m_authorizationStatus != CameraAuthorizationStatus::authorized)
        setDetectionStatus(localized(QStringLiteral("体感模式需要相机权限")));
}

std::optional<MarathonRunnerAction> MarathonRunnerGameViewModel::upcomingTrackCue(const MarathonRunSnapshot &snapshot)
{
    // Cues have an order: a turn already queued, then the turn the current segment demands, and
    // only then the nearest obstacle.
    if (snapshot.queuedTurn)
        return snapshot.queuedTurn;
    const MarathonTrackSegment *segment = marathonCurrentSegment(snapshot);
    if (!segment)
        return std::nullopt;
    if (const auto turn = marathonTurnAction(segment->type))
        return turn;
    const MarathonObstacle *nearest = nullptr;
    double nearestDistance = 0;
    for (const MarathonObstacle &obstacle : snapshot.visibleObstacles) {
        if (!obstacle.isActive)
            continue;
        // Distance over the ground plane, without height: offsets of 3 in x and 4 in z give 5. The
        // direction is not considered.
        const double distance = std::hypot(obstacle.position.x - snapshot.player.position.x,
                                           obstacle.position.z - snapshot.player.position.z);
        // The comparison is strict, so of two obstacles equally far away the first in the list is
        // kept.
        if (!nearest || distance < nearestDistance) {
            nearest = &obstacle;
            nearestDistance = distance;
        }
    }
    // An obstacle at exactly trackCueDistance gives no cue yet.
    if (!nearest || nearestDistance >= trackCueDistance)
        return std::nullopt;
    // Any obstacle type other than the low hurdle is answered with a crouch.
    return nearest->type == MarathonObstacleType::lowHurdle ? Action::jump : Action::crouch;
}
