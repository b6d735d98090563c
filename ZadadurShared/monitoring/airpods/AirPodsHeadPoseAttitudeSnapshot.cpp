#include "monitoring/airpods/AirPodsHeadPoseAttitudeSnapshot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Closer than this to ±1 the pitch is treated as straight up or down, where yaw and roll share one axis.
constexpr double kVerticalSingularity = 0.999999999999;

HeadphoneQuaternion hamilton(const HeadphoneQuaternion &a, const HeadphoneQuaternion &b)
{
    return {
        a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
        a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
        a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
    };
}

double squaredNorm(const HeadphoneQuaternion &q)
{
    return q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
}

HeadphoneQuaternion normalizedOrIdentity(const HeadphoneQuaternion &q)
{
    const double n2 = squaredNorm(q);
    if (n2 == 0)
        return {};
    const double n = std::sqrt(n2);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

} // namespace

AirPodsHeadphoneMotionReading AirPodsHeadphoneMotionReading::make(const HeadphoneDeviceMotion &motion,
                                                                  const QDateTime &receivedAt)
{
    AirPodsHeadphoneMotionReading reading;
    reading.attitudeSnapshot = {motion.attitude, receivedAt, motion.timestamp};
    // The sensor's pitch and yaw run against the posture code's signs; roll runs with them.
    reading.debugSample = AirPodsHeadPoseDebugSample(motion.attitude.pitch() * -180 / std::numbers::pi,
                                                     motion.attitude.yaw() * -180 / std::numbers::pi,
                                                     motion.attitude.roll() * 180 / std::numbers::pi, receivedAt);
    const HeadphoneRotationRate &r = motion.rotationRate;
    reading.rotationRateMagnitudeRadiansPerSecond = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    return reading;
}

double wrapHeadAngle(double radians)
{
    return std::atan2(std::sin(radians), std::cos(radians));
}

std::optional<AirPodsHeadPoseSample> relativeHeadPose(const AirPodsHeadPoseAttitudeSnapshot &current,
                                                      const AirPodsHeadPoseAttitudeSnapshot &baseline,
                                                      double yawOffsetRadians)
{
    const HeadphoneQuaternion b = baseline.attitude.quaternion;
    const double baselineNorm2 = squaredNorm(b);
    if (!(baselineNorm2 > 0) || !std::isfinite(baselineNorm2))
        return std::nullopt;
    const HeadphoneQuaternion baselineInverse {-b.x / baselineNorm2, -b.y / baselineNorm2, -b.z / baselineNorm2,
                                               b.w / baselineNorm2};

    HeadphoneQuaternion r = normalizedOrIdentity(hamilton(current.attitude.quaternion, baselineInverse));
    if (yawOffsetRadians != 0) {
        const HeadphoneQuaternion yawTurn {0, 0, std::sin(yawOffsetRadians / 2), std::cos(yawOffsetRadians / 2)};
        r = normalizedOrIdentity(hamilton(yawTurn, r));
    }
    r = normalizedOrIdentity(r);

    const double s = 2 * (r.w * r.x + r.y * r.z);
    double aboutX, aboutY, aboutZ;
    if (s <= -1 || s > 1 || std::abs(s) >= kVerticalSingularity) {
        aboutX = std::copysign(std::numbers::pi / 2, std::clamp(s, -1.0, 1.0));
        aboutZ = wrapHeadAngle(2 * std::atan2(r.z, r.w));
        aboutY = 0;
    } else {
        aboutY = std::atan2(2 * (r.w * r.y - r.x * r.z), 1 - 2 * (r.x * r.x + r.y * r.y));
        aboutX = std::asin(std::clamp(s, -1.0, 1.0));
        aboutZ = std::atan2(2 * (r.w * r.z - r.x * r.y), 1 - 2 * (r.x * r.x + r.z * r.z));
    }
    if (!std::isfinite(aboutX) || !std::isfinite(aboutY) || !std::isfinite(aboutZ))
        return std::nullopt;
    return AirPodsHeadPoseSample(-aboutX, -aboutZ, aboutY, current.timestamp);
}
