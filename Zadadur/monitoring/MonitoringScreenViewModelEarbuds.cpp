// MonitoringScreenViewModel, earbuds: polling whether earbuds monitoring could start, the earbuds
// service's status reports, the sidebar's and the set-up's earbuds texts, permissions and calibration.
#include "monitoring/MonitoringScreenViewModel.h"

#include "monitoring/MonitoringScreenViewModelParts.h"

#include "localization/Localized.h"
#include "monitoring/CervicalMonitoringViewModel.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"
#include "system/PrivacySettingsPane.h"

#include <QTimer>

using namespace Qt::StringLiterals;
using namespace MonitoringScreenParts;

// Two inputs drive the earbuds side: the Bluetooth connection state, which is polled and decides
// whether a start is possible, and the service's own status, which is reported and can end a
// session, finish the calibration stage or change the hint. Callers send a query when the
// in-flight flag is clear, and the reply clears it again. Stopping the timer moves a generation
// number on, so that replies to older queries are ignored. The texts, the permission action and
// the calibration check are worked out from these stored values.
void MonitoringScreenViewModel::queryAirPodsStartAvailability()
{
    auto *provider = dynamic_cast<AirPodsMonitoringStartAvailabilityProviding *>(m_airPodsMonitoringService.get());
    // A missing service ends up here as well, since a dynamic_cast of null gives null. The
    // in-flight flag is left untouched because no reply will come to clear it.
    if (!provider) {
        setIsAirPodsStartAvailable(false);
        setAirPodsBluetoothConnectionState(AirPodsBluetoothConnectionState::authorizationNotDetermined);
        return;
    }
    // Set before the request goes out, so that a reply delivered during the call can clear it. Set
    // afterwards, the flag would stay true and block all later polls.
    m_isAirPodsAvailabilityRequestInFlight = true;
    const quint64 generation = m_airPodsAvailabilityGeneration;
    provider->requestAirPodsMonitoringStartAvailability(
        [self = QPointer(this), generation](AirPodsBluetoothConnectionState state) {
            if (self)
                self->handleAirPodsAvailabilityReply(state, generation);
        });
}

// Creates the timer once, and a second call leaves the running one alone. Its first timeout comes
// a full interval later, which is why callers that need an answer now send a query themselves.
void MonitoringScreenViewModel::ensureAirPodsAvailabilityTimer()
{
    if (m_airPodsAvailabilityTimer)
        return;
    m_airPodsAvailabilityTimer = new QTimer(this);
    m_airPodsAvailabilityTimer->setInterval(airPodsAvailabilityPollIntervalMs);
    connect(m_airPodsAvailabilityTimer, &QTimer::timeout, this, &MonitoringScreenViewModel::airPodsAvailabilityTimerFired);
    m_airPodsAvailabilityTimer->start();
}

void MonitoringScreenViewModel::startAppStatusMonitoring()
{
    // Remembered beyond a stop of the timer, so that refreshAirPodsAvailability() knows it may
    // resume the polling.
    m_isAppStatusMonitoringRequested = true;
    if (!m_isAirPodsAvailabilityRequestInFlight)
        queryAirPodsStartAvailability();
    ensureAirPodsAvailabilityTimer();
}

void MonitoringScreenViewModel::requestAirPodsStartAvailability()
{
    if (!m_isAirPodsAvailabilityRequestInFlight)
        queryAirPodsStartAvailability();
}

void MonitoringScreenViewModel::handleAirPodsAvailabilityReply(AirPodsBluetoothConnectionState state, quint64 generation)
{
    // A query sent under generation 4 is answered after a stop has made it 5: the reply is
    // dropped. Otherwise it would bring back an old state and clear the flag that belongs to a
    // newer query.
    if (generation != m_airPodsAvailabilityGeneration)
        return;
    m_isAirPodsAvailabilityRequestInFlight = false;
    setAirPodsBluetoothConnectionState(state);
    setIsAirPodsStartAvailable(state == AirPodsBluetoothConnectionState::connected);
}

void MonitoringScreenViewModel::startAirPodsAvailabilityTimer()
{
    ensureAirPodsAvailabilityTimer();
}

