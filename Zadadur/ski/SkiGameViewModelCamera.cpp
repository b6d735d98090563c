// SkiGameViewModel, camera: the body-pose chain's frames turned into the page's actions, camera
// permission, the camera list and the chosen camera, mirroring, and the camera's yaw correcting the earbuds.
#include "ski/SkiGameViewModel.h"

#include "ski/SkiGameViewModelParts.h"

#include "camera/CameraPreferences.h"
#include "camera/VideoCapture.h"
#include "engineadapters/EngineAdapters.h"
#include "gamehost/GameCameraList.h"
#include "localization/Localized.h"
#include "system/PrivacySettingsPane.h"
#include "threading/MainThread.h"

#include <algorithm>

using namespace SkiGameParts;

// ---- Entry points ----

void SkiGameViewModel::vision2DDebugProcessingChain(Vision2DDebugProcessingChain &chain,
                                                    const std::optional<Vision2DDebugFrame> &didProduce,
                                                    int64_t generation, double presentationTime)
{
    // The chain is captured as a bare address that the later turn only compares with m_chain,
    // never dereferences, so it does no harm if that chain is gone by then. The frame is captured
    // by value because the reference ends with this call.
    const QPointer<SkiGameViewModel> weakSelf(this);
    postToMainThread(this, [weakSelf, chain = &chain, frame = didProduce, generation, presentationTime] {
        // A report can sit in the queue while the chain is replaced or a new generation begins.
        // One posted with generation 4 and handled when the active generation is 5 is dropped, so
        // old poses cannot steer the current run.
        if (weakSelf && chain == weakSelf->m_chain.get() && generation == weakSelf->m_activeVisionGeneration)
            weakSelf->handleBodyFrame(frame, presentationTime);
    });
}

void SkiGameViewModel::vision2DDebugProcessingChain(Vision2DDebugProcessingChain &chain,
                                                    const VisionRequestError &didFailWithError, int64_t generation)
{
    const QPointer<SkiGameViewModel> weakSelf(this);
    // The message is copied out now, since the error object is only borrowed for the length of
    // this call.
    postToMainThread(this, [weakSelf, chain = &chain, description = QString::fromUtf8(didFailWithError.what()),
                            generation] {
        if (!weakSelf || chain != weakSelf->m_chain.get() || generation != weakSelf->m_activeVisionGeneration)
            return;
        weakSelf->pauseForControl(Readiness::waitingForCamera, QStringLiteral("cameraError"));
        // The text is already localized and formatted, so it goes through publish;
        // setDetectionStatus expects a key to look up.
        weakSelf->publish(weakSelf->m_detectionStatus, localizedFormat(QStringLiteral("Camera error: %@"), description));
        weakSelf->stopBodyChain();
    });
}

// ---- Camera body frames ----

void SkiGameViewModel::handleBodyFrame(const std::optional<Vision2DDebugFrame> &frame, double timestamp)
{
    // Checked before the frame is stored, so a paused or finished run also leaves body2DFrame as
    // it was.
    if (m_isKeyboardDebugEnabled || m_selectedControlSource == Source::airPods || !m_isSessionActive
        || m_isUserPaused || m_isGameOver)
        return;
    setBody2DFrame(frame);
    // A missing frame is still passed on as an empty value, so the classifier learns that the pose
    // was absent at this time.
    const MarathonBodyPoseActionFrame result = m_bodyPoseClassifier.classify(
        frame ? std::optional(toEngineVision2DFrame(*frame)) : std::nullopt, timestamp, m_isBodyControlMirrored);
    switch (result.bodyAction) {
    case MarathonBodyAction::calibrating:
        // Pauses once: after that, readiness is no longer ready and later calibrating frames skip
        // this. During an incident the run is not paused for calibration, and the status text is
        // left alone unless control was already waiting for the camera.
        if (m_controlReadiness == Readiness::ready && !m_isIncidentActive)
            pauseForControl(Readiness::waitingForCamera, QStringLiteral("cameraCalibration"));
        releaseAllHeldActions();
        if (!m_isIncidentActive || m_controlReadiness == Readiness::waitingForCamera)
            setDetectionStatus(QStringLiteral("Stand naturally with arms uncrossed to calibrate 2D controls…"));
        return;
    case MarathonBodyAction::noPose:
        // Losing the pose releases what is held but does not pause here. The return also leaves
        // m_lastPoseTimestamp at the last usable pose.
        releaseAllHeldActions();
        if (!m_isIncidentActive)
            setDetectionStatus(m_bodyPoseClassifier.diagnostics().isCalibrated
                                   ? QStringLiteral("Keep your pelvis and an arm visible")
                                   : QStringLiteral("Stand facing the camera with your shoulders and hips visible"));
        return;
    case MarathonBodyAction::standing:
    case MarathonBodyAction::jumping:
    case MarathonBodyAction::squatting:
        break;
    }
    // Reached only for standing, jumping or squatting. The time comes from the media clock, not
    // from the frame's own timestamp, so comparisons with it must use mediaClock too.
    m_lastPoseTimestamp = m_dependencies.mediaClock();
    if (m_controlReadiness == Readiness::waitingForCamera) {
        // Leaving the waiting state takes a confirmed stand; a jump or a turn without one does not
        // start the run. The confirming frame itself then carries on below and is applied like any
        // other.
        if (!result.confirmedStanding) {
            releaseAllHeldActions();
            setDetectionStatus(QStringLiteral("Stand naturally and return your arms to the center"));
            return;
        }
        activateControls();
    }
    // Comes after the activation, so control can become ready during an incident while the actions
    // are still withheld.
    if (m_isIncidentActive)
        return;
    applyBodyActions(result);
    switch (result.bodyAction) {
    case MarathonBodyAction::jumping:
        setDetectionStatus(QStringLiteral("Body input: Jump"));
        break;
    case MarathonBodyAction::squatting:
        setDetectionStatus(QStringLiteral("Body input: Full squat"));
        break;
    default:
        switch (result.directionAction) {
        case MarathonDirectionAction::keepMiddle:
            setDetectionStatus(QStringLiteral("Body input: Centered"));
            break;
        case MarathonDirectionAction::moveLeft:
            setDetectionStatus(QStringLiteral("Body input: Turn left"));
            break;
        case MarathonDirectionAction::moveRight:
            setDetectionStatus(QStringLiteral("Body input: Turn right"));
            break;
        }
    }
}

