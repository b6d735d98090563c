// Left and right as the user means them: a turn to their own right is "right" for the posture rule and
// the head directions, whichever way the camera faces. Once on the real camera road with scripted
// cameras and a scripted face detector, once with the real face detector on a photo turned in space.
#include "headtracking/HeadDirection.h"
#include "headtracking/HeadPoseTracker.h"
#include "monitoring/CervicalMonitoringService.h"
#include "TestNumbers.h"
#include "vision/FaceDetector.h"

#include "fakes/ChainFixture.h"
#include "fakes/ScriptedDetectors.h"
#include "TestData.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <numbers>

namespace {

using Direction = CervicalPostureState::StraightDirection;

FaceObservation faceWith(double yawDegrees, double pitchDegrees)
{
    FaceObservation face;
    face.boundingBox = QRectF(0.3, 0.3, 0.4, 0.4);
    face.confidence = 0.9f;
    face.yaw = yawDegrees * kDegree;
    face.pitch = pitchDegrees * kDegree;
    face.roll = 0.0;
    return face;
}

// The camera service makes its own detector; this one answers from the test's script.
class ForwardingFaceDetector : public FaceRectanglesDetecting
{
public:
    explicit ForwardingFaceDetector(std::shared_ptr<ScriptedFaceDetector> detector) : m_detector(std::move(detector)) {}
    std::vector<FaceObservation> detectFaces(const VisionImage &image) override { return m_detector->detectFaces(image); }

private:
    std::shared_ptr<ScriptedFaceDetector> m_detector;
};

struct TurnObservations : CervicalMonitoringServiceDelegate
{
    std::vector<CervicalPostureState> states;
    void cervicalMonitoringService(CervicalMonitoringServicing &, const CervicalMonitoringObservation &observation) override
    {
        states.push_back(observation.state());
    }
    void cervicalMonitoringService(CervicalMonitoringServicing &, const CervicalMonitoringError &) override {}
};

struct Poses : HeadPoseTrackerDelegate
{
    std::vector<HeadPoseTrackerPose> poses;
    void headPoseTracker(HeadPoseTracker &, const HeadPoseTrackerPose &pose) override { poses.push_back(pose); }
};

// A movement of the user and what an unmirrored picture shows of it: facing the camera, their own right
// lies on the picture's left, so a turn to their own right turns the face towards the picture's left
// (yaw < 0). Bending up or down looks the same mirrored or not.
struct Movement
{
    const char *name;
    double yawDegrees;
    double pitchDegrees;
    CervicalPostureState posture;
    HeadDirection direction;
};

const Movement kMovements[] = {
    {"turn to own right", -35, 0, CervicalPostureState::lookingStraight(Direction::right), HeadDirection::right},
    {"turn to own left", 35, 0, CervicalPostureState::lookingStraight(Direction::left), HeadDirection::left},
    {"up, a little to own right", -15, -20, CervicalPostureState::lookingUpRight, HeadDirection::up},
    {"up, a little to own left", 15, -20, CervicalPostureState::lookingUpLeft, HeadDirection::up},
    {"down", 0, 25, CervicalPostureState::cervicalSpineEmergency, HeadDirection::down},
    {"ahead", 0, 0, CervicalPostureState::lookingStraight(Direction::center), HeadDirection::forward},
};

const std::pair<const char *, CaptureDevicePosition> kCameras[] = {
    {"front", CaptureDevicePosition::front},
    {"back", CaptureDevicePosition::back},
    {"unspecified", CaptureDevicePosition::unspecified},
};

class CameraTurnSides : public ChainFixture
{
protected:
    std::shared_ptr<ScriptedFaceDetector> faces = std::make_shared<ScriptedFaceDetector>();

    // The posture class the camera monitoring service reports for the first of its camera's pictures
    // (`picture`) it analyses with the detector `makeFaceDetector` makes (none: the platform's). Each
    // road gets a camera of its own: a session still stopping must not stop the next one's pictures.
    std::optional<CervicalPostureState> postureSeen(CaptureDevicePosition position,
                                                    CervicalPostureInference::FaceDetectorFactory makeFaceDetector)
    {
        camera = std::make_shared<ScriptedCamera>(position);
        CervicalMonitoringService::Environment environment;
        environment.makeFaceDetector = std::move(makeFaceDetector);
        // Every reading a second later: the rate limit never holds a picture back.
        environment.mediaClock = [seconds = 0.0]() mutable { return seconds += 1; };
        TurnObservations observations;
        CervicalMonitoringService service(makeCapture(), CervicalMonitoringService::healthMonitoringCameraYawFrameRate,
                                          environment);
        service.setDelegate(&observations);
        service.start();
        const bool seen = pushUntil([&] { return int(observations.states.size()); });
        service.stop();
        return seen ? std::optional(observations.states.front()) : std::nullopt;
    }

    std::optional<CervicalPostureState> postureSeen(CaptureDevicePosition position, const FaceObservation &face)
    {
        faces = std::make_shared<ScriptedFaceDetector>();
        faces->script.push({face});
        return postureSeen(position, [detector = faces] { return std::make_unique<ForwardingFaceDetector>(detector); });
    }

