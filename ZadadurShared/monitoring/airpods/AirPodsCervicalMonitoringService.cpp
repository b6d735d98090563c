#include "monitoring/airpods/AirPodsCervicalMonitoringService.h"

#include "bluetooth/BluetoothAccess.h"
#include "motion/HeadphoneMotionManager.h"

#include "threading/MainThread.h"
#include "threading/SerialQueue.h"

#include <cmath>

// The motion source's delegate on the service's behalf. Its callbacks run on the source's thread; the
// lock held while one runs lets shutdown() wait until no callback can reach the service any more.
class AirPodsHeadphoneMotionProvider final : public HeadphoneMotionManagerDelegate
{
public:
    explicit AirPodsHeadphoneMotionProvider(std::shared_ptr<HeadphoneMotionManager> manager)
        : motionManager(std::move(manager))
    {
    }

    void setCallbacks(std::function<void()> onConnect, std::function<void()> onDisconnect)
    {
        std::lock_guard lock(m_mutex);
        m_onConnect = std::move(onConnect);
        m_onDisconnect = std::move(onDisconnect);
    }

    void headphoneMotionManagerDidConnect() override
    {
        std::lock_guard lock(m_mutex);
        if (m_onConnect)
            m_onConnect();
    }

    void headphoneMotionManagerDidDisconnect() override
    {
        std::lock_guard lock(m_mutex);
        if (m_onDisconnect)
            m_onDisconnect();
    }

    void shutdown()
    {
        std::lock_guard lock(m_mutex);
        m_onConnect = nullptr;
        m_onDisconnect = nullptr;
        motionManager->setDelegate({});
        motionManager->stopDeviceMotionUpdates();
        motionManager->stopConnectionStatusUpdates();
    }

    const std::shared_ptr<HeadphoneMotionManager> motionManager;

private:
    std::recursive_mutex m_mutex;
    std::function<void()> m_onConnect;
    std::function<void()> m_onDisconnect;
};

namespace {

using Status = AirPodsMonitoringStatus;

} // namespace

AirPodsCervicalMonitoringService::AirPodsCervicalMonitoringService(
    std::shared_ptr<HeadphoneMotionManager> motionManager, AirPodsHeadPoseClassifier classifier,
    std::shared_ptr<BluetoothAccessing> bluetooth, QObject *parent)
    : QObject(parent)
    , m_bluetooth(std::move(bluetooth))
    , m_coreMotionQueue(std::make_shared<SerialQueue>(coreMotionQueueLabel))
    , m_classifier(std::move(classifier))
{
    m_motionProvider = std::make_shared<AirPodsHeadphoneMotionProvider>(std::move(motionManager));
    m_motionProvider->motionManager->setDelegate(m_motionProvider);
    m_operationQueue = std::make_shared<SerialQueue>(motionQueueLabel);
    // Raw pointers are safe here: the destructor shuts the provider down before anything else goes.
    m_motionProvider->setCallbacks(
        [this] {
            if (!m_released)
                handleConnect();
        },
        [this] {
            if (!m_released)
                handleDisconnect();
        });
}

AirPodsCervicalMonitoringService::~AirPodsCervicalMonitoringService()
{
    m_released = true;
    // Queued core-motion work now sees the service as gone (a queued availability query still answers).
    m_coreMotionQueue->sync([provider = m_motionProvider] { provider->shutdown(); });
    m_coreMotionQueue->close(SerialQueue::Pending::run);
    m_operationQueue->close(SerialQueue::Pending::discard);
}

void AirPodsCervicalMonitoringService::start()
{
    bool freshStart = false;
    {
        std::lock_guard lock(m_stateLock);
        if (!m_isRunning) {
            freshStart = true;
            m_isRunning = true;
            m_isMotionUpdatesStarted = false;
            m_isHeadphonesConnectionConfirmed = false;
            clearHeadTrackingLocked();
        }
    }
    m_coreMotionQueue->async([this, freshStart] {
        if (m_released)
            return;
        if (freshStart)
            runPermissionSequence();
        else
            runDeviceMotionStartStep();
    });
}

void AirPodsCervicalMonitoringService::stop()
{
    bool touchedUpdates = false;
    {
        std::lock_guard lock(m_stateLock);
        touchedUpdates = m_isRunning || m_isMotionUpdatesStarted;
        ++m_updatesGeneration;
        m_isRunning = false;
        m_isMotionUpdatesStarted = false;
        m_isHeadphonesConnectionConfirmed = false;
        clearHeadTrackingLocked();
        m_visionYawCompensator = {};
    }
    if (touchedUpdates) {
        m_coreMotionQueue->async([this] {
            if (m_released)
                return;
            m_motionProvider->motionManager->stopDeviceMotionUpdates();
            m_motionProvider->motionManager->stopConnectionStatusUpdates();
        });
    }
    publishStatus(Status::idle);
}

