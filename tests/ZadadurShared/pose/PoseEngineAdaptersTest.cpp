// Our upright body poses handed to the body-pose classifiers: a y-up body comes out with the shoulders
// above the hips and level in both classifiers' frames, its own left on the picture's right unless the
// picture is mirrored; the confidences and the nineteen joints come along.
#include "bodycontrol/SkiBody2DActionClassifier.h"
#include "camera/VideoFrame.h"
#include "engineadapters/EngineAdapters.h"

#include <gtest/gtest.h>

namespace {

using B = BodyJoint2D;
using E = EngineVision2DJoint;

// A person facing the camera, upright in our picture (origin lower left, y up): her left side on the
// picture's right, her left shoulder dropped by `leftShoulderDrop`.
BodyPoseObservation standingPerson(double leftShoulderDrop = 0)
{
    BodyPoseObservation body;
    body.confidence = 0.9f;
    const std::pair<B, QPointF> points[] = {
        {B::nose, {0.5, 0.85}},     {B::neck, {0.5, 0.7}},       {B::root, {0.5, 0.4}},
        {B::leftShoulder, {0.625, 0.7 - leftShoulderDrop}},     {B::rightShoulder, {0.375, 0.7}},
        {B::leftElbow, {0.65, 0.55}}, {B::rightElbow, {0.35, 0.55}}, {B::leftWrist, {0.66, 0.42}},
        {B::rightWrist, {0.34, 0.42}}, {B::leftHip, {0.5625, 0.4}}, {B::rightHip, {0.4375, 0.4}},
        {B::leftKnee, {0.56, 0.22}},  {B::rightKnee, {0.44, 0.22}}, {B::leftAnkle, {0.56, 0.05}},
        {B::rightAnkle, {0.44, 0.05}},
    };
    for (const auto &[joint, location] : points)
        body.points[joint] = {location, 0.8f};
    return body;
}

struct Expected
{
    bool mirrored;
    double leftShoulderX; // after the conversion
    double rightShoulderX;
};
constexpr Expected sides[] = {{false, 0.625, 0.375}, {true, 0.375, 0.625}};

TEST(PoseEngineAdapters, UprightBodyInTheRunnerClassifiersFrame)
{
    const std::optional<Pose> pose = Pose::fromObservation(standingPerson());
    ASSERT_TRUE(pose);
    const std::vector<MarathonBodyControlLandmark> landmarks = toMarathonBodyControlLandmarks(*pose);
    ASSERT_EQ(landmarks.size(), pose->getUnifiedLandmarksWithConfidence().size());
    for (const MarathonBodyControlLandmark &landmark : landmarks)
        EXPECT_EQ(landmark.confidence, double(0.8f)) << landmark.name << ": the 0.5 gates need the confidence";

    for (const Expected &side : sides) {
        SCOPED_TRACE(side.mirrored ? "mirrored" : "unmirrored");
        const MarathonBodyControlPose body = MarathonBodyControlPose::fromVisionLandmarks(landmarks, side.mirrored);
        ASSERT_TRUE(body.leftShoulder && body.rightShoulder && body.leftHip && body.rightHip && body.leftAnkle);
        // y grows downward: shoulders (0.3) above hips (0.6) above ankles (0.95), the shoulders level.
        EXPECT_NEAR(body.leftShoulder->y, 0.3, 1e-9);
        EXPECT_NEAR(body.rightShoulder->y, 0.3, 1e-9);
        EXPECT_NEAR(body.leftHip->y, 0.6, 1e-9);
        EXPECT_NEAR(body.leftAnkle->y, 0.95, 1e-9);
        EXPECT_NEAR(body.leftShoulder->x, side.leftShoulderX, 1e-9);
        EXPECT_NEAR(body.rightShoulder->x, side.rightShoulderX, 1e-9);
    }

    // Her own left shoulder drops: on the unmirrored picture the shoulder with the larger x is lower,
    // the tilt the runner classifier reads as a lean to the left.
    const std::optional<Pose> leaning = Pose::fromObservation(standingPerson(0.05));
    const MarathonBodyControlPose body
        = MarathonBodyControlPose::fromVisionLandmarks(toMarathonBodyControlLandmarks(*leaning), false);
    EXPECT_GT(body.leftShoulder->x, body.rightShoulder->x);
    EXPECT_GT(body.leftShoulder->y, body.rightShoulder->y);
}

TEST(PoseEngineAdapters, UprightBodyInTheSkiClassifiersFrame)
{
    const BodyPoseObservation person = standingPerson();
    const VideoFrame picture{cv::Mat(480, 640, CV_8UC4), 1.5};
    for (const Expected &side : sides) {
        SCOPED_TRACE(side.mirrored ? "mirrored" : "unmirrored");
        const Vision2DDebugFrame frame = makeVision2DDebugFrame(&person, picture, side.mirrored, 1.5, 0);
        const EngineVision2DFrame converted = toEngineVision2DFrame(frame);
        EXPECT_EQ(converted.isMirrored, side.mirrored);
        EXPECT_EQ(converted.points.size(), frame.points.size());
        const SkiBody2DPoints screen = SkiBody2DActionClassifier::screenPoints(converted, 0.5);
        ASSERT_EQ(screen.size(), frame.points.size());
        EXPECT_NEAR(screen.at(E::leftShoulder).y, 0.3, 1e-9);
        EXPECT_NEAR(screen.at(E::rightShoulder).y, 0.3, 1e-9);
        EXPECT_NEAR(screen.at(E::leftHip).y, 0.6, 1e-9);
        EXPECT_NEAR(screen.at(E::root).y, 0.6, 1e-9);
        EXPECT_NEAR(screen.at(E::nose).y, 0.15, 1e-9);
        EXPECT_NEAR(screen.at(E::leftShoulder).x, side.leftShoulderX, 1e-9);
        EXPECT_NEAR(screen.at(E::rightShoulder).x, side.rightShoulderX, 1e-9);
        EXPECT_EQ(screen.at(E::leftWrist).confidence, double(0.8f));
    }
}

TEST(PoseEngineAdapters, EveryJointKeepsItsName)
{
    const std::pair<Vision2DDebugJoint::Value, E> table[] = {
        {Vision2DDebugJoint::root, E::root},
        {Vision2DDebugJoint::neck, E::neck},
        {Vision2DDebugJoint::nose, E::nose},
        {Vision2DDebugJoint::leftEye, E::leftEye},
        {Vision2DDebugJoint::rightEye, E::rightEye},
        {Vision2DDebugJoint::leftEar, E::leftEar},
        {Vision2DDebugJoint::rightEar, E::rightEar},
        {Vision2DDebugJoint::leftShoulder, E::leftShoulder},
        {Vision2DDebugJoint::rightShoulder, E::rightShoulder},
        {Vision2DDebugJoint::leftElbow, E::leftElbow},
        {Vision2DDebugJoint::rightElbow, E::rightElbow},
        {Vision2DDebugJoint::leftWrist, E::leftWrist},
        {Vision2DDebugJoint::rightWrist, E::rightWrist},
        {Vision2DDebugJoint::leftHip, E::leftHip},
        {Vision2DDebugJoint::rightHip, E::rightHip},
        {Vision2DDebugJoint::leftKnee, E::leftKnee},
        {Vision2DDebugJoint::rightKnee, E::rightKnee},
        {Vision2DDebugJoint::leftAnkle, E::leftAnkle},
        {Vision2DDebugJoint::rightAnkle, E::rightAnkle},
    };
    ASSERT_EQ(std::size(table), Vision2DDebugJoint::allCases().size());
    for (const auto &[joint, expected] : table) {
        Vision2DDebugFrame frame;
        frame.points[joint] = {QPointF(0.25, 0.5), 0.7f};
        const EngineVision2DFrame converted = toEngineVision2DFrame(frame);
        ASSERT_EQ(converted.points.size(), 1u);
        EXPECT_EQ(converted.points.begin()->first, expected) << Vision2DDebugJoint(joint).rawValue().toStdString();
        EXPECT_EQ(converted.points.begin()->second, (EngineVision2DPoint{0.5, 0.75, 0.7f}));
    }
}

} // namespace

