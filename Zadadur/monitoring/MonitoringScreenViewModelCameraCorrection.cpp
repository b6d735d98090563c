// MonitoringScreenViewModel, camera correction: the camera's head yaw corrects the earbuds' drift
// while an earbuds session runs with the correction switched on.
#include "monitoring/MonitoringScreenViewModel.h"

#include "monitoring/MonitoringScreenViewModelParts.h"

#include "camera/VideoCapture.h"
#include "monitoring/CameraHeadYawSample.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"

using namespace Qt::StringLiterals;
using namespace MonitoringScreenParts;

// Switching the correction on has two stages: the switch is set once permission, a selected camera
// and both service interfaces are there, and the camera starts when an earbuds session is running
// as well. From then on the camera service's callback passes the yaw in radians to the earbuds
// service, or nullopt when there is no sample. The enabled flag holds the switch, while the
// running flag says whether the camera was started for the correction. Stopping can leave the
// switch on, so that the correction can start again later.
void MonitoringScreenViewModel::setAirPodsCameraCorrectionEnabled(bool enabled)
{
    if (m_selectedMonitoringSource != CervicalMonitoringSource::airPods)
        return;
    if (!enabled) {
        stopAirPodsCameraCorrection(true);
        return;
    }
    setCameraAuthorizationStatus(m_dependencies.authorizationStatusProvider());
    switch (m_cameraAuthorizationStatus) {
    case CameraAuthorizationStatus::notDetermined:
        // The reply is handled on the main thread, and the QPointer is checked there because the
        // view model may be gone by then.
        m_dependencies.requestAccessHandler([self = QPointer(this)](bool granted) {
            postToMainThread([self, granted] {
                if (!self)
                    return;
                self->setCameraAuthorizationStatus(granted ? CameraAuthorizationStatus::authorized
                                                           : CameraAuthorizationStatus::denied);
                // The source is checked again, since it can change while the permission question
                // is open.
                if (granted && self->m_selectedMonitoringSource == CervicalMonitoringSource::airPods)
                    self->enableAirPodsCameraCorrection();
                else
                    self->setPostureHint(cameraPermissionMessage(self->m_cameraAuthorizationStatus));
            });
        });
        break;
    case CameraAuthorizationStatus::authorized:
        enableAirPodsCameraCorrection();
        break;
    default:
        setPostureHint(cameraPermissionMessage(m_cameraAuthorizationStatus));
        break;
    }
}

void MonitoringScreenViewModel::enableAirPodsCameraCorrection()
{
    // Refreshing first also picks a camera when none is selected or the selected one is gone, so
    // an empty m_selectedCamera after it means that no usable camera was found.
    refreshAvailableCameras();
    if (!m_selectedCamera) {
        setCameraIssueMessage(noUsableCameraText);
        setPostureHint(noUsableCameraText);
        return;
    }
    // Both casts come before the switch is set, so it stays off when either service lacks its
    // interface.
    if (!dynamic_cast<AirPodsYawCorrectionControlling *>(m_airPodsMonitoringService.get()))
        return;
    if (!dynamic_cast<CameraHeadYawProviding *>(liveMonitoringService().get()))
        return;
    setIsAirPodsCameraCorrectionEnabled(true);
    startAirPodsCameraCorrectionIfNeeded();
}

void MonitoringScreenViewModel::startAirPodsCameraCorrectionIfNeeded()
{
    // The running check makes repeated calls harmless: a second call neither attaches the callback
    // again nor starts the camera twice.
    if (!m_isAirPodsCameraCorrectionEnabled || !m_isMonitoring
        || m_selectedMonitoringSource != CervicalMonitoringSource::airPods || m_isAirPodsCameraCorrectionRunning)
        return;
    auto *yawCorrection = dynamic_cast<AirPodsYawCorrectionControlling *>(m_airPodsMonitoringService.get());
    if (!yawCorrection)
        return;
    const std::shared_ptr<CervicalMonitoringServicing> cameraService = liveMonitoringService();
    auto *yawProvider = dynamic_cast<CameraHeadYawProviding *>(cameraService.get());
    if (!yawProvider)
        return;

    // Device, receiver and callback are set before the service starts, so the first sample already
    // finds its way to the earbuds service.
    liveVideoCapture()->setPreferredCameraDevice(m_selectedCamera ? m_selectedCamera->device : CaptureDevicePointer());
    yawCorrection->setCameraYawCorrectionEnabled(true);
    // The camera service holds this callback, so a weak pointer keeps it from prolonging the
    // earbuds service's life. Once that service is gone, lock() gives null, the cast gives null
    // too and the sample is dropped.
    yawProvider->setOnCameraHeadYaw(
        [airPods = std::weak_ptr<CervicalMonitoringServicing>(m_airPodsMonitoringService)](
            const std::optional<CameraHeadYawSample> &sample) {
            const std::shared_ptr<CervicalMonitoringServicing> service = airPods.lock();
            if (auto *receiver = dynamic_cast<AirPodsYawCorrectionControlling *>(service.get()))
                receiver->updateCameraYaw(sample ? std::optional<double>(sample->yawRadians()) : std::nullopt);
        });
    ++m_cameraShutdownGeneration;
    setIsAirPodsCameraCorrectionRunning(true);
    cameraService->start();
}

void MonitoringScreenViewModel::stopAirPodsCameraCorrection(bool clearsToggle)
{
    // Without this check, a camera service running as the monitoring source itself would be
    // stopped too. The detaching below happens in either case.
    if (m_isAirPodsCameraCorrectionRunning) {
        if (m_liveMonitoringService)
            m_liveMonitoringService->stop();
        setIsAirPodsCameraCorrectionRunning(false);
    }
    // A camera service that was never made has no yaw consumer to detach.
    if (auto *yawProvider = dynamic_cast<CameraHeadYawProviding *>(m_liveMonitoringService.get()))
        yawProvider->setOnCameraHeadYaw({});
    if (auto *yawCorrection = dynamic_cast<AirPodsYawCorrectionControlling *>(m_airPodsMonitoringService.get()))
        yawCorrection->setCameraYawCorrectionEnabled(false);
    // With false the switch stays on, and startAirPodsCameraCorrectionIfNeeded() can pick the
    // correction up again.
    if (clearsToggle)
        setIsAirPodsCameraCorrectionEnabled(false);
}
