// MarathonRunnerGameViewModel, camera: body pose control from the camera, its preview and tracking loss,
// camera access, and the choice of camera.
#include "marathon/MarathonRunnerGameViewModel.h"

#include "marathon/MarathonRunnerGameViewModelParts.h"

#include "camera/CameraPreferences.h"
#include "engineadapters/EngineAdapters.h"
#include "gamehost/GameCameraList.h"
#include "localization/Localized.h"
#include "system/PrivacySettingsPane.h"
#include "threading/MainThread.h"

using namespace MarathonRunnerParts;

namespace {

// Turns poses and errors from the camera's processing chain into runner actions, preview frames
// and status text. Chain callbacks are posted to the main thread, where handlePoses drops stale
// ones, classifies the first pose and passes the result to applyBodyPoseFrame, which drives the
// engine. That method also decides when play may begin or resume, while checkTrackingLoss pauses a
// running game once poses stop coming. Camera permission, when granted, leads back to
// startCameraProcessing. Pose holds, readiness and direction are members that the earbuds path
// also uses, so they must be released or reset when input changes.
const QString calibratingStatusKey = QStringLiteral("自然站立校准中");
const QString calibratingDetectionKey = QStringLiteral("自然站立校准中...");
const QString noPoseKey = QStringLiteral("未检测到人体姿态");
const QString resumeWhenVisibleKey = QStringLiteral("画面恢复后继续");

} // namespace

// ---- Camera body pose ----

void MarathonRunnerGameViewModel::videoProcessingChain(VideoProcessingChain &chain, const std::vector<Pose> &didDetect,
                                                       const VideoFrame &in)
{
    // The poses and the frame are copied because the references may be gone by the time the lambda
    // runs. View model and chain are held weakly, so a queued delivery keeps neither alive and is
    // dropped if one has gone. weak_from_this yields a usable pointer only while a shared_ptr owns
    // the chain.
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
    // The text is taken out of the error now, since the error reference need not outlive this
    // call.
    postToMainThread(this, [weakSelf, weakChain, description = QString::fromUtf8(didFailWithError.what())] {
        const std::shared_ptr<VideoProcessingChain> chain = weakChain.lock();
        if (weakSelf && chain)
            weakSelf->handleVideoProcessingError(*chain, description);
    });
}

void MarathonRunnerGameViewModel::handlePoses(VideoProcessingChain &chain, const std::vector<Pose> &poses,
                                              const VideoFrame &frame)
{
    // A delivery queued by a chain that has since been replaced must not steer the runner, so the
    // address is compared with the current chain.
    if (&chain != m_videoProcessingChain.get() || !isCameraInputLive())
        return;
    // One reading serves the classifier, the locomotion estimator and m_lastPoseTimestamp, so they
    // agree on when this pose was seen.
    const double time = now();
    // With several people in view only the first pose counts; the others are ignored.
    const Pose *pose = poses.empty() ? nullptr : &poses.front();
    const bool inputIsMirrored = m_videoCapture ? m_videoCapture->visionInputIsMirrored() : true;
    updateBodyPreview(pose ? std::optional(pose->cameraPreviewFrame(frame, inputIsMirrored)) : std::nullopt);
    recorder().mark(MarathonPerformanceEvent::poseDelegateOutput, now());
    if (!pose) {
        m_locomotionEstimator.reset();
        m_engine.stopLocomotion();
        recorder().mark(MarathonPerformanceEvent::poseNoPose, now());
        // The empty pose is classified too, so the classifier learns of the gap, and the result
        // takes the same route as any other frame.
        applyBodyPoseFrame(m_bodyPoseClassifier.classify(MarathonBodyControlPose(), time), time);
        return;
    }
    const MarathonBodyControlPose body = toMarathonBodyControlPose(*pose, inputIsMirrored, m_isBodyControlMirrored);
    const MarathonBodyPoseActionFrame result = m_bodyPoseClassifier.classify(body, time);
    // A jump motion overrides the classified body action here: a frame classified as standing but
    // flagged as a jump motion reaches the estimator as jumping.
    const double speed = m_locomotionEstimator.update(
        body, result.isJumpMotion ? MarathonBodyAction::jumping : result.bodyAction, time);
    // The speed goes to the engine before the frame is applied, because applyBodyPoseFrame reads
    // the engine's speed to choose the closing status text.
    m_engine.setRunningSpeed(speed, false);
    applyBodyPoseFrame(result, time);
}

void MarathonRunnerGameViewModel::updateBodyPreview(std::optional<Vision2DDebugFrame> frame)
{
    // When input is not live or the preview is hidden, nullopt is passed on, which also clears a
    // frame still on show.
    setBodyPreviewFrame(isCameraInputLive() && m_showCameraPreview ? std::move(frame) : std::nullopt);
}

void MarathonRunnerGameViewModel::setBodyPreviewFrame(std::optional<Vision2DDebugFrame> frame)
{
    // Clearing an empty preview emits nothing. Two real frames are not compared, so each new one
    // is signalled.
    if (!frame && !m_bodyPreviewFrame)
        return;
    m_bodyPreviewFrame = std::move(frame);
    emit bodyPreviewFrameChanged();
}

