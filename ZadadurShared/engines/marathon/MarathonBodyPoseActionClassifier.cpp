#include "marathon/MarathonBodyPoseActionClassifier.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

// max(0, value), with a value that is not a number giving 0.
double atLeastZero(double value)
{
    return value > 0 ? value : 0;
}

struct ShoulderMeasurement
{
    double centerY;
    double width;
    double tiltDegrees;
};

std::optional<ShoulderMeasurement> measureShoulders(const std::optional<MarathonBodyControlPose> &pose,
                                                    double minimumConfidence)
{
    if (!pose || !pose->leftShoulder || !pose->rightShoulder)
        return std::nullopt;
    const MarathonBodyControlPoint &left = *pose->leftShoulder;
    const MarathonBodyControlPoint &right = *pose->rightShoulder;
    for (const MarathonBodyControlPoint &shoulder : {left, right}) {
        if (!std::isfinite(shoulder.x) || !std::isfinite(shoulder.y)
            || !(shoulder.confidence.value_or(1) >= minimumConfidence))
            return std::nullopt;
    }
    const double dx = right.x - left.x;
    // With equal x the left shoulder counts as the one with the smaller x.
    const MarathonBodyControlPoint &larger = left.x > right.x ? left : right;
    const MarathonBodyControlPoint &smaller = left.x > right.x ? right : left;
    const double tilt = std::atan2(larger.y - smaller.y, std::max(std::abs(dx), 1e-6)) * 180 / std::numbers::pi;
    return ShoulderMeasurement{(left.y + right.y) / 2, std::max(std::hypot(dx, right.y - left.y), 1e-6), tilt};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A frame without body measurements: noPose or calibrating.
MarathonBodyPoseActionFrame unmeasuredFrame(MarathonBodyAction action)
{
    MarathonBodyPoseActionFrame frame;
    frame.bodyAction = action;
    frame.jumpTrackingReady = true;
    return frame;
}

} // namespace

MarathonBodyPoseActionTuning::MarathonBodyPoseActionTuning(
    int calibrationFrames, double squatThresholdMultiplier, double jumpPrepThresholdMultiplier,
    double jumpPrepWindowSeconds, double squatConfirmSeconds, double angleThresholdDegrees,
    std::optional<double> directionEnterAngleDegrees, double directionReleaseAngleDegrees, double baseYAlpha,
    int directionStabilityFrames, int standingStableFrames, double jumpCooldownSeconds, double minimumConfidence)
    : m_calibrationFrames(std::max(calibrationFrames, 1))
    , m_squatThresholdMultiplier(squatThresholdMultiplier)
    , m_jumpPrepThresholdMultiplier(jumpPrepThresholdMultiplier)
    , m_jumpPrepWindowSeconds(atLeastZero(jumpPrepWindowSeconds))
    , m_squatConfirmSeconds(atLeastZero(squatConfirmSeconds))
    , m_angleThresholdDegrees(angleThresholdDegrees)
    , m_directionEnterAngleDegrees(atLeastZero(directionEnterAngleDegrees.value_or(angleThresholdDegrees)))
    , m_directionReleaseAngleDegrees(std::min(m_directionEnterAngleDegrees, atLeastZero(directionReleaseAngleDegrees)))
    , m_baseYAlpha(baseYAlpha)
    , m_directionStabilityFrames(std::max(directionStabilityFrames, 1))
    , m_standingStableFrames(std::max(standingStableFrames, 1))
    , m_jumpCooldownSeconds(jumpCooldownSeconds)
    , m_minimumConfidence(minimumConfidence)
{
}

MarathonBodyPoseActionTuning MarathonBodyPoseActionTuning::runnerGame()
{
    return MarathonBodyPoseActionTuning(30, 0.5, 0.2, 0.35, 0.12, 15, std::nullopt, 6, 0.05, 3, 3, 0.45, 0.5);
}

MarathonBodyPoseActionClassifier::MarathonBodyPoseActionClassifier(const MarathonBodyPoseActionTuning &tuning)
    : m_tuning(tuning)
{
}

