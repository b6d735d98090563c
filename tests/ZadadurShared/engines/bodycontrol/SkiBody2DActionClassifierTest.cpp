// The Ski classifier's conditioning of the raw points and its standing calibration: screen points,
// weak points that must hold still, remembered arm offsets, the hip centre and its sources, resets.
#include "SkiTestSupport.h"

#include <cmath>
#include <limits>

namespace {

using J = EngineVision2DJoint;
using B = MarathonBodyAction;
using Source = SkiBody2DHipCenterSource;

TEST(SkiBody2DActionClassifier, HipCentreSourceRawValues)
{
    const std::pair<Source, std::string_view> table[] = {
        {Source::hips, "hips"}, {Source::root, "root"}, {Source::singleHip, "singleHip"}, {Source::recent, "recent"}};
    ASSERT_EQ(allCases<Source>().size(), std::size(table));
    for (const auto &[source, raw] : table) {
        EXPECT_EQ(rawValue(source), raw);
        EXPECT_EQ(fromRawValue<Source>(raw), source);
    }
    EXPECT_FALSE(fromRawValue<Source>("Hips"));
    EXPECT_FALSE(fromRawValue<Source>("shoulders"));
}

TEST(SkiBody2DActionClassifier, ScreenPointsUndoTheTurnedPicture)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char *name;
        EngineVision2DPoint location;
        bool mirrored;
        std::optional<ScreenPoint> expected;
    };
    const Case cases[] = {
        {"unmirrored", {0.3, 0.8, 0.9f}, false, ScreenPoint{0.2, 0.7}},
        {"mirrored", {0.3, 0.8, 0.9f}, true, ScreenPoint{0.8, 0.7}},
        {"edges are inside", {0, 1, 0.5f}, false, ScreenPoint{0, 1}},
        {"x beyond 1", {1.0001, 0.5, 0.9f}, false, std::nullopt},
        {"y below 0", {0.5, -0.0001, 0.9f}, false, std::nullopt},
        {"x not a number", {std::nan(""), 0.5, 0.9f}, false, std::nullopt},
        {"below the minimum", {0.5, 0.5, 0.49f}, false, std::nullopt},
        {"confidence not a number", {0.5, 0.5, nan}, false, std::nullopt},
    };
    for (const Case &c : cases) {
        const SkiBody2DPoints points
            = SkiBody2DActionClassifier::screenPoints(EngineVision2DFrame{{{J::leftWrist, c.location}}, c.mirrored}, 0.5);
        ASSERT_EQ(points.contains(J::leftWrist), c.expected.has_value()) << c.name;
        if (!c.expected)
            continue;
        const MarathonBodyControlPoint &point = points.at(J::leftWrist);
        EXPECT_NEAR(point.x, c.expected->x, 1e-12) << c.name;
        EXPECT_NEAR(point.y, c.expected->y, 1e-12) << c.name;
        EXPECT_EQ(point.confidence, double(c.location.confidence)) << c.name;
    }
    EXPECT_TRUE(SkiBody2DActionClassifier::screenPoints(std::nullopt, 0.5).empty());
}

TEST(SkiBody2DActionClassifier, CalibratesOnTheTwentiethStillFrame)
{
    Skier skier(0.001); // hip y 0.7 +- 0.001, torso 0.3
    EXPECT_EQ(skier.classifier.classify(std::nullopt, 0.5, false), plainFrame(B::noPose));
    for (int frame = 1; frame <= 20; ++frame) {
        EXPECT_EQ(skier.at(1 + 0.05 * frame, {}), plainFrame(B::calibrating)) << frame;
        EXPECT_EQ(skier.diagnostics().calibrationSamples, frame);
        EXPECT_EQ(skier.diagnostics().isCalibrated, frame == 20) << frame;
    }
    ASSERT_TRUE(skier.classifier.standingHipY());
    EXPECT_NEAR(*skier.classifier.standingHipY(), 0.7, 0.001);
    EXPECT_EQ(skier.diagnostics().standingHipY, skier.classifier.standingHipY());
    EXPECT_EQ(skier.diagnostics().hipCenterSource, Source::hips);

    const MarathonBodyPoseActionFrame next = skier.at(2.1, {});
    EXPECT_EQ(next.bodyAction, B::standing);
    EXPECT_TRUE(next.confirmedStanding);
    EXPECT_NEAR(*skier.diagnostics().crouchThresholdY, 0.7 - 0.15 * 0.3, 0.001);
    EXPECT_EQ(skier.diagnostics().calibrationSamples, 20);
}

