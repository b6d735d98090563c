// Torso yaw steering: configuration ranges, calibration, the shoulder/hip yaw blend, smoothing,
// direction hysteresis and the steering amount.
#include "pose/SkiBodyYawSteeringEstimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {
using J = SkiVision3DJoint;
using D = SkiBodyYawDirection;

// A left-right pair 0.4 m apart turned by yawDegrees about the vertical axis: yaw = asin(dz / span).
void putPair(SkiJointPositions &joints, J left, J right, double yawDegrees, double height)
{
    // The two points stay 0.4 m apart horizontally at any angle. For 20 degrees dz is 0.4 *
    // sin(20°), and asin(dz / 0.4) gives back 20. This holds up to 90 degrees, beyond which asin
    // folds back; the tests stay within 45.
    const double a = yawDegrees * std::numbers::pi / 180;
    joints[left] = {-0.2 * std::cos(a), height, -0.2 * std::sin(a)};
    joints[right] = {0.2 * std::cos(a), height, 0.2 * std::sin(a)};
}

SkiJointPositions torso(std::optional<double> shoulderYaw, std::optional<double> hipYaw)
{
    // A yaw that is not given leaves both joints of its pair out of the map, which is how a test
    // hides the shoulders or the hips.
    SkiJointPositions joints;
    if (shoulderYaw)
        putPair(joints, J::leftShoulder, J::rightShoulder, *shoulderYaw, 1.45);
    if (hipYaw)
        putPair(joints, J::leftHip, J::rightHip, *hipYaw, 1.0);
    return joints;
}

// With equal yaws the blend weights do not matter, since 0.65 + 0.35 = 1, so the torso yaw is the
// given angle.
SkiJointPositions turnedTorso(double yaw)
{
    return torso(yaw, yaw);
}

SkiBodyYawSteeringEstimator::Configuration config(std::int64_t frames, double smoothing, double enter,
                                                  double release, double full)
{
    // The last two values are the same for all tests that use this helper: a pair needs a
    // horizontal span of 0.05 m, and shoulders and hips may differ by at most 45 degrees.
    return {frames, smoothing, enter, release, full, 0.05, 45};
}

TEST(SkiBodyYawSteering, ConfigurationIsBroughtIntoRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    using C = SkiBodyYawSteeringEstimator::Configuration;
    // Zero calibration frames become 1. The release angle 15 is lowered to the enter angle 10,
    // because a direction must not be released above the angle that enters it, and the full angle
    // 5 is raised to 10.
    const C odd(0, 0.2, 10, 15, 5, 0.1, 30);
    EXPECT_EQ(odd.calibrationFrames, 1);
    EXPECT_EQ(odd.enterAngleDegrees, 10);
    EXPECT_EQ(odd.releaseAngleDegrees, 10);
    EXPECT_EQ(odd.fullSteeringAngleDegrees, 10);

    const C negative(-4, -1, -10, -3, -20, -1, -5);
    // Negative values become 0, except the span: it is divided by, so it is kept at 0.001 or more.
    EXPECT_EQ(negative, C(1, 0, 0, 0, 0, 0.001, 0));

    const C notANumber(3, nan, nan, nan, nan, nan, nan);
    EXPECT_EQ(notANumber, C(3, 0, 0, 0, 0, 0.001, 0));
    // Release is 6 and enter is 12, so the result 12 shows that the lower bound of the full angle
    // is the enter angle.
    const C fullFromEnter(3, 0.1, 12, 6, nan, 0.0001, 40);
    EXPECT_EQ(fullFromEnter.fullSteeringAngleDegrees, 12);
    EXPECT_EQ(fullFromEnter.minimumHorizontalSpan, 0.001);

    // Assigning afterwards stores the value as given.
    C assigned = odd;
    // The bounds are applied by the constructor alone, so 50 stays although the enter angle is 10.
    // Code that assigns fields has to keep the order of the angles itself.
    assigned.releaseAngleDegrees = 50;
    EXPECT_EQ(assigned.releaseAngleDegrees, 50);
}

