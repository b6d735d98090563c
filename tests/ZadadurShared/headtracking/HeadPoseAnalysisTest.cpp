// The head tracker's per-frame analysis with a scripted face detector and a hand-driven clock:
// calibration, smoothing, face loss, failure texts and the body preview's rate.
#include "headtracking/HeadPoseAnalysis.h"

#include "headtracking/HeadDirection.h"

#include "camera/VideoFrame.h"
#include "fakes/ScriptedDetectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

FaceObservation faceAt(std::optional<double> yawDegrees, std::optional<double> pitchDegrees,
                       std::optional<double> rollDegrees = 0.0)
{
    auto radians = [](std::optional<double> d) -> std::optional<double> {
        return d ? std::optional<double>(*d * std::numbers::pi / 180) : std::nullopt;
    };
    FaceObservation face;
    face.boundingBox = QRectF(0.3, 0.3, 0.4, 0.4);
    face.confidence = 0.9f;
    face.yaw = radians(yawDegrees);
    face.pitch = radians(pitchDegrees);
    face.roll = radians(rollDegrees);
    return face;
}

struct AnalysisRecorder {
    std::vector<std::string> events;
    std::vector<HeadPoseTrackerPose> poses;
    std::vector<QString> errors;
    std::vector<std::pair<std::optional<Vision2DDebugFrame>, int>> bodyFrames;

    void attach(HeadPoseAnalysis &analysis)
    {
        analysis.callbacks.onDidUpdatePose = [this](const HeadPoseTrackerPose &pose) {
            events.push_back("pose");
            poses.push_back(pose);
        };
        analysis.callbacks.onDidLoseFace = [this] { events.push_back("lost"); };
        analysis.callbacks.onDidCalibrate = [this] { events.push_back("calibrated"); };
        analysis.callbacks.onDidFailWithError = [this](const QString &message) {
            events.push_back("error");
            errors.push_back(message);
        };
        analysis.callbacks.onDidUpdateBodyFrame = [this](const std::optional<Vision2DDebugFrame> &frame, int g) {
            events.push_back("body");
            bodyFrames.emplace_back(frame, g);
        };
    }
};

class HeadPoseAnalysisTest : public ::testing::Test
{
protected:
    std::shared_ptr<ScriptedFaceDetector> faces = std::make_shared<ScriptedFaceDetector>();
    std::shared_ptr<ScriptedBodyDetector> bodies = std::make_shared<ScriptedBodyDetector>();
    double clock = 100.0;
    HeadPoseAnalysis analysis{0.25f, faces, bodies, [this] { return clock; }};
    AnalysisRecorder recorder;
    VideoFrame frame{cv::Mat(120, 160, CV_8UC4, cv::Scalar(0, 0, 0, 255)), 0};

    void SetUp() override { recorder.attach(analysis); }
    void analyze(HeadPoseAnalysis::Connection connection = {}, double step = 0.04)
    {
        analysis.analyze(frame, connection);
        clock += step;
    }
};

TEST_F(HeadPoseAnalysisTest, FirstFaceCalibratesThenSmoothingConverges)
{
    faces->script.push({faceAt(12, -4, 3)});
    analyze();
    ASSERT_EQ(recorder.events, (std::vector<std::string>{"calibrated", "pose"}));
    const HeadPoseTrackerPose first = recorder.poses[0];
    EXPECT_NEAR(first.rawYaw, 12, 1e-4);
    EXPECT_NEAR(first.rawPitch, -4, 1e-4);
    EXPECT_NEAR(first.rawRoll, 3, 1e-4);
    EXPECT_EQ(first.normalizedYaw, 0);
    EXPECT_EQ(first.smoothedYaw, 0);
    EXPECT_EQ(first.smoothedPitch, 0);
    EXPECT_DOUBLE_EQ(first.timestamp, 100.0);

    // A constant 20 degrees away from the neutral yaw, smoothed with 0.25.
    faces->script.push({faceAt(32, -4)});
    const float expected[] = {5, 8.75f, 11.5625f, 13.671875f};
    for (float smoothed : expected) {
        analyze();
        const HeadPoseTrackerPose &pose = recorder.poses.back();
        EXPECT_NEAR(pose.normalizedYaw, 20, 1e-4);
        EXPECT_NEAR(pose.smoothedYaw, smoothed, 1e-4);
        EXPECT_NEAR(pose.smoothedPitch, 0, 1e-4);
    }
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "calibrated"), 1);
}

TEST_F(HeadPoseAnalysisTest, MissingAnglesCountAsZero)
{
    faces->script.push({faceAt(std::nullopt, std::nullopt, std::nullopt)});
    analyze();
    ASSERT_EQ(recorder.poses.size(), 1u);
    EXPECT_EQ(recorder.poses[0].rawYaw, 0);
    EXPECT_EQ(recorder.poses[0].rawPitch, 0);
    EXPECT_EQ(recorder.poses[0].rawRoll, 0);
}

TEST_F(HeadPoseAnalysisTest, DegreesUseTheTrackersConstant)
{
    EXPECT_EQ(headAngleDegrees(1.0), 1.0f * 180.0f / 3.1415925f);
    EXPECT_EQ(headAngleDegrees(std::nullopt), 0.0f);
    EXPECT_NEAR(headAngleDegrees(std::numbers::pi / 2), 90.0f, 1e-4);
}

