// MonitoringScreenViewModel, cameras: camera permission, the camera list and the chosen camera
// (remembered as the preferred camera), and the camera's issue texts.
#include "monitoring/MonitoringScreenViewModel.h"

#include "monitoring/MonitoringScreenViewModelParts.h"

#include "camera/CameraPreferences.h"
#include "camera/VideoCapture.h"

using namespace Qt::StringLiterals;
using namespace MonitoringScreenParts;

// Permission and devices are read through the injected dependencies, and the selected camera, its
// shown name and the issue text are kept in step with them. Preparing the camera source refreshes
// the permission first and then the list, either directly or as a scheduled action that a
// generation counter can call off. A refresh changes just the view model's state, whereas
// selectCamera() also hands the device to the capture and stores the preference. During a session
// the watchdog's no-picture flag joins the camera issue and the posture state as a source of the
// issue text.
void MonitoringScreenViewModel::prepareCameraSource()
{
    if (m_selectedMonitoringSource != CervicalMonitoringSource::camera)
        return;
    refreshCameraAuthorization();
    if (m_selectedMonitoringSource == CervicalMonitoringSource::camera)
        refreshAvailableCameras();
}

void MonitoringScreenViewModel::refreshCameraAuthorization()
{
    if (m_selectedMonitoringSource != CervicalMonitoringSource::camera)
        return;
    setCameraAuthorizationStatus(m_dependencies.authorizationStatusProvider());
}

// Keeps the selected camera while its id is still listed and otherwise resolves a new one. With B
// selected, a list of A and B keeps B, while a list of A alone leaves the choice to
// resolvePreferredOrBestCamera().
void MonitoringScreenViewModel::refreshAvailableCameras()
{
    const QList<CameraDeviceInfo> cameras = m_dependencies.availableCamerasProvider();
    setAvailableCameras(cameras);
    if (m_selectedCamera) {
        for (const CameraDeviceInfo &camera : cameras) {
            if (camera.id == m_selectedCamera->id) {
                // The fresh entry replaces the stored one although the ids match, so a changed
                // name or device pointer is taken over.
                setSelectedCamera(camera);
                setCurrentCameraName(camera.name);
                setCameraIssueMessage(std::nullopt);
                return;
            }
        }
    }
    const std::optional<CameraDeviceInfo> chosen = resolvePreferredOrBestCamera(cameras);
    setSelectedCamera(chosen);
    setCurrentCameraName(chosen ? chosen->name : noCameraName);
    // Finding a camera also clears an issue left from an earlier refresh; finding none puts the
    // issue text beside the placeholder name.
    setCameraIssueMessage(chosen ? std::nullopt : std::optional<QString>(noCameraFoundText));
}

void MonitoringScreenViewModel::selectCamera(const CameraDeviceInfo &camera)
{
    setSelectedCamera(camera);
    setCurrentCameraName(camera.name);
    setCameraIssueMessage(std::nullopt);
    liveVideoCapture()->setPreferredCameraDevice(camera.device);
    CameraPreferences::setPreferredUniqueID(camera.id);
}

// An id that is not in the last fetched list is ignored, and the present selection stays.
void MonitoringScreenViewModel::selectCamera(const QString &cameraID)
{
    for (const CameraDeviceInfo &camera : std::as_const(m_availableCameras)) {
        if (camera.id == cameraID) {
            // The copy matters because the loop variable refers into m_availableCameras: the
            // argument stays valid even if that list is replaced during the call.
            selectCamera(CameraDeviceInfo(camera));
            return;
        }
    }
}

void MonitoringScreenViewModel::scheduleCameraPreparation()
{
    // The source is tested when the action runs, because it may have changed since the scheduling.
    scheduleLifecycleAction(m_lifecycleActionGeneration, [this] {
        if (m_selectedMonitoringSource == CervicalMonitoringSource::camera)
            prepareCameraSource();
    });
}

void MonitoringScreenViewModel::cancelScheduledCameraPreparation()
{
    // Moving the counter on makes the number that a pending action was scheduled with out of date.
    ++m_lifecycleActionGeneration;
}

void MonitoringScreenViewModel::requestCameraAccessOrOpenSettings()
{
    // Access is requested while the status is still undetermined. In any other state, authorized
    // included, the settings are opened instead.
    if (m_cameraAuthorizationStatus != CameraAuthorizationStatus::notDetermined) {
        m_dependencies.openSettingsHandler();
        return;
    }
    CameraAuthorization::requestAccessFor(this, m_dependencies.requestAccessHandler, [this](bool granted) {
        setCameraAuthorizationStatus(granted ? CameraAuthorizationStatus::authorized : CameraAuthorizationStatus::denied);
    });
}

QString MonitoringScreenViewModel::cameraPermissionMessage(CameraAuthorizationStatus status)
{
    switch (status) {
    case CameraAuthorizationStatus::notDetermined: return u"该功能需要使用相机识别姿态，请授权使用相机的权限。"_s;
    case CameraAuthorizationStatus::restricted: return u"受系统限制，暂无法访问摄像头，请检查系统的设备访问限制。"_s;
    case CameraAuthorizationStatus::denied:
        return u"相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。"_s;
    case CameraAuthorizationStatus::authorized: return u"已获授权，可开始监测。"_s;
    }
    // Reached by a value outside the listed ones. The switch has no default, so compilers can warn
    // when a new status lacks a text.
    return u"相机权限状态未知"_s;
}

// The checks run from cause to effect: without a camera there is no picture, and without a picture
// no head. If a camera issue is set while the posture state is noHeadDetected, the camera issue is
// returned.
std::optional<QString> MonitoringScreenViewModel::monitoringIssueText() const
{
    if (!m_isMonitoring || m_selectedMonitoringSource != CervicalMonitoringSource::camera)
        return std::nullopt;
    if (m_cameraIssueMessage)
        return m_cameraIssueMessage;
    if (m_isCameraGivingNoPicture)
        return cameraGivesNoPictureText;
    if (m_currentPostureState == CervicalPostureState::noHeadDetected)
        return noHeadText;
    return std::nullopt;
}

void MonitoringScreenViewModel::cameraFrameWatchdogFired()
{
    // Stopping comes before the checks, so an early return leaves the watchdog off until something
    // else starts it.
    m_cameraFrameWatchdog.stop();
    if (!m_isMonitoring || m_selectedMonitoringSource != CervicalMonitoringSource::camera || !m_activeMonitoringService)
        return;
    setIsCameraGivingNoPicture(true);
    // Shown where service failures are; the next analysed frame replaces it. The key, so that the view
    // looks it up in the language chosen meanwhile.
    setPostureHint(cameraGivesNoPictureText);
    // Keeps watching, so that the first frame clears the issue.
    m_cameraFrameWatchdog.start();
}

QString MonitoringScreenViewModel::markedCameraID(const QList<CameraDeviceInfo> &cameras,
                                                  const std::optional<CameraDeviceInfo> &selected)
{
    // A selected camera that has left the list marks nothing, rather than a camera nobody chose.
    // With A and B listed and C selected the result is empty; with no selection it is the id of
    // the resolved camera, if there is one.
    if (selected) {
        for (const CameraDeviceInfo &camera : cameras) {
            if (camera.id == selected->id)
                return camera.id;
        }
        return {};
    }
    const std::optional<CameraDeviceInfo> best = resolvePreferredOrBestCamera(cameras);
    return best ? best->id : QString();
}
