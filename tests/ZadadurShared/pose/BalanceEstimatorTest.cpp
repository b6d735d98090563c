// The 3D joint names and the sideways balance estimate: mass model, support base, margins, state
// hysteresis, bone plausibility, tracking gaps and the recent-safe history.
#include "pose/SkiBalanceEstimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
using J = SkiVision3DJoint;

// Metres; x towards the body's right, y up, z in depth.
SkiJointPositions standingPose()
{
    // Holds all 17 joints and mirrors left and right about x = 0, so the sideways parts cancel and
    // the centre of mass lies at x = 0. Tests derive their poses from this one by changing single
    // joints.
    return {
        {J::topHead, {0, 1.75, 0}},       {J::centerHead, {0, 1.65, 0}},     {J::centerShoulder, {0, 1.45, 0}},
        {J::spine, {0, 1.2, 0}},          {J::root, {0, 1.0, 0}},            {J::leftShoulder, {-0.2, 1.45, 0}},
        {J::rightShoulder, {0.2, 1.45, 0}}, {J::leftElbow, {-0.25, 1.15, 0}}, {J::rightElbow, {0.25, 1.15, 0}},
        {J::leftWrist, {-0.27, 0.9, 0}},  {J::rightWrist, {0.27, 0.9, 0}},  {J::leftHip, {-0.1, 1.0, 0}},
        {J::rightHip, {0.1, 1.0, 0}},     {J::leftKnee, {-0.1, 0.5, 0}},    {J::rightKnee, {0.1, 0.5, 0}},
        {J::leftAnkle, {-0.1, 0.08, 0}},  {J::rightAnkle, {0.1, 0.08, 0}},
    };
}

// Every joint but the ankles moved sideways by dx. Only the shanks' centres of mass (fraction 0.57
// towards the ankle, weight 0.059 each) do not follow fully, so the centre of mass moves by
// dx * (1 - 2 * 0.059 * 0.57).
SkiJointPositions leaningPose(double dx)
{
    SkiJointPositions joints = standingPose();
    // Bound by reference so that the copy is changed in place. The ankles stay put because they
    // define the support; moving them too would shift the support along with the body and leave no
    // lean to measure.
    for (auto &[joint, position] : joints) {
        if (joint != J::leftAnkle && joint != J::rightAnkle)
            position.x += dx;
    }
    return joints;
}
// About 0.9327: a lean of 0.1 m moves the centre of mass by 0.0933 m.
constexpr double kLeanShare = 1 - 2 * 0.059 * 0.57;

constexpr double kHeight = 1.8;
// Support: ankles at +-0.1, widened by 0.03 * 1.8 on each side.
constexpr double kHalfWidth = 0.1 + 0.03 * kHeight;

SkiBalanceEstimator::Configuration chainConfiguration()
{
    // The values are given by position, so they depend on the order in which Configuration
    // declares its members.
    return {0.12, 0.18, 0.3, 0.3, 0.5, 5.0, 1.0};
}

SkiBalanceEstimator::Configuration unsmoothedConfiguration()
{
    // The two leading zeros switch the smoothing off, so a single step of the pose shows in full
    // in the next result. The rest matches chainConfiguration.
    return {0, 0, 0.3, 0.3, 0.5, 5.0, 1.0};
}

TEST(SkiVision3DJoint, NamesAndOrder)
{
    const auto &all = J::allCases();
    // Stops here on a wrong count, because the fixed indices up to 16 would otherwise read past
    // the end.
    ASSERT_EQ(all.size(), 17u);
    EXPECT_EQ(all[0], J::root);
    EXPECT_EQ(all[8], J::centerShoulder);
    EXPECT_EQ(all[16], J::rightWrist);
    EXPECT_EQ(J::fromRawValue("rightWrist"), J(J::rightWrist));
    // Names must match exactly, including case; near misses and the empty string give no joint.
    for (const char *other : {"RightWrist", "rightwrist", "right_wrist", "right wrist", ""})
        EXPECT_FALSE(J::fromRawValue(QString::fromLatin1(other))) << other;
    for (J joint : all)
        EXPECT_EQ(J::fromRawValue(joint.rawValue()), joint);
    EXPECT_EQ(J(J::centerHead).bodyJoint(), BodyJoint3D::centerHead);
    EXPECT_EQ(J(J::rightHip).bodyJoint(), BodyJoint3D::rightHip);
}

TEST(SkiBalanceEstimator, SegmentWeightsAddUpToOne)
{
    double sum = 0;
    for (double w : SkiBalanceEstimator::segmentWeights)
        sum += w;
    // Only with a total of one does the weighted sum follow the body: moving every joint by the
    // same distance then moves the centre of mass by exactly that distance.
    EXPECT_NEAR(sum, 1.0, 1e-12);
}

