// The pose chains with the real detectors on pictures no one here made (see tests/support/TestData.h):
// OpenCV's vtest.avi played by the file-backed camera, and messi5.jpg.
#include "camera/FileCaptureDevice.h"
#include "pose/SkiBalanceEstimator.h"
#include "pose/SkiVision3DProcessingChain.h"
#include "pose/VideoProcessingChain.h"
#include "fakes/ScriptedCamera.h"
#include "vision/BodyPoseDetector.h"

#include "TestData.h"

#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

std::optional<QPointF> unified(const Pose &pose, const char *key)
{
    for (const auto &landmark : pose.getUnifiedLandmarks()) {
        if (landmark.name == QLatin1String(key))
            return QPointF(landmark.x, landmark.y);
    }
    return std::nullopt;
}

struct PoseCollector : VideoProcessingChainDelegate {
    std::vector<Pose> poses;
    int frames = 0;
    std::vector<double> frameTimes;
    void videoProcessingChain(VideoProcessingChain &, const std::vector<Pose> &found, const VideoFrame &frame) override
    {
        ++frames;
        frameTimes.push_back(frame.presentationTime);
        poses.insert(poses.end(), found.begin(), found.end());
    }
};

TEST(PoseRealData, BodyChainFindsPedestriansInTheSampleVideo)
{
    if (!TestData::exists("vtest.avi"))
        GTEST_FAIL() << TestData::missingMessage("vtest.avi").toStdString();
    auto capture = VideoCapture::create(30, false);
    capture->setPreferredCameraDevice(std::make_shared<FileCaptureDevice>(TestData::path("vtest.avi"), FileCaptureDevice::Pacing::stepping));
    auto tracker = std::make_shared<PipelineLatencyTracker>(60);
    // The standard detector: the real one, made at the first frame.
    auto chain = VideoProcessingChain::create(capture, tracker);
    PoseCollector collector;
    chain->setDelegate(&collector);
    chain->startProcessing();

    // Wait for a body whose nose and hips were both seen: the first walker the detector can make out
    // comes close to the camera after about 16 s of the video.
    auto complete = [](const Pose &pose) {
        return unified(pose, "nose") && unified(pose, "left_hip_1") && unified(pose, "right_hip_1");
    };
    ASSERT_TRUE(waitUntil([&] { return std::any_of(collector.poses.begin(), collector.poses.end(), complete); },
                          60000))
        << collector.frames << " frames, " << collector.poses.size() << " poses";
    chain->stopProcessing();

    for (const Pose &pose : collector.poses) {
        if (!complete(pose))
            continue;
        const QPointF nose = *unified(pose, "nose");
        const QPointF leftHip = *unified(pose, "left_hip_1");
        const QPointF rightHip = *unified(pose, "right_hip_1");
        // Origin at the lower left: an upright walker has the nose above the hips, not far to the side.
        EXPECT_GT(nose.y(), std::max(leftHip.y(), rightHip.y()));
        EXPECT_LT(std::abs(nose.x() - (leftHip.x() + rightHip.x()) / 2), 0.15);
        EXPECT_GT(pose.area(), 0);
        EXPECT_LT(pose.area(), 1);
        EXPECT_FALSE(unified(pose, "root")) << "the root is never a landmark";
    }
    EXPECT_TRUE(std::is_sorted(collector.frameTimes.begin(), collector.frameTimes.end()));
    EXPECT_TRUE(tracker->stat(PipelineLatencyTracker::Stage::captureToVisionDone));
}

