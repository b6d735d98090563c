// MarathonRunnerGameViewModel, earbuds: head motion control from the earbuds service, its status,
// calibration and permissions, and the camera-assisted yaw correction.
#include "marathon/MarathonRunnerGameViewModel.h"

#include "marathon/MarathonRunnerGameViewModelParts.h"

#include "engineadapters/EngineAdapters.h"
#include "localization/Localized.h"
#include "system/PrivacySettingsPane.h"
#include "threading/MainThread.h"

using namespace MarathonRunnerParts;

namespace {

// Steers the runner by head posture and keeps it waiting while the earbuds are not ready. Status
// reports set the setup stage and readiness, and observations are then classified into a jump or a
// held crouch or turn. After a loss or an error m_airPodsRequiresValidObservation is set, and an
// active status alone no longer resumes play until a usable observation clears it. The optional
// correction runs a second, camera-based service whose yaw samples are passed to the earbuds
// service.
const QString resumeWhenPostureKey = QStringLiteral("姿态恢复后继续");
const QString waitingForValidAirPodsKey = QStringLiteral("等待有效 AirPods 头部姿态");

// Seconds between the Unix epoch and the reference date the earbuds classifier's times count from.
constexpr double referenceDateOffset = 978307200;

} // namespace

// ---- Earbuds ----

