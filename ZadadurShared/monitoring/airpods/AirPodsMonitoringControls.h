#pragma once
// The earbuds service's faces beside CervicalMonitoringServicing: status reports, neutral-pose
// calibration, camera-assisted yaw correction and the start-availability query. Screens and games hold
// the service through these.
#include "monitoring/airpods/AirPodsHeadPoseDebugSample.h"
#include "monitoring/airpods/AirPodsMonitoringStatus.h"

#include <functional>
#include <optional>

class AirPodsMonitoringStatusProviding
{
public:
    virtual ~AirPodsMonitoringStatusProviding() = default;
    // Set and called on the main thread. Absent at first.
    std::function<void(AirPodsMonitoringStatus)> onStatusChange;
    // Every head-attitude reading's raw angles, while the service runs.
    std::function<void(const AirPodsHeadPoseDebugSample &)> onDebugSample;
};

class AirPodsCalibrationControlling
{
public:
    virtual ~AirPodsCalibrationControlling() = default;
    // Takes the newest head attitude as the neutral pose. Any thread.
    virtual void calibrateNeutralPose() = 0;
};

class AirPodsYawCorrectionControlling
{
public:
    virtual ~AirPodsYawCorrectionControlling() = default;
    // Any thread.
    virtual void setCameraYawCorrectionEnabled(bool enabled) = 0;
    // The camera's smoothed head yaw in radians, or none when no face was seen. Any thread.
    virtual void updateCameraYaw(std::optional<double> yawRadians) = 0;
};

class AirPodsMonitoringStartAvailabilityProviding
{
public:
    virtual ~AirPodsMonitoringStartAvailabilityProviding() = default;
    // Any thread; the completion is always called, on the main thread.
    virtual void requestAirPodsMonitoringStartAvailability(std::function<void(AirPodsBluetoothConnectionState)> completion) = 0;
};
