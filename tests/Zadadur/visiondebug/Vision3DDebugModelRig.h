#pragma once
// A 3D diagnostics model on fakes, for the model's tests and the screen's: scripted cameras on a real
// capture source, a chain whose detector finds no body, a fake page host, a chosen permission, and the
// model's chain reports delivered and handled on demand. Also the standing body the tests feed. Main
// thread.
#include "FakeVisionDebugPageHost.h"
#include "fakes/ScriptedCamera.h"
#include "fakes/ScriptedDetectors.h"
#include "visiondebug/Vision3DDebugViewModel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <map>
#include <memory>

// A person standing a metre and a half in front of the camera, all seventeen joints in body space
// (metres, pelvis at the origin, y up) and projected well inside the picture (normalized, origin lower
// left); the camera 1.5 m in front of the pelvis. The body's left side is on the picture's right.
inline SkiVision3DFrame standingSkeleton(double timestamp = 1)
{
    using J = SkiVision3DJoint;
    SkiVision3DFrame frame;
    frame.timestamp = timestamp;
    frame.observationConfidence = 0.9f;
    frame.bodyHeight = 1.75;
    frame.heightEstimation = SkiVision3DHeightEstimation::measured;
    frame.imageSize = {640, 480};
    const std::map<J, Vector3d> joints = {
        {J::root, {0, 0, 0}},                {J::rightHip, {-0.1, -0.02, 0}},    {J::rightKnee, {-0.12, -0.45, 0.02}},
        {J::rightAnkle, {-0.12, -0.88, 0}},  {J::leftHip, {0.1, -0.02, 0}},      {J::leftKnee, {0.12, -0.45, 0.02}},
        {J::leftAnkle, {0.12, -0.88, 0}},    {J::spine, {0, 0.25, 0}},           {J::centerShoulder, {0, 0.5, 0}},
        {J::centerHead, {0, 0.65, 0.02}},    {J::topHead, {0, 0.78, 0}},         {J::leftShoulder, {0.2, 0.48, 0}},
        {J::leftElbow, {0.42, 0.45, 0.05}},  {J::leftWrist, {0.6, 0.42, 0.1}},   {J::rightShoulder, {-0.2, 0.48, 0}},
        {J::rightElbow, {-0.42, 0.45, 0.05}}, {J::rightWrist, {-0.6, 0.42, 0.1}},
    };
    frame.joints3D = joints;
    for (const auto &[joint, position] : joints) {
        frame.cameraRelativeJoints3D[joint] = {position.x, position.y, position.z - 1.5};
        frame.projectedJoints[joint] = {0.5 + position.x * 0.5, 0.5 + position.y * 0.5};
    }
    frame.cameraOriginMatrix.translate(0, 0, 1.5);
    return frame;
}

class Vision3DDebugModelRig
{
public:
    ~Vision3DDebugModelRig() { release(); }

    // Drops the model and waits for its capture to let the camera go.
    void release()
    {
        model.reset();
        // The capture's queued stop runs before the next test opens the cameras again.
        bool stopped = false;
        if (capture) {
            capture->performAfterPendingSessionOperations([&stopped] { stopped = true; });
            EXPECT_TRUE(waitUntil([&] { return stopped; }));
        }
        capture.reset();
    }

    Vision3DDebugViewModel &make()
    {
        Vision3DDebugViewModel::Dependencies dependencies;
        dependencies.videoCapture = capture = VideoCapture::create(30, false);
        dependencies.makeProcessingChain = [this](const std::shared_ptr<VideoCapture> &videoCapture) {
            return SkiVision3DProcessingChain::create(videoCapture, [this] {
                ++runsStarted;
                return bodies;
            });
        };
        host = new FakeVisionDebugPageHost(GameWebViewConfiguration::vision3DDebug());
        dependencies.pageHost.reset(host);
        dependencies.availableCamerasProvider = [this] { return cameras; };
        dependencies.authorizationStatusProvider = [this] { return authorization; };
        dependencies.requestAccessHandler = [this](std::function<void(bool)> completion) {
            accessCompletion = std::move(completion);
        };
        dependencies.openSettingsHandler = [this] { ++settingsOpened; };
        model = std::make_unique<Vision3DDebugViewModel>(std::move(dependencies));
        return *model;
    }

    // prepare() with the camera allowed, and the page ready with every call answered.
    Vision3DDebugViewModel &running()
    {
        make().prepare();
        host->post(FakeVisionDebugPageHost::ready3DMessage());
        answerCalls();
        return *model;
    }

    // Ends every open page call (each ending may send the next).
    void answerCalls()
    {
        for (size_t open = host->lastOpenCall(); open < host->calls.size(); open = host->lastOpenCall())
            host->finish(open);
    }

    // One report of the model's own chain for the current run (unless told otherwise), handled.
    void deliver(const std::optional<SkiVision3DFrame> &frame, double time, std::optional<int64_t> generation = {})
    {
        model->skiVision3DProcessingChain(*model->processingChain(), frame, std::nullopt,
                                          generation.value_or(model->activeGeneration()), time);
        handleReports();
    }
    void handleReports()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        answerCalls();
    }

    QStringList sentSince(size_t index) const { return host->sent().mid(qsizetype(index)); }

    std::shared_ptr<ScriptedCamera> cameraA = std::make_shared<ScriptedCamera>(CaptureDevicePosition::unspecified,
                                                                               QStringLiteral("scripted:a"));
    std::shared_ptr<ScriptedCamera> cameraB = std::make_shared<ScriptedCamera>(CaptureDevicePosition::unspecified,
                                                                               QStringLiteral("scripted:b"));
    QList<CameraDeviceInfo> cameras{CameraDeviceInfo(cameraA), CameraDeviceInfo(cameraB)};
    CameraAuthorizationStatus authorization = CameraAuthorizationStatus::authorized;
    std::function<void(bool)> accessCompletion;
    int settingsOpened = 0;
    std::shared_ptr<ScriptedBody3DDetector> bodies = std::make_shared<ScriptedBody3DDetector>();
    int runsStarted = 0;
    std::shared_ptr<VideoCapture> capture;
    FakeVisionDebugPageHost *host = nullptr;
    std::unique_ptr<Vision3DDebugViewModel> model;
};
