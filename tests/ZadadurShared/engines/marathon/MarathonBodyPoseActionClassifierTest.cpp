// The runner's body-pose classifier over synthetic pose streams: calibration, lean with hysteresis and
// arming, the jump-preparation window before a squat, jump triggers and the standing height.
#include "marathon/MarathonBodyPoseActionClassifier.h"

#include "SyntheticBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using B = MarathonBodyAction;
using D = MarathonDirectionAction;
using A = MarathonRunnerAction;

// A classifier fed at a fixed frame rate; the n-th frame (from 0) is at n / fps seconds.
struct Player
{
    explicit Player(double jitter = 0.0002, double fps = 30,
                    MarathonBodyPoseActionTuning tuning = MarathonBodyPoseActionTuning::runnerGame())
        : classifier(tuning), stream(27, jitter), fps(fps)
    {
    }

    double time() const { return frames / fps; }
    MarathonBodyPoseActionFrame next(const SyntheticBody &body)
    {
        return classifier.classify(stream.pose(body), double(frames++) / fps);
    }
    MarathonBodyPoseActionFrame nextWithout()
    {
        return classifier.classify(std::nullopt, double(frames++) / fps);
    }
    void calibrate(const SyntheticBody &body = {})
    {
        for (int i = 0; i < classifier.tuning().calibrationFrames(); ++i)
            next(body);
        ASSERT_TRUE(classifier.isCalibrated());
    }

    MarathonBodyPoseActionClassifier classifier;
    SyntheticPoseStream stream;
    double fps;
    int frames = 0;
};

SyntheticBody tilted(double degrees)
{
    SyntheticBody body;
    body.tiltDegrees = degrees;
    return body;
}

// The whole upper body lowered (knees bent) by a number of shoulder widths.
SyntheticBody dipped(double shoulderWidths)
{
    SyntheticBody body;
    body.shoulderDrop = body.hipDrop = shoulderWidths * body.shoulderWidth;
    return body;
}

MarathonBodyPoseActionFrame unmeasured(B action)
{
    MarathonBodyPoseActionFrame frame;
    frame.bodyAction = action;
    frame.jumpTrackingReady = true;
    return frame;
}

TEST(MarathonBodyPoseActionClassifier, TuningIsBoundedWhenBuilt)
{
    const double nan = std::nan("");
    const MarathonBodyPoseActionTuning loose(0, 0.5, 0.2, -1, nan, 12, std::nullopt, 20, 0.05, -2, 0, 0.45, 0.5);
    EXPECT_EQ(loose.calibrationFrames(), 1);
    EXPECT_EQ(loose.jumpPrepWindowSeconds(), 0);
    EXPECT_EQ(loose.squatConfirmSeconds(), 0);
    EXPECT_EQ(loose.directionEnterAngleDegrees(), 12) << "no enter angle: the angle threshold";
    EXPECT_EQ(loose.directionReleaseAngleDegrees(), 12) << "never beyond the enter angle";
    EXPECT_EQ(loose.directionStabilityFrames(), 1);
    EXPECT_EQ(loose.standingStableFrames(), 1);

    const MarathonBodyPoseActionTuning negative(5, 0.5, 0.2, 0.3, 0.1, 15, -4, -3, 0.05, 3, 3, 0.45, 0.5);
    EXPECT_EQ(negative.directionEnterAngleDegrees(), 0);
    EXPECT_EQ(negative.directionReleaseAngleDegrees(), 0);
    const MarathonBodyPoseActionTuning notANumber(5, 0.5, 0.2, 0.3, 0.1, 15, nan, nan, 0.05, 3, 3, 0.45, 0.5);
    EXPECT_EQ(notANumber.directionEnterAngleDegrees(), 0);
    EXPECT_EQ(notANumber.directionReleaseAngleDegrees(), 0);

    const MarathonBodyPoseActionTuning game = MarathonBodyPoseActionTuning::runnerGame();
    EXPECT_EQ(game, MarathonBodyPoseActionTuning(30, 0.5, 0.2, 0.35, 0.12, 15, 15, 6, 0.05, 3, 3, 0.45, 0.5));
}