TEST(SkiBalanceEstimator, CentredStanceHasFullMargins)
{
    SkiBalanceEstimator estimator(chainConfiguration());
    const auto metrics = estimator.process(standingPose(), kHeight, 10.0);
    ASSERT_TRUE(metrics);
    EXPECT_NEAR(metrics->normalizedLateralOffset, 0, 1e-12);
    EXPECT_NEAR(metrics->staticMarginNormalized, 1, 1e-12);
    EXPECT_NEAR(metrics->dynamicMarginNormalized, 1, 1e-12);
    EXPECT_NEAR(metrics->supportCenter, 0, 1e-12);
    EXPECT_NEAR(metrics->supportHalfWidth, kHalfWidth, 1e-12);
    EXPECT_NEAR(metrics->ankleSpan, 0.2, 1e-12);
    EXPECT_NEAR(metrics->centerOfMass.x, 0, 1e-12);
    EXPECT_EQ(metrics->state, SkiBalanceState::stable);
    EXPECT_EQ(metrics->trackingQuality, SkiBalanceTrackingQuality::good);
    // A single sample covers no time, so there is no ratio yet, which is different from a ratio of
    // 0.
    EXPECT_FALSE(metrics->recentSafeRatio);
    EXPECT_DOUBLE_EQ(metrics->timestamp, 10.0);
}

TEST(SkiBalanceEstimator, LeanMovesTheOffsetTowardsTheBodysRight)
{
    // With a half width of 0.154 m, a lean of 0.077 gives an offset of 0.466 and a margin of
    // 0.534, stable. 0.15 leaves a margin of 0.09, critical, and 0.25 gives -0.51, outside.
    struct Case {
        double dx;
        SkiBalanceState state;
    } cases[] = {{0.077, SkiBalanceState::stable}, {-0.077, SkiBalanceState::stable},
                 {0.15, SkiBalanceState::critical}, {0.25, SkiBalanceState::outside}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dx);
        // A fresh estimator for each lean: a carried-over one would add speed from the previous
        // pose and start from its state.
        SkiBalanceEstimator estimator(chainConfiguration());
        const auto metrics = estimator.process(leaningPose(c.dx), kHeight, 0.0);
        ASSERT_TRUE(metrics);
        const double normalized = c.dx * kLeanShare / kHalfWidth;
        EXPECT_NEAR(metrics->normalizedLateralOffset, normalized, 1e-9);
        EXPECT_NEAR(metrics->staticMarginNormalized, 1 - std::abs(normalized), 1e-9);
        // First sample: no speed yet, so the extrapolation adds nothing.
        EXPECT_NEAR(metrics->extrapolatedLateralOffset, c.dx * kLeanShare, 1e-9);
        EXPECT_NEAR(metrics->dynamicMarginNormalized, metrics->staticMarginNormalized, 1e-12);
        EXPECT_EQ(metrics->state, c.state);
    }
}

TEST(SkiBalanceEstimator, FeetTogetherGiveTheMinimumSupport)
{
    SkiJointPositions joints = standingPose();
    // With both ankles at one point the span is 0, and what remains is the fixed widening of 0.03
    // * 1.8 = 0.054 m. The support therefore never shrinks to zero width, which the normalized
    // offset is divided by.
    joints[J::leftAnkle] = {0.0, 0.08, 0};
    joints[J::rightAnkle] = {0.0, 0.08, 0};
    SkiBalanceEstimator estimator(chainConfiguration());
    const auto metrics = estimator.process(joints, kHeight, 0.0);
    ASSERT_TRUE(metrics);
    EXPECT_DOUBLE_EQ(metrics->supportHalfWidth, 0.03 * kHeight);
    EXPECT_DOUBLE_EQ(metrics->ankleSpan, 0);
}

TEST(SkiBalanceEstimator, StateHysteresis)
{
    using S = SkiBalanceState;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Leaving a state takes a better margin than entering it. Critical starts below 0.25 but ends
    // only above 0.35; outside starts below 0 but ends only above 0.08. So 0.3 keeps a stable body
    // stable and a critical one critical. Large jumps skip the middle state in both directions,
    // and a NaN margin keeps the current state.
    struct Case {
        S from;
        double margin;
        S to;
    } cases[] = {
        {S::stable, 1.0, S::stable},       {S::stable, 0.25, S::stable},      {S::stable, 0.2499, S::critical},
        {S::stable, 0.0, S::critical},     {S::stable, -0.0001, S::outside},  {S::stable, nan, S::stable},
        {S::critical, 0.36, S::stable},    {S::critical, 0.35, S::critical},  {S::critical, 0.0, S::critical},
        {S::critical, -0.01, S::outside},  {S::critical, nan, S::critical},   {S::outside, 0.08, S::outside},
        {S::outside, 0.0801, S::critical}, {S::outside, 0.35, S::critical},   {S::outside, 0.3501, S::stable},
        {S::outside, nan, S::outside},     {S::outside, -1.0, S::outside},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.from) << " at " << c.margin);
        EXPECT_EQ(nextSkiBalanceState(c.from, c.margin), c.to);
    }
}

