#pragma once
// A 2D diagnostics model on fakes, for the model's tests and the screen's: scripted cameras on a real
// capture source, a chain whose detector returns the scripted bodies, a fake page host, a chosen
// permission, and the model's chain reports delivered and handled on demand. Main thread.
#include "FakeVisionDebugPageHost.h"
#include "fakes/ScriptedCamera.h"
#include "fakes/ScriptedDetectors.h"
#include "visiondebug/Vision2DDebugViewModel.h"
#include "visiondebug/Vision2DDebugWebBridge.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <map>
#include <memory>

// A standing body, all joints at confidence 0.9, with the four limbs' ends where the case puts them.
inline Vision2DDebugFrame bodyFrame(double timestamp, std::map<Vision2DDebugJoint, Vision2DDebugPoint> ends = {})
{
    Vision2DDebugFrame frame;
    frame.timestamp = timestamp;
    frame.observationConfidence = 0.9f;
    frame.imageSize = {640, 480};
    const std::map<Vision2DDebugJoint, QPointF> body = {
        {Vision2DDebugJoint::nose, {0.5, 0.85}},          {Vision2DDebugJoint::neck, {0.5, 0.75}},
        {Vision2DDebugJoint::leftShoulder, {0.58, 0.75}}, {Vision2DDebugJoint::rightShoulder, {0.42, 0.75}},
        {Vision2DDebugJoint::leftElbow, {0.6, 0.6}},      {Vision2DDebugJoint::rightElbow, {0.4, 0.6}},
        {Vision2DDebugJoint::leftWrist, {0.6, 0.45}},     {Vision2DDebugJoint::rightWrist, {0.4, 0.45}},
        {Vision2DDebugJoint::root, {0.5, 0.45}},          {Vision2DDebugJoint::leftHip, {0.55, 0.45}},
        {Vision2DDebugJoint::rightHip, {0.45, 0.45}},     {Vision2DDebugJoint::leftKnee, {0.55, 0.25}},
        {Vision2DDebugJoint::rightKnee, {0.45, 0.25}},    {Vision2DDebugJoint::leftAnkle, {0.55, 0.08}},
        {Vision2DDebugJoint::rightAnkle, {0.45, 0.08}},
    };
    for (const auto &[joint, location] : body)
        frame.points[joint] = {location, 0.9f};
    for (const auto &[joint, point] : ends)
        frame.points[joint] = point;
    return frame;
}

class Vision2DDebugModelRig
{
public:
    using Joint = Vision2DDebugJoint;

    ~Vision2DDebugModelRig()
    {
        model.reset();
        // The capture's queued stop runs before the next test opens the cameras again.
        bool stopped = false;
        if (capture) {
            capture->performAfterPendingSessionOperations([&stopped] { stopped = true; });
            EXPECT_TRUE(waitUntil([&] { return stopped; }));
        }
    }

    Vision2DDebugViewModel &make()
    {
        Vision2DDebugViewModel::Dependencies dependencies;
        dependencies.videoCapture = capture = VideoCapture::create(30, false);
        dependencies.makeProcessingChain = [this](const std::shared_ptr<VideoCapture> &videoCapture) {
            return Vision2DDebugProcessingChain::create(videoCapture, Vision2DDebugProcessingChain::DetectionMode::body,
                                                        {[this] {
                                                             ++runsStarted;
                                                             return bodies;
                                                         },
                                                         nullptr});
        };
        host = new FakeVisionDebugPageHost;
        dependencies.pageHost.reset(host);
        dependencies.availableCamerasProvider = [this] { return cameras; };
        dependencies.authorizationStatusProvider = [this] { return authorization; };
        dependencies.requestAccessHandler = [this](std::function<void(bool)> completion) {
            accessCompletion = std::move(completion);
        };
        dependencies.openSettingsHandler = [this] { ++settingsOpened; };
        model = std::make_unique<Vision2DDebugViewModel>(std::move(dependencies));
        return *model;
    }

    // prepare() with the camera allowed, and the page ready with every call answered.
    Vision2DDebugViewModel &running()
    {
        make().prepare();
        host->post(FakeVisionDebugPageHost::readyMessage());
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
    void deliver(const std::optional<Vision2DDebugFrame> &frame, double time, std::optional<int64_t> generation = {})
    {
        model->vision2DDebugProcessingChain(*model->processingChain(), frame, generation.value_or(model->activeGeneration()),
                                            time);
        handleReports();
    }
    void handleReports()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        answerCalls();
    }

    QStringList sentSince(size_t index) const { return host->sent().mid(qsizetype(index)); }
    QJsonObject lastPayload() const
    {
        for (size_t i = host->calls.size(); i-- > 0;) {
            if (host->calls[i].functionBody == Vision2DDebugWebBridge::updateFrameScript)
                return host->calls[i].argument.toObject();
        }
        return {};
    }

    std::shared_ptr<ScriptedCamera> cameraA = std::make_shared<ScriptedCamera>(CaptureDevicePosition::unspecified,
                                                                               QStringLiteral("scripted:a"));
    std::shared_ptr<ScriptedCamera> cameraB = std::make_shared<ScriptedCamera>(CaptureDevicePosition::unspecified,
                                                                               QStringLiteral("scripted:b"));
    QList<CameraDeviceInfo> cameras{CameraDeviceInfo(cameraA), CameraDeviceInfo(cameraB)};
    CameraAuthorizationStatus authorization = CameraAuthorizationStatus::authorized;
    std::function<void(bool)> accessCompletion;
    int settingsOpened = 0;
    std::shared_ptr<ScriptedBodyDetector> bodies = std::make_shared<ScriptedBodyDetector>();
    int runsStarted = 0;
    std::shared_ptr<VideoCapture> capture;
    FakeVisionDebugPageHost *host = nullptr;
    std::unique_ptr<Vision2DDebugViewModel> model;
};
