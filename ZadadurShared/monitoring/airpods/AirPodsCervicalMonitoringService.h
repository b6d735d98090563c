#pragma once
// The earbuds posture source beside the camera service: reads head attitude from a headphone-motion
// source, measures it against the neutral pose the user calibrated, takes slow yaw drift out, re-centres
// the yaw on the camera's straight-ahead reading when camera-assisted correction is on, classifies the
// pose and reports CervicalMonitoringObservation values (with the relative head pose, radians) to its
// delegate. It also reports its status for the screens and answers whether monitoring can start.
//
// Threading: create, use and destroy on the main thread; start(), stop(), calibration, the yaw
// correction and the availability query may be called from any thread. Two serial workers of its own
// do the rest: the core-motion queue talks to the motion source and Bluetooth; the motion queue
// processes readings one at a time. Every field the two workers and the callers share is guarded by one
// recursive lock. The delegate, onStatusChange, onDebugSample and availability answers are called on
// the main thread only.
#include "monitoring/airpods/AirPodsHeadPoseAttitudeSnapshot.h"
#include "monitoring/airpods/AirPodsHeadPoseClassifier.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"
#include "monitoring/airpods/HeadGameAirPodsMonitoring.h"
#include "monitoring/airpods/AirPodsVisionYawCompensator.h"
#include "monitoring/airpods/AirPodsYawDriftCompensator.h"
#include "monitoring/CervicalMonitoringServicing.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

class BluetoothAccessing;
class HeadphoneMotionManager;
class SerialQueue;
class AirPodsHeadphoneMotionProvider;

class AirPodsCervicalMonitoringService final : public QObject,
                                               public HeadGameAirPodsMonitoring,
                                               public AirPodsYawCorrectionControlling,
                                               public AirPodsMonitoringStartAvailabilityProviding
{
    Q_OBJECT

public:
    // Labels of the two workers, for logs and thread names.
    static inline const QString coreMotionQueueLabel = QStringLiteral("org.zadadur.airpods.cervical.core-motion");
    static inline const QString motionQueueLabel = QStringLiteral("org.zadadur.airpods.cervical.motion");
    // How fast the neutral direction may follow a still head on the reading path.
    static constexpr double driftRateDegreesPerSecond = 1.0;

    // bluetooth answers the permission and the connected-earbuds test (null: allowed, nothing paired).
    AirPodsCervicalMonitoringService(std::shared_ptr<HeadphoneMotionManager> motionManager,
                                     AirPodsHeadPoseClassifier classifier,
                                     std::shared_ptr<BluetoothAccessing> bluetooth, QObject *parent = nullptr);
    ~AirPodsCervicalMonitoringService() override;

    CervicalMonitoringServiceDelegate *delegate() const override { return m_delegate.get(); }
    void setDelegate(CervicalMonitoringServiceDelegate *delegate) override { m_delegate = delegate; }
    void start() override;
    void stop() override;

    void calibrateNeutralPose() override;
    void setCameraYawCorrectionEnabled(bool enabled) override;
    void updateCameraYaw(std::optional<double> yawRadians) override;
    void requestAirPodsMonitoringStartAvailability(
        std::function<void(AirPodsBluetoothConnectionState)> completion) override;

    // The last status set (it reaches onStatusChange a moment later, on the main thread).
    AirPodsMonitoringStatus currentStatus() const;
    bool isRunning() const;
    bool isCameraYawCorrectionEnabled() const;
    // Returns once the work handed to both workers so far (and the work it hands on) has run; its reports
    // may still wait in the main thread's queue. For orderly checks in tests; not from a worker.
    void waitForPendingWork();

private:
    friend class AirPodsHeadphoneMotionProvider;

    // Core-motion queue.
    void runPermissionSequence();
    void runDeviceMotionStartStep();
    void endWithStatus(AirPodsMonitoringStatus status);
    bool connectedAirPodsTest() const;
    // Any thread.
    void handleConnect();
    void handleDisconnect();
    // Motion queue.
    void handleDeviceMotion(quint64 generation, const std::optional<HeadphoneDeviceMotion> &motion,
                            const std::optional<HeadphoneMotionError> &error);
    void processReading(quint64 generation, const AirPodsHeadphoneMotionReading &reading);

    void publishStatus(AirPodsMonitoringStatus status);
    void publishStatusIfChanged(AirPodsMonitoringStatus status);
    void deliverObservation(const CervicalMonitoringObservation &observation);
    // Clears what a new neutral pose or a lost connection makes stale. Lock held.
    void clearHeadTrackingLocked();

    WeakCervicalMonitoringServiceDelegate m_delegate;
    const std::shared_ptr<BluetoothAccessing> m_bluetooth;
    std::shared_ptr<AirPodsHeadphoneMotionProvider> m_motionProvider;
    std::shared_ptr<SerialQueue> m_coreMotionQueue;
    std::shared_ptr<SerialQueue> m_operationQueue;
    // Set first thing in the destructor: queued work then acts as if the service were gone.
    std::atomic<bool> m_released = false;

    mutable std::recursive_mutex m_stateLock;
    // Guarded by m_stateLock:
    AirPodsHeadPoseClassifier m_classifier;
    bool m_isRunning = false;
    bool m_isMotionUpdatesStarted = false;
    bool m_isHeadphonesConnectionConfirmed = false;
    std::optional<AirPodsHeadPoseAttitudeSnapshot> m_latestAttitudeSnapshot;
    std::optional<AirPodsHeadPoseAttitudeSnapshot> m_calibrationBaseline;
    AirPodsYawDriftCompensator m_yawDriftCompensator;
    AirPodsVisionYawCompensator m_visionYawCompensator;
    AirPodsMonitoringStatus m_currentStatus = AirPodsMonitoringStatus::idle;
    // Advanced at every stop and lost connection; each request for updates hands its value to its handler.
    quint64 m_updatesGeneration = 0;
};
