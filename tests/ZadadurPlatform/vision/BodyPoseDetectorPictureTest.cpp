#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "MatrixTranslation.h"
#include "PictureSupport.h"
#include "vision/BodyPoseDetector.h"

using namespace PictureSupport;

namespace {

QPointF at(const BodyPoseObservation &body, BodyJoint2D joint)
{
    const auto found = body.points.find(joint);
    if (found == body.points.end()) {
        ADD_FAILURE() << "joint " << static_cast<int>(joint) << " missing";
        return {};
    }
    return found->second.location;
}


} // namespace

// messi5.jpg: Messi faces the camera, his right arm stretched to the upper left of the picture, his
// left hand at the right, his left leg stretched to the right, his right foot at the bottom.
TEST(BodyPoseDetectorPicture, MessiJointsLieWhereHisBodyIs)
{
    const cv::Mat picture = bgraPicture("messi5.jpg");
    ASSERT_FALSE(picture.empty());
    BodyPoseDetector detector;
    const std::vector<BodyPoseObservation> bodies = detector.detectBodies({picture, 1});
    ASSERT_EQ(bodies.size(), 1u);
    const BodyPoseObservation &body = bodies[0];
    EXPECT_GT(body.confidence, 0.8f);
    EXPECT_EQ(body.points.size(), 19u);
    for (const auto &[joint, point] : body.points)
        EXPECT_GT(point.confidence, 0.5f) << static_cast<int>(joint);

    using J = BodyJoint2D;
    // y up: nose above neck above root.
    EXPECT_GT(at(body, J::nose).y(), at(body, J::neck).y() + 0.03);
    EXPECT_GT(at(body, J::neck).y(), at(body, J::root).y() + 0.15);
    // Facing the camera: his left side is on the picture's right.
    EXPECT_GT(at(body, J::leftShoulder).x(), at(body, J::rightShoulder).x());
    EXPECT_GT(at(body, J::leftHip).x(), at(body, J::rightHip).x());
    // Wrists at the ends of the arms.
    for (auto [elbow, wrist] : {std::pair(J::leftElbow, J::leftWrist), std::pair(J::rightElbow, J::rightWrist)}) {
        EXPECT_GT(distance(at(body, elbow), at(body, wrist)), 0.05);
        EXPECT_LT(distance(at(body, elbow), at(body, wrist)), 0.25);
    }
    EXPECT_GT(at(body, J::leftWrist).x(), 0.55);
    EXPECT_NEAR(at(body, J::leftWrist).y(), 0.5, 0.1);
    EXPECT_LT(at(body, J::rightWrist).x(), 0.25);
    EXPECT_GT(at(body, J::rightWrist).y(), 0.6);
    EXPECT_GT(at(body, J::leftAnkle).x(), 0.7);
    EXPECT_LT(at(body, J::rightAnkle).y(), 0.15);
    // The flat keypoints carry the same values.
    const size_t nose = static_cast<size_t>(J::nose) * 3;
    EXPECT_FLOAT_EQ(body.keypoints[nose], static_cast<float>(at(body, J::nose).x()));
    EXPECT_FLOAT_EQ(body.keypoints[nose + 1], static_cast<float>(at(body, J::nose).y()));
}

// The heatmap refinement weighs cell indices like the reference calculator; it used to weigh cell
// centres, half a cell further right and down in the region. Landmarks recorded from that decoding on
// messi5.jpg (lite model, first picture), with the region the detector gave: each refined landmark moves
// back by half a cell along both region axes, and the unrefined one (29, a heel) stays.
TEST(BodyPoseDetectorPicture, MessiLandmarksSitHalfAHeatmapCellFromCellCentreDecoding)
{
    const cv::Mat picture = bgraPicture("messi5.jpg");
    ASSERT_FALSE(picture.empty());
    PoseLandmarkRunner runner(PoseLandmarkRunner::Settings{});
    const std::vector<PoseLandmarks> poses = runner.process(OrientedImage(VisionImage{picture, 1}));
    ASSERT_FALSE(poses.empty());
    const PoseLandmarks *pose = &poses.front();
    const RotatedRegion region{265.1207, 227.3378, 438.6972, 438.6972, -0.1888632};
    const double halfCell = region.width / 64 / 2;
    const cv::Point2d shift(-halfCell * (std::cos(region.rotation) - std::sin(region.rotation)),
                            -halfCell * (std::sin(region.rotation) + std::cos(region.rotation)));
    struct Recorded
    {
        int landmark;
        cv::Point2d cellCentreDecoding;
        bool refined;
    };
    const Recorded recorded[] = {
        {0, {248.8156, 118.9408}, true},  {11, {275.0352, 130.3007}, true}, {12, {207.7146, 136.8923}, true},
        {15, {348.0653, 160.4768}, true}, {16, {107.4200, 106.1723}, true}, {23, {291.4068, 226.5826}, true},
        {24, {256.3803, 244.2962}, true}, {27, {412.5549, 266.4644}, true}, {28, {281.7787, 317.2739}, true},
        {29, {411.7679, 280.7053}, false},
    };
    for (const Recorded &r : recorded) {
        const cv::Point2d expected = r.cellCentreDecoding + (r.refined ? shift : cv::Point2d());
        EXPECT_NEAR(pose->landmarks[r.landmark].picture.x, expected.x, 0.3) << r.landmark;
        EXPECT_NEAR(pose->landmarks[r.landmark].picture.y, expected.y, 0.3) << r.landmark;
    }
}

