// MonitoringScreenViewModel: construction, routing of service reports, starting and stopping monitoring,
// the published state and its setters. The earbuds, cameras, set-up stages and camera correction
// live in MonitoringScreenViewModel{Earbuds,Cameras,SetupStages,CameraCorrection}.cpp.
#include "monitoring/MonitoringScreenViewModel.h"

#include "monitoring/MonitoringScreenViewModelParts.h"

#include "camera/VideoCapture.h"
#include "monitoring/CameraMenuEntries.h"
#include "monitoring/CervicalMonitoringViewModel.h"
#include "monitoring/airpods/AirPodsMonitoringControls.h"
#include "support/AssignIfChanged.h"

#include <QThread>

using namespace Qt::StringLiterals;
using namespace MonitoringScreenParts;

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
    requireDependencies(m_dependencies);
    const Dependencies &d = m_dependencies;
    m_sharedViewModel = std::make_unique<CervicalMonitoringViewModel>(m_sharedForwarder, d.audioPlayer,
                                                                      d.sessionRepository, d.sessionClock);
    bindAirPodsMonitoringService();
    bindSharedViewModelCallbacks();
    m_cameraFrameWatchdog.setSingleShot(true);
    m_cameraFrameWatchdog.setInterval(cameraFrameTimeoutMs);
    connect(&m_cameraFrameWatchdog, &QTimer::timeout, this, &MonitoringScreenViewModel::cameraFrameWatchdogFired);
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
        m_sharedViewModel->onStorageIssue = nullptr;
    }
}

// ---- Construction ----

void MonitoringScreenViewModel::requireDependencies(const Dependencies &d)
{
    const std::pair<bool, const char *> members[] = {
        {bool(d.liveVideoCaptureFactory), "liveVideoCaptureFactory"},
        {bool(d.cameraMonitoringServiceFactory), "cameraMonitoringServiceFactory"},
        {bool(d.availableCamerasProvider), "availableCamerasProvider"},
        {bool(d.authorizationStatusProvider), "authorizationStatusProvider"},
        {bool(d.requestAccessHandler), "requestAccessHandler"},
        {bool(d.openSettingsHandler), "openSettingsHandler"},
        {bool(d.openMotionSettingsHandler), "openMotionSettingsHandler"},
        {bool(d.openBluetoothSettingsHandler), "openBluetoothSettingsHandler"},
        {bool(d.uiUpdateTimeProvider), "uiUpdateTimeProvider"},
        {bool(d.audioPlayer), "audioPlayer"},
        {bool(d.sessionRepository), "sessionRepository"},
        {bool(d.sessionClock), "sessionClock"},
    };
    for (const auto &[present, name] : members) {
        if (!present)
            qFatal("MonitoringScreenViewModel: the dependency %s is missing", name);
    }
}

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
    m_sharedViewModel->onStorageIssue = [this](const std::optional<QString> &text) {
        setSessionStorageIssueText(text.value_or(QString()));
    };
}

// ---- Routing of service reports ----

void MonitoringScreenViewModel::performOnMain(std::function<void()> work)
{
    if (QThread::currentThread() == thread())
        work();
    else
        postToMainThread(this, std::move(work));
}

void MonitoringScreenViewModel::cervicalMonitoringService(CervicalMonitoringServicing &service,
                                                          const CervicalMonitoringObservation &observation)
{
    const CervicalMonitoringServicing *source = &service;
    performOnMain([this, source, observation] {
        if (!m_activeMonitoringService || m_activeMonitoringService.get() != source)
            return;
        if (m_cameraFrameWatchdog.isActive()) {
            m_cameraFrameWatchdog.start();
            setIsCameraGivingNoPicture(false);
        }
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
    // A camera that cannot be opened or read reports nothing: only the missing frames tell.
    setIsCameraGivingNoPicture(false);
    m_cameraFrameWatchdog.start();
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
    m_cameraFrameWatchdog.stop();
    setIsCameraGivingNoPicture(false);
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
        // Started elsewhere (the floating panel) while the flow still asks how to monitor: the flow
        // moves on to what runs, as it would on coming on screen.
        if (m_isMonitoring
            && (m_setupStage == CervicalMonitoringSetupStage::choosingSource
                || m_setupStage == CervicalMonitoringSetupStage::cameraPermission))
            syncSetupStage();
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
    postToMainThread(this, [this, &generation, scheduled, action = std::move(action)] {
        if (generation == scheduled)
            action();
    });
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
    m_cameraFrameWatchdog.stop();
}

// ---- QML forms ----

QVariantList MonitoringScreenViewModel::availableCameraList() const
{
    return cameraMenuEntries(m_availableCameras);
}

QVariantMap MonitoringScreenViewModel::selectedCameraMap() const
{
    return cameraMenuEntry(m_selectedCamera);
}

QVariant MonitoringScreenViewModel::displayedPostureStateVariant() const
{
    const std::optional<CervicalPostureState> state = displayedPostureState();
    return state ? QVariant::fromValue(state->value()) : QVariant();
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
void MonitoringScreenViewModel::setSessionStorageIssueText(const QString &value)
{
    PUBLISH_IF_CHANGED(m_sessionStorageIssueText, value, sessionStorageIssueTextChanged);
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
    if (assignIfChanged(m_activeMonitoringService, std::move(service)))
        emit stateChanged();
}

void MonitoringScreenViewModel::setIsCameraGivingNoPicture(bool value)
{
    if (assignIfChanged(m_isCameraGivingNoPicture, value))
        emit stateChanged();
}

void MonitoringScreenViewModel::setIsAirPodsCameraCorrectionRunning(bool value)
{
    if (assignIfChanged(m_isAirPodsCameraCorrectionRunning, value))
        emit stateChanged();
}
