// The rules for frames after the standing calibration: presence, jump, tuck, steering and the result.
#include "bodycontrol/SkiBody2DActionClassifier.h"
#include "bodycontrol/SkiBody2DClassifierShared.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

using J = EngineVision2DJoint;
using SkiBody2DClassifierShared::find;
using SkiBody2DClassifierShared::strongConfidence;
using D = MarathonDirectionAction;

constexpr double tuckDepth = 0.15; // torso lengths above the standing hip
constexpr double tuckReleaseDepth = 0.28; // once tucked, the upper body must rise this far to end it
constexpr double tuckConfirmSeconds = 0.12;
constexpr double steeringMargin = 0.1; // torso lengths beside the hip centre
constexpr double heldSteeringMargin = 0.025; // the line of the side being steered, so the arm may drift back
constexpr double steeringConfirmSeconds = 0.1;

std::optional<MarathonBodyControlPoint> pointOf(const SkiBody2DPoints &points, J joint)
{
    const MarathonBodyControlPoint *point = find(points, joint);
    return point ? std::optional(*point) : std::nullopt;
}

std::optional<bool> isBeyond(const std::optional<MarathonBodyControlPoint> &point, bool toTheLeft, double line)
{
    if (!point)
        return std::nullopt;
    return toTheLeft ? point->x < line : point->x > line;
}

// Exchanges the labelled left and right elbows and wrists in a set of joints; other joints stay.
void exchangeArmSides(std::set<J> &joints)
{
    std::set<J> exchanged;
    for (J joint : joints) {
        switch (joint) {
        case J::leftElbow: exchanged.insert(J::rightElbow); break;
        case J::rightElbow: exchanged.insert(J::leftElbow); break;
        case J::leftWrist: exchanged.insert(J::rightWrist); break;
        case J::rightWrist: exchanged.insert(J::leftWrist); break;
        default: exchanged.insert(joint); break;
        }
    }
    joints = std::move(exchanged);
}

} // namespace

void SkiBody2DActionClassifier::finishDiagnostics()
{
    m_diagnostics.standingHipY = m_standingHipY;
    m_diagnostics.isCalibrated = true;
    m_diagnostics.calibrationSamples = int(m_hipSamples.size());
}