// Does nothing until startAppStatusMonitoring() has been called once. After a stop it sends a
// query and makes a new timer.
void MonitoringScreenViewModel::refreshAirPodsAvailability()
{
    if (!m_isAppStatusMonitoringRequested)
        return;
    if (!m_isAirPodsAvailabilityRequestInFlight)
        queryAirPodsStartAvailability();
    ensureAirPodsAvailabilityTimer();
}

void MonitoringScreenViewModel::stopAirPodsAvailabilityTimer()
{
    delete m_airPodsAvailabilityTimer;
    // ensureAirPodsAvailabilityTimer() tests this pointer, so it must be null for a new timer to
    // be made.
    m_airPodsAvailabilityTimer = nullptr;
    ++m_airPodsAvailabilityGeneration;
    // The outstanding reply will be ignored and can no longer clear the flag, so it is cleared
    // here; otherwise the next query would never be sent.
    m_isAirPodsAvailabilityRequestInFlight = false;
}

void MonitoringScreenViewModel::airPodsAvailabilityTimerFired()
{
    requestAirPodsStartAvailability();
}

void MonitoringScreenViewModel::handleAirPodsStatus(AirPodsMonitoringStatus status)
{
    setAirPodsStatus(status);
    // A new status may go with a changed connection, so the state is asked for now instead of at
    // the next timeout.
    requestAirPodsStartAvailability();
    // With the camera as the source the status is still stored, but the hint, the session and the
    // set-up stage are left alone.
    if (m_selectedMonitoringSource == CervicalMonitoringSource::camera)
        return;
    // Tested before isTerminal(), so a lost connection changes just the hint and never reaches the
    // teardown below.
    if (status == AirPodsMonitoringStatus::disconnected) {
        setPostureHint(status.userMessageKey());
        return;
    }
    if (status.isTerminal()) {
        // The correction ends before the session does and its switch is cleared, so it does not
        // come back by itself in a later session.
        stopAirPodsCameraCorrection(true);
        setActiveMonitoringService(nullptr);
        if (m_isMonitoring)
            m_sharedViewModel->stopMonitoring(false);
        // Set after the session has been stopped, so that the reason for the end is the hint this
        // handler leaves behind.
        setPostureHint(status.userMessageKey());
        return;
    }
    if (status == AirPodsMonitoringStatus::active) {
        // Other set-up stages are kept: an active report completes a calibration that was under
        // way and does not skip earlier steps.
        if (m_setupStage == CervicalMonitoringSetupStage::calibratingAirPods)
            setSetupStage(CervicalMonitoringSetupStage::monitoring);
        return;
    }
    setPostureHint(status.userMessageKey());
}

QString MonitoringScreenViewModel::airPodsStatusText() const
{
    // The connection state goes first, and the service's status counts just when Bluetooth is
    // connected. An active status with a disconnected state therefore still reads as not
    // connected.
    switch (m_airPodsBluetoothConnectionState) {
    case AirPodsBluetoothConnectionState::authorizationNotDetermined: return u"蓝牙权限尚未授权"_s;
    case AirPodsBluetoothConnectionState::authorizationDenied: return u"蓝牙权限已关闭"_s;
    case AirPodsBluetoothConnectionState::authorizationRestricted: return u"蓝牙权限受限"_s;
    case AirPodsBluetoothConnectionState::disconnected: return u"未连接运动传感器"_s;
    case AirPodsBluetoothConnectionState::connected:
        if (m_airPodsStatus == AirPodsMonitoringStatus::calibrationRequired || m_airPodsStatus == AirPodsMonitoringStatus::active)
            return u"运动传感器可用"_s;
        return u"等待运动传感器数据"_s;
    }
    return {};
}

