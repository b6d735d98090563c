// HeadControlledGameViewModel, earbuds input: the earbuds service's status, readings and errors, their
// calibration, camera correction and permissions.
#include "HeadControlledGameViewModel.h"

#include "localization/Localized.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"
#include "threading/MainThread.h"

void HeadControlledGameViewModel::installAirPodsStatusHandler()
{
    m_airPodsService.setDelegate(this);
    m_airPodsService.onStatusChange = HeadGameAirPodsStatusActions::mainThreadStatusHandler(
        this, [this](AirPodsMonitoringStatus status) { handleAirPodsStatus(status); });
}

// An active status makes the input ready and tries to resume; other statuses suspend the run and
// bring up calibration. A late report is ignored once the camera has been chosen.
void HeadControlledGameViewModel::handleAirPodsStatus(AirPodsMonitoringStatus status)
{
    if (!m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::airPods)
        return;
    m_airPodsStatus = status;
    m_detectionStatus = status.userMessage();
    if (status == AirPodsMonitoringStatus::active) {
        // If the host is holding the game, calibration still closes but the input stays unready,
        // so resumeRunIfReady is called without a ready input.
        m_isControlInputReady = m_hostSuspensionReasons.empty();
        m_isAirPodsCalibrationPresented = false;
        m_statusMessage = localized(QStringLiteral("AirPods 已校准"));
        resumeRunIfReady();
    } else {
        m_isControlInputReady = false;
        suspendRun();
        m_isAirPodsCalibrationPresented = true;
        m_statusMessage = status.userMessage();
    }
    emit stateChanged();
}

// Accepts readings just while the status is active, then steers as the camera path does. The
// timestamp is divided as a double to keep fractions of a second: 1500 ms becomes 1.5, where
// integer division would give 1.
void HeadControlledGameViewModel::handleAirPodsObservation(const CervicalMonitoringObservation &observation)
{
    if (!m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::airPods
        || m_airPodsStatus != AirPodsMonitoringStatus::active || !m_hostSuspensionReasons.empty() || m_isGameOver)
        return;
    const HeadDirection direction = classifyAirPodsHeadDirection(observation.state());
    m_currentDirection = direction;
    // An unknown direction suspends the run at once, without the lossTimeout grace the camera has.
    // The status stays active and calibration stays closed, so the next known direction makes the
    // input ready and lets steerWithReading resume.
    if (direction == HeadDirection::unknown) {
        m_isControlInputReady = false;
        suspendRun();
        m_detectionStatus = localized(QStringLiteral("未检测到 AirPods 头部姿态"));
        m_statusMessage = localized(QStringLiteral("姿态恢复后继续"));
        emit stateChanged();
        return;
    }
    m_isControlInputReady = true;
    m_detectionStatus = localizedFormat(QStringLiteral("AirPods 输入：%@"), observation.state().description());
    // Earbuds readings carry wall-clock times: their holds are timed on that clock alone.
    steerWithReading(direction, double(observation.timestamp().toMSecsSinceEpoch()) / 1000.0);
}

// Suspends the run and shows the error, but leaves m_airPodsStatus and readiness alone. If the
// status is still active, a later reading is therefore accepted again.
void HeadControlledGameViewModel::handleAirPodsError(const CervicalMonitoringError &error)
{
    if (!m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::airPods)
        return;
    suspendRun();
    m_detectionStatus = localizedFormat(QStringLiteral("AirPods 异常：%@"), error.localizedDescription());
    m_statusMessage = error.localizedDescription();
    emit stateChanged();
}

void HeadControlledGameViewModel::presentAirPodsCalibration()
{
    if (!canCalibrateAirPods())
        return;
    m_isAirPodsCalibrationPresented = true;
    suspendRun();
}

// Callers may ask at moments when correction must not run, so the conditions are checked here. A
// pause, a finished game or a host hold leaves it inactive, and a later call has to activate it.
void HeadControlledGameViewModel::activateAirPodsCameraCorrection()
{
    if (!m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::airPods || m_isKeyboardDebugEnabled
        || m_isUserPaused || m_isGameOver || !m_hostSuspensionReasons.empty())
        return;
    m_airPodsCameraCorrection->activate();
}

void HeadControlledGameViewModel::openAirPodsPermissionSettings()
{
    HeadGameAirPodsStatusActions::openPermissionSettings(m_airPodsStatus);
}

// Restarts the service just for statuses that isRecheckedOnActivation accepts, so a service in
// another state is not started again.
void HeadControlledGameViewModel::recheckAirPodsPermissions()
{
    if (!m_isSessionActive || m_selectedControlSource != CervicalMonitoringSource::airPods)
        return;
    if (HeadGameAirPodsStatusActions::isRecheckedOnActivation(m_airPodsStatus))
        m_airPodsService.start();
}

// Passes the reading on by value to handleAirPodsObservation on the main thread, after the sender
// has been checked. Errors take the same route in the overload below.
void HeadControlledGameViewModel::cervicalMonitoringService(CervicalMonitoringServicing &service,
                                                            const CervicalMonitoringObservation &observation)
{
    postFromOwnService(service, [this, observation] { handleAirPodsObservation(observation); });
}

void HeadControlledGameViewModel::cervicalMonitoringService(CervicalMonitoringServicing &service,
                                                            const CervicalMonitoringError &error)
{
    postFromOwnService(service, [this, error] { handleAirPodsError(error); });
}

// Runs a step on the main thread if the report came from this object's own service. Reports from
// another service are dropped without a message.
void HeadControlledGameViewModel::postFromOwnService(const CervicalMonitoringServicing &service,
                                                     std::function<void()> step)
{
    // Just the address is kept and compared; the posted step does not dereference it. The cast
    // below turns the member into the same base type, so both pointers refer to the same subobject
    // when the services match.
    const CervicalMonitoringServicing *reporter = &service;
    postToMainThread(this, [this, reporter, step = std::move(step)] {
        if (reporter == static_cast<CervicalMonitoringServicing *>(&m_airPodsService))
            step();
    });
}
