#include "monitoring/MonitoringScreenViewModel.h"

#include "monitoring/CameraMonitoringServiceFactory.h"

#include "camera/CameraPreferences.h"
#include "localization/Localized.h"
#include "camera/VideoCapture.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"
#include "monitoring/CameraHeadYawSample.h"
#include "statistics/CervicalDataStore.h"
#include "monitoring/CervicalMonitoringClock.h"
#include "monitoring/CervicalMonitoringViewModel.h"
#include "statistics/CervicalSessionRepository.h"
#include "monitoring/DefaultCervicalAudioPlayer.h"
#include "system/MediaClock.h"
#include "system/PrivacySettingsPane.h"

#include <QCoreApplication>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {
const QString noCameraSelectedName = u"未选择摄像头"_s;
const QString noCameraName = u"无摄像头"_s;
const QString noUsableCameraText = u"未检测到可用摄像头"_s;
const QString noCameraFoundText = u"未检测到摄像头"_s;
const QString noHeadText = u"未检测到头部，请调整坐姿、距离或光线。"_s;
const QString airPodsNotConnectedText = u"AirPods 未连接，请连接 AirPods，或者切换到摄像头方式"_s;

// Runs `work` on the main thread's event loop; the caller checks there whether its receiver still lives.
void postToMainThread(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

bool isPermissionProblem(AirPodsMonitoringStatus status)
{
    switch (status) {
    case AirPodsMonitoringStatus::bluetoothAuthorizationNotDetermined:
    case AirPodsMonitoringStatus::bluetoothAuthorizationDenied:
    case AirPodsMonitoringStatus::bluetoothAuthorizationRestricted:
    case AirPodsMonitoringStatus::authorizationDenied:
    case AirPodsMonitoringStatus::authorizationRestricted:
        return true;
    default:
        return false;
    }
}
} // namespace

// The session model's one service whatever the source: the screen model hands its delegate the reports
// of the active service only.
class MonitoringScreenViewModel::ForwardingMonitoringService final : public CervicalMonitoringServicing
{
public:
    CervicalMonitoringServiceDelegate *delegate() const override { return m_delegate.get(); }
    void setDelegate(CervicalMonitoringServiceDelegate *delegate) override { m_delegate = delegate; }
    void start() override {}
    void stop() override {}

private:
    WeakCervicalMonitoringServiceDelegate m_delegate;
};

MonitoringScreenViewModel::MonitoringScreenViewModel(std::shared_ptr<CervicalMonitoringServicing> airPodsMonitoringService,
                                                     Dependencies dependencies, QObject *parent)
    : QObject(parent),
      m_currentCameraName(noCameraSelectedName),
      m_dependencies(std::move(dependencies)),
      m_sharedForwarder(std::make_shared<ForwardingMonitoringService>()),
      m_airPodsMonitoringService(std::move(airPodsMonitoringService))
{
    Dependencies &d = m_dependencies;
    if (!d.liveVideoCaptureFactory)
        // Disabled until the camera service starts it at the rate it analyses: choosing a camera before
        // that must not open it.
        d.liveVideoCaptureFactory = [] { return VideoCapture::create(30, false); };
    if (!d.cameraMonitoringServiceFactory)
        d.cameraMonitoringServiceFactory = makeHealthMonitoringCameraService;
    if (!d.availableCamerasProvider)
        d.availableCamerasProvider = [] { return getAllVideoDevices(); };
    if (!d.authorizationStatusProvider)
        d.authorizationStatusProvider = [] { return CameraAuthorization::status(); };
    if (!d.requestAccessHandler)
        d.requestAccessHandler = [](std::function<void(bool)> completion) {
            CameraAuthorization::requestAccess(std::move(completion));
        };
    if (!d.openSettingsHandler)
        d.openSettingsHandler = [] { PrivacySettingsPane::open(PrivacySettingsPane::cameraAnchor); };
    if (!d.openMotionSettingsHandler)
        d.openMotionSettingsHandler = [] { PrivacySettingsPane::open(PrivacySettingsPane::motionAnchor); };
    if (!d.openBluetoothSettingsHandler)
        d.openBluetoothSettingsHandler = [] { PrivacySettingsPane::open(PrivacySettingsPane::bluetoothAnchor); };
    if (!d.uiUpdateTimeProvider)
        d.uiUpdateTimeProvider = [] { return currentMediaTime(); };
    if (!d.audioPlayer)
        d.audioPlayer = std::make_shared<DefaultCervicalAudioPlayer>();
    if (!d.sessionRepository)
        d.sessionRepository = std::make_shared<CervicalSessionRepository>(CervicalDataStore::shared());
    if (!d.sessionClock)
        d.sessionClock = CervicalMonitoringClock::system();

    m_sharedViewModel = std::make_unique<CervicalMonitoringViewModel>(m_sharedForwarder, d.audioPlayer,
                                                                      d.sessionRepository, d.sessionClock);
    bindAirPodsMonitoringService();
    bindSharedViewModelCallbacks();
}

MonitoringScreenViewModel::~MonitoringScreenViewModel()
{
    delete m_airPodsAvailabilityTimer;
    m_airPodsAvailabilityTimer = nullptr;
    if (auto *statusProvider = dynamic_cast<AirPodsMonitoringStatusProviding *>(m_airPodsMonitoringService.get()))
        statusProvider->onStatusChange = nullptr;
    if (m_sharedViewModel) {
        m_sharedViewModel->onSnapshot = nullptr;
        m_sharedViewModel->onError = nullptr;
    }
}

// ---- Construction ----

void MonitoringScreenViewModel::bindAirPodsMonitoringService()
{
    m_airPodsMonitoringService->setDelegate(this);
    if (auto *statusProvider = dynamic_cast<AirPodsMonitoringStatusProviding *>(m_airPodsMonitoringService.get())) {
        statusProvider->onStatusChange = [self = QPointer(this)](AirPodsMonitoringStatus status) {
            postToMainThread([self, status] {
                if (self)
                    self->handleAirPodsStatus(status);
            });
        };
    }
}

void MonitoringScreenViewModel::bindSharedViewModelCallbacks()
{
    m_sharedViewModel->onSnapshot = [this](const CervicalMonitoringSnapshot &snapshot) { applySnapshot(snapshot); };
    m_sharedViewModel->onError = [this](const QString &text) { setPostureHint(text); };
}

