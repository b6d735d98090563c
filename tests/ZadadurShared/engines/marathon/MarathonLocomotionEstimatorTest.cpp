// Running in place as a running speed: the score of swinging wrists, knees and ankles, the eased speed,
// and the resets, freezes and gaps.
#include "marathon/MarathonLocomotionEstimator.h"

#include "SyntheticBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

using B = MarathonBodyAction;

enum class Swinging { all, wrists, knees, ankles };

// A standing body (torso 0.3, upright) whose wrists, knees and ankles (or only one pair of them, the
// others held still) swing sideways together along a triangle wave: `step` screen units per frame,
// turning every seven frames. At 30 frames per second a step of 0.015 is 0.05 torso lengths, 1.5 torso
// lengths per second, with a swing of 0.35.
MarathonBodyControlPose runningPose(int frame, double step, Swinging swinging = Swinging::all)
{
    SyntheticPoseStream still(1, 0);
    MarathonBodyControlPose pose = still.pose({});
    const int phase = frame % 14;
    const double offset = (phase <= 7 ? phase : 14 - phase) * step;
    const struct
    {
        std::optional<MarathonBodyControlPoint> *joint;
        Swinging pair;
    } joints[] = {{&pose.leftWrist, Swinging::wrists}, {&pose.rightWrist, Swinging::wrists},
                  {&pose.leftKnee, Swinging::knees},   {&pose.rightKnee, Swinging::knees},
                  {&pose.leftAnkle, Swinging::ankles}, {&pose.rightAnkle, Swinging::ankles}};
    for (const auto &j : joints) {
        if (swinging == Swinging::all || swinging == j.pair)
            (*j.joint)->x += offset;
    }
    return pose;
}

double frameTime(int frame)
{
    return double(frame) / 30;
}

TEST(MarathonLocomotionEstimator, FirstUpdateIsZeroWhateverTheMotion)
{
    MarathonLocomotionEstimator estimator;
    EXPECT_EQ(estimator.update(runningPose(3, 0.05), B::standing, 4), 0);
    EXPECT_EQ(estimator.samples().size(), 1u);
    EXPECT_EQ(estimator.lastTimestamp(), 4);
}

TEST(MarathonLocomotionEstimator, SwingingJointsSetTheTargetSpeed)
{
    struct Case
    {
        const char *name;
        double step; // screen units per frame
        double target; // m/s
        Swinging swinging = Swinging::all;
    };
    const Case cases[] = {
        // Score per weight 1.5 (path 1.5 torso lengths per second, swing above 0.3): 4.8 x 1.5.
        {"1.5 torso lengths per second", 0.015, 7.2},
        // Path capped at 5 per second: 4.8 x 5 = 24, capped at 10.
        {"very fast", 0.05, 10},
        // A swing of 0.105 torso lengths is still.
        {"still", 0.0045, 0},
        // One pair alone scores its share of the weights (wrists and knees 0.175 each, ankles 0.15 each,
        // of 1 in all, the still joints counting in the total): 4.8 x 1.5 x 0.35 and 4.8 x 1.5 x 0.3.
        {"the wrists alone", 0.015, 2.52, Swinging::wrists},
        {"the knees alone", 0.015, 2.52, Swinging::knees},
        {"the ankles alone", 0.015, 2.16, Swinging::ankles},
    };
    for (const Case &c : cases) {
        MarathonLocomotionEstimator estimator;
        double speed = 0;
        for (int frame = 0; frame < 150; ++frame)
            speed = estimator.update(runningPose(frame, c.step, c.swinging), B::standing, frameTime(frame));
        EXPECT_NEAR(speed, c.target, 1e-6) << c.name;
        EXPECT_EQ(estimator.samples().size(), 14u) << "0.45 s of frames";
    }
}

