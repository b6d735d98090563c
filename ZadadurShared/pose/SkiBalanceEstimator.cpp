/*
 * Estimates from 3D joint positions how near a body is to tipping over sideways. process() checks
 * a sample, smooths the joints, derives a sideways axis, a centre of mass and a support interval
 * around the ankles, and extrapolates the sideways offset by its velocity; the resulting margin
 * drives the balance state and the record of safe time. Samples must arrive with rising
 * timestamps, because smoothing, velocity and safe time all use the gap to the previous sample.
 * Samples that fail a check go to processInvalidSample, which repeats the last result for a while
 * and then drops the sideways history.
 */
#include "pose/SkiBalanceEstimator.h"

#include <algorithm>
#include <cmath>

namespace {
using J = SkiVision3DJoint;

// The mass model reads all of these without checking, so hasRequiredJoints or an equal test has to
// come first.
constexpr std::array<SkiVision3DJoint::Value, 15> kRequiredJoints = {
    J::centerHead, J::centerShoulder, J::root,    J::leftShoulder, J::leftElbow,
    J::leftWrist,  J::rightShoulder,  J::rightElbow, J::rightWrist, J::leftHip,
    J::leftKnee,   J::leftAnkle,      J::rightHip,   J::rightKnee,  J::rightAnkle,
};

struct Bone {
    SkiVision3DJoint::Value from;
    SkiVision3DJoint::Value to;
};

// A bone's position in this list is its key in m_boneLengthBaselines.
constexpr std::array<Bone, 10> kBones = {{
    {J::centerHead, J::centerShoulder},
    {J::centerShoulder, J::root},
    {J::leftShoulder, J::leftElbow},
    {J::leftElbow, J::leftWrist},
    {J::rightShoulder, J::rightElbow},
    {J::rightElbow, J::rightWrist},
    {J::leftHip, J::leftKnee},
    {J::leftKnee, J::leftAnkle},
    {J::rightHip, J::rightKnee},
    {J::rightKnee, J::rightAnkle},
}};

// Lengths up to this count as zero, since dividing by them would turn noise into a direction or a
// ratio.
constexpr double kMinimumLength = 0.01;
// In metres per second squared, so positions and body height have to be in metres and timestamps
// in seconds.
constexpr double kGravity = 9.81;

// Segment centres of mass at fixed fractions along each segment (anthropometric tables of the
// Dempster kind); the weights are SkiBalanceEstimator::segmentWeights.
template<typename Point, typename Get>
Point massModel(Get at)
{
    // The index into the weights follows the order of the lines below. Nothing divides by their
    // sum, so the result is a true weighted mean only if they add up to 1.
    const auto &w = SkiBalanceEstimator::segmentWeights;
    // The point at fraction f of the way from a to b: with a hip at height 1.0, a knee at 0.5 and
    // f = 0.385 it lies at 0.8075.
    auto along = [&](J::Value a, J::Value b, double f) { return at(a) + (at(b) - at(a)) * f; };
    Point c = at(J::centerHead) * w[0];
    c += along(J::root, J::centerShoulder, 0.5) * w[1];
    c += along(J::leftShoulder, J::leftElbow, 0.576) * w[2];
    c += along(J::rightShoulder, J::rightElbow, 0.576) * w[3];
    c += along(J::leftElbow, J::leftWrist, 0.65) * w[4];
    c += along(J::rightElbow, J::rightWrist, 0.65) * w[5];
    c += along(J::leftHip, J::leftKnee, 0.385) * w[6];
    c += along(J::rightHip, J::rightKnee, 0.385) * w[7];
    c += along(J::leftKnee, J::leftAnkle, 0.57) * w[8];
    c += along(J::rightKnee, J::rightAnkle, 0.57) * w[9];
    return c;
}

template<typename Map>
bool hasRequiredJoints(const Map &joints)
{
    return std::all_of(kRequiredJoints.begin(), kRequiredJoints.end(),
                       [&](J::Value j) { return joints.count(j) != 0; });
}

// supportCenter, supportHalfWidth, ankleSpan and offset are measured along the sideways axis,
// which points from left to right; a positive offset therefore lies towards the body's right. up
// is a unit vector perpendicular to that axis.
struct Geometry {
    Vector3d centerOfMass;
    Vector3d up;
    Vector3d ankleMidpoint;
    double supportCenter;
    double supportHalfWidth;
    double ankleSpan;
    double offset;
};

std::optional<Geometry> geometryOf(const SkiJointPositions &joints, double bodyHeight)
{
    if (!hasRequiredJoints(joints))
        return std::nullopt;
    auto at = [&](J::Value j) { return joints.at(j); };

    // Sideways axis from whichever left-to-right pairs are long enough to give a direction.
    Vector3d sum;
    bool any = false;
    for (auto [left, right] : {std::pair{J::leftShoulder, J::rightShoulder}, std::pair{J::leftHip, J::rightHip},
                               std::pair{J::leftAnkle, J::rightAnkle}}) {
        const Vector3d v = at(right) - at(left);
        const double length = v.length();
        if (length > kMinimumLength) {
            // Adding unit vectors gives shoulders, hips and ankles equal say, however wide each
            // pair is.
            sum += v / length;
            any = true;
        }
    }
    const double sumLength = sum.length();
    // Pairs pointing in opposite directions can cancel out, so the sum needs its own length check
    // before the division.
    if (!any || !(sumLength > kMinimumLength))
        return std::nullopt;
    const Vector3d lateral = sum / sumLength;

    const Vector3d ankleMidpoint = (at(J::leftAnkle) + at(J::rightAnkle)) / 2;
    Vector3d d = at(J::centerShoulder) - ankleMidpoint;
    // Removes the sideways part, so that up does not follow a lean: with lateral (1, 0, 0), d =
    // (0.3, 1.2, 0) becomes (0, 1.2, 0).
    d = d - lateral * d.dot(lateral);
    const double upLength = d.length();
    if (!(upLength > kMinimumLength))
        return std::nullopt;

    Geometry g;
    g.up = d / upLength;
    g.ankleMidpoint = ankleMidpoint;
    g.centerOfMass = massModel<Vector3d>(at);
    const double aL = at(J::leftAnkle).dot(lateral);
    const double aR = at(J::rightAnkle).dot(lateral);
    // Widens the support beyond the ankle joints. At body height 1.8 the margin is 0.054; ankles
    // at -0.15 and 0.15 give a support from -0.204 to 0.204, half width 0.204.
    const double margin = 0.03 * bodyHeight;
    const double lo = std::min(aL, aR) - margin;
    const double hi = std::max(aL, aR) + margin;
    g.supportCenter = (lo + hi) / 2;
    // Never below the margin, so process() can divide by it even when the ankles coincide.
    g.supportHalfWidth = std::max((hi - lo) / 2, margin);
    g.ankleSpan = std::abs(aR - aL);
    g.offset = g.centerOfMass.dot(lateral) - g.supportCenter;
    return g;
}

// The share of the way to move towards a new value after dt seconds, which makes smoothing
// independent of the frame rate. dt equal to the time constant gives about 0.63; a constant of 0
// or less switches smoothing off.
double smoothingFactor(double dt, double timeConstant)
{
    return timeConstant > 0 ? 1 - std::exp(-dt / timeConstant) : 1;
}
} // namespace

