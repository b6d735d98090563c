// The 2D pose value: which joints become landmarks, the skeleton edges, the area, the joint keys and
// the diagnostic frames built from poses and observations.
#include "pose/Pose.h"

#include "camera/VideoFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
using B = BodyJoint2D;

// Builds a detector result from a short list. Points are assigned by joint, so a joint listed
// twice keeps its last point. Fields other than the points and the confidence stay as the default
// constructor leaves them, which the keypoint test relies on.
BodyPoseObservation observation(std::initializer_list<std::pair<B, RecognizedPoint>> points, float confidence = 0.9f)
{
    BodyPoseObservation result;
    result.confidence = confidence;
    for (const auto &[joint, point] : points)
        result.points[joint] = point;
    return result;
}

// Reduces the landmark infos to their names in unchanged order, so that one vector comparison
// checks the names, their number and their sequence together.
std::vector<QString> names(const std::vector<Pose::LandmarkInfo> &infos)
{
    std::vector<QString> result;
    for (const auto &info : infos)
        result.push_back(info.name);
    return result;
}

// The threshold is inclusive: the nose at exactly 0.2 stays, the left eye at 0.19999 goes. A NaN
// confidence counts as too low, and the root is left out even at 1.0. Two of the five joints
// remain.
TEST(PoseModel, KeepsJointsFromConfidencePointTwoAndNeverTheRoot)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto pose = Pose::fromObservation(observation({
        {B::root, {{0.5, 0.5}, 1.0f}},
        {B::nose, {{0.5, 0.9}, 0.2f}},
        {B::leftEye, {{0.45, 0.92}, 0.19999f}},
        {B::rightEye, {{0.55, 0.92}, nan}},
        {B::leftShoulder, {{0.4, 0.7}, 0.8f}},
    }));
    ASSERT_TRUE(pose);
    // An assertion rather than an expectation, because the lines below index into the list and
    // would read past its end if it were shorter.
    ASSERT_EQ(pose->landmarks().size(), 2u);
    EXPECT_EQ(pose->landmarks()[0].name, B::nose);
    EXPECT_FLOAT_EQ(pose->landmarks()[0].confidence, 0.2f);
    EXPECT_EQ(pose->landmarks()[1].name, B::leftShoulder);
    EXPECT_EQ(names(pose->getUnifiedLandmarks()), (std::vector<QString>{"nose", "left_shoulder_1"}));
}

// An observation without a single usable landmark gives an empty optional, not a pose with an
// empty list. The neck at 0.1 is below the threshold and the root does not count, so the first
// case ends up like the observation without points.
TEST(PoseModel, GivesNoPoseWhenOnlyTheRootIsConfident)
{
    EXPECT_FALSE(Pose::fromObservation(observation({{B::root, {{0.5, 0.5}, 1.0f}}, {B::neck, {{0.5, 0.8}, 0.1f}}})));
    EXPECT_FALSE(Pose::fromObservation(BodyPoseObservation{}));
}

