// The reading path's arithmetic: readings, the pose relative to the neutral attitude, the yaw drift
// compensation and the camera-assisted yaw reference.
#include "monitoring/airpods/AirPodsHeadPoseAttitudeSnapshot.h"
#include "monitoring/airpods/AirPodsVisionYawCompensator.h"
#include "monitoring/airpods/AirPodsYawDriftCompensator.h"
#include "TestNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Builds test input from radians in the order pitch, roll, yaw, which is not the pitch, yaw, roll
// order of the expected values further down. The motion time in seconds also moves the wall-clock
// timestamp from a fixed start, so a motion time of 1 lands 1000 ms after it and runs stay
// repeatable.
AirPodsHeadPoseAttitudeSnapshot snapshot(double pitch, double roll, double yaw, double motionTime = 0)
{
    return {HeadphoneAttitude::fromEulerAngles(pitch, roll, yaw),
            QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + qint64(motionTime * 1000)), motionTime};
}

TEST(AirPodsHeadphoneMotionReading, CarriesTheRawAnglesInDegreesAndTheRotationRateMagnitude)
{
    HeadphoneDeviceMotion motion;
    // The argument order puts 0.3 in roll and 0.2 in yaw. Three different values make a swapped
    // axis show up: yaw 0.2 rad must read -11.459°, roll 0.3 rad +17.189°.
    motion.attitude = HeadphoneAttitude::fromEulerAngles(0.1, 0.3, 0.2);
    // Chosen for a round length: sqrt(0.0009 + 0.0016 + 0.0144) = sqrt(0.0169) = 0.13.
    motion.rotationRate = {0.03, 0.04, 0.12};
    motion.timestamp = 42.5;
    const QDateTime arrival = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000);
    const auto reading = AirPodsHeadphoneMotionReading::make(motion, arrival);

    // Pitch and yaw change sign, roll does not.
    EXPECT_NEAR(reading.debugSample.rawPitchDegrees(), -5.729577951308232, 1e-9);
    EXPECT_NEAR(reading.debugSample.rawYawDegrees(), -11.459155902616464, 1e-9);
    EXPECT_NEAR(reading.debugSample.rawRollDegrees(), 17.188733853924695, 1e-9);
    EXPECT_EQ(reading.debugSample.timestamp(), arrival);
    EXPECT_NEAR(reading.rotationRateMagnitudeRadiansPerSecond, 0.13, 1e-12);
    EXPECT_EQ(reading.attitudeSnapshot.timestamp, arrival);
    // The motion's own clock is kept beside the arrival time, and the two must not be mixed: the
    // drift compensator works on plain seconds, the pose on a date and time.
    EXPECT_EQ(reading.attitudeSnapshot.motionTimestamp, 42.5);
}

TEST(RelativeHeadPose, IsZeroAgainstItselfAndCarriesTheCurrentTime)
{
    const auto baseline = snapshot(0.2, -0.4, 1.1, 1);
    auto current = baseline;
    // Only the time differs from the baseline, so the angles must stay zero while the pose's
    // timestamp shows which of the two snapshots it was taken from.
    current.timestamp = baseline.timestamp.addSecs(5);
    const auto pose = relativeHeadPose(current, baseline);
    ASSERT_TRUE(pose);
    EXPECT_NEAR(pose->pitch(), 0, 1e-12);
    EXPECT_NEAR(pose->yaw(), 0, 1e-12);
    EXPECT_NEAR(pose->roll(), 0, 1e-12);
    EXPECT_EQ(pose->timestamp(), current.timestamp);
}

struct HeadMotionCase
{
    // Becomes the suffix of the generated test name, so it has to be unique within the table and
    // made of characters gtest accepts, without spaces or dashes.
    const char *name;
    AirPodsHeadPoseAttitudeSnapshot baseline;
    AirPodsHeadPoseAttitudeSnapshot current;
    double yawOffset;
    // Expected pose in radians, listed as pitch, yaw, roll.
    double pitch, yaw, roll;
};

class RelativeHeadPoseTable : public testing::TestWithParam<HeadMotionCase>
{ };

