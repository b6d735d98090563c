// The Ski rules of calibrated frames: tuck with its release line, jumps and their cooldown, steering by
// an arm across the hip line with confirmation and hysteresis, mirroring, presence and labelled sides.
// Calibrated at standing hip y 0.7, torso 0.3, hip centre x 0.5, twenty frames from 1.00 to 1.95 s.
#include "SkiTestSupport.h"

#include <cmath>

namespace {

using J = EngineVision2DJoint;
using B = MarathonBodyAction;
using D = MarathonDirectionAction;
using A = MarathonRunnerAction;

SyntheticBody shouldersAt(double y)
{
    SyntheticBody body;
    body.shoulderDrop = y - (body.hipY - body.torso);
    return body;
}

// The arm shown on the screen's right swung to the left of the hip centre.
SyntheticBody leftTurn(double elbowX, double wristX)
{
    SyntheticBody body;
    body.screenRightElbow = ScreenPoint{elbowX, 0.5};
    body.screenRightWrist = ScreenPoint{wristX, 0.55};
    return body;
}

TEST(SkiBody2DControlRules, TuckBelowTheLineForAtLeast012Seconds)
{
    Skier skier;
    skier.calibrate();
    struct Step
    {
        double time;
        double shoulderY;
        B action;
        double line;
    };
    const Step steps[] = {
        {2.00, 0.40, B::standing, 0.655},
        {2.05, 0.66, B::standing, 0.655}, // the tuck pose begins
        {2.10, 0.66, B::standing, 0.655},
        {2.15, 0.66, B::standing, 0.655}, // 0.1 s: too short
        {2.20, 0.66, B::squatting, 0.655}, // 0.15 s
        {2.25, 0.63, B::squatting, 0.616}, // once tucked, the line rises to 0.616
        {2.30, 0.62, B::squatting, 0.616},
        {2.35, 0.61, B::standing, 0.616}, // above it: the tuck ends at once
        {2.40, 0.64, B::standing, 0.655},
    };
    for (const Step &step : steps) {
        const MarathonBodyPoseActionFrame frame = skier.at(step.time, shouldersAt(step.shoulderY));
        EXPECT_EQ(frame.bodyAction, step.action) << step.time;
        EXPECT_EQ(frame.continuousActions, step.action == B::squatting ? std::vector{A::crouch} : std::vector<A>{})
            << step.time;
        EXPECT_NEAR(*skier.diagnostics().crouchThresholdY, step.line, 1e-9) << step.time;
    }
}

TEST(SkiBody2DControlRules, JumpsAreJumpingAndSpacedByTheCooldown)
{
    struct Case
    {
        double spacing;
        std::size_t triggers;
    };
    for (const Case c : {Case{0.3, 1}, Case{0.5, 2}}) {
        SCOPED_TRACE(c.spacing);
        Skier skier(0.0002);
        skier.calibrate();
        std::vector<double> takeOffs, triggers;
        bool wasJumping = false, sawCandidate = false;
        for (int frame = 0; frame < 120; ++frame) {
            const double t = 2 + frame / 60.0;
            SyntheticBody body;
            body.lift = body.torso * (parabolicLift(t, 2.5, 0.2, 0.6) + parabolicLift(t, 2.5 + c.spacing, 0.2, 0.6));
            const MarathonBodyPoseActionFrame result = skier.at(t, body);
            const bool jumping = result.bodyAction == B::jumping;
            EXPECT_EQ(result.isJumpMotion || !jumping, true);
            sawCandidate = sawCandidate || (result.isJumpMotion && !jumping);
            if (jumping && !wasJumping)
                takeOffs.push_back(t);
            if (result.triggeredAction == A::jump)
                triggers.push_back(t);
            wasJumping = jumping;
            EXPECT_TRUE(skier.diagnostics().jumpTrackingAvailable);
            if (frame > 20) {
                EXPECT_TRUE(result.jumpTrackingReady) << t;
            }
        }
        EXPECT_TRUE(sawCandidate);
        ASSERT_EQ(takeOffs.size(), 2u);
        EXPECT_NEAR(takeOffs[1] - takeOffs[0], c.spacing, 1e-9);
        EXPECT_EQ(triggers.size(), c.triggers);
        EXPECT_EQ(triggers.front(), takeOffs.front());
    }
}

TEST(SkiBody2DControlRules, SteeringConfirmedAfterATenthOfASecondAndHeldWithAThinnerMargin)
{
    struct Step
    {
        double time;
        double elbowX, wristX;
        D direction;
        bool confirming;
        double leftLine;
    };
    const Step steps[] = {
        {2.00, 0.45, 0.42, D::keepMiddle, true, 0.47},
        {2.05, 0.45, 0.42, D::keepMiddle, true, 0.47},
        {2.10, 0.45, 0.42, D::moveLeft, false, 0.47},
        {2.15, 0.49, 0.49, D::moveLeft, false, 0.4925}, // may drift back while steering
        {2.20, 0.495, 0.49, D::keepMiddle, false, 0.4925}, // released at once
        {2.25, 0.45, 0.42, D::keepMiddle, true, 0.47},
    };
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "mirrored controls" : "unmirrored controls");
        Skier skier;
        skier.calibrate();
        for (const Step &step : steps) {
            const MarathonBodyPoseActionFrame frame = skier.at(step.time, leftTurn(step.elbowX, step.wristX), mirror);
            const D reported = step.direction == D::moveLeft ? (mirror ? D::moveRight : D::moveLeft) : step.direction;
            EXPECT_EQ(frame.directionAction, reported) << step.time;
            const std::vector<A> held = reported == D::moveLeft    ? std::vector{A::turnLeft}
                                      : reported == D::moveRight ? std::vector{A::turnRight}
                                                                 : std::vector<A>{};
            EXPECT_EQ(frame.continuousActions, held) << step.time;
            EXPECT_EQ(skier.diagnostics().isConfirmingTurn, step.confirming) << step.time;
            EXPECT_NEAR(*skier.diagnostics().leftTurnBoundaryX, step.leftLine, 1e-9) << step.time;
            EXPECT_NEAR(*skier.diagnostics().rightTurnBoundaryX, 0.53, 1e-9) << step.time;
            EXPECT_EQ(frame.isStanding, true);
            EXPECT_EQ(frame.isUprightStanding, step.direction == D::keepMiddle) << step.time;
            EXPECT_EQ(frame.confirmedStanding, step.direction == D::keepMiddle && !step.confirming) << step.time;
        }
    }
}

