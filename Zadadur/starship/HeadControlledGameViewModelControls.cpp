// HeadControlledGameViewModel, control choice: steering with a reading, preparing the chosen control input,
// switching between camera and earbuds, and the keyboard debug controls.
#include "HeadControlledGameViewModel.h"

#include "localization/Localized.h"

// Common last step for head poses and earbuds readings. The caller sets m_isControlInputReady
// first, and the timestamp stays on that source's own clock.
void HeadControlledGameViewModel::steerWithReading(HeadDirection direction, double timestamp)
{
    m_statusMessage = localized(QStringLiteral("请保持头部在画面内"));
    emit stateChanged();
    if (m_isUserPaused)
        return;
    // Tracking is tested twice because resumeRunIfReady may decline. If it succeeds, the reading
    // that resumed the run also steers; if not, the reading is dropped.
    if (!m_isTracking)
        resumeRunIfReady();
    if (m_isTracking)
        applyDirection(direction, timestamp);
}

// Prepares one of three inputs. Keyboard debugging shuts down the camera correction and the
// earbuds service and is ready at once, the camera is left to startCameraTracking, and earbuds
// need an active status.
void HeadControlledGameViewModel::prepareControlInput(bool startAirPodsService)
{
    if (m_isKeyboardDebugEnabled) {
        m_airPodsCameraCorrection->shutdown();
        m_bodyPreviewFrame.reset();
        m_airPodsService.stop();
        m_isAirPodsCalibrationPresented = false;
        setShowCameraPreview(false);
        m_isControlInputReady = true;
        m_detectionStatus = localized(QStringLiteral("键盘调试 · 摄像头未启用"));
        resumeRunIfReady();
        emit stateChanged();
        return;
    }
    if (m_selectedControlSource == CervicalMonitoringSource::camera) {
        startCameraTracking();
        return;
    }
    m_bodyPreviewFrame.reset();
    activateAirPodsCameraCorrection();
    // A requested start counts as not ready even if the status is still active. The run is held
    // and calibration shown until handleAirPodsStatus receives an active status.
    if (m_airPodsStatus != AirPodsMonitoringStatus::active || startAirPodsService) {
        suspendRun();
        m_isAirPodsCalibrationPresented = true;
        m_detectionStatus = m_airPodsStatus.userMessage();
        m_statusMessage = m_detectionStatus;
        if (startAirPodsService)
            m_airPodsService.start();
    } else {
        // An active earbuds status is not enough while the host holds the game, so readiness stays
        // false until the hold ends.
        m_isControlInputReady = m_hostSuspensionReasons.empty();
        m_isAirPodsCalibrationPresented = false;
        resumeRunIfReady();
    }
    emit stateChanged();
}

void HeadControlledGameViewModel::selectControlSource(CervicalMonitoringSource::Value source)
{
    disableWristRestart();
    // Choosing the current source again changes nothing, except during keyboard debugging. That
    // mode sets the source to camera, so picking the camera must still get through to leave it.
    if (source == m_selectedControlSource && !m_isKeyboardDebugEnabled)
        return;
    m_airPodsCameraCorrection->shutdown();
    m_isKeyboardDebugEnabled = false;
    m_keyboardHeld.clear();
    m_selectedControlSource = source;
    // Readiness earned by the previous source must not carry over, or startCameraTracking would
    // resume the run before the new input has delivered a pose.
    m_isControlInputReady = false;
    setShowCameraPreview(source == CervicalMonitoringSource::camera);
    m_currentDirection = HeadDirection::unknown;
    suspendRun();
    // Without a session the choice is just remembered and no device is started.
    if (!m_isSessionActive)
        return;
    if (source == CervicalMonitoringSource::camera) {
        m_airPodsService.stop();
        m_airPodsStatus = AirPodsMonitoringStatus::idle;
        m_isAirPodsCalibrationPresented = false;
        startCameraTracking();
    } else {
        if (m_headTracker)
            m_headTracker->stopTracking();
        m_bodyPreviewFrame.reset();
        activateAirPodsCameraCorrection();
        // Idle makes handleAirPodsObservation ignore readings until the service reports active
        // again.
        m_airPodsStatus = AirPodsMonitoringStatus::idle;
        m_isAirPodsCalibrationPresented = true;
        m_detectionStatus = localized(QStringLiteral("等待 AirPods 连接"));
        m_statusMessage = localized(QStringLiteral("请连接并校准 AirPods"));
        // The handler goes in before the start, so status changes caused by starting are received.
        installAirPodsStatusHandler();
        m_airPodsService.start();
    }
    emit stateChanged();
}

// Entering replaces an earbuds choice with the camera and restarts the game. Leaving clears the
// flag before prepareControlInput, which would otherwise take the keyboard path again.
void HeadControlledGameViewModel::toggleKeyboardDebug()
{
    m_keyboardHeld.clear();
    if (m_isKeyboardDebugEnabled) {
        m_isKeyboardDebugEnabled = false;
        setShowCameraPreview(m_selectedControlSource == CervicalMonitoringSource::camera);
        m_isControlInputReady = false;
        suspendRun();
        prepareControlInput(false);
        return;
    }
    m_isKeyboardDebugEnabled = true;
    m_selectedControlSource = CervicalMonitoringSource::camera;
    restartGame();
}

void HeadControlledGameViewModel::handleKeyboardFrame(const GameKeyboardFrame &frame)
{
    if (!m_isKeyboardDebugEnabled)
        return;
    m_keyboardHeld = frame.held;
    // Restarting empties the held keys first, so a key pressed in the old run does not steer the
    // new one.
    frame.applyCommands(!m_isUserPaused && !m_isGameOver, [this] { togglePause(); }, [this] {
        m_keyboardHeld.clear();
        restartGame();
    });
}
