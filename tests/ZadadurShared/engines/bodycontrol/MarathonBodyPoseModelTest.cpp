// The body-pose vocabulary: raw values, the pose from named landmarks, the action cooldown.
#include "bodycontrol/MarathonBodyPoseModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Point = MarathonBodyControlPoint;
using Landmark = MarathonBodyControlLandmark;

// Field by field, coordinates within 1e-12 (1 - 0.7 is not 0.3 in binary).
void expectPoseNear(const MarathonBodyControlPose &actual, const MarathonBodyControlPose &expected, const char *name)
{
    // Failure messages name a joint by its index here, so joint 4 is the left hip. A joint missing
    // from this list would go uncompared.
    const std::optional<Point> MarathonBodyControlPose::*fields[] = {
        &MarathonBodyControlPose::leftShoulder, &MarathonBodyControlPose::rightShoulder,
        &MarathonBodyControlPose::leftWrist,    &MarathonBodyControlPose::rightWrist,
        &MarathonBodyControlPose::leftHip,      &MarathonBodyControlPose::rightHip,
        &MarathonBodyControlPose::leftKnee,     &MarathonBodyControlPose::rightKnee,
        &MarathonBodyControlPose::leftAnkle,    &MarathonBodyControlPose::rightAnkle,
    };
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const std::optional<Point> &a = actual.*fields[i];
        const std::optional<Point> &e = expected.*fields[i];
        // Presence is compared first because the lines below dereference both sides. A failed
        // ASSERT leaves only this helper, so the caller's remaining cases still run.
        ASSERT_EQ(a.has_value(), e.has_value()) << name << ", joint " << i;
        // Both sides are empty here, which counts as equal.
        if (!a)
            continue;
        EXPECT_NEAR(a->x, e->x, 1e-12) << name << ", joint " << i;
        EXPECT_NEAR(a->y, e->y, 1e-12) << name << ", joint " << i;
        // Compared exactly, since confidence is expected to pass through without arithmetic,
        // unlike the coordinates.
        EXPECT_EQ(a->confidence, e->confidence) << name << ", joint " << i;
    }
}

TEST(MarathonBodyPoseModel, RawValuesInCaseOrder)
{
    using B = MarathonBodyAction;
    using D = MarathonDirectionAction;
    const std::pair<B, std::string_view> bodies[] = {
        {B::calibrating, "calibrating"}, {B::noPose, "noPose"},       {B::standing, "standing"},
        {B::jumping, "jumping"},         {B::squatting, "squatting"},
    };
    // Stops the test before the loop can index past the end of either list. It also fails when an
    // action is added without a row in the table.
    ASSERT_EQ(allCases<B>().size(), std::size(bodies));
    for (std::size_t i = 0; i < std::size(bodies); ++i) {
        EXPECT_EQ(allCases<B>()[i], bodies[i].first);
        EXPECT_EQ(rawValue(bodies[i].first), bodies[i].second);
        EXPECT_EQ(fromRawValue<B>(bodies[i].second), bodies[i].first);
    }
    const std::pair<D, std::string_view> directions[] = {
        {D::keepMiddle, "keepMiddle"}, {D::moveLeft, "moveLeft"}, {D::moveRight, "moveRight"}};
    ASSERT_EQ(allCases<D>().size(), std::size(directions));
    for (std::size_t i = 0; i < std::size(directions); ++i) {
        EXPECT_EQ(allCases<D>()[i], directions[i].first);
        EXPECT_EQ(rawValue(directions[i].first), directions[i].second);
        EXPECT_EQ(fromRawValue<D>(directions[i].second), directions[i].first);
    }
    // Matching must be exact: wrong case, a shortened word, empty text and a trailing space all
    // give no value, for both enums.
    for (std::string_view text : {"Standing", "jump", "", "keepmiddle", "moveLeft "}) {
        EXPECT_FALSE(fromRawValue<B>(text)) << text;
        EXPECT_FALSE(fromRawValue<D>(text)) << text;
    }
}

