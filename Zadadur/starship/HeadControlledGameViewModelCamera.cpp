// HeadControlledGameViewModel, camera input: the head tracker, camera authorization, the choice of camera,
// head poses and tracking loss, and the tracker's reports.
#include "HeadControlledGameViewModel.h"

#include "camera/CameraPreferences.h"
#include "localization/Localized.h"
#include "system/PrivacySettingsPane.h"
#include "threading/MainThread.h"

namespace {

// The switch has no default: unknown breaks out, so it shares the final text with a value outside
// the listed directions.
QString poseDirectionWord(HeadDirection direction)
{
    switch (direction) {
    case HeadDirection::forward: return localized(QStringLiteral("平视"));
    case HeadDirection::left: return localized(QStringLiteral("向左"));
    case HeadDirection::right: return localized(QStringLiteral("向右"));
    case HeadDirection::up: return localized(QStringLiteral("抬头"));
    case HeadDirection::down: return localized(QStringLiteral("低头"));
    case HeadDirection::unknown: break;
    }
    return localized(QStringLiteral("检测中"));
}

} // namespace

// ---- Control input ----

HeadGamePoseTracking &HeadControlledGameViewModel::makeHeadTrackerIfNeeded()
{
    return headTrackerMadeOnce(m_headTracker, m_headTrackerFactory, this, m_showCameraPreview);
}

// Restricted and denied share one text. The return after the switch gives a value outside the
// enumerators a text as well.
QString HeadControlledGameViewModel::cameraPermissionText(CameraAuthorizationStatus status) const
{
    switch (status) {
    case CameraAuthorizationStatus::notDetermined: return localized(QStringLiteral("请授权前置摄像头以继续。"));
    case CameraAuthorizationStatus::restricted:
    case CameraAuthorizationStatus::denied: return localized(QStringLiteral("未获得相机权限"));
    case CameraAuthorizationStatus::authorized: return localized(QStringLiteral("等待检测头部"));
    }
    return localized(QStringLiteral("相机权限状态未知"));
}

// Entry point for camera input, also run again by handleCameraAuthorization once access is
// granted. It reads the authorization first, then stops if the run is held, then either starts the
// tracker or explains why it cannot start and asks for access where that is still open.
void HeadControlledGameViewModel::startCameraTracking()
{
    if (m_isKeyboardDebugEnabled || !m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::camera)
        return;
    // Read even while held: the platform answers at once, and a stale "not determined" would keep the
    // permission cover up after the host resumes.
    HeadGamePoseTracking &tracker = makeHeadTrackerIfNeeded();
    m_authorizationStatus = tracker.authorizationStatus();
    // While paused, over or held by the host, the fresh status is published but the tracker is
    // neither started nor made to ask for permission.
    if (m_isUserPaused || m_isGameOver || !m_hostSuspensionReasons.empty()) {
        emit stateChanged();
        return;
    }
    if (m_authorizationStatus == CameraAuthorizationStatus::authorized) {
        // An empty list is filled first so there is a camera to choose from. If refreshCameras
        // already applied its choice, the call below finds the same id and does nothing.
        if (m_availableCameras.isEmpty())
            refreshCameras();
        // The chosen device is handed over before tracking starts, so the tracker has its
        // preference when it begins.
        applySelectedCameraToTracker();
        tracker.startTracking();
        m_statusMessage = cameraModeStatusLine(m_cameraMode);
        // Input becomes ready with the first pose. Until then the run stays suspended, and
        // handleHeadPose sets the flag and resumes it through steerWithReading.
        if (m_isControlInputReady)
            resumeRunIfReady();
        else
            suspendRun();
        return;
    }
    suspendRun();
    m_statusMessage = cameraPermissionText(m_authorizationStatus);
    // Asking makes sense just while the user has not decided. Denied and restricted end here with
    // their text, and the way on is the system settings.
    if (m_authorizationStatus == CameraAuthorizationStatus::notDetermined)
        tracker.requestAuthorization();
    emit stateChanged();
}