void AirPodsCervicalMonitoringService::clearHeadTrackingLocked()
{
    m_latestAttitudeSnapshot.reset();
    m_calibrationBaseline.reset();
    m_yawDriftCompensator = {};
    m_visionYawCompensator.clearReadings();
    m_classifier.resetCalibration();
}

AirPodsMonitoringStatus AirPodsCervicalMonitoringService::currentStatus() const
{
    std::lock_guard lock(m_stateLock);
    return m_currentStatus;
}

bool AirPodsCervicalMonitoringService::isRunning() const
{
    std::lock_guard lock(m_stateLock);
    return m_isRunning;
}

bool AirPodsCervicalMonitoringService::isCameraYawCorrectionEnabled() const
{
    std::lock_guard lock(m_stateLock);
    return m_visionYawCompensator.isEnabled;
}

void AirPodsCervicalMonitoringService::waitForPendingWork()
{
    // Each worker may hand work to the other; two rounds settle what one reading or event can start.
    for (int round = 0; round < 2; ++round) {
        m_coreMotionQueue->sync([] { });
        m_operationQueue->sync([] { });
    }
    m_coreMotionQueue->sync([] { });
}

// --- Start-up ---------------------------------------------------------------------------------------

void AirPodsCervicalMonitoringService::runPermissionSequence()
{
    {
        std::lock_guard lock(m_stateLock);
        if (!m_isRunning)
            return;
    }
    auto bluetoothAuthorization = [this] {
        return m_bluetooth ? m_bluetooth->authorization() : BluetoothAuthorization::allowedAlways;
    };
    auto endForBluetooth = [this](BluetoothAuthorization authorization) {
        switch (authorization) {
        case BluetoothAuthorization::notDetermined: endWithStatus(Status::bluetoothAuthorizationNotDetermined); break;
        case BluetoothAuthorization::denied: endWithStatus(Status::bluetoothAuthorizationDenied); break;
        default: endWithStatus(Status::bluetoothAuthorizationRestricted); break;
        }
    };

    bool airPodsConnected = false;
    switch (const BluetoothAuthorization authorization = bluetoothAuthorization()) {
    case BluetoothAuthorization::allowedAlways:
        airPodsConnected = connectedAirPodsTest();
        break;
    case BluetoothAuthorization::notDetermined: {
        // Looking at the devices is what makes the platform ask; the answer is read again afterwards.
        airPodsConnected = connectedAirPodsTest();
        const BluetoothAuthorization decided = bluetoothAuthorization();
        if (decided != BluetoothAuthorization::allowedAlways) {
            endForBluetooth(decided);
            return;
        }
        break;
    }
    default:
        endForBluetooth(authorization);
        return;
    }

    HeadphoneMotionManager &manager = *m_motionProvider->motionManager;
    switch (manager.authorizationStatus()) {
    case HeadphoneMotionAuthorizationStatus::notDetermined:
        publishStatus(Status::authorizationNotDetermined);
        break;
    case HeadphoneMotionAuthorizationStatus::authorized:
        break;
    case HeadphoneMotionAuthorizationStatus::denied:
        endWithStatus(Status::authorizationDenied);
        return;
    default:
        endWithStatus(Status::authorizationRestricted);
        return;
    }

    {
        std::lock_guard lock(m_stateLock);
        if (!m_isRunning)
            return;
        m_isHeadphonesConnectionConfirmed = airPodsConnected;
    }
    manager.startConnectionStatusUpdates();
    runDeviceMotionStartStep();
}

