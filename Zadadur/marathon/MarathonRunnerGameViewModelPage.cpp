// MarathonRunnerGameViewModel, page: the values and texts the page shows, and the page's interactions and
// renderer failures.
#include "marathon/MarathonRunnerGameViewModel.h"

#include "marathon/MarathonRunnerGameViewModelParts.h"

#include "localization/Localized.h"

#include <QMetaEnum>

using namespace MarathonRunnerParts;

// ---- Derived values ----

QVariant MarathonRunnerGameViewModel::bodyPreviewFrameVariant() const
{
    // An empty optional becomes an invalid QVariant, which QML sees as undefined.
    return m_bodyPreviewFrame ? QVariant::fromValue(*m_bodyPreviewFrame) : QVariant();
}

MarathonRenderLifecycleState MarathonRunnerGameViewModel::makeLifecycleState() const
{
    using L = MarathonRenderLifecycleState;
    // Readiness and setup stage are converted by their numeric value, so the enumerators here and
    // in MarathonRenderLifecycleState must keep matching values. The control source is mapped by
    // name, and whatever is not airPods counts as camera.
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
    // There is no default case, so a compiler with switch warnings on can point out a new action
    // without a name. A value outside the four gives an empty text.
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
    // Without a reason the run either reached its finish or was simply ended, and the completed
    // flag tells which.
    if (!snapshot.gameOverReason) {
        return snapshot.completed ? localized(QStringLiteral("完成深圳马拉松 42.195 km"))
                                  : localized(QStringLiteral("跑酷终止"));
    }
    const MarathonRunGameOverReason &reason = *snapshot.gameOverReason;
    switch (reason.kind()) {
    case MarathonRunGameOverReason::Kind::obstacleCollision:
        // The overhead bar has its own text; every other obstacle type is reported as the low
        // hurdle.
        return reason.obstacleType() == MarathonObstacleType::overheadBar ? localized(QStringLiteral("撞上横杆"))
                                                                          : localized(QStringLiteral("撞上低栏"));
    case MarathonRunGameOverReason::Kind::wrongTurn:
        // Both turns are dereferenced unchecked, so a reason of kind wrongTurn must carry the
        // expected and the actual turn. The expected one fills the first placeholder.
        return localizedFormat(QStringLiteral("需要%@，当前是%@"), actionName(*reason.expectedTurn()),
                               actionName(*reason.actualTurn()));
    case MarathonRunGameOverReason::Kind::offTrack:
        return localized(QStringLiteral("冲出跑道"));
    }
    return {};
}

QString MarathonRunnerGameViewModel::obstacleCountText() const
{
    return localizedFormat(QStringLiteral("障碍 %@"), clearedObstaclesValueText());
}

QString MarathonRunnerGameViewModel::authorizationStatusName() const
{
    return CameraAuthorization::name(m_authorizationStatus);
}

QString MarathonRunnerGameViewModel::runStateTag(bool isUserPaused, MarathonRunPhase phase)
{
    // The player's own pause overrides the phase, so a run paused while falling shows PAUSE and
    // not FALL.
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
    // Below runningTextSpeed the advice on how to start running is shown, and the track is not
    // examined at all.
    if (snapshot.speed < runningTextSpeed)
        return localized(QStringLiteral("原地摆臂、抬膝开始跑步 · 左右倾斜变道"));
    // Turns are announced by the action tile's arrow alone.
    const std::optional<MarathonRunnerAction> cue = upcomingTrackCue(snapshot);
    // An empty optional equals neither action, so the cue is dereferenced only when it holds a
    // value. A turn cue, like no cue, ends in the steady-pace text below.
    if (cue == MarathonRunnerAction::jump || cue == MarathonRunnerAction::crouch)
        return localized(QStringLiteral("前方：")) + actionName(*cue);
    return localized(QStringLiteral("保持节奏"));
}

QString MarathonRunnerGameViewModel::upcomingTrackCueName() const
{
    const std::optional<MarathonRunnerAction> cue = upcomingTrackCue();
    if (!cue)
        return {};
    // This is the action's raw name, not a localized text, so it does not change with the
    // language. A string_view need not end in a zero byte, hence the explicit size.
    const std::string_view name = rawValue(*cue);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QString MarathonRunnerGameViewModel::directionLabel(HeadDirection direction)
{
    // Up and down carry the jump and crouch wording, matching directionOf, which shows those
    // actions as head directions.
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
    // Unknown leaves the switch and shares the detecting text with any value not listed.
    case HeadDirection::unknown:
        break;
    }
    return localized(QStringLiteral("检测中"));
}