// The status is stored even when earbuds are the chosen source, but the message and the start of
// tracking belong to the camera alone. For an authorized camera, startCameraTracking may then
// replace the message set here.
void HeadControlledGameViewModel::handleCameraAuthorization(CameraAuthorizationStatus status)
{
    m_authorizationStatus = status;
    if (m_selectedControlSource == CervicalMonitoringSource::camera)
        m_statusMessage = cameraPermissionText(status);
    if (status == CameraAuthorizationStatus::authorized && m_isSessionActive
        && m_selectedControlSource == CervicalMonitoringSource::camera && !m_isUserPaused && !m_isGameOver) {
        // The list is read again here because startCameraTracking refreshes it just when it is
        // empty, and a list from before the grant may be out of date.
        refreshCameras();
        startCameraTracking();
    }
    emit stateChanged();
}

void HeadControlledGameViewModel::requestCameraPermission()
{
    if (m_selectedControlSource == CervicalMonitoringSource::camera)
        makeHeadTrackerIfNeeded().requestAuthorization();
}

void HeadControlledGameViewModel::openCameraPrivacySettings()
{
    PrivacySettingsPane::open(PrivacySettingsPane::cameraAnchor);
}

// Keeps the current selection while it is still in the new list, and otherwise resolves another.
// With A selected, a list of A and B keeps A, while a list of B alone leads to a new choice.
void HeadControlledGameViewModel::refreshCameras()
{
    m_availableCameras = m_environment.cameras();
    emit stateChanged();
    if (m_selectedCamera && m_availableCameras.contains(*m_selectedCamera))
        return;
    m_selectedCamera = resolvePreferredOrBestCamera(m_availableCameras);
    applySelectedCameraToTracker();
}

// Stores the choice as the preference and passes it to the earbuds' camera correction, if that has
// a capture, and to the tracker. When the tracker cannot take it now, the choice waits in
// m_selectedCamera until startCameraTracking applies it.
void HeadControlledGameViewModel::selectCamera(const CameraDeviceInfo &camera)
{
    m_selectedCamera = camera;
    CameraPreferences::setPreferredUniqueID(camera.id);
    const std::optional<HeadGameAirPodsCameraCorrection::CameraInput> &input = m_airPodsCameraCorrection->cameraInput();
    if (input && input->capture)
        input->capture->setPreferredCameraDevice(camera.device);
    applySelectedCameraToTracker();
    emit stateChanged();
}

// Hands the selection to the tracker when camera control may run. It uses an existing tracker and
// does not create one, so it can be called early without side effects.
void HeadControlledGameViewModel::applySelectedCameraToTracker()
{
    if (m_isKeyboardDebugEnabled || !m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::camera
        || m_authorizationStatus != CameraAuthorizationStatus::authorized || m_isUserPaused || m_isGameOver
        || !m_hostSuspensionReasons.empty() || !m_headTracker)
        return;
    // Comparing ids avoids setting the same device twice. With "A" applied, choosing "A" returns
    // here, while "B" sets the device and is then remembered as applied. No selection is passed on
    // as a null device.
    const std::optional<QString> id = m_selectedCamera ? std::optional(m_selectedCamera->id) : std::nullopt;
    if (id == m_appliedCameraID)
        return;
    m_headTracker->setPreferredCameraDevice(m_selectedCamera ? m_selectedCamera->device : nullptr);
    m_appliedCameraID = id;
}

// Turns a pose into a direction and a steering step. Poses are still taken while the user has
// paused, which keeps the direction and readiness current; steerWithReading then stops before it
// moves anything.
void HeadControlledGameViewModel::handleHeadPose(const HeadPoseTrackerPose &pose)
{
    if (m_isKeyboardDebugEnabled || !m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::camera
        || !m_hostSuspensionReasons.empty() || m_isGameOver)
        return;
    // The direction comes from the smoothed angles, whereas the status text shows the raw ones, so
    // near a threshold the word and the numbers can disagree.
    const HeadDirection direction = classifyHeadDirection(pose.smoothedYaw, pose.smoothedPitch);
    m_currentDirection = direction;
    m_lastPoseTimestamp = pose.timestamp;
    // Readiness must be set before steerWithReading, which may resume the run on the strength of
    // it.
    m_isControlInputReady = true;
    m_detectionStatus = localizedFormat(QStringLiteral("当前 %@ · %@"), poseDirectionWord(direction),
                                        localizedFormat(QStringLiteral("检测到头部 偏航 %.1f° 俯仰 %.1f°"),
                                                        double(pose.rawYaw), double(pose.rawPitch)));
    steerWithReading(direction, pose.timestamp);
}

