/*
 * Builds the dependencies of a Ski model from fakes that a test steers and reads through plain
 * fields. The callbacks handed to the model look at those fields when they are called, so changing
 * the clock, the cameras or the authorization later also reaches a model already made. What the
 * model does comes back the same way, as logs, counters and kept objects. The model points into
 * the rig, so the rig has to outlive it.
 */
#pragma once
// A Ski model on fakes: a capture that is never enabled by itself, scripted bodies, fake earbuds, yaw
// service, restart inputs and music, a scripted clock and a watchdog timer fired by hand. The model's
// tests, its page view's coordinator and its screen use it.
#include "camera/VideoCapture.h"
#include "fakes/GameRestartFakes.h"
#include "fakes/MonitoringScreenFakes.h"
#include "fakes/ScriptedDetectors.h"
#include "ski/SkiGameViewModel.h"

#include <QTimer>

#include <map>

class FakeMusic final : public GameMusicPlaying
{
public:
    explicit FakeMusic(QStringList *log) : m_log(log) {}
    void play() override { *m_log << "play"; }
    void pause() override { *m_log << "pause"; }
    void stopAndRewind() override { *m_log << "stop"; }

private:
    // Not owned; the list must outlive the player. The rig passes its own, so several players
    // write to one log in call order.
    QStringList *m_log;
};

// A standing body seen by our upright, unmirrored camera (the player's own left on the picture's
// right), with arm joints moved where a case puts them.
inline Vision2DDebugFrame standingFrame(double timestamp, std::map<Vision2DDebugJoint, QPointF> arms = {})
{
    Vision2DDebugFrame frame;
    frame.timestamp = timestamp;
    frame.observationConfidence = 0.9f;
    frame.imageSize = {640, 480};
    using Joint = Vision2DDebugJoint;
    // Positions are fractions of the picture with y growing upward: the nose is at 0.85, the
    // ankles at 0.08.
    std::map<Joint, QPointF> body = {
        {Joint::nose, {0.5, 0.85}},          {Joint::neck, {0.5, 0.75}},       {Joint::leftShoulder, {0.58, 0.75}},
        {Joint::rightShoulder, {0.42, 0.75}}, {Joint::leftElbow, {0.6, 0.6}},   {Joint::rightElbow, {0.4, 0.6}},
        {Joint::leftWrist, {0.6, 0.45}},      {Joint::rightWrist, {0.4, 0.45}}, {Joint::root, {0.5, 0.45}},
        {Joint::leftHip, {0.55, 0.45}},       {Joint::rightHip, {0.45, 0.45}},  {Joint::leftKnee, {0.55, 0.25}},
        {Joint::rightKnee, {0.45, 0.25}},     {Joint::leftAnkle, {0.55, 0.08}}, {Joint::rightAnkle, {0.45, 0.08}},
    };
    // Replaces a joint or adds one: a left wrist given at {0.6, 0.9} is raised above the nose.
    for (const auto &[joint, location] : arms)
        body[joint] = location;
    for (const auto &[joint, location] : body)
        frame.points[joint] = {location, 0.9f};
    return frame;
}

struct SkiModelRig
{
    SkiModelRig() = default;
    // The callbacks capture this rig's address, so a copy would leave them pointing at the first
    // one.
    SkiModelRig(const SkiModelRig &) = delete;
    SkiModelRig &operator=(const SkiModelRig &) = delete;

    SkiGameViewModel::Dependencies dependencies(QStringList arguments = {}, bool withEarbuds = true)
    {
        SkiGameViewModel::Dependencies d;
        // Each call makes a new capture, and the field then refers to the latest; the other fakes
        // are shared by all models of the rig.
        d.videoCapture = capture = VideoCapture::create(30, false);
        d.makeProcessingChain = [this](const std::shared_ptr<VideoCapture> &videoCapture) {
            return Vision2DDebugProcessingChain::create(videoCapture, Vision2DDebugProcessingChain::DetectionMode::body,
                                                        {[this] { return bodies; }, nullptr});
        };
        d.makeCameraYawService = [this](const std::shared_ptr<VideoCapture> &) { return yawService; };
        if (withEarbuds)
            d.airPodsService = GameAirPodsMonitoring::from(earbuds);
        // Counts only services made through the factory, not the one handed over above. Both wrap
        // the same fake earbuds.
        d.airPodsServiceFactory = [this] {
            ++earbudsMade;
            return GameAirPodsMonitoring::from(earbuds);
        };
        if (standardEarbuds)
            d.airPodsServiceFactory = SkiGameViewModel::Dependencies::standard().airPodsServiceFactory;
        // The return type is spelled out because the list holds the fake's own type, which has to
        // convert to the interface.
        d.wristInputFactory = [this]() -> std::shared_ptr<GameRestartCameraInput> {
            wristInputs.push_back(std::make_shared<FakeRestartInput>());
            return wristInputs.back();
        };
        d.wristAuthorization = [] { return CameraAuthorizationStatus::authorized; };
        d.wristClock = [this] { return now; };
        d.availableCamerasProvider = [this] { return cameras; };
        d.authorizationStatusProvider = [this] { return authorization; };
        // The answer is held back until the test calls it; a further request replaces the one
        // kept.
        d.requestAccessHandler = [this](std::function<void(bool)> completion) {
            accessCompletion = std::move(completion);
        };
        d.openPrivacySettings = [this](const QString &anchor) { openedSettings << anchor; };
        d.mediaClock = [this] { return now; };
        d.randomSeed = [this] { return ++seeds; };
        // Counts up from ski-1, so a test can tell one session from the next.
        d.makeSessionId = [this] { return QStringLiteral("ski-%1").arg(++sessions); };
        d.watchdogTimer = &watchdog;
        d.makeMusicPlayer = [this] { return std::make_unique<FakeMusic>(&music); };
        d.launchArguments = arguments;
        return d;
    }

    std::shared_ptr<VideoCapture> capture;
    std::shared_ptr<ScriptedBodyDetector> bodies = std::make_shared<ScriptedBodyDetector>();
    std::shared_ptr<FakeAirPodsService> earbuds = std::make_shared<FakeAirPodsService>();
    std::shared_ptr<FakeCameraService> yawService = std::make_shared<FakeCameraService>();
    std::vector<std::shared_ptr<FakeRestartInput>> wristInputs;
    QList<CameraDeviceInfo> cameras;
    CameraAuthorizationStatus authorization = CameraAuthorizationStatus::authorized;
    std::function<void(bool)> accessCompletion;
    QStringList openedSettings;
    QStringList music;
    // Read by both the media clock and the wrist clock, so the two cannot drift apart.
    double now = 1000;
    quint32 seeds = 0;
    int sessions = 0;
    int earbudsMade = 0;
    bool standardEarbuds = false;
    QTimer watchdog;
};
