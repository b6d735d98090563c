// MonitoringScreenViewModel, set-up stages: choosing the source, camera permission, earbuds
// calibration and the live screen, and what moves the flow from one stage to the next.
#include "monitoring/MonitoringScreenViewModel.h"

#include "monitoring/MonitoringScreenViewModelParts.h"

#include "monitoring/CervicalMonitoringViewModel.h"

using namespace Qt::StringLiterals;
using namespace MonitoringScreenParts;

void MonitoringScreenViewModel::chooseSource(CervicalMonitoringSource::Value source)
{
    if (m_isMonitoring) {
        setSetupStage(CervicalMonitoringSetupStage::monitoring);
        return;
    }
    if (source != m_selectedMonitoringSource)
        switchSource(source);
    if (source == CervicalMonitoringSource::airPods) {
        setSetupStage(CervicalMonitoringSetupStage::calibratingAirPods);
        startAirPodsSession();
        return;
    }
    prepareCameraSource();
    switch (m_cameraAuthorizationStatus) {
    case CameraAuthorizationStatus::notDetermined:
        setSetupStage(CervicalMonitoringSetupStage::cameraPermission);
        requestCameraPermissionForSetup();
        break;
    case CameraAuthorizationStatus::authorized:
        setSetupStage(CervicalMonitoringSetupStage::monitoring);
        break;
    default:
        setSetupStage(CervicalMonitoringSetupStage::cameraPermission);
        break;
    }
}

void MonitoringScreenViewModel::switchSource(CervicalMonitoringSource::Value source)
{
    if (m_isMonitoring || source == m_selectedMonitoringSource)
        return;
    if (m_selectedMonitoringSource == CervicalMonitoringSource::airPods)
        stopAirPodsCameraCorrection(true);
    setSelectedMonitoringSource(source);
    if (source == CervicalMonitoringSource::airPods) {
        requestAirPodsStartAvailability();
        startAirPodsAvailabilityTimer();
        setPostureHint(airPodsIssueMessage().value_or(m_airPodsStatus.userMessageKey()));
    } else {
        prepareCameraSource();
    }
}

void MonitoringScreenViewModel::startAirPodsSession()
{
    ++m_cameraShutdownGeneration;
    setActiveMonitoringService(m_airPodsMonitoringService);
    m_sharedViewModel->startMonitoring();
    m_airPodsMonitoringService->start();
    requestAirPodsStartAvailability();
    startAirPodsAvailabilityTimer();
}

void MonitoringScreenViewModel::syncSetupStage()
{
    if (m_isMonitoring) {
        if (m_selectedMonitoringSource == CervicalMonitoringSource::camera)
            setSetupStage(CervicalMonitoringSetupStage::monitoring);
        else
            setSetupStage(m_airPodsStatus == AirPodsMonitoringStatus::active ? CervicalMonitoringSetupStage::monitoring
                                                                             : CervicalMonitoringSetupStage::calibratingAirPods);
        return;
    }
    if (m_setupStage == CervicalMonitoringSetupStage::cameraPermission) {
        continueAfterCameraPermission();
        return;
    }
    setSetupStage(CervicalMonitoringSetupStage::choosingSource);
}

void MonitoringScreenViewModel::scheduleSetupStageSync()
{
    scheduleLifecycleAction(m_setupLifecycleActionGeneration, [this] { syncSetupStage(); });
}

void MonitoringScreenViewModel::leaveSetupFlow()
{
    ++m_setupLifecycleActionGeneration;
    if (m_setupStage == CervicalMonitoringSetupStage::monitoring)
        return;
    if (m_setupStage == CervicalMonitoringSetupStage::calibratingAirPods && m_isMonitoring)
        stopMonitoring();
    setSetupStage(CervicalMonitoringSetupStage::choosingSource);
}

void MonitoringScreenViewModel::resumeSetupAfterActivation()
{
    if (m_setupStage == CervicalMonitoringSetupStage::cameraPermission) {
        continueAfterCameraPermission();
        return;
    }
    if (m_setupStage == CervicalMonitoringSetupStage::calibratingAirPods && !m_isMonitoring
        && m_airPodsStatus.isRecheckedOnActivation())
        startAirPodsSession();
}

void MonitoringScreenViewModel::returnToSourceChoice()
{
    if (m_isMonitoring)
        return;
    m_isSetupCameraPermissionRequestInFlight = false;
    setSetupStage(CervicalMonitoringSetupStage::choosingSource);
}

void MonitoringScreenViewModel::requestCameraPermissionForSetup()
{
    if (m_setupStage != CervicalMonitoringSetupStage::cameraPermission
        || m_selectedMonitoringSource != CervicalMonitoringSource::camera || m_isSetupCameraPermissionRequestInFlight)
        return;
    setCameraAuthorizationStatus(m_dependencies.authorizationStatusProvider());
    if (m_cameraAuthorizationStatus != CameraAuthorizationStatus::notDetermined) {
        continueAfterCameraPermission();
        return;
    }
    m_isSetupCameraPermissionRequestInFlight = true;
    m_dependencies.requestAccessHandler([self = QPointer(this)](bool granted) {
        postToMainThread([self, granted] {
            if (!self)
                return;
            self->m_isSetupCameraPermissionRequestInFlight = false;
            self->setCameraAuthorizationStatus(granted ? CameraAuthorizationStatus::authorized
                                                       : CameraAuthorizationStatus::denied);
            if (granted && self->m_setupStage == CervicalMonitoringSetupStage::cameraPermission
                && self->m_selectedMonitoringSource == CervicalMonitoringSource::camera) {
                self->refreshAvailableCameras();
                self->setSetupStage(CervicalMonitoringSetupStage::monitoring);
            }
        });
    });
}

void MonitoringScreenViewModel::continueAfterCameraPermission()
{
    if (m_setupStage != CervicalMonitoringSetupStage::cameraPermission
        || m_selectedMonitoringSource != CervicalMonitoringSource::camera)
        return;
    setCameraAuthorizationStatus(m_dependencies.authorizationStatusProvider());
    if (m_cameraAuthorizationStatus == CameraAuthorizationStatus::authorized) {
        refreshAvailableCameras();
        setSetupStage(CervicalMonitoringSetupStage::monitoring);
    }
}