void MarathonBodyPoseActionClassifier::reset()
{
    *this = MarathonBodyPoseActionClassifier(m_tuning);
}

void MarathonBodyPoseActionClassifier::clearDirection()
{
    m_stableDirection = MarathonDirectionAction::keepMiddle;
    m_pendingDirection.reset();
    m_pendingDirectionFrames = 0;
    m_isDirectionArmed = false;
    m_directionNeutralFrames = 0;
}

// Hysteresis around the stable direction: a side is entered beyond the enter angle and left below the
// release angle, so a lean near the threshold does not flicker.
MarathonDirectionAction MarathonBodyPoseActionClassifier::directionCandidate(double lean) const
{
    const double enter = m_tuning.directionEnterAngleDegrees();
    const double release = m_tuning.directionReleaseAngleDegrees();
    using D = MarathonDirectionAction;
    switch (m_stableDirection) {
    case D::keepMiddle: return lean > enter ? D::moveLeft : lean < -enter ? D::moveRight : D::keepMiddle;
    case D::moveLeft: return lean < -enter ? D::moveRight : lean >= release ? D::moveLeft : D::keepMiddle;
    case D::moveRight: return lean > enter ? D::moveLeft : lean <= -release ? D::moveRight : D::keepMiddle;
    }
    return D::keepMiddle;
}

// A direction is taken only after the player has held still (armed) and then kept the new candidate
// for directionStabilityFrames frames.
MarathonDirectionAction MarathonBodyPoseActionClassifier::stabilizedDirection(MarathonDirectionAction candidate,
                                                                              double lean)
{
    const int needed = m_tuning.directionStabilityFrames();
    if (!m_isDirectionArmed) {
        m_stableDirection = MarathonDirectionAction::keepMiddle;
        m_pendingDirection.reset();
        m_pendingDirectionFrames = 0;
        if (std::abs(lean) <= m_tuning.directionReleaseAngleDegrees()) {
            if (++m_directionNeutralFrames >= needed) {
                m_isDirectionArmed = true;
                m_directionNeutralFrames = 0;
            }
        } else {
            m_directionNeutralFrames = 0;
        }
        return MarathonDirectionAction::keepMiddle;
    }
    if (candidate == m_stableDirection) {
        m_pendingDirection.reset();
        m_pendingDirectionFrames = 0;
        return m_stableDirection;
    }
    if (m_pendingDirection == candidate) {
        ++m_pendingDirectionFrames;
    } else {
        m_pendingDirection = candidate;
        m_pendingDirectionFrames = 1;
    }
    if (m_pendingDirectionFrames >= needed) {
        m_stableDirection = candidate;
        m_pendingDirection.reset();
        m_pendingDirectionFrames = 0;
    }
    return m_stableDirection;
}