// The area is width times height in the picture's normalized coordinates. For the box, x runs from
// 0.4 to 0.7 and y from 0.1 to 0.9, giving 0.3 * 0.8 = 0.24. A single point, or points on one
// horizontal or vertical line, span no area and give 0 rather than no pose.
TEST(PoseModel, AreaIsTheBoundingBoxOfTheLandmarks)
{
    struct Case {
        const char *name;
        // An initializer_list only refers to its elements. Here the braces initialize the array
        // directly, so the elements live as long as `cases`; a Case copied out of this scope would
        // be left with a dangling list.
        std::initializer_list<std::pair<B, RecognizedPoint>> points;
        double area;
    } cases[] = {
        {"single landmark", {{B::nose, {{0.3, 0.6}, 0.9f}}}, 0.0},
        {"vertical line", {{B::nose, {{0.3, 0.9}, 0.9f}}, {B::neck, {{0.3, 0.7}, 0.9f}}}, 0.0},
        {"horizontal line", {{B::leftHip, {{0.4, 0.4}, 0.9f}}, {B::rightHip, {{0.6, 0.4}, 0.9f}}}, 0.0},
        {"box", {{B::nose, {{0.5, 0.9}, 0.9f}}, {B::leftAnkle, {{0.4, 0.1}, 0.9f}}, {B::rightAnkle, {{0.7, 0.15}, 0.9f}}},
         0.3 * 0.8},
        // The root lies outside the others but is never a landmark, so it adds nothing.
        {"root ignored", {{B::root, {{0.0, 0.0}, 1.0f}}, {B::nose, {{0.5, 0.5}, 0.9f}}, {B::neck, {{0.6, 0.6}, 0.9f}}},
         0.1 * 0.1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto pose = Pose::fromObservation(observation(c.points));
        ASSERT_TRUE(pose);
        // Differences such as 0.7 - 0.4 are not exact in binary, hence the small tolerance instead
        // of equality.
        EXPECT_NEAR(pose->area(), c.area, 1e-12);
    }
}

// An edge appears only if both of its joints are landmarks. The trunk has six landmarks but five
// edges: the nose adds none, and the shoulders are linked through the neck instead of directly to
// each other.
TEST(PoseModel, ConnectionsFollowThePairTableAndSkipMissingJoints)
{
    const QPointF ls(0.4, 0.7), rs(0.6, 0.7), lh(0.45, 0.4), rh(0.55, 0.4), neck(0.5, 0.75);
    const auto trunk = Pose::fromObservation(observation({
        {B::leftShoulder, {ls, 0.9f}},
        {B::rightShoulder, {rs, 0.9f}},
        {B::leftHip, {lh, 0.9f}},
        {B::rightHip, {rh, 0.9f}},
        {B::neck, {neck, 0.9f}},
        {B::nose, {{0.5, 0.9}, 0.9f}},
        {B::leftElbow, {{0.35, 0.55}, 0.19999f}}, // dropped, and with it the edges to the elbow
    }));
    ASSERT_TRUE(trunk);
    // The comparison covers the sequence of the edges and which end comes first, so reordering the
    // pair table or swapping a pair makes this fail even though the drawn skeleton would look the
    // same.
    const std::vector<Pose::Connection> expected = {{ls, neck}, {rs, neck}, {ls, lh}, {rs, rh}, {lh, rh}};
    EXPECT_EQ(trunk->connections(), expected);

    // The elbow sits exactly on the threshold this time and is kept, which brings back both edges
    // that meet there. Neck and hip are absent, so the shoulder has no other edge.
    const auto arm = Pose::fromObservation(observation({
        {B::leftShoulder, {ls, 0.9f}},
        {B::leftElbow, {{0.35, 0.55}, 0.2f}},
        {B::leftWrist, {{0.3, 0.45}, 0.5f}},
    }));
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->connections(),
              (std::vector<Pose::Connection>{{ls, {0.35, 0.55}}, {{0.35, 0.55}, {0.3, 0.45}}}));
}

// Lists the unified key of all 19 detector joints. Each carries the suffix "_1" except "nose" and
// "root". The root has a key although it never becomes a landmark.
TEST(PoseModel, UnifiedNamesCoverEveryDetectorJoint)
{
    const std::pair<B, const char *> table[] = {
        {B::leftWrist, "left_wrist_1"},   {B::leftElbow, "left_elbow_1"},     {B::leftShoulder, "left_shoulder_1"},
        {B::leftHip, "left_hip_1"},       {B::leftKnee, "left_knee_1"},       {B::leftAnkle, "left_ankle_1"},
        {B::rightWrist, "right_wrist_1"}, {B::rightElbow, "right_elbow_1"},   {B::rightShoulder, "right_shoulder_1"},
        {B::rightHip, "right_hip_1"},     {B::rightKnee, "right_knee_1"},     {B::rightAnkle, "right_ankle_1"},
        {B::leftEye, "left_eye_1"},       {B::rightEye, "right_eye_1"},       {B::leftEar, "left_ear_1"},
        {B::rightEar, "right_ear_1"},     {B::nose, "nose"},                  {B::neck, "neck_1"},
        {B::root, "root"},
    };
    for (const auto &[joint, key] : table) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Pose::unifiedName(joint), QString::fromLatin1(key));
        // What a recording of raw detections holds comes back to the same key.
        EXPECT_EQ(canonicalJointName(bodyJointKeyText(joint)), QString::fromLatin1(key));
    }
}

