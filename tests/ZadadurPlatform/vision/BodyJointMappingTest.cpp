#include <gtest/gtest.h>

#include <cmath>

#include "MatrixTranslation.h"
#include "vision/BodyJointMapping.h"
#include "vision/PoseLandmarkRunner.h"

namespace {

// A person standing 3 m in front of a 640 x 480 camera with a 60 degree field of view, facing it.
// World frame of the model: x right on the picture, y down, z away from the camera; metres.
PoseLandmarks standingPerson(cv::Vec3d rootInCamera = {0.2, 0.1, 3.0})
{
    PoseLandmarks pose;
    pose.score = 0.9f;
    pose.pictureWidth = 640;
    pose.pictureHeight = 480;
    auto set = [&](int i, double x, double y, double z) { pose.world[i] = {x, y, z}; };
    // The person's left is the picture's right.
    set(0, 0, -0.62, -0.08);     // nose
    for (int i = 1; i <= 3; ++i)
        set(i, 0.03, -0.66, -0.05); // left eye
    for (int i = 4; i <= 6; ++i)
        set(i, -0.03, -0.66, -0.05); // right eye
    set(7, 0.07, -0.64, 0.02);   // left ear
    set(8, -0.07, -0.64, 0.02);
    set(9, 0.025, -0.57, -0.06); // mouth
    set(10, -0.025, -0.57, -0.06);
    set(11, 0.18, -0.45, 0);     // shoulders
    set(12, -0.18, -0.45, 0);
    set(13, 0.22, -0.18, 0);     // elbows
    set(14, -0.22, -0.18, 0);
    set(15, 0.24, 0.05, -0.05);  // wrists
    set(16, -0.24, 0.05, -0.05);
    for (int i = 17; i <= 22; ++i)
        set(i, i % 2 ? 0.25 : -0.25, 0.12, -0.05);
    set(23, 0.1, 0, 0);          // hips
    set(24, -0.1, 0, 0);
    set(25, 0.1, 0.42, -0.02);   // knees
    set(26, -0.1, 0.42, -0.02);
    set(27, 0.1, 0.82, 0.02);    // ankles
    set(28, -0.1, 0.82, 0.02);
    for (int i = 29; i <= 32; ++i)
        set(i, i % 2 ? 0.1 : -0.1, 0.88, i < 31 ? 0.05 : -0.08);
    const double focal = 320.0 / std::tan(30.0 * M_PI / 180.0);
    for (int i = 0; i < PoseLandmarks::count; ++i) {
        const cv::Vec3d p = cv::Vec3d(pose.world[i]) + rootInCamera;
        PoseLandmark &l = pose.landmarks[i];
        l.picture = {320 + focal * p[0] / p[2], 240 + focal * p[1] / p[2]};
        l.visibility = 0.95;
        l.presence = 0.99;
    }
    return pose;
}

} // namespace

TEST(BodyJointMapping2D, JointsInNormalizedLowerLeftCoordinates)
{
    const PoseLandmarks pose = standingPerson();
    const BodyPoseObservation body = makeBodyPoseObservation(pose);
    EXPECT_FLOAT_EQ(body.confidence, 0.9f);
    ASSERT_EQ(body.points.size(), 19u);
    const QPointF root = body.points.at(BodyJoint2D::root).location;
    const cv::Point2d hips = (pose.landmarks[23].picture + pose.landmarks[24].picture) * 0.5;
    EXPECT_NEAR(root.x(), hips.x / 640, 1e-9);
    EXPECT_NEAR(root.y(), 1 - hips.y / 480, 1e-9);
    // y up: the nose above the neck above the root, the ankles lowest.
    EXPECT_GT(body.points.at(BodyJoint2D::nose).location.y(), body.points.at(BodyJoint2D::neck).location.y());
    EXPECT_GT(body.points.at(BodyJoint2D::neck).location.y(), root.y());
    EXPECT_LT(body.points.at(BodyJoint2D::leftAnkle).location.y(), body.points.at(BodyJoint2D::leftKnee).location.y());
    // The person's left is the picture's right for a person facing the camera.
    EXPECT_GT(body.points.at(BodyJoint2D::leftShoulder).location.x(),
              body.points.at(BodyJoint2D::rightShoulder).location.x());
    // The flat keypoints follow the joint order: x, y, confidence.
    ASSERT_EQ(body.keypoints.size(), 57u);
    EXPECT_FLOAT_EQ(body.keypoints[0], static_cast<float>(root.x()));
    EXPECT_FLOAT_EQ(body.keypoints[1], static_cast<float>(root.y()));
    EXPECT_FLOAT_EQ(body.keypoints[2], 0.95f);
}