TEST(SkiBody2DControlRules, OnlyAWholeArmAcrossSteers)
{
    struct Case
    {
        const char *name;
        SyntheticBody body;
        D direction; // after 0.15 s
        std::optional<bool> elbowAcross, wristAcross;
        bool conflicting;
    };
    SyntheticBody noWrist = leftTurn(0.45, 0.42);
    noWrist.hidden = {J::rightWrist};
    SyntheticBody bothArms = leftTurn(0.45, 0.42);
    bothArms.screenLeftElbow = ScreenPoint{0.55, 0.5};
    bothArms.screenLeftWrist = ScreenPoint{0.58, 0.55};
    SyntheticBody rightTurn;
    rightTurn.screenLeftElbow = ScreenPoint{0.55, 0.5};
    rightTurn.screenLeftWrist = ScreenPoint{0.58, 0.55};
    const Case cases[] = {
        {"elbow and wrist across", leftTurn(0.45, 0.42), D::moveLeft, true, true, false},
        {"only the elbow across", leftTurn(0.45, 0.48), D::keepMiddle, true, false, false},
        {"a wrist never seen", noWrist, D::keepMiddle, true, std::nullopt, false},
        {"both arms across", bothArms, D::keepMiddle, true, true, true},
        {"the other arm across", rightTurn, D::moveRight, false, false, false},
    };
    for (const Case &c : cases) {
        Skier skier;
        SyntheticBody standing;
        standing.hidden = c.body.hidden;
        skier.calibrate(standing);
        MarathonBodyPoseActionFrame frame;
        for (double time : {2.00, 2.05, 2.10, 2.15})
            frame = skier.at(time, c.body);
        EXPECT_EQ(frame.directionAction, c.direction) << c.name;
        EXPECT_EQ(skier.diagnostics().leftTurnElbowAcross, c.elbowAcross) << c.name;
        EXPECT_EQ(skier.diagnostics().leftTurnWristAcross, c.wristAcross) << c.name;
        EXPECT_EQ(skier.diagnostics().isConflictingTurn, c.conflicting) << c.name;
    }
}