QString MarathonRunnerGameViewModel::bodyPoseDetectionText(const MarathonBodyPoseActionFrame &frame) const
{
    // This hint comes before the direction texts, so a player leaning left without jump tracking
    // is asked to get into view instead of seeing the lane change text.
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

// Works in a fixed order: lost pose, calibration, start or resume, then actions and holds, and
// last the direction and status. The early returns keep a frame that is not ready from reaching
// the engine as an action.
void MarathonRunnerGameViewModel::applyBodyPoseFrame(const MarathonBodyPoseActionFrame &frame, double timestamp)
{
    if (!isCameraInputLive())
        return;
    setDetectionStatus(bodyPoseDetectionText(frame));
    // This branch leaves m_lastPoseTimestamp alone, so checkTrackingLoss keeps counting from the
    // last frame that did show a pose.
    if (frame.bodyAction == MarathonBodyAction::noPose) {
        m_locomotionEstimator.reset();
        m_engine.stopLocomotion();
        publish(m_currentDirection, HeadDirection(HeadDirection::unknown));
        releasePoseHolds();
        return;
    }
    // Set before the calibration check, so a player who is visible but still calibrating does not
    // count as lost.
    m_lastPoseTimestamp = timestamp;
    if (frame.bodyAction == MarathonBodyAction::calibrating) {
        publish(m_currentDirection, HeadDirection(HeadDirection::unknown));
        releasePoseHolds();
        setStatusMessage(localized(calibratingStatusKey));
        return;
    }
    if (m_controlReadiness == Readiness::waitingForCamera) {
        // Play starts only from a confirmed stand, so a crouch or lean seen while the player gets
        // into place triggers nothing.
        if (!frame.confirmedStanding) {
            releasePoseHolds();
            setStatusMessage(localized(calibratingStatusKey));
            return;
        }
        resumeTracking();
    } else if (m_engine.snapshot().phase == Phase::pausedForTrackingLoss) {
        // After a tracking loss any pose past calibration is enough to resume, without a new
        // confirmed stand. The same frame then goes on to act.
        m_engine.resumeAfterTrackingLoss();
        setStatusMessage(localized(QStringLiteral("继续跑酷")));
    }

    // At most one action per frame: a triggered one first, then a new crouch, then a new turn.
    bool committed = frame.triggeredAction && handleBodyPoseAction(*frame.triggeredAction, timestamp);

    // Automation may be holding the crouch as well. Releasing the pose crouch falls back to this
    // value, since a plain false would end automation's hold too.
    const bool automationCrouch = m_heldAutomationAction == Action::crouch;
    if (frame.holds(Action::crouch)) {
        // A crouch already held is renewed without asking the cooldown, otherwise a long crouch
        // would be cut short.
        if (m_isPoseCrouchHeld) {
            m_engine.setHeld(Action::crouch, true);
        } else if (!committed && handleBodyPoseAction(Action::crouch, timestamp)) {
            m_isPoseCrouchHeld = true;
            m_engine.setHeld(Action::crouch, true);
            committed = true;
        } else {
            // A refused crouch is not remembered as held, so the next frame that still shows it
            // tries again as a new one.
            m_isPoseCrouchHeld = false;
            m_engine.setHeld(Action::crouch, automationCrouch);
        }
    } else {
        m_isPoseCrouchHeld = false;
        m_engine.setHeld(Action::crouch, automationCrouch);
    }

    std::optional<Action> turn;
    // Only the first turn in the list is used, even if the frame holds others.
    for (Action action : frame.continuousActions) {
        if (isTurn(action)) {
            turn = action;
            break;
        }
    }
    // Ending the lean clears the memory of the turn, which lets the next lean to the same side
    // count as new.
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
            // A turn that was refused, or that came after another action in this frame, stays
            // unremembered, so a lean kept up is tried again on the next frame.
            m_heldPoseTurnAction.reset();
            m_consumedPoseTurnAction.reset();
        }
    }

    // A held turn wins over a crouch, and both win over the plain body action. A squat that is not
    // held matches no branch and leaves the direction as it was.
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

    // Runs last, so on a confirmed stand this text replaces earlier messages from the same frame,
    // such as the cooldown notice.
    if (frame.confirmedStanding) {
        setStatusMessage(m_engine.snapshot().speed > runningTextSpeed ? localized(QStringLiteral("摆动跑步"))
                                                                      : localized(QStringLiteral("站立，角色已停止")));
    }
}

// Returns whether the action was committed, and the caller records a crouch or turn as held only
// on true. For a jump the cooldown is not even asked, because the test stops at the first
// condition.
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
    // A timestamp of zero or less means no pose has been seen yet, so the wait for a first pose is
    // not a loss. The limit is exclusive: a gap equal to lossTimeout does not pause. Requiring the
    // running phase leaves a game that is already paused alone.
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
    // Readings from before the restart must not mix with the new ones, so the classifiers begin
    // afresh.
    resetInputClassifiers();
    // The camera may become free only later, and another start may come in between. If starts 4
    // and 5 are both waiting, the callback of 4 finds the member at 5 and does nothing, so only
    // the latest start runs.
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
    // Only an undecided permission leads to a request; for a refused one the status text is all
    // that happens.
    if (m_authorizationStatus == CameraAuthorizationStatus::notDetermined)
        requestCameraAccess();
}