// The given time must be on the same clock as the pose timestamps. The comparison is strict: with
// a last pose at 10 s, a time of exactly 10 s plus lossTimeout is not yet a loss. A timestamp of 0
// means there is no pose to measure from.
void HeadControlledGameViewModel::checkTrackingLoss(double now)
{
    if (m_isKeyboardDebugEnabled || m_selectedControlSource != CervicalMonitoringSource::camera
        || !m_isControlInputReady)
        return;
    if (m_lastPoseTimestamp > 0 && now - m_lastPoseTimestamp > lossTimeout)
        handleTrackingLost();
}

// Stops the run until a head is seen again. Clearing readiness also keeps checkTrackingLoss from
// repeating the loss, and clearing m_isTracking makes the next pose go through resumeRunIfReady.
void HeadControlledGameViewModel::handleTrackingLost()
{
    if (m_isKeyboardDebugEnabled || !m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::camera
        || !m_hostSuspensionReasons.empty() || m_isGameOver)
        return;
    m_isControlInputReady = false;
    m_isTracking = false;
    stopGameTimer();
    m_currentDirection = HeadDirection::unknown;
    m_detectionStatus = localized(QStringLiteral("未检测到头部"));
    m_statusMessage = m_detectionStatus;
    holdEngine();
    clearUnidentifiedActionCommit();
    publishScene();
}

// Changes the two texts and leaves readiness and the run as they are. Stopping after a failure is
// left to the loss check.
void HeadControlledGameViewModel::handleTrackerError(const QString &message)
{
    if (!m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::camera)
        return;
    qInfo().noquote() << "Head tracker error: " + message;
    m_detectionStatus = localized(QStringLiteral("相机异常：")) + QLatin1Char(' ') + message;
    m_statusMessage = message;
    emit stateChanged();
}

// A frame is kept just while the preview may be shown. In other states the stored one is dropped,
// so an old picture does not reappear when the preview returns.
void HeadControlledGameViewModel::handleBodyPreviewFrame(const std::optional<Vision2DDebugFrame> &frame)
{
    if (m_isSessionActive && m_selectedControlSource == CervicalMonitoringSource::camera && m_showCameraPreview
        && !m_isKeyboardDebugEnabled && !m_isGameOver && !m_isUserPaused && m_hostSuspensionReasons.empty())
        m_bodyPreviewFrame = frame;
    else
        m_bodyPreviewFrame.reset();
    emit stateChanged();
}

// ---- Tracker and service reports ----

void HeadControlledGameViewModel::headGamePoseTrackerDidUpdatePose(const HeadPoseTrackerPose &pose)
{
    // The pose is captured by value, so the posted step does not depend on the caller's reference.
    postToMainThread(this, [this, pose] { handleHeadPose(pose); });
}

void HeadControlledGameViewModel::headGamePoseTrackerDidLoseFace()
{
    // A lost face does not stop the run by itself: checkTrackingLoss still requires lossTimeout to
    // have passed, so short gaps are tolerated. The clock is read when the step runs, and poses
    // handled before it count.
    postToMainThread(this, [this] { checkTrackingLoss(m_environment.mediaClock()); });
}

void HeadControlledGameViewModel::headGamePoseTrackerDidChangeAuthorization(CameraAuthorizationStatus status)
{
    postToMainThread(this, [this, status] { handleCameraAuthorization(status); });
}

void HeadControlledGameViewModel::headGamePoseTrackerDidConfigure(const std::shared_ptr<CaptureSession> &)
{
    postToMainThread(this, [this] { emit headTrackerSessionChanged(); });
}

void HeadControlledGameViewModel::headGamePoseTrackerDidFail(const QString &message)
{
    postToMainThread(this, [this, message] { handleTrackerError(message); });
}

void HeadControlledGameViewModel::headGamePoseTrackerDidCalibrate()
{
    // The next accepted pose replaces this message through steerWithReading.
    postToMainThread(this, [this] {
        m_statusMessage = localized(QStringLiteral("校准完成，开始控制"));
        emit stateChanged();
    });
}

void HeadControlledGameViewModel::headGamePoseTrackerDidUpdateBodyFrame(const std::optional<Vision2DDebugFrame> &frame)
{
    postToMainThread(this, [this, frame] { handleBodyPreviewFrame(frame); });
}
