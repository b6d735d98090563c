/*
 * Head games are connected here to the real head tracker and earbuds service through narrow
 * interfaces. Commands pass through the adapter straight to the tracker it owns, and tracker
 * reports come back through a relay that looks up the current game delegate for each one. Helper
 * functions create a tracker on first need, assemble the earbuds service and turn its statuses
 * into screen actions. Status callbacks are brought to the main thread and tied to the life of
 * their owner.
 */
#include "HeadGameControlInterfaces.h"

#include "bluetooth/BluetoothAccess.h"
#include "headtracking/HeadPoseTracker.h"
#include "monitoring/airpods/AirPodsCervicalMonitoringService.h"
#include "motion/HeadphoneMotionManager.h"
#include "localization/Localized.h"
#include "system/PrivacySettingsPane.h"
#include "threading/MainThread.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

// Translates tracker callbacks into game callbacks. The overloads share one name and differ in
// their second parameter, so its type decides which game report is made. The target is fetched
// anew for each report; without one the report is dropped.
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

// The tracker must not be null, as it is used at once. The relay stays its delegate for the
// adapter's whole life.
HeadPoseTrackerGameAdapter::HeadPoseTrackerGameAdapter(std::unique_ptr<HeadPoseTracker> tracker)
    : m_tracker(std::move(tracker)), m_relay(std::make_unique<Relay>())
{
    m_tracker->setDelegate(m_relay.get());
}

HeadPoseTrackerGameAdapter::~HeadPoseTrackerGameAdapter()
{
    // Members are destroyed in reverse order of declaration, so the relay goes before the tracker.
    // Detaching it here keeps the tracker from reporting to a destroyed relay while it shuts down.
    m_tracker->setDelegate(nullptr);
}

std::unique_ptr<HeadGamePoseTracking> HeadPoseTrackerGameAdapter::makeDefault()
{
    return std::make_unique<HeadPoseTrackerGameAdapter>(std::make_unique<HeadPoseTracker>(0.25f));
}

void HeadPoseTrackerGameAdapter::setDelegate(HeadGamePoseTrackingDelegate *delegate)
{
    // Only the relay's target changes; the tracker keeps its connection to the relay. Null is
    // accepted and silences the reports.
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

HeadGamePoseTracking &headTrackerMadeOnce(std::unique_ptr<HeadGamePoseTracking> &tracker,
                                          const std::function<std::unique_ptr<HeadGamePoseTracking>()> &factory,
                                          HeadGamePoseTrackingDelegate *delegate, bool bodyPreviewEnabled)
{
    // The delegate and the preview setting are applied on creation only. Later calls return the
    // existing tracker and ignore different values for them. The factory must return a tracker,
    // and the returned reference is valid only while the caller's pointer keeps it.
    if (!tracker) {
        tracker = factory();
        tracker->setDelegate(delegate);
        tracker->setBodyPreviewEnabled(bodyPreviewEnabled);
    }
    return *tracker;
}

std::unique_ptr<AirPodsCervicalMonitoringService> makeHeadGameAirPodsService()
{
    // The service and its Bluetooth access share this one motion manager, so both work from the
    // same source and together keep it alive.
    const std::shared_ptr<HeadphoneMotionManager> motionManager = createHeadphoneMotionManager();
    return std::make_unique<AirPodsCervicalMonitoringService>(
        motionManager, AirPodsHeadPoseClassifier(AirPodsHeadPoseAxisMapping(1, -1), 25),
        std::make_shared<SystemBluetoothAccess>(motionManager));
}

namespace HeadGameAirPodsStatusActions {

std::optional<QString> permissionActionTitle(AirPodsMonitoringStatus status)
{
    return status.permissionActionTitle();
}

void openPermissionSettings(AirPodsMonitoringStatus status)
{
    if (const std::optional<QString> anchor = status.permissionSettingsAnchor())
        PrivacySettingsPane::open(*anchor);
}

bool allowsCalibration(AirPodsMonitoringStatus status)
{
    return status == AirPodsMonitoringStatus::connected || status == AirPodsMonitoringStatus::calibrationRequired
           || status == AirPodsMonitoringStatus::active;
}

bool isRecheckedOnActivation(AirPodsMonitoringStatus status)
{
    return status.isRecheckedOnActivation();
}

std::function<void(AirPodsMonitoringStatus)> mainThreadStatusHandler(QObject *owner,
                                                                     std::function<void(AirPodsMonitoringStatus)> handle)
{
    // The owner is held weakly and tested immediately before the handler runs, so the handler may
    // safely capture the owner as a plain pointer as long as the owner is destroyed on the main
    // thread.
    return [owner = QPointer(owner), handle = std::move(handle)](AirPodsMonitoringStatus status) {
        // On the main thread the handler finishes before the reporting call returns. A caller that
        // starts the service must therefore set its own state first, or it would overwrite what
        // the handler has just set. The application object must exist by then.
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            if (owner)
                handle(status);
            return;
        }
        // From another thread the status is copied into the posted call, and the owner is not
        // examined until that call runs.
        postToMainThread([owner, handle, status] {
            if (owner)
                handle(status);
        });
    };
}

} // namespace HeadGameAirPodsStatusActions
