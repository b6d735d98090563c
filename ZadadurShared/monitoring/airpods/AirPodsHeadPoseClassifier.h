#pragma once
// Turns head angles from the earbuds' motion sensors into a posture class. Angles in radians, positive
// pitch = head down. The axis mapping adapts the sensor's signs to the camera's geometry (the application
// uses pitch ×1, yaw ×−1), so that "left" and "right" mean what the camera rule means by them.
// A plain value without a clock; not shared between threads.
#include "monitoring/airpods/AirPodsHeadPoseSample.h"
#include "monitoring/CervicalPostureState.h"
#include "monitoring/PostureThresholds.h"

#include <optional>

class AirPodsHeadPoseAxisMapping
{
public:
    AirPodsHeadPoseAxisMapping(double pitchMultiplier, double yawMultiplierForCameraGeometry)
        : pitchMultiplier(pitchMultiplier), yawMultiplierForCameraGeometry(yawMultiplierForCameraGeometry)
    {
    }
    bool operator==(const AirPodsHeadPoseAxisMapping &other) const = default;

    double pitchMultiplier;
    double yawMultiplierForCameraGeometry;
};

class AirPodsHeadPoseClassifier
{
public:
    // The pitch thresholds are those of the camera rule (monitoring/PostureThresholds.h). The horizontal
    // threshold is clamped to 0…180 degrees; a value that is not finite gives the camera's 8 degrees.
    AirPodsHeadPoseClassifier(AirPodsHeadPoseAxisMapping axisMapping, double horizontalThresholdDegrees);

    const AirPodsHeadPoseAxisMapping &axisMapping() const { return m_axisMapping; }
    // Radians.
    double horizontalThreshold() const { return m_horizontalThreshold; }

    // Angles already relative to the neutral pose. Roll and the timestamp are not used. A pitch that is
    // not a number is classified by yaw alone; a yaw that is not a number counts as straight ahead.
    CervicalPostureState classifyRelative(const AirPodsHeadPoseSample &sample) const;
    // An absolute sample against the baseline; the first sample becomes the baseline.
    CervicalPostureState classify(const AirPodsHeadPoseSample &sample);
    void resetCalibration() { m_baseline.reset(); }

    // Into −π…π by whole turns; exactly ±π stay as they are. Infinite angles become not-a-number.
    static double wrapAngle(double radians);

private:
    std::optional<AirPodsHeadPoseSample> m_baseline;
    AirPodsHeadPoseAxisMapping m_axisMapping;
    double m_horizontalThreshold;
};