// Both lists follow the order of the landmarks, so equal indices mean the same joint. The root is
// skipped without leaving a gap, which puts the neck at index 0. The two differ in naming: one
// uses unified keys, the other the detector's own key texts.
TEST(PoseModel, LandmarkListsKeepLandmarkOrder)
{
    const auto pose = Pose::fromObservation(observation({
        {B::root, {{0.5, 0.45}, 1.0f}},
        {B::neck, {{0.5, 0.75}, 0.6f}},
        {B::nose, {{0.5, 0.9}, 0.7f}},
        {B::rightWrist, {{0.7, 0.5}, 0.3f}},
    }));
    ASSERT_TRUE(pose);
    const auto unified = pose->getUnifiedLandmarksWithConfidence();
    ASSERT_EQ(unified.size(), 3u);
    EXPECT_EQ(unified[0].name, "neck_1");
    EXPECT_EQ(unified[1].name, "nose");
    EXPECT_EQ(unified[2].name, "right_wrist_1");
    EXPECT_DOUBLE_EQ(unified[2].x, 0.7);
    EXPECT_DOUBLE_EQ(unified[2].y, 0.5);
    EXPECT_FLOAT_EQ(unified[2].confidence, 0.3f);

    const auto publicInfos = pose->getPublicLandmarkInfos();
    ASSERT_EQ(publicInfos.size(), 3u);
    EXPECT_EQ(publicInfos[0].name, bodyJointKeyText(B::neck));
    EXPECT_EQ(publicInfos[2].name, bodyJointKeyText(B::rightWrist));
}

// An empty keypoint list is reported as an absent array, not as an empty one. The confident nose
// is needed so that a pose exists at all, since the optional is dereferenced without a check.
TEST(PoseModel, MultiArrayIsAbsentWithoutKeypoints)
{
    auto withKeypoints = observation({{B::nose, {{0.5, 0.9}, 0.7f}}});
    EXPECT_FALSE(Pose::fromObservation(withKeypoints)->multiArray());
    withKeypoints.keypoints = {0.5f, 0.9f, 0.7f};
    ASSERT_TRUE(Pose::fromObservation(withKeypoints)->multiArray());
    // The pose is a temporary that lives until the end of the full expression, so its array may be
    // compared here but no reference to it should be kept beyond this statement.
    EXPECT_EQ(*Pose::fromObservation(withKeypoints)->multiArray(), withKeypoints.keypoints);
}

// No list at all stays absent, while an empty list gives an empty list, so a caller can tell the
// two apart. The root-only observation in the middle is dropped and the others close up in order:
// index 1 then holds the nose at 0.8.
TEST(PoseModel, PosesOfAListLeaveOutObservationsWithoutPose)
{
    EXPECT_FALSE(Pose::poses(std::nullopt));
    const auto none = Pose::poses(std::vector<BodyPoseObservation>{});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    const auto poses = Pose::poses(std::vector<BodyPoseObservation>{
        observation({{B::nose, {{0.2, 0.9}, 0.7f}}}),
        observation({{B::root, {{0.5, 0.5}, 1.0f}}}),
        observation({{B::nose, {{0.8, 0.9}, 0.7f}}}),
    });
    ASSERT_TRUE(poses);
    ASSERT_EQ(poses->size(), 2u);
    EXPECT_DOUBLE_EQ((*poses)[0].landmarks()[0].location.x(), 0.2);
    EXPECT_DOUBLE_EQ((*poses)[1].landmarks()[0].location.x(), 0.8);
}