TEST_P(RelativeHeadPoseTable, GivesThePoseOfTheRule)
{
    const HeadMotionCase &c = GetParam();
    const auto pose = relativeHeadPose(c.current, c.baseline, c.yawOffset);
    ASSERT_TRUE(pose);
    EXPECT_NEAR(pose->pitch(), c.pitch, 1e-9);
    EXPECT_NEAR(pose->yaw(), c.yaw, 1e-9);
    EXPECT_NEAR(pose->roll(), c.roll, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RelativeHeadPoseTable,
    testing::Values(
        // Head down is a negative turn about x, so a positive pose pitch.
        HeadMotionCase {"TiltForward", snapshot(0.1, 0, 0), snapshot(0.1 - 20 * kDegree, 0, 0), 0, 20 * kDegree, 0, 0},
        HeadMotionCase {"TurnLeftAboutZ", snapshot(0, 0, 0), snapshot(0, 0, 0.3), 0, 0, -0.3, 0},
        HeadMotionCase {"RollIsAboutY", snapshot(0, 0, 0), snapshot(0, 0.25, 0), 0, 0, 0, 0.25},
        // A yaw offset θ lowers the yaw by θ.
        HeadMotionCase {"YawOffsetLowersTheYaw", snapshot(0, 0, 0), snapshot(0, 0, 0.3), 0.1, 0, -0.4, 0},
        HeadMotionCase {"YawOffsetWraps", snapshot(0, 0, 0), snapshot(0, 0, 0), -3.5, 0, wrapHeadAngle(3.5), 0},
        // Straight up: roll folds into yaw and is reported as 0.
        HeadMotionCase {"VerticalSingularity", snapshot(0, 0, 0), snapshot(kPi / 2, 0.3, 0), 0, -kPi / 2, -0.3, 0},
        HeadMotionCase {"VerticalSingularityDown", snapshot(0, 0, 0), snapshot(-kPi / 2, 0, 0), 0, kPi / 2, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RelativeHeadPose, NeedsABaselineOfNonZeroLength)
{
    AirPodsHeadPoseAttitudeSnapshot zero;
    // A quaternion of length zero describes no rotation and cannot be normalised, so there is
    // nothing to measure against and the result is empty.
    zero.attitude.quaternion = {0, 0, 0, 0};
    EXPECT_FALSE(relativeHeadPose(snapshot(0, 0, 0), zero));
    // A current attitude of length zero becomes the identity.
    const auto pose = relativeHeadPose(zero, snapshot(0, 0, 0));
    ASSERT_TRUE(pose);
    EXPECT_EQ(pose->pitch(), 0);
}

// --- Drift ------------------------------------------------------------------------------------------

struct DriftCase
{
    const char *name;
    // The sign also sets the direction in which the offset is expected to move.
    double yawDegrees;
    double interval;     // s between updates
    double rotationRate; // rad/s
    double driftRate;    // °/s
    bool pulled;
};

class YawDriftTable : public testing::TestWithParam<DriftCase>
{ };

// Holds the head at one yaw for 3 s and checks the offset: untouched for the first 1.5 s, then moving
// towards the yaw by drift rate × interval per update, or never moving at all.
TEST_P(YawDriftTable, FollowsAStillHeadOnlyUnderTheRule)
{
    const DriftCase &c = GetParam();
    AirPodsYawDriftCompensator compensator;
    const double yaw = c.yawDegrees * kDegree;
    // The largest move one update may make, in radians: 1°/s at 0.1 s between updates is 0.1°.
    // With a drift rate of 0 it is 0, so any movement then fails the limit below.
    const double step = c.driftRate * kDegree * c.interval;
    int steps = 0;
    double returned = 0;
    // Time is computed from the index rather than summed up, and the small slack keeps the update
    // at exactly 3.0 s. At 0.1 s that makes 31 updates, the first at 0 s.
    for (int i = 0; i * c.interval <= 3.0 + 1e-9; ++i) {
        const double t = 100 + i * c.interval;
        const double before = compensator.offsetRadians;
        returned = compensator.update(yaw, t, c.rotationRate, c.driftRate);
        const double moved = compensator.offsetRadians - before;
        EXPECT_LE(std::abs(moved), step + 1e-12) << "at " << t;
        // The slack leaves out the update that falls on 1.5 s itself, which may already pull.
        if (i * c.interval < 1.5 - 1e-9) {
            EXPECT_EQ(compensator.offsetRadians, 0) << "pulled before 1.5 s, at " << t;
        }
        // A pull is a full step towards the yaw, never a partial one. The cases stay clear of the
        // point where the offset would reach the yaw: the closest, 2°/s against 5°, gets to about
        // 3.2°.
        if (moved != 0) {
            EXPECT_NEAR(moved, std::copysign(step, yaw), 1e-12);
            ++steps;
        }
        // The returned yaw already includes the offset moved by this same update, not the one from
        // before it.
        EXPECT_NEAR(returned, wrapHeadAngle(yaw - compensator.offsetRadians), 1e-12);
    }
    if (c.pulled) {
        // Every update from 1.5 s on moves it once.
        const int expected = int(std::floor((3.0 - 1.5) / c.interval + 1e-9)) + 1;
        // For 0.1 s this expects 15 + 1 = 16 moves, for 0.25 s 6 + 1 = 7. One move of tolerance
        // absorbs rounding in the timestamp differences around the 1.5 s threshold.
        EXPECT_NEAR(steps, expected, 1);
        EXPECT_GT(std::abs(compensator.offsetRadians), 0);
    } else {
        EXPECT_EQ(compensator.offsetRadians, 0);
        EXPECT_EQ(steps, 0);
    }
}

// The cases sit in pairs around the limits: 11.9° is pulled and 20° is not, 0.08 rad/s counts as
// still and 0.09 does not, updates 0.25 s apart keep the wait running and 0.3 s apart restart it
// each time. A quarter second is exact in binary, so the gap meets its limit without rounding.
INSTANTIATE_TEST_SUITE_P(
    Cases, YawDriftTable,
    testing::Values(DriftCase {"TenDegreesHeldStill", 10, 0.1, 0, 1, true},
                    DriftCase {"TenDegreesTheOtherWay", -10, 0.1, 0, 1, true},
                    DriftCase {"JustInsideTwelveDegrees", 11.9, 0.1, 0, 1, true},
                    DriftCase {"TwentyDegreesIsNeverPulled", 20, 0.1, 0, 1, false},
                    DriftCase {"UpdatesAQuarterSecondApart", 5, 0.25, 0, 1, true},
                    DriftCase {"UpdatesPointThreeSecondsApart", 5, 0.3, 0, 1, false},
                    DriftCase {"TurningAtTheStillLimit", 5, 0.1, 0.08, 1, true},
                    DriftCase {"TurningFasterThanStill", 5, 0.1, 0.09, 1, false},
                    DriftCase {"NoDriftRate", 5, 0.1, 0, 0, false},
                    DriftCase {"FasterDriftRate", 5, 0.1, 0, 2, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AirPodsYawDriftCompensator, AnyBreakRestartsTheWait)
{
    const double yaw = 8 * kDegree;
    AirPodsYawDriftCompensator compensator;
    double t = 0;
    // Feeds the same yaw every 0.1 s and advances the shared t before each update, so consecutive
    // calls join without a gap. The slack in the loop condition stops rounding from adding an
    // update: 1.4 s is 14 updates.
    auto hold = [&](double seconds, double rate = 0) {
        for (double end = t + seconds; t < end - 1e-9;) {
            t += 0.1;
            compensator.update(yaw, t, rate, 1);
        }
    };
    // Gives the compensator a first timestamp, so the following hold counts its full 1.4 s, just
    // short of the 1.5 s wait.
    compensator.update(yaw, t, 0, 1);
    hold(1.4);
    compensator.update(yaw, t + 0.1, 0.5, 1); // a quick turn
    t += 0.1;
    EXPECT_EQ(compensator.stableDuration, 0);
    hold(1.4);
    // The head has now been still for 2.8 s in total, yet nothing was pulled: the turn threw the
    // earlier 1.4 s away instead of pausing the count.
    EXPECT_EQ(compensator.offsetRadians, 0);
    // Had the gap been counted as still time, 1.4 + 0.4 s would have passed the wait.
    t += 0.4; // a gap longer than 0.25 s
    compensator.update(yaw, t, 0, 1);
    EXPECT_EQ(compensator.stableDuration, 0);
    compensator.update(yaw, t, 0, 1); // not after the previous update
    EXPECT_EQ(compensator.stableDuration, 0);
    hold(1.6);
    EXPECT_GT(compensator.offsetRadians, 0);
}

TEST(AirPodsYawDriftCompensator, NonFiniteInputsChangeNothing)
{
    AirPodsYawDriftCompensator compensator;
    // The state is preset to values other than the defaults, so a reset or a stray write by a
    // rejected update would be noticed.
    compensator.offsetRadians = 0.1;
    compensator.previousTimestamp = 5;
    compensator.stableDuration = 1;
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();

    // A yaw that is not finite counts as 0, giving 0 - 0.1 = -0.1. With a bad time or rotation
    // rate the yaw is still usable, and the existing offset is applied: 0.3 - 0.1 = 0.2.
    EXPECT_NEAR(compensator.update(nan, 5.1, 0, 1), -0.1, 1e-15);
    EXPECT_NEAR(compensator.update(0.3, nan, 0, 1), 0.2, 1e-15);
    EXPECT_NEAR(compensator.update(0.3, 5.1, inf, 1), 0.2, 1e-15);
    EXPECT_EQ(compensator.offsetRadians, 0.1);
    EXPECT_EQ(compensator.previousTimestamp, 5);
    EXPECT_EQ(compensator.stableDuration, 1);

    // The first finite update only remembers its time; yaws are wrapped.
    AirPodsYawDriftCompensator fresh;
    EXPECT_NEAR(fresh.update(2 * kPi + 0.2, 1, 0, 1), 0.2, 1e-12);
    EXPECT_EQ(fresh.previousTimestamp, 1);
}

// --- Camera reference -------------------------------------------------------------------------------

struct CameraCase
{
    const char *name;
    bool enabled;
    // In radians. Empty means the camera saw no face, which differs from a yaw of 0, a face
    // looking straight ahead.
    std::optional<double> cameraYaw;
    std::optional<double> latestAirPodsYaw;
    bool takesReference;
};

class VisionYawTable : public testing::TestWithParam<CameraCase>
{ };

TEST_P(VisionYawTable, TakesTheReferenceOnlyForAStraightAheadCameraYaw)
{
    const CameraCase &c = GetParam();
    AirPodsVisionYawCompensator compensator;
    compensator.setEnabled(c.enabled);
    // Has to be set before the camera yaw arrives, because that call takes the reference from the
    // value stored here.
    compensator.latestAirPodsYawRadians = c.latestAirPodsYaw;
    compensator.updateCameraYaw(c.cameraYaw);
    if (c.takesReference) {
        ASSERT_TRUE(compensator.referenceYawRadians);
        // The reference is the AirPods yaw itself, unchanged, and not the camera's: a camera yaw
        // of 0.2° with the AirPods at 5° stores 5°.
        EXPECT_EQ(*compensator.referenceYawRadians, *c.latestAirPodsYaw);
        // The next yaws are measured from it: 5° becomes about 0°.
        EXPECT_NEAR(compensator.correctedYaw(*c.latestAirPodsYaw), 0, 1e-12);
    } else {
        EXPECT_FALSE(compensator.referenceYawRadians);
        // Without a reference the yaw passes through uncorrected. The literal 5° is used because
        // the case's own AirPods yaw may be empty.
        EXPECT_NEAR(compensator.correctedYaw(5 * kDegree), 5 * kDegree, 1e-12);
    }
}

// The tolerance case is 0.3° in radians and still counts as straight ahead; the sign of the camera
// yaw does not matter. Each refused case breaks one condition and leaves the others met.
INSTANTIATE_TEST_SUITE_P(
    Cases, VisionYawTable,
    testing::Values(CameraCase {"PointTwoDegrees", true, 0.2 * kDegree, 5 * kDegree, true},
                    CameraCase {"MinusPointTwoDegrees", true, -0.2 * kDegree, 5 * kDegree, true},
                    CameraCase {"ExactlyTheTolerance", true, 0.005235987755982988, 5 * kDegree, true},
                    CameraCase {"PointFiveDegrees", true, 0.5 * kDegree, 5 * kDegree, false},
                    CameraCase {"CorrectionOff", false, 0.2 * kDegree, 5 * kDegree, false},
                    CameraCase {"NoFace", true, std::nullopt, 5 * kDegree, false},
                    CameraCase {"NotANumber", true, std::nan(""), 5 * kDegree, false},
                    CameraCase {"NoAirPodsYawYet", true, 0.0, std::nullopt, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AirPodsVisionYawCompensator, SwitchingOffForgetsTheReferenceButNotTheLatestYaw)
{
    AirPodsVisionYawCompensator compensator;
    compensator.setEnabled(true);
    compensator.latestAirPodsYawRadians = 0.1;
    compensator.updateCameraYaw(0.0);
    ASSERT_TRUE(compensator.referenceYawRadians);
    compensator.setEnabled(false);
    EXPECT_FALSE(compensator.referenceYawRadians);
    EXPECT_EQ(compensator.latestAirPodsYawRadians, 0.1);

    compensator.setEnabled(true);
    // Takes a new reference from the 0.1 kept while switched off, with no new AirPods reading, so
    // that clearReadings has both values to drop.
    compensator.updateCameraYaw(0.0);
    compensator.clearReadings();
    // Clearing drops the readings but leaves the setting alone, unlike setEnabled(false), which
    // keeps the latest yaw.
    EXPECT_TRUE(compensator.isEnabled);
    EXPECT_FALSE(compensator.referenceYawRadians);
    EXPECT_FALSE(compensator.latestAirPodsYawRadians);
}

} // namespace