TEST(BodyJointMapping2D, LeavesOutJointsOutsideThePicture)
{
    PoseLandmarks pose = standingPerson();
    pose.landmarks[27].presence = 0.2;               // left ankle: the model says not in the picture
    pose.landmarks[28].picture = {100, 500};        // right ankle: below the bottom edge
    pose.landmarks[23].visibility = 0.3;            // left hip hidden: root takes the smaller value
    pose.landmarks[12].presence = 0.1;              // right shoulder gone: so is the neck
    const BodyPoseObservation body = makeBodyPoseObservation(pose);
    EXPECT_FALSE(body.points.count(BodyJoint2D::leftAnkle));
    EXPECT_FALSE(body.points.count(BodyJoint2D::rightAnkle));
    EXPECT_FALSE(body.points.count(BodyJoint2D::rightShoulder));
    EXPECT_FALSE(body.points.count(BodyJoint2D::neck));
    EXPECT_FLOAT_EQ(body.points.at(BodyJoint2D::root).confidence, 0.3f);
    const size_t leftAnkle = static_cast<size_t>(BodyJoint2D::leftAnkle) * 3;
    EXPECT_FLOAT_EQ(body.keypoints[leftAnkle + 2], 0.0f);
}

TEST(BodyJointMapping3D, BodySpaceIsMetresAroundTheRootWithYUp)
{
    const BodyPose3DObservation body = makeBodyPose3DObservation(standingPerson());
    ASSERT_EQ(body.joints.size(), 17u);
    EXPECT_FLOAT_EQ(body.confidence, 0.9f);
    EXPECT_DOUBLE_EQ(body.bodyHeight, 1.8);
    EXPECT_FALSE(body.heightIsMeasured);
    EXPECT_LT(cv::norm(translationOf(body.joints.at(BodyJoint3D::root).position)), 1e-6);
    const cv::Vec3d head = translationOf(body.joints.at(BodyJoint3D::centerHead).position);
    const cv::Vec3d top = translationOf(body.joints.at(BodyJoint3D::topHead).position);
    const cv::Vec3d ankle = translationOf(body.joints.at(BodyJoint3D::leftAnkle).position);
    EXPECT_NEAR(head[1], 0.64, 1e-6);
    EXPECT_GT(top[1], head[1] + 0.08);
    EXPECT_LT(top[1], head[1] + 0.2);
    EXPECT_NEAR(ankle[1], -0.82, 1e-6);
    // Left is the picture's right, and z points towards the camera: the nose side is +z.
    EXPECT_NEAR(translationOf(body.joints.at(BodyJoint3D::leftShoulder).position)[0], 0.18, 1e-6);
    const cv::Vec3d spine = translationOf(body.joints.at(BodyJoint3D::spine).position);
    EXPECT_NEAR(spine[1], 0.225, 1e-6);
}