TEST(BodyPoseDetectorPicture, MessiIn3DIsMetric)
{
    const cv::Mat picture = bgraPicture("messi5.jpg");
    ASSERT_FALSE(picture.empty());
    BodyPoseDetector detector;
    const auto [bodies, bodies3D] = detector.detectBodiesIn2DAnd3D({picture, 1});
    ASSERT_EQ(bodies3D.size(), 1u);
    const BodyPose3DObservation &body = bodies3D[0];
    ASSERT_EQ(body.joints.size(), 17u);
    EXPECT_GT(body.confidence, 0.8f);
    EXPECT_DOUBLE_EQ(body.bodyHeight, 1.8);
    EXPECT_FALSE(body.heightIsMeasured);

    const auto position = [&](BodyJoint3D joint) { return translationOf(body.joints.at(joint).position); };
    using J = BodyJoint3D;
    EXPECT_LT(cv::norm(position(J::root)), 1e-6);
    const std::tuple<J, J, double, double> bones[] = {
        {J::leftShoulder, J::rightShoulder, 0.25, 0.5}, {J::leftShoulder, J::leftElbow, 0.2, 0.4},
        {J::leftElbow, J::leftWrist, 0.18, 0.35},        {J::leftHip, J::leftKnee, 0.3, 0.55},
        {J::leftKnee, J::leftAnkle, 0.3, 0.55},          {J::root, J::centerShoulder, 0.4, 0.65},
    };
    for (const auto &[a, b, shortest, longest] : bones) {
        const double length = cv::norm(position(a) - position(b));
        EXPECT_GT(length, shortest) << static_cast<int>(a) << "-" << static_cast<int>(b);
        EXPECT_LT(length, longest) << static_cast<int>(a) << "-" << static_cast<int>(b);
    }
    // y up, and his left is the picture's right.
    EXPECT_GT(position(J::topHead)[1], position(J::centerHead)[1]);
    EXPECT_GT(position(J::centerHead)[1], position(J::centerShoulder)[1]);
    EXPECT_GT(position(J::leftShoulder)[0], position(J::rightShoulder)[0]);
    // In front of the camera, a few metres away.
    const cv::Vec3d root = translationOf(body.joints.at(J::root).cameraRelativePosition);
    EXPECT_LT(root[2], -1.0);
    EXPECT_GT(root[2], -10.0);
    // The image points are the 2D joints.
    EXPECT_NEAR(body.joints.at(J::leftWrist).imagePoint.x(), at(bodies[0], BodyJoint2D::leftWrist).x(), 1e-6);
    EXPECT_NEAR(body.joints.at(J::leftWrist).imagePoint.y(), at(bodies[0], BodyJoint2D::leftWrist).y(), 1e-6);
}

// Two players: the one on the left of basketball1.png, full length, facing the camera, and beside him
// his mirror image with the shins hidden. (The body detector, trained for the person in front, scores
// the other player of that picture, cut off and seen from the side, too low to count.)
cv::Mat twoPlayers()
{
    const cv::Mat picture = bgraPicture("basketball1.png");
    if (picture.empty())
        return {};
    const cv::Mat player = picture(cv::Rect(0, 0, 300, 480));
    cv::Mat both;
    cv::hconcat(player, mirrored(player), both);
    both(cv::Rect(300, 380, 300, 100)).setTo(cv::Scalar(128, 128, 128, 255));
    return both;
}

TEST(BodyPoseDetectorPicture, BothPlayersAreFoundThenFollowedInTheirOrder)
{
    const cv::Mat picture = twoPlayers();
    ASSERT_FALSE(picture.empty());
    BodyPoseDetector detector;
    std::vector<QPointF> foundNecks;
    for (const char *pass : {"found", "followed", "followed again"}) {
        const auto [bodies, bodies3D] = detector.detectBodiesIn2DAnd3D({picture, 1});
        ASSERT_EQ(bodies.size(), 2u) << pass;
        ASSERT_EQ(bodies3D.size(), 2u) << pass;
        std::vector<QPointF> necks;
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_GT(bodies[i].confidence, 0.5f) << pass;
            necks.push_back(at(bodies[i], BodyJoint2D::neck));
            // The 3D bodies are the same people in the same order.
            EXPECT_FLOAT_EQ(bodies3D[i].confidence, bodies[i].confidence) << pass;
            const QPointF wrist = at(bodies[i], BodyJoint2D::rightWrist);
            EXPECT_NEAR(bodies3D[i].joints.at(BodyJoint3D::rightWrist).imagePoint.x(), wrist.x(), 1e-6) << pass;
        }
        EXPECT_GT(std::abs(necks[0].x() - necks[1].x()), 0.5) << pass;
        // Each keeps its place and its position while followed.
        if (foundNecks.empty())
            foundNecks = necks;
        for (size_t i = 0; i < 2; ++i)
            EXPECT_LT(distance(necks[i], foundNecks[i]), 0.03) << pass << " " << i;
    }
}