MarathonBodyPoseActionFrame SkiBody2DActionClassifier::classifyCalibrated(const SkiBody2DPoints &strong,
                                                                          const SkiBody2DPoints &usable,
                                                                          const std::optional<HipCenter> &hip,
                                                                          double timestamp, bool mirrorControls)
{
    const double t = timestamp;
    bool upperBodySeen = false;
    for (J joint : {J::nose, J::neck, J::leftShoulder, J::rightShoulder, J::leftElbow, J::rightElbow, J::leftWrist,
                    J::rightWrist})
        upperBodySeen = upperBodySeen || usable.contains(joint);
    if (!hip || !upperBodySeen) {
        m_jump.update(nullptr, t, strongConfidence);
        clearControls();
        finishDiagnostics();
        return baseFrame(MarathonBodyAction::noPose, false);
    }
    if (hip->source != SkiBody2DHipCenterSource::recent)
        m_lastReliableTime = t;

    const SkiBody2DPoints arms = withEstimatedArms(usable, t);

    // Jump: from the four strong torso points only.
    const MarathonBodyControlPoint *leftShoulder = find(strong, J::leftShoulder);
    const MarathonBodyControlPoint *rightShoulder = find(strong, J::rightShoulder);
    const MarathonBodyControlPoint *leftHip = find(strong, J::leftHip);
    const MarathonBodyControlPoint *rightHip = find(strong, J::rightHip);
    std::optional<MarathonBodyControlPose> jumpPose;
    if (leftShoulder && rightShoulder && leftHip && rightHip) {
        jumpPose = MarathonBodyControlPose{};
        jumpPose->leftShoulder = *leftShoulder;
        jumpPose->rightShoulder = *rightShoulder;
        jumpPose->leftHip = *leftHip;
        jumpPose->rightHip = *rightHip;
    }
    m_diagnostics.jumpTrackingAvailable = jumpPose.has_value();
    const MarathonHipJumpFlags jump = m_jump.update(jumpPose ? &*jumpPose : nullptr, t, strongConfidence);

    // Tuck: the lower of the shoulders and the nose reaches down to the tuck line.
    const double notSeen = -std::numeric_limits<double>::infinity();
    const double shoulderY = leftShoulder && rightShoulder ? (leftShoulder->y + rightShoulder->y) / 2 : notSeen;
    const MarathonBodyControlPoint *nose = find(strong, J::nose);
    const double lowest = std::max(shoulderY, nose ? nose->y : notSeen);
    const double tuckLine = *m_standingHipY - (m_crouched ? tuckReleaseDepth : tuckDepth) * m_torso;
    m_diagnostics.crouchThresholdY = tuckLine;
    if (lowest >= tuckLine && !jump.airborne) {
        if (!m_crouchSince)
            m_crouchSince = t;
        if (t - *m_crouchSince >= tuckConfirmSeconds)
            m_crouched = true;
    } else {
        m_crouchSince.reset();
        m_crouched = false;
    }
    const bool tucking = m_crouched;

    // Steering, in screen terms.
    const bool rightIsRight = m_labelledRightIsScreenRight;
    const auto screenRightElbow = pointOf(arms, rightIsRight ? J::rightElbow : J::leftElbow);
    const auto screenRightWrist = pointOf(arms, rightIsRight ? J::rightWrist : J::leftWrist);
    const auto screenLeftElbow = pointOf(arms, rightIsRight ? J::leftElbow : J::rightElbow);
    const auto screenLeftWrist = pointOf(arms, rightIsRight ? J::leftWrist : J::rightWrist);
    const double hipX = hip->point.x;
    const double leftLine = hipX - (m_direction == D::moveLeft ? heldSteeringMargin : steeringMargin) * m_torso;
    const double rightLine = hipX + (m_direction == D::moveRight ? heldSteeringMargin : steeringMargin) * m_torso;
    m_diagnostics.hipCenterX = hipX;
    m_diagnostics.leftTurnBoundaryX = leftLine;
    m_diagnostics.rightTurnBoundaryX = rightLine;
    if (!rightIsRight) {
        exchangeArmSides(m_diagnostics.estimatedJoints);
        exchangeArmSides(m_diagnostics.lowConfidenceJoints);
    }
    m_diagnostics.rightElbow = screenRightElbow;
    m_diagnostics.rightWrist = screenRightWrist;
    m_diagnostics.leftElbow = screenLeftElbow;
    m_diagnostics.leftWrist = screenLeftWrist;
    m_diagnostics.leftTurnElbowAcross = isBeyond(screenRightElbow, true, leftLine);
    m_diagnostics.leftTurnWristAcross = isBeyond(screenRightWrist, true, leftLine);
    m_diagnostics.rightTurnElbowAcross = isBeyond(screenLeftElbow, false, rightLine);
    m_diagnostics.rightTurnWristAcross = isBeyond(screenLeftWrist, false, rightLine);

    const bool leftPose = m_diagnostics.leftTurnElbowAcross == true && m_diagnostics.leftTurnWristAcross == true;
    const bool rightPose = m_diagnostics.rightTurnElbowAcross == true && m_diagnostics.rightTurnWristAcross == true;
    std::optional<D> target;
    if (leftPose && rightPose)
        m_diagnostics.isConflictingTurn = true;
    else if (leftPose)
        target = D::moveLeft;
    else if (rightPose)
        target = D::moveRight;

    if (!target) {
        // Letting the arm go needs no confirmation.
        m_direction = D::keepMiddle;
        m_candidate = D::keepMiddle;
        m_candidateSince.reset();
    } else if (m_direction == *target) {
        m_candidateSince.reset();
    } else {
        if (m_candidate != *target || !m_candidateSince) {
            m_candidate = *target;
            m_candidateSince = t;
        }
        if (t - *m_candidateSince >= steeringConfirmSeconds) {
            m_direction = *target;
            m_candidateSince.reset();
        }
    }
    const bool isConfirmingTurn = target && m_direction != *target;
    m_diagnostics.isConfirmingTurn = isConfirmingTurn;

    const MarathonBodyAction action = jump.airborne ? MarathonBodyAction::jumping
                                    : tucking       ? MarathonBodyAction::squatting
                                                    : MarathonBodyAction::standing;
    MarathonBodyPoseActionFrame frame = baseFrame(action, mirrorControls);
    if (jump.jump && m_jumpCooldown.accept(t))
        frame.triggeredAction = MarathonRunnerAction::jump;
    frame.jumpTrackingReady = jump.ready;
    frame.isJumpMotion = jump.candidate || jump.airborne;
    frame.confirmedStanding = action == MarathonBodyAction::standing && m_direction == D::keepMiddle
                           && !isConfirmingTurn && hip->source != SkiBody2DHipCenterSource::recent;
    finishDiagnostics();
    return frame;
}
