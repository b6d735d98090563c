/*
 * Turns 2D joint frames into the Ski game's body actions, starting with calibration of the
 * standing body. Each frame yields two point sets: strong points alone feed the calibration, while
 * a steadied set that admits weaker points feeds the arm memory and the hip centre. Until a
 * standing hip height is known, classify hands over to calibrate, and afterwards to
 * classifyCalibrated. Short-lived memories of weak points, arm offsets, hips and shoulders bridge
 * joints that vanish briefly. These memories compare times, so timestamps must increase; one that
 * does not triggers a reset.
 */
#include "bodycontrol/SkiBody2DActionClassifier.h"
#include "bodycontrol/SkiBody2DClassifierShared.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

using J = EngineVision2DJoint;
using SkiBody2DClassifierShared::find;
using SkiBody2DClassifierShared::strongConfidence;

constexpr double weakConfidence = 0.2;
constexpr double reliabilityGap = 0.65; // longer without a reliable body resets the classifier
constexpr double weakObservationGap = 0.12;
constexpr double weakObservationReach = 0.3; // torso lengths between frames
constexpr double weakObservationSettle = 0.06;
constexpr double memoryLifetime = 0.3; // arm offsets and the last direct hip centre
constexpr std::size_t calibrationSampleCount = 20;
constexpr double shortestCalibrationTorso = 0.08;
constexpr double narrowestCalibrationShoulders = 0.06;
constexpr double calibrationSpread = 0.15; // torso lengths of hip height

// Both ends are included, and NaN fails.
bool inUnitRange(double value)
{
    return value >= 0 && value <= 1;
}

// An arm joint and the two neighbours from which it can be placed again when it is lost.
struct ArmJoint
{
    J joint;
    J anchors[2];
};
// In this order: the estimation of one joint never uses another estimate.
constexpr ArmJoint armJoints[] = {
    {J::leftElbow, {J::leftWrist, J::leftShoulder}},
    {J::rightElbow, {J::rightWrist, J::rightShoulder}},
    {J::leftWrist, {J::leftElbow, J::leftShoulder}},
    {J::rightWrist, {J::rightElbow, J::rightShoulder}},
};

// The values must not be empty, since the sum is divided by their count; calibrate calls it with
// at least 20 samples.
double mean(const std::vector<double> &values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

} // namespace

// Undoes the axis exchange of the incoming frame and drops points that are faint or outside the
// picture. A point (0.8, 0.7) becomes x = 1 - 0.7 = 0.3 and y = 1 - 0.8 = 0.2; in a mirrored frame
// x is 0.7. No frame gives an empty set, which later steps treat like a frame without joints.
SkiBody2DPoints SkiBody2DActionClassifier::screenPoints(const std::optional<EngineVision2DFrame> &frame,
                                                        double minimumConfidence)
{
    SkiBody2DPoints points;
    if (!frame)
        return points;
    for (const auto &[joint, point] : frame->points) {
        const double confidence = point.confidence;
        if (!std::isfinite(confidence) || !(confidence >= minimumConfidence) || !inUnitRange(point.x)
            || !inUnitRange(point.y))
            continue;
        points[joint] = MarathonBodyControlPoint{frame->isMirrored ? point.y : 1 - point.y, 1 - point.x, confidence};
    }
    return points;
}

MarathonBodyPoseActionFrame SkiBody2DActionClassifier::baseFrame(MarathonBodyAction action, bool mirror) const
{
    using D = MarathonDirectionAction;
    D direction = m_direction;
    // Mirroring changes only what is reported. The stored direction keeps its own side, so
    // switching the option between frames does not disturb the tracking.
    if (mirror && direction != D::keepMiddle)
        direction = direction == D::moveLeft ? D::moveRight : D::moveLeft;
    MarathonBodyPoseActionFrame frame;
    frame.bodyAction = action;
    frame.directionAction = direction;
    if (direction == D::moveLeft)
        frame.continuousActions.push_back(MarathonRunnerAction::turnLeft);
    else if (direction == D::moveRight)
        frame.continuousActions.push_back(MarathonRunnerAction::turnRight);
    if (action == MarathonBodyAction::squatting)
        frame.continuousActions.push_back(MarathonRunnerAction::crouch);
    frame.isStanding = action == MarathonBodyAction::standing;
    frame.isUprightStanding = frame.isStanding && direction == D::keepMiddle;
    frame.jumpTrackingReady = true;
    return frame;
}