TEST(SkiBodyYawSteering, TorsoYawBlendsShouldersAndHips)
{
    SkiBodyYawSteeringEstimator estimator(config(1, 0, 10, 5, 30));
    // Shoulders weigh more than hips: 13 + 3.5 = 16.5 degrees.
    EXPECT_NEAR(*estimator.torsoYawDegrees(torso(20, 10)), 0.65 * 20 + 0.35 * 10, 1e-9);
    EXPECT_NEAR(*estimator.torsoYawDegrees(torso(20, std::nullopt)), 20, 1e-9);
    EXPECT_NEAR(*estimator.torsoYawDegrees(torso(std::nullopt, -15)), -15, 1e-9);
    EXPECT_FALSE(estimator.torsoYawDegrees(torso(std::nullopt, std::nullopt)));
    EXPECT_NEAR(*estimator.torsoYawDegrees(torso(30, -15)), 0.65 * 30 - 0.35 * 15, 1e-9) << "45 apart still counts";
    // At 60 degrees apart the two pairs contradict each other, so there is no yaw at all, rather
    // than a mean of the two or the shoulders alone.
    EXPECT_FALSE(estimator.torsoYawDegrees(torso(30, -30)));

    // A pair seen nearly end-on (horizontal span under 5 cm) gives no yaw; the other pair stands alone.
    SkiJointPositions narrow = torso(20, 10);
    // These hips are about 0.014 m apart horizontally, under the 0.05 limit, so their 45-degree
    // direction is ignored and the shoulders' 20 remains.
    narrow[J::leftHip] = {0.0, 1.0, 0.0};
    narrow[J::rightHip] = {0.01, 1.0, 0.01};
    EXPECT_NEAR(*estimator.torsoYawDegrees(narrow), 20, 1e-9);
    SkiJointPositions notFinite = torso(20, 10);
    // One infinite coordinate rules out its whole pair, and the hips' 10 degrees are used.
    notFinite[J::rightShoulder].z = std::numeric_limits<double>::infinity();
    EXPECT_NEAR(*estimator.torsoYawDegrees(notFinite), 10, 1e-9);
}

TEST(SkiBodyYawSteering, CalibratesOnTheMedianOfTheFirstFrames)
{
    SkiBodyYawSteeringEstimator odd(config(3, 0, 10, 5, 30));
    // Until enough usable frames are in, the result is a centred frame with isCalibrated false.
    // That differs from no result, which means the torso could not be read.
    EXPECT_EQ(odd.process(turnedTorso(10), 0.0, 1), (SkiBodyYawSteeringFrame{0, 0, D::center, false}));
    EXPECT_EQ(odd.process({}, 0.05, 1), std::nullopt) << "an unusable frame does not count";
    EXPECT_EQ(odd.process(turnedTorso(30), 0.1, 1), (SkiBodyYawSteeringFrame{0, 0, D::center, false}));
    // The third usable frame completes the calibration and is already reported as calibrated,
    // still with a turn of 0. The yaws 10, 30 and 20 arrive unsorted, and their median is 20.
    EXPECT_EQ(odd.process(turnedTorso(20), 0.2, 1), (SkiBodyYawSteeringFrame{0, 0, D::center, true}));
    EXPECT_TRUE(odd.isCalibrated());
    EXPECT_NEAR(*odd.neutralYawDegrees(), 20, 1e-9);

    SkiBodyYawSteeringEstimator even(config(4, 0, 10, 5, 30));
    for (double yaw : {10.0, 40.0, 20.0, 30.0})
        even.process(turnedTorso(yaw), 0, 1);
    // With an even number the two middle values are averaged: 10, 20, 30, 40 gives 25.
    EXPECT_NEAR(*even.neutralYawDegrees(), 25, 1e-9);

    even.reset();
    EXPECT_FALSE(even.isCalibrated());
    EXPECT_FALSE(even.neutralYawDegrees());
    // After a reset all four frames are needed again, so this first one reports an uncalibrated
    // centre.
    EXPECT_EQ(even.process(turnedTorso(0), 1.0, 1), (SkiBodyYawSteeringFrame{0, 0, D::center, false}));
}