TEST(PoseModel, CameraPreviewFrameCarriesThePointsUnchanged)
{
    const auto pose = Pose::fromObservation(observation({
        {B::leftWrist, {{0.25, 0.6}, 0.4f}},
        {B::rightAnkle, {{0.6, 0.05}, 0.9f}},
    }));
    ASSERT_TRUE(pose);

    // cv::Mat takes rows before columns, so this picture is 640 wide and 480 high, as the expected
    // QSizeF(640, 480) says.
    VideoFrame frame{cv::Mat(480, 640, CV_8UC4, cv::Scalar(0, 0, 0, 255)), 12.5};
    const Vision2DDebugFrame preview = pose->cameraPreviewFrame(frame, true);
    EXPECT_DOUBLE_EQ(preview.timestamp, 12.5);
    // The observation was built with the default confidence of 0.9, but the preview made from a
    // pose reports a fixed 1.0. The confidence of each point is carried over as it was.
    EXPECT_FLOAT_EQ(preview.observationConfidence, 1.0f);
    EXPECT_EQ(preview.imageSize, QSizeF(640, 480));
    EXPECT_TRUE(preview.isMirrored);
    EXPECT_DOUBLE_EQ(preview.imageRotationDegrees, 0); // pictures are upright
    ASSERT_EQ(preview.points.size(), 2u);
    EXPECT_EQ(preview.points.at(Vision2DDebugJoint::leftWrist), (Vision2DDebugPoint{{0.25, 0.6}, 0.4f}));
    EXPECT_EQ(preview.points.at(Vision2DDebugJoint::rightAnkle), (Vision2DDebugPoint{{0.6, 0.05}, 0.9f}));

    // The picture supplies nothing but the size: without one the size is 0 by 0 and the points are
    // still there.
    const Vision2DDebugFrame withoutImage = pose->cameraPreviewFrame(VideoFrame{cv::Mat(), 3.0}, false);
    EXPECT_EQ(withoutImage.imageSize, QSizeF(0, 0));
    EXPECT_FALSE(withoutImage.isMirrored);
    EXPECT_EQ(withoutImage.points.size(), 2u);
}

// Pins the order of the cases as well as their number, and checks that each case survives the way
// to its raw text and back and to the detector joint and back.
TEST(Vision2DDebugJoint, NamesAndOrderFollowTheDetectorJoints)
{
    const auto &all = Vision2DDebugJoint::allCases();
    ASSERT_EQ(all.size(), 19u);
    EXPECT_EQ(all.front(), Vision2DDebugJoint::root);
    EXPECT_EQ(all[7], Vision2DDebugJoint::leftShoulder);
    EXPECT_EQ(all.back(), Vision2DDebugJoint::rightAnkle);
    for (Vision2DDebugJoint joint : all) {
        SCOPED_TRACE(joint.rawValue().toStdString());
        EXPECT_EQ(Vision2DDebugJoint::fromRawValue(joint.rawValue()), joint);
        EXPECT_EQ(Vision2DDebugJoint::fromBodyJoint(joint.bodyJoint()), joint);
    }
    EXPECT_EQ(Vision2DDebugJoint(Vision2DDebugJoint::leftWrist).rawValue(), "leftWrist");
    EXPECT_EQ(Vision2DDebugJoint(Vision2DDebugJoint::leftWrist).bodyJoint(), B::leftWrist);
    // Raw values are matched exactly, including case. The underscore spelling belongs to the
    // unified keys and is not accepted here.
    EXPECT_FALSE(Vision2DDebugJoint::fromRawValue("LeftWrist"));
    EXPECT_FALSE(Vision2DDebugJoint::fromRawValue("left_wrist"));
}