TEST(MarathonBodyPoseActionClassifier, CalibratesOnThirtyMeasuredFrames)
{
    Player player;
    const SyntheticBody body = tilted(2);
    for (int frame = 1; frame <= 30; ++frame) {
        SCOPED_TRACE(frame);
        if (frame == 10) {
            // Frames without a usable pair of shoulders do not count.
            EXPECT_EQ(player.nextWithout(), unmeasured(B::noPose));
            SyntheticBody weak = body;
            weak.confidences[EngineVision2DJoint::rightShoulder] = 0.49f;
            EXPECT_EQ(player.next(weak), unmeasured(B::noPose));
        }
        EXPECT_EQ(player.next(body), unmeasured(B::calibrating));
        EXPECT_EQ(player.classifier.isCalibrated(), frame == 30);
    }
    ASSERT_TRUE(player.classifier.baseShoulderCenterY());
    EXPECT_NEAR(*player.classifier.baseShoulderCenterY(), 0.4, 0.0005);
    EXPECT_NEAR(*player.classifier.baseShoulderAngleDegrees(), 2, 0.2);

    const MarathonBodyPoseActionFrame first = player.next(body);
    EXPECT_EQ(first.bodyAction, B::standing);
    ASSERT_TRUE(first.debug);
    EXPECT_NEAR(first.debug->shoulderWidth, 0.2, 0.001);
    EXPECT_NEAR(first.debug->shoulderAngleDegrees, 2, 0.2);
    EXPECT_NEAR(first.debug->diffY, 0, 0.001);
}

TEST(MarathonBodyPoseActionClassifier, NeutralTiltIsTheMedianOfTheCalibration)
{
    Player player(0);
    for (int frame = 0; frame < 29; ++frame)
        player.next(tilted(2));
    player.next(tilted(40)); // one outlier moves a mean, not the median
    EXPECT_NEAR(*player.classifier.baseShoulderAngleDegrees(), 2, 1e-9);

    MarathonBodyPoseActionTuning even(4, 0.5, 0.2, 0.35, 0.12, 15, std::nullopt, 6, 0.05, 3, 3, 0.45, 0.5);
    Player four(0, 30, even);
    for (double degrees : {1.0, 9.0, 3.0, 5.0})
        four.next(tilted(degrees));
    EXPECT_NEAR(*four.classifier.baseShoulderAngleDegrees(), 4, 1e-9) << "mean of the two middle values";
}

TEST(MarathonBodyPoseActionClassifier, LeanNeedsArmingThreeFramesAndHysteresis)
{
    struct Phase
    {
        double lean;
        std::vector<D> directions; // one per frame
    };
    const std::vector<Phase> phases = {
        // Right after calibration a strong lean is ignored until three neutral frames arm the direction.
        {20, {D::keepMiddle, D::keepMiddle, D::keepMiddle, D::keepMiddle}},
        {3, {D::keepMiddle, D::keepMiddle, D::keepMiddle}},
        {16, {D::keepMiddle, D::keepMiddle, D::moveLeft, D::moveLeft}},
        {7, {D::moveLeft, D::moveLeft, D::moveLeft}}, // above the release angle: kept
        {5, {D::moveLeft, D::moveLeft, D::keepMiddle, D::keepMiddle}},
        {-16, {D::keepMiddle, D::keepMiddle, D::moveRight, D::moveRight}},
        {-7, {D::moveRight, D::moveRight}},
        {16, {D::moveRight, D::moveRight, D::moveLeft}}, // straight across to the other side
    };
    Player player;
    player.calibrate();
    for (const Phase &phase : phases) {
        for (std::size_t i = 0; i < phase.directions.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "lean " << phase.lean << ", frame " << i + 1);
            const MarathonBodyPoseActionFrame frame = player.next(tilted(phase.lean));
            EXPECT_EQ(frame.directionAction, phase.directions[i]);
            const std::vector<A> held = phase.directions[i] == D::moveLeft    ? std::vector{A::turnLeft}
                                      : phase.directions[i] == D::moveRight ? std::vector{A::turnRight}
                                                                            : std::vector<A>{};
            EXPECT_EQ(frame.continuousActions, held);
            EXPECT_EQ(frame.bodyAction, B::standing);
        }
    }

    // A lost pose disarms: the next lean waits for three neutral frames again.
    EXPECT_EQ(player.nextWithout().bodyAction, B::noPose);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(player.next(tilted(20)).directionAction, D::keepMiddle) << i;
}

