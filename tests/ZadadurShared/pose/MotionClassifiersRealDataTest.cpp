// The motion games' body-pose classifiers behind the real capture road and detectors: pictures no one
// here made (tests/support/TestData.h) played by the file-backed camera, through the pose chains and
// the engine adapters. The camera steps through the video (every frame once, the next when the last is
// analysed), so a loaded machine sees the same frames as an idle one. Each video frame carries a marker
// in its top left corner telling which scene it belongs to, read back from the analysed picture.
#include "camera/FileCaptureDevice.h"
#include "engineadapters/EngineAdapters.h"
#include "marathon/MarathonBodyPoseActionClassifier.h"
#include "marathon/MarathonLocomotionEstimator.h"
#include "pose/VideoProcessingChain.h"
#include "pose/Vision2DDebugProcessingChain.h"
#include "bodycontrol/SkiBody2DActionClassifier.h"
#include "fakes/ScriptedCamera.h"

#include "PortraitVideo.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <opencv2/imgcodecs.hpp>

#include <cmath>

namespace {

using BodyAction = MarathonBodyAction;
using DirectionAction = MarathonDirectionAction;

// Scene markers: a 24 × 24 block of grey 0, 128 or 255, after any turn or shift of the picture.
cv::Mat marked(cv::Mat frame, int scene)
{
    frame(cv::Rect(0, 0, 24, 24)).setTo(cv::Scalar::all(scene == 0 ? 0 : scene == 1 ? 128 : 255));
    return frame;
}

int sceneOf(const VideoFrame &frame)
{
    const double grey = cv::mean(frame.bgra(cv::Rect(4, 4, 16, 16)))[0];
    return grey < 64 ? 0 : grey < 192 ? 1 : 2;
}

cv::Mat rotatedFrame(const cv::Mat &frame, double degrees)
{
    cv::Mat result;
    cv::warpAffine(frame, result, cv::getRotationMatrix2D(cv::Point2f(320, 240), degrees, 1), frame.size(),
                   cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(40, 40, 40));
    return result;
}

cv::Mat shiftedUp(const cv::Mat &frame, int pixels)
{
    cv::Mat result(frame.size(), frame.type(), cv::Scalar(40, 40, 40));
    frame(cv::Rect(0, pixels, frame.cols, frame.rows - pixels)).copyTo(result(cv::Rect(0, 0, frame.cols, frame.rows - pixels)));
    return result;
}

// The closest body of a frame (the largest), or none.
std::optional<MarathonBodyControlPose> runnerPose(const std::vector<Pose> &poses)
{
    const auto largest = std::max_element(poses.begin(), poses.end(),
                                          [](const Pose &a, const Pose &b) { return a.area() < b.area(); });
    if (largest == poses.end())
        return std::nullopt;
    return MarathonBodyControlPose::fromVisionLandmarks(toMarathonBodyControlLandmarks(*largest), false);
}

struct RunnerFrame
{
    double time;
    int scene;
    std::optional<MarathonBodyControlPose> pose;
    MarathonBodyPoseActionFrame result;
    double speed;
};

// Every frame of the chain through the runner game's classifier and running-in-place estimator.
struct RunnerPlayer : VideoProcessingChainDelegate
{
    MarathonBodyPoseActionClassifier classifier{MarathonBodyPoseActionTuning::runnerGame()};
    MarathonLocomotionEstimator locomotion;
    std::vector<RunnerFrame> frames;

    void videoProcessingChain(VideoProcessingChain &, const std::vector<Pose> &poses, const VideoFrame &frame) override
    {
        const std::optional<MarathonBodyControlPose> pose = runnerPose(poses);
        const MarathonBodyPoseActionFrame result = classifier.classify(pose, frame.presentationTime);
        const double speed = locomotion.update(pose, result.isJumpMotion ? BodyAction::jumping : result.bodyAction,
                                               frame.presentationTime);
        frames.push_back({frame.presentationTime, sceneOf(frame), pose, result, speed});
    }
};

struct SkiFrame
{
    double time;
    std::optional<EngineVision2DFrame> frame;
    MarathonBodyPoseActionFrame result;
    SkiBody2DControlDiagnostics diagnostics;
};

struct SkiPlayer : Vision2DDebugProcessingChainDelegate
{
    SkiBody2DActionClassifier classifier;
    std::vector<SkiFrame> frames;