// Forgets the crouch and the lean, including a lean still waiting to be confirmed, but leaves the
// calibration and the joint memories alone.
void SkiBody2DActionClassifier::clearControls()
{
    m_crouchSince.reset();
    m_crouched = false;
    m_direction = MarathonDirectionAction::keepMiddle;
    m_candidate = MarathonDirectionAction::keepMiddle;
    m_candidateSince.reset();
}

MarathonBodyPoseActionFrame SkiBody2DActionClassifier::classify(const std::optional<EngineVision2DFrame> &frame,
                                                                double timestamp, bool mirrorControls)
{
    const double t = timestamp;
    // Comparisons with NaN are false, so such a time would slip past the checks below and be
    // stored as the last one.
    if (!std::isfinite(t)) {
        reset();
        return baseFrame(MarathonBodyAction::noPose, false);
    }
    // A repeated or earlier time resets, and so does going more than 0.65 s without a reliable
    // body, because the player may have moved or changed since.
    if ((m_lastTime && *m_lastTime >= t) || (m_lastReliableTime && t - *m_lastReliableTime > reliabilityGap))
        reset();
    m_lastTime = t;
    // Cleared before the helpers run, as they add their findings for this frame to it.
    m_diagnostics = SkiBody2DControlDiagnostics();

    const SkiBody2DPoints strong = screenPoints(frame, strongConfidence);
    const SkiBody2DPoints usable = stabilisedPoints(frame, t);
    // The memory is fed from the steadied points, which contain no estimated joints, so a guess
    // never becomes the basis for further guesses.
    updateArmMemory(usable, t);
    const std::optional<HipCenter> hip = hipCenter(usable, t);
    if (hip) {
        m_diagnostics.hipCenterSource = hip->source;
        m_diagnostics.hipCenterX = hip->point.x;
    }
    // Calibration is given only strong points, since its averages serve as the reference for the
    // frames after it.
    if (!m_standingHipY)
        return calibrate(strong, t);
    return classifyCalibrated(strong, usable, hip, t, mirrorControls);
}

// Points of confidence 0.5 or more are used at once. A weaker one (from 0.2) is used only after it has
// stayed near the same place for 0.06 s, so that a flickering guess does not steer.
SkiBody2DPoints SkiBody2DActionClassifier::stabilisedPoints(const std::optional<EngineVision2DFrame> &frame,
                                                            double timestamp)
{
    const SkiBody2DPoints candidates = screenPoints(frame, weakConfidence);
    SkiBody2DPoints usable;
    for (const auto &[joint, point] : candidates) {
        if (point.confidence.value_or(0) >= strongConfidence) {
            usable[joint] = point;
            // A joint that turns weak after being strong starts a new settling time.
            m_weakObservations.erase(joint);
            continue;
        }
        double stableSince = timestamp;
        const auto memory = m_weakObservations.find(joint);
        // The run continues when the joint was seen at most 0.12 s ago and moved at most 0.3 torso
        // lengths, which is 0.075 for a torso of 0.25. The distance is taken from the previous
        // sighting, so a slow steady movement is still accepted.
        if (memory != m_weakObservations.end() && timestamp - memory->second.time <= weakObservationGap
            && std::hypot(point.x - memory->second.point.x, point.y - memory->second.point.y)
                   <= weakObservationReach * m_torso)
            stableSince = memory->second.stableSince;
        m_weakObservations[joint] = ObservationMemory{point, timestamp, stableSince};
        // At 30 frames per second a steady weak joint is used from its third frame, 0.067 s after
        // the first.
        if (timestamp - stableSince >= weakObservationSettle) {
            usable[joint] = point;
            m_diagnostics.lowConfidenceJoints.insert(joint);
        }
    }
    // A joint absent from this frame loses its run, so a flickering one has to settle again each
    // time it returns.
    std::erase_if(m_weakObservations, [&](const auto &entry) { return !candidates.contains(entry.first); });
    return usable;
}

void SkiBody2DActionClassifier::updateArmMemory(const SkiBody2DPoints &usable, double timestamp)
{
    for (const ArmJoint &arm : armJoints) {
        const MarathonBodyControlPoint *joint = find(usable, arm.joint);
        if (!joint)
            continue;
        // The memory is rebuilt whole at each sighting, so offsets to neighbours hidden now are
        // dropped and those that remain share one age.
        ArmMemory memory{timestamp, {}};
        for (J anchor : arm.anchors) {
            // The offset leads from the neighbour to the joint: a wrist at (0.70, 0.40) with its
            // elbow at (0.60, 0.45) stores (0.10, -0.05).
            if (const MarathonBodyControlPoint *point = find(usable, anchor))
                memory.offsets[anchor] = MarathonBodyControlPoint{joint->x - point->x, joint->y - point->y};
        }
        m_armMemory[arm.joint] = std::move(memory);
    }
}