TEST(MarathonBodyPoseModel, PoseFromLandmarksSwapsTheAxes)
{
    struct Case
    {
        const char *name;
        std::vector<Landmark> landmarks;
        bool mirror;
        // Joints a case doesn't name stay empty, and expectPoseNear then requires them to be
        // absent from the result too.
        MarathonBodyControlPose expected;
    };
    // The pose's x is the landmark's y, and its y is 1 minus the landmark's x: (0.2, 0.7) becomes
    // (0.7, 0.8). Mirroring flips only the resulting x, giving 1 - 0.7 = 0.3. With a repeated name
    // the last landmark wins whole, confidence included, even though the first one here states
    // 0.9.
    const Case cases[] = {
        {"no landmarks", {}, false, {}},
        {"a hip", {{"left_hip_1", 0.2, 0.7}}, false, {.leftHip = Point{0.7, 0.8}}},
        {"a hip, mirrored", {{"left_hip_1", 0.2, 0.7}}, true, {.leftHip = Point{0.3, 0.8}}},
        {"confidence carried", {{"right_wrist_1", 0.5, 0.25, 0.4}}, false, {.rightWrist = Point{0.25, 0.5, 0.4}}},
        {"other names ignored", {{"neck_1", 0.1, 0.1}, {"left_shoulder_1", 0.5, 0.5}}, false,
         {.leftShoulder = Point{0.5, 0.5}}},
        {"a later landmark replaces", {{"right_knee_1", 0.5, 0.5, 0.9}, {"right_knee_1", 0.25, 0.75}}, false,
         {.rightKnee = Point{0.75, 0.75}}},
    };
    for (const Case &c : cases)
        expectPoseNear(MarathonBodyControlPose::fromVisionLandmarks(c.landmarks, c.mirror), c.expected, c.name);

    // Each of the ten keys fills its own joint.
    const std::pair<const char *, std::optional<Point> MarathonBodyControlPose::*> keys[] = {
        {"left_shoulder_1", &MarathonBodyControlPose::leftShoulder},
        {"right_shoulder_1", &MarathonBodyControlPose::rightShoulder},
        {"left_wrist_1", &MarathonBodyControlPose::leftWrist},
        {"right_wrist_1", &MarathonBodyControlPose::rightWrist},
        {"left_hip_1", &MarathonBodyControlPose::leftHip},
        {"right_hip_1", &MarathonBodyControlPose::rightHip},
        {"left_knee_1", &MarathonBodyControlPose::leftKnee},
        {"right_knee_1", &MarathonBodyControlPose::rightKnee},
        {"left_ankle_1", &MarathonBodyControlPose::leftAnkle},
        {"right_ankle_1", &MarathonBodyControlPose::rightAnkle},
    };
    // 0.25, 0.5 and 0.75 are exact in binary, so whole poses can be compared with ==. That also
    // catches a key that fills a second joint besides its own.
    for (const auto &[key, field] : keys) {
        MarathonBodyControlPose expected;
        expected.*field = Point{0.5, 0.75, 1};
        EXPECT_EQ(MarathonBodyControlPose::fromVisionLandmarks({{key, 0.25, 0.5, 1}}, false), expected) << key;
    }
}

TEST(MarathonBodyPoseModel, CooldownAcceptsOncePerInterval)
{
    const double infinity = std::numeric_limits<double>::infinity();
    MarathonBodyPoseActionCooldown cooldown(0.6);
    EXPECT_EQ(cooldown.interval(), 0.6);
    EXPECT_FALSE(cooldown.lastAcceptedTimestamp());
    struct Step
    {
        double timestamp;
        bool accepted;
        double lastAccepted;
    };
    // A refused timestamp must not restart the interval: 10.5 comes 0.5 after 10.0 and is refused,
    // yet 10.75 passes because it is measured from 10.0, not from 10.5. An earlier time, infinity
    // and NaN are refused and leave the stored time alone; a stored infinity would block every
    // later finite timestamp.
    const Step steps[] = {
        {10.0, true, 10.0}, {10.5, false, 10.0}, {10.75, true, 10.75}, {10.2, false, 10.75}, {infinity, false, 10.75},
        {std::nan(""), false, 10.75},
    };
    for (const Step &step : steps) {
        EXPECT_EQ(cooldown.accept(step.timestamp), step.accepted) << step.timestamp;
        EXPECT_EQ(cooldown.lastAcceptedTimestamp(), step.lastAccepted) << step.timestamp;
    }
    cooldown.reset();
    EXPECT_FALSE(cooldown.lastAcceptedTimestamp());
    // The same 10.2 was refused above; after the reset there is no earlier acceptance to measure
    // from.
    EXPECT_TRUE(cooldown.accept(10.2));
    EXPECT_FALSE(cooldown.accept(-infinity));
    EXPECT_EQ(cooldown.lastAcceptedTimestamp(), 10.2);
}

TEST(MarathonBodyPoseModel, CooldownIntervalIsNeverNegative)
{
    // NaN compares false with everything, so a clamp to 0 has to cater for it as well as for
    // negative values.
    for (double interval : {-1.0, std::nan(""), -std::numeric_limits<double>::infinity()}) {
        MarathonBodyPoseActionCooldown cooldown(interval);
        EXPECT_EQ(cooldown.interval(), 0) << interval;
        // The first call has nothing to compare with. The second is 0 after it, which meets an
        // interval of 0, while 2.5 lies 0.5 before it and is refused.
        EXPECT_TRUE(cooldown.accept(3));
        EXPECT_TRUE(cooldown.accept(3)) << "an interval of 0 accepts an equal timestamp";
        EXPECT_FALSE(cooldown.accept(2.5)) << "but never an earlier one";
    }
}

} // namespace