TEST(MarathonLocomotionEstimator, StillPlayerDecaysToExactlyZero)
{
    MarathonLocomotionEstimator estimator;
    int frame = 0;
    for (; frame < 98; ++frame) // ends at the rest position of the swing
        estimator.update(runningPose(frame, 0.015), B::standing, frameTime(frame));
    ASSERT_NEAR(estimator.speed(), 7.2, 1e-6);
    // Standing still: after twelve frames the swing left in the window is under 0.12 torso lengths, the
    // target is 0 and the speed falls at 14 per second, to exactly 0 once below 0.08.
    const double perFrame = std::exp(-14.0 / 30);
    double previous = estimator.speed();
    bool snapped = false;
    for (int still = 1; still <= 30; ++still, ++frame) {
        const double speed = estimator.update(runningPose(0, 0), B::standing, frameTime(frame));
        EXPECT_LE(speed, previous + 1e-9) << still;
        if (still > 12) {
            const double eased = previous * perFrame;
            if (eased < 0.08) {
                EXPECT_EQ(speed, 0) << still;
                snapped = true;
            } else {
                EXPECT_NEAR(speed, eased, 1e-12) << still;
            }
        }
        previous = speed;
    }
    EXPECT_TRUE(snapped);
    EXPECT_EQ(estimator.speed(), 0);
}

TEST(MarathonLocomotionEstimator, GapsJumpsAndLostBodies)
{
    auto running = [] {
        MarathonLocomotionEstimator estimator;
        for (int frame = 0; frame < 90; ++frame)
            estimator.update(runningPose(frame, 0.015), B::standing, frameTime(frame));
        return estimator;
    };

    // A frame 0.5 s after the previous one drops the speed and starts a new window.
    MarathonLocomotionEstimator gap = running();
    EXPECT_EQ(gap.update(runningPose(90, 0.015), B::standing, frameTime(89) + 0.5), 0);
    EXPECT_EQ(gap.samples().size(), 1u);
    // So does time going backwards.
    MarathonLocomotionEstimator backwards = running();
    EXPECT_EQ(backwards.update(runningPose(90, 0.015), B::standing, frameTime(80)), 0);
    EXPECT_EQ(backwards.samples().size(), 1u);

    // A jump or a squat freezes the speed and restarts the window after it.
    for (B action : {B::jumping, B::squatting}) {
        MarathonLocomotionEstimator frozen = running();
        const double before = frozen.speed();
        for (int frame = 90; frame < 105; ++frame) {
            EXPECT_EQ(frozen.update(runningPose(frame, 0.015), action, frameTime(frame)), before) << frame;
            EXPECT_TRUE(frozen.samples().empty());
        }
        frozen.update(runningPose(105, 0.015), B::standing, frameTime(105));
        EXPECT_EQ(frozen.samples().size(), 1u);
    }

    // Whatever loses the body resets to 0.
    struct Case
    {
        const char *name;
        std::optional<MarathonBodyControlPose> pose;
        B action;
        double time;
    };
    MarathonBodyControlPose noHip = runningPose(90, 0.015);
    noHip.leftHip.reset();
    MarathonBodyControlPose weakShoulder = runningPose(90, 0.015);
    weakShoulder.rightShoulder->confidence = 0.4;
    MarathonBodyControlPose offPicture = runningPose(90, 0.015);
    offPicture.rightHip->y = std::numeric_limits<double>::infinity();
    MarathonBodyControlPose shortTorso = runningPose(90, 0.015);
    for (auto *shoulder : {&shortTorso.leftShoulder, &shortTorso.rightShoulder})
        (*shoulder)->y = 0.7 - 0.05;
    const Case cases[] = {
        {"no pose", std::nullopt, B::standing, frameTime(90)},
        {"no pose detected", runningPose(90, 0.015), B::noPose, frameTime(90)},
        {"calibrating", runningPose(90, 0.015), B::calibrating, frameTime(90)},
        {"a missing hip", noHip, B::standing, frameTime(90)},
        {"a weak shoulder", weakShoulder, B::standing, frameTime(90)},
        {"a hip that is not finite", offPicture, B::standing, frameTime(90)},
        {"a torso of 0.05", shortTorso, B::standing, frameTime(90)},
        {"a timestamp that is not a number", runningPose(90, 0.015), B::standing, std::nan("")},
    };
    for (const Case &c : cases) {
        MarathonLocomotionEstimator estimator = running();
        ASSERT_GT(estimator.speed(), 7);
        EXPECT_EQ(estimator.update(c.pose, c.action, c.time), 0) << c.name;
        EXPECT_EQ(estimator.speed(), 0) << c.name;
        EXPECT_TRUE(estimator.samples().empty()) << c.name;
        EXPECT_FALSE(estimator.lastTimestamp()) << c.name;
    }

    MarathonLocomotionEstimator reset = running();
    reset.reset();
    EXPECT_EQ(reset.speed(), 0);
    EXPECT_TRUE(reset.samples().empty());
}

} // namespace
