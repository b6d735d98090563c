// The head pose tracker with its own session on a scripted camera, a scripted face detector and a
// scripted permission: permission flow, calibration, face loss, failures, body preview.
#include "headtracking/HeadPoseTracker.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"

#include "fakes/ChainFixture.h"
#include "fakes/ScriptedDetectors.h"

#include <QScopeGuard>

#include <numbers>

namespace {
using Status = CameraAuthorizationStatus;

FaceObservation face(double yawDegrees, double pitchDegrees = 0)
{
    FaceObservation observation;
    observation.boundingBox = QRectF(0.3, 0.3, 0.4, 0.4);
    observation.confidence = 0.9f;
    observation.yaw = yawDegrees * std::numbers::pi / 180;
    observation.pitch = pitchDegrees * std::numbers::pi / 180;
    observation.roll = 0.0;
    return observation;
}

struct TrackerDelegateRecorder : HeadPoseTrackerDelegate {
    std::vector<std::string> events;
    std::vector<HeadPoseTrackerPose> poses;
    std::vector<Status> statuses;
    std::vector<QString> errors;
    std::vector<std::optional<Vision2DDebugFrame>> bodyFrames;
    int configured = 0;

    void headPoseTracker(HeadPoseTracker &, const HeadPoseTrackerPose &pose) override
    {
        EXPECT_TRUE(isMainThread());
        events.push_back("pose");
        poses.push_back(pose);
    }
    void headPoseTrackerDidLoseFace(HeadPoseTracker &) override { events.push_back("lost"); }
    void headPoseTracker(HeadPoseTracker &, Status status) override
    {
        events.push_back("authorization");
        statuses.push_back(status);
    }
    void headPoseTracker(HeadPoseTracker &, const std::shared_ptr<CaptureSession> &session) override
    {
        EXPECT_TRUE(session);
        events.push_back("configured");
        ++configured;
    }
    void headPoseTracker(HeadPoseTracker &, const QString &error) override
    {
        events.push_back("error");
        errors.push_back(error);
    }
    void headPoseTrackerDidCalibrate(HeadPoseTracker &) override { events.push_back("calibrated"); }
    void headPoseTracker(HeadPoseTracker &, const std::optional<Vision2DDebugFrame> &frame) override
    {
        events.push_back(frame ? "body" : "body cleared");
        bodyFrames.push_back(frame);
    }
    size_t count(const std::string &event) const { return std::count(events.begin(), events.end(), event); }
};

class HeadPoseTrackerTest : public ChainFixture
{
protected:
    std::shared_ptr<ScriptedFaceDetector> faces = std::make_shared<ScriptedFaceDetector>();
    std::shared_ptr<ScriptedBodyDetector> bodies = std::make_shared<ScriptedBodyDetector>();
    Status status = Status::authorized;
    int accessRequests = 0;
    std::function<void(bool)> pendingAnswer;
    CaptureDevicePointer availableCamera = camera;
    double mediaTime = 50;
    TrackerDelegateRecorder recorder;

    std::unique_ptr<HeadPoseTracker> makeTracker()
    {
        HeadPoseAnalyzer::Environment environment;
        environment.makeFaceDetector = [this] { return faces; };
        environment.makeBodyDetector = [this] { return bodies; };
        environment.mediaTime = [this] { return mediaTime += 0.04; };
        environment.chooseCamera = [this] { return availableCamera; };
        HeadPoseTracker::Authorization authorization{[this] { return status; },
                                                     [this](std::function<void(bool)> answer) {
                                                         ++accessRequests;
                                                         pendingAnswer = std::move(answer);
                                                     }};
        auto tracker = std::make_unique<HeadPoseTracker>(0.25f, environment, authorization);
        tracker->setDelegate(&recorder);
        return tracker;
    }
    void answer(Status newStatus)
    {
        status = newStatus;
        auto answer = std::exchange(pendingAnswer, nullptr);
        ASSERT_TRUE(answer);
        answer(newStatus == Status::authorized);
    }
    // Pushes pictures until the face detector has seen `n` more.
    bool analyse(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            if (!pushUntil([this] { return faces->script.calls(); }))
                return false;
        }
        return true;
    }
    // The same, then waits for the report the last picture gives; reports come in the pictures' order.
    bool analyse(const std::function<bool()> &reported, int n = 1) { return analyse(n) && waitUntil(reported); }
};