void SkiGameViewModel::applyBodyActions(const MarathonBodyPoseActionFrame &result)
{
    // handleBodyFrame has already checked this; the check here covers direct calls.
    if (m_isIncidentActive)
        return;
    const auto has = [&result](MarathonRunnerAction action) {
        return std::find(result.continuousActions.begin(), result.continuousActions.end(), action)
            != result.continuousActions.end();
    };
    // Built from empty for every result, so an action that has ended is simply missing. A crouch
    // with a left turn gives tuck and steerLeft together.
    std::set<HeldAction> wanted;
    if (has(MarathonRunnerAction::crouch))
        wanted.insert(HeldAction::tuck);
    if (has(MarathonRunnerAction::turnLeft))
        wanted.insert(HeldAction::steerLeft);
    if (has(MarathonRunnerAction::turnRight))
        wanted.insert(HeldAction::steerRight);
    // Body control steers through the held left and right actions, so any continuous steering
    // value is cleared first.
    updateContinuousSteering(0);
    applyHeldActions(wanted);
    // The jump is a single command tied to triggeredAction. bodyAction may say jumping without it,
    // and then only the displayed direction changes.
    if (result.triggeredAction == MarathonRunnerAction::jump)
        sendJump();
    // One direction is shown, with jump and squat ranking above turns: squatting while turning
    // left shows down, although steerLeft may still be held.
    HeadDirection direction = HeadDirection::forward;
    if (result.bodyAction == MarathonBodyAction::jumping)
        direction = HeadDirection::up;
    else if (result.bodyAction == MarathonBodyAction::squatting)
        direction = HeadDirection::down;
    else if (result.directionAction == MarathonDirectionAction::moveLeft)
        direction = HeadDirection::left;
    else if (result.directionAction == MarathonDirectionAction::moveRight)
        direction = HeadDirection::right;
    publish(m_currentDirection, direction);
}

// ---- Camera permission, cameras, mirroring ----

void SkiGameViewModel::openCameraPrivacySettings()
{
    m_dependencies.openPrivacySettings(PrivacySettingsPane::cameraAnchor);
}

void SkiGameViewModel::requestCameraAccess()
{
    requestVideoAccess();
}

void SkiGameViewModel::requestVideoAccess()
{
    CameraAuthorization::requestAccessFor(this, m_dependencies.requestAccessHandler,
                                          [this](bool granted) { handleCameraAccessResult(granted); });
}

void SkiGameViewModel::handleCameraAccessResult(bool granted)
{
    publish(m_authorizationStatus, granted ? CameraAuthorizationStatus::authorized : CameraAuthorizationStatus::denied);
    if (!granted)
        return;
    // The list is read before either start, so a camera can be chosen first.
    refreshCameras();
    if (m_selectedControlSource == Source::camera)
        startCameraControl();
    else if (m_isAirPodsCameraCorrectionEnabled)
        startCameraCorrection();
}

void SkiGameViewModel::refreshCameras()
{
    m_availableCameras = m_dependencies.availableCamerasProvider();
    emit stateChanged();
    // A selection that is still listed is kept and the capture is not touched.
    if (m_selectedCamera && gameCameraWithId(m_availableCameras, m_selectedCamera->id))
        return;
    // The replacement is not saved as the preferred camera, unlike a choice made through
    // selectCamera. If none can be resolved, the capture gets a null device.
    publish(m_selectedCamera, resolvePreferredOrBestCamera(m_availableCameras));
    m_videoCapture->setPreferredCameraDevice(m_selectedCamera ? m_selectedCamera->device : nullptr);
}