QString MarathonRunnerGameViewModel::scoreText() const
{
    return localizedNumber(double(m_engine.snapshot().score), 0);
}

QString MarathonRunnerGameViewModel::clearedObstaclesValueText() const
{
    return localizedNumber(double(m_engine.snapshot().clearedObstacles), 0);
}

QString MarathonRunnerGameViewModel::distanceValueText(double meters)
{
    return localizedNumber(meters, 0);
}

QString MarathonRunnerGameViewModel::speedValueText(double metersPerSecond)
{
    // Speed keeps one decimal, so 3.14 is shown as 3.1, while score, obstacle count and distance
    // are shown without decimals.
    return localizedNumber(metersPerSecond, 1);
}

void MarathonRunnerGameViewModel::switchControlSourceValue(int source)
{
    // The source arrives as a plain integer, so it is checked against the two selectable values
    // before the cast; other numbers are ignored.
    if (source == CervicalMonitoringSource::camera || source == CervicalMonitoringSource::airPods)
        switchControlSource(CervicalMonitoringSource(CervicalMonitoringSource::Value(source)));
}

QString MarathonRunnerGameViewModel::cameraPermissionText(CameraAuthorizationStatus status)
{
    switch (status) {
    case CameraAuthorizationStatus::notDetermined:
        return localized(QStringLiteral("请授权摄像头以识别全身姿态。"));
    // Restricted and denied share one text, because in both cases the page cannot use the camera
    // until access is allowed.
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
    // The keyboard flag needs its own check, since startKeyboardDebug also selects the camera as
    // source.
    return m_isSessionActive && !m_isKeyboardDebugEnabled && m_selectedControlSource == Source::camera
        && !m_isUserPaused && !m_isGameOver;
}

bool MarathonRunnerGameViewModel::isAirPodsSessionActive() const
{
    // Unlike isCameraInputLive, this stays true through a pause and after the game is over, for as
    // long as the session lasts.
    return m_isSessionActive && m_selectedControlSource == Source::airPods;
}

// ---- Page ----

void MarathonRunnerGameViewModel::handlePageInteraction(const QString &event)
{
    if (!m_isSessionActive)
        return;
    if (event == QLatin1String("npcStart")) {
        // The hold is accepted only while a run is being played. A late npcStart after the end of
        // a run would otherwise leave the engine held.
        if (m_isGameOver || m_setupStage != Stage::playing)
            return;
        m_engine.setPresentationHeld(true);
    } else if (event == QLatin1String("npcEnd")) {
        // Releasing the hold has no such condition, so it can also be lifted once the run is over
        // or the stage has changed.
        m_engine.setPresentationHeld(false);
    } else if (event == QLatin1String("rescueEnd")) {
        // The rescue scene belongs to the end of a run, so its end counts only once the game is
        // over.
        if (!m_isGameOver)
            return;
        publish(m_isRescuePresentationComplete, true);
    } else {
        // An unknown event changes nothing, so it also skips the snapshot that the accepted events
        // publish.
        return;
    }
    publishSceneSnapshot();
}

void MarathonRunnerGameViewModel::handleWebRendererFailure(const QString &reason)
{
    // The first failure is kept and later ones are dropped, so the session is stopped once per
    // failure. retryWebRenderer clears the reason and so makes room for the next.
    if (m_webRendererFailureReason)
        return;
    publish(m_webRendererFailureReason, std::optional<QString>(reason));
    stopSession();
}

void MarathonRunnerGameViewModel::retryWebRenderer()
{
    // The old reason must go first: while one is stored, this model and the coordinator both
    // ignore new failures, and one from the new page would be lost.
    publish(m_webRendererFailureReason, std::optional<QString>());
    // The changed instance token stands for a fresh page view; the player then chooses the control
    // again instead of returning to the stopped run.
    publish(m_webRendererInstanceToken, m_webRendererInstanceToken + 1);
    prepareForControlChoice();
}