TEST_F(HeadPoseTrackerTest, PermissionPromptThenTracking)
{
    status = Status::notDetermined;
    auto tracker = makeTracker();
    tracker->startTracking();
    tracker->startTracking();
    EXPECT_EQ(accessRequests, 1);
    EXPECT_EQ(recorder.statuses, (std::vector<Status>{Status::notDetermined}));
    settle(50);
    EXPECT_FALSE(camera->isRunning());

    answer(Status::authorized);
    EXPECT_EQ(recorder.statuses, (std::vector<Status>{Status::notDetermined, Status::authorized}));
    ASSERT_TRUE(waitUntil([&] { return recorder.configured == 1; }));
    EXPECT_TRUE(waitUntil([&] { return camera->isRunning(); }));
    EXPECT_TRUE(tracker->session());
}

TEST_F(HeadPoseTrackerTest, GrantedRequestStartsTracking)
{
    status = Status::notDetermined;
    auto tracker = makeTracker();
    tracker->requestAuthorization();
    tracker->requestAuthorization();
    EXPECT_EQ(accessRequests, 1);
    EXPECT_TRUE(recorder.statuses.empty()) << "a request does not report the status first";
    answer(Status::authorized);
    EXPECT_TRUE(waitUntil([&] { return camera->isRunning(); }));
}

TEST_F(HeadPoseTrackerTest, DeniedPermissionIsOnlyReported)
{
    for (Status refused : {Status::denied, Status::restricted}) {
        status = refused;
        TrackerDelegateRecorder told;
        auto tracker = makeTracker();
        tracker->setDelegate(&told);
        tracker->startTracking();
        tracker->startTracking();
        settle(100);
        EXPECT_EQ(told.statuses, (std::vector<Status>{refused})) << "an unchanged status is not reported again";
        EXPECT_EQ(told.configured, 0);
        EXPECT_TRUE(told.errors.empty());
        EXPECT_FALSE(camera->isRunning());
        EXPECT_EQ(accessRequests, 0);
        EXPECT_EQ(tracker->authorizationStatus(), refused);
    }
}

TEST_F(HeadPoseTrackerTest, CalibratesOnTheFirstFaceAndOnRequest)
{
    auto tracker = makeTracker();
    tracker->startTracking();
    faces->script.push({face(12, 5)});
    ASSERT_TRUE(analyse([&] { return !recorder.poses.empty(); }));
    ASSERT_EQ(recorder.count("calibrated"), 1u);
    ASSERT_FALSE(recorder.poses.empty());
    EXPECT_EQ(recorder.poses[0].normalizedYaw, 0);
    EXPECT_EQ(recorder.poses[0].smoothedYaw, 0);
    EXPECT_NEAR(recorder.poses[0].rawYaw, 12, 1e-4);

    faces->script.push({face(32, 5)});
    ASSERT_TRUE(analyse([&] { return recorder.poses.size() >= 2; }));
    EXPECT_NEAR(recorder.poses.back().normalizedYaw, 20, 1e-4);
    EXPECT_NEAR(recorder.poses.back().smoothedYaw, 5, 1e-4);
    EXPECT_GT(recorder.poses.back().timestamp, recorder.poses.front().timestamp);

    // Head still turned: the next pose is the new neutral, and the calibration report comes first.
    tracker->resetCalibration();
    recorder.events.clear();
    ASSERT_TRUE(analyse([&] { return recorder.count("pose") >= 1; }));
    ASSERT_GE(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0], "calibrated");
    EXPECT_EQ(recorder.events[1], "pose");
    EXPECT_EQ(recorder.poses.back().normalizedYaw, 0);
    EXPECT_EQ(recorder.poses.back().smoothedYaw, 0);
    EXPECT_EQ(recorder.poses.back().smoothedPitch, 0);
}

TEST_F(HeadPoseTrackerTest, FaceLossIsReportedOnce)
{
    auto tracker = makeTracker();
    tracker->startTracking();
    faces->script.push({face(0)});
    ASSERT_TRUE(analyse([&] { return recorder.count("pose") == 1; }));
    faces->script.push({});
    ASSERT_TRUE(analyse([&] { return recorder.count("lost") >= 1; }, 3));
    faces->script.push({face(4)});
    // Once the returned face is reported, every report of the pictures before it has come.
    ASSERT_TRUE(analyse([&] { return recorder.count("pose") >= 2; }));
    EXPECT_EQ(recorder.count("lost"), 1u);
    EXPECT_EQ(recorder.count("calibrated"), 1u) << "no calibration on the face's return";
}

TEST_F(HeadPoseTrackerTest, NoCameraIsReportedAndRetriedAtTheNextStart)
{
    availableCamera = nullptr;
    auto tracker = makeTracker();
    tracker->startTracking();
    ASSERT_TRUE(waitUntil([&] { return recorder.errors.size() == 1; }));
    EXPECT_EQ(recorder.errors[0], "无法访问摄像头");
    EXPECT_FALSE(tracker->session());

    tracker->startTracking();
    ASSERT_TRUE(waitUntil([&] { return recorder.errors.size() == 2; }));
    availableCamera = camera;
    tracker->startTracking();
    ASSERT_TRUE(waitUntil([&] { return recorder.configured == 1; }));
    EXPECT_TRUE(waitUntil([&] { return camera->isRunning(); }));
}