// The bound holds, and a player who was lost is looked for again within the detection interval while the
// other stays followed.
TEST(BodyPoseDetectorPicture, TheBoundHoldsAndALostPlayerIsFoundAgain)
{
    const cv::Mat picture = twoPlayers();
    ASSERT_FALSE(picture.empty());
    BodyPoseDetector::Settings oneBody;
    oneBody.pass.maximumBodies = 1;
    BodyPoseDetector single(oneBody);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(single.detectBodies({picture, 1}).size(), 1u) << frame;

    BodyPoseDetector::Settings settings;
    settings.pass.detectionInterval = 3;
    BodyPoseDetector detector(settings);
    ASSERT_EQ(detector.detectBodies({picture, 1}).size(), 2u);
    // The left player is hidden: the right one stays followed.
    cv::Mat hidden = picture.clone();
    hidden(cv::Rect(0, 0, 300, picture.rows)).setTo(cv::Scalar(128, 128, 128, 255));
    const std::vector<BodyPoseObservation> left = detector.detectBodies({hidden, 1});
    ASSERT_EQ(left.size(), 1u);
    EXPECT_GT(at(left[0], BodyJoint2D::neck).x(), 0.5);
    // Back in the picture: found again at the next detection, three pictures later at most.
    size_t seen = 0;
    for (int frame = 0; frame < 3; ++frame)
        seen = detector.detectBodies({picture, 1}).size();
    EXPECT_EQ(seen, 2u);
}

TEST(BodyPoseDetectorPicture, NoBodyInAnEmptyPicture)
{
    BodyPoseDetector detector;
    const cv::Mat empty(480, 640, CV_8UC4, cv::Scalar(90, 90, 90, 255));
    EXPECT_TRUE(detector.detectBodies({empty, 1}).empty());
    EXPECT_TRUE(detector.detectBodies3D({empty, 1}).empty());
    for (const cv::Size size : {cv::Size(1, 1), cv::Size(3000, 2), cv::Size(2, 3000)})
        EXPECT_TRUE(detector.detectBodies({cv::Mat(size, CV_8UC4, cv::Scalar(50, 60, 70, 255)), 7}).empty());
}

TEST(BodyPoseDetectorPicture, TracksThenFindsTheBodyAgainWhenLost)
{
    const cv::Mat picture = bgraPicture("messi5.jpg");
    ASSERT_FALSE(picture.empty());
    const cv::Mat empty(picture.rows, picture.cols, CV_8UC4, cv::Scalar(90, 90, 90, 255));
    BodyPoseDetector detector;
    const std::vector<BodyPoseObservation> first = detector.detectBodies({picture, 1});
    ASSERT_EQ(first.size(), 1u);
    // The second picture is looked at in the region the first one gave.
    const std::vector<BodyPoseObservation> tracked = detector.detectBodies({picture, 1});
    ASSERT_EQ(tracked.size(), 1u);
    for (const auto &[joint, point] : first[0].points)
        EXPECT_LT(distance(point.location, at(tracked[0], joint)), 0.05) << static_cast<int>(joint);
    EXPECT_TRUE(detector.detectBodies({empty, 1}).empty());
    EXPECT_EQ(detector.detectBodies({picture, 1}).size(), 1u);
}

TEST(BodyPoseDetectorPicture, OrientationAndMirroring)
{
    const cv::Mat picture = bgraPicture("messi5.jpg");
    ASSERT_FALSE(picture.empty());
    BodyPoseDetector detector;
    const std::vector<BodyPoseObservation> upright = detector.detectBodies({picture, 1});
    ASSERT_EQ(upright.size(), 1u);

    // Stored turned clockwise, marked as needing a counterclockwise turn: the same joints.
    cv::Mat turned;
    cv::rotate(picture, turned, cv::ROTATE_90_CLOCKWISE);
    detector.resetTracking();
    const std::vector<BodyPoseObservation> fromTurned = detector.detectBodies({turned, 8});
    ASSERT_EQ(fromTurned.size(), 1u);
    for (const auto &[joint, point] : upright[0].points)
        EXPECT_LT(distance(point.location, at(fromTurned[0], joint)), 0.03) << static_cast<int>(joint);

    // A mirrored picture shows a person facing the camera with the sides swapped.
    detector.resetTracking();
    const std::vector<BodyPoseObservation> fromMirrored = detector.detectBodies({mirrored(picture), 1});
    ASSERT_EQ(fromMirrored.size(), 1u);
    const QPointF rightWrist = at(upright[0], BodyJoint2D::rightWrist);
    EXPECT_LT(distance(at(fromMirrored[0], BodyJoint2D::leftWrist), QPointF(1 - rightWrist.x(), rightWrist.y())), 0.05);
}