    void vision2DDebugProcessingChain(Vision2DDebugProcessingChain &, const std::optional<Vision2DDebugFrame> &frame,
                                      int64_t, double presentationTime) override
    {
        std::optional<EngineVision2DFrame> converted;
        if (frame && !frame->points.empty())
            converted = toEngineVision2DFrame(*frame);
        const MarathonBodyPoseActionFrame result = classifier.classify(converted, presentationTime, false);
        frames.push_back({presentationTime, converted, result, classifier.diagnostics()});
    }
    void vision2DDebugProcessingChain(Vision2DDebugProcessingChain &, const VisionRequestError &, int64_t) override {}
};

// Stops the chain and waits until the capture has carried out the stop, so no session work outlives the
// test (a device thread still running at exit can corrupt the heap in static destruction).
void stopAndSettle(const std::shared_ptr<VideoCapture> &capture, const std::function<void()> &stop)
{
    stop();
    bool settled = false;
    capture->performAfterPendingSessionOperations([&settled] { settled = true; });
    EXPECT_TRUE(waitUntil([&] { return settled; }, 10000)) << "the capture never finished stopping";
}

// Plays the video through the 2D body chain until `done` holds or the time runs out.
void playForRunner(const QString &video, RunnerPlayer &player, const std::function<bool()> &done, int timeoutMs)
{
    auto capture = VideoCapture::create(30, false);
    capture->setPreferredCameraDevice(std::make_shared<FileCaptureDevice>(video, FileCaptureDevice::Pacing::stepping));
    auto chain = VideoProcessingChain::create(capture, std::make_shared<PipelineLatencyTracker>(60));
    chain->setDelegate(&player);
    chain->startProcessing();
    waitUntil(done, timeoutMs);
    stopAndSettle(capture, [&] {
        chain->stopProcessing();
        capture->stopSession();
    });
}

void playForSki(const QString &video, SkiPlayer &player, const std::function<bool()> &done, int timeoutMs)
{
    auto capture = VideoCapture::create(30, false);
    capture->setPreferredCameraDevice(std::make_shared<FileCaptureDevice>(video, FileCaptureDevice::Pacing::stepping));
    auto chain = Vision2DDebugProcessingChain::create(capture, Vision2DDebugProcessingChain::DetectionMode::body);
    chain->setDelegate(&player);
    chain->startProcessing(1);
    waitUntil(done, timeoutMs);
    stopAndSettle(capture, [&] {
        chain->stopProcessing();
        capture->stopSession();
    });
}

cv::Mat testPicture(const char *name)
{
    if (!TestData::exists(name)) {
        ADD_FAILURE() << TestData::missingMessage(name).toStdString();
        return {};
    }
    return cv::imread(TestData::path(name).toStdString());
}

double median(std::vector<double> values)
{
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The astronaut faces the camera: still for 3 s (the 30 frames of the calibration and more), then the
// picture turns 30 degrees clockwise (her own
// left shoulder, on the picture's right, drops) for 1.5 s, then 30 degrees the other way for 1.5 s. The
// detector follows a turn of this portrait only in part (a 20 degree turn moves her shoulder line by
// about 12 degrees one way), so the turn is large enough to pass the 15 degree lean.
TEST(MotionClassifiersRealData, RunnerLeansFollowThePortraitsShoulders)
{
    const cv::Mat portrait = testPicture("astronaut.png");
    ASSERT_FALSE(portrait.empty());
    QTemporaryDir folder;
    const cv::Mat still = letterboxed(portrait);
    const QString video = writeSceneVideo(folder.filePath("leaning.avi"),
                                          {{marked(still.clone(), 0), 90},
                                           {marked(rotatedFrame(still, -30), 1), 45},
                                           {marked(rotatedFrame(still, 30), 2), 45}},
                                          30);
    ASSERT_FALSE(video.isEmpty());

    RunnerPlayer player;
    // One pass of the video, to the end of the second turn.
    auto passedBothTurns = [&] {
        bool turnedRight = false;
        for (const RunnerFrame &frame : player.frames) {
            turnedRight = turnedRight || frame.scene == 2;
            if (turnedRight && frame.scene == 0)
                return true;
        }
        return false;
    };
    playForRunner(video, player, passedBothTurns, 60000);
    ASSERT_TRUE(passedBothTurns()) << player.frames.size() << " frames";
    ASSERT_TRUE(player.classifier.isCalibrated());
    const double neutral = *player.classifier.baseShoulderAngleDegrees();

    int calibrating = 0;
    bool turnedOnce = false;
    std::vector<double> stillTilts, leftDropTilts, rightDropTilts;
    std::vector<DirectionAction> directions;
    for (const RunnerFrame &frame : player.frames) {
        SCOPED_TRACE(testing::Message() << "frame at " << frame.time << ", scene " << frame.scene);
        const MarathonBodyPoseActionFrame &result = frame.result;
        ASSERT_NE(result.bodyAction, BodyAction::noPose) << "she is always in the picture";
        turnedOnce = turnedOnce || frame.scene != 0;
        if (turnedOnce && frame.scene == 0)
            break; // the next pass
        if (result.bodyAction == BodyAction::calibrating) {
            ++calibrating;
            continue;
        }
        ASSERT_TRUE(result.debug);
        if (directions.empty() || directions.back() != result.directionAction)
            directions.push_back(result.directionAction);
        // A turn of the picture moves her (guessed) hips too, which the jump recognizer may take for a hop.
        if (frame.scene == 0) {
            EXPECT_EQ(result.bodyAction, BodyAction::standing);
            EXPECT_EQ(result.directionAction, DirectionAction::keepMiddle);
            stillTilts.push_back(std::abs(result.debug->shoulderAngleDegrees));
        } else if (frame.scene == 1) {
            EXPECT_NE(result.directionAction, DirectionAction::moveRight);
            leftDropTilts.push_back(result.debug->shoulderAngleDegrees);
        } else {
            rightDropTilts.push_back(result.debug->shoulderAngleDegrees);
        }
    }
    EXPECT_EQ(player.frames.front().result.bodyAction, BodyAction::calibrating);
    EXPECT_EQ(calibrating, 30);
    // Upright and unmirrored: the shoulders about level while she stands still, in the middle lane.
    ASSERT_FALSE(stillTilts.empty()) << "calibrated before the turn";
    EXPECT_LT(median(stillTilts), 10);
    EXPECT_LT(std::abs(neutral), 10);
    // Her own left shoulder drops: the shoulder on the picture's right is lower, a lean to the left.
    EXPECT_GT(median(leftDropTilts) - neutral, 15);
    EXPECT_LT(median(rightDropTilts) - neutral, -15);
    // Lanes in order (the middle one may come between the two leans).
    ASSERT_FALSE(directions.empty());
    EXPECT_EQ(directions.front(), DirectionAction::keepMiddle);
    std::erase(directions, DirectionAction::keepMiddle);
    EXPECT_EQ(directions, (std::vector{DirectionAction::moveLeft, DirectionAction::moveRight}))
        << "moveLeft while her left shoulder drops, moveRight the other way";
}

// messi5.jpg shows the whole body; the picture is lifted by half a torso (45 pixels) for 0.5 s after 4 s.
QString writeJumpVideo(const QTemporaryDir &folder)
{
    const cv::Mat picture = testPicture("messi5.jpg");
    if (picture.empty())
        return {};
    const cv::Mat standing = letterboxed(picture, 0.78);
    return writeSceneVideo(folder.filePath("jump.avi"),
                           {{marked(standing.clone(), 0), 120},
                            {marked(shiftedUp(standing, 45), 2), 15},
                            {marked(standing.clone(), 0), 75}},
                           30);
}

TEST(MotionClassifiersRealData, OneHipJumpFromALiftedPictureAndTheSkiBodyUpright)
{
    QTemporaryDir folder;
    const QString video = writeJumpVideo(folder);
    ASSERT_FALSE(video.isEmpty());

    // Runner: the hip-jump recognizer learns the ground before the lift and reports one jump in it.
    RunnerPlayer runner;
    auto passedTheLift = [&] {
        const auto lifted = std::find_if(runner.frames.begin(), runner.frames.end(),
                                         [](const RunnerFrame &frame) { return frame.scene == 2; });
        return lifted != runner.frames.end() && runner.frames.back().time > lifted->time + 2;
    };
    playForRunner(video, runner, passedTheLift, 60000);
    ASSERT_TRUE(passedTheLift()) << runner.frames.size() << " frames";
    const auto lifted = std::find_if(runner.frames.begin(), runner.frames.end(),
                                     [](const RunnerFrame &frame) { return frame.scene == 2; });
    bool readyBeforeTheLift = false;
    for (auto frame = runner.frames.begin(); frame != lifted; ++frame) {
        ASSERT_TRUE(frame->pose && frame->pose->leftHip && frame->pose->leftShoulder) << frame->time;
        EXPECT_LT(frame->pose->leftShoulder->y, frame->pose->leftHip->y) << "shoulders above hips";
        readyBeforeTheLift = readyBeforeTheLift
                          || (frame->result.bodyAction == BodyAction::standing && frame->result.jumpTrackingReady);
        EXPECT_FALSE(frame->result.triggeredAction) << frame->time;
    }
    EXPECT_TRUE(readyBeforeTheLift);
    int jumps = 0;
    for (auto frame = lifted; frame != runner.frames.end() && frame->time <= lifted->time + 2; ++frame) {
        if (frame->result.triggeredAction == MarathonRunnerAction::jump) {
            ++jumps;
            EXPECT_EQ(frame->scene, 2) << "taken off while lifted";
            EXPECT_EQ(frame->result.bodyAction, BodyAction::jumping);
        }
    }
    EXPECT_EQ(jumps, 1);

    // Ski: the same clip through the 2D debug chain: hips found, shoulders above them, calibrated.
    SkiPlayer skier;
    auto calibratedAWhile = [&] {
        return skier.frames.size() > 40 && skier.frames.back().diagnostics.isCalibrated;
    };
    playForSki(video, skier, calibratedAWhile, 60000);
    ASSERT_TRUE(calibratedAWhile()) << skier.frames.size() << " frames";
    for (const SkiFrame &frame : skier.frames) {
        ASSERT_TRUE(frame.frame) << frame.time;
        EXPECT_EQ(frame.diagnostics.hipCenterSource, SkiBody2DHipCenterSource::hips) << frame.time;
        const SkiBody2DPoints screen = SkiBody2DActionClassifier::screenPoints(frame.frame, 0.5);
        using J = EngineVision2DJoint;
        for (J joint : {J::leftShoulder, J::rightShoulder, J::leftHip, J::rightHip})
            ASSERT_TRUE(screen.contains(joint)) << frame.time;
        EXPECT_LT(screen.at(J::leftShoulder).y, screen.at(J::leftHip).y) << frame.time;
        EXPECT_LT(screen.at(J::rightShoulder).y, screen.at(J::rightHip).y) << frame.time;
        EXPECT_NE(frame.result.bodyAction, BodyAction::noPose) << frame.time;
    }
}

bool finite(const std::optional<double> &value)
{
    return !value || std::isfinite(*value);
}

bool finite(const std::optional<MarathonBodyControlPoint> &point)
{
    return !point || (std::isfinite(point->x) && std::isfinite(point->y));
}

// Eight seconds of OpenCV's pedestrians, from the moment the first walker comes close to the camera.
QString writePedestrianVideo(const QTemporaryDir &folder)
{
    if (!TestData::exists("vtest.avi")) {
        ADD_FAILURE() << TestData::missingMessage("vtest.avi").toStdString();
        return {};
    }
    cv::VideoCapture source(TestData::path("vtest.avi").toStdString(), cv::CAP_FFMPEG);
    const double fps = source.get(cv::CAP_PROP_FPS) > 0 ? source.get(cv::CAP_PROP_FPS) : 10;
    source.set(cv::CAP_PROP_POS_MSEC, 14000);
    const QString path = folder.filePath("pedestrians.avi");
    cv::Mat picture;
    if (!source.read(picture))
        return {};
    cv::VideoWriter writer(path.toStdString(), cv::CAP_FFMPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), fps,
                           picture.size());
    if (!writer.isOpened())
        return {};
    for (int i = 0; i < int(8 * fps) && !picture.empty(); ++i) {
        writer.write(picture);
        if (!source.read(picture))
            break;
    }
    return path;
}

TEST(MotionClassifiersRealData, EveryFrameOfThePedestrianVideoIsClassified)
{
    QTemporaryDir folder;
    const QString video = writePedestrianVideo(folder);
    ASSERT_FALSE(video.isEmpty());

    RunnerPlayer runner;
    playForRunner(video, runner, [&] { return runner.frames.size() >= 60; }, 60000);
    ASSERT_GE(runner.frames.size(), 60u);
    int bodies = 0;
    for (const RunnerFrame &frame : runner.frames) {
        bodies += frame.pose.has_value();
        const MarathonBodyPoseActionFrame &result = frame.result;
        EXPECT_EQ(result.debug.has_value(),
                  result.bodyAction != BodyAction::noPose && result.bodyAction != BodyAction::calibrating) << frame.time;
        if (result.debug) {
            for (double value : {result.debug->shoulderCenterY, result.debug->baseY, result.debug->diffY,
                                 result.debug->shoulderWidth, result.debug->shoulderAngleDegrees})
                EXPECT_TRUE(std::isfinite(value)) << frame.time;
        }
        EXPECT_TRUE(frame.speed >= 0 && frame.speed <= 10) << frame.time;
    }
    EXPECT_GT(bodies, 0);

    SkiPlayer skier;
    playForSki(video, skier, [&] { return skier.frames.size() >= 60; }, 60000);
    ASSERT_GE(skier.frames.size(), 60u);
    int skiBodies = 0;
    for (const SkiFrame &frame : skier.frames) {
        skiBodies += frame.frame.has_value();
        const SkiBody2DControlDiagnostics &d = frame.diagnostics;
        EXPECT_TRUE(finite(d.standingHipY) && finite(d.hipCenterX) && finite(d.crouchThresholdY)
                    && finite(d.leftTurnBoundaryX) && finite(d.rightTurnBoundaryX))
            << frame.time;
        EXPECT_TRUE(finite(d.rightElbow) && finite(d.rightWrist) && finite(d.leftElbow) && finite(d.leftWrist))
            << frame.time;
        EXPECT_EQ(d.isCalibrated, d.standingHipY.has_value()) << frame.time;
    }
    EXPECT_GT(skiBodies, 0);
}

} // namespace