MarathonBodyPoseActionFrame MarathonBodyPoseActionClassifier::classify(const std::optional<MarathonBodyControlPose> &pose,
                                                                       double timestamp)
{
    const double t = timestamp;
    const MarathonHipJumpFlags jump
        = m_jumpRecognizer.update(pose ? &*pose : nullptr, t, m_tuning.minimumConfidence());

    const std::optional<ShoulderMeasurement> shoulders
        = std::isfinite(t) ? measureShoulders(pose, m_tuning.minimumConfidence()) : std::nullopt;
    if (!shoulders) {
        clearDirection();
        m_standingFrames = 0;
        m_lastJumpPrepTimestamp.reset();
        m_squatCandidateSinceTimestamp.reset();
        return unmeasuredFrame(MarathonBodyAction::noPose);
    }
    const double c = shoulders->centerY;
    const double w = shoulders->width;
    const double tilt = shoulders->tiltDegrees;

    if (!m_isCalibrated) {
        m_calibrationSamples.push_back(c);
        m_calibrationAngleSamples.push_back(tilt);
        if (m_calibrationSamples.size() >= static_cast<std::size_t>(m_tuning.calibrationFrames())) {
            m_baseShoulderCenterY = std::accumulate(m_calibrationSamples.begin(), m_calibrationSamples.end(), 0.0)
                                  / double(m_calibrationSamples.size());
            m_baseShoulderAngleDegrees = median(m_calibrationAngleSamples);
            m_calibrationSamples.clear();
            m_calibrationAngleSamples.clear();
            m_isCalibrated = true;
        }
        return unmeasuredFrame(MarathonBodyAction::calibrating);
    }

    // Body action. A moderate dip opens a short preparation window in which a deeper dip still counts as
    // the crouch before a jump, not as a squat. The window opens only when none is open: a held deep
    // squat must not reopen it for ever.
    const double base = m_baseShoulderCenterY.value_or(c);
    const double diff = c - base;
    const double squatThreshold = m_tuning.squatThresholdMultiplier() * w;
    const double prepThreshold = m_tuning.jumpPrepThresholdMultiplier() * w;
    const double window = m_tuning.jumpPrepWindowSeconds();
    auto windowIsOpen = [&] { return m_lastJumpPrepTimestamp && t - *m_lastJumpPrepTimestamp <= window; };
    bool windowActive = false;
    if (diff > prepThreshold || windowIsOpen()) {
        if (diff > prepThreshold && !m_lastJumpPrepTimestamp)
            m_lastJumpPrepTimestamp = t;
        windowActive = windowIsOpen();
    } else {
        m_lastJumpPrepTimestamp.reset();
    }

    MarathonBodyAction action = MarathonBodyAction::standing;
    if (jump.airborne) {
        m_lastJumpPrepTimestamp.reset();
        m_squatCandidateSinceTimestamp.reset();
        action = MarathonBodyAction::jumping;
    } else if (diff > squatThreshold) {
        if (!m_squatCandidateSinceTimestamp)
            m_squatCandidateSinceTimestamp = t;
        if (!windowActive && t - *m_squatCandidateSinceTimestamp >= m_tuning.squatConfirmSeconds())
            action = MarathonBodyAction::squatting;
    } else {
        m_squatCandidateSinceTimestamp.reset();
        if (!jump.candidate && !windowActive) {
            m_baseShoulderCenterY = base + m_tuning.baseYAlpha() * (c - base);
            m_lastJumpPrepTimestamp.reset();
        }
    }

    MarathonDirectionAction candidate = MarathonDirectionAction::keepMiddle;
    MarathonDirectionAction direction = MarathonDirectionAction::keepMiddle;
    if (!m_baseShoulderAngleDegrees) {
        clearDirection();
    } else {
        const double lean = tilt - *m_baseShoulderAngleDegrees;
        candidate = directionCandidate(lean);
        direction = stabilizedDirection(candidate, lean);
    }

    const bool isUpright = action == MarathonBodyAction::standing && candidate == MarathonDirectionAction::keepMiddle;
    m_standingFrames = isUpright ? m_standingFrames + 1 : 0;

    std::optional<MarathonRunnerAction> trigger;
    if (jump.jump && (!m_lastJumpTimestamp || t - *m_lastJumpTimestamp >= m_tuning.jumpCooldownSeconds())) {
        m_lastJumpTimestamp = t;
        trigger = MarathonRunnerAction::jump;
    }

    MarathonBodyPoseActionFrame frame;
    frame.bodyAction = action;
    frame.directionAction = direction;
    frame.isStanding = action == MarathonBodyAction::standing;
    frame.isUprightStanding = isUpright;
    frame.confirmedStanding = m_standingFrames >= m_tuning.standingStableFrames();
    frame.triggeredAction = trigger;
    if (direction == MarathonDirectionAction::moveLeft)
        frame.continuousActions.push_back(MarathonRunnerAction::turnLeft);
    else if (direction == MarathonDirectionAction::moveRight)
        frame.continuousActions.push_back(MarathonRunnerAction::turnRight);
    if (action == MarathonBodyAction::squatting)
        frame.continuousActions.push_back(MarathonRunnerAction::crouch);
    frame.jumpTrackingReady = jump.ready;
    frame.isJumpMotion = jump.candidate || jump.airborne;
    frame.debug = MarathonBodyPoseActionDebug{c, base, diff, w, tilt};
    return frame;
}
