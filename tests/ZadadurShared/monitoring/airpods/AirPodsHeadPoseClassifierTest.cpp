/*
 * Checks how the classifier turns earbud pitch and yaw, in radians, into a posture state. The
 * table-driven cases call classifyRelative, which takes angles already measured from a neutral
 * pose, while classify is fed a stream in which the first sample becomes that neutral pose until
 * resetCalibration. In both paths a sample passes through the axis multipliers, is wrapped to a
 * half turn either side, and is then compared with pitch bounds before yaw. The last test sweeps
 * the shared bounds and demands the same answer from the camera rule.
 */
#include "monitoring/airpods/AirPodsHeadPoseClassifier.h"
#include "monitoring/CervicalPostureInference.h"
#include "monitoring/PostureThresholds.h"
#include "TestNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {
using State = CervicalPostureState;
using Direction = CervicalPostureState::StraightDirection;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Moves by one representable double, the smallest change that can flip a comparison. For a
// negative bound, below gives the larger magnitude: below(kUp) lies further up, and above(kUp) is
// just short of it.
double below(double value) { return std::nextafter(value, -kInf); }
double above(double value) { return std::nextafter(value, kInf); }

// The application's classifier: pitch as measured, yaw flipped into the camera's geometry, 8°.
AirPodsHeadPoseClassifier applicationClassifier(double thresholdDegrees = 8)
{
    // The -1 multiplies yaw, so a sensor yaw of 0.2 reaches the thresholds as -0.2, which counts
    // as a turn to the right.
    return AirPodsHeadPoseClassifier(AirPodsHeadPoseAxisMapping(1, -1), thresholdDegrees);
}

AirPodsHeadPoseSample relative(double pitch, double yaw, double roll = 0)
{
    // The timestamp is left null because the expected states depend on the angles alone.
    return AirPodsHeadPoseSample(pitch, yaw, roll, QDateTime());
}

struct ThresholdRow {
    const char *name;
    double degrees;
    // Expected result after clamping to 0 to 180 degrees and converting. 500 is cut to 180 and
    // gives π, -3 is raised to 0.
    double radians;
};

class ThresholdClamp : public ::testing::TestWithParam<ThresholdRow>
{
};

TEST_P(ThresholdClamp, StoresRadiansOfTheClampedDegrees)
{
    const auto &row = GetParam();
    // Tolerance: exact to the last bit for the stated values.
    EXPECT_DOUBLE_EQ(applicationClassifier(row.degrees).horizontalThreshold(), row.radians);
}

// Values that are not finite do not go to the nearest end of the range: both infinities and NaN
// fall back to 8 degrees, 0.1396 rad. The row names become test names, so they must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AirPodsHeadPoseClassifier, ThresholdClamp,
                         ::testing::Values(ThresholdRow{"eight", 8, 0.13962634015954636},
                                           ThresholdRow{"aboveHalfTurn", 500, kPi},
                                           ThresholdRow{"halfTurn", 180, kPi},
                                           ThresholdRow{"negative", -3, 0}, ThresholdRow{"zero", 0, 0},
                                           ThresholdRow{"infinite", kInf, 0.13962634015954636},
                                           ThresholdRow{"minusInfinite", -kInf, 0.13962634015954636},
                                           ThresholdRow{"notANumber", std::nan(""), 0.13962634015954636},
                                           ThresholdRow{"fifteen", 15, 15 * kPi / 180}),
                         [](const auto &info) { return std::string(info.param.name); });

struct ClassifyRow {
    const char *name;
    double pitch;
    // Yaw with the sensor's sign, before the mapping flips it.
    double yaw;
    State expected;
};

class ClassifyRelative : public ::testing::TestWithParam<ClassifyRow>
{
};

TEST_P(ClassifyRelative, ApplicationMappingAndEightDegrees)
{
    const auto &row = GetParam();
    const auto classifier = applicationClassifier();
    EXPECT_EQ(classifier.classifyRelative(relative(row.pitch, row.yaw)), row.expected)
        << "got " << classifier.classifyRelative(relative(row.pitch, row.yaw)).ordinal();
}

// These are 20, 10, 5, -12 and 8 degrees written out as literals instead of read from
// PostureThresholds, so a changed bound shows up here even while the earbud and camera rules still
// agree with each other.
constexpr double kSevereRadians = 0.3490658503988659;
constexpr double kModerateRadians = 0.17453292519943295;
constexpr double kSlight = 0.08726646259971647;
constexpr double kUp = -0.20943951023931953;
constexpr double kEight = 0.13962634015954636;

