/*
 * Lets the game use a HeadPoseTracker through its own tracking interface. Commands and queries go
 * straight from the adapter to the tracker it owns. Events come back through a Relay, which is the
 * tracker's delegate for the adapter's whole life and passes each event to the game's delegate, if
 * there is one. The game can therefore change or drop its delegate without touching the tracker's
 * registration.
 */
#include "HeadGameControlInterfaces.h"

#include "headtracking/HeadPoseTracker.h"

// Turns the tracker's overloaded callbacks, told apart only by argument type, into separately
// named game callbacks. Each one reads the delegate afresh, and an event that finds none is
// dropped.
class HeadPoseTrackerGameAdapter::Relay final : public HeadPoseTrackerDelegate
{
public:
    void headPoseTracker(HeadPoseTracker &, const HeadPoseTrackerPose &pose) override
    {
        if (auto *target = delegate.get())
            target->headGamePoseTrackerDidUpdatePose(pose);
    }
    void headPoseTrackerDidLoseFace(HeadPoseTracker &) override
    {
        if (auto *target = delegate.get())
            target->headGamePoseTrackerDidLoseFace();
    }
    void headPoseTracker(HeadPoseTracker &, CameraAuthorizationStatus status) override
    {
        if (auto *target = delegate.get())
            target->headGamePoseTrackerDidChangeAuthorization(status);
    }
    void headPoseTracker(HeadPoseTracker &, const std::shared_ptr<CaptureSession> &session) override
    {
        if (auto *target = delegate.get())
            target->headGamePoseTrackerDidConfigure(session);
    }
    void headPoseTracker(HeadPoseTracker &, const QString &message) override
    {
        if (auto *target = delegate.get())
            target->headGamePoseTrackerDidFail(message);
    }
    void headPoseTrackerDidCalibrate(HeadPoseTracker &) override
    {
        if (auto *target = delegate.get())
            target->headGamePoseTrackerDidCalibrate();
    }
    void headPoseTracker(HeadPoseTracker &, const std::optional<Vision2DDebugFrame> &frame) override
    {
        if (auto *target = delegate.get())
            target->headGamePoseTrackerDidUpdateBodyFrame(frame);
    }

    WeakDelegate<HeadGamePoseTrackingDelegate> delegate;
};

HeadPoseTrackerGameAdapter::HeadPoseTrackerGameAdapter(std::unique_ptr<HeadPoseTracker> tracker)
    : m_tracker(std::move(tracker)), m_relay(std::make_unique<Relay>())
{
    // The relay is registered at once. Events that arrive before setDelegate() find no target and
    // go nowhere.
    m_tracker->setDelegate(m_relay.get());
}

HeadPoseTrackerGameAdapter::~HeadPoseTrackerGameAdapter()
{
    // The tracker must let go of the relay before the members are destroyed, or it could call into
    // a relay that no longer exists.
    m_tracker->setDelegate(nullptr);
}

std::unique_ptr<HeadGamePoseTracking> HeadPoseTrackerGameAdapter::makeDefault()
{
    return std::make_unique<HeadPoseTrackerGameAdapter>(std::make_unique<HeadPoseTracker>(0.25f));
}

void HeadPoseTrackerGameAdapter::setDelegate(HeadGamePoseTrackingDelegate *delegate)
{
    // Only the relay's target changes here; null silences the events while the tracker keeps
    // running.
    m_relay->delegate = delegate;
}

void HeadPoseTrackerGameAdapter::setBodyPreviewEnabled(bool enabled)
{
    m_tracker->setBodyPreviewEnabled(enabled);
}

CameraAuthorizationStatus HeadPoseTrackerGameAdapter::authorizationStatus() const
{
    return m_tracker->authorizationStatus();
}

std::shared_ptr<CaptureSession> HeadPoseTrackerGameAdapter::session() const
{
    return m_tracker->session();
}

void HeadPoseTrackerGameAdapter::startTracking()
{
    m_tracker->startTracking();
}

void HeadPoseTrackerGameAdapter::stopTracking(std::function<void()> onStopped)
{
    m_tracker->stopTracking(std::move(onStopped));
}

void HeadPoseTrackerGameAdapter::requestAuthorization()
{
    m_tracker->requestAuthorization();
}

void HeadPoseTrackerGameAdapter::setPreferredCameraDevice(const CaptureDevicePointer &device)
{
    m_tracker->setPreferredCameraDevice(device);
}