TEST(SkiBalanceEstimator, UnusableSamplesBehaveLikeInvalidOnes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SkiJointPositions withoutWrist = standingPose();
    withoutWrist.erase(J::leftWrist);
    SkiJointPositions nanSpine = standingPose();
    // The spine carries no weight in the centre of mass, yet a NaN there still makes the whole
    // sample unusable.
    nanSpine[J::spine].y = nan;
    struct Case {
        const char *name;
        SkiJointPositions joints;
        double height;
    } cases[] = {
        {"height 0", standingPose(), 0.0},
        {"negative height", standingPose(), -1.0},
        {"height NaN", standingPose(), nan},
        {"missing left wrist", withoutWrist, kHeight},
        {"NaN in a joint outside the mass model", nanSpine, kHeight},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkiBalanceEstimator a(chainConfiguration());
        ASSERT_TRUE(a.process(standingPose(), kHeight, 0.0));
        // Copied after the first good sample so that both estimators start from the same state;
        // any later difference then comes from the path taken.
        SkiBalanceEstimator b = a;
        // The gap begins with the first bad sample at 0.2, so 0.5 still repeats the last estimate
        // while 0.8 is beyond half a second and gives nothing. Both outcomes are compared.
        for (double t : {0.2, 0.5, 0.8}) {
            const auto viaProcess = a.process(c.joints, c.height, t);
            const auto viaInvalid = b.processInvalidSample(t);
            EXPECT_EQ(viaProcess, viaInvalid) << t;
        }
    }
}

TEST(SkiBalanceEstimator, BoneLengthsAreCheckedAgainstTheirBaselines)
{
    // The left thigh (hip to knee) is 0.5 m; raising the hip lengthens only that bone.
    auto withThigh = [](double length) {
        SkiJointPositions joints = standingPose();
        joints[J::leftHip].y = 0.5 + length;
        return joints;
    };
    SkiBalanceEstimator estimator(chainConfiguration());
    // The first sample sets the baseline of the thigh to 0.5 m, which allows up to 0.65 m.
    ASSERT_TRUE(estimator.process(withThigh(0.5), kHeight, 0.0));

    // 0.655 m is over the limit. The sample still yields metrics, but limited ones, and the
    // rejected length must not move the baseline, since the value computed below starts from 0.5.
    const auto tooLong = estimator.process(withThigh(0.5 * 1.31), kHeight, 0.1);
    ASSERT_TRUE(tooLong);
    EXPECT_EQ(tooLong->trackingQuality, SkiBalanceTrackingQuality::limited);

    const auto accepted = estimator.process(withThigh(0.5 * 1.29), kHeight, 0.2);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->trackingQuality, SkiBalanceTrackingQuality::good);

    // The baseline moved 2 % of the way: 0.98 * 0.5 + 0.02 * 0.645 = 0.5029. A thigh just under 130 %
    // of that passes (it would fail against 0.5), one just over fails.
    const double baseline = 0.98 * 0.5 + 0.02 * 0.5 * 1.29;
    // Accepting the next thigh would move the baseline again, so the length just over the limit is
    // tried on a copy that still has 0.5029.
    SkiBalanceEstimator copy = estimator;
    // 0.5029 * 1.2995 is about 0.6535 m, above the 0.65 m that the first baseline would have
    // allowed.
    const auto under = estimator.process(withThigh(baseline * 1.2995), kHeight, 0.3);
    ASSERT_TRUE(under);
    EXPECT_EQ(under->trackingQuality, SkiBalanceTrackingQuality::good);
    const auto over = copy.process(withThigh(baseline * 1.3005), kHeight, 0.3);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->trackingQuality, SkiBalanceTrackingQuality::limited);
}