void MarathonRunnerGameViewModel::resumeCameraControl()
{
    publish(m_setupStage, Stage::playing);
    // Readiness returns to waiting even when the camera is not started, so play needs a confirmed
    // stand again. A user pause or a finished game keeps the camera from starting here.
    suspendTracking(Readiness::waitingForCamera);
    if (m_authorizationStatus == CameraAuthorizationStatus::authorized && !m_isUserPaused && !m_isGameOver)
        startCameraProcessing();
    else if (m_authorizationStatus == CameraAuthorizationStatus::notDetermined)
        requestCameraAccess();
}

void MarathonRunnerGameViewModel::handleVideoProcessingError(VideoProcessingChain &chain, const QString &description)
{
    // Errors from a replaced chain, or arriving after the session ended or another control source
    // was chosen, say nothing about the current input and are dropped.
    if (&chain != m_videoProcessingChain.get() || !m_isSessionActive || m_selectedControlSource != Source::camera)
        return;
    setBodyPreviewFrame(std::nullopt);
    setDetectionStatus(localizedFormat(QStringLiteral("相机异常：%@"), description));
    setStatusMessage(description);
}

void MarathonRunnerGameViewModel::setShowCameraPreview(bool show)
{
    publish(m_showCameraPreview, show);
    // Clears the frame at once; otherwise the last one would stay until another update.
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
    // Classifier state and holds were built up under the old left and right. Keeping them could
    // carry a turn over to the wrong side.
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
        // The answer is posted to the main thread, where the view model's state is changed, and is
        // dropped if the view model has gone.
        postToMainThread(weakSelf.data(), [weakSelf, granted] {
            if (weakSelf)
                weakSelf->handleCameraAccessResult(granted);
        });
    });
}

void MarathonRunnerGameViewModel::handleCameraAccessResult(bool granted)
{
    publish(m_authorizationStatus, granted ? CameraAuthorizationStatus::authorized : CameraAuthorizationStatus::denied);
    // Two features share this answer. Live camera control comes first; the earbuds correction is
    // enabled only if it is still being requested.
    if (granted) {
        if (isCameraInputLive()) {
            refreshAvailableCameras();
            startCameraProcessing();
        }
        else if (isAirPodsSessionActive() && m_airPodsCameraCorrectionRequested)
            enableAirPodsCameraCorrection();
        return;
    }
    // Withdrawing the request keeps a later grant from switching the correction on unasked.
    if (m_airPodsCameraCorrectionRequested) {
        m_airPodsCameraCorrectionRequested = false;
        setStatusMessage(cameraPermissionText(m_authorizationStatus));
    }
}

// ---- Camera choice and permission ----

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
    // Without a provider the list becomes empty instead of keeping old entries.
    m_availableCameras = m_dependencies.availableCamerasProvider ? m_dependencies.availableCamerasProvider()
                                                                 : QList<CameraDeviceInfo>();
    // Emitted before the early return, so a changed list is announced even when the selection
    // stays.
    emit stateChanged();
    // A camera still connected stays in use, even when another one has become the remembered one.
    if (m_selectedCamera && m_availableCameras.contains(*m_selectedCamera))
        return;
    publish(m_selectedCamera, resolvePreferredOrBestCamera(m_availableCameras));
    // With no camera selected the capture is given a null device.
    if (m_videoCapture)
        m_videoCapture->setPreferredCameraDevice(m_selectedCamera ? m_selectedCamera->device : nullptr);
}

void MarathonRunnerGameViewModel::selectCamera(const CameraDeviceInfo &camera)
{
    publish(m_selectedCamera, std::optional(camera));
    if (m_videoCapture)
        m_videoCapture->setPreferredCameraDevice(camera.device);
    // Only an explicit choice is saved as the preference; the automatic pick in
    // refreshAvailableCameras is not stored there.
    CameraPreferences::setPreferredUniqueID(camera.id);
}

void MarathonRunnerGameViewModel::selectCamera(const QString &cameraId)
{
    // An id that is not in the current list leaves the selection unchanged.
    if (const std::optional<CameraDeviceInfo> camera = gameCameraWithId(m_availableCameras, cameraId))
        selectCamera(*camera);
}

bool MarathonRunnerGameViewModel::showsCameraPermissionPrompt() const
{
    // Any status other than authorized shows the prompt, including one the user has not decided
    // yet.
    return !m_isKeyboardDebugEnabled && m_setupStage == Stage::playing && m_selectedControlSource == Source::camera
        && m_authorizationStatus != CameraAuthorizationStatus::authorized && !m_isGameOver;
}

void MarathonRunnerGameViewModel::openCameraPrivacySettings()
{
    if (m_dependencies.openPrivacySettings)
        m_dependencies.openPrivacySettings(PrivacySettingsPane::cameraAnchor);
}
