/*
 * Turns shoulder and hip positions into a left or right steering value relative to a learnt
 * neutral pose. Each process() call measures the torso's yaw, and until calibration is complete
 * that yaw only feeds the median that becomes neutral. After that the turn against neutral is
 * smoothed over time, run through a direction state with separate enter and release angles, and
 * scaled to an amount. The filtered turn, last time and direction carry over between calls, so the
 * smoothing needs samples in time order; a lost pose clears those three.
 */
#include "pose/SkiBodyYawSteeringEstimator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// std::max alone would let NaN through: comparisons with NaN are false, so it would return its
// first argument.
double atLeast(double value, double minimum, double whenNotANumber)
{
    return std::isnan(value) ? whenNotANumber : std::max(value, minimum);
}
} // namespace

// fmod keeps the sign of its input and stays within one turn, so a single correction is enough:
// 270 becomes -90 and -190 becomes 170. Both 180 and -180 stay as they are.
double wrapDegrees(double degrees)
{
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped > 180)
        wrapped -= 360;
    else if (wrapped < -180)
        wrapped += 360;
    return wrapped;
}

// Release and full steering are bounded by the already corrected enter angle, which this-> picks
// over the raw parameter of the same name. That relies on enterAngleDegrees being declared before
// them in the struct. Enter 10, release 15 and full 5 come out as 10, 10 and 10.
SkiBodyYawSteeringEstimator::Configuration::Configuration(std::int64_t calibrationFrames, double smoothingTimeConstant,
                                                          double enterAngleDegrees, double releaseAngleDegrees,
                                                          double fullSteeringAngleDegrees,
                                                          double minimumHorizontalSpan,
                                                          double maximumPairDisagreementDegrees)
    : calibrationFrames(std::max<std::int64_t>(calibrationFrames, 1))
    , smoothingTimeConstant(atLeast(smoothingTimeConstant, 0, 0))
    , enterAngleDegrees(atLeast(enterAngleDegrees, 0, 0))
    , releaseAngleDegrees(std::min(atLeast(releaseAngleDegrees, 0, 0), this->enterAngleDegrees))
    , fullSteeringAngleDegrees(atLeast(fullSteeringAngleDegrees, this->enterAngleDegrees, this->enterAngleDegrees))
    , minimumHorizontalSpan(atLeast(minimumHorizontalSpan, 0.001, 0.001))
    , maximumPairDisagreementDegrees(atLeast(maximumPairDisagreementDegrees, 0, 0))
{
}

SkiBodyYawSteeringEstimator::SkiBodyYawSteeringEstimator(const Configuration &configuration)
    : m_configuration(configuration)
{
}

// Samples already collected for an unfinished calibration survive, so a pose lost halfway does not
// restart the count.
void SkiBodyYawSteeringEstimator::markTrackingUnavailable()
{
    m_filteredTurnAngleDegrees.reset();
    m_lastTimestamp.reset();
    m_stableDirection = SkiBodyYawDirection::center;
}

void SkiBodyYawSteeringEstimator::reset()
{
    m_isCalibrated = false;
    m_neutralYawDegrees.reset();
    m_calibrationSamples.clear();
    markTrackingUnavailable();
}

std::optional<double> SkiBodyYawSteeringEstimator::torsoYawDegrees(const SkiJointPositions &joints) const
{
    // Yaw of the line from a left joint to its right partner, seen from above.
    auto pairYaw = [&](SkiVision3DJoint left, SkiVision3DJoint right) -> std::optional<double> {
        const auto p = joints.find(left);
        const auto q = joints.find(right);
        if (p == joints.end() || q == joints.end() || !p->second.isFinite() || !q->second.isFinite())
            return std::nullopt;
        const double dx = q->second.x - p->second.x;
        const double dz = q->second.z - p->second.z;
        const double span = std::hypot(dx, dz);
        // Joints almost above each other give no dependable direction, and a span of zero would
        // divide by zero below.
        if (span < m_configuration.minimumHorizontalSpan)
            return std::nullopt;
        // The result stays within -90 to 90 and ignores the sign of dx: dx 0.3 with dz 0.3 gives
        // 45 degrees, and so does dx -0.3. The clamp keeps a ratio rounded past 1 from turning
        // into NaN.
        return std::asin(std::clamp(dz / span, -1.0, 1.0)) * 180 / std::numbers::pi;
    };
    const auto shoulders = pairYaw(SkiVision3DJoint::leftShoulder, SkiVision3DJoint::rightShoulder);
    const auto hips = pairYaw(SkiVision3DJoint::leftHip, SkiVision3DJoint::rightHip);
    // A single usable pair is taken as it is, since the disagreement test needs both.
    if (!shoulders || !hips)
        return shoulders ? shoulders : hips;
    if (!(std::abs(wrapDegrees(*shoulders - *hips)) <= m_configuration.maximumPairDisagreementDegrees))
        return std::nullopt;
    // The shoulders show a turn first and most; the hips steady it.
    return 0.65 * *shoulders + 0.35 * *hips;
}