void SkiGameViewModel::selectCamera(const CameraDeviceInfo &camera)
{
    publish(m_selectedCamera, std::optional(camera));
    m_videoCapture->setPreferredCameraDevice(camera.device);
    CameraPreferences::setPreferredUniqueID(camera.id);
    // A running camera session restarts its control on the new device; otherwise the choice is
    // just stored for later.
    if (m_selectedControlSource == Source::camera && m_isSessionActive && !m_isUserPaused && !m_isGameOver)
        startCameraControl();
}

void SkiGameViewModel::selectCamera(const QString &cameraId)
{
    if (const std::optional<CameraDeviceInfo> camera = gameCameraWithId(m_availableCameras, cameraId))
        selectCamera(*camera);
}

void SkiGameViewModel::toggleCameraPreview()
{
    publish(m_showCameraPreview, !m_showCameraPreview);
}

void SkiGameViewModel::toggleBodyControlMirroring()
{
    publish(m_isBodyControlMirrored, !m_isBodyControlMirrored);
    // What the classifier gathered under the old sides is discarded, so calibration begins again.
    // With readiness already waiting below, the calibrating case in handleBodyFrame sends no
    // pause.
    m_bodyPoseClassifier = SkiBody2DActionClassifier();
    releaseAllHeldActions();
    // Like every swap of the steering sides, the run goes on until the next confirmed stand.
    publish(m_controlReadiness, Readiness::waitingForCamera);
    setDetectionStatus(calibrateCameraKey);
}

// ---- Camera-assisted yaw correction ----

void SkiGameViewModel::toggleCameraCorrection()
{
    if (m_selectedControlSource != Source::airPods)
        return;
    if (m_isAirPodsCameraCorrectionEnabled) {
        disableCameraCorrection();
        setDetectionStatus(QStringLiteral("Using AirPods-only drift compensation"));
        return;
    }
    // Read again at each switch-on, since the permission can change outside the app.
    publish(m_authorizationStatus, m_dependencies.authorizationStatusProvider());
    switch (m_authorizationStatus) {
    case CameraAuthorizationStatus::authorized:
        publish(m_isAirPodsCameraCorrectionEnabled, true);
        startCameraCorrection();
        break;
    case CameraAuthorizationStatus::notDetermined:
        requestVideoAccess();
        break;
    default:
        publish(m_detectionStatus, cameraPermissionText());
        break;
    }
}

void SkiGameViewModel::startCameraCorrection()
{
    if (!m_isAirPodsCameraCorrectionEnabled || m_selectedControlSource != Source::airPods)
        return;
    refreshCameras();
    GameAirPodsMonitoring &service = airPodsService();
    // Without a camera or a service that supports yaw correction, the option switches itself back
    // off.
    if (!m_selectedCamera || !service.yawCorrection) {
        publish(m_isAirPodsCameraCorrectionEnabled, false);
        return;
    }
    service.yawCorrection->setCameraYawCorrectionEnabled(true);
    // The start may have to wait for the wrist restart's camera to close. The conditions are
    // checked again inside because the source, the option or the run may have changed meanwhile.
    m_cameraHandOver.whenCameraFree([this] {
        if (m_isAirPodsCameraCorrectionEnabled && m_selectedControlSource == Source::airPods && !m_isGameOver)
            m_cameraYawService->start();
    });
    publish(m_showCameraPreview, true);
}

void SkiGameViewModel::disableCameraCorrection()
{
    m_cameraYawService->stop();
    // Uses the loaded service directly, because airPodsService() could create one just to switch
    // it off.
    if (m_loadedAirPodsService.yawCorrection)
        m_loadedAirPodsService.yawCorrection->setCameraYawCorrectionEnabled(false);
    publish(m_isAirPodsCameraCorrectionEnabled, false);
    // With camera control selected, the preview shows the body pose capture and is left alone.
    if (m_selectedControlSource == Source::airPods)
        publish(m_showCameraPreview, false);
}

// Unlike disableCameraCorrection, this keeps the option enabled, so a later startCameraCorrection
// can take it up again.
void SkiGameViewModel::suspendCameraCorrection()
{
    m_cameraYawService->stop();
    if (m_loadedAirPodsService.yawCorrection)
        m_loadedAirPodsService.yawCorrection->setCameraYawCorrectionEnabled(false);
    publish(m_showCameraPreview, false);
}

void SkiGameViewModel::handleCameraHeadYaw(const std::optional<CameraHeadYawSample> &sample)
{
    if (m_selectedControlSource != Source::airPods || !m_isAirPodsCameraCorrectionEnabled
        || !m_loadedAirPodsService.yawCorrection)
        return;
    // A missing sample is forwarded as an empty value, so the correction is told there is no
    // camera yaw instead of keeping the last angle unawares.
    m_loadedAirPodsService.yawCorrection->updateCameraYaw(sample ? std::optional(sample->yawRadians()) : std::nullopt);
}