TEST(MarathonBodyPoseActionClassifier, StandingIsConfirmedAfterThreeUprightFrames)
{
    Player player;
    player.calibrate();
    const bool confirmed[] = {false, false, true, true};
    for (bool expected : confirmed) {
        const MarathonBodyPoseActionFrame frame = player.next({});
        EXPECT_TRUE(frame.isStanding);
        EXPECT_TRUE(frame.isUprightStanding);
        EXPECT_EQ(frame.confirmedStanding, expected);
    }
    // Leaning beyond the enter angle is standing but not upright, and restarts the count.
    const MarathonBodyPoseActionFrame leaning = player.next(tilted(20));
    EXPECT_TRUE(leaning.isStanding);
    EXPECT_FALSE(leaning.isUprightStanding);
    EXPECT_FALSE(leaning.confirmedStanding);
    EXPECT_FALSE(player.next({}).confirmedStanding);
}

TEST(MarathonBodyPoseActionClassifier, NoSquatInsideThePreparationWindow)
{
    // Shoulder width 0.2: preparation at a dip of 0.04, squat at 0.1. At 30 frames per second the
    // window opened by the first dip covers the next ten frames (10/30 s <= 0.35 s).
    struct Case
    {
        const char *name;
        MarathonBodyPoseActionTuning tuning;
        std::vector<std::pair<double, B>> dips; // shoulder widths, expected action
    };
    std::vector<std::pair<double, B>> runner = {{0.3, B::standing}};
    for (int i = 0; i < 10; ++i)
        runner.push_back({0.6, B::standing});
    for (int i = 0; i < 30; ++i) // a held squat stays a squat: the expired window does not reopen
        runner.push_back({0.6, B::squatting});
    runner.push_back({0, B::standing});
    const Case cases[] = {
        {"runner game", MarathonBodyPoseActionTuning::runnerGame(), runner},
        {"no window: the squat confirms after 0.12 s",
         MarathonBodyPoseActionTuning(30, 0.5, 0.2, 0, 0.12, 15, std::nullopt, 6, 0.05, 3, 3, 0.45, 0.5),
         {{0.6, B::standing},
          {0.6, B::standing},
          {0.6, B::standing},
          {0.6, B::standing},
          {0.6, B::squatting},
          {0.1, B::standing}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Player player(0.0002, 30, c.tuning);
        player.calibrate();
        for (int i = 0; i < 5; ++i)
            player.next({});
        for (std::size_t i = 0; i < c.dips.size(); ++i) {
            const auto &[dip, expected] = c.dips[i];
            const MarathonBodyPoseActionFrame frame = player.next(dipped(dip));
            ASSERT_EQ(frame.bodyAction, expected) << "frame " << i;
            EXPECT_EQ(frame.continuousActions,
                      expected == B::squatting ? std::vector{A::crouch} : std::vector<A>{});
            EXPECT_NEAR(frame.debug->diffY, dip * 0.2, 0.002);
        }
    }
}

// Take-offs found by the hip-jump recognizer, spaced 0.3 s and 0.5 s apart at 60 frames per second.
TEST(MarathonBodyPoseActionClassifier, JumpTriggersAreSpacedByTheCooldown)
{
    struct Case
    {
        double spacing;
        int triggers;
    };
    for (const Case c : {Case{0.3, 1}, Case{0.5, 2}}) {
        SCOPED_TRACE(c.spacing);
        Player player(0.0002, 60);
        player.calibrate();
        std::vector<double> takeOffs, triggers;
        bool wasJumping = false;
        while (player.time() < 3) {
            const double t = player.time();
            SyntheticBody body;
            body.lift = body.torso * (parabolicLift(t, 1.5, 0.2, 0.6) + parabolicLift(t, 1.5 + c.spacing, 0.2, 0.6));
            const MarathonBodyPoseActionFrame frame = player.next(body);
            const bool jumping = frame.bodyAction == B::jumping;
            if (jumping && !wasJumping)
                takeOffs.push_back(t);
            if (frame.triggeredAction == A::jump)
                triggers.push_back(t);
            wasJumping = jumping;
        }
        ASSERT_EQ(takeOffs.size(), 2u);
        EXPECT_NEAR(takeOffs[1] - takeOffs[0], c.spacing, 1e-9);
        EXPECT_EQ(triggers.size(), std::size_t(c.triggers));
        EXPECT_EQ(triggers.front(), takeOffs.front());
    }
}

TEST(MarathonBodyPoseActionClassifier, StandingHeightFollowsFivePercentPerFrame)
{
    Player player(0);
    player.calibrate();
    SyntheticBody lower;
    lower.shoulderDrop = 0.03; // below the preparation dip of 0.04
    double expectedBase = *player.classifier.baseShoulderCenterY();
    for (int i = 0; i < 20; ++i) {
        const MarathonBodyPoseActionFrame frame = player.next(lower);
        ASSERT_TRUE(frame.debug);
        EXPECT_NEAR(frame.debug->baseY, expectedBase, 1e-12) << i;
        expectedBase += 0.05 * (frame.debug->shoulderCenterY - expectedBase);
        EXPECT_NEAR(*player.classifier.baseShoulderCenterY(), expectedBase, 1e-12) << i;
    }
    EXPECT_NEAR(expectedBase, 0.4 + 0.03 * (1 - std::pow(0.95, 20)), 1e-9);
}

TEST(MarathonBodyPoseActionClassifier, UnusablePosesGiveNoPose)
{
    const double nan = std::nan("");
    struct Case
    {
        const char *name;
        std::optional<MarathonBodyControlPose> pose;
        double timestamp;
    };
    SyntheticPoseStream stream(5, 0);
    const MarathonBodyControlPose good = stream.pose({});
    MarathonBodyControlPose withoutShoulder = good;
    withoutShoulder.rightShoulder.reset();
    MarathonBodyControlPose weakShoulder = good;
    weakShoulder.leftShoulder->confidence = 0.4;
    MarathonBodyControlPose nanShoulder = good;
    nanShoulder.leftShoulder->x = nan;
    MarathonBodyControlPose nanConfidence = good;
    nanConfidence.rightShoulder->confidence = nan;
    const Case cases[] = {
        {"no pose", std::nullopt, 2},
        {"a timestamp that is not a number", good, nan},
        {"an infinite timestamp", good, std::numeric_limits<double>::infinity()},
        {"a missing shoulder", withoutShoulder, 2},
        {"a weak shoulder", weakShoulder, 2},
        {"a shoulder off the picture", nanShoulder, 2},
        {"a confidence that is not a number", nanConfidence, 2},
    };
    for (const Case &c : cases) {
        Player player;
        player.calibrate();
        EXPECT_EQ(player.classifier.classify(c.pose, c.timestamp), unmeasured(B::noPose)) << c.name;
        EXPECT_TRUE(player.classifier.isCalibrated()) << c.name;
    }

    // An absent confidence counts as sufficient.
    MarathonBodyControlPose unknown = good;
    unknown.leftShoulder->confidence.reset();
    unknown.rightShoulder->confidence.reset();
    Player player;
    player.calibrate();
    EXPECT_EQ(player.classifier.classify(unknown, 5).bodyAction, B::standing);

    player.classifier.reset();
    EXPECT_FALSE(player.classifier.isCalibrated());
    EXPECT_FALSE(player.classifier.baseShoulderCenterY());
    EXPECT_EQ(player.classifier.classify(good, 6).bodyAction, B::calibrating);
}

} // namespace
