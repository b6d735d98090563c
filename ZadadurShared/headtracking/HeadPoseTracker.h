#pragma once
// Camera-based head tracking for the head-controlled games: its own camera session (separate from the
// shared capture source), the user's face found in every frame, and the head's yaw, pitch and roll in
// degrees relative to the pose held when tracking was (re)calibrated, with exponentially smoothed yaw
// and pitch for control (smoothing factor: the weight of the newest value; the games use 0.25). It
// also handles camera permission, reports face loss, configuration and failures, and can add a 2D body
// skeleton at up to fifteen frames a second for a camera preview.
//
// Every public operation is called on the main thread, and every delegate call happens there. Pose
// timestamps are host media time in seconds. The delegate is held weakly.
#include "camera/CameraAuthorization.h"
#include "headtracking/HeadPoseAnalyzer.h"
#include "threading/WeakDelegate.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class HeadPoseTracker;

// Every requirement has an empty default: implement only what you need.
class HeadPoseTrackerDelegate : public WeaklyReferenced
{
public:
    virtual ~HeadPoseTrackerDelegate() = default;
    // A face was analysed.
    virtual void headPoseTracker(HeadPoseTracker &, const HeadPoseTrackerPose &didUpdatePose) { Q_UNUSED(didUpdatePose); }
    // A frame without a face follows one with a face.
    virtual void headPoseTrackerDidLoseFace(HeadPoseTracker &) {}
    // The camera permission differs from the last one reported (and at the first report).
    virtual void headPoseTracker(HeadPoseTracker &, CameraAuthorizationStatus didChangeAuthorization)
    {
        Q_UNUSED(didChangeAuthorization);
    }
    // A session was built; screens attach their camera preview to it.
    virtual void headPoseTracker(HeadPoseTracker &, const std::shared_ptr<CaptureSession> &didConfigure)
    {
        Q_UNUSED(didConfigure);
    }
    // The camera or the face analysis failed; one of the analyser's texts.
    virtual void headPoseTracker(HeadPoseTracker &, const QString &didFailWithError) { Q_UNUSED(didFailWithError); }
    // A new baseline was taken from the current face.
    virtual void headPoseTrackerDidCalibrate(HeadPoseTracker &) {}
    // A body-preview frame (none when the body analysis failed, and whenever the setting changes).
    virtual void headPoseTracker(HeadPoseTracker &, const std::optional<Vision2DDebugFrame> &didUpdateBodyFrame)
    {
        Q_UNUSED(didUpdateBodyFrame);
    }
};

class HeadPoseTracker : public QObject
{
public:
    using Pose = HeadPoseTrackerPose;

    // The camera permission as the platform reports it; replaceable for tests.
    struct Authorization
    {
        std::function<CameraAuthorizationStatus()> status;
        // Answers later, on the main thread, whatever the answer.
        std::function<void(std::function<void(bool granted)>)> requestAccess;

        static Authorization standard();
    };

    explicit HeadPoseTracker(float smoothingFactor);
    HeadPoseTracker(float smoothingFactor, HeadPoseAnalyzer::Environment environment, Authorization authorization);
    ~HeadPoseTracker() override;

    HeadPoseTrackerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(HeadPoseTrackerDelegate *delegate) { m_delegate = delegate; }

    // Asked of the platform at each read.
    CameraAuthorizationStatus authorizationStatus() const;
    // The analyser's current session; none before the first successful build.
    std::shared_ptr<CaptureSession> session() const;

    void startTracking();
    // The session is stopped, not torn down; a frame already in analysis may still deliver a pose.
    // onStopped runs on the main thread once the stop has been carried out.
    void stopTracking(std::function<void()> onStopped = {});
    void requestAuthorization();
    // The next analysed face becomes the neutral pose.
    void resetCalibration();
    // (Re)builds and starts the camera with this device; none: the automatic choice at the next build.
    void setPreferredCameraDevice(const CaptureDevicePointer &device);

    bool isBodyPreviewEnabled() const { return m_isBodyPreviewEnabled; }
    void setBodyPreviewEnabled(bool enabled);

private:
    void connectAnalyzer();
    void reportAuthorization(CameraAuthorizationStatus status);
    void requestAccess();
    void beginTracking();
    void refreshBodyPreview();

    std::shared_ptr<HeadPoseAnalyzer> m_analyzer;
    Authorization m_authorization;
    std::optional<CameraAuthorizationStatus> m_lastAuthorizationStatus;
    bool m_authorizationRequestInFlight = false;
    bool m_isTracking = false;
    int m_bodyPreviewGeneration = 0;
    bool m_isBodyPreviewEnabled = false;
    WeakDelegate<HeadPoseTrackerDelegate> m_delegate;
};