// The runner's pose under the game's two flags: mirrored only when exactly one of them is set, the
// input arriving mirrored or the player swapping sides.
TEST(PoseEngineAdapters, RunnerPoseMirrorsWhenExactlyOneFlagIsSet)
{
    const std::optional<Pose> pose = Pose::fromObservation(standingPerson());
    ASSERT_TRUE(pose);
    struct Case
    {
        bool inputIsMirrored;
        bool swapsLeftAndRight;
        bool ownLeftOnTheRight; // the left shoulder has the larger x
    };
    const Case cases[] = {{false, false, true}, {false, true, false}, {true, false, false}, {true, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "input mirrored " << c.inputIsMirrored << ", swapped " << c.swapsLeftAndRight);
        const MarathonBodyControlPose body = toMarathonBodyControlPose(*pose, c.inputIsMirrored, c.swapsLeftAndRight);
        ASSERT_TRUE(body.leftShoulder && body.rightShoulder);
        EXPECT_EQ(body.leftShoulder->x > body.rightShoulder->x, c.ownLeftOnTheRight);
        EXPECT_NEAR(body.leftShoulder->y, 0.3, 1e-9) << "y grows downward either way";
    }
}

TEST(PoseEngineAdapters, HeadDirectionsRoundTrip)
{
    for (HeadDirection::Value direction : {HeadDirection::forward, HeadDirection::left, HeadDirection::right,
                                           HeadDirection::up, HeadDirection::down, HeadDirection::unknown})
        EXPECT_EQ(fromEngineHeadDirection(toEngineHeadDirection(direction)), direction);
}