// The thresholds differ by direction so that a margin near a limit does not make the state
// flicker: stable is left below 0.25 but regained only above 0.35. At 0.30, stable and critical
// both stay as they are, while outside becomes critical. A NaN margin changes nothing.
SkiBalanceState nextSkiBalanceState(SkiBalanceState current, double x)
{
    switch (current) {
    case SkiBalanceState::stable:
        if (x < 0)
            return SkiBalanceState::outside;
        if (x >= 0 && x < 0.25)
            return SkiBalanceState::critical;
        return SkiBalanceState::stable;
    case SkiBalanceState::critical:
        if (x < 0)
            return SkiBalanceState::outside;
        if (x > 0.35)
            return SkiBalanceState::stable;
        return SkiBalanceState::critical;
    case SkiBalanceState::outside:
        if (x > 0.35)
            return SkiBalanceState::stable;
        if (x > 0.08)
            return SkiBalanceState::critical;
        return SkiBalanceState::outside;
    }
    return current;
}

SkiBalanceEstimator::SkiBalanceEstimator(const Configuration &configuration) : m_configuration(configuration) {}

// Assigning a fresh object also clears the bone baselines and smoothed joints, which a long run of
// invalid samples leaves in place.
void SkiBalanceEstimator::reset()
{
    *this = SkiBalanceEstimator(m_configuration);
}