TEST(PoseRealData, ThreeDJointsAreMetricAndUpright)
{
    if (!TestData::exists("messi5.jpg"))
        GTEST_FAIL() << TestData::missingMessage("messi5.jpg").toStdString();
    cv::Mat picture = cv::imread(TestData::path("messi5.jpg").toStdString());
    ASSERT_FALSE(picture.empty());
    cv::cvtColor(picture, picture, cv::COLOR_BGR2BGRA);

    BodyPoseDetector detector;
    const std::vector<BodyPose3DObservation> bodies = detector.detectBodies3D(VisionImage{picture, 1});
    ASSERT_EQ(bodies.size(), 1u);
    ASSERT_GE(bodies[0].confidence, SkiVision3DProcessingChain::minimumConfidence);
    const SkiVision3DFrame frame = makeSkiVision3DFrame(bodies[0], VideoFrame{picture, 0.5}, false, 0.5);
    ASSERT_EQ(frame.joints3D.size(), 17u);
    auto at = [&](SkiVision3DJoint::Value joint) { return frame.joints3D.at(joint); };

    // Body space: metres, y up. He runs on his right foot (knee bent), his left leg stretched out
    // sideways.
    EXPECT_GT(at(SkiVision3DJoint::centerHead).y, at(SkiVision3DJoint::root).y + 0.4);
    EXPECT_GT(at(SkiVision3DJoint::centerShoulder).y, at(SkiVision3DJoint::root).y + 0.3);
    EXPECT_GT(at(SkiVision3DJoint::root).y, at(SkiVision3DJoint::rightAnkle).y + 0.3);
    EXPECT_GT(at(SkiVision3DJoint::leftAnkle).y, at(SkiVision3DJoint::rightAnkle).y);
    const double shoulders = (at(SkiVision3DJoint::rightShoulder) - at(SkiVision3DJoint::leftShoulder)).length();
    EXPECT_GT(shoulders, 0.2);
    EXPECT_LT(shoulders, 0.6);
    const double thigh = (at(SkiVision3DJoint::leftKnee) - at(SkiVision3DJoint::leftHip)).length();
    EXPECT_GT(thigh, 0.25);
    EXPECT_LT(thigh, 0.65);
    EXPECT_GT(frame.bodyHeight, 1.0);
    EXPECT_LT(frame.bodyHeight, 2.5);
    ASSERT_TRUE(frame.projectedCenterOfMass);
    EXPECT_GT(frame.projectedCenterOfMass->y(), 0.2);
    EXPECT_LT(frame.projectedCenterOfMass->y(), 0.8);

    // The balance estimate of such a pose exists and lies in a sensible range.
    SkiBalanceEstimator estimator(SkiVision3DProcessingChain::balanceConfiguration());
    const auto balance = estimator.process(frame.joints3D, frame.bodyHeight, frame.timestamp);
    ASSERT_TRUE(balance);
    EXPECT_GT(balance->supportHalfWidth, 0.03);
    EXPECT_LT(std::abs(balance->normalizedLateralOffset), 3);
}
} // namespace

#include "headtracking/HeadPoseTracker.h"

#include <QTemporaryDir>
#include <opencv2/videoio.hpp>

namespace {

struct PoseWatcher : HeadPoseTrackerDelegate {
    std::vector<HeadPoseTrackerPose> poses;
    std::vector<QString> errors;
    void headPoseTracker(HeadPoseTracker &, const HeadPoseTrackerPose &pose) override { poses.push_back(pose); }
    void headPoseTracker(HeadPoseTracker &, const QString &error) override { errors.push_back(error); }
};

// A short portrait video made from scikit-image's astronaut picture (she looks into the camera).
QString makePortraitVideo(const QTemporaryDir &folder)
{
    cv::Mat portrait = cv::imread(TestData::path("astronaut.png").toStdString());
    if (portrait.empty())
        return {};
    cv::resize(portrait, portrait, cv::Size(480, 480));
    const QString path = folder.filePath("portrait.avi");
    cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 15, portrait.size());
    if (!writer.isOpened())
        return {};
    for (int i = 0; i < 30; ++i)
        writer.write(portrait);
    return path;
}

TEST(PoseRealData, HeadTrackerReportsTheFaceOfAPortraitVideo)
{
    if (!TestData::exists("astronaut.png"))
        GTEST_FAIL() << TestData::missingMessage("astronaut.png").toStdString();
    QTemporaryDir folder;
    const QString video = makePortraitVideo(folder);
    ASSERT_FALSE(video.isEmpty()) << "could not write the portrait video";

    HeadPoseAnalyzer::Environment environment = HeadPoseAnalyzer::Environment::standard();
    const auto camera = std::make_shared<FileCaptureDevice>(video, FileCaptureDevice::Pacing::stepping);
    environment.chooseCamera = [camera] { return camera; };
    HeadPoseTracker tracker(0.25f, environment,
                            {[] { return CameraAuthorizationStatus::authorized; }, [](auto answer) { answer(true); }});
    PoseWatcher watcher;
    tracker.setDelegate(&watcher);
    tracker.startTracking();
    ASSERT_TRUE(waitUntil([&] { return watcher.poses.size() >= 5; }, 20000)) << watcher.errors.size() << " errors";
    tracker.stopTracking();

    EXPECT_TRUE(watcher.errors.empty());
    for (const HeadPoseTrackerPose &pose : watcher.poses) {
        EXPECT_LT(std::abs(pose.rawYaw), 15);
        EXPECT_LT(std::abs(pose.rawPitch), 15);
        // The same picture over and over: the calibrated angles stay near the neutral pose (the
        // detector follows the face from picture to picture, which moves the fit by a degree or two).
        EXPECT_LT(std::abs(pose.normalizedYaw), 5);
        EXPECT_LT(std::abs(pose.normalizedPitch), 5);
        EXPECT_LT(std::abs(pose.smoothedYaw), 5);
        EXPECT_LT(std::abs(pose.smoothedPitch), 5);
    }
}
} // namespace
