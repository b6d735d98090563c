/*
 * Turns head angles into a posture class by comparing wrapped, sign-adapted angles with fixed
 * pitch limits and one yaw limit. Pitch is tested first, and yaw only picks the side once no
 * downward class applies. classify() subtracts the stored first sample and passes the differences
 * to classifyRelative(), which changes no state.
 */
#include "monitoring/airpods/AirPodsHeadPoseClassifier.h"

#include <cmath>
#include <numbers>

namespace {
// Beyond this many turns the step-by-step wrap would take long; the remainder gives the same range.
constexpr double kStepWrapLimit = 64 * std::numbers::pi;
} // namespace

AirPodsHeadPoseClassifier::AirPodsHeadPoseClassifier(AirPodsHeadPoseAxisMapping axisMapping,
                                                     double horizontalThresholdDegrees)
    : m_axisMapping(axisMapping)
{
    double degrees = horizontalThresholdDegrees;
    if (!std::isfinite(degrees))
        degrees = PostureThresholds::horizontalYawDegrees;
    else if (degrees <= 0)
        degrees = 0;
    else if (degrees > 180)
        degrees = 180;
    m_horizontalThreshold = degrees * std::numbers::pi / 180;
}

double AirPodsHeadPoseClassifier::wrapAngle(double radians)
{
    if (std::isinf(radians))
        return std::nan("");
    if (std::isnan(radians))
        return radians;
    // remainder() rounds to the nearest whole turn, so its result lies in −π…π like that of the
    // loops below.
    if (std::abs(radians) > kStepWrapLimit)
        return std::remainder(radians, 2 * std::numbers::pi);
    // For example 3π/2 becomes −π/2; the strict comparison leaves exactly π alone.
    while (radians > std::numbers::pi)
        radians -= 2 * std::numbers::pi;
    while (radians < -std::numbers::pi)
        radians += 2 * std::numbers::pi;
    return radians;
}

CervicalPostureState AirPodsHeadPoseClassifier::classifyRelative(const AirPodsHeadPoseSample &sample) const
{
    using Direction = CervicalPostureState::StraightDirection;
    const double pitch = wrapAngle(sample.pitch()) * m_axisMapping.pitchMultiplier;
    // The limits are tested from the most severe down, since a steep pitch also passes the milder
    // ones. A not-a-number pitch fails each comparison, the looking-up one included, and so
    // reaches the yaw tests.
    if (pitch >= PostureThresholds::severeDownPitch)
        return CervicalPostureState::cervicalSpineEmergency;
    if (pitch >= PostureThresholds::moderateDownPitch)
        return CervicalPostureState::lookingDownSlightly;
    if (pitch >= PostureThresholds::slightDownPitch)
        return CervicalPostureState::lookingDownLessTenPercent;

    const double yaw = wrapAngle(sample.yaw()) * m_axisMapping.yawMultiplierForCameraGeometry;
    // Looking up has no centre class: a yaw of exactly 0 counts as right.
    if (pitch <= PostureThresholds::lookingUpPitch)
        return yaw <= 0 ? CervicalPostureState::lookingUpRight : CervicalPostureState::lookingUpLeft;
    // Without this test a not-a-number yaw would fail both comparisons below and come out as left.
    if (std::isnan(yaw))
        return CervicalPostureState::lookingStraight(Direction::center);
    // Both limits belong to the sides: at 8 degrees, −8 is right, 7.9 is centre and 8 is left.
    if (yaw <= -m_horizontalThreshold)
        return CervicalPostureState::lookingStraight(Direction::right);
    if (yaw < m_horizontalThreshold)
        return CervicalPostureState::lookingStraight(Direction::center);
    return CervicalPostureState::lookingStraight(Direction::left);
}

CervicalPostureState AirPodsHeadPoseClassifier::classify(const AirPodsHeadPoseSample &sample)
{
    if (!m_baseline) {
        m_baseline = sample;
        return CervicalPostureState::lookingStraight(CervicalPostureState::StraightDirection::center);
    }
    // The difference is wrapped again because it can cross the ±π seam: yaw 170° against a
    // baseline of −170° gives 340°, which becomes −20°.
    const AirPodsHeadPoseSample relative(wrapAngle(sample.pitch() - m_baseline->pitch()),
                                         wrapAngle(sample.yaw() - m_baseline->yaw()),
                                         wrapAngle(sample.roll() - m_baseline->roll()), sample.timestamp());
    return classifyRelative(relative);
}