TEST(SkiBody2DControlRules, LosingTheUpperBodyClearsSteeringAndTuck)
{
    Skier skier;
    skier.calibrate();
    SyntheticBody tuckedTurn = leftTurn(0.45, 0.42);
    tuckedTurn.shoulderDrop = 0.26;
    tuckedTurn.screenRightElbow->y = tuckedTurn.screenRightWrist->y = 0.7;
    for (double time : {2.00, 2.05, 2.10, 2.15})
        skier.at(time, tuckedTurn);
    const MarathonBodyPoseActionFrame tucked = skier.at(2.20, tuckedTurn);
    ASSERT_EQ(tucked.bodyAction, B::squatting);
    ASSERT_EQ(tucked.directionAction, D::moveLeft);

    // Only the legs are seen for 0.6 s: no pose, and steering and tuck start over.
    SyntheticBody legs = tuckedTurn;
    legs.hidden = {J::nose, J::neck, J::leftShoulder, J::rightShoulder, J::leftElbow, J::rightElbow, J::leftWrist,
                   J::rightWrist, J::leftEye, J::rightEye, J::leftEar, J::rightEar};
    for (double time : {2.25, 2.5, 2.8}) {
        EXPECT_EQ(skier.at(time, legs), plainFrame(B::noPose)) << time;
        EXPECT_TRUE(skier.diagnostics().isCalibrated) << time;
    }
    const MarathonBodyPoseActionFrame back = skier.at(2.85, tuckedTurn);
    EXPECT_EQ(back.bodyAction, B::standing) << "the tuck needs its 0.12 s again";
    EXPECT_EQ(back.directionAction, D::keepMiddle) << "the turn needs its 0.1 s again";
    EXPECT_TRUE(skier.diagnostics().isConfirmingTurn);

    // Lost for longer than 0.65 s: calibration is lost as well.
    skier.at(3.0, legs);
    EXPECT_EQ(skier.at(3.55, tuckedTurn).bodyAction, B::calibrating);
    EXPECT_FALSE(skier.diagnostics().isCalibrated);
}

// Calibrated facing an unmirrored camera, the labelled right side shows on the screen's left: a left
// turn is the labelled left arm across, and the diagnostics name joints by screen side.
TEST(SkiBody2DControlRules, LabelledSidesFollowTheCalibration)
{
    Skier skier;
    SyntheticBody facing;
    facing.rightSideOnScreenRight = false;
    skier.calibrate(facing);
    SyntheticBody turn = leftTurn(0.45, 0.42);
    turn.rightSideOnScreenRight = false;
    MarathonBodyPoseActionFrame frame;
    for (double time : {2.00, 2.05, 2.10})
        frame = skier.at(time, turn);
    EXPECT_EQ(frame.directionAction, D::moveLeft);
    ASSERT_TRUE(skier.diagnostics().rightElbow);
    EXPECT_NEAR(skier.diagnostics().rightElbow->x, 0.45, 1e-9) << "the labelled left elbow";
    EXPECT_NEAR(skier.diagnostics().leftElbow->x, 0.5 - 0.1 - 0.02, 1e-9) << "the labelled right elbow";

    // The labelled left wrist turns weak: first estimated from its neighbours, then used once it has
    // held still; both listed under the screen's right wrist.
    turn.confidences[J::leftWrist] = 0.3f;
    skier.at(2.15, turn);
    EXPECT_EQ(skier.diagnostics().estimatedJoints, std::set{J::rightWrist});
    skier.at(2.20, turn);
    EXPECT_EQ(skier.diagnostics().estimatedJoints, std::set{J::rightWrist});
    frame = skier.at(2.25, turn);
    EXPECT_EQ(skier.diagnostics().lowConfidenceJoints, std::set{J::rightWrist});
    EXPECT_TRUE(skier.diagnostics().estimatedJoints.empty());
    EXPECT_EQ(frame.directionAction, D::moveLeft);
}

} // namespace