// Bounds are inclusive: the exact value already belongs to the stronger state. Downward pitch is
// decided first, then upward pitch, then yaw. When looking up, only the sign of the yaw counts,
// not the 8 degrees: a sensor yaw of 0.1 is centre when level but right when up. Zero yaw goes
// right and NaN goes left. An infinite pitch behaves like NaN, so the yaw of -0.2 decides and
// gives left.
INSTANTIATE_TEST_SUITE_P(
    AirPodsHeadPoseClassifier, ClassifyRelative,
    ::testing::Values(
        // Pitch boundaries, each exactly at and one step inside.
        ClassifyRow{"severeAt", kSevereRadians, 0, State::cervicalSpineEmergency},
        ClassifyRow{"severeBelow", below(kSevereRadians), 0, State::lookingDownSlightly},
        ClassifyRow{"moderateAt", kModerateRadians, 0, State::lookingDownSlightly},
        ClassifyRow{"moderateBelow", below(kModerateRadians), 0, State::lookingDownLessTenPercent},
        ClassifyRow{"slightAt", kSlight, 0, State::lookingDownLessTenPercent},
        ClassifyRow{"slightBelow", below(kSlight), 0, State::lookingStraight(Direction::center)},
        ClassifyRow{"upAt", kUp, 0, State::lookingUpRight},
        ClassifyRow{"upAbove", above(kUp), 0, State::lookingStraight(Direction::center)},
        // Looking down ignores the yaw.
        ClassifyRow{"downTurned", 0.2, 1.0, State::lookingDownSlightly},
        // Camera geometry: a positive sensor yaw is the user's right.
        ClassifyRow{"yawPlus", 0, 0.2, State::lookingStraight(Direction::right)},
        ClassifyRow{"yawMinus", 0, -0.2, State::lookingStraight(Direction::left)},
        ClassifyRow{"yawSmall", 0, 0.1, State::lookingStraight(Direction::center)},
        ClassifyRow{"yawAtRight", 0, kEight, State::lookingStraight(Direction::right)},
        ClassifyRow{"yawInsideRight", 0, below(kEight), State::lookingStraight(Direction::center)},
        ClassifyRow{"yawAtLeft", 0, -kEight, State::lookingStraight(Direction::left)},
        ClassifyRow{"yawInsideLeft", 0, above(-kEight), State::lookingStraight(Direction::center)},
        ClassifyRow{"upYawPlus", -0.3, 0.1, State::lookingUpRight},
        ClassifyRow{"upYawMinus", -0.3, -0.1, State::lookingUpLeft},
        ClassifyRow{"upYawZero", -0.3, 0, State::lookingUpRight},
        // Whole turns are taken off before the thresholds.
        ClassifyRow{"pitchWrapped", 2 * kPi + 0.4, 0, State::cervicalSpineEmergency},
        ClassifyRow{"pitchWrappedNegative", -2 * kPi - 0.3, 0, State::lookingUpRight},
        ClassifyRow{"yawWrapped", 0, 2 * kPi + 0.2, State::lookingStraight(Direction::right)},
        // A pitch that is not a number is classified by yaw alone; a yaw that is not a number is ahead.
        ClassifyRow{"pitchNaN", std::nan(""), 0.2, State::lookingStraight(Direction::right)},
        ClassifyRow{"yawNaN", 0, std::nan(""), State::lookingStraight(Direction::center)},
        ClassifyRow{"upYawNaN", -0.3, std::nan(""), State::lookingUpLeft},
        // Angles that cannot be wrapped step by step end quickly.
        ClassifyRow{"pitchInfinite", kInf, -0.2, State::lookingStraight(Direction::left)},
        ClassifyRow{"yawInfinite", 0.2, -kInf, State::lookingDownSlightly}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AirPodsHeadPoseClassifier, ThresholdZeroPutsAStraightZeroYawOnTheRight)
{
    // With a threshold of 0, a yaw of exactly 0 meets both the left and the right bound, so the
    // result shows that right is tested first. Any other yaw meets just one of them.
    const auto classifier = applicationClassifier(0);
    EXPECT_EQ(classifier.classifyRelative(relative(0, 0)), State::lookingStraight(Direction::right));
    EXPECT_EQ(classifier.classifyRelative(relative(0, -1e-9)), State::lookingStraight(Direction::left));
    EXPECT_EQ(classifier.classifyRelative(relative(0, 1e-9)), State::lookingStraight(Direction::right));
}

TEST(AirPodsHeadPoseClassifier, MultipliersApplyBeforeTheThresholds)
{
    // Both signs are the reverse of the application's mapping. A pitch of 0.4 becomes -0.4, past
    // the -0.209 bound for looking up, and -0.4 becomes 0.4, past the 0.349 bound for the severe
    // state.
    const AirPodsHeadPoseClassifier inverted(AirPodsHeadPoseAxisMapping(-1, 1), 8);
    EXPECT_EQ(inverted.classifyRelative(relative(0.4, 0)), State::lookingUpRight);
    EXPECT_EQ(inverted.classifyRelative(relative(0.4, 0.1)), State::lookingUpLeft);
    EXPECT_EQ(inverted.classifyRelative(relative(-0.4, 0)), State::cervicalSpineEmergency);
    // Sensor geometry unflipped: a positive yaw is the user's left.
    EXPECT_EQ(inverted.classifyRelative(relative(0, 0.2)), State::lookingStraight(Direction::left));
    EXPECT_EQ(inverted.axisMapping(), AirPodsHeadPoseAxisMapping(-1, 1));
    EXPECT_NE(inverted.axisMapping(), AirPodsHeadPoseAxisMapping(1, -1));
}

TEST(AirPodsHeadPoseClassifier, WrapKeepsTheHalfTurnEnds)
{
    struct Row {
        double in, out;
    };
    // Both +π and -π must survive as they are, so the range is closed at each end. 5π loses two
    // whole turns and must land on +π; landing on -π would miss by a full turn. For 1e6
    // std::remainder serves as an independent reference.
    for (const Row row : {Row{kPi, kPi}, Row{-kPi, -kPi}, Row{0.4, 0.4}, Row{2 * kPi + 0.4, 0.4},
                          Row{-2 * kPi - 0.4, -0.4}, Row{5 * kPi, kPi}, Row{1e6, std::remainder(1e6, 2 * kPi)}}) {
        // Tolerance 1e-9 rad: repeated subtraction of 2π loses a few bits.
        EXPECT_NEAR(AirPodsHeadPoseClassifier::wrapAngle(row.in), row.out, 1e-9) << row.in;
    }
    // At 1e17 neighbouring doubles are 16 apart, so subtracting 2π rounds back to the same number
    // and a plain subtraction loop would never end. No exact angle is meaningful at this size, so
    // only the range is checked.
    for (double huge : {1e300, -1e300, 1e17}) {
        const double wrapped = AirPodsHeadPoseClassifier::wrapAngle(huge);
        EXPECT_TRUE(wrapped >= -kPi && wrapped <= kPi) << huge;
    }
    EXPECT_TRUE(std::isnan(AirPodsHeadPoseClassifier::wrapAngle(kInf)));
    EXPECT_TRUE(std::isnan(AirPodsHeadPoseClassifier::wrapAngle(kNaN)));
}

TEST(AirPodsHeadPoseClassifier, ClassifyTakesTheFirstSampleAsBaselineUntilReset)
{
    auto classifier = applicationClassifier();
    // Taken as absolute angles these would be a severe downward pitch and a turned head. The yaw
    // lies close to π so that a later small turn crosses the wrap.
    const double pitch0 = 1.0, yaw0 = 3.0;
    EXPECT_EQ(classifier.classify(relative(pitch0, yaw0)), State::lookingStraight(Direction::center));
    EXPECT_EQ(classifier.classify(relative(pitch0 + 0.2, yaw0)), State::lookingDownSlightly);
    EXPECT_EQ(classifier.classify(relative(pitch0, yaw0)), State::lookingStraight(Direction::center));
    // The yaw difference is wrapped: 3.0 → −3.0 is a small turn of about 0.28 rad, not −6.
    EXPECT_EQ(classifier.classify(relative(pitch0, -3.0)), State::lookingStraight(Direction::right));
    // Measured against the old baseline, the next pitch would be 0.5 rad down and severe. Centre
    // proves that this sample became the new baseline, and the following one, 0.3 rad higher,
    // counts as looking up.
    classifier.resetCalibration();
    EXPECT_EQ(classifier.classify(relative(pitch0 + 0.5, 0)), State::lookingStraight(Direction::center));
    EXPECT_EQ(classifier.classify(relative(pitch0 + 0.5 - 0.3, 0)), State::lookingUpRight);
}

} // namespace