TEST(SkiBody2DActionClassifier, CalibrationStartsOverWithoutTheTorsoOrWhenTheHipsMove)
{
    // A weak shoulder before calibration is no pose, and empties the collected samples.
    Skier skier(0.001);
    for (int frame = 0; frame < 12; ++frame)
        skier.at(1 + 0.05 * frame, {});
    EXPECT_EQ(skier.diagnostics().calibrationSamples, 12);
    SyntheticBody weak;
    weak.confidences[J::leftShoulder] = 0.45f;
    EXPECT_EQ(skier.at(1.6, weak), plainFrame(B::noPose));
    EXPECT_EQ(skier.diagnostics().calibrationSamples, 0);
    skier.calibrate({}, 1.65);

    // Twenty samples whose hips spread by 0.15 torso lengths or more start over.
    Skier restless;
    for (int frame = 0; frame < 20; ++frame) {
        SyntheticBody body;
        body.hipY = frame % 2 ? 0.7 : 0.75;
        restless.at(1 + 0.05 * frame, body);
    }
    EXPECT_FALSE(restless.diagnostics().isCalibrated);
    EXPECT_EQ(restless.diagnostics().calibrationSamples, 0);
}

TEST(SkiBody2DActionClassifier, ShortTorsosAndNarrowShouldersAddNoSample)
{
    // The shoulders are set in the frame itself: on a mirrored picture a screen x is the location's y,
    // so 0.25 and 0.25 + 0.06 lie exactly 0.06 apart.
    struct Case
    {
        const char *name;
        double torso;
        double shoulderGap;
        int samples;
    };
    const Case cases[] = {
        {"torso 0.08", 0.08, 0.2, 0},
        {"torso just above 0.08", 0.0801, 0.2, 1},
        {"shoulders 0.06 apart", 0.3, 0.06, 0},
        {"shoulders just over 0.06 apart", 0.3, 0.0601, 1},
    };
    for (const Case &c : cases) {
        SyntheticPoseStream stream(1, 0);
        SyntheticBody body;
        body.torso = c.torso;
        EngineVision2DFrame frame = stream.frame(body, true);
        frame.points[J::rightShoulder].y = 0.25;
        frame.points[J::leftShoulder].y = 0.25 + c.shoulderGap;
        SkiBody2DActionClassifier classifier;
        EXPECT_EQ(classifier.classify(frame, 1, false).bodyAction, B::calibrating) << c.name;
        EXPECT_EQ(classifier.diagnostics().calibrationSamples, c.samples) << c.name;
    }
}

TEST(SkiBody2DActionClassifier, TimeThatStandsStillOrAGapResets)
{
    struct Case
    {
        const char *name;
        double time; // after the last calibration frame at 1.95
        bool keepsCalibration;
    };
    const Case cases[] = {
        {"the same timestamp", 1.95, false},
        {"an earlier timestamp", 1.9, false},
        {"0.66 s after the last reliable frame", 1.95 + 0.66, false},
        {"0.6 s after the last reliable frame", 1.95 + 0.6, true},
        {"a timestamp that is not a number", std::nan(""), false},
    };
    for (const Case &c : cases) {
        Skier skier;
        skier.calibrate();
        const MarathonBodyPoseActionFrame frame = skier.at(c.time, {});
        EXPECT_EQ(skier.diagnostics().isCalibrated, c.keepsCalibration) << c.name;
        EXPECT_EQ(skier.classifier.standingHipY().has_value(), c.keepsCalibration) << c.name;
        const B expected = c.keepsCalibration ? B::standing : std::isnan(c.time) ? B::noPose : B::calibrating;
        EXPECT_EQ(frame.bodyAction, expected) << c.name;
    }
}

TEST(SkiBody2DActionClassifier, WeakPointsCountOnceTheyHoldStill)
{
    Skier skier;
    skier.calibrate();
    SyntheticBody body;
    body.confidences[J::rightWrist] = 0.3f;
    body.screenRightWrist = ScreenPoint{0.68, 0.5};
    struct Step
    {
        double time;
        double wristX;
        bool usable;
    };
    const Step steps[] = {
        {2.00, 0.68, false}, {2.05, 0.68, false}, // first seen: waits 0.06 s
        {2.10, 0.69, true},  {2.15, 0.70, true}, // near its place (within 0.3 torso lengths)
        {2.20, 0.80, false}, {2.25, 0.80, false}, // a jump of 0.1 > 0.09 restarts the wait
        {2.30, 0.80, true},
    };
    for (const Step &step : steps) {
        body.screenRightWrist->x = step.wristX;
        skier.at(step.time, body);
        EXPECT_EQ(skier.diagnostics().lowConfidenceJoints.contains(J::rightWrist), step.usable) << step.time;
        if (step.usable) {
            EXPECT_NEAR(skier.diagnostics().rightWrist->x, step.wristX, 1e-9) << step.time;
            EXPECT_FALSE(skier.diagnostics().estimatedJoints.contains(J::rightWrist));
        }
    }
    // A weak point that disappears is forgotten: seen again it waits again.
    body.hidden = {J::rightWrist};
    skier.at(2.35, body);
    body.hidden.clear();
    skier.at(2.40, body);
    EXPECT_FALSE(skier.diagnostics().lowConfidenceJoints.contains(J::rightWrist));
}