void AirPodsCervicalMonitoringService::runDeviceMotionStartStep()
{
    HeadphoneMotionManager &manager = *m_motionProvider->motionManager;
    {
        std::lock_guard lock(m_stateLock);
        if (!m_isRunning)
            return;
    }
    const bool available = manager.isDeviceMotionAvailable();
    {
        std::lock_guard lock(m_stateLock);
        if (!m_isRunning)
            return;
    }
    if (!available) {
        publishStatus(Status::waitingForCompatibleHeadphones);
        return;
    }

    const bool active = manager.isDeviceMotionActive();
    std::lock_guard lock(m_stateLock);
    if (!m_isRunning)
        return;
    const bool alreadyRequested = m_isMotionUpdatesStarted;
    m_isMotionUpdatesStarted = true;
    if (alreadyRequested || active)
        return;
    // The queue and handler reach this object only through the motion queue, which the destructor
    // empties before anything else goes.
    manager.startDeviceMotionUpdates(
        [queue = m_operationQueue](std::function<void()> work) { queue->async(std::move(work)); },
        [this, generation = m_updatesGeneration](const std::optional<HeadphoneDeviceMotion> &motion,
                                                 const std::optional<HeadphoneMotionError> &error) {
            handleDeviceMotion(generation, motion, error);
        });
    publishStatusIfChanged(m_isHeadphonesConnectionConfirmed ? Status::connected
                                                             : Status::waitingForCompatibleHeadphones);
}

void AirPodsCervicalMonitoringService::endWithStatus(AirPodsMonitoringStatus status)
{
    std::lock_guard lock(m_stateLock);
    m_isRunning = false;
    publishStatus(status);
}