TEST(SkiBalanceEstimator, RepeatedTimeIsInvalidAndRestartsTheSidewaysHistory)
{
    SkiBalanceEstimator estimator(chainConfiguration());
    const auto first = estimator.process(standingPose(), kHeight, 1.0);
    ASSERT_TRUE(first);

    const auto repeated = estimator.process(leaningPose(0.05), kHeight, 1.0);
    ASSERT_TRUE(repeated);
    // Everything but the quality must equal the first result, timestamp included, so nothing of
    // the leaning pose has entered it.
    SkiBalanceMetrics expected = *first;
    expected.trackingQuality = SkiBalanceTrackingQuality::limited;
    EXPECT_EQ(*repeated, expected);

    // Had the speed carried over, the offset change since the first sample would show as speed.
    const auto next = estimator.process(leaningPose(0.05), kHeight, 1.1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->trackingQuality, SkiBalanceTrackingQuality::good);
    // Normalized offset times half width is the offset in metres. The extrapolated offset being
    // equal to it means that the speed is zero.
    EXPECT_NEAR(next->extrapolatedLateralOffset, next->normalizedLateralOffset * next->supportHalfWidth, 1e-12);
    EXPECT_GT(next->normalizedLateralOffset, 0);
}

TEST(SkiBalanceEstimator, SpeedIsSmoothedAndExtrapolated)
{
    SkiBalanceEstimator estimator(unsmoothedConfiguration());
    ASSERT_TRUE(estimator.process(standingPose(), kHeight, 0.0));
    const auto moving = estimator.process(leaningPose(0.05), kHeight, 0.1);
    ASSERT_TRUE(moving);
    // About 0.0466 m, covered in 0.1 s, so the speed is about 0.466 m/s.
    const double offset = 0.05 * kLeanShare;
    EXPECT_NEAR(moving->normalizedLateralOffset * moving->supportHalfWidth, offset, 1e-9);
    // Without smoothing the speed is offset / 0.1 s; the pendulum is the height of the centre of mass
    // above the ankles, found here from the extrapolation itself and checked for plausibility.
    const double speed = offset / 0.1;
    // The extrapolated offset is offset + speed / frequency, solved here for the frequency. For a
    // pendulum of length l the frequency is sqrt(9.81 / l), which the next line solves for l.
    const double frequency = speed / (moving->extrapolatedLateralOffset - offset);
    const double pendulum = 9.81 / (frequency * frequency);
    // The ankles are at y = 0.08, so this is the height of the centre of mass above them.
    EXPECT_NEAR(pendulum, moving->centerOfMass.y - 0.08, 1e-9);
    EXPECT_GT(pendulum, 0.8);
    EXPECT_LT(pendulum, 1.0);
    EXPECT_NEAR(moving->dynamicMarginNormalized, 1 - moving->extrapolatedLateralOffset / kHalfWidth, 1e-12);
}

TEST(SkiBalanceEstimator, GapsRepeatTheLastEstimateForHalfASecond)
{
    SkiBalanceEstimator estimator(chainConfiguration());
    EXPECT_FALSE(estimator.processInvalidSample(0.0)) << "nothing to repeat yet";

    const auto last = estimator.process(standingPose(), kHeight, 1.0);
    ASSERT_TRUE(last);
    // A time that is not a number gives no result even though there is an estimate to repeat, and
    // it does not use up the gap that follows.
    EXPECT_FALSE(estimator.processInvalidSample(std::numeric_limits<double>::quiet_NaN()));

    // The half second runs from the first invalid sample at 1.25, not from the last good one at
    // 1.0, so 1.75 is the last moment that still repeats.
    for (double t : {1.25, 1.5, 1.75}) {
        SCOPED_TRACE(t);
        const auto repeated = estimator.processInvalidSample(t);
        ASSERT_TRUE(repeated);
        EXPECT_EQ(repeated->trackingQuality, SkiBalanceTrackingQuality::limited);
        // The repeated metrics keep the time of the measurement, which lets a caller see how old
        // they are.
        EXPECT_DOUBLE_EQ(repeated->timestamp, 1.0);
    }
    EXPECT_FALSE(estimator.processInvalidSample(1.7501));
    EXPECT_FALSE(estimator.processInvalidSample(1.8));

    const auto back = estimator.process(standingPose(), kHeight, 2.0);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->trackingQuality, SkiBalanceTrackingQuality::good);
    // One second lies between the good samples, enough for a ratio if the history had been kept.
    // None is given, so the long gap has cleared it.
    EXPECT_FALSE(back->recentSafeRatio);
}

