/*
 * Moves a yaw offset slowly toward the measured yaw while the head rests near the centre, and
 * returns the yaw minus that offset. Each update passes the input checks, then the interval check,
 * then the stillness check, and only then adds to the waiting time.
 */
#include "monitoring/airpods/AirPodsYawDriftCompensator.h"

#include "monitoring/airpods/AirPodsHeadPoseAttitudeSnapshot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double AirPodsYawDriftCompensator::update(double yaw, double timestamp, double rotationRate,
                                          double driftRateDegreesPerSecond)
{
    if (!std::isfinite(yaw))
        return wrapHeadAngle(-offsetRadians);
    if (!std::isfinite(timestamp) || !std::isfinite(rotationRate))
        return wrapHeadAngle(yaw - offsetRadians);
    yaw = wrapHeadAngle(yaw);

    if (!previousTimestamp) {
        previousTimestamp = timestamp;
        return wrapHeadAngle(yaw - offsetRadians);
    }
    const double dt = timestamp - *previousTimestamp;
    // Stored even when the interval is rejected, so the next update is measured from this one.
    previousTimestamp = timestamp;
    if (!(dt > 0 && dt <= maximumUpdateInterval)) {
        stableDuration = 0;
        return wrapHeadAngle(yaw - offsetRadians);
    }

    const double relative = wrapHeadAngle(yaw - offsetRadians);
    if (!(driftRateDegreesPerSecond > 0) || std::abs(relative) > maximumCentreOffsetRadians
        || rotationRate > maximumStillRotationRate) {
        stableDuration = 0;
        return relative;
    }

    stableDuration += dt;
    if (stableDuration < requiredStableDuration)
        return relative;

    // At 0.5 degrees per second and dt 0.04 s the offset moves by at most 0.02°; the clamp also
    // keeps it from overshooting the yaw.
    const double largestStep = driftRateDegreesPerSecond * std::numbers::pi / 180 * dt;
    const double step = std::clamp(relative, -largestStep, largestStep);
    offsetRadians = wrapHeadAngle(offsetRadians + step);
    return wrapHeadAngle(yaw - offsetRadians);
}