// An arm joint lost for a moment is put back where its remembered offsets from the visible neighbours
// place it, so that a steering arm moving fast (and blurred) keeps steering.
SkiBody2DPoints SkiBody2DActionClassifier::withEstimatedArms(const SkiBody2DPoints &usable, double timestamp)
{
    SkiBody2DPoints points = usable;
    for (const ArmJoint &arm : armJoints) {
        // Looks in the measured set, not in the copy being filled, so an elbow estimated earlier
        // in this loop does not help to place the wrist.
        if (usable.contains(arm.joint))
            continue;
        // The age counts from the last real sighting; estimates do not refresh it, so a lost arm
        // is carried for at most 0.3 s.
        const auto memory = m_armMemory.find(arm.joint);
        if (memory == m_armMemory.end() || timestamp - memory->second.time > memoryLifetime)
            continue;
        double sumX = 0, sumY = 0;
        int count = 0;
        for (const auto &[anchor, offset] : memory->second.offsets) {
            if (const MarathonBodyControlPoint *point = find(usable, anchor)) {
                sumX += point->x + offset.x;
                sumY += point->y + offset.y;
                ++count;
            }
        }
        if (count == 0)
            continue;
        // Each visible neighbour proposes a place and the proposals are averaged: (0.72, 0.35) and
        // (0.74, 0.35) give (0.73, 0.35). The low confidence keeps an estimate distinguishable
        // from a strong point.
        const MarathonBodyControlPoint estimate{sumX / count, sumY / count, weakConfidence};
        // An arm that would lie outside the picture stays missing.
        if (inUnitRange(estimate.x) && inUnitRange(estimate.y)) {
            points[arm.joint] = estimate;
            m_diagnostics.estimatedJoints.insert(arm.joint);
        }
    }
    return points;
}

// Tries the sources from best to weakest: both hips, the root joint, one hip with the remembered
// pair, and last the movement of the shoulders. The chosen source is returned along with the
// point.
std::optional<SkiBody2DActionClassifier::HipCenter> SkiBody2DActionClassifier::hipCenter(const SkiBody2DPoints &usable,
                                                                                         double timestamp)
{
    const MarathonBodyControlPoint *leftHip = find(usable, J::leftHip);
    const MarathonBodyControlPoint *rightHip = find(usable, J::rightHip);
    std::optional<HipCenter> direct;
    if (leftHip && rightHip) {
        m_hipPair = HipPair{*leftHip, *rightHip};
        direct = HipCenter{{(leftHip->x + rightHip->x) / 2, (leftHip->y + rightHip->y) / 2},
                           SkiBody2DHipCenterSource::hips};
    } else if (const MarathonBodyControlPoint *root = find(usable, J::root)) {
        direct = HipCenter{*root, SkiBody2DHipCenterSource::root};
    } else if (m_hipPair && (leftHip || rightHip)) {
        // The remembered centre moves by as much as the visible hip has moved. With a pair at x
        // 0.45 and 0.55 and the left hip now at 0.48, the centre goes from 0.50 to 0.53. The pair
        // itself is not changed, so the shift is measured from the last frame with both hips.
        const MarathonBodyControlPoint &seen = leftHip ? *leftHip : *rightHip;
        const MarathonBodyControlPoint &remembered = leftHip ? m_hipPair->left : m_hipPair->right;
        direct = HipCenter{{(m_hipPair->left.x + m_hipPair->right.x) / 2 + seen.x - remembered.x,
                            (m_hipPair->left.y + m_hipPair->right.y) / 2 + seen.y - remembered.y},
                           SkiBody2DHipCenterSource::singleHip};
    }
    if (direct) {
        // The shoulders are stored as they were at this moment, so that the fallback below can
        // measure how far they have moved since.
        HipCenterMemory memory{direct->point, timestamp, {}};
        for (J shoulder : {J::leftShoulder, J::rightShoulder}) {
            if (const MarathonBodyControlPoint *point = find(usable, shoulder))
                memory.anchors[shoulder] = *point;
        }
        m_lastHipCenter = std::move(memory);
        return direct;
    }

    // Both hips hidden for a moment (an arm in front of them): the centre follows the shoulders.
    if (!m_lastHipCenter || timestamp - m_lastHipCenter->time > memoryLifetime)
        return std::nullopt;
    double sumX = 0, sumY = 0;
    int count = 0;
    for (const auto &[anchor, then] : m_lastHipCenter->anchors) {
        if (const MarathonBodyControlPoint *now = find(usable, anchor)) {
            sumX += now->x - then.x;
            sumY += now->y - then.y;
            ++count;
        }
    }
    // With no shoulder visible both then and now there is no movement to follow, and the division
    // below would have no count.
    if (count == 0)
        return std::nullopt;
    // Adds the shoulders' average movement. The memory is not refreshed here, so the 0.3 s limit
    // runs from the last directly seen centre and the fallback cannot prolong itself.
    return HipCenter{{m_lastHipCenter->point.x + sumX / count, m_lastHipCenter->point.y + sumY / count},
                     SkiBody2DHipCenterSource::recent};
}