TEST_F(HeadPoseTrackerTest, TheFailureSaysItInTheChosenLanguage)
{
    const auto restore = qScopeGuard([] { TestEnvironment::clearSettings(); });
    LocalizationManager::shared().setLanguage(AppLanguage::english);
    availableCamera = nullptr;
    auto tracker = makeTracker();
    tracker->startTracking();
    ASSERT_TRUE(waitUntil([&] { return recorder.errors.size() == 1; }));
    EXPECT_EQ(recorder.errors[0], "Cannot access the camera");
}

TEST_F(HeadPoseTrackerTest, CameraThatCannotBeOpenedIsAnInputFailureAndIsRetried)
{
    camera->refusesToOpen = true;
    auto tracker = makeTracker();
    tracker->startTracking();
    ASSERT_TRUE(waitUntil([&] { return recorder.errors.size() == 1; }));
    EXPECT_EQ(recorder.errors[0], "摄像头输入创建失败");
    EXPECT_EQ(recorder.configured, 0);
    EXPECT_FALSE(tracker->session()) << "nothing half-built is kept";

    camera->refusesToOpen = false;
    tracker->startTracking();
    ASSERT_TRUE(waitUntil([&] { return recorder.configured == 1; }));
    faces->script.push({face(0)});
    EXPECT_TRUE(analyse([&] { return !recorder.poses.empty(); }));
    EXPECT_EQ(recorder.errors.size(), 1u);
}

TEST_F(HeadPoseTrackerTest, StopKeepsTheSessionAndStartReusesIt)
{
    auto tracker = makeTracker();
    tracker->startTracking();
    ASSERT_TRUE(waitUntil([&] { return camera->isRunning(); }));
    tracker->stopTracking();
    ASSERT_TRUE(waitUntil([&] { return !camera->isRunning(); }));
    EXPECT_TRUE(tracker->session());
    tracker->startTracking();
    ASSERT_TRUE(waitUntil([&] { return camera->isRunning(); }));
    settle(50);
    EXPECT_EQ(recorder.configured, 1);

    // Choosing a camera rebuilds and starts the session with it.
    auto second = std::make_shared<ScriptedCamera>(CaptureDevicePosition::front, "scripted:2");
    tracker->setPreferredCameraDevice(second);
    ASSERT_TRUE(waitUntil([&] { return second->isRunning(); }));
    EXPECT_FALSE(camera->isRunning());
    EXPECT_TRUE(waitUntil([&] { return recorder.configured == 2; }));
}

TEST_F(HeadPoseTrackerTest, BodyPreviewFollowsTheSetting)
{
    BodyPoseObservation person;
    person.confidence = 0.9f;
    person.points[BodyJoint2D::nose] = {{0.5, 0.8}, 0.9f};
    bodies->script.push({person});
    faces->script.push({face(0)});
    auto tracker = makeTracker();

    tracker->setBodyPreviewEnabled(true);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"body cleared"}));
    tracker->setBodyPreviewEnabled(true);
    EXPECT_EQ(recorder.events.size(), 1u) << "the same value changes nothing";

    tracker->startTracking();
    ASSERT_TRUE(analyse());
    ASSERT_TRUE(waitUntil([&] { return recorder.count("body") >= 1; }));
    const auto &bodyFrame = *std::find_if(recorder.bodyFrames.begin(), recorder.bodyFrames.end(),
                                          [](const auto &f) { return f.has_value(); });
    EXPECT_EQ(bodyFrame->points.at(Vision2DDebugJoint::nose).location, QPointF(0.5, 0.8));
    EXPECT_FALSE(bodyFrame->isMirrored) << "the camera layer delivers unmirrored pictures";
    EXPECT_DOUBLE_EQ(bodyFrame->imageRotationDegrees, 0);

    // Turned off while a body frame is being made: that frame is dropped.
    DetectorGate gate;
    bodies->script.setOnCall(gate.hook());
    mediaTime += 1;
    ASSERT_TRUE(pushUntilHeld(gate));
    tracker->setBodyPreviewEnabled(false);
    const size_t framesBefore = recorder.count("body");
    gate.open();
    // Every picture's face gives a pose, and the held picture's body report is sent before the next
    // picture's pose: once the poses have caught up with a later picture, the dropped frame has come too.
    ASSERT_TRUE(analyse([&] { return recorder.count("pose") == size_t(faces->script.calls()); }));
    EXPECT_EQ(recorder.count("body"), framesBefore);
    EXPECT_EQ(recorder.bodyFrames.back(), std::nullopt);
}
} // namespace