// Unlike a pose, the diagnostic frame keeps the root and joints of any confidence, even 0. Only a
// coordinate that is not finite removes a joint, and one bad coordinate is enough: the left wrist
// has a NaN x, the right wrist an infinite y. Two of the four remain.
TEST(Vision2DDebugFrame, BuilderKeepsEveryFiniteJointWithoutThreshold)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const auto body = observation({
        {B::root, {{0.5, 0.45}, 0.0f}},
        {B::nose, {{0.5, 0.9}, 0.05f}},
        {B::leftWrist, {{nan, 0.5}, 0.9f}},
        {B::rightWrist, {{0.7, inf}, 0.9f}},
    }, 0.65f);
    const VideoFrame frame{cv::Mat(240, 320, CV_8UC4), 4.0};
    // The time passed in wins over the frame's own 4.0. The observation's confidence of 0.65 is
    // taken over unchanged.
    const Vision2DDebugFrame built = makeVision2DDebugFrame(&body, frame, false, 7.25, 90);
    EXPECT_DOUBLE_EQ(built.timestamp, 7.25);
    EXPECT_FLOAT_EQ(built.observationConfidence, 0.65f);
    EXPECT_EQ(built.imageSize, QSizeF(320, 240));
    EXPECT_DOUBLE_EQ(built.imageRotationDegrees, 90);
    ASSERT_EQ(built.points.size(), 2u);
    EXPECT_FLOAT_EQ(built.points.at(Vision2DDebugJoint::root).confidence, 0.0f);
    EXPECT_FLOAT_EQ(built.points.at(Vision2DDebugJoint::nose).confidence, 0.05f);

    // A null observation is valid input and gives no points and confidence 0, while time,
    // mirroring and rotation still come from the arguments.
    const Vision2DDebugFrame empty = makeVision2DDebugFrame(nullptr, VideoFrame{}, true, 1.0, 270);
    EXPECT_TRUE(empty.points.empty());
    EXPECT_FLOAT_EQ(empty.observationConfidence, 0.0f);
    EXPECT_EQ(empty.imageSize, QSizeF(0, 0));
    EXPECT_TRUE(empty.isMirrored);
    EXPECT_DOUBLE_EQ(empty.imageRotationDegrees, 270);
}

// Case, outer white space, hyphens and inner spaces do not matter, and a trailing "_joint" or
// other number is replaced by the standard suffix. Limb segments map to a joint: "upLeg" to the
// hip, "leg" to the knee, "forearm" to the elbow. Unified keys come back unchanged, so applying
// the function twice is harmless. A blank name is returned as it is, and "leftShoulder", with no
// separator after the side, yields a key without a side.
TEST(CanonicalJointName, TurnsRecordedNamesIntoUnifiedKeys)
{
    const std::pair<const char *, const char *> table[] = {
        {"  ", "  "},
        {"Neck", "neck_1"},
        {"neck_1_joint", "neck_1"},
        {"upper neck", "upper_neck_1"},
        {"LEFT-SHOULDER", "left_shoulder_1"},
        {"left_shoulder_2", "left_shoulder_1"},
        {"right_upLeg_joint", "right_hip_1"},
        {"left_leg", "left_knee_1"},
        {"left_hand_index_1", "left_wrist_1"},
        {"right_foot", "right_ankle_1"},
        {"left_forearm", "left_elbow_1"},
        {"Right Hand", "right_wrist_1"},
        {" left_ankle_1 \n", "left_ankle_1"},
        {"root", "root"},
        {"head", "head"},
        {"leftShoulder", "shoulder_1"},
        {"left_wrist_1", "left_wrist_1"},
        {"neck_1", "neck_1"},
        {"nose", "nose"},
        {"left_eye_1", "left_eye_1"},
    };
    for (const auto &[input, expected] : table) {
        SCOPED_TRACE(input);
        EXPECT_EQ(canonicalJointName(QString::fromLatin1(input)), QString::fromLatin1(expected));
    }
}
} // namespace