// Both rules read one threshold table: with the sensor's signs left as they are and the camera's 8°, the
// earbuds classify every angle, on and beside each bound, exactly as the camera rule does.
TEST(AirPodsHeadPoseClassifier, AgreesWithTheCameraRuleOnEveryBound)
{
    // Yaw is not flipped here because the same raw numbers go straight to the camera function.
    const AirPodsHeadPoseClassifier classifier(AirPodsHeadPoseAxisMapping(1, 1), PostureThresholds::horizontalYawDegrees);
    // Compared exactly, not within a tolerance: the sweep steps one double to each side of the
    // bound, so a difference in the last bit would already split the two rules.
    EXPECT_EQ(classifier.horizontalThreshold(), PostureThresholds::horizontalYaw);
    std::vector<double> pitches{0, kNaN}, yaws{0, kNaN};
    for (double bound : {PostureThresholds::severeDownPitch, PostureThresholds::moderateDownPitch,
                         PostureThresholds::slightDownPitch, PostureThresholds::lookingUpPitch})
        pitches.insert(pitches.end(), {below(bound), bound, above(bound)});
    for (double bound : {PostureThresholds::horizontalYaw, -PostureThresholds::horizontalYaw})
        yaws.insert(yaws.end(), {below(bound), bound, above(bound)});
    // 14 pitches by 8 yaws, including NaN on either or both axes.
    for (double pitch : pitches)
        for (double yaw : yaws)
            EXPECT_EQ(classifier.classifyRelative(relative(pitch, yaw)),
                      CervicalPostureInference::classifyCameraHeadPose(pitch, yaw))
                << "pitch " << pitch << ", yaw " << yaw;
}