// ---- Routing of service reports ----

void MonitoringScreenViewModel::performOnMain(std::function<void()> work)
{
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

void MonitoringScreenViewModel::cervicalMonitoringService(CervicalMonitoringServicing &service,
                                                          const CervicalMonitoringObservation &observation)
{
    const CervicalMonitoringServicing *source = &service;
    performOnMain([this, source, observation] {
        if (!m_activeMonitoringService || m_activeMonitoringService.get() != source)
            return;
        if (CervicalMonitoringServiceDelegate *session = m_sharedForwarder->delegate())
            session->cervicalMonitoringService(*m_sharedForwarder, observation);
    });
}

void MonitoringScreenViewModel::cervicalMonitoringService(CervicalMonitoringServicing &service,
                                                          const CervicalMonitoringError &error)
{
    const CervicalMonitoringServicing *source = &service;
    performOnMain([this, source, text = error.localizedDescription()] {
        if (m_activeMonitoringService && m_activeMonitoringService.get() == source)
            setPostureHint(text);
    });
}

// ---- Made on first use ----

std::shared_ptr<VideoCapture> MonitoringScreenViewModel::liveVideoCapture()
{
    if (!m_liveVideoCapture)
        m_liveVideoCapture = m_dependencies.liveVideoCaptureFactory();
    return m_liveVideoCapture;
}

std::shared_ptr<CervicalMonitoringServicing> MonitoringScreenViewModel::liveMonitoringService()
{
    if (!m_liveMonitoringService) {
        m_liveMonitoringService = m_dependencies.cameraMonitoringServiceFactory(liveVideoCapture());
        if (m_liveMonitoringService)
            m_liveMonitoringService->setDelegate(this);
    }
    return m_liveMonitoringService;
}

// ---- Monitoring ----

void MonitoringScreenViewModel::toggleMonitoring()
{
    if (!m_isMonitoring) {
        if (m_selectedMonitoringSource == CervicalMonitoringSource::airPods)
            requestAirPodsStartAvailability();
        else
            prepareCameraSource();
    }
    if (m_isMonitoring)
        stopMonitoring();
    else if (canStartMonitoring())
        startMonitoring();
    else
        presentStartRequirement();
}

bool MonitoringScreenViewModel::canStartMonitoring() const
{
    if (m_selectedMonitoringSource == CervicalMonitoringSource::airPods)
        return m_isAirPodsStartAvailable && !airPodsBlockingStatusMessage();
    return m_cameraAuthorizationStatus == CameraAuthorizationStatus::authorized && m_selectedCamera.has_value();
}

void MonitoringScreenViewModel::startMonitoring()
{
    if (m_selectedMonitoringSource == CervicalMonitoringSource::airPods) {
        requestAirPodsStartAvailability();
        if (!canStartMonitoring()) {
            presentStartRequirement();
            return;
        }
        setActiveMonitoringService(m_airPodsMonitoringService);
        m_sharedViewModel->startMonitoring();
        m_airPodsMonitoringService->start();
        requestAirPodsStartAvailability();
        startAirPodsAvailabilityTimer();
        startAirPodsCameraCorrectionIfNeeded();
        return;
    }

    prepareCameraSource();
    if (m_cameraAuthorizationStatus != CameraAuthorizationStatus::authorized)
        return;
    if (!m_selectedCamera) {
        setPostureHint(noUsableCameraText);
        return;
    }
    ++m_cameraShutdownGeneration;
    liveVideoCapture()->setPreferredCameraDevice(m_selectedCamera->device);
    const std::shared_ptr<CervicalMonitoringServicing> service = liveMonitoringService();
    if (!service)
        return;
    setActiveMonitoringService(service);
    m_sharedViewModel->startMonitoring();
    service->start();
    setCurrentCameraName(m_selectedCamera ? m_selectedCamera->name : noCameraName);
}

void MonitoringScreenViewModel::presentStartRequirement()
{
    if (m_selectedMonitoringSource == CervicalMonitoringSource::airPods) {
        requestAirPodsStartAvailability();
        if (const std::optional<QString> issue = airPodsIssueMessage())
            setPostureHint(*issue);
        return;
    }
    if (m_cameraAuthorizationStatus == CameraAuthorizationStatus::authorized) {
        if (!m_selectedCamera)
            setPostureHint(noUsableCameraText);
        return;
    }
    setPostureHint(cameraPermissionMessage(m_cameraAuthorizationStatus));
}

void MonitoringScreenViewModel::stopMonitoring(std::function<void()> completion)
{
    const bool drainsCamera = (m_selectedMonitoringSource == CervicalMonitoringSource::camera && m_activeMonitoringService)
                              || m_isAirPodsCameraCorrectionRunning;
    if (m_activeMonitoringService)
        m_activeMonitoringService->stop();
    stopAirPodsCameraCorrection(false);
    setActiveMonitoringService(nullptr);
    m_sharedViewModel->stopMonitoring(false);
    const quint64 generation = ++m_cameraShutdownGeneration;

    if (!drainsCamera) {
        refreshAirPodsAvailability();
        if (completion)
            completion();
        return;
    }
    // Polling resumes only once the capture session has really stopped.
    liveVideoCapture()->performAfterPendingSessionOperations(
        [self = QPointer(this), generation, completion = std::move(completion)] {
            if (self && generation == self->m_cameraShutdownGeneration && self->m_isAppStatusMonitoringRequested) {
                self->requestAirPodsStartAvailability();
                self->startAirPodsAvailabilityTimer();
            }
            if (completion)
                completion();
        });
}

void MonitoringScreenViewModel::stopForNavigation(std::function<void()> completion)
{
    ++m_lifecycleActionGeneration;
    if (m_isMonitoring || m_activeMonitoringService || m_isAirPodsCameraCorrectionRunning)
        stopMonitoring(std::move(completion));
    else if (completion)
        completion();
}

void MonitoringScreenViewModel::stopForNavigation(const QJSValue &callback)
{
    stopForNavigation([callback]() mutable {
        if (callback.isCallable())
            callback.call();
    });
}

void MonitoringScreenViewModel::applySnapshot(const CervicalMonitoringSnapshot &snapshot)
{
    const double now = m_dependencies.uiUpdateTimeProvider();
    const bool changed = snapshot.isMonitoring() != m_isMonitoring;
    if (changed) {
        setIsMonitoring(snapshot.isMonitoring());
        m_lastPostureUIUpdateTime.reset();
        m_lastMetricsUIUpdateTime.reset();
    }

    const CervicalPostureState state = snapshot.state();
    if (state == m_currentPostureState) {
        setPostureHint(state.hint().value_or(QString()));
    } else if (!m_lastPostureUIUpdateTime || now - *m_lastPostureUIUpdateTime >= postureRepublishInterval || changed) {
        setCurrentPostureState(state);
        setPostureHint(state.hint().value_or(QString()));
        m_lastPostureUIUpdateTime = now;
    }

    if (!m_lastMetricsUIUpdateTime || now - *m_lastMetricsUIUpdateTime >= durationsRepublishInterval || changed) {
        publishDurations(snapshot.stats());
        m_lastMetricsUIUpdateTime = now;
    }
}

void MonitoringScreenViewModel::publishDurations(const CervicalPostureTimeStats &stats)
{
    const double up = stats.lookingUp.total();
    const double straight = stats.lookingStraight.total();
    const double lessTen = stats.lookingDownLessTenPercent.total();
    const double slightly = stats.lookingDownSlightly.total();
    const double emergency = stats.cervicalSpineEmergency.total();
    const double values[] = {up + straight + lessTen + slightly + emergency,
                             up + straight,
                             lessTen,
                             slightly + emergency,
                             up,
                             straight,
                             lessTen,
                             slightly,
                             emergency};
    double *fields[] = {&m_totalDuration,     &m_goodDuration,
                        &m_moderateDuration,  &m_poorDuration,
                        &m_lookingUpDuration, &m_lookingStraightDuration,
                        &m_lookingDownLessTenPercentDuration, &m_lookingDownSlightlyDuration,
                        &m_cervicalEmergencyDuration};
    bool changed = false;
    for (size_t i = 0; i < std::size(fields); ++i) {
        if (*fields[i] != values[i]) {
            *fields[i] = values[i];
            changed = true;
        }
    }
    if (changed) {
        emit durationsChanged();
        emit stateChanged();
    }
}

std::optional<CervicalPostureState> MonitoringScreenViewModel::displayedPostureState() const
{
    if (!m_isMonitoring)
        return std::nullopt;
    if (m_selectedMonitoringSource == CervicalMonitoringSource::airPods && m_airPodsStatus != AirPodsMonitoringStatus::active)
        return std::nullopt;
    return m_currentPostureState;
}

void MonitoringScreenViewModel::scheduleLifecycleAction(quint64 &generation, std::function<void()> action)
{
    const quint64 scheduled = ++generation;
    QMetaObject::invokeMethod(
        this,
        [this, &generation, scheduled, action = std::move(action)] {
            if (generation == scheduled)
                action();
        },
        Qt::QueuedConnection);
}

// ---- Earbuds availability ----

void MonitoringScreenViewModel::queryAirPodsStartAvailability()
{
    auto *provider = dynamic_cast<AirPodsMonitoringStartAvailabilityProviding *>(m_airPodsMonitoringService.get());
    if (!provider) {
        setIsAirPodsStartAvailable(false);
        setAirPodsBluetoothConnectionState(AirPodsBluetoothConnectionState::authorizationNotDetermined);
        return;
    }
    m_isAirPodsAvailabilityRequestInFlight = true;
    const quint64 generation = m_airPodsAvailabilityGeneration;
    provider->requestAirPodsMonitoringStartAvailability(
        [self = QPointer(this), generation](AirPodsBluetoothConnectionState state) {
            if (self)
                self->handleAirPodsAvailabilityReply(state, generation);
        });
}

void MonitoringScreenViewModel::ensureAirPodsAvailabilityTimer()
{
    if (m_airPodsAvailabilityTimer)
        return;
    m_airPodsAvailabilityTimer = new QTimer(this);
    m_airPodsAvailabilityTimer->setInterval(airPodsAvailabilityPollIntervalMs);
    connect(m_airPodsAvailabilityTimer, &QTimer::timeout, this, &MonitoringScreenViewModel::airPodsAvailabilityTimerFired);
    m_airPodsAvailabilityTimer->start();
}

void MonitoringScreenViewModel::startAppStatusMonitoring()
{
    m_isAppStatusMonitoringRequested = true;
    if (!m_isAirPodsAvailabilityRequestInFlight)
        queryAirPodsStartAvailability();
    ensureAirPodsAvailabilityTimer();
}

void MonitoringScreenViewModel::requestAirPodsStartAvailability()
{
    if (!m_isAirPodsAvailabilityRequestInFlight)
        queryAirPodsStartAvailability();
}

void MonitoringScreenViewModel::handleAirPodsAvailabilityReply(AirPodsBluetoothConnectionState state, quint64 generation)
{
    if (generation != m_airPodsAvailabilityGeneration)
        return;
    m_isAirPodsAvailabilityRequestInFlight = false;
    setAirPodsBluetoothConnectionState(state);
    setIsAirPodsStartAvailable(state == AirPodsBluetoothConnectionState::connected);
}

void MonitoringScreenViewModel::startAirPodsAvailabilityTimer()
{
    ensureAirPodsAvailabilityTimer();
}

void MonitoringScreenViewModel::refreshAirPodsAvailability()
{
    if (!m_isAppStatusMonitoringRequested)
        return;
    if (!m_isAirPodsAvailabilityRequestInFlight)
        queryAirPodsStartAvailability();
    ensureAirPodsAvailabilityTimer();
}

void MonitoringScreenViewModel::stopAirPodsAvailabilityTimer()
{
    delete m_airPodsAvailabilityTimer;
    m_airPodsAvailabilityTimer = nullptr;
    ++m_airPodsAvailabilityGeneration;
    m_isAirPodsAvailabilityRequestInFlight = false;
}

void MonitoringScreenViewModel::airPodsAvailabilityTimerFired()
{
    requestAirPodsStartAvailability();
}

void MonitoringScreenViewModel::handleAirPodsStatus(AirPodsMonitoringStatus status)
{
    setAirPodsStatus(status);
    requestAirPodsStartAvailability();
    if (m_selectedMonitoringSource == CervicalMonitoringSource::camera)
        return;
    if (status == AirPodsMonitoringStatus::disconnected) {
        setPostureHint(status.userMessage());
        return;
    }
    if (status.isTerminal()) {
        stopAirPodsCameraCorrection(true);
        setActiveMonitoringService(nullptr);
        if (m_isMonitoring)
            m_sharedViewModel->stopMonitoring(false);
        setPostureHint(status.userMessage());
        return;
    }
    if (status == AirPodsMonitoringStatus::active) {
        if (m_setupStage == CervicalMonitoringSetupStage::calibratingAirPods)
            setSetupStage(CervicalMonitoringSetupStage::monitoring);
        return;
    }
    setPostureHint(status.userMessage());
}

QString MonitoringScreenViewModel::airPodsStatusText() const
{
    switch (m_airPodsBluetoothConnectionState) {
    case AirPodsBluetoothConnectionState::authorizationNotDetermined: return u"蓝牙权限尚未授权"_s;
    case AirPodsBluetoothConnectionState::authorizationDenied: return u"蓝牙权限已关闭"_s;
    case AirPodsBluetoothConnectionState::authorizationRestricted: return u"蓝牙权限受限"_s;
    case AirPodsBluetoothConnectionState::disconnected: return u"未连接运动传感器"_s;
    case AirPodsBluetoothConnectionState::connected:
        if (m_airPodsStatus == AirPodsMonitoringStatus::calibrationRequired || m_airPodsStatus == AirPodsMonitoringStatus::active)
            return u"运动传感器可用"_s;
        return u"等待运动传感器数据"_s;
    }
    return {};
}

QString MonitoringScreenViewModel::airPodsConnectionMessage() const
{
    // The first four share their keys with the earbuds service's own status messages.
    switch (m_airPodsBluetoothConnectionState) {
    case AirPodsBluetoothConnectionState::authorizationNotDetermined:
        return AirPodsMonitoringStatus(AirPodsMonitoringStatus::bluetoothAuthorizationNotDetermined).userMessageKey();
    case AirPodsBluetoothConnectionState::authorizationDenied:
        return AirPodsMonitoringStatus(AirPodsMonitoringStatus::bluetoothAuthorizationDenied).userMessageKey();
    case AirPodsBluetoothConnectionState::authorizationRestricted:
        return AirPodsMonitoringStatus(AirPodsMonitoringStatus::bluetoothAuthorizationRestricted).userMessageKey();
    case AirPodsBluetoothConnectionState::disconnected:
        return AirPodsMonitoringStatus(AirPodsMonitoringStatus::waitingForCompatibleHeadphones).userMessageKey();
    case AirPodsBluetoothConnectionState::connected:
        switch (m_airPodsStatus) {
        case AirPodsMonitoringStatus::unavailable:
        case AirPodsMonitoringStatus::bluetoothAuthorizationNotDetermined:
        case AirPodsMonitoringStatus::bluetoothAuthorizationDenied:
        case AirPodsMonitoringStatus::bluetoothAuthorizationRestricted:
        case AirPodsMonitoringStatus::authorizationNotDetermined:
        case AirPodsMonitoringStatus::authorizationDenied:
        case AirPodsMonitoringStatus::authorizationRestricted:
            return m_airPodsStatus.userMessageKey();
        case AirPodsMonitoringStatus::calibrationRequired:
        case AirPodsMonitoringStatus::active:
            return u"校准时请保持头部稳定"_s;
        default:
            return u"正在等待 AirPods 运动传感器数据"_s;
        }
    }
    return {};
}

std::optional<QString> MonitoringScreenViewModel::airPodsBlockingStatusMessage() const
{
    switch (m_airPodsStatus) {
    case AirPodsMonitoringStatus::unavailable:
    case AirPodsMonitoringStatus::bluetoothAuthorizationDenied:
    case AirPodsMonitoringStatus::bluetoothAuthorizationRestricted:
    case AirPodsMonitoringStatus::authorizationDenied:
    case AirPodsMonitoringStatus::authorizationRestricted:
        return m_airPodsStatus.userMessage();
    default:
        return std::nullopt;
    }
}

std::optional<QString> MonitoringScreenViewModel::airPodsIssueMessage() const
{
    if (m_selectedMonitoringSource != CervicalMonitoringSource::airPods || m_isMonitoring)
        return std::nullopt;
    if (std::optional<QString> blocking = airPodsBlockingStatusMessage())
        return blocking;
    if (m_isAirPodsStartAvailable)
        return std::nullopt;
    return airPodsNotConnectedText;
}

std::optional<QString> MonitoringScreenViewModel::airPodsPermissionActionTitle() const
{
    switch (m_airPodsStatus) {
    case AirPodsMonitoringStatus::bluetoothAuthorizationDenied:
    case AirPodsMonitoringStatus::bluetoothAuthorizationRestricted:
        return localized(u"打开蓝牙设置"_s);
    case AirPodsMonitoringStatus::authorizationDenied:
    case AirPodsMonitoringStatus::authorizationRestricted:
        return localized(u"打开运动与健身设置"_s);
    default:
        return std::nullopt;
    }
}

void MonitoringScreenViewModel::performAirPodsPermissionAction()
{
    switch (m_airPodsStatus) {
    case AirPodsMonitoringStatus::bluetoothAuthorizationDenied:
    case AirPodsMonitoringStatus::bluetoothAuthorizationRestricted:
        m_dependencies.openBluetoothSettingsHandler();
        break;
    case AirPodsMonitoringStatus::authorizationDenied:
    case AirPodsMonitoringStatus::authorizationRestricted:
        m_dependencies.openMotionSettingsHandler();
        break;
    default:
        break;
    }
}

bool MonitoringScreenViewModel::isAirPodsCalibrationReady() const
{
    return m_selectedMonitoringSource == CervicalMonitoringSource::airPods && m_isMonitoring && m_isAirPodsStartAvailable
           && (m_airPodsStatus == AirPodsMonitoringStatus::calibrationRequired
               || m_airPodsStatus == AirPodsMonitoringStatus::active);
}

void MonitoringScreenViewModel::calibrateAirPods()
{
    if (!isAirPodsCalibrationReady())
        return;
    if (auto *calibration = dynamic_cast<AirPodsCalibrationControlling *>(m_airPodsMonitoringService.get()))
        calibration->calibrateNeutralPose();
}

// ---- Cameras ----

void MonitoringScreenViewModel::prepareCameraSource()
{
    if (m_selectedMonitoringSource != CervicalMonitoringSource::camera)
        return;
    refreshCameraAuthorization();
    if (m_selectedMonitoringSource == CervicalMonitoringSource::camera)
        refreshAvailableCameras();
}

void MonitoringScreenViewModel::refreshCameraAuthorization()
{
    if (m_selectedMonitoringSource != CervicalMonitoringSource::camera)
        return;
    setCameraAuthorizationStatus(m_dependencies.authorizationStatusProvider());
}

void MonitoringScreenViewModel::refreshAvailableCameras()
{
    const QList<CameraDeviceInfo> cameras = m_dependencies.availableCamerasProvider();
    setAvailableCameras(cameras);
    if (m_selectedCamera) {
        for (const CameraDeviceInfo &camera : cameras) {
            if (camera.id == m_selectedCamera->id) {
                setSelectedCamera(camera);
                setCurrentCameraName(camera.name);
                setCameraIssueMessage(std::nullopt);
                return;
            }
        }
    }
    const std::optional<CameraDeviceInfo> chosen = resolvePreferredOrBestCamera(cameras);
    setSelectedCamera(chosen);
    setCurrentCameraName(chosen ? chosen->name : noCameraName);
    setCameraIssueMessage(chosen ? std::nullopt : std::optional<QString>(noCameraFoundText));
}

void MonitoringScreenViewModel::selectCamera(const CameraDeviceInfo &camera)
{
    setSelectedCamera(camera);
    setCurrentCameraName(camera.name);
    setCameraIssueMessage(std::nullopt);
    liveVideoCapture()->setPreferredCameraDevice(camera.device);
    CameraPreferences::setPreferredUniqueID(camera.id);
}

void MonitoringScreenViewModel::selectCamera(const QString &cameraID)
{
    for (const CameraDeviceInfo &camera : std::as_const(m_availableCameras)) {
        if (camera.id == cameraID) {
            selectCamera(CameraDeviceInfo(camera));
            return;
        }
    }
}

void MonitoringScreenViewModel::scheduleCameraPreparation()
{
    scheduleLifecycleAction(m_lifecycleActionGeneration, [this] {
        if (m_selectedMonitoringSource == CervicalMonitoringSource::camera)
            prepareCameraSource();
    });
}

void MonitoringScreenViewModel::cancelScheduledCameraPreparation()
{
    ++m_lifecycleActionGeneration;
}

void MonitoringScreenViewModel::requestCameraAccessOrOpenSettings()
{
    if (m_cameraAuthorizationStatus != CameraAuthorizationStatus::notDetermined) {
        m_dependencies.openSettingsHandler();
        return;
    }
    m_dependencies.requestAccessHandler([self = QPointer(this)](bool granted) {
        postToMainThread([self, granted] {
            if (self)
                self->setCameraAuthorizationStatus(granted ? CameraAuthorizationStatus::authorized
                                                           : CameraAuthorizationStatus::denied);
        });
    });
}

QString MonitoringScreenViewModel::cameraPermissionMessage(CameraAuthorizationStatus status)
{
    switch (status) {
    case CameraAuthorizationStatus::notDetermined: return u"该功能需要使用相机识别姿态，请授权使用相机的权限。"_s;
    case CameraAuthorizationStatus::restricted: return u"受系统限制，暂无法访问摄像头，请检查系统的设备访问限制。"_s;
    case CameraAuthorizationStatus::denied:
        return u"相机权限已被拒绝，请前往桌面环境的“设置-隐私-相机”重新开启，或检查摄像头设备的访问权限。"_s;
    case CameraAuthorizationStatus::authorized: return u"已获授权，可开始监测。"_s;
    }
    return u"相机权限状态未知"_s;
}

std::optional<QString> MonitoringScreenViewModel::monitoringIssueText() const
{
    if (!m_isMonitoring || m_selectedMonitoringSource != CervicalMonitoringSource::camera)
        return std::nullopt;
    if (m_cameraIssueMessage)
        return m_cameraIssueMessage;
    if (m_currentPostureState == CervicalPostureState::noHeadDetected)
        return noHeadText;
    return std::nullopt;
}

// ---- Set-up steps ----

void MonitoringScreenViewModel::chooseSource(CervicalMonitoringSource source)
{
    if (m_isMonitoring) {
        setSetupStage(CervicalMonitoringSetupStage::monitoring);
        return;
    }
    if (source != m_selectedMonitoringSource)
        switchSource(source);
    if (source == CervicalMonitoringSource::airPods) {
        setSetupStage(CervicalMonitoringSetupStage::calibratingAirPods);
        startAirPodsSession();
        return;
    }
    prepareCameraSource();
    switch (m_cameraAuthorizationStatus) {
    case CameraAuthorizationStatus::notDetermined:
        setSetupStage(CervicalMonitoringSetupStage::cameraPermission);
        requestCameraPermissionForSetup();
        break;
    case CameraAuthorizationStatus::authorized:
        setSetupStage(CervicalMonitoringSetupStage::monitoring);
        break;
    default:
        setSetupStage(CervicalMonitoringSetupStage::cameraPermission);
        break;
    }
}

void MonitoringScreenViewModel::switchSource(CervicalMonitoringSource source)
{
    if (m_isMonitoring || source == m_selectedMonitoringSource)
        return;
    if (m_selectedMonitoringSource == CervicalMonitoringSource::airPods)
        stopAirPodsCameraCorrection(true);
    setSelectedMonitoringSource(source);
    if (source == CervicalMonitoringSource::airPods) {
        requestAirPodsStartAvailability();
        startAirPodsAvailabilityTimer();
        setPostureHint(airPodsIssueMessage().value_or(m_airPodsStatus.userMessage()));
    } else {
        prepareCameraSource();
    }
}

void MonitoringScreenViewModel::chooseSource(const QString &source)
{
    if (const std::optional<CervicalMonitoringSource> value = CervicalMonitoringSource::fromRawValue(source))
        chooseSource(*value);
}

void MonitoringScreenViewModel::switchSource(const QString &source)
{
    if (const std::optional<CervicalMonitoringSource> value = CervicalMonitoringSource::fromRawValue(source))
        switchSource(*value);
}

void MonitoringScreenViewModel::startAirPodsSession()
{
    ++m_cameraShutdownGeneration;
    setActiveMonitoringService(m_airPodsMonitoringService);
    m_sharedViewModel->startMonitoring();
    m_airPodsMonitoringService->start();
    requestAirPodsStartAvailability();
    startAirPodsAvailabilityTimer();
}

void MonitoringScreenViewModel::syncSetupStage()
{
    if (m_isMonitoring) {
        if (m_selectedMonitoringSource == CervicalMonitoringSource::camera)
            setSetupStage(CervicalMonitoringSetupStage::monitoring);
        else
            setSetupStage(m_airPodsStatus == AirPodsMonitoringStatus::active ? CervicalMonitoringSetupStage::monitoring
                                                                             : CervicalMonitoringSetupStage::calibratingAirPods);
        return;
    }
    if (m_setupStage == CervicalMonitoringSetupStage::cameraPermission) {
        continueAfterCameraPermission();
        return;
    }
    setSetupStage(CervicalMonitoringSetupStage::choosingSource);
}

void MonitoringScreenViewModel::scheduleSetupStageSync()
{
    scheduleLifecycleAction(m_setupLifecycleActionGeneration, [this] { syncSetupStage(); });
}

void MonitoringScreenViewModel::leaveSetupFlow()
{
    ++m_setupLifecycleActionGeneration;
    if (m_setupStage == CervicalMonitoringSetupStage::monitoring)
        return;
    if (m_setupStage == CervicalMonitoringSetupStage::calibratingAirPods && m_isMonitoring)
        stopMonitoring();
    setSetupStage(CervicalMonitoringSetupStage::choosingSource);
}

void MonitoringScreenViewModel::resumeSetupAfterActivation()
{
    if (m_setupStage == CervicalMonitoringSetupStage::cameraPermission) {
        continueAfterCameraPermission();
        return;
    }
    if (m_setupStage == CervicalMonitoringSetupStage::calibratingAirPods && !m_isMonitoring
        && isPermissionProblem(m_airPodsStatus))
        startAirPodsSession();
}

void MonitoringScreenViewModel::returnToSourceChoice()
{
    if (m_isMonitoring)
        return;
    m_isSetupCameraPermissionRequestInFlight = false;
    setSetupStage(CervicalMonitoringSetupStage::choosingSource);
}

void MonitoringScreenViewModel::requestCameraPermissionForSetup()
{
    if (m_setupStage != CervicalMonitoringSetupStage::cameraPermission
        || m_selectedMonitoringSource != CervicalMonitoringSource::camera || m_isSetupCameraPermissionRequestInFlight)
        return;
    setCameraAuthorizationStatus(m_dependencies.authorizationStatusProvider());
    if (m_cameraAuthorizationStatus != CameraAuthorizationStatus::notDetermined) {
        continueAfterCameraPermission();
        return;
    }
    m_isSetupCameraPermissionRequestInFlight = true;
    m_dependencies.requestAccessHandler([self = QPointer(this)](bool granted) {
        postToMainThread([self, granted] {
            if (!self)
                return;
            self->m_isSetupCameraPermissionRequestInFlight = false;
            self->setCameraAuthorizationStatus(granted ? CameraAuthorizationStatus::authorized
                                                       : CameraAuthorizationStatus::denied);
            if (granted && self->m_setupStage == CervicalMonitoringSetupStage::cameraPermission
                && self->m_selectedMonitoringSource == CervicalMonitoringSource::camera) {
                self->refreshAvailableCameras();
                self->setSetupStage(CervicalMonitoringSetupStage::monitoring);
            }
        });
    });
}

void MonitoringScreenViewModel::continueAfterCameraPermission()
{
    if (m_setupStage != CervicalMonitoringSetupStage::cameraPermission
        || m_selectedMonitoringSource != CervicalMonitoringSource::camera)
        return;
    setCameraAuthorizationStatus(m_dependencies.authorizationStatusProvider());
    if (m_cameraAuthorizationStatus == CameraAuthorizationStatus::authorized) {
        refreshAvailableCameras();
        setSetupStage(CervicalMonitoringSetupStage::monitoring);
    }
}

// ---- Camera-assisted earbuds correction ----

void MonitoringScreenViewModel::setAirPodsCameraCorrectionEnabled(bool enabled)
{
    if (m_selectedMonitoringSource != CervicalMonitoringSource::airPods)
        return;
    if (!enabled) {
        stopAirPodsCameraCorrection(true);
        return;
    }
    setCameraAuthorizationStatus(m_dependencies.authorizationStatusProvider());
    switch (m_cameraAuthorizationStatus) {
    case CameraAuthorizationStatus::notDetermined:
        m_dependencies.requestAccessHandler([self = QPointer(this)](bool granted) {
            postToMainThread([self, granted] {
                if (!self)
                    return;
                self->setCameraAuthorizationStatus(granted ? CameraAuthorizationStatus::authorized
                                                           : CameraAuthorizationStatus::denied);
                if (granted && self->m_selectedMonitoringSource == CervicalMonitoringSource::airPods)
                    self->enableAirPodsCameraCorrection();
                else
                    self->setPostureHint(cameraPermissionMessage(self->m_cameraAuthorizationStatus));
            });
        });
        break;
    case CameraAuthorizationStatus::authorized:
        enableAirPodsCameraCorrection();
        break;
    default:
        setPostureHint(cameraPermissionMessage(m_cameraAuthorizationStatus));
        break;
    }
}

void MonitoringScreenViewModel::enableAirPodsCameraCorrection()
{
    refreshAvailableCameras();
    if (!m_selectedCamera) {
        setCameraIssueMessage(noUsableCameraText);
        setPostureHint(noUsableCameraText);
        return;
    }
    if (!dynamic_cast<AirPodsYawCorrectionControlling *>(m_airPodsMonitoringService.get()))
        return;
    if (!dynamic_cast<CameraHeadYawProviding *>(liveMonitoringService().get()))
        return;
    setIsAirPodsCameraCorrectionEnabled(true);
    startAirPodsCameraCorrectionIfNeeded();
}

void MonitoringScreenViewModel::startAirPodsCameraCorrectionIfNeeded()
{
    if (!m_isAirPodsCameraCorrectionEnabled || !m_isMonitoring
        || m_selectedMonitoringSource != CervicalMonitoringSource::airPods || m_isAirPodsCameraCorrectionRunning)
        return;
    auto *yawCorrection = dynamic_cast<AirPodsYawCorrectionControlling *>(m_airPodsMonitoringService.get());
    if (!yawCorrection)
        return;
    const std::shared_ptr<CervicalMonitoringServicing> cameraService = liveMonitoringService();
    auto *yawProvider = dynamic_cast<CameraHeadYawProviding *>(cameraService.get());
    if (!yawProvider)
        return;

    liveVideoCapture()->setPreferredCameraDevice(m_selectedCamera ? m_selectedCamera->device : CaptureDevicePointer());
    yawCorrection->setCameraYawCorrectionEnabled(true);
    yawProvider->setOnCameraHeadYaw(
        [airPods = std::weak_ptr<CervicalMonitoringServicing>(m_airPodsMonitoringService)](
            const std::optional<CameraHeadYawSample> &sample) {
            const std::shared_ptr<CervicalMonitoringServicing> service = airPods.lock();
            if (auto *receiver = dynamic_cast<AirPodsYawCorrectionControlling *>(service.get()))
                receiver->updateCameraYaw(sample ? std::optional<double>(sample->yawRadians()) : std::nullopt);
        });
    ++m_cameraShutdownGeneration;
    setIsAirPodsCameraCorrectionRunning(true);
    cameraService->start();
}

void MonitoringScreenViewModel::stopAirPodsCameraCorrection(bool clearsToggle)
{
    if (m_isAirPodsCameraCorrectionRunning) {
        if (m_liveMonitoringService)
            m_liveMonitoringService->stop();
        setIsAirPodsCameraCorrectionRunning(false);
    }
    // A camera service that was never made has no yaw consumer to detach.
    if (auto *yawProvider = dynamic_cast<CameraHeadYawProviding *>(m_liveMonitoringService.get()))
        yawProvider->setOnCameraHeadYaw({});
    if (auto *yawCorrection = dynamic_cast<AirPodsYawCorrectionControlling *>(m_airPodsMonitoringService.get()))
        yawCorrection->setCameraYawCorrectionEnabled(false);
    if (clearsToggle)
        setIsAirPodsCameraCorrectionEnabled(false);
}

// ---- Termination ----

void MonitoringScreenViewModel::prepareForTermination()
{
    // A running session keeps running until the process ends, but its time since the last periodic
    // save would otherwise be lost.
    m_sharedViewModel->saveSessionNow();
    m_isAppStatusMonitoringRequested = false;
    ++m_cameraShutdownGeneration;
    stopAirPodsAvailabilityTimer();
}

// ---- Names for QML ----

QString MonitoringScreenViewModel::name(CameraAuthorizationStatus status)
{
    switch (status) {
    case CameraAuthorizationStatus::notDetermined: return u"notDetermined"_s;
    case CameraAuthorizationStatus::restricted: return u"restricted"_s;
    case CameraAuthorizationStatus::denied: return u"denied"_s;
    case CameraAuthorizationStatus::authorized: return u"authorized"_s;
    }
    return u"unknown"_s;
}

QString MonitoringScreenViewModel::name(const CervicalPostureState &state)
{
    switch (state.kind()) {
    case CervicalPostureState::Case::lookingStraight:
        switch (*state.direction()) {
        case CervicalPostureState::StraightDirection::left: return u"lookingStraightLeft"_s;
        case CervicalPostureState::StraightDirection::center: return u"lookingStraightCenter"_s;
        case CervicalPostureState::StraightDirection::right: return u"lookingStraightRight"_s;
        }
        break;
    case CervicalPostureState::Case::noHeadDetected: return u"noHeadDetected"_s;
    case CervicalPostureState::Case::lookingUpLeft: return u"lookingUpLeft"_s;
    case CervicalPostureState::Case::lookingUpRight: return u"lookingUpRight"_s;
    case CervicalPostureState::Case::lookingDownLessTenPercent: return u"lookingDownLessTenPercent"_s;
    case CervicalPostureState::Case::lookingDownSlightly: return u"lookingDownSlightly"_s;
    case CervicalPostureState::Case::cervicalSpineEmergency: return u"cervicalSpineEmergency"_s;
    }
    return {};
}

QString MonitoringScreenViewModel::name(AirPodsMonitoringStatus status)
{
    switch (status) {
    case AirPodsMonitoringStatus::idle: return u"idle"_s;
    case AirPodsMonitoringStatus::unavailable: return u"unavailable"_s;
    case AirPodsMonitoringStatus::bluetoothAuthorizationNotDetermined: return u"bluetoothAuthorizationNotDetermined"_s;
    case AirPodsMonitoringStatus::bluetoothAuthorizationDenied: return u"bluetoothAuthorizationDenied"_s;
    case AirPodsMonitoringStatus::bluetoothAuthorizationRestricted: return u"bluetoothAuthorizationRestricted"_s;
    case AirPodsMonitoringStatus::authorizationNotDetermined: return u"authorizationNotDetermined"_s;
    case AirPodsMonitoringStatus::authorizationDenied: return u"authorizationDenied"_s;
    case AirPodsMonitoringStatus::authorizationRestricted: return u"authorizationRestricted"_s;
    case AirPodsMonitoringStatus::waitingForCompatibleHeadphones: return u"waitingForCompatibleHeadphones"_s;
    case AirPodsMonitoringStatus::connected: return u"connected"_s;
    case AirPodsMonitoringStatus::calibrationRequired: return u"calibrationRequired"_s;
    case AirPodsMonitoringStatus::active: return u"active"_s;
    case AirPodsMonitoringStatus::disconnected: return u"disconnected"_s;
    }
    return {};
}

QString MonitoringScreenViewModel::name(AirPodsBluetoothConnectionState state)
{
    switch (state) {
    case AirPodsBluetoothConnectionState::authorizationNotDetermined: return u"authorizationNotDetermined"_s;
    case AirPodsBluetoothConnectionState::authorizationDenied: return u"authorizationDenied"_s;
    case AirPodsBluetoothConnectionState::authorizationRestricted: return u"authorizationRestricted"_s;
    case AirPodsBluetoothConnectionState::disconnected: return u"disconnected"_s;
    case AirPodsBluetoothConnectionState::connected: return u"connected"_s;
    }
    return {};
}

QVariantList MonitoringScreenViewModel::availableCameraList() const
{
    QVariantList list;
    for (const CameraDeviceInfo &camera : m_availableCameras)
        list.append(QVariantMap{{u"id"_s, camera.id}, {u"name"_s, camera.name}, {u"isExternal"_s, camera.isExternal}});
    return list;
}

QVariantMap MonitoringScreenViewModel::selectedCameraMap() const
{
    if (!m_selectedCamera)
        return {};
    return {{u"id"_s, m_selectedCamera->id}, {u"name"_s, m_selectedCamera->name}, {u"isExternal"_s, m_selectedCamera->isExternal}};
}

QString MonitoringScreenViewModel::displayedPostureStateName() const
{
    const std::optional<CervicalPostureState> state = displayedPostureState();
    return state ? name(*state) : QString();
}

QString MonitoringScreenViewModel::displayedPostureAssetName() const
{
    const std::optional<CervicalPostureState> state = displayedPostureState();
    return state ? state->assetName() : QString();
}

// ---- Setters ----

#define PUBLISH_IF_CHANGED(member, value, signal) \
    do {                                           \
        if (member == value)                       \
            return;                                \
        member = value;                            \
        emit signal();                             \
        emit stateChanged();                       \
    } while (false)

void MonitoringScreenViewModel::setIsMonitoring(bool value) { PUBLISH_IF_CHANGED(m_isMonitoring, value, isMonitoringChanged); }
void MonitoringScreenViewModel::setCameraAuthorizationStatus(CameraAuthorizationStatus value)
{
    PUBLISH_IF_CHANGED(m_cameraAuthorizationStatus, value, cameraAuthorizationStatusChanged);
}
void MonitoringScreenViewModel::setCurrentPostureState(const CervicalPostureState &value)
{
    PUBLISH_IF_CHANGED(m_currentPostureState, value, currentPostureStateChanged);
}
void MonitoringScreenViewModel::setPostureHint(const QString &value) { PUBLISH_IF_CHANGED(m_postureHint, value, postureHintChanged); }
void MonitoringScreenViewModel::setSelectedMonitoringSource(CervicalMonitoringSource value)
{
    PUBLISH_IF_CHANGED(m_selectedMonitoringSource, value, selectedMonitoringSourceChanged);
}
void MonitoringScreenViewModel::setAirPodsStatus(AirPodsMonitoringStatus value)
{
    PUBLISH_IF_CHANGED(m_airPodsStatus, value, airPodsStatusChanged);
}
void MonitoringScreenViewModel::setIsAirPodsStartAvailable(bool value)
{
    PUBLISH_IF_CHANGED(m_isAirPodsStartAvailable, value, isAirPodsStartAvailableChanged);
}
void MonitoringScreenViewModel::setAirPodsBluetoothConnectionState(AirPodsBluetoothConnectionState value)
{
    PUBLISH_IF_CHANGED(m_airPodsBluetoothConnectionState, value, airPodsBluetoothConnectionStateChanged);
}
void MonitoringScreenViewModel::setIsAirPodsCameraCorrectionEnabled(bool value)
{
    PUBLISH_IF_CHANGED(m_isAirPodsCameraCorrectionEnabled, value, isAirPodsCameraCorrectionEnabledChanged);
}
void MonitoringScreenViewModel::setSetupStage(CervicalMonitoringSetupStage value) { PUBLISH_IF_CHANGED(m_setupStage, value, setupStageChanged); }
void MonitoringScreenViewModel::setCurrentCameraName(const QString &value)
{
    PUBLISH_IF_CHANGED(m_currentCameraName, value, currentCameraNameChanged);
}
void MonitoringScreenViewModel::setCameraIssueMessage(const std::optional<QString> &value)
{
    PUBLISH_IF_CHANGED(m_cameraIssueMessage, value, cameraIssueMessageChanged);
}

#undef PUBLISH_IF_CHANGED

void MonitoringScreenViewModel::setAvailableCameras(const QList<CameraDeviceInfo> &value)
{
    // Cameras compare by id only; a new name or flag is a change too.
    const auto same = [](const CameraDeviceInfo &a, const CameraDeviceInfo &b) {
        return a.id == b.id && a.name == b.name && a.isExternal == b.isExternal && a.device == b.device;
    };
    const bool unchanged = std::equal(m_availableCameras.begin(), m_availableCameras.end(), value.begin(), value.end(), same);
    m_availableCameras = value;
    if (unchanged)
        return;
    emit availableCamerasChanged();
    emit stateChanged();
}

void MonitoringScreenViewModel::setSelectedCamera(const std::optional<CameraDeviceInfo> &value)
{
    const bool unchanged = m_selectedCamera.has_value() == value.has_value()
                           && (!value
                               || (m_selectedCamera->id == value->id && m_selectedCamera->name == value->name
                                   && m_selectedCamera->isExternal == value->isExternal
                                   && m_selectedCamera->device == value->device));
    m_selectedCamera = value;
    if (unchanged)
        return;
    emit selectedCameraChanged();
    emit stateChanged();
}

void MonitoringScreenViewModel::setActiveMonitoringService(std::shared_ptr<CervicalMonitoringServicing> service)
{
    if (m_activeMonitoringService == service)
        return;
    m_activeMonitoringService = std::move(service);
    emit stateChanged();
}

void MonitoringScreenViewModel::setIsAirPodsCameraCorrectionRunning(bool value)
{
    if (m_isAirPodsCameraCorrectionRunning == value)
        return;
    m_isAirPodsCameraCorrectionRunning = value;
    emit stateChanged();
}
