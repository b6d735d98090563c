#pragma once
// What the head games hold of their controls: the camera head tracker (HeadGamePoseTracking, with its
// own delegate so that tests can report without a real tracker) and the earbuds head-motion service
// (HeadGameAirPodsMonitoring, beside the service). The composition root hands the real ones in: HeadPoseTrackerGameAdapter
// over a HeadPoseTracker, and the earbuds service itself. Main thread only.
#include "camera/CameraAuthorization.h"
#include "camera/CaptureDevice.h"
#include "headtracking/HeadPoseAnalysis.h"
#include "monitoring/airpods/AirPodsMonitoringStatus.h"
#include "monitoring/airpods/HeadGameAirPodsMonitoring.h"
#include "pose/Vision2DDebugFrame.h"
#include "threading/WeakDelegate.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AirPodsCervicalMonitoringService;
class CaptureSession;
class HeadPoseTracker;

// Held weakly by the tracker; every report arrives on the main thread.
class HeadGamePoseTrackingDelegate : public WeaklyReferenced
{
public:
    virtual ~HeadGamePoseTrackingDelegate() = default;
    virtual void headGamePoseTrackerDidUpdatePose(const HeadPoseTrackerPose &pose) = 0;
    virtual void headGamePoseTrackerDidLoseFace() = 0;
    virtual void headGamePoseTrackerDidChangeAuthorization(CameraAuthorizationStatus status) = 0;
    virtual void headGamePoseTrackerDidConfigure(const std::shared_ptr<CaptureSession> &session) = 0;
    virtual void headGamePoseTrackerDidFail(const QString &message) = 0;
    virtual void headGamePoseTrackerDidCalibrate() = 0;
    virtual void headGamePoseTrackerDidUpdateBodyFrame(const std::optional<Vision2DDebugFrame> &frame) = 0;
};

class HeadGamePoseTracking
{
public:
    virtual ~HeadGamePoseTracking() = default;
    virtual void setDelegate(HeadGamePoseTrackingDelegate *delegate) = 0;
    virtual void setBodyPreviewEnabled(bool enabled) = 0;
    virtual CameraAuthorizationStatus authorizationStatus() const = 0;
    virtual std::shared_ptr<CaptureSession> session() const = 0;
    virtual void startTracking() = 0;
    // onStopped runs on the main thread once the camera session has really stopped.
    virtual void stopTracking(std::function<void()> onStopped = {}) = 0;
    virtual void requestAuthorization() = 0;
    virtual void setPreferredCameraDevice(const CaptureDevicePointer &device) = 0;
};

// The real tracker behind the game's interface; owns it.
class HeadPoseTrackerGameAdapter final : public HeadGamePoseTracking
{
public:
    explicit HeadPoseTrackerGameAdapter(std::unique_ptr<HeadPoseTracker> tracker);
    ~HeadPoseTrackerGameAdapter() override;

    // The tracker the games use: smoothing 0.25.
    static std::unique_ptr<HeadGamePoseTracking> makeDefault();

    void setDelegate(HeadGamePoseTrackingDelegate *delegate) override;
    void setBodyPreviewEnabled(bool enabled) override;
    CameraAuthorizationStatus authorizationStatus() const override;
    std::shared_ptr<CaptureSession> session() const override;
    void startTracking() override;
    void stopTracking(std::function<void()> onStopped = {}) override;
    void requestAuthorization() override;
    void setPreferredCameraDevice(const CaptureDevicePointer &device) override;

    HeadPoseTracker &tracker() const { return *m_tracker; }

private:
    class Relay;
    std::unique_ptr<HeadPoseTracker> m_tracker;
    std::unique_ptr<Relay> m_relay;
};

// What the head games' screens do with the earbuds' statuses.
// A head game's camera head tracker, made by factory on first need: it reports to delegate and shows
// the body preview as asked.
HeadGamePoseTracking &headTrackerMadeOnce(std::unique_ptr<HeadGamePoseTracking> &tracker,
                                          const std::function<std::unique_ptr<HeadGamePoseTracking>()> &factory,
                                          HeadGamePoseTrackingDelegate *delegate, bool bodyPreviewEnabled);

// The head games' earbuds service: pitch as measured, yaw in the camera's geometry; 25 degrees either
// side count as straight.
std::unique_ptr<AirPodsCervicalMonitoringService> makeHeadGameAirPodsService();

namespace HeadGameAirPodsStatusActions {
// The settings button's title for a missing earbuds permission (Bluetooth or motion), looked up; none
// for every other status.
std::optional<QString> permissionActionTitle(AirPodsMonitoringStatus status);
// Opens the privacy settings that the title names (best effort); nothing for other statuses.
void openPermissionSettings(AirPodsMonitoringStatus status);
// Connected earbuds whose neutral pose can be (re)taken: connected, needing calibration, or active.
bool allowsCalibration(AirPodsMonitoringStatus status);
// A permission status that the service reads again when the user comes back to the program.
bool isRecheckedOnActivation(AirPodsMonitoringStatus status);
// A status callback for the service: each report reaches handle on the main thread (at once when it
// arrives there, else posted), and none once owner is gone.
std::function<void(AirPodsMonitoringStatus)> mainThreadStatusHandler(QObject *owner,
                                                                     std::function<void(AirPodsMonitoringStatus)> handle);
} // namespace HeadGameAirPodsStatusActions