TEST_F(HeadPoseAnalysisTest, FaceLossIsReportedOnceAndTheReturnKeepsTheBaseline)
{
    faces->script.push({faceAt(10, 0)});
    analyze();
    faces->script.push({});
    analyze();
    analyze();
    faces->script.push({faceAt(20, 0)});
    analyze();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"calibrated", "pose", "lost", "pose"}));
    EXPECT_NEAR(recorder.poses.back().normalizedYaw, 10, 1e-4);

    // Only the first face of several counts, whatever the confidences.
    FaceObservation weak = faceAt(-30, 0);
    weak.confidence = 0.1f;
    faces->script.push({weak, faceAt(10, 0)});
    analyze();
    EXPECT_NEAR(recorder.poses.back().normalizedYaw, -40, 1e-4);
}

TEST_F(HeadPoseAnalysisTest, ResetCalibrationMakesTheNextFaceNeutral)
{
    faces->script.push({faceAt(0, 0)});
    analyze();
    faces->script.push({faceAt(25, 8)});
    analyze();
    analyze();
    analysis.resetCalibration();
    recorder.events.clear();
    analyze();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"calibrated", "pose"}));
    EXPECT_EQ(recorder.poses.back().normalizedYaw, 0);
    EXPECT_EQ(recorder.poses.back().smoothedYaw, 0);
    EXPECT_EQ(recorder.poses.back().smoothedPitch, 0);
}

TEST_F(HeadPoseAnalysisTest, AMirroredPictureFlipsYawAndRollButNotPitch)
{
    // The user turns 35° to their own right, lifts the head 15° and tilts it 10° towards their own right
    // shoulder. Unmirrored, the face turns towards the picture's left and tilts counterclockwise; a
    // mirrored picture shows the turn and the tilt the other way round.
    struct Row
    {
        bool mirrored;
        double yaw, pitch, roll;
    };
    for (const Row row : {Row{false, -35, -15, 10}, Row{true, 35, -15, -10}}) {
        analysis.resetCalibration();
        faces->script.push({faceAt(0, 0)});
        analyze({row.mirrored, 0});
        faces->script.push({faceAt(row.yaw, row.pitch, row.roll)});
        analyze({row.mirrored, 0});
        const HeadPoseTrackerPose &pose = recorder.poses.back();
        EXPECT_NEAR(pose.rawYaw, -35, 1e-4) << row.mirrored;
        EXPECT_NEAR(pose.rawPitch, -15, 1e-4) << row.mirrored;
        EXPECT_NEAR(pose.rawRoll, 10, 1e-4) << row.mirrored;
        EXPECT_EQ(classifyHeadDirection(pose.normalizedYaw, pose.normalizedPitch), HeadDirection::right) << row.mirrored;
    }
}

TEST_F(HeadPoseAnalysisTest, FailuresAreReportedAndChangeNothing)
{
    faces->script.push({faceAt(10, 0)});
    analyze();
    faces->script.pushError(std::make_exception_ptr(VisionRequestError("model not loaded")));
    faces->script.pushError(std::make_exception_ptr(std::runtime_error("bad picture")));
    faces->script.push({faceAt(10, 0)});
    analyze();
    analyze();
    analyze();
    EXPECT_EQ(recorder.errors, (std::vector<QString>{"检测错误: model not loaded", "人脸检测失败"}));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"calibrated", "pose", "error", "error", "pose"}));
    EXPECT_EQ(recorder.poses.back().normalizedYaw, 0);

    // A frame without pixels is not analysed at all.
    const int calls = faces->script.calls();
    analysis.analyze(VideoFrame{}, {});
    EXPECT_EQ(faces->script.calls(), calls);
}

TEST_F(HeadPoseAnalysisTest, BodyPreviewRunsAtMostFifteenTimesASecond)
{
    BodyPoseObservation low, high;
    low.confidence = 0.4f;
    low.points[BodyJoint2D::nose] = {{0.2, 0.8}, 0.9f};
    high.confidence = 0.8f;
    high.points[BodyJoint2D::nose] = {{0.6, 0.7}, 0.9f};
    bodies->script.push({low, high});
    faces->script.push({faceAt(0, 0)});

    analyze();
    EXPECT_TRUE(recorder.bodyFrames.empty()) << "off by default";

    analysis.setBodyPreview(true, 4);
    analyze({true, 90});
    ASSERT_EQ(recorder.bodyFrames.size(), 1u) << "at once after the setting";
    const auto &[bodyFrame, generation] = recorder.bodyFrames[0];
    EXPECT_EQ(generation, 4);
    ASSERT_TRUE(bodyFrame);
    EXPECT_EQ(bodyFrame->points.at(Vision2DDebugJoint::nose).location, QPointF(0.6, 0.7));
    EXPECT_FLOAT_EQ(bodyFrame->observationConfidence, 0.8f);
    EXPECT_TRUE(bodyFrame->isMirrored);
    EXPECT_DOUBLE_EQ(bodyFrame->imageRotationDegrees, 90);
    EXPECT_EQ(bodyFrame->imageSize, QSizeF(160, 120));

    // Frames 0.04 s apart: every other one gets a body frame.
    for (int i = 0; i < 6; ++i)
        analyze();
    EXPECT_EQ(recorder.bodyFrames.size(), 4u);

    // A failed body request gives a report without a frame, not a failure.
    bodies->script.pushError(std::make_exception_ptr(VisionRequestError("busy")));
    clock += 1;
    analyze();
    EXPECT_FALSE(recorder.bodyFrames.back().first);
    EXPECT_TRUE(recorder.errors.empty());

    // No body: a frame without points.
    bodies->script.push({});
    clock += 1;
    analyze();
    ASSERT_TRUE(recorder.bodyFrames.back().first);
    EXPECT_TRUE(recorder.bodyFrames.back().first->points.empty());

    analysis.setBodyPreview(false, 5);
    const size_t before = recorder.bodyFrames.size();
    clock += 1;
    analyze();
    EXPECT_EQ(recorder.bodyFrames.size(), before);
}
} // namespace