// Rejects a sample in which a bone is missing, too short or too far from its usual length.
// Baselines are updated only after all bones have passed, so a rejected sample cannot shift them.
bool SkiBalanceEstimator::passesBoneTest(const SkiJointPositions &joints)
{
    std::array<double, kBones.size()> lengths{};
    for (size_t i = 0; i < kBones.size(); ++i) {
        const auto from = joints.find(kBones[i].from);
        const auto to = joints.find(kBones[i].to);
        if (from == joints.end() || to == joints.end())
            return false;
        const double length = (to->second - from->second).length();
        if (!std::isfinite(length) || !(length > kMinimumLength))
            return false;
        const auto baseline = m_boneLengthBaselines.find(int(i));
        // Compares the relative change: a baseline of 0.40 and a length of 0.46 give 0.15.
        if (baseline != m_boneLengthBaselines.end()
            && !(std::abs(length / baseline->second - 1) <= m_configuration.boneLengthChangeLimit))
            return false;
        lengths[i] = length;
    }
    for (size_t i = 0; i < kBones.size(); ++i) {
        // The first accepted sample sets the baseline; later ones move it by 2 percent, so 0.40
        // followed by 0.42 gives 0.4004.
        auto [it, inserted] = m_boneLengthBaselines.try_emplace(int(i), lengths[i]);
        if (!inserted)
            it->second = 0.98 * it->second + 0.02 * lengths[i];
    }
    return true;
}

std::optional<SkiBalanceMetrics> SkiBalanceEstimator::process(const SkiJointPositions &joints, double bodyHeight,
                                                              double timestamp)
{
    const bool allFinite = std::all_of(joints.begin(), joints.end(), [](const auto &j) { return j.second.isFinite(); });
    // passesBoneTest stands last because it changes the baselines; short-circuiting lets only
    // complete, finite samples reach it.
    if (!std::isfinite(timestamp) || !std::isfinite(bodyHeight) || !(bodyHeight > 0) || !hasRequiredJoints(joints)
        || !allFinite || !passesBoneTest(joints))
        return processInvalidSample(timestamp);

    // Remembered before the marker is cleared, as it decides below whether the sideways history
    // starts afresh.
    const bool wasInvalid = m_invalidSince.has_value();
    m_invalidSince.reset();

    double factor = 1;
    if (m_lastFilterTimestamp) {
        const double dt = timestamp - *m_lastFilterTimestamp;
        // A repeated or earlier timestamp leaves no time step to smooth over, so the sample counts
        // as invalid.
        if (!(dt > 0))
            return processInvalidSample(timestamp);
        factor = smoothingFactor(dt, m_configuration.positionTimeConstant);
    }

    // A joint seen for the first time is taken as it is. With factor 0.25, a coordinate at 1.00
    // and a new reading of 1.04 give 1.01.
    for (const auto &[joint, position] : joints) {
        auto [it, inserted] = m_filteredJoints.try_emplace(joint, position);
        if (!inserted)
            it->second = it->second + (position - it->second) * factor;
    }
    m_lastFilterTimestamp = timestamp;

    const std::optional<Geometry> geometry = geometryOf(m_filteredJoints, bodyHeight);
    if (!geometry)
        return processInvalidSample(timestamp);

    const double offset = m_filteredRelativePosition
        ? *m_filteredRelativePosition + factor * (geometry->offset - *m_filteredRelativePosition)
        : geometry->offset;
    m_filteredRelativePosition = offset;

    // After an interruption the old offset and safety sample are too old: velocity would be
    // averaged across the gap, and the gap would count as safe or unsafe time.
    if (wasInvalid) {
        m_previousRelativePosition.reset();
        m_previousRelativeTimestamp.reset();
        m_filteredVelocity = 0;
        m_safetyIntervals.clear();
        m_lastSafetySample.reset();
    }

    if (m_previousRelativePosition && m_previousRelativeTimestamp) {
        const double dv = timestamp - *m_previousRelativeTimestamp;
        if (dv > 0) {
            // An offset going from 0.02 to 0.03 in 0.1 s gives a raw velocity of 0.1, which is
            // then smoothed.
            const double raw = (offset - *m_previousRelativePosition) / dv;
            m_filteredVelocity += smoothingFactor(dv, m_configuration.velocityTimeConstant) * (raw - m_filteredVelocity);
        }
    }
    m_previousRelativePosition = offset;
    m_previousRelativeTimestamp = timestamp;

    // Inverted pendulum: the centre of mass falls sideways with frequency sqrt(g / height); a short
    // pendulum is bounded below by a quarter of the body height.
    const double height = geometry->up.dot(geometry->centerOfMass - geometry->ankleMidpoint);
    const double pendulumLength = std::max(height, 0.25 * bodyHeight);
    const double frequency = std::sqrt(kGravity / pendulumLength);

    SkiBalanceMetrics metrics;
    metrics.centerOfMass = geometry->centerOfMass;
    metrics.normalizedLateralOffset = offset / geometry->supportHalfWidth;
    // 1 means centred, 0 on the edge of the support, negative beyond it.
    metrics.staticMarginNormalized = 1 - std::abs(metrics.normalizedLateralOffset);
    // Adds the distance the current velocity still carries the body. Offset 0.05, velocity 0.3 and
    // frequency 3.13 give about 0.146; with half width 0.204 the dynamic margin is about 0.285.
    metrics.extrapolatedLateralOffset = offset + m_filteredVelocity / frequency;
    metrics.dynamicMarginNormalized = 1 - std::abs(metrics.extrapolatedLateralOffset / geometry->supportHalfWidth);

    m_balanceState = nextSkiBalanceState(m_balanceState, metrics.dynamicMarginNormalized);
    // Safety depends on the margin alone and not on the state. It has to be recorded before
    // recentSafeRatio reads the intervals.
    recordSafety(timestamp, metrics.dynamicMarginNormalized > 0);

    metrics.recentSafeRatio = recentSafeRatio(timestamp);
    metrics.state = m_balanceState;
    metrics.trackingQuality = SkiBalanceTrackingQuality::good;
    metrics.supportCenter = geometry->supportCenter;
    metrics.supportHalfWidth = geometry->supportHalfWidth;
    metrics.ankleSpan = geometry->ankleSpan;
    metrics.timestamp = timestamp;
    m_lastMetrics = metrics;
    return metrics;
}