TEST(SkiBody2DActionClassifier, LostArmJointsComeBackFromRememberedOffsets)
{
    Skier skier;
    SyntheticBody body;
    body.screenRightElbow = ScreenPoint{0.64, 0.5};
    body.screenRightWrist = ScreenPoint{0.66, 0.62};
    skier.calibrate(body);
    ASSERT_EQ(skier.at(2.0, body).bodyAction, B::standing);

    // The wrist is lost while the body moves 0.02 to the right: it is put back by its offsets from
    // the elbow and the shoulder, for 0.3 s after it was last seen.
    SyntheticBody moved = body;
    moved.hipX += 0.02;
    moved.screenRightElbow->x += 0.02;
    moved.hidden = {J::rightWrist};
    for (double time : {2.05, 2.15, 2.30}) {
        skier.at(time, moved);
        ASSERT_TRUE(skier.diagnostics().rightWrist) << time;
        EXPECT_NEAR(skier.diagnostics().rightWrist->x, 0.68, 1e-9) << time;
        EXPECT_NEAR(skier.diagnostics().rightWrist->y, 0.62, 1e-9) << time;
        EXPECT_EQ(skier.diagnostics().rightWrist->confidence, 0.2);
        EXPECT_EQ(skier.diagnostics().estimatedJoints, std::set{J::rightWrist}) << time;
    }
    skier.at(2.35, moved);
    EXPECT_FALSE(skier.diagnostics().rightWrist) << "0.35 s after it was seen";
    EXPECT_TRUE(skier.diagnostics().estimatedJoints.empty());
}

TEST(SkiBody2DActionClassifier, HipCentreFromHipsRootOneHipOrTheShoulders)
{
    Skier skier;
    skier.calibrate();
    struct Step
    {
        const char *name;
        double time;
        std::set<J> hidden;
        double shift; // of the whole body, to the right
        std::optional<Source> source;
        double hipX;
        B action;
        bool confirmedStanding;
    };
    const Step steps[] = {
        {"both hips", 2.00, {}, 0, Source::hips, 0.5, B::standing, true},
        {"the root", 2.05, {J::leftHip, J::rightHip}, 0.01, Source::root, 0.51, B::standing, true},
        {"one hip and the remembered pair", 2.10, {J::leftHip, J::root}, 0.02, Source::singleHip, 0.52, B::standing,
         true},
        {"carried by the shoulders", 2.15, {J::leftHip, J::rightHip, J::root}, 0.05, Source::recent, 0.55,
         B::standing, false},
        {"still carried 0.3 s on", 2.40, {J::leftHip, J::rightHip, J::root}, 0.06, Source::recent, 0.56, B::standing,
         false},
        {"then none", 2.45, {J::leftHip, J::rightHip, J::root}, 0.06, std::nullopt, 0, B::noPose, false},
    };
    for (const Step &step : steps) {
        SyntheticBody body;
        body.hipX += step.shift;
        body.hidden = step.hidden;
        const MarathonBodyPoseActionFrame frame = skier.at(step.time, body);
        EXPECT_EQ(skier.diagnostics().hipCenterSource, step.source) << step.name;
        if (step.source) {
            EXPECT_NEAR(*skier.diagnostics().hipCenterX, step.hipX, 1e-9) << step.name;
        }
        EXPECT_EQ(frame.bodyAction, step.action) << step.name;
        EXPECT_EQ(frame.confirmedStanding, step.confirmedStanding) << step.name;
        EXPECT_TRUE(skier.diagnostics().isCalibrated) << step.name;
    }
    // No direct hip source returns: 0.65 s after the last reliable frame (2.10) the classifier starts over.
    SyntheticBody hipless;
    hipless.hidden = {J::leftHip, J::rightHip, J::root};
    skier.at(2.75, hipless);
    EXPECT_TRUE(skier.diagnostics().isCalibrated);
    skier.at(2.76, hipless);
    EXPECT_FALSE(skier.diagnostics().isCalibrated);
}

} // namespace