bool AirPodsCervicalMonitoringService::connectedAirPodsTest() const
{
    if (!m_bluetooth)
        return false;
    for (const BluetoothDeviceInfo &device : m_bluetooth->pairedDevices()) {
        if (device.connected && !device.name.isEmpty()
            && device.name.contains(QStringLiteral("AirPods"), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

void AirPodsCervicalMonitoringService::requestAirPodsMonitoringStartAvailability(
    std::function<void(AirPodsBluetoothConnectionState)> completion)
{
    auto answer = [completion = std::move(completion)](AirPodsBluetoothConnectionState state) {
        if (completion)
            postToMainThread([completion, state] { completion(state); });
    };
    m_coreMotionQueue->async([this, answer] {
        using Answer = AirPodsBluetoothConnectionState;
        if (m_released) {
            answer(Answer::authorizationNotDetermined);
            return;
        }
        Answer state = Answer::authorizationRestricted;
        switch (m_bluetooth ? m_bluetooth->authorization() : BluetoothAuthorization::allowedAlways) {
        case BluetoothAuthorization::notDetermined: state = Answer::authorizationNotDetermined; break;
        case BluetoothAuthorization::denied: state = Answer::authorizationDenied; break;
        case BluetoothAuthorization::allowedAlways:
            state = connectedAirPodsTest() ? Answer::connected : Answer::disconnected;
            break;
        default: break;
        }
        if (isRunning()) {
            if (state == Answer::disconnected)
                handleDisconnect();
            else if (state == Answer::connected)
                handleConnect();
        }
        answer(state);
    });
}

// --- Connection -------------------------------------------------------------------------------------

void AirPodsCervicalMonitoringService::handleConnect()
{
    if (!connectedAirPodsTest())
        return;
    std::lock_guard lock(m_stateLock);
    if (!m_isRunning || m_isHeadphonesConnectionConfirmed)
        return;
    m_isHeadphonesConnectionConfirmed = true;
    publishStatus(Status::connected);
    m_coreMotionQueue->async([this] {
        if (!m_released)
            runDeviceMotionStartStep();
    });
}

void AirPodsCervicalMonitoringService::handleDisconnect()
{
    {
        std::lock_guard lock(m_stateLock);
        if (!m_isRunning)
            return;
        const bool wasTracking = m_isHeadphonesConnectionConfirmed || m_currentStatus == Status::connected
                                 || m_currentStatus == Status::calibrationRequired
                                 || m_currentStatus == Status::active;
        if (!wasTracking)
            return;
        ++m_updatesGeneration;
        m_isMotionUpdatesStarted = false;
        m_isHeadphonesConnectionConfirmed = false;
        clearHeadTrackingLocked();
        // Under the lock, so that no reading can report a status between the clearing and this one.
        publishStatus(Status::disconnected);
    }
    m_coreMotionQueue->async([this] {
        if (!m_released)
            m_motionProvider->motionManager->stopDeviceMotionUpdates();
    });
    deliverObservation(CervicalMonitoringObservation(CervicalPostureState::noHeadDetected,
                                                     QDateTime::currentDateTime()));
}

// --- Readings ---------------------------------------------------------------------------------------

void AirPodsCervicalMonitoringService::handleDeviceMotion(quint64 generation,
                                                          const std::optional<HeadphoneDeviceMotion> &motion,
                                                          const std::optional<HeadphoneMotionError> &error)
{
    if (m_released)
        return;
    {
        // Updates still queued from before a stop or a lost connection belong to earbuds that are gone.
        std::lock_guard lock(m_stateLock);
        if (generation != m_updatesGeneration)
            return;
    }
    if (error) {
        if (!isRunning())
            return;
        postToMainThread(this, [this, description = error->message] {
            if (CervicalMonitoringServiceDelegate *receiver = m_delegate.get())
                receiver->cervicalMonitoringService(*this, CervicalMonitoringError(description));
        });
        return;
    }
    if (motion)
        processReading(generation, AirPodsHeadphoneMotionReading::make(*motion, QDateTime::currentDateTime()));
}

void AirPodsCervicalMonitoringService::processReading(quint64 generation, const AirPodsHeadphoneMotionReading &reading)
{
    std::optional<CervicalMonitoringObservation> observation;
    {
        std::lock_guard lock(m_stateLock);
        // Checked again under the lock that the reading is used under: a stop or a lost connection may
        // have come between the first check and here.
        if (!m_isRunning || generation != m_updatesGeneration)
            return;
        m_isHeadphonesConnectionConfirmed = true;
        m_latestAttitudeSnapshot = reading.attitudeSnapshot;
        postToMainThread(this, [this, sample = reading.debugSample] {
            if (onDebugSample)
                onDebugSample(sample);
        });
        if (!m_calibrationBaseline) {
            publishStatusIfChanged(Status::calibrationRequired);
            return;
        }

        const AirPodsHeadPoseAttitudeSnapshot &snapshot = reading.attitudeSnapshot;
        const auto uncompensated = relativeHeadPose(snapshot, *m_calibrationBaseline);
        if (!uncompensated)
            return;
        m_yawDriftCompensator.update(uncompensated->yaw(), snapshot.motionTimestamp,
                                     reading.rotationRateMagnitudeRadiansPerSecond, driftRateDegreesPerSecond);
        const auto pose = relativeHeadPose(snapshot, *m_calibrationBaseline, m_yawDriftCompensator.offsetRadians);
        if (!pose)
            return;
        if (std::isfinite(pose->yaw()))
            m_visionYawCompensator.latestAirPodsYawRadians = wrapHeadAngle(pose->yaw());

        const AirPodsHeadPoseSample observed(pose->pitch(), m_visionYawCompensator.correctedYaw(pose->yaw()),
                                             pose->roll(), pose->timestamp());
        observation.emplace(m_classifier.classifyRelative(observed), pose->timestamp(), observed);
    }
    deliverObservation(*observation);
}

// --- Calibration and yaw correction ------------------------------------------------------------------

void AirPodsCervicalMonitoringService::calibrateNeutralPose()
{
    std::lock_guard lock(m_stateLock);
    if (!m_isRunning)
        return;
    if (!m_latestAttitudeSnapshot) {
        publishStatus(Status::calibrationRequired);
        return;
    }
    m_calibrationBaseline = m_latestAttitudeSnapshot;
    m_yawDriftCompensator = {};
    if (std::isfinite(m_latestAttitudeSnapshot->motionTimestamp))
        m_yawDriftCompensator.previousTimestamp = m_latestAttitudeSnapshot->motionTimestamp;
    m_visionYawCompensator.clearReadings();
    m_classifier.resetCalibration();
    publishStatus(Status::active);
}

void AirPodsCervicalMonitoringService::setCameraYawCorrectionEnabled(bool enabled)
{
    std::lock_guard lock(m_stateLock);
    m_visionYawCompensator.setEnabled(enabled);
}

void AirPodsCervicalMonitoringService::updateCameraYaw(std::optional<double> yawRadians)
{
    std::lock_guard lock(m_stateLock);
    m_visionYawCompensator.updateCameraYaw(yawRadians);
}

// --- Reports ----------------------------------------------------------------------------------------

void AirPodsCervicalMonitoringService::publishStatus(AirPodsMonitoringStatus status)
{
    std::lock_guard lock(m_stateLock);
    m_currentStatus = status;
    // Posted under the lock, so reports reach the main thread in the order the status changed.
    postToMainThread(this, [this, status] {
        if (onStatusChange)
            onStatusChange(status);
    });
}

void AirPodsCervicalMonitoringService::publishStatusIfChanged(AirPodsMonitoringStatus status)
{
    std::lock_guard lock(m_stateLock);
    if (status != m_currentStatus)
        publishStatus(status);
}

void AirPodsCervicalMonitoringService::deliverObservation(const CervicalMonitoringObservation &observation)
{
    postToMainThread(this, [this, observation] {
        if (CervicalMonitoringServiceDelegate *receiver = m_delegate.get())
            receiver->cervicalMonitoringService(*this, observation);
    });
}
