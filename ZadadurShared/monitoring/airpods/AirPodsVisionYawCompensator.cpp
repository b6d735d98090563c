/*
 * Measures the earbuds' yaw from the value it had when the camera last saw the face straight
 * ahead. The owner must store latestAirPodsYawRadians itself, before updateCameraYaw() can copy it
 * into the reference that correctedYaw() subtracts.
 */
#include "monitoring/airpods/AirPodsVisionYawCompensator.h"

#include "monitoring/airpods/AirPodsHeadPoseAttitudeSnapshot.h"

#include <cmath>

void AirPodsVisionYawCompensator::setEnabled(bool enabled)
{
    isEnabled = enabled;
    if (!enabled)
        referenceYawRadians.reset();
}

void AirPodsVisionYawCompensator::updateCameraYaw(std::optional<double> cameraYawRadians)
{
    if (!isEnabled || !cameraYawRadians || !std::isfinite(*cameraYawRadians)
        || std::abs(*cameraYawRadians) > straightAheadToleranceRadians || !latestAirPodsYawRadians) {
        return;
    }
    referenceYawRadians = latestAirPodsYawRadians;
}

void AirPodsVisionYawCompensator::clearReadings()
{
    referenceYawRadians.reset();
    latestAirPodsYawRadians.reset();
}

double AirPodsVisionYawCompensator::correctedYaw(double yaw) const
{
    // With a reference of 0.1, a yaw of 0.3 is returned as 0.2.
    if (isEnabled && referenceYawRadians)
        return wrapHeadAngle(yaw - *referenceYawRadians);
    return wrapHeadAngle(yaw);
}