void MarathonRunnerGameViewModel::startAirPodsControl(bool startingService)
{
    // Comes first so that both branches below get the correction. The call returns by itself when
    // the correction is off or already running.
    startAirPodsCameraCorrection();
    // Earbuds that are already active and have no observation outstanding skip the waiting stages
    // and go straight to play.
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
    // The flag is tested first, so with false the service is not even asked for.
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
        // With the flag cleared, a later active status can resume play without waiting for an
        // observation.
        m_airPodsRequiresValidObservation = false;
        return;
    case Status::active:
        // After a loss the status may turn active before the head posture is usable again, so the
        // runner stays suspended and handleAirPodsObservation does the resuming.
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
    // Milliseconds since 1970 become seconds from the classifier's reference date: 978307260500
    // gives 978307260.5, and less 978307200 that is 60.5.
    const double timestamp = double(observation.timestamp().toMSecsSinceEpoch()) / 1000.0 - referenceDateOffset;
    const MarathonAirPodsActionFrame frame
        = m_airPodsActionClassifier.classify(toEnginePostureState(observation.state()), timestamp);
    if (!frame.isTrackingAvailable) {
        // The flag outlasts this call, so neither a new active status nor startAirPodsControl
        // resumes on stale posture.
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
    // The observation that ends the wait is not used up: if readiness is now ready, it goes on to
    // steer below.
    if (m_controlReadiness == Readiness::waitingForAirPods)
        resumeTracking();
    if (m_controlReadiness != Readiness::ready || m_isUserPaused || m_isGameOver)
        return;
    setDetectionStatus(localizedFormat(QStringLiteral("AirPods 输入：%@"), observation.state().description()));
    if (frame.triggeredAction == Action::jump) {
        // Holds are let go before the jump, so it is not committed on top of a crouch or turn. The
        // handler, if set, hears of the release and the jump in that same order, and the return
        // skips this frame's held action.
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
    // A jump is not a hold; it arrives as a triggered action, so here it changes nothing.
    if (held == Action::jump)
        return;
    if (!held) {
        releasePoseHolds();
        return;
    }
    if (held == Action::crouch) {
        // Going from a turn to a crouch releases the turn first. A crouch that is already held is
        // not released, just set again.
        if (m_heldPoseTurnAction)
            releasePoseHolds();
        m_isPoseCrouchHeld = true;
        m_engine.setHeld(Action::crouch, true);
        return;
    }
    // A different turn drops the old holds and counts as not yet consumed. Going from left to
    // right therefore releases left before right is set.
    if (m_heldPoseTurnAction != held) {
        releasePoseHolds();
        m_heldPoseTurnAction = held;
        m_consumedPoseTurnAction.reset();
    }
    // Once the held turn has been consumed, further frames with the same turn send nothing, so one
    // long head turn is not repeated on every observation.
    if (m_consumedPoseTurnAction != held) {
        m_engine.setHeld(*held, true);
        markTurnConsumed(*held, ActionSource::airPods);
    }
}

void MarathonRunnerGameViewModel::handleAirPodsServiceError(const QString &description)
{
    if (!isAirPodsSessionActive())
        return;
    // After a service error a fresh valid observation is needed before play goes on, as after a
    // lost posture.
    m_airPodsRequiresValidObservation = true;
    releasePoseHolds();
    suspendTracking(Readiness::waitingForAirPods);
    setDetectionStatus(localizedFormat(QStringLiteral("AirPods 异常：%@"), description));
    setStatusMessage(description);
}

bool MarathonRunnerGameViewModel::canCalibrateAirPods() const
{
    // Active earbuds qualify too, which allows a new calibration in the middle of play.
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
    // Only suspends play and shows the calibration stage; the neutral pose is taken by
    // calibrateAirPods. Until the stage changes, handleAirPodsObservation ignores valid head
    // moves.
    suspendTracking(Readiness::waitingForAirPods);
    publish(m_setupStage, Stage::calibratingAirPods);
}

std::optional<QString> MarathonRunnerGameViewModel::airPodsPermissionActionTitle() const
{
    return m_airPodsStatus.permissionActionTitle();
}

void MarathonRunnerGameViewModel::openAirPodsPrivacySettings()
{
    const std::optional<QString> anchor = m_airPodsStatus.permissionSettingsAnchor();
    // A status without a settings anchor has no page to open, so nothing happens.
    if (anchor && m_dependencies.openPrivacySettings)
        m_dependencies.openPrivacySettings(*anchor);
}

void MarathonRunnerGameViewModel::handleApplicationDidBecomeActive()
{
    // Monitoring is started again only for statuses that ask to be rechecked, for example when the
    // user comes back to the app. The loaded member is tested directly, so this does not call
    // airPodsService().
    if (isAirPodsSessionActive() && m_loadedAirPodsService && m_airPodsStatus.isRecheckedOnActivation())
        m_loadedAirPodsService.monitoring->start();
}

// ---- Camera-assisted yaw correction ----

void MarathonRunnerGameViewModel::toggleAirPodsCameraCorrection()
{
    if (m_selectedControlSource != Source::airPods)
        return;
    // A request still waiting for permission counts as on, so a second toggle cancels it. A grant
    // that arrives later finds the flag cleared and enables nothing.
    if (m_isAirPodsCameraCorrectionEnabled || m_airPodsCameraCorrectionRequested) {
        stopAirPodsCameraCorrection();
        setStatusMessage(localized(QStringLiteral("已切换为纯 AirPods 漂移补偿")));
        return;
    }
    // Set before access is requested, because handleCameraAccessResult reads it to know that the
    // grant is for the correction.
    m_airPodsCameraCorrectionRequested = true;
    // The status is read afresh, since permission can change outside the app.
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
    // The camera service must also provide head yaw, and the earbuds service must accept
    // corrections. If either is lacking, the request is withdrawn without a message.
    if (!dynamic_cast<CameraHeadYawProviding *>(m_airPodsCameraCalibrationService.get()) || !airPodsService()
        || !airPodsService().yawCorrection) {
        m_airPodsCameraCorrectionRequested = false;
        return;
    }
    // The list is refreshed before the check below, so a camera that was just plugged in or
    // removed is taken into account. Without a capture object both steps are skipped.
    if (m_videoCapture)
        refreshAvailableCameras();
    if (m_videoCapture && !m_selectedCamera) {
        m_airPodsCameraCorrectionRequested = false;
        setStatusMessage(localized(QStringLiteral("未检测到可用摄像头")));
        return;
    }
    m_airPodsCameraCorrectionRequested = true;
    // Has to precede startAirPodsCameraCorrection, which returns at once while this is false.
    publish(m_isAirPodsCameraCorrectionEnabled, true);
    setStatusMessage(localized(QStringLiteral("摄像头辅助纠偏已开启")));
    startAirPodsCameraCorrection();
}

void MarathonRunnerGameViewModel::startAirPodsCameraCorrection()
{
    // Both startAirPodsControl and enableAirPodsCameraCorrection call this, and the running flag
    // keeps the second call from starting the service again.
    if (!isAirPodsSessionActive() || !m_isAirPodsCameraCorrectionEnabled || m_isAirPodsCameraCorrectionRunning
        || m_isGameOver || !m_airPodsCameraCalibrationService || !airPodsService() || !airPodsService().yawCorrection)
        return;
    if (m_videoCapture)
        m_videoCapture->setPreferredCameraDevice(m_selectedCamera ? m_selectedCamera->device : nullptr);
    m_loadedAirPodsService.yawCorrection->setCameraYawCorrectionEnabled(true);
    m_isAirPodsCameraCorrectionRunning = true;
    setShowCameraPreview(bool(m_videoCapture));
    // The lambda holds its own shared pointer, so the service stays alive while the start waits
    // for the camera.
    const std::shared_ptr<CervicalMonitoringServicing> service = m_airPodsCameraCalibrationService;
    m_cameraHandOver.whenCameraFree([service] { service->start(); });
}

void MarathonRunnerGameViewModel::stopAirPodsCameraCorrection()
{
    // The service is stopped only if it was started, but the correction, preview and both flags
    // are cleared in any case. That is how a request that is merely pending gets cancelled.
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
    // A missing sample is passed on as nullopt instead of being skipped, so the correction is told
    // that there is no current yaw.
    m_loadedAirPodsService.yawCorrection->updateCameraYaw(sample ? std::optional(sample->yawRadians()) : std::nullopt);
}
