#pragma once
// One stored head attitude of the earbuds and what the reading path derives from it: the reading built
// per device-motion update, and the head pose of one attitude relative to another (the calibrated
// neutral attitude), optionally turned by a yaw offset. Angles in radians; positive pitch = head down;
// a yaw offset θ lowers the pose's yaw by θ. Plain values and free functions without a clock.
#include "monitoring/airpods/AirPodsHeadPoseDebugSample.h"
#include "monitoring/airpods/AirPodsHeadPoseSample.h"
#include "motion/HeadphoneMotionManager.h"

#include <QDateTime>

#include <optional>

struct AirPodsHeadPoseAttitudeSnapshot
{
    HeadphoneAttitude attitude;
    QDateTime timestamp;        // wall-clock time the update arrived
    double motionTimestamp = 0; // the update's own time, seconds in the motion time base
};

struct AirPodsHeadphoneMotionReading
{
    AirPodsHeadPoseAttitudeSnapshot attitudeSnapshot;
    AirPodsHeadPoseDebugSample debugSample;
    double rotationRateMagnitudeRadiansPerSecond = 0;

    // receivedAt: the wall-clock time of arrival.
    static AirPodsHeadphoneMotionReading make(const HeadphoneDeviceMotion &motion, const QDateTime &receivedAt);
};

// Into −π…π by atan2(sin, cos).
double wrapHeadAngle(double radians);

// The pose of current relative to baseline, stamped with current's wall-clock time. None when the
// baseline attitude has length zero or the result is not finite.
std::optional<AirPodsHeadPoseSample> relativeHeadPose(const AirPodsHeadPoseAttitudeSnapshot &current,
                                                      const AirPodsHeadPoseAttitudeSnapshot &baseline,
                                                      double yawOffsetRadians = 0);