namespace {
// The argument order differs from the order of the members, where the confidence comes first. An
// empty wrist stands for a hand whose wrist was not found.
HandPoseObservation hand(HandChirality chirality, float confidence, std::optional<RecognizedPoint> wrist)
{
    return {confidence, chirality, wrist};
}

// The wrist's confidence decides, not the hand's. The second left hand replaces the first because
// 0.7 > 0.5; the third ties at 0.7 and loses although its hand confidence is highest. The frame's
// confidence is the maximum over the hands, so 0.95 comes from a hand whose wrist is not shown.
TEST(Vision2DDebugFrame, HandsKeepTheMoreConfidentWristPerSide)
{
    const VideoFrame frame{cv::Mat(480, 640, CV_8UC4), 2.0};
    const Vision2DDebugFrame twoLeft = makeHandsVision2DDebugFrame(
        {hand(HandChirality::left, 0.6f, RecognizedPoint{{0.2, 0.5}, 0.5f}),
         hand(HandChirality::left, 0.9f, RecognizedPoint{{0.3, 0.6}, 0.7f}),
         hand(HandChirality::left, 0.95f, RecognizedPoint{{0.4, 0.6}, 0.7f})}, // not strictly higher
        frame, true, 2.0, 90);
    ASSERT_EQ(twoLeft.points.size(), 1u);
    EXPECT_EQ(twoLeft.points.at(Vision2DDebugJoint::leftWrist), (Vision2DDebugPoint{{0.3, 0.6}, 0.7f}));
    EXPECT_FLOAT_EQ(twoLeft.observationConfidence, 0.95f);
    EXPECT_EQ(twoLeft.imageSize, QSizeF(640, 480));
    EXPECT_TRUE(twoLeft.isMirrored);
    EXPECT_DOUBLE_EQ(twoLeft.imageRotationDegrees, 90);
    EXPECT_DOUBLE_EQ(twoLeft.timestamp, 2.0);

    // Only the last hand supplies a point. A hand of unknown side has no joint to go to, however
    // confident its wrist, and the left hand has no wrist. The unknown hand's 0.99 still becomes
    // the frame's confidence.
    const Vision2DDebugFrame mixed = makeHandsVision2DDebugFrame(
        {hand(HandChirality::right, 0.5f, RecognizedPoint{{0.7, 0.4}, 0.0f}), // confidence 0: not added
         hand(HandChirality::unknown, 0.99f, RecognizedPoint{{0.5, 0.5}, 0.9f}),
         hand(HandChirality::left, 0.3f, std::nullopt),
         hand(HandChirality::right, 0.2f, RecognizedPoint{{0.8, 0.3}, 0.1f})},
        VideoFrame{}, false, 1.0, 90);
    ASSERT_EQ(mixed.points.size(), 1u);
    EXPECT_EQ(mixed.points.at(Vision2DDebugJoint::rightWrist), (Vision2DDebugPoint{{0.8, 0.3}, 0.1f}));
    EXPECT_FLOAT_EQ(mixed.observationConfidence, 0.99f) << "every hand counts for the confidence";
    EXPECT_EQ(mixed.imageSize, QSizeF(0, 0));

    const Vision2DDebugFrame none = makeHandsVision2DDebugFrame({}, frame, false, 1.0, 90);
    EXPECT_TRUE(none.points.empty());
    EXPECT_FLOAT_EQ(none.observationConfidence, 0.0f);
}

// The result points into the list passed in, so it is valid only while that vector lives and is
// not reallocated. An empty list gives null.
TEST(Vision2DDebugFrame, MostConfidentBodyPrefersTheEarlierOnTies)
{
    EXPECT_EQ(mostConfidentBody({}), nullptr);
    std::vector<BodyPoseObservation> bodies(3);
    bodies[0].confidence = 0.5f;
    bodies[1].confidence = 0.8f;
    bodies[2].confidence = 0.8f;
    // Comparing addresses is what tells the tied bodies apart, since both have confidence 0.8.
    EXPECT_EQ(mostConfidentBody(bodies), &bodies[1]);
}
} // namespace