QString MonitoringScreenViewModel::airPodsConnectionMessage() const
{
    // The first four share their keys with the earbuds service's own status messages.
    switch (m_airPodsBluetoothConnectionState) {
    case AirPodsBluetoothConnectionState::authorizationNotDetermined:
        return AirPodsMonitoringStatus(AirPodsMonitoringStatus::bluetoothAuthorizationNotDetermined).userMessageKey();
    case AirPodsBluetoothConnectionState::authorizationDenied:
        return AirPodsMonitoringStatus(AirPodsMonitoringStatus::bluetoothAuthorizationDenied).userMessageKey();
    case AirPodsBluetoothConnectionState::authorizationRestricted:
        return AirPodsMonitoringStatus(AirPodsMonitoringStatus::bluetoothAuthorizationRestricted).userMessageKey();
    case AirPodsBluetoothConnectionState::disconnected:
        return AirPodsMonitoringStatus(AirPodsMonitoringStatus::waitingForCompatibleHeadphones).userMessageKey();
    case AirPodsBluetoothConnectionState::connected:
        // Even when connected, a missing permission or an unavailable service is named before the
        // calibration advice.
        switch (m_airPodsStatus) {
        case AirPodsMonitoringStatus::unavailable:
        case AirPodsMonitoringStatus::bluetoothAuthorizationNotDetermined:
        case AirPodsMonitoringStatus::bluetoothAuthorizationDenied:
        case AirPodsMonitoringStatus::bluetoothAuthorizationRestricted:
        case AirPodsMonitoringStatus::authorizationNotDetermined:
        case AirPodsMonitoringStatus::authorizationDenied:
        case AirPodsMonitoringStatus::authorizationRestricted:
            return m_airPodsStatus.userMessageKey();
        case AirPodsMonitoringStatus::calibrationRequired:
        case AirPodsMonitoringStatus::active:
            return u"校准时请保持头部稳定"_s;
        // Takes the remaining statuses, among them disconnected, which can still be stored while
        // the polled state already says connected.
        default:
            return u"正在等待 AirPods 运动传感器数据"_s;
        }
    }
    return {};
}

// Permissions that are not yet determined are left out on purpose of this list's meaning: they
// give nullopt and so do not count as blocking.
std::optional<QString> MonitoringScreenViewModel::airPodsBlockingStatusMessage() const
{
    switch (m_airPodsStatus) {
    case AirPodsMonitoringStatus::unavailable:
    case AirPodsMonitoringStatus::bluetoothAuthorizationDenied:
    case AirPodsMonitoringStatus::bluetoothAuthorizationRestricted:
    case AirPodsMonitoringStatus::authorizationDenied:
    case AirPodsMonitoringStatus::authorizationRestricted:
        return m_airPodsStatus.userMessageKey();
    default:
        return std::nullopt;
    }
}

// Gives a reason just before a session, with the earbuds selected. A blocking status outranks
// availability: with authorizationDenied its message is returned even if the earbuds are
// connected.
std::optional<QString> MonitoringScreenViewModel::airPodsIssueMessage() const
{
    if (m_selectedMonitoringSource != CervicalMonitoringSource::airPods || m_isMonitoring)
        return std::nullopt;
    if (std::optional<QString> blocking = airPodsBlockingStatusMessage())
        return blocking;
    if (m_isAirPodsStartAvailable)
        return std::nullopt;
    return airPodsNotConnectedText;
}

std::optional<QString> MonitoringScreenViewModel::airPodsPermissionActionTitle() const
{
    return m_airPodsStatus.permissionActionTitle();
}

void MonitoringScreenViewModel::performAirPodsPermissionAction()
{
    // A status without a settings anchor gives nullopt, which equals neither constant, so nothing
    // is opened.
    const std::optional<QString> anchor = m_airPodsStatus.permissionSettingsAnchor();
    if (anchor == PrivacySettingsPane::bluetoothAnchor)
        m_dependencies.openBluetoothSettingsHandler();
    else if (anchor == PrivacySettingsPane::motionAnchor)
        m_dependencies.openMotionSettingsHandler();
}

// Needs a running earbuds session, a connected state from the last poll and a status that allows
// calibration. Active is included, so the neutral pose can be set again in the middle of a
// session.
bool MonitoringScreenViewModel::isAirPodsCalibrationReady() const
{
    return m_selectedMonitoringSource == CervicalMonitoringSource::airPods && m_isMonitoring && m_isAirPodsStartAvailable
           && (m_airPodsStatus == AirPodsMonitoringStatus::calibrationRequired
               || m_airPodsStatus == AirPodsMonitoringStatus::active);
}

void MonitoringScreenViewModel::calibrateAirPods()
{
    // Checked here as well as by whoever offers the action, since the status or the connection can
    // change before the call arrives.
    if (!isAirPodsCalibrationReady())
        return;
    if (auto *calibration = dynamic_cast<AirPodsCalibrationControlling *>(m_airPodsMonitoringService.get()))
        calibration->calibrateNeutralPose();
}
