/*
 * The tracker counts what is asked of it and leaves all reports to the test, which makes them
 * through the stored delegate. Starts and stops reach a CaptureSession at once, while stop
 * callbacks wait until finishStops runs them, so a test can check the state in between. The timer
 * keeps the step from start until stop drops it, with no clock of its own, and the cues are kept
 * in the order they were played.
 */
#pragma once
// Stand-ins for the head games' controls: a tracker the test drives, a step timer it fires by hand and
// cues that only count (the earbuds and camera-yaw services are the monitoring screen's).
#include "starship/HeadControlledGameViewModel.h"

#include "camera/CaptureSession.h"
#include "fakes/MonitoringScreenFakes.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"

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
        // The caller is not told yet: the callback is queued, which imitates a camera that takes
        // time to stop. A stop without a callback is counted but leaves nothing to finish.
        if (onStopped)
            pendingStops.push_back(std::move(onStopped));
    }
    void requestAuthorization() override { ++authorizationRequests; }
    void setPreferredCameraDevice(const CaptureDevicePointer &device) override { preferred.push_back(device); }
    // The camera queue carries out the stops.
    void finishStops()
    {
        // The list is emptied before the callbacks run, so one that asks for another stop queues
        // it for the next finishStops instead of changing the list being walked.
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

class ManualStepTimer final : public HeadGameStepTimer
{
public:
    void start(std::function<void()> newStep) override { step = std::move(newStep); }
    void stop() override { step = nullptr; }
    bool isActive() const override { return bool(step); }
    // Runs one step right away on the caller's thread; before start or after stop it does nothing.
    void fire()
    {
        if (step)
            step();
    }
    std::function<void()> step;
};

class CountingCues final : public HeadGameCuePlaying
{
public:
    void play(Cue cue) override { played.push_back(cue); }
    void stopAll() override { ++stops; }
    std::vector<Cue> played;
    int stops = 0;
};