// The runner's pose as the game model takes it (our upright input, the player's sides not swapped),
// from the real detector on one picture and on its mirror image. Turned 20 degrees clockwise, the
// player leans to his own left: his own left shoulder, on the picture's right, is lower. In the mirror
// image the body leans to its own right: its own left shoulder is still on the picture's right, now higher.
TEST(MotionClassifiersRealData, RunnerPoseOfAPictureAndOfItsMirrorImage)
{
    const cv::Mat player = testPicture("messi5.jpg");
    ASSERT_FALSE(player.empty());
    const cv::Mat picture = rotatedFrame(letterboxed(player), -20);
    cv::Mat mirror;
    cv::flip(picture, mirror, 1);
    const std::shared_ptr<BodyPoseDetecting> detector = LazyBodyDetector::standard();
    const std::pair<const cv::Mat *, bool> cases[] = {{&picture, true}, {&mirror, false}};
    for (const auto &[image, ownLeftLower] : cases) {
        SCOPED_TRACE(image == &picture ? "picture" : "mirror image");
        VisionImage input;
        cv::cvtColor(*image, input.bgra, cv::COLOR_BGR2BGRA);
        std::vector<Pose> poses;
        for (const BodyPoseObservation &body : detector->detectBodies(input)) {
            if (std::optional<Pose> pose = Pose::fromObservation(body))
                poses.push_back(*pose);
        }
        const auto largest = std::max_element(poses.begin(), poses.end(),
                                              [](const Pose &a, const Pose &b) { return a.area() < b.area(); });
        ASSERT_NE(largest, poses.end());
        const MarathonBodyControlPose body = toMarathonBodyControlPose(*largest, false, false);
        ASSERT_TRUE(body.leftShoulder && body.rightShoulder);
        EXPECT_GT(body.leftShoulder->x, body.rightShoulder->x) << "his own left on the picture's right";
        EXPECT_EQ(body.leftShoulder->y > body.rightShoulder->y, ownLeftLower);
        // The player's swap turns the sides round.
        const MarathonBodyControlPose swapped = toMarathonBodyControlPose(*largest, false, true);
        EXPECT_LT(swapped.leftShoulder->x, swapped.rightShoulder->x);
    }
}