TEST(SkiBalanceEstimator, RecentSafeRatioCoversOnlyTheLastFiveSeconds)
{
    // Without smoothing the state changes on the very sample that leans, which keeps the safe and
    // unsafe intervals exact.
    SkiBalanceEstimator estimator(unsmoothedConfiguration());
    auto ratioAt = [&](double dx, double t) {
        const auto metrics = estimator.process(leaningPose(dx), kHeight, t);
        EXPECT_TRUE(metrics) << t;
        return metrics ? metrics->recentSafeRatio : std::nullopt;
    };
    EXPECT_FALSE(ratioAt(0, 0.0));
    EXPECT_FALSE(ratioAt(0, 0.5)) << "only 0.5 s covered";
    // From one second of covered time on, a ratio is given, even though the window is still far
    // from five seconds long.
    EXPECT_EQ(ratioAt(0, 1.0), 1.0);
    EXPECT_EQ(ratioAt(0, 1.5), 1.0);
    EXPECT_EQ(ratioAt(0, 2.0), 1.0);
    // Leaning far past the support: a sample's safety lasts until the next sample.
    EXPECT_EQ(ratioAt(0.25, 2.5), 1.0);
    // Safe from 0 to 2.5, because the safe sample at 2.0 holds until the next one, out of 3.0
    // seconds covered so far.
    EXPECT_NEAR(*ratioAt(0.25, 3.0), 2.5 / 3.0, 1e-12);
    // Steps of 0.5 are exact in binary, so the loop ends with 6.5 and leaves 7.0 to the check
    // below.
    for (double t = 3.5; t < 7.0; t += 0.5)
        ratioAt(0.25, t);
    // Window 2.0 to 7.0: 0.5 s safe, 4.5 s not.
    EXPECT_NEAR(*ratioAt(0.25, 7.0), 0.1, 1e-12);
    // Window 2.25 to 7.25: the safe interval is cut to 0.25 s.
    EXPECT_NEAR(*ratioAt(0.25, 7.25), 0.05, 1e-12);
}

TEST(SkiBalanceEstimator, ResetForgetsEverything)
{
    SkiBalanceEstimator estimator(chainConfiguration());
    // Fills the state, the speed and nearly two seconds of history with a lean outside the
    // support, so that reset has something to clear.
    for (double t = 0; t < 2; t += 0.1)
        estimator.process(leaningPose(0.25), kHeight, t);
    estimator.reset();
    // Without the reset this would repeat the last leaning estimate.
    EXPECT_FALSE(estimator.processInvalidSample(3.0));
    const auto fresh = estimator.process(standingPose(), kHeight, 3.0);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->state, SkiBalanceState::stable);
    EXPECT_FALSE(fresh->recentSafeRatio);
    // The configuration survives; only what was gathered from samples is dropped.
    EXPECT_EQ(estimator.configuration().safeHistoryDuration, 5.0);
}

TEST(SkiBalanceEstimator, ProjectedCenterOfMassUsesTheSameModel)
{
    SkiJointImagePoints points;
    // With every point in one place the weighted mean is that place, whatever the single weights
    // are, as long as they add up to one.
    for (J joint : J::allCases())
        points[joint] = QPointF(0.3, 0.4);
    points[J::topHead] = QPointF(0.9, 0.9); // takes no part
    auto com = SkiBalanceEstimator::projectedCenterOfMass(points);
    ASSERT_TRUE(com);
    EXPECT_NEAR(com->x(), 0.3, 1e-12);
    EXPECT_NEAR(com->y(), 0.4, 1e-12);

    // The head alone moves by 0.5 and carries a weight of 0.0681, so the centre moves by 0.03405
    // to 0.43405.
    points[J::centerHead] = QPointF(0.3, 0.9);
    com = SkiBalanceEstimator::projectedCenterOfMass(points);
    ASSERT_TRUE(com);
    EXPECT_NEAR(com->y(), 0.4 + 0.0681 * 0.5, 1e-12);

    SkiJointImagePoints missing = points;
    // A joint of the mass model that is missing, or has an infinite coordinate, gives no result
    // instead of a centre computed from the rest.
    missing.erase(J::rightKnee);
    EXPECT_FALSE(SkiBalanceEstimator::projectedCenterOfMass(missing));
    SkiJointImagePoints notFinite = points;
    notFinite[J::leftAnkle] = QPointF(std::numeric_limits<double>::infinity(), 0.1);
    EXPECT_FALSE(SkiBalanceEstimator::projectedCenterOfMass(notFinite));
    // Unlike process, which rejects a bad spine, the projection needs only the joints that carry
    // weight, so it works without spine and top of head.
    SkiJointImagePoints withoutSpine = points;
    withoutSpine.erase(J::spine);
    withoutSpine.erase(J::topHead);
    EXPECT_TRUE(SkiBalanceEstimator::projectedCenterOfMass(withoutSpine));
}
} // namespace