// Gathers standing samples until 20 of them agree, then fixes the hip height and torso length used
// as references. The jump recognizer runs alongside on the same frames, so it can already have
// learned its ground when calibration ends.
MarathonBodyPoseActionFrame SkiBody2DActionClassifier::calibrate(const SkiBody2DPoints &strong, double timestamp)
{
    const MarathonBodyControlPoint *leftShoulder = find(strong, J::leftShoulder);
    const MarathonBodyControlPoint *rightShoulder = find(strong, J::rightShoulder);
    const MarathonBodyControlPoint *leftHip = find(strong, J::leftHip);
    const MarathonBodyControlPoint *rightHip = find(strong, J::rightHip);
    MarathonBodyPoseActionFrame frame;
    if (!leftShoulder || !rightShoulder || !leftHip || !rightHip) {
        // Passing no pose ends a take-off candidate, yet lets the recognizer keep its ground
        // through a short gap.
        m_jump.update(nullptr, timestamp, strongConfidence);
        clearControls();
        // One frame without all four strong joints discards the samples, so the average never
        // mixes poses from before and after a loss.
        m_hipSamples.clear();
        m_torsoSamples.clear();
        frame = baseFrame(MarathonBodyAction::noPose, false);
    } else {
        // The reset in classify measures its gap from here, so frames without these joints do not
        // extend it.
        m_lastReliableTime = timestamp;
        MarathonBodyControlPose pose;
        pose.leftShoulder = *leftShoulder;
        pose.rightShoulder = *rightShoulder;
        pose.leftHip = *leftHip;
        pose.rightHip = *rightHip;
        m_jump.update(&pose, timestamp, strongConfidence);
        const double hipY = (leftHip->y + rightHip->y) / 2;
        // Vertical distance only, positive when the hips are below the shoulders; a body bent
        // sideways or upside down therefore gives a small or negative value and fails the test
        // below.
        const double torso = hipY - (leftShoulder->y + rightShoulder->y) / 2;
        // A short torso or narrow shoulders (a body seen from the side, or far away) add nothing.
        if (torso > shortestCalibrationTorso && std::abs(leftShoulder->x - rightShoulder->x) > narrowestCalibrationShoulders) {
            m_hipSamples.push_back(hipY);
            m_torsoSamples.push_back(torso);
            if (m_hipSamples.size() >= calibrationSampleCount) {
                const auto [lowest, highest] = std::minmax_element(m_hipSamples.begin(), m_hipSamples.end());
                // The hips may spread by less than 0.15 of this frame's torso: 0.0375 for a torso
                // of 0.25. A crouch or a jump during calibration exceeds that.
                if (calibrationSpread * torso > *highest - *lowest) {
                    m_standingHipY = mean(m_hipSamples);
                    m_torso = mean(m_torsoSamples);
                    // Notes on which side of the screen the hip labelled right appears while the
                    // player stands.
                    m_labelledRightIsScreenRight = rightHip->x > leftHip->x;
                } else {
                    // An unsteady batch is dropped whole, so another 20 samples are needed before
                    // the next attempt.
                    m_hipSamples.clear();
                    m_torsoSamples.clear();
                }
            }
        }
        // The frame that completes the calibration still reports calibrating; the next one with a
        // valid time and no reset goes to classifyCalibrated.
        frame = baseFrame(MarathonBodyAction::calibrating, false);
    }
    m_diagnostics.standingHipY = m_standingHipY;
    m_diagnostics.isCalibrated = m_standingHipY.has_value();
    m_diagnostics.calibrationSamples = int(m_hipSamples.size());
    return frame;
}