    // The head direction of the head pose tracker's pose for `face` after calibrating on a face ahead.
    std::optional<HeadDirection> directionSeen(CaptureDevicePosition position, const FaceObservation &face)
    {
        camera = std::make_shared<ScriptedCamera>(position);
        faces = std::make_shared<ScriptedFaceDetector>();
        faces->script.push({faceWith(0, 0)});
        faces->script.push({face});
        HeadPoseAnalyzer::Environment environment;
        environment.makeFaceDetector = [this] { return faces; };
        environment.makeBodyDetector = [] { return std::make_shared<ScriptedBodyDetector>(); };
        environment.mediaTime = [this] { return clock; };
        environment.chooseCamera = [this] { return camera; };
        HeadPoseTracker tracker(0.25f, environment,
                                {[] { return CameraAuthorizationStatus::authorized; }, [](auto answer) { answer(true); }});
        Poses poses;
        tracker.setDelegate(&poses);
        tracker.startTracking();
        bool seen = true;
        while (seen && faces->script.calls() < 2)
            seen = pushUntil([this] { return faces->script.calls(); });
        seen = seen && waitUntil([&] { return poses.poses.size() >= 2; });
        tracker.stopTracking();
        if (!seen)
            return std::nullopt;
        const HeadPoseTrackerPose &pose = poses.poses.back();
        return classifyHeadDirection(pose.normalizedYaw, pose.normalizedPitch);
    }
};

TEST_F(CameraTurnSides, EveryCameraGivesTheSideOfTheUsersOwnTurn)
{
    for (const auto &[cameraName, position] : kCameras) {
        for (const Movement &movement : kMovements) {
            const FaceObservation face = faceWith(movement.yawDegrees, movement.pitchDegrees);
            const std::string row = std::string(cameraName) + " camera, " + movement.name;
            EXPECT_EQ(postureSeen(position, face), std::optional(movement.posture)) << row;
            EXPECT_EQ(directionSeen(position, face), std::optional(movement.direction)) << row;
        }
    }
}

// --- the real face detector -------------------------------------------------------------------------

// The astronaut's head as a camera close to the photo sees it when the photo is turned about the
// vertical line through her face, its right edge moving away for a positive angle: her face turns
// towards the picture's right, which is her own left in this unmirrored picture. The photo's top also
// leans 20° away, which the detector reads as a raised head and which makes up for the head bent down
// in the portrait, so that only the turn decides the posture class.
cv::Mat turnedPortrait(const cv::Mat &portrait, double turnDegrees)
{
    cv::Mat head;
    cv::resize(portrait(cv::Rect(125, 48, 200, 200)), head, {480, 480}, 0, 0, cv::INTER_CUBIC);
    const double f = 0.3 * head.cols, centre = head.cols / 2.0;
    const double turn = turnDegrees * kDegree, lean = 20 * kDegree;
    // x right, y down, depth away from the camera, from the middle of the photo.
    auto seen = [&](cv::Point2f corner) {
        const double x = corner.x - centre, y = corner.y - centre;
        const double leanedY = y * std::cos(lean), leanedDepth = -y * std::sin(lean);
        const double turnedX = x * std::cos(turn) - leanedDepth * std::sin(turn);
        const double depth = f + x * std::sin(turn) + leanedDepth * std::cos(turn);
        return cv::Point2f(float(centre + f * turnedX / depth), float(centre + f * leanedY / depth));
    };
    const float side = float(head.cols);
    const cv::Point2f corners[] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
    const cv::Point2f shown[] = {seen(corners[0]), seen(corners[1]), seen(corners[2]), seen(corners[3])};
    cv::Mat picture;
    cv::warpPerspective(head, picture, cv::getPerspectiveTransform(corners, shown), head.size(), cv::INTER_LINEAR,
                        cv::BORDER_CONSTANT, cv::Scalar(128, 128, 128, 255));
    return picture;
}

double detectedYaw(const cv::Mat &picture)
{
    FaceDetector detector;
    const std::vector<FaceObservation> faces = detector.detectFaces({picture, 1});
    return faces.size() == 1 && faces[0].yaw ? *faces[0].yaw : std::nan("");
}

TEST_F(CameraTurnSides, ATurnedPortraitGivesTheYawAndTheSideOfTheTurnOnEveryCamera)
{
    if (!TestData::exists("astronaut.png"))
        GTEST_FAIL() << TestData::missingMessage("astronaut.png").toStdString();
    cv::Mat portrait;
    cv::cvtColor(cv::imread(TestData::path("astronaut.png").toStdString(), cv::IMREAD_COLOR), portrait,
                 cv::COLOR_BGR2BGRA);

    struct Turn
    {
        const char *name;
        double degrees;
        double yawSign; // the face towards the picture's right: +1
        CervicalPostureState posture;
    };
    const Turn turns[] = {
        {"turned to her own right", -20, -1, CervicalPostureState::lookingStraight(Direction::right)},
        {"turned to her own left", 20, 1, CervicalPostureState::lookingStraight(Direction::left)},
    };
    for (const Turn &turn : turns) {
        picture = turnedPortrait(portrait, turn.degrees);
        EXPECT_GT(turn.yawSign * detectedYaw(picture), 5 * kDegree) << turn.name;
        for (const auto &[cameraName, position] : kCameras) {
            EXPECT_EQ(postureSeen(position, CervicalPostureInference::FaceDetectorFactory()), std::optional(turn.posture))
                << cameraName << " camera, " << turn.name;
        }
        // A mirrored preview shows her turn the other way on screen: to the screen's right when she turns
        // to her own right, as in a mirror.
        cv::Mat preview;
        cv::flip(picture, preview, 1);
        EXPECT_LT(turn.yawSign * detectedYaw(preview), -5 * kDegree) << turn.name;
    }
}

} // namespace
