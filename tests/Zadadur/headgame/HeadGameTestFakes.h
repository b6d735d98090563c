#pragma once
// Stand-ins for the head games' controls: a tracker the test drives, a camera correction over fakes and
// an onboarding environment on them (the earbuds and camera-yaw services are the monitoring screen's).
#include "headgame/HeadGameAirPodsCameraCorrection.h"
#include "headgame/HeadGameControlInterfaces.h"
#include "headgame/HeadGameOnboardingViewModel.h"

#include "camera/CaptureSession.h"
#include "fakes/MonitoringScreenFakes.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <vector>

class FakeHeadTracker final : public HeadGamePoseTracking
{
public:
    void setDelegate(HeadGamePoseTrackingDelegate *newDelegate) override { delegate = newDelegate; }
    void setBodyPreviewEnabled(bool enabled) override { bodyPreview = enabled; }
    CameraAuthorizationStatus authorizationStatus() const override { return authorization; }
    std::shared_ptr<CaptureSession> session() const override { return captureSession; }
    void startTracking() override
    {
        ++starts;
        captureSession->startRunning();
    }
    void stopTracking(std::function<void()> onStopped) override
    {
        ++stops;
        captureSession->stopRunning();
        if (onStopped)
            pendingStops.push_back(std::move(onStopped));
    }
    void requestAuthorization() override { ++authorizationRequests; }
    void setPreferredCameraDevice(const CaptureDevicePointer &device) override { preferred.push_back(device); }
    // The camera queue carries out the stops.
    void finishStops()
    {
        auto stops = std::move(pendingStops);
        pendingStops.clear();
        for (auto &stop : stops)
            stop();
    }

    HeadGamePoseTrackingDelegate *delegate = nullptr;
    bool bodyPreview = false;
    CameraAuthorizationStatus authorization = CameraAuthorizationStatus::authorized;
    std::shared_ptr<CaptureSession> captureSession = std::make_shared<CaptureSession>();
    int starts = 0;
    int stops = 0;
    int authorizationRequests = 0;
    std::vector<CaptureDevicePointer> preferred;
    std::vector<std::function<void()>> pendingStops;
};

// A correction over the earbuds whose camera is the fake camera-yaw service, with the camera allowed
// unless `access` says otherwise.
inline std::unique_ptr<HeadGameAirPodsCameraCorrection>
makeFakeCorrection(FakeAirPodsService &airPods, std::shared_ptr<FakeCameraService> yawService,
                   std::function<CameraAuthorizationStatus()> access = {})
{
    HeadGameAirPodsCameraCorrection::Environment environment;
    environment.authorizationStatus = access ? std::move(access) : [] { return CameraAuthorizationStatus::authorized; };
    environment.requestAccess = [](std::function<void(bool)>) {};
    environment.cameraFactory = [yawService] {
        return HeadGameAirPodsCameraCorrection::CameraInput{nullptr, yawService, yawService};
    };
    environment.cameras = [] { return QList<CameraDeviceInfo>{}; };
    return std::make_unique<HeadGameAirPodsCameraCorrection>(&airPods, environment);
}

// What an onboarding model runs on in a test: a fake tracker (made when the model asks), a fake earbuds
// service, a correction over a fake camera-yaw service, a tick that only counts, and games on fake
// trackers; each game's rig makes its model over it and counts its start requests.
struct HeadGameOnboardingRig
{
    HeadGameOnboardingViewModel::Environment onboardingEnvironment()
    {
        HeadGameOnboardingViewModel::Environment environment;
        environment.makeTracker = [this] {
            auto made = std::make_unique<FakeHeadTracker>();
            tracker = made.get();
            return made;
        };
        environment.playTick = [this] { ++ticks; };
        environment.makeAirPodsService = [this] {
            auto made = std::make_unique<FakeAirPodsService>();
            freshAirPods = made.get();
            return made;
        };
        environment.gameTrackerFactory = [] { return std::make_unique<FakeHeadTracker>(); };
        return environment;
    }

    // A camera reading of the onboarding tracker, handled as the main thread gets to it.
    void reportPose(float yaw, float pitch, double timestamp)
    {
        HeadPoseTrackerPose pose;
        pose.smoothedYaw = yaw;
        pose.smoothedPitch = pitch;
        pose.timestamp = timestamp;
        tracker->delegate->headGamePoseTrackerDidUpdatePose(pose);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    FakeAirPodsService airPods;
    FakeAirPodsService *freshAirPods = nullptr;
    std::shared_ptr<FakeCameraService> yawService = std::make_shared<FakeCameraService>();
    std::unique_ptr<HeadGameAirPodsCameraCorrection> correction;
    FakeHeadTracker *tracker = nullptr;
    int ticks = 0;
    int startRequests = 0;
};