TEST(SkiBodyYawSteering, TurnSignFollowsTheMultiplier)
{
    auto turnFor = [](double yaw, double multiplier) -> std::optional<SkiBodyYawSteeringFrame> {
        // Each call gets its own estimator, calibrated on one straight frame, so the neutral yaw
        // is 0 and no direction or smoothing carries over between cases.
        SkiBodyYawSteeringEstimator estimator(config(1, 0, 10, 5, 30));
        estimator.process(turnedTorso(0), 0, 1);
        return estimator.process(turnedTorso(yaw), 0.1, multiplier);
    };
    const auto one = turnFor(20, 1);
    ASSERT_TRUE(one);
    EXPECT_NEAR(one->turnAngleDegrees, -20, 1e-9);
    EXPECT_EQ(one->direction, D::left);
    // Steering starts at the release angle, not at the enter angle: (20 - 5) / (30 - 5) = 0.6,
    // with the sign of the turn.
    EXPECT_NEAR(one->steering, -(20.0 - 5) / (30 - 5), 1e-9);
    // Just the sign of the multiplier counts, so 2 gives the same frame as 1 and -0.5 mirrors the
    // turn at its full size. Zero and non-finite values have no usable sign and give no frame.
    EXPECT_EQ(turnFor(20, 2), one);
    const auto mirrored = turnFor(20, -0.5);
    ASSERT_TRUE(mirrored);
    EXPECT_NEAR(mirrored->turnAngleDegrees, 20, 1e-9);
    EXPECT_EQ(mirrored->direction, D::right);
    for (double bad : {0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(turnFor(20, bad), std::nullopt) << bad;
}

TEST(SkiBodyYawSteering, SmoothsTheTurnWithTheTimeConstant)
{
    SkiBodyYawSteeringEstimator estimator(config(1, 0.1, 10, 5, 30));
    // The multiplier -1 makes the turn equal to the yaw, so the numbers below can be read without
    // changing signs.
    estimator.process(turnedTorso(0), 0.0, -1);
    EXPECT_NEAR(estimator.process(turnedTorso(20), 1.0, -1)->turnAngleDegrees, 20, 1e-9) << "first turn unsmoothed";
    const auto next = estimator.process(turnedTorso(0), 1.1, -1);
    // The step lasts 0.1 s, as long as the time constant, so a share of exp(-1) of the old turn is
    // left: about 7.36 of the 20 degrees.
    EXPECT_NEAR(next->turnAngleDegrees, 20 * std::exp(-1.0), 1e-9);
    // A time that does not move forward takes the new turn as it is.
    EXPECT_NEAR(estimator.process(turnedTorso(12), 1.1, -1)->turnAngleDegrees, 12, 1e-9);
}

TEST(SkiBodyYawSteering, DirectionsHaveHysteresis)
{
    // Exact turns, so the bounds themselves can be tested: the release angle is the turn this estimator
    // computes for an 8-degree torso, and a smoothing factor of 1 between turns within a factor two of
    // each other reproduces the new turn exactly.
    const double eight = *SkiBodyYawSteeringEstimator(config(1, 0, 10, 5, 30)).torsoYawDegrees(turnedTorso(8));
    SkiBodyYawSteeringEstimator estimator(config(1, 0, 10, eight, 30));
    estimator.process(turnedTorso(0), 0, 1);
    // The order matters, because each step starts from the direction the one before it left. From
    // centre, 9.9 is not enough and 10.5 enters left; 8 lies exactly on the release angle and
    // still holds, and 7.9 lets go. The last steps go from right to left and back without passing
    // centre, as 12 degrees is past the enter angle on either side.
    struct Step {
        double yaw;
        D direction;
    } steps[] = {
        {9.9, D::center}, {10.5, D::left}, {8, D::left},       {7.9, D::center}, {-9.9, D::center},
        {-10.5, D::right}, {-8, D::right}, {-7.9, D::center},  {-12, D::right},  {12, D::left},
        {-12, D::right},
    };
    double t = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.yaw);
        const auto frame = estimator.process(turnedTorso(step.yaw), t += 0.1, 1);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->direction, step.direction);
        // At 9.9 degrees the turn is already above the release angle, from which steering is
        // measured, yet it must stay 0 as long as no direction has been entered.
        if (step.direction == D::center) {
            EXPECT_EQ(frame->steering, 0);
        }
    }

    // A tracking gap drops back to centre but keeps the calibration.
    EXPECT_FALSE(estimator.process(torso(30, -30), t += 0.1, 1));
    // Eight degrees would be enough to hold a direction but not to enter one, so centre shows that
    // the direction was forgotten in the gap.
    const auto after = estimator.process(turnedTorso(8), t += 0.1, 1);
    EXPECT_EQ(after->direction, D::center);
    EXPECT_TRUE(after->isCalibrated);
}

TEST(SkiBodyYawSteering, SteeringSaturatesAtTheFullAngle)
{
    // The enter angle is 10 in all cases. Half way between 5 and 30 is 17.5, giving 0.5, and 45 is
    // cut to 1. With release and full both 10, a turn of 10.5 gives 0.5 / 0.001 = 500, which is
    // cut to 1 as well. A positive yaw steers negative.
    struct Case {
        double release, full, yaw, steering;
    } cases[] = {
        {5, 30, 17.5, -0.5}, {5, 30, 30, -1}, {5, 30, 45, -1}, {5, 30, -17.5, 0.5},
        // Release equal to full: the span is held at 0.001 degrees, so steering jumps to 1.
        {10, 10, 10.5, -1}, {10, 10, -10.5, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.yaw);
        SkiBodyYawSteeringEstimator estimator(config(1, 0, 10, c.release, c.full));
        estimator.process(turnedTorso(0), 0, 1);
        const auto frame = estimator.process(turnedTorso(c.yaw), 0.1, 1);
        ASSERT_TRUE(frame);
        EXPECT_NEAR(frame->steering, c.steering, 1e-9);
    }
}

TEST(SkiBodyYawSteering, WrapsAnglesIntoHalfCircle)
{
    // Both ends of the range stay as they are: 180 and -180 are not merged into one. Several full
    // turns are taken off as well, as in 725 - 720 = 5, and 190 becomes 190 - 360 = -170.
    const std::pair<double, double> table[] = {{0, 0}, {180, 180}, {-180, -180}, {190, -170}, {-190, 170},
                                               {540, 180}, {-350, 10}, {725, 5}};
    for (const auto &[in, out] : table)
        EXPECT_DOUBLE_EQ(wrapDegrees(in), out) << in;
}
} // namespace