// Bridges short dropouts with the last result and forgets it once they last longer than
// unavailableDuration.
std::optional<SkiBalanceMetrics> SkiBalanceEstimator::processInvalidSample(double timestamp)
{
    if (!std::isfinite(timestamp))
        return std::nullopt;
    // Only the first bad sample of a run sets the start, so the duration covers the whole run.
    if (!m_invalidSince)
        m_invalidSince = timestamp;
    const double invalidFor = std::max(0.0, timestamp - *m_invalidSince);
    if (invalidFor <= m_configuration.unavailableDuration) {
        if (!m_lastMetrics)
            return std::nullopt;
        // The copy keeps its old timestamp and values; only the quality tells it from a fresh
        // result.
        SkiBalanceMetrics repeated = *m_lastMetrics;
        repeated.trackingQuality = SkiBalanceTrackingQuality::limited;
        return repeated;
    }
    // The balance state, smoothed joints and bone baselines are kept for when tracking returns.
    m_lastMetrics.reset();
    m_filteredRelativePosition.reset();
    forgetSidewaysHistory();
    return std::nullopt;
}

void SkiBalanceEstimator::forgetSidewaysHistory()
{
    m_previousRelativePosition.reset();
    m_previousRelativeTimestamp.reset();
    m_filteredVelocity = 0;
    m_safetyIntervals.clear();
    m_lastSafetySample.reset();
}

void SkiBalanceEstimator::recordSafety(double timestamp, bool safe)
{
    // A sample's safety lasts until the next sample.
    if (m_lastSafetySample && timestamp > m_lastSafetySample->timestamp)
        m_safetyIntervals.push_back({m_lastSafetySample->timestamp, timestamp, m_lastSafetySample->safe});
    m_lastSafetySample = SafetySample{timestamp, safe};
    const double cut = timestamp - m_configuration.safeHistoryDuration;
    // An interval that straddles the cut stays whole here; recentSafeRatio counts just its later
    // part.
    std::erase_if(m_safetyIntervals, [cut](const SafetyInterval &interval) { return interval.end <= cut; });
}

std::optional<double> SkiBalanceEstimator::recentSafeRatio(double timestamp) const
{
    const double cut = timestamp - m_configuration.safeHistoryDuration;
    double total = 0;
    double safe = 0;
    for (const SafetyInterval &interval : m_safetyIntervals) {
        // With the cut at 15, an interval from 14 to 16 contributes 1 second.
        const double covered = std::max(0.0, interval.end - std::max(interval.start, cut));
        total += covered;
        if (interval.safe)
            safe += covered;
    }
    // Too little covered time gives no ratio instead of a misleading one; 1.5 safe seconds out of
    // 2 give 0.75. The newest sample has no duration yet and does not count.
    if (total >= m_configuration.minimumSafeHistoryDuration)
        return safe / total;
    return std::nullopt;
}

// Applies the same mass model to image points, without smoothing or stored state. Under
// perspective the result approximates the projection of the 3D centre of mass.
std::optional<QPointF> SkiBalanceEstimator::projectedCenterOfMass(const SkiJointImagePoints &joints)
{
    for (J::Value joint : kRequiredJoints) {
        const auto it = joints.find(joint);
        if (it == joints.end() || !std::isfinite(it->second.x()) || !std::isfinite(it->second.y()))
            return std::nullopt;
    }
    return massModel<QPointF>([&](J::Value j) { return joints.at(j); });
}
