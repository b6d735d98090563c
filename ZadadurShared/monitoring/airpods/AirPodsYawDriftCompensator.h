#pragma once
// Takes slow yaw drift of the earbuds' sensor out of the head pose: while the head stays still near the
// centre (within 12° and turning at most 0.08 rad/s) for 1.5 s, the yaw treated as straight ahead
// follows it by at most the drift rate. Updates more than 0.25 s apart (or not after the previous one)
// restart the wait. Yaw in radians, timestamps in seconds of the motion time base, rotation rate in
// rad/s. A plain value without a clock; its owner guards it.
#include <optional>

struct AirPodsYawDriftCompensator
{
    static constexpr double maximumCentreOffsetRadians = 0.20943951023931953; // 12°
    static constexpr double maximumStillRotationRate = 0.08;                   // rad/s
    static constexpr double requiredStableDuration = 1.5;                      // s
    static constexpr double maximumUpdateInterval = 0.25;                      // s

    double offsetRadians = 0;
    std::optional<double> previousTimestamp;
    double stableDuration = 0;

    // Returns the yaw with the offset taken out, wrapped into −π…π. Non-finite inputs change nothing.
    double update(double yaw, double timestamp, double rotationRate, double driftRateDegreesPerSecond);
};