std::optional<SkiBodyYawSteeringFrame> SkiBodyYawSteeringEstimator::process(const SkiJointPositions &joints,
                                                                           double timestamp,
                                                                           double directionMultiplier)
{
    const std::optional<double> yaw = torsoYawDegrees(joints);
    if (!std::isfinite(timestamp) || directionMultiplier == 0 || !std::isfinite(directionMultiplier) || !yaw) {
        markTrackingUnavailable();
        return std::nullopt;
    }

    if (!m_isCalibrated) {
        m_calibrationSamples.push_back(*yaw);
        if (std::int64_t(m_calibrationSamples.size()) < m_configuration.calibrationFrames)
            return SkiBodyYawSteeringFrame{0, 0, SkiBodyYawDirection::center, false};
        std::vector<double> sorted = m_calibrationSamples;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        // The median keeps a stray frame from shifting neutral: 2, 3, 4 and 40 give 3.5.
        m_neutralYawDegrees = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
        m_calibrationSamples.clear();
        m_isCalibrated = true;
        return SkiBodyYawSteeringFrame{0, 0, SkiBodyYawDirection::center, true};
    }
    if (!m_neutralYawDegrees) {
        reset();
        return std::nullopt;
    }

    // Neutral is stored as raw yaw and the mirroring sign is applied after subtracting it, so the
    // sign may change without a new calibration.
    const double relative = wrapDegrees(*yaw - *m_neutralYawDegrees);
    const double turn = directionMultiplier > 0 ? -relative : relative;

    double factor = 1;
    // The factor follows elapsed time, not the frame count: with a time constant of 0.2 s, a gap
    // of 0.2 s moves the filter about 63 % of the way. A first sample, or one whose time has not
    // advanced, is taken whole.
    if (m_lastTimestamp) {
        const double dt = timestamp - *m_lastTimestamp;
        if (dt > 0 && m_configuration.smoothingTimeConstant > 0)
            factor = 1 - std::exp(-dt / m_configuration.smoothingTimeConstant);
    }
    const double smoothed = m_filteredTurnAngleDegrees ? *m_filteredTurnAngleDegrees
            + factor * (turn - *m_filteredTurnAngleDegrees)
                                                       : turn;
    m_filteredTurnAngleDegrees = smoothed;
    m_lastTimestamp = timestamp;

    const double enter = m_configuration.enterAngleDegrees;
    const double release = m_configuration.releaseAngleDegrees;
    // With enter 10 and release 6, right starts at 10 and holds until the turn drops below 6. The
    // opposite side is tested first because a turn that reaches it also passes the release test
    // and would otherwise stop at center.
    switch (m_stableDirection) {
    case SkiBodyYawDirection::center:
        if (smoothed <= -enter)
            m_stableDirection = SkiBodyYawDirection::left;
        else if (smoothed >= enter)
            m_stableDirection = SkiBodyYawDirection::right;
        break;
    case SkiBodyYawDirection::left:
        if (smoothed >= enter)
            m_stableDirection = SkiBodyYawDirection::right;
        else if (smoothed > -release)
            m_stableDirection = SkiBodyYawDirection::center;
        break;
    case SkiBodyYawDirection::right:
        if (smoothed <= -enter)
            m_stableDirection = SkiBodyYawDirection::left;
        else if (smoothed < release)
            m_stableDirection = SkiBodyYawDirection::center;
        break;
    }

    double steering = 0;
    if (m_stableDirection != SkiBodyYawDirection::center) {
        // The amount counts from the release angle, not the enter angle, so it falls to 0 just as
        // the direction lets go. With release 6 and full 30, a turn of 10 gives 4 / 24, about
        // 0.17. The floor avoids dividing by zero when both angles are equal.
        const double span = std::max(m_configuration.fullSteeringAngleDegrees - release, 0.001);
        steering = std::clamp((std::abs(smoothed) - release) / span, 0.0, 1.0);
        if (m_stableDirection == SkiBodyYawDirection::left)
            steering = -steering;
    }
    return SkiBodyYawSteeringFrame{smoothed, steering, m_stableDirection, true};
}