TEST(BodyJointMapping3D, CameraFitPlacesTheBodyWhereItStands)
{
    const cv::Vec3d rootInCamera(0.2, 0.1, 3.0); // OpenCV camera frame: right, down, forward
    const PoseLandmarks pose = standingPerson(rootInCamera);
    const BodyPose3DObservation body = makeBodyPose3DObservation(pose);
    // Camera space: x right, y up, z towards the viewer.
    const cv::Vec3d root = translationOf(body.joints.at(BodyJoint3D::root).cameraRelativePosition);
    EXPECT_NEAR(root[0], 0.2, 1e-3);
    EXPECT_NEAR(root[1], -0.1, 1e-3);
    EXPECT_NEAR(root[2], -3.0, 1e-3);
    // The camera-origin matrix takes camera space into body space.
    for (const auto &[joint, point] : body.joints) {
        const QVector3D inBody = body.cameraOriginMatrix.map(QVector3D(translationOf(point.cameraRelativePosition)[0],
                                                                       translationOf(point.cameraRelativePosition)[1],
                                                                       translationOf(point.cameraRelativePosition)[2]));
        const cv::Vec3d expected = translationOf(point.position);
        EXPECT_NEAR(inBody.x(), expected[0], 1e-4);
        EXPECT_NEAR(inBody.y(), expected[1], 1e-4);
        EXPECT_NEAR(inBody.z(), expected[2], 1e-4);
    }
    const cv::Vec3d camera = translationOf(body.cameraOriginMatrix);
    EXPECT_NEAR(camera[2], 3.0, 1e-3);
    // Image points: the landmarks for landmark joints, the projection for the derived ones.
    const cv::Point2d wrist = pose.landmarks[15].picture;
    EXPECT_NEAR(body.joints.at(BodyJoint3D::leftWrist).imagePoint.x(), wrist.x / 640, 1e-9);
    EXPECT_NEAR(body.joints.at(BodyJoint3D::leftWrist).imagePoint.y(), 1 - wrist.y / 480, 1e-9);
    const QPointF spine = body.joints.at(BodyJoint3D::spine).imagePoint;
    const QPointF rootPoint = body.joints.at(BodyJoint3D::root).imagePoint;
    const QPointF shoulders = body.joints.at(BodyJoint3D::centerShoulder).imagePoint;
    EXPECT_NEAR(spine.x(), (rootPoint.x() + shoulders.x()) / 2, 2e-3);
    EXPECT_GT(spine.y(), rootPoint.y());
    EXPECT_LT(spine.y(), shoulders.y());
}

TEST(PoseHeatmapRefinement, MovesToTheConfidentCentreOnlyWhenConfident)
{
    // A 16 x 16 heatmap over a 64 x 64 input, two landmarks (channels).
    constexpr int size = 16, channels = 2;
    std::vector<float> heatmap(size * size * channels, -10.0f);
    // Landmark 0: a confident blob on cells (5, 6) and (6, 6): x 5.5, y 6 in cell indices.
    heatmap[(6 * size + 5) * channels + 0] = 4.0f;
    heatmap[(6 * size + 6) * channels + 0] = 4.0f;
    // Landmark 1: nothing above 0.5 confidence.
    heatmap[(2 * size + 2) * channels + 1] = -1.0f;
    float points[] = {22, 24, 0, /* */ 9, 9, 0, /* */ 100, 100, 0};
    PoseLandmarkRunner::refineWithHeatmap(points, 3, 3, 64, 64, heatmap.data(), size, size, channels);
    // Cells to input pixels: x 4 per cell. The far cells still weigh a little (sigmoid(-10)).
    EXPECT_NEAR(points[0], 5.5f * 4, 0.3f);
    EXPECT_NEAR(points[1], 6.0f * 4, 0.3f);
    EXPECT_FLOAT_EQ(points[3], 9.0f);
    EXPECT_FLOAT_EQ(points[4], 9.0f);
    EXPECT_FLOAT_EQ(points[6], 100.0f); // outside: no channel for it, left alone
}

// A single confident cell, wherever the window lies on the heatmap (clipped at its edges), gives that
// cell's index scaled to the input: cell (c, r) of a 64-cell map over a 256-pixel input is (4c, 4r).
TEST(PoseHeatmapRefinement, APeakInOneCellGivesThatCellsIndex)
{
    constexpr int size = 64, input = 256;
    struct Case
    {
        int column, row;      // the peak
        float pointX, pointY; // the landmark before, in input pixels
    };
    const Case cases[] = {
        {20, 30, 81, 122},   // inside its cell
        {20, 30, 91, 131},   // two cells off, still in the window
        {0, 0, 1, 2},        // corner: the window clipped
        {63, 63, 255, 250},  // far corner
        {2, 50, -0.5f, 201}, // just left of the input: truncates to column 0, as the reference does
    };
    for (const Case &c : cases) {
        std::vector<float> heatmap(size * size, -30.0f);
        heatmap[c.row * size + c.column] = 5.0f;
        float point[] = {c.pointX, c.pointY};
        PoseLandmarkRunner::refineWithHeatmap(point, 1, 2, input, input, heatmap.data(), size, size, 1);
        const float cell = static_cast<float>(input) / size;
        const bool inWindow = std::abs(static_cast<int>(c.pointX / cell) - c.column) <= 3;
        EXPECT_NEAR(point[0], inWindow ? c.column * cell : c.pointX, 1e-3f) << c.column << ", " << c.row;
        EXPECT_NEAR(point[1], inWindow ? c.row * cell : c.pointY, 1e-3f) << c.column << ", " << c.row;
    }
}
